// The program's printer choice (list, current printer, orientation, set-up of a QPrinter
// for a system printer or a PDF file) and the page drawn on a real QPrinter: a PDF file
// checked for its texts, where they stand and its page size.

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "common/pdf.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/sheet/printer_sheet.h"
#include "platform/sheet/printers.h"
#include "platform/sheet/system_printers.h"

using prompts::PromptCall;
using prompts::ScriptedPrompts;
using testing_support::TempFolder;

namespace {

// A machine with three printers, two of them with the same name, and a default one.
class Impresoras : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from this substituted system list: "Laser A" appears twice on purpose,
        // to show that duplicates are kept as listed, and "Laser B" is the default printer.
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A", "Laser B", "Laser A"}, "Laser B"});
    }
    // Handing std::nullopt back ends the substitution, so the fixed list set up here does not
    // carry over after the test.
    void TearDown() override { sheet::sustituirListaSistema(std::nullopt); }
    // Answers are queued on this object before the call that asks for them; a call with no queued
    // answer behaves as a cancelled dialog, as the cancel test below relies on.
    ScriptedPrompts prompts;
    TempFolder carpeta;
};

using testing_support::hayPdftotext;
using testing_support::palabrasPdf;
using testing_support::palabraPdf;

}  // namespace

// The PDF printer always comes after the system printers, the default printer is the starting
// choice, and orientation starts at 1, which is portrait.
TEST_F(Impresoras, TheListIsTheSystemsInOrderThenThePdfPrinter) {
    EXPECT_EQ(sheet::nombresImpresoras(), QStringList({"Laser A", "Laser B", "Laser A", "Archivo PDF"}));
    EXPECT_EQ(sheet::impresoraActual(), "Laser B");
    EXPECT_EQ(sheet::orientacion(), 1);
}

TEST_F(Impresoras, AMachineWithoutADefaultPrinterStartsOnThePdfPrinter) {
    sheet::sustituirListaSistema(sheet::ListaImpresoras{{}, {}});
    EXPECT_EQ(sheet::nombresImpresoras(), QStringList({"Archivo PDF"}));
    EXPECT_EQ(sheet::impresoraActual(), "Archivo PDF");
    // A machine with printers but no default still starts on the PDF printer: "Laser A" is not
    // picked just because it is first.
    sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A"}, {}});
    EXPECT_EQ(sheet::impresoraActual(), "Archivo PDF");
}

TEST_F(Impresoras, OnlyAPrinterOfTheListCanBeChosenByItsExactName) {
    struct Caso {
        const char* nombre;
        const char* queda;
    } casos[] = {
        {"Laser A", "Laser A"},
        {"laser b", "Laser A"},  // letter case counts
        {"Laser B ", "Laser A"},  // so do blanks
        {"", "Laser A"},
        {"Archivo PDF", "Archivo PDF"},
        {"Laser B", "Laser B"},
    };
    // The cases run in order on one shared choice, so a rejected name leaves the previous choice
    // in place. For example, "laser b" comes after "Laser A" and leaves "Laser A".
    for (const auto& c : casos) {
        sheet::elegirImpresora(c.nombre);
        EXPECT_EQ(sheet::impresoraActual(), c.queda) << c.nombre;
    }
}

TEST_F(Impresoras, OrientationTakesOnlyPortraitOrLandscape) {
    // Only 1 and 2 are taken: 0 and 3 are ignored and 2 stays. Later tests show that 2 gives
    // QPageLayout::Landscape.
    sheet::ponerOrientacion(2);
    EXPECT_EQ(sheet::orientacion(), 2);
    sheet::ponerOrientacion(0);
    sheet::ponerOrientacion(3);
    EXPECT_EQ(sheet::orientacion(), 2);
    sheet::ponerOrientacion(1);
    EXPECT_EQ(sheet::orientacion(), 1);
}

TEST_F(Impresoras, ThePdfPrinterAsksForTheFileProposingTheDocumentsNameInTheDocumentsFolder) {
    sheet::elegirImpresora("Archivo PDF");
    sheet::ponerOrientacion(2);
    // prepararImpresora adds ".pdf" when the answer has no suffix, so both ruta and the printer's
    // output file are elegido + ".pdf".
    const QString elegido = carpeta.file("esquema");  // without a suffix: ".pdf" is added
    prompts.answerFile(elegido);

    QPrinter printer;
    QString ruta, error;
    ASSERT_TRUE(sheet::prepararImpresora(printer, "Proyecto 1/2: Esquema", &ruta, &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(ruta, elegido + ".pdf");
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), elegido + ".pdf");
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), "Proyecto 1/2: Esquema");

    ASSERT_EQ(prompts.calls().size(), 1);
    const PromptCall& dialogo = prompts.calls()[0];
    EXPECT_EQ(dialogo.kind, PromptCall::Kind::SaveFile);
    // The name of the document is made a bare file name: it cannot reach another folder.
    QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected proposal is computed the same way: the documents folder, or the home folder
    // when Qt reports no writable documents location.
    if (documentos.isEmpty()) documentos = QDir::homePath();
    // Characters such as "/" and ":" become "_", so "Proyecto 1/2: Esquema" becomes "Proyecto 1_2_
    // Esquema.pdf" directly inside that folder.
    EXPECT_EQ(dialogo.text, QDir(documentos).filePath("Proyecto 1_2_ Esquema.pdf"));
}

TEST_F(Impresoras, ThePdfPrinterFailsWithAReasonWhenCancelledOrTheFolderIsMissing) {
    sheet::elegirImpresora("Archivo PDF");
    QPrinter printer;
    QString ruta = "antes", error;
    // No answer is queued here, so the save dialog reads as cancelled; ruta is cleared from
    // "antes" and error carries the reason.
    EXPECT_FALSE(sheet::prepararImpresora(printer, "Listado", &ruta, &error));  // dialog cancelled
    EXPECT_TRUE(ruta.isEmpty());
    EXPECT_EQ(error, "No se ha elegido ningún fichero PDF: no se imprime nada.");

    // Missing folders on the chosen path are not created, so preparation fails with a write error.
    prompts.answerFile(carpeta.file("no/existe/listado.pdf"));
    EXPECT_FALSE(sheet::prepararImpresora(printer, "Listado", &ruta, &error));
    EXPECT_TRUE(error.startsWith("No se puede escribir el fichero")) << error.toStdString();
    // Both output pointers may be null; the call must still report failure through its return
    // value.
    EXPECT_FALSE(sheet::prepararImpresora(printer, "Listado", nullptr, nullptr));  // no outputs asked
}

// No printer is chosen here, so the current printer is the default "Laser B", and a system printer
// opens no file dialog.
TEST_F(Impresoras, ASystemPrinterThatIsNotThereIsReported) {
    // "Laser B" exists only in the substituted list, not on this machine.
    QPrinter printer;
    QString ruta = "antes", error;
    EXPECT_FALSE(sheet::prepararImpresora(printer, "Esquema", &ruta, &error));
    EXPECT_EQ(error, "La impresora \"Laser B\" no está disponible.");
    EXPECT_TRUE(ruta.isEmpty());
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(Impresoras, APdfPageHoldsTheTextsWhereThePageWasToldInTwips) {
    if (!hayPdftotext()) GTEST_SKIP() << "pdftotext no está instalado";
    sheet::elegirImpresora("Archivo PDF");
    const QString fichero = carpeta.file("hoja.pdf");
    prompts.answerFile(fichero);
    QPrinter printer;
    QString ruta, error;
    ASSERT_TRUE(sheet::prepararImpresora(printer, "Hoja", &ruta, &error));

    sheet::PrinterSheet hoja(printer);
    EXPECT_EQ(hoja.orientation(), 1);
    // The sheet works in twips, which are 1/20 of a point. For a paint area 500 points wide,
    // pageWidth is 10000.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    EXPECT_NEAR(hoja.pageWidth(), area.width() * 20, 0.01);

    hoja.setDrawWidth(5);
    hoja.box(400, 2102, 11140, 2950, Qt::black);
    hoja.setFontName("Arial");
    hoja.setFontSize(12);
    hoja.setFontBold(true);
    hoja.setCurrentX(6675);
    hoja.setCurrentY(2510);
    hoja.print("Proyecto");
    hoja.setFontBold(false);
    // Printing moves down one text line and returns X to 0, the left edge of the printable area,
    // which is why "Siguiente" is expected at x 0 and y 2510 + linea.
    hoja.print("Siguiente");  // next line, at the left edge of the printable area
    hoja.setCurrentX(8000);
    hoja.setCurrentY(5200);
    hoja.print("Altura");
    // The trailing blank is measured too, so "1.234" should start one space after "Altura".
    const double avance = hoja.textWidth("Altura ");
    const double linea = hoja.textHeight();
    hoja.setCurrentX(8000 + avance);
    hoja.setCurrentY(5200);
    hoja.print("1.234");
    EXPECT_TRUE(hoja.endDoc());
    EXPECT_FALSE(hoja.failed());

    const auto ps = palabrasPdf(fichero);
    struct Esperado {
        const char* texto;
        double x, y;  // twips within the printable area
    } esperados[] = {
        {"Proyecto", 6675, 2510},
        {"Siguiente", 0, 2510 + linea},
        {"Altura", 8000, 5200},
    };
    for (const auto& e : esperados) {
        const auto p = palabraPdf(ps, e.texto);
        ASSERT_TRUE(p) << e.texto;
        // Expected positions are converted from twips to points and offset by the paint area's
        // corner. For example, x 6675 becomes area.left() + 333.75, with a tolerance of 1 point
        // across and 1.5 points down.
        EXPECT_NEAR(p->x, area.left() + e.x / 20.0, 1.0) << e.texto;
        EXPECT_NEAR(p->y, area.top() + e.y / 20.0, 1.5) << e.texto;
    }
    // Texts placed by the measured width sit one blank after the previous word.
    const auto altura = palabraPdf(ps, "Altura");
    const auto valor = palabraPdf(ps, "1.234");
    ASSERT_TRUE(altura && valor);
    EXPECT_NEAR(valor->x - altura->x, avance / 20.0, 0.5);
    // 276 twips is 13.8 points for a line of Arial 12.
    EXPECT_NEAR(linea, 276, 3);  // a line of Arial 12 on the printer, as on the recording page
}

TEST_F(Impresoras, ALandscapePdfPageIsWiderThanHigh) {
    // The page size is read back from the written file with pdfinfo, so the test is skipped when
    // pdfinfo is not installed.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "pdfinfo no está instalado";
    sheet::elegirImpresora("Archivo PDF");
    sheet::ponerOrientacion(2);
    const QString fichero = carpeta.file("apaisada.pdf");
    prompts.answerFile(fichero);
    QPrinter printer;
    ASSERT_TRUE(sheet::prepararImpresora(printer, "Hoja", nullptr, nullptr));
    sheet::PrinterSheet hoja(printer);
    EXPECT_EQ(hoja.orientation(), 2);
    EXPECT_GT(hoja.pageWidth(), hoja.pageHeight());
    hoja.print("x");
    ASSERT_TRUE(hoja.endDoc());

    QProcess p;
    p.start("pdfinfo", {fichero});
    // The wait is capped at 30000 ms; if pdfinfo has printed nothing by then, the match below
    // fails and shows the output.
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    // pdfinfo gives width before height, so a landscape page must put the larger value, 841.89,
    // first.
    EXPECT_NEAR(m.captured(1).toDouble(), 841.89, 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), 595.28, 1.0);
}

TEST_F(Impresoras, APdfThatCannotBeWrittenFailsTheSheetWithAReason) {
    sheet::elegirImpresora("Archivo PDF");
    const QString fichero = carpeta.file("bloqueado.pdf");
    // A folder now takes the file's path, so the PDF cannot be opened although the path itself is
    // valid.
    QDir().mkpath(fichero);  // a folder where the file should go: the file cannot be opened
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fichero);
    sheet::PrinterSheet hoja(printer);
    // The failure is already known after the first print, before endDoc, and endDoc then reports
    // it again by returning false.
    hoja.print("nada");
    EXPECT_TRUE(hoja.failed());
    EXPECT_TRUE(hoja.error().startsWith("No se puede escribir el fichero")) << hoja.error().toStdString();
    EXPECT_FALSE(hoja.endDoc());
}
