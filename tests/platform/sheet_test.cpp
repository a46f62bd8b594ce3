// The page in twips as the printouts use it, through the recording back end: where texts
// stand and where the position goes after them, the font metrics of "Arial", the page's
// orientation, lines, boxes, pictures, pages and failures.

#include <gtest/gtest.h>

#include "platform/sheet/recording_sheet.h"

using sheet::Operacion;
using sheet::RecordingSheet;

namespace {

// Advance widths of the Arial faces (and of Liberation Sans, which shares them), in units of
// 1/2048 em; at 12 points the em is 240 twips.
constexpr double kEm12 = 240.0;
// Converts advance widths in 1/2048-em units to twips at 12 points; for example, the 1706 units of
// "M" give 1706 × 240 / 2048 ≈ 199.9 twips.
double aTwips(int unidades) { return unidades * kEm12 / 2048.0; }

}  // namespace

// A print records the text at the current position and then returns X to 0 and lowers Y by one
// text height. Three prints from Y 4925 therefore leave Y at 4925 + 3 × linea.
TEST(SheetPrint, TextStandsWithTheTopOfItsLineAtThePositionAndTheNextLineFollows) {
    RecordingSheet hoja;
    hoja.setFontName("Arial");
    hoja.setFontSize(12);
    hoja.setFontBold(true);
    hoja.setForeColor(QColor(255, 0, 0));
    hoja.setCurrentX(8000);
    hoja.setCurrentY(4925);
    hoja.print("Medidas (mm)");

    // The height is read with bold Arial 12 and reused for the regular lines below, so the test
    // expects bold not to change the line height.
    const double linea = hoja.textHeight();
    EXPECT_DOUBLE_EQ(hoja.currentX(), 0.0);
    EXPECT_DOUBLE_EQ(hoja.currentY(), 4925 + linea);

    hoja.setFontBold(false);
    hoja.setForeColor(Qt::black);
    hoja.print("segunda");  // at x 0, one line lower
    // The empty text is still recorded as an operation, which is why three texts are counted
    // below.
    hoja.print("");         // an empty line still moves the position
    EXPECT_DOUBLE_EQ(hoja.currentY(), 4925 + 3 * linea);

    // de returns only the operations of the given type, in the order they were recorded.
    const auto textos = hoja.de(Operacion::Tipo::Texto);
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[0].texto, "Medidas (mm)");
    EXPECT_DOUBLE_EQ(textos[0].x, 8000);
    EXPECT_DOUBLE_EQ(textos[0].y, 4925);
    EXPECT_EQ(textos[0].fuente, "Arial");
    EXPECT_DOUBLE_EQ(textos[0].puntos, 12);
    EXPECT_TRUE(textos[0].negrita);
    EXPECT_EQ(textos[0].color, QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(textos[1].x, 0);
    EXPECT_DOUBLE_EQ(textos[1].y, 4925 + linea);
    EXPECT_FALSE(textos[1].negrita);
    EXPECT_EQ(textos[1].color, QColor(0, 0, 0));
    EXPECT_EQ(textos[2].texto, "");
}

// familiaReal matches names without regard to case, as "Arial" and "arial" show. A name it does
// not map, such as "Tahoma", comes back unchanged.
TEST(SheetPrint, ArialIsMeasuredWithTheMetricsOfArialInTwips) {
    RecordingSheet hoja;
    hoja.setFontName("Arial");
    hoja.setFontSize(12);
    EXPECT_EQ(sheet::familiaReal("Arial"), "Liberation Sans");
    EXPECT_EQ(sheet::familiaReal("arial"), "Liberation Sans");
    EXPECT_EQ(sheet::familiaReal("Courier New"), "Liberation Mono");
    EXPECT_EQ(sheet::familiaReal("Tahoma"), "Tahoma");

    // Tolerances are in twips. One "M" is about 199.9 twips, and four of them may drift by up to 1
    // twip.
    EXPECT_NEAR(hoja.textWidth("M"), aTwips(1706), 0.5);
    EXPECT_NEAR(hoja.textWidth("MMMM"), 4 * aTwips(1706), 1.0);
    EXPECT_NEAR(hoja.textWidth("i"), aTwips(455), 0.5);
    EXPECT_NEAR(hoja.textWidth(" "), aTwips(569), 0.5);
    // A line of Arial 12 is about 276 twips: ascent, descent and leading of the face.
    EXPECT_NEAR(hoja.textHeight(), aTwips(1854 + 434 + 67), 2.0);
    // Text of several lines: the widest line, one height per line.
    EXPECT_NEAR(hoja.textWidth("i\r\nMM"), 2 * aTwips(1706), 1.0);
    // A text with line breaks is as tall as the sum of its lines and as wide as its widest line.
    EXPECT_NEAR(hoja.textHeight("a\r\nb"), 2 * hoja.textHeight(), 1e-9);

    // Widths follow the size; bold Arial is wider.
    const double normal = hoja.textWidth("Proyecto :");
    // Doubling the point size doubles the width to within one twip, because widths scale with the
    // em.
    hoja.setFontSize(24);
    EXPECT_NEAR(hoja.textWidth("Proyecto :"), 2 * normal, 1.0);
    hoja.setFontSize(12);
    hoja.setFontBold(true);
    EXPECT_GT(hoja.textWidth("Proyecto :"), normal);
}

// Orientation 1 is the default A4 page and 2 swaps its width and height. Values other than 1 and 2
// are refused. Once a drawing call has started a document, the orientation is frozen until endDoc.
TEST(SheetPage, OrientationSwapsThePageAndIsFixedOnceDrawingBegins) {
    RecordingSheet hoja;
    EXPECT_EQ(hoja.orientation(), 1);
    EXPECT_DOUBLE_EQ(hoja.pageWidth(), RecordingSheet::kAnchoA4);
    EXPECT_DOUBLE_EQ(hoja.pageHeight(), RecordingSheet::kAltoA4);

    EXPECT_FALSE(hoja.setOrientation(0));
    EXPECT_FALSE(hoja.setOrientation(3));
    EXPECT_TRUE(hoja.setOrientation(2));
    EXPECT_DOUBLE_EQ(hoja.pageWidth(), RecordingSheet::kAltoA4);
    EXPECT_DOUBLE_EQ(hoja.pageHeight(), RecordingSheet::kAnchoA4);

    // A box is enough to start a document, which is what freezes the orientation.
    hoja.box(0, 0, 100, 100, Qt::black);
    EXPECT_TRUE(hoja.drawing());
    EXPECT_FALSE(hoja.setOrientation(1));
    EXPECT_EQ(hoja.orientation(), 2);

    EXPECT_TRUE(hoja.endDoc());
    EXPECT_FALSE(hoja.drawing());
    EXPECT_TRUE(hoja.setOrientation(1));
}

// A line leaves the position at its end point, and a box leaves it at its second corner.
TEST(SheetDrawing, LinesAndBoxesKeepTheirCornersColourPenAndFill) {
    RecordingSheet hoja;
    hoja.setDrawWidth(5);
    hoja.setForeColor(QColor(0, 0, 255));
    // With no colour argument, the line takes the current fore colour set above.
    hoja.line(10, 20, 300, 40);  // in the text colour
    EXPECT_DOUBLE_EQ(hoja.currentX(), 300);
    EXPECT_DOUBLE_EQ(hoja.currentY(), 40);

    hoja.box(400, 2102, 11140, 2950, QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(hoja.currentX(), 11140);
    EXPECT_DOUBLE_EQ(hoja.currentY(), 2950);
    // Fill style and fill colour apply only to boxes drawn after them, so the first box has no
    // fill. Passing true fills the box with its own colour instead.
    hoja.setFillStyle(sheet::Relleno::Solido);
    hoja.setFillColor(QColor(192, 192, 192));
    hoja.box(1, 2, 3, 4, QColor(255, 0, 0));
    hoja.box(5, 6, 7, 8, QColor(0, 255, 0), true);
    // A width of 0 is recorded as 1.
    hoja.setDrawWidth(0);  // never thinner than one pixel
    hoja.line(0, 0, 1, 1, QColor(1, 2, 3));

    const auto lineas = hoja.de(Operacion::Tipo::Linea);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0].color, QColor(0, 0, 255));
    EXPECT_EQ(lineas[0].grosor, 5);
    EXPECT_EQ(lineas[1].color, QColor(1, 2, 3));
    EXPECT_EQ(lineas[1].grosor, 1);

    const auto cajas = hoja.de(Operacion::Tipo::Caja);
    ASSERT_EQ(cajas.size(), 3);
    EXPECT_DOUBLE_EQ(cajas[0].x, 400);
    EXPECT_DOUBLE_EQ(cajas[0].y, 2102);
    EXPECT_DOUBLE_EQ(cajas[0].x2, 11140);
    EXPECT_DOUBLE_EQ(cajas[0].y2, 2950);
    EXPECT_EQ(cajas[0].grosor, 5);
    EXPECT_FALSE(cajas[0].relleno.has_value());
    EXPECT_EQ(cajas[1].relleno, QColor(192, 192, 192));
    EXPECT_EQ(cajas[2].relleno, QColor(0, 255, 0));
}

// A null image returns false and records nothing, so only two pictures are counted. The picture
// keeps its own size and is stretched to the rectangle.
TEST(SheetDrawing, PicturesAreStretchedIntoTheirRectangleAndEmptyOnesLeftOut) {
    RecordingSheet hoja;
    // An indexed image needs a colour table before fill(0) can set every pixel to index 0.
    QImage logo(854, 570, QImage::Format_Indexed8);
    logo.setColorCount(1);
    logo.fill(0);
    EXPECT_TRUE(hoja.paintPicture(logo, 0, 2000, 15000, 10000));
    EXPECT_FALSE(hoja.paintPicture(QImage(), 550, 4100, 1650, 2200));
    hoja.setCurrentX(7);
    EXPECT_TRUE(hoja.paintPicture(logo, 550, 4100, 1650, 2200));
    EXPECT_DOUBLE_EQ(hoja.currentX(), 7);  // a picture does not move the position

    const auto imagenes = hoja.de(Operacion::Tipo::Imagen);
    ASSERT_EQ(imagenes.size(), 2);
    EXPECT_DOUBLE_EQ(imagenes[0].y, 2000);
    EXPECT_DOUBLE_EQ(imagenes[0].ancho, 15000);
    EXPECT_DOUBLE_EQ(imagenes[0].alto, 10000);
    EXPECT_EQ(imagenes[0].tamanoImagen, QSize(854, 570));
    EXPECT_DOUBLE_EQ(imagenes[1].x, 550);
    EXPECT_DOUBLE_EQ(imagenes[1].alto, 2200);
}

// Ending an empty document succeeds but counts no document and records nothing. newPage resets the
// position to 0,0 and raises the page number. Each new document starts again at page 1.
TEST(SheetDocument, PagesAndDocumentsAreCountedAndAnEmptyDocumentSendsNothing) {
    RecordingSheet hoja;
    EXPECT_TRUE(hoja.endDoc());
    EXPECT_EQ(hoja.documentos(), 0);
    EXPECT_TRUE(hoja.operaciones().isEmpty());

    hoja.print("uno");
    hoja.setCurrentX(500);
    hoja.setCurrentY(500);
    hoja.newPage();
    EXPECT_DOUBLE_EQ(hoja.currentX(), 0);
    EXPECT_DOUBLE_EQ(hoja.currentY(), 0);
    hoja.print("dos");
    EXPECT_TRUE(hoja.endDoc());
    EXPECT_EQ(hoja.documentos(), 1);
    hoja.print("tres");
    EXPECT_TRUE(hoja.endDoc());
    EXPECT_EQ(hoja.documentos(), 2);

    const auto& ops = hoja.operaciones();
    // The six operations are: uno on page 1, NuevaPagina, dos on page 2, FinDocumento, tres on
    // page 1 and FinDocumento.
    ASSERT_EQ(ops.size(), 6);
    EXPECT_EQ(ops[0].pagina, 1);
    EXPECT_EQ(ops[1].tipo, Operacion::Tipo::NuevaPagina);
    EXPECT_EQ(ops[2].texto, "dos");
    EXPECT_EQ(ops[2].pagina, 2);
    EXPECT_EQ(ops[3].tipo, Operacion::Tipo::FinDocumento);
    EXPECT_EQ(ops[4].texto, "tres");
    EXPECT_EQ(ops[4].pagina, 1);
}

// After simularFallo, every call keeps the error and records nothing. Position arithmetic still
// runs, while paintPicture and endDoc report the failure by returning false.
TEST(SheetDocument, AFailedOutputDrawsNothingButTheCallerCanGoOn) {
    RecordingSheet hoja;
    hoja.simularFallo("La impresora \"X\" no está disponible.");
    hoja.setCurrentY(100);
    hoja.print("título");
    EXPECT_TRUE(hoja.failed());
    EXPECT_EQ(hoja.error(), "La impresora \"X\" no está disponible.");
    // The position still moves, so the caller's own arithmetic goes on as usual.
    EXPECT_DOUBLE_EQ(hoja.currentY(), 100 + hoja.textHeight());
    hoja.box(0, 0, 1, 1, Qt::black);
    EXPECT_FALSE(hoja.paintPicture(QImage(2, 2, QImage::Format_RGB32), 0, 0, 1, 1));
    EXPECT_FALSE(hoja.endDoc());
    EXPECT_TRUE(hoja.operaciones().isEmpty());
    EXPECT_EQ(hoja.documentos(), 0);
}
