// The seven listing layouts run by the report engine over a database with fixture rows:
// what each listing prints, the cost listing's groups, sums and heading, the selection of
// one work-table tag, and the PDF and text-file outputs.

#include <QFile>
#include <cmath>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "common/pdf.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/report/engine.h"
#include "platform/sheet/printers.h"
#include "platform/text/decimal.h"
#include "reports/formulas.h"
#include "reports/layouts/listados.h"

using namespace report;
using testing_support::TempFolder;

namespace {

const QString kTag = "Us_4711";
const QString kOtherTag = "Us_12";

db::Record row(const QStringList& names, const QVariantList& values) { return db::Record(names, values); }

void addCompanies(db::Database& d) {
    const QStringList f{"Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco",
                        "P_Bornes_Reco", "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj",
                        "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo",
                        "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "Directorio", "P_TriAr_Juntos"};
    d.insert("Companyias_Electricas", row(f, {"SUR", "Distribuidora del Sur", "", "FUS-2", "", false, false, false,
                                              true, false, false, false, 1700, 300, 0, true, false, false, "", false}));
    d.insert("Companyias_Electricas",
             row(f, {"NOR", "Eléctrica del Norte", "BOR-1", "FUS-1", "AUX-1", true, false, true, false, true, true, false,
                     1800, 400, 50, true, true, true, "norte.bmp", true}));
}

void addComponents(db::Database& d) {
    const QStringList f{"Codigo",  "Descripcion", "Tipo_Componente", "N_Conta_Monofasicos", "N_Conta_Trifasicos",
                        "Codigo_QZ", "Directorio", "Altura", "Anchura", "Coste"};
    d.insert("Componentes", row(f, {"M4", "Módulo de 4 monofásicos", "M", 4, 0, "QZ0004", "m4.bmp", 450, 660, 125.5}));
    d.insert("Componentes", row(f, {"BOR-1", "Unidad de bornes", "B", 0, 0, "QZ0100", "b.bmp", 150, 660, 1234.567}));
}

void addTypes(db::Database& d) {
    const QStringList f{"Codigo", "Descripcion", "P_Conta_Monofasicos", "P_Conta_Trifasicos", "N_De_Relojes", "Directorio"};
    d.insert("Tipos_De_Componentes", row(f, {"MR", "Monofásicos con reloj", true, false, true, "mr.bmp"}));
    d.insert("Tipos_De_Componentes", row(f, {"B", "Bornes", false, false, false, "b.bmp"}));
}

void addAdditional(db::Database& d) {
    const QStringList f{"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Tipo", "Unidad",
                        "Cantidad", "Coste"};
    d.insert("Componentes Adicionales", row(f, {7, "ZZ-CABLE", "CL-77", "Cable de 16 mm²", "Conductores", "m", 0, 2.35}));
    d.insert("Componentes Adicionales", row(f, {3, "AA-TUBO", "CL-31", "Tubo corrugado", "Canalización", "m", 0, 0.8}));
}

const QStringList kWork{"Companyias_Electricas_Descripcion", "Opcion", "Codigo", "Componentes_Descripcion",
                        "Grupo_componente", "Tipo_Componente", "N_Conta_Monofasicos", "Codigo_QZ", "Unidad", "Usuario",
                        "Coste"};

// The rows a cost listing leaves for the tag, in the order the listing writes them, and one
// of another tag.
void addCostRows(db::Database& d) {
    const QString c = "Eléctrica del Norte";
    d.insert("Imprimir_Empresas", row(kWork, {c, {}, "M4", "Módulo de 4 monofásicos", "1-SELVANE", "M", 3.0, "QZ0004", {},
                                              kTag, 125.5}));
    d.insert("Imprimir_Empresas", row(kWork, {c, {}, "BOR-1", "Unidad de bornes", "1-SELVANE", "B", 1.0, "QZ0100", {},
                                              kTag, 80.0}));
    d.insert("Imprimir_Empresas", row(kWork, {c, {}, "CL-77", "Cable de 16 mm²", "2-ADICIONALES", {}, 2.5, "ZZ-CABLE",
                                              "m", kTag, 2.35}));
    d.insert("Imprimir_Empresas",
             row(kWork, {c, {}, "OBRA-1", "Mano de obra", "3-VARIABLES", {}, 4.0, {}, {}, kTag, 30.0}));
    d.insert("Imprimir_Empresas", row(kWork, {"Otra", {}, "AJENO", "Fila de otro listado", "1-SELVANE", "M", 1000.0,
                                              "QZ9", {}, kOtherTag, 1000.0}));
}

// The rows of the company listing: one per acceptance value, and one of another tag.
void addCompanyRows(db::Database& d) {
    const QString c = "Eléctrica del Norte";
    for (auto [code, opcion] : {std::pair{"M4", 2}, std::pair{"BOR-1", 1}, std::pair{"T3", 0}})
        d.insert("Imprimir_Empresas", row(kWork, {c, opcion, code, QString("Componente %1").arg(code), {}, "M", 4.0,
                                                  "QZ1", {}, kTag, 10.0}));
    d.insert("Imprimir_Empresas",
             row(kWork, {"Otra", 2, "AJENO", "Fila ajena", {}, "M", 1.0, "QZ2", {}, kOtherTag, 1.0}));
}

class ListadosTest : public ::testing::Test {
protected:
    void SetUp() override {
        reports::registrarListados(registry);
        path = folder.file("Vane.mdb");
        testing_support::makeEmptyDatabase(path);
        database = db::Database::open(path, database::layout());
        engine = std::make_unique<ReportEngine>(database::layout(), registry);
        engine->setDataFile(path);
        sheet::ponerOrientacion(1);
    }
    // The program's printer back in portrait, as at the start of a run, whatever the test turned it to.
    void TearDown() override { sheet::ponerOrientacion(1); }

    Report run(const QString& file, const Selection& selection = {}, const QString& project = {}) {
        engine->setReportFileName(folder.file(file));
        engine->setSelection(selection);
        engine->setFormula(project.isEmpty() ? QString() : reports::kFormulaProyecto,
                           project.isEmpty() ? QString() : "Proyecto: " + project);
        return engine->prepare();
    }

    // The export layout run with the engine's selection and formula into a text file of the
    // folder: the file's lines.
    QStringList exportar(const QString& nombre) {
        const QString out = folder.file(nombre);
        engine->setReportFileName(folder.file(reports::informe::CostesExportacion));
        engine->setDestination(ReportEngine::ToFile);
        engine->setPrintFileType(ReportEngine::TextFileType);
        engine->setPrintFileName(out);
        engine->printReport();
        QFile f(out);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n');
    }

    TempFolder folder;
    QString path;
    Registry registry;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<ReportEngine> engine;
};

const Line* detailOf(const Page& page, const QString& code) {
    for (const Line& l : page.lines)
        if (l.kind == LineKind::Detail && l.cells.first().text == code) return &l;
    return nullptr;
}

}  // namespace

TEST_F(ListadosTest, EveryReportFileOfTheListingsHasALayout) {
    for (const QString& file : {reports::informe::Companyias, reports::informe::Componentes,
                                reports::informe::ComponentesCompanyia, reports::informe::TiposComponentes,
                                reports::informe::Adicionales, reports::informe::Costes,
                                reports::informe::CostesExportacion}) {
        EXPECT_NE(registry.find("/opt/vortelin/" + file), nullptr) << file.toStdString();
        EXPECT_NE(registry.find(file.toUpper()), nullptr) << file.toStdString();
    }
    EXPECT_EQ(registry.names().size(), 7);
    // Registering twice changes nothing.
    reports::registrarListados(registry);
    EXPECT_EQ(registry.names().size(), 7);
}

// Each catalogue listing: its title, its column headers and what it prints for one row.
TEST_F(ListadosTest, CatalogueListingsPrintTheirTablesRows) {
    addCompanies(*database);
    addComponents(*database);
    addTypes(*database);
    addAdditional(*database);
    struct Case {
        QString file;
        QString title;
        QStringList headers;
        QStringList firstRow;    // rows come sorted: this is the first
        int rows;
    } cases[] = {
        {reports::informe::Companyias,
         "Listado de Compañías Eléctricas",
         {"Código", "Descripción", "Bornes", "Fusibles", "Auxiliar", "Mezclar", "Tri./A.R.", "Reloj", "D. Tarifa",
          "U. Aux.", "Mono.", "Tri.", "A./R.", "Alt. Máx.", "Alt. Mín.", "Tol."},
         {"NOR", "Eléctrica del Norte", "BOR-1 (Oblig.)", "FUS-1", "AUX-1 (Oblig.)", "No", "Sí", "Sí", "Sí", "No", "Sí",
          "Sí", "Sí", "1.800", "400", "50"},
         2},
        {reports::informe::Componentes,
         "Listado de Componentes",
         {"Código", "Descripción", "Tipo", "Nº Mono.", "Nº Tri.", "Cód. QZ", "Altura", "Anchura", "Coste"},
         {"BOR-1", "Unidad de bornes", "B", "0", "0", "QZ0100", "150", "660", "1234,567"},
         2},
        {reports::informe::TiposComponentes,
         "Listado de Tipos de Componentes",
         {"Código", "Descripción", "Pedir Monofásicos", "Pedir Trifásicos", "Incluye Reloj"},
         {"B", "Bornes", "No", "No", "No"},
         2},
        {reports::informe::Adicionales,
         "Listado de Componentes Adicionales",
         {"Ref. Interna", "Ref. Cliente", "Descripción", "Tipo", "Unidad", "Coste"},
         {"AA-TUBO", "CL-31", "Tubo corrugado", "Canalización", "m", "0,80"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Report r = run(c.file);
        const Document doc = paginate(r, paperSize(1));
        ASSERT_EQ(doc.pages.size(), 1);
        const Page& p = doc.pages.first();
        EXPECT_EQ(p.linesOf(LineKind::Title).first().texts(), QStringList{c.title});
        EXPECT_EQ(p.linesOf(LineKind::ColumnHeaders).first().texts(), c.headers);
        const auto details = p.linesOf(LineKind::Detail);
        ASSERT_EQ(details.size(), c.rows);
        EXPECT_EQ(details.first().texts(), c.firstRow);
        // Catalogue listings have no groups and no totals.
        EXPECT_TRUE(p.linesOf(LineKind::GroupHeader).isEmpty());
        EXPECT_TRUE(p.linesOf(LineKind::GrandTotal).isEmpty());
    }
    // The second company: blank units print nothing, not "(Oblig.)".
    const Page p = paginate(run(reports::informe::Companyias), paperSize(1)).pages.first();
    const Line* sur = detailOf(p, "SUR");
    ASSERT_NE(sur, nullptr);
    EXPECT_EQ(sur->texts().mid(2, 3), (QStringList{"", "FUS-2", ""}));
}

// Each company reads as one record. In landscape its row fits on one line. In portrait it
// folds: the folded columns stand in under the description, never under the code column,
// which holds only the companies' codes (read back from the PDF), and a rule parts each
// company from the one before, also after a description broken over two lines.
TEST_F(ListadosTest, CompaniesListingKeepsEachCompanyOneRecord) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "pdftotext no está instalado";
    addCompanies(*database);
    const QStringList f{"Codigo", "Descripcion", "U_Fusibles_Reco", "P_Num_Mono", "Alt_Max_Columna"};
    database->insert("Companyias_Electricas",
                     row(f, {"LEV", "Compañía Eléctrica del Levante Medi", "FUS-1", true, 1900}));
    const QStringList codigos{"LEV", "NOR", "SUR"};

    for (const int orientacion : {2, 1}) {
        SCOPED_TRACE(orientacion);
        const Page p = paginate(run(reports::informe::Companyias), paperSize(orientacion)).pages.first();
        const Line cabeceras = p.linesOf(LineKind::ColumnHeaders).first();
        const auto registros = p.linesOf(LineKind::Detail);
        ASSERT_EQ(registros.size(), 3);
        const double codigo_fin = cabeceras.cells[0].x + cabeceras.cells[0].width;
        int plegadas = 0;
        for (const Line* l : {&cabeceras, &registros[0], &registros[1], &registros[2]})
            for (const Cell& c : l->cells)
                if (c.dy > 0) {
                    ++plegadas;
                    EXPECT_GE(c.x, codigo_fin - 1e-9) << c.text.toStdString();
                }
        // The rules: one under the column headers, and one over each company after the first
        // when the companies fold.
        QVector<double> reglas;
        for (const QLineF& r : p.rules) reglas << r.y1();
        if (orientacion == 2) {
            EXPECT_EQ(plegadas, 0);
            EXPECT_EQ(reglas.size(), 1);
            continue;
        }
        EXPECT_GT(plegadas, 0);
        ASSERT_EQ(reglas.size(), 3);
        EXPECT_NEAR(reglas[1], registros[1].top, 1e-9);
        EXPECT_NEAR(reglas[2], registros[2].top, 1e-9);
        EXPECT_GT(registros[0].cells[1].lines.size(), 1);   // the long description takes two lines

        // Read back: left of the description column stand only the header "Código" and the
        // companies' codes.
        engine->setReportFileName(folder.file(reports::informe::Companyias));
        engine->setSelection({});
        const QString pdf = folder.file("cias.pdf");
        writePdf(engine->prepare(), pdf, orientacion);
        const double descripcion_x = cabeceras.cells[1].x * 72 / 25.4;
        const double cuerpo_y = cabeceras.top * 72 / 25.4;
        const double pie_y = p.linesOf(LineKind::PageFooter).first().top * 72 / 25.4;
        QStringList izquierda;
        for (const auto& w : testing_support::palabrasPdf(pdf))
            if (w.x < descripcion_x - 0.5 && w.y >= cuerpo_y && w.y < pie_y) izquierda << w.texto;
        EXPECT_EQ(izquierda, QStringList{"Código"} + codigos);
    }
}

TEST_F(ListadosTest, CompanyListingShowsAcceptanceOfTheTagsRowsUnderTheCompany) {
    addCompanyRows(*database);
    const Report r = run(reports::informe::ComponentesCompanyia, reports::seleccionEtiqueta(kTag));
    const Page p = paginate(r, paperSize(1)).pages.first();
    EXPECT_EQ(p.linesOf(LineKind::Title).first().texts(), QStringList{"Listado de Componentes por Compañía Eléctrica"});
    EXPECT_EQ(p.linesOf(LineKind::Heading).first().texts(), QStringList{"Compañía Eléctrica: Eléctrica del Norte"});
    const Line headers = p.linesOf(LineKind::ColumnHeaders).first();
    EXPECT_EQ(headers.texts().last(), "Aceptación");
    struct Case {
        QString code, acceptance;
    } cases[] = {{"BOR-1", "Recomendado"}, {"M4", "Aceptado"}, {"T3", "No Aceptado"}};
    for (const Case& c : cases) {
        const Line* l = detailOf(p, c.code);
        ASSERT_NE(l, nullptr) << c.code.toStdString();
        EXPECT_EQ(l->texts().last(), c.acceptance) << c.code.toStdString();
        EXPECT_EQ(l->texts()[1], "Componente " + c.code);
    }
    EXPECT_EQ(p.linesOf(LineKind::Detail).size(), 3);
    EXPECT_EQ(detailOf(p, "AJENO"), nullptr);
}

TEST_F(ListadosTest, CostListingGroupsSumsAndHeadsTheTagsRows) {
    addCostRows(*database);
    const Report r = run(reports::informe::Costes, reports::seleccionEtiqueta(kTag), "Edificio Sol");
    const Document doc = paginate(r, paperSize(1));
    ASSERT_EQ(doc.pages.size(), 1);
    const Page& p = doc.pages.first();

    EXPECT_EQ(p.linesOf(LineKind::Title).first().texts(), QStringList{"Listado de Costes"});
    QStringList heading;
    for (const Line& l : p.linesOf(LineKind::Heading)) heading << l.texts();
    EXPECT_EQ(heading, (QStringList{"Proyecto: Edificio Sol", "Compañía Eléctrica: Eléctrica del Norte"}));
    EXPECT_EQ(p.linesOf(LineKind::ColumnHeaders).first().texts(),
              (QStringList{"Código", "Cód. QZ", "Descripción", "Cantidad", "Coste", "Importe"}));

    // The body, line by line: groups in order, rows by code, a sum under each group.
    QStringList body;
    for (const Line& l : p.lines)
        if (l.kind == LineKind::GroupHeader || l.kind == LineKind::Detail || l.kind == LineKind::GroupFooter ||
            l.kind == LineKind::GrandTotal)
            body << l.texts().join(" | ");
    EXPECT_EQ(body, (QStringList{"1-SELVANE",
                                 "BOR-1 | QZ0100 | Unidad de bornes | 1 | 80,00 | 80,00",
                                 "M4 | QZ0004 | Módulo de 4 monofásicos | 3 | 125,50 | 376,50",
                                 "Total 1-SELVANE | 456,50",
                                 "2-ADICIONALES",
                                 "CL-77 | ZZ-CABLE | Cable de 16 mm² | 2,5 | 2,35 | 5,88",
                                 "Total 2-ADICIONALES | 5,88",
                                 "3-VARIABLES",
                                 "OBRA-1 |  | Mano de obra | 4 | 30,00 | 120,00",
                                 "Total 3-VARIABLES | 120,00",
                                 "Total General | 582,38"}));
}

TEST_F(ListadosTest, CostListingWithoutProjectFormulaHeadsWithTheCompanyOnly) {
    addCostRows(*database);
    const Page p = paginate(run(reports::informe::Costes, reports::seleccionEtiqueta(kTag)), paperSize(1)).pages.first();
    ASSERT_EQ(p.linesOf(LineKind::Heading).size(), 1);
    EXPECT_EQ(p.linesOf(LineKind::Heading).first().texts(), QStringList{"Compañía Eléctrica: Eléctrica del Norte"});
}

TEST_F(ListadosTest, LongCostListingRepeatsItsHeadingOnEveryPage) {
    addCostRows(*database);
    for (int i = 0; i < 90; ++i)
        database->insert("Imprimir_Empresas",
                         row(kWork, {"Eléctrica del Norte", {}, QString("V%1").arg(i, 3, 10, QChar('0')), "Variable",
                                     "3-VARIABLES", {}, 1.0, {}, {}, kTag, 1.0}));
    const Document doc =
        paginate(run(reports::informe::Costes, reports::seleccionEtiqueta(kTag), "Edificio Sol"), paperSize(1));
    ASSERT_GE(doc.pages.size(), 2);
    for (const Page& p : doc.pages) {
        EXPECT_EQ(p.linesOf(LineKind::Heading).first().texts(), QStringList{"Proyecto: Edificio Sol"});
        EXPECT_EQ(p.linesOf(LineKind::ColumnHeaders).size(), 1);
    }
    EXPECT_EQ(doc.pages.last().linesOf(LineKind::GrandTotal).first().texts().last(), "672,38");
}

TEST_F(ListadosTest, ListingsGoToPdf) {
    addComponents(*database);
    addCostRows(*database);
    struct Case {
        QString file;
        Selection selection;
        QStringList patterns;
    } cases[] = {
        {reports::informe::Componentes,
         {},
         {"Listado de Componentes", "M4\\s+Módulo de 4 monofásicos\\s+M\\s+4\\s+0\\s+QZ0004\\s+450\\s+660\\s+125,50",
          "Página 1 de 1"}},
        {reports::informe::Costes,
         reports::seleccionEtiqueta(kTag),
         {"Listado de Costes", "Proyecto: Edificio Sol", "Compañía Eléctrica: Eléctrica del Norte", "2-ADICIONALES",
          "CL-77\\s+ZZ-CABLE\\s+Cable de 16 mm²\\s+2,5\\s+2,35\\s+5,88", "Total 1-SELVANE\\s+456,50",
          "Total General\\s+582,38"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        engine->setReportFileName(c.file);
        engine->setSelection(c.selection);
        engine->setFormula(reports::kFormulaProyecto, "Proyecto: Edificio Sol");
        const QString pdf = folder.file(c.file + ".pdf");
        engine->printToPdf(pdf);
        const QString text = testing_support::textoPdf(pdf);
        ASSERT_FALSE(text.isEmpty());
        for (const QString& pattern : c.patterns)
            EXPECT_TRUE(QRegularExpression(pattern).match(text).hasMatch()) << pattern.toStdString() << "\n"
                                                                            << text.toStdString();
        EXPECT_FALSE(text.contains("AJENO"));
    }
}

TEST_F(ListadosTest, ExportLayoutWritesTheTagsRowsToTheTextFile) {
    addCostRows(*database);
    engine->setSelection(reports::seleccionEtiqueta(kTag));
    engine->setFormula(reports::kFormulaProyecto, "Proyecto: Edificio Sol");
    EXPECT_EQ(exportar("CLI0112.txt"), (QStringList{"Grupo\tCódigo\tCód. QZ\tDescripción\tUnidad\tCantidad\tCoste\tImporte",
                                  "1-SELVANE\tBOR-1\tQZ0100\tUnidad de bornes\t\t1\t80,00\t80,00",
                                  "1-SELVANE\tM4\tQZ0004\tMódulo de 4 monofásicos\t\t3\t125,50\t376,50",
                                  "2-ADICIONALES\tCL-77\tZZ-CABLE\tCable de 16 mm²\tm\t2,5\t2,35\t5,88",
                                  "3-VARIABLES\tOBRA-1\t\tMano de obra\t\t4\t30,00\t120,00", ""}));
}

// Amounts that fall on half a cent: each line prints its amount rounded away from zero, and
// every total, printed or drawn from the export's lines, is the sum of those printed amounts.
TEST_F(ListadosTest, TotalsAreTheSumsOfTheAmountsAsPrinted) {
    const QString c = "Eléctrica del Norte";
    database->insert("Imprimir_Empresas",
                     row(kWork, {c, {}, "M4", "Módulo", "1-SELVANE", "M", 1.0, "QZ0004", {}, kTag, 10.005}));
    for (const char* code : {"A-1", "A-2", "A-3"})
        database->insert("Imprimir_Empresas",
                         row(kWork, {c, {}, code, "Tornillería", "2-ADICIONALES", {}, 2.5, {}, "u", kTag, 0.05}));

    const Page p = paginate(run(reports::informe::Costes, reports::seleccionEtiqueta(kTag)), paperSize(1)).pages.first();
    QStringList importes, totales;
    for (const Line& l : p.lines) {
        if (l.kind == LineKind::Detail) importes << l.texts().last();
        if (l.kind == LineKind::GroupFooter || l.kind == LineKind::GrandTotal) totales << l.texts().join(" | ");
    }
    EXPECT_EQ(importes, (QStringList{"10,01", "0,13", "0,13", "0,13"}));
    EXPECT_EQ(totales, (QStringList{"Total 1-SELVANE | 10,01", "Total 2-ADICIONALES | 0,39", "Total General | 10,40"}));

    // The export carries the same amounts, so its lines add up to the printed total.
    QStringList exportados;
    double suma = 0;
    for (const QString& linea : exportar("CLI0113.txt").mid(1, 4)) {
        exportados << linea.section('\t', -1);
        suma += QString(exportados.last()).replace(',', '.').toDouble();
    }
    EXPECT_EQ(exportados, importes);
    EXPECT_NEAR(suma, 10.40, 1e-9);
}

namespace {

// The quantity a formula works out in single precision for a board of three columns whose
// panel is 1710 mm high: the trunking's 'h' on the columns, 400 mm below the panel's height
// (3 x 1,31 m, which single precision holds as 3,9299998).
float cantidadDeCanaleta() {
    reports::FilaFormula f;
    f.altura = QStringLiteral("-400");
    f.columna = QStringLiteral("h");
    reports::BasesFormula b;
    b.total_columnas = 3;
    b.altura_total = 1710;
    return reports::calcular_cantidad(f, b, {}).cantidad;
}

}  // namespace

// Cost lines as a calculator checks them: each line prints its quantity as the figures it
// holds (a single-precision quantity of a formula as its seven significant figures, never its
// binary tail; a count of boxes and a variable component's quantity, doubles, every figure
// they hold; nothing that is not 0 as 0), its cost with its decimals up to four (a cost of
// five, as a catalogue import brings it, rounded as every listing rounds it), and as its
// amount the printed quantity times the printed cost, worked out exactly and rounded to the
// cent with halves away from zero; every total is the exact sum of the printed amounts,
// cents included however large. So in the listing, in its PDF and in the export file.
TEST_F(ListadosTest, EveryCostLineReadsAsACalculatorGivesIt) {
    const QString kAdicionales = "2-ADICIONALES";
    const struct {
        const char* codigo;
        double cantidad;
        double coste;
        const char* impresa;  // quantity | cost | amount
        QString grupo = QString();  // the quantities of the formulas when none is given
    } casos[] = {
        // Counts of the board's boxes.
        {"B01", 3, 125.5, "3 | 125,50 | 376,50", "1-SELVANE"},
        {"B02", 1234, 0.01275, "1.234 | 0,0128 | 15,80", "1-SELVANE"},
        // Quantities of the formulas, in single precision: a value a single holds prints as its
        // seven figures, also where a double of the same value would print more.
        {"L22", 8388607.5f, 2, "8.388.608 | 2,00 | 16777216,00"},
        // Quantities of variable components, doubles: every figure they hold, and the amount
        // worked out from them, also when a single could hold the same value.
        {"V01", 8388607.5, 16765.3817, "8.388.607,5 | 16765,3817 | 140638206668,98", "3-VARIABLES"},
        {"V02", 1.00390625, 2, "1,00390625 | 2,00 | 2,01", "3-VARIABLES"},
        {"V03", 4194303.75, 1, "4.194.303,75 | 1,00 | 4194303,75", "3-VARIABLES"},
        {"V04", 0.1, 3, "0,1 | 3,00 | 0,30", "3-VARIABLES"},
        {"V05", 1.0 / 3, 3, "0,333333333333333 | 3,00 | 1,00", "3-VARIABLES"},
        // Quantities of the formulas, in single precision.
        {"L01", cantidadDeCanaleta(), 12.5, "3,93 | 12,50 | 49,13"},
        {"L02", std::nextafter(10.44f, 11.0f), 2, "10,44 | 2,00 | 20,88"},
        {"L03", std::nextafter(2.002f, 0.0f), 1000, "2,002 | 1000,00 | 2002,00"},
        {"L04", std::nextafter(149.96f, 0.0f), 1, "149,96 | 1,00 | 149,96"},
        {"L05", 0.004f, 9999999.99, "0,004 | 9999999,99 | 40000,00"},
        {"L06", 2.004f, 1000, "2,004 | 1000,00 | 2004,00"},
        {"L07", static_cast<float>(1.0 / 3), 3, "0,3333333 | 3,00 | 1,00"},
        {"L08", 33.2f, 1.5, "33,2 | 1,50 | 49,80"},
        {"L09", 0.00001f, 2, "0,00001 | 2,00 | 0,00"},
        {"L10", 1234.5f, 2, "1.234,5 | 2,00 | 2469,00"},
        // Halves of a cent go away from zero.
        {"L11", 0.5, 12.33, "0,5 | 12,33 | 6,17"},
        {"L12", 2.5, 0.05, "2,5 | 0,05 | 0,13"},
        {"L13", 0.5, 0.01, "0,5 | 0,01 | 0,01"},
        {"L14", 1, 0.135, "1 | 0,135 | 0,14"},
        {"L15", -3, 0.8, "-3 | 0,80 | -2,40"},
        {"L16", 2, 1.2346, "2 | 1,2346 | 2,47"},
        {"L17", 3, 0.3333, "3 | 0,3333 | 1,00"},
        {"L18", 4, 30, "4 | 30,00 | 120,00"},
        // A cost of five decimals.
        {"L19", 1000, 0.01275, "1.000 | 0,0128 | 12,80"},
        // Amounts beyond 10^13 keep their cents.
        {"L20", 4, 2809405087119.36, "4 | 2809405087119,36 | 11237620348477,44"},
        {"L21", 1, 0.04, "1 | 0,04 | 0,04"},
    };
    // The sum of the amounts above, worked out by hand.
    const QString total = "11378279573947,91";
    const QString descripcion = "Línea de coste";
    for (const auto& c : casos)
        database->insert("Imprimir_Empresas",
                         row(kWork, {"Eléctrica del Norte", {}, c.codigo, descripcion,
                                     c.grupo.isEmpty() ? kAdicionales : c.grupo, {}, c.cantidad, {}, "u", kTag, c.coste}));

    // What a printed figure stands for, exactly (thousands separators dropped).
    auto cifra = [](QString t) { return text::Decimal::leer(t.remove('.')).value_or(text::Decimal()); };
    // The printed quantity times the printed cost, rounded to the cent, is the printed amount.
    auto cuadra = [&](const QStringList& tres) {
        EXPECT_EQ((cifra(tres[0]) * cifra(tres[1])).redondeado(2), cifra(tres[2])) << tres.join(" | ").toStdString();
    };

    const Document doc = paginate(run(reports::informe::Costes, reports::seleccionEtiqueta(kTag)), paperSize(1));
    // The lines of every page, as one.
    Page p;
    for (const Page& pagina : doc.pages) p.lines += pagina.lines;
    text::Decimal suma;
    QMap<QString, text::Decimal> sumaGrupo;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const Line* l = detailOf(p, c.codigo);
        ASSERT_NE(l, nullptr);
        const QStringList tres = l->texts().mid(3, 3);
        EXPECT_EQ(tres.join(" | "), QString::fromUtf8(c.impresa));
        cuadra(tres);
        suma = suma + cifra(tres[2]);
        const QString grupo = c.grupo.isEmpty() ? kAdicionales : c.grupo;
        sumaGrupo[grupo] = sumaGrupo[grupo] + cifra(tres[2]);
    }
    EXPECT_EQ(suma.texto(), cifra(total).texto());
    // Each group's sum, in group order, is the exact sum of its printed amounts.
    const auto pies = p.linesOf(LineKind::GroupFooter);
    ASSERT_EQ(pies.size(), sumaGrupo.size());
    for (int i = 0; i < pies.size(); ++i)
        EXPECT_EQ(cifra(pies[i].texts().last()).texto(), sumaGrupo.values()[i].texto());
    EXPECT_EQ(p.linesOf(LineKind::GrandTotal).first().texts().last(), total);

    // The PDF prints the same lines.
    if (testing_support::hayPdftotext()) {
        const QString pdf = folder.file("costes.pdf");
        engine->printToPdf(pdf);
        const QString texto = testing_support::textoPdf(pdf);
        for (const auto& c : casos) {
            QStringList partes{c.codigo, descripcion};
            for (const QString& t : QString::fromUtf8(c.impresa).split(" | ")) partes << QRegularExpression::escape(t);
            const QString patron = partes.join("\\s+") + "\\n";
            EXPECT_TRUE(QRegularExpression(patron).match(texto).hasMatch()) << patron.toStdString() << "\n"
                                                                          << texto.toStdString();
        }
        EXPECT_TRUE(QRegularExpression("Total General\\s+" + total).match(texto).hasMatch()) << texto.toStdString();
    }

    // The export file carries them too, without thousands separators.
    const QStringList lineas = exportar("CLI0114.txt");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QStringList encontradas = lineas.filter("\t" + QString(c.codigo) + "\t");
        ASSERT_EQ(encontradas.size(), 1);
        const QStringList tres = encontradas.first().split('\t').mid(5, 3);
        EXPECT_EQ(tres.join(" | "), QString::fromUtf8(c.impresa).remove('.'));
        cuadra(tres);
    }
}

TEST(ListadosFormatos, QuantitiesAmountsAndFigures) {
    struct Case {
        QVariant value;
        QString cantidad, importe, precio, entero;
    } cases[] = {
        {3.0, "3", "3,00", "3,00", "3"},
        {2.5, "2,5", "2,50", "2,50", "3"},        // Format rounds halves away from zero
        {1234.0, "1.234", "1234,00", "1234,00", "1.234"},
        {0.333333, "0,333333", "0,33", "0,3333", "0"},
        {1.999, "1,999", "2,00", "1,999", "2"},   // a quantity keeps every decimal it has
        {0.004f, "0,004", "0,00", "0,004", "0"},
        {std::nextafter(3.93f, 0.0f), "3,93", "3,93", "3,93", "4"},   // a single's seven figures
        {8388607.5f, "8.388.608", "8388607,50", "8388607,50", "8.388.608"},
        // A double prints every figure it holds, also one that a single holds as well.
        {8388607.5, "8.388.607,5", "8388607,50", "8388607,50", "8.388.608"},
        {1.00390625, "1,00390625", "1,00", "1,0039", "1"},
        {0.01275, "0,01275", "0,01", "0,0128", "0"},
        {-1.5, "-1,5", "-1,50", "-1,50", "-2"},
        {QVariant(), "", "0,00", "0,00", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reports::textoCantidad(c.value), c.cantidad) << c.value.toString().toStdString();
        EXPECT_EQ(reports::textoImporte(c.value), c.importe) << c.value.toString().toStdString();
        EXPECT_EQ(reports::textoPrecio(c.value), c.precio) << c.value.toString().toStdString();
        EXPECT_EQ(reports::textoEntero(c.value), c.entero) << c.value.toString().toStdString();
    }
}

// The layouts read the program's real tables: every listing runs on the sample catalogue
// and prints every row of its table.
TEST(ListadosMuestra, EveryListingRunsOnTheSampleDatabase) {
    testing_support::SampleDatabase sample;
    Registry registry;
    reports::registrarListados(registry);
    ReportEngine engine(database::layout(), registry);
    engine.setDataFile(sample.path());
    struct Case {
        QString file;
        QString table;
    } cases[] = {{reports::informe::Companyias, "Companyias_Electricas"},
                 {reports::informe::Componentes, "Componentes"},
                 {reports::informe::ComponentesCompanyia, "Imprimir_Empresas"},
                 {reports::informe::TiposComponentes, "Tipos_De_Componentes"},
                 {reports::informe::Adicionales, "Componentes Adicionales"},
                 {reports::informe::Costes, "Imprimir_Empresas"},
                 {reports::informe::CostesExportacion, "Imprimir_Empresas"}};
    for (const Case& c : cases) {
        engine.setReportFileName(c.file);
        try {
            const Report r = engine.prepare();
            EXPECT_EQ(r.data.rows.size(), sample.db().rowCount(c.table)) << c.file.toStdString();
            const Document doc = paginate(r, paperSize(2));
            EXPECT_GE(doc.pages.size(), 1);
        } catch (const Error& e) {
            ADD_FAILURE() << c.file.toStdString() << ": " << e.text().toStdString();
        }
    }
}

namespace {

// A value as long as its field: `base` repeated (with a blank between, for a text; without, for
// a code) and cut to the field's size, never ending in a blank.
QString lleno(const QString& base, const char* tabla, const QString& campo, bool blancos = true) {
    const int n = database::layout().table(tabla)->field(campo)->size;
    QString s;
    while (s.size() < n) s += blancos ? base + " " : base;
    s = s.left(n);
    if (s.endsWith(' ')) s[n - 1] = 'X';
    return s;
}

// The words of a text in the order the PDF draws them, as one list.
QStringList palabras(const QString& pdf) {
    QStringList r;
    for (const auto& p : testing_support::palabrasPdf(pdf)) r << p.texto;
    return r;
}

// Whether `texto` appears whole in the PDF: every word of it, in its order (the words of a
// text broken over lines come in reading order, with the rest of its first line between).
bool entero(const QStringList& dibujadas, const QString& texto) {
    const QStringList buscadas = texto.split(' ', Qt::SkipEmptyParts);
    int i = 0;
    for (const QString& w : dibujadas)
        if (i < buscadas.size() && w == buscadas[i]) ++i;
    return i == buscadas.size();
}

}  // namespace

// Every listing with values as long as their fields, in both orientations: nothing is cut
// short with "…", codes and numbers print whole on one line, long texts print whole (over two
// lines where they must), every cell stays on the paper and the font keeps its size.
TEST_F(ListadosTest, FullLengthValuesPrintWholeInBothOrientations) {
    if (!testing_support::hayPdftotext()) GTEST_SKIP() << "pdftotext no está instalado";
    const char* cias = "Companyias_Electricas";
    const char* compo = "Componentes";
    const char* tipos = "Tipos_De_Componentes";
    const char* adic = "Componentes Adicionales";
    const char* trabajo = "Imprimir_Empresas";
    const QString codigo = "SLB1080/BORN";
    const QString ancho = lleno("WM", compo, "Codigo", false);
    const QString qz = lleno("QZ1080MWM", compo, "Codigo_QZ", false);
    const QString cia = lleno("Compañía Eléctrica del Levante Mediterráneo", cias, "Descripcion");
    const QString descripcion = lleno("Montaje y fijación de elementos de la centralización", compo, "Descripcion");
    const QString tipo = lleno("Canalizaciones y conductores de la derivación individual", adic, "Tipo");
    const QString ref = lleno("REF-WM", adic, "Referencia interna", false);

    const QStringList fc{"Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco",
                         "P_Fusibles_Reco", "P_Auxiliar_Reco", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador"};
    database->insert(cias, row(fc, {"WMW", cia, codigo, ancho, codigo, true, true, false, 32767, 32767, 32767}));
    const QStringList fm{"Codigo", "Descripcion", "Tipo_Componente", "N_Conta_Monofasicos", "N_Conta_Trifasicos",
                         "Codigo_QZ", "Altura", "Anchura", "Coste"};
    for (const QString& c : {codigo, ancho})
        database->insert(compo, row(fm, {c, descripcion, "MWM", 255, 255, qz, 32767, 32767, 9999999.99}));
    database->insert(tipos, row({"Codigo", "Descripcion"}, {"MWM", lleno("Monofásicos con reloj", tipos, "Descripcion")}));
    database->insert(adic, row({"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Tipo", "Unidad",
                                "Coste"},
                               {1, ref, ref, lleno("Tubo corrugado de doble pared", adic, "Descripción"), tipo, "MWM",
                                9999999.99}));
    for (const char* grupo : {"1-SELVANE", "2-ADICIONALES", "3-VARIABLES"})
        database->insert(trabajo, row(kWork, {lleno("Compañía Eléctrica del Levante", trabajo,
                                                    "Companyias_Electricas_Descripcion"),
                                              2, codigo, lleno("Montaje y fijación de elementos", trabajo,
                                                               "Componentes_Descripcion"),
                                              grupo, "MW", 99999.5, qz, "MWM", kTag, 9999999.99}));

    const struct {
        QString file;
        Selection selection;
        QStringList whole;   // texts that must print whole
    } cases[] = {
        {reports::informe::Companyias, {}, {"WMW", cia, codigo + " (Oblig.)", ancho + " (Oblig.)", "32.767"}},
        {reports::informe::Componentes, {}, {codigo, ancho, descripcion, "MWM", qz, "32.767", "9999999,99"}},
        {reports::informe::ComponentesCompanyia, reports::seleccionEtiqueta(kTag), {codigo, qz, "9999999,99", "Aceptado"}},
        {reports::informe::TiposComponentes, {}, {"MWM", lleno("Monofásicos con reloj", tipos, "Descripcion")}},
        {reports::informe::Adicionales, {}, {ref, tipo, "MWM", "9999999,99"}},
        {reports::informe::Costes,
         reports::seleccionEtiqueta(kTag),
         {codigo, qz, "99.999,5", "999994999000,01", "2999984997000,03"}},
        {reports::informe::CostesExportacion, reports::seleccionEtiqueta(kTag), {codigo, qz, "99.999,5"}},
    };
    for (int orientacion : {1, 2}) {
        sheet::ponerOrientacion(orientacion);
        for (const auto& c : cases) {
            SCOPED_TRACE((c.file + QString(" orientación %1").arg(orientacion)).toStdString());
            const Report r = run(c.file, c.selection);
            const QSizeF paper = paperSize(orientacion);
            for (const Page& p : paginate(r, paper).pages)
                for (const Line& l : p.lines)
                    for (const Cell& cell : l.cells) {
                        EXPECT_GE(cell.x, 15 - 1e-6) << cell.text.toStdString();
                        EXPECT_LE(cell.x + cell.width, paper.width() - 15 + 1e-6) << cell.text.toStdString();
                        if (l.kind != LineKind::Title && l.kind != LineKind::Heading && l.kind != LineKind::PageFooter) {
                            EXPECT_EQ(cell.points, 9) << cell.text.toStdString();
                        }
                        for (const QString& t : cell.lines.isEmpty() ? QStringList{cell.text} : cell.lines)
                            EXPECT_LE(textWidthMm(t, cell.points, cell.bold), cell.width) << t.toStdString();
                    }

            const QString pdf = folder.file(QString("%1_%2.pdf").arg(c.file).arg(orientacion));
            engine->printToPdf(pdf);
            const QString texto = testing_support::textoPdf(pdf);
            ASSERT_FALSE(texto.isEmpty());
            EXPECT_FALSE(texto.contains(QChar(0x2026))) << texto.toStdString();
            const QStringList dibujadas = palabras(pdf);
            for (const QString& w : c.whole) EXPECT_TRUE(entero(dibujadas, w)) << w.toStdString() << "\n" << texto.toStdString();
        }
    }
}

// The catalogue listings print a cost as the cost listing prints it and as the components
// window shows it: with the decimals it has, two at least and up to the four of a Currency
// field, so that a cost of 1,2346 is not cut to 1,23; a cost of five decimals (as a catalogue
// import brings it) is rounded by one rule in every listing, the per-company one included,
// whose rows keep it in a Currency field (0,01275 prints 0,0128); so in the listing, in its PDF
// and in its text file, with the longest cost whole in its column.
TEST_F(ListadosTest, CatalogueListingsPrintCostsWithTheirDecimals) {
    const struct {
        const char* codigo;
        QVariant coste;
        const char* impreso;
    } costes[] = {
        {"C1", 1.2346, "1,2346"},   {"C2", 12.5, "12,50"},       {"C3", 0.135, "0,135"},
        {"C4", 1000.0, "1000,00"},  {"C5", 0.0001, "0,0001"},    {"C6", 9999999.9999, "9999999,9999"},
        {"C7", 38.5, "38,50"},      {"C8", QVariant(), "0,00"},     {"C9", 0.01275, "0,0128"},
    };
    const QStringList fm{"Codigo", "Descripcion", "Tipo_Componente", "Codigo_QZ", "Coste"};
    const QStringList fa{"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Unidad", "Coste"};
    int id = 1;
    for (const auto& c : costes) {
        database->insert("Componentes", row(fm, {c.codigo, "Caja", "M", "QZ1", c.coste}));
        database->insert("Componentes Adicionales", row(fa, {id++, c.codigo, "CL-1", "Tubo", "m", c.coste}));
        database->insert("Imprimir_Empresas",
                         row(kWork, {"Eléctrica del Norte", 2, c.codigo, "Caja", {}, "M", 0.0, "QZ1", {}, kTag, c.coste}));
    }
    const struct {
        QString file;
        Selection selection;
    } listados[] = {
        {reports::informe::Componentes, {}},
        {reports::informe::ComponentesCompanyia, reports::seleccionEtiqueta(kTag)},
        {reports::informe::Adicionales, {}},
    };
    for (const auto& l : listados) {
        SCOPED_TRACE(l.file.toStdString());
        const Report r = run(l.file, l.selection);
        const Page p = paginate(r, paperSize(1)).pages.first();
        const int columna = p.linesOf(LineKind::ColumnHeaders).first().texts().indexOf("Coste");
        ASSERT_GE(columna, 0);
        for (const auto& c : costes) {
            SCOPED_TRACE(c.codigo);
            const Line* linea = detailOf(p, c.codigo);
            ASSERT_NE(linea, nullptr);
            const Cell& celda = linea->cells[columna];
            EXPECT_EQ(celda.text, QString::fromUtf8(c.impreso));
            EXPECT_LE(textWidthMm(celda.text, celda.points, celda.bold), celda.width);
        }

        // The PDF: each code's line ends with its cost, whole.
        if (testing_support::hayPdftotext()) {
            const QString pdf = folder.file(l.file + ".pdf");
            engine->printToPdf(pdf);
            const QString texto = testing_support::textoPdf(pdf);
            for (const auto& c : costes) {
                const QString patron = QString("\\b%1\\b.*\\s%2(\\s|$)")
                                           .arg(c.codigo, QRegularExpression::escape(QString::fromUtf8(c.impreso)));
                EXPECT_TRUE(QRegularExpression(patron).match(texto).hasMatch()) << patron.toStdString() << "\n"
                                                                              << texto.toStdString();
            }
        }

        // The text file: the cost field of each code's line.
        const QString fichero = folder.file(l.file + ".txt");
        engine->setDestination(ReportEngine::ToFile);
        engine->setPrintFileType(ReportEngine::TextFileType);
        engine->setPrintFileName(fichero);
        engine->printReport();
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lineas = QString::fromUtf8(f.readAll()).split('\n');
        ASSERT_FALSE(lineas.isEmpty());
        const int campo = lineas.first().split('\t').indexOf("Coste");
        ASSERT_GE(campo, 0);
        for (const auto& c : costes) {
            SCOPED_TRACE(c.codigo);
            const QStringList encontradas = lineas.filter(QRegularExpression(QString("^%1\\t").arg(c.codigo)));
            ASSERT_EQ(encontradas.size(), 1);
            EXPECT_EQ(encontradas.first().split('\t').value(campo), QString::fromUtf8(c.impreso));
        }
    }
}
