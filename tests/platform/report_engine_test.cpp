// The report engine with a small layout of its own over a one-table database: finding
// layouts by report file name, reading and selecting rows, sorting and grouping, laying the
// rows out on pages, and the outputs (text file, PDF, preview window, printer).

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <gtest/gtest.h>

#include "common/eventos.h"
#include "common/foco.h"
#include "common/fixture.h"
#include "common/pdf.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/sheet/printers.h"
#include "platform/sheet/system_printers.h"
#include "platform/text/formato.h"

using namespace report;
using testing_support::TempFolder;

namespace {

db::Schema piezasSchema() {
    return db::Schema({db::TableDef{"Piezas",
                                    {db::FieldDef{"Codigo", db::Kind::Text, 40, false},
                                     db::FieldDef{"Familia", db::Kind::Text, 15, false},
                                     db::FieldDef{"Cantidad", db::Kind::Double, 0, false},
                                     db::FieldDef{"Precio", db::Kind::Double, 0, false},
                                     db::FieldDef{"Usuario", db::Kind::Text, 20, false}},
                                    {}}});
}

struct Pieza {
    QString codigo, familia;
    double cantidad, precio;
    QString usuario;
};

QString importe(const QVariant& v) { return text::formato(v.toDouble(), text::kImporte); }

// A layout like the cost listing's: grouped by family, sorted by code, amount summed.
Layout piezasLayout() {
    Layout l;
    l.fileName = "Piezas.RPT";
    l.title = "Listado de Piezas";
    l.table = "Piezas";
    l.read = [](db::Database& d) {
        auto rows = d.rows("Piezas");
        for (auto& r : rows) r.set("Importe", r.number("Cantidad") * r.number("Precio"));
        return rows;
    };
    l.heading = [](const ReportData& d) {
        QStringList h;
        if (!d.formula("OBRA").isEmpty()) h << d.formula("OBRA");
        return h;
    };
    l.columns = {Column{"Código", "Codigo", 30, Align::Left, {}, false},
                 Column{"Cantidad", "Cantidad", 25, Align::Right, {}, false},
                 Column{"Precio", "Precio", 25, Align::Right, importe, false},
                 Column{"Importe", "Importe", 30, Align::Right, importe, true}};
    l.sort = {SortKey{"Codigo", true}};
    l.groupField = "Familia";
    l.grandTotal = true;
    return l;
}

class ReportEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file("datos.mdb");
        auto d = db::Database::create(path, schema);
        for (const Pieza& p : piezas)
            d->insert("Piezas", db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario"},
                                           {p.codigo, p.familia, p.cantidad, p.precio, p.usuario}));
        registry.add(piezasLayout());
        engine = std::make_unique<ReportEngine>(schema, registry);
        engine->setReportFileName(folder.file("Piezas.RPT"));
        engine->setDataFile(path);
        // A fixed printer list, so that no test depends on the machine's printers.
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{}, {}});
        sheet::ponerOrientacion(1);
    }
    void TearDown() override { sheet::sustituirListaSistema(std::nullopt); }

    // 70 rows more, enough for a second page.
    void anyadirRemaches() {
        auto d = db::Database::open(path, schema);
        for (int i = 0; i < 70; ++i)
            d->insert("Piezas", db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario"},
                                           {QString("R-%1").arg(i), "Remaches", 1.0, 1.0, "Us_1"}));
    }

    TempFolder folder;
    QString path;
    db::Schema schema = piezasSchema();
    Registry registry;
    std::unique_ptr<ReportEngine> engine;
    QVector<Pieza> piezas{{"T-2", "Tornillos", 10, 0.25, "Us_1"}, {"T-10", "Tornillos", 4, 1.5, "Us_1"},
                          {"A-1", "Arandelas", 3, 0.1, "Us_1"},   {"T-1", "Tornillos", 2, 2, "Us_1"},
                          {"X-9", "Tornillos", 99, 99, "Us_2"}};
};

QStringList detailCodes(const Document& doc) {
    QStringList codes;
    for (const Page& p : doc.pages)
        for (const Line& l : p.linesOf(LineKind::Detail)) codes << l.cells.first().text;
    return codes;
}

}  // namespace

TEST(ReportRegistry, FindsLayoutsByBareNameWithoutRegardToCase) {
    Registry r;
    Layout a;
    a.fileName = "PizaLis.RPT";
    a.title = "costes";
    Layout b;
    b.fileName = "PizaLisexp.RPT";
    b.title = "exportación";
    r.add(a);
    r.add(b);
    struct Case {
        QString name;
        QString title;   // empty: not found
    } cases[] = {{"PizaLis.RPT", "costes"},
                 {"pizalis.rpt", "costes"},
                 {"/opt/vortelin/PIZALIS.RPT", "costes"},
                 {"C:\\VORTELIN\\PizaLis.RPT", "costes"},
                 {" PizaLis.RPT ", "costes"},
                 {"/opt/vortelin/pizalisexp.RPT", "exportación"},
                 {"PizaLis", ""},
                 {"PizaLis.RPT/", ""},
                 {"", ""}};
    for (const Case& c : cases) {
        const Layout* found = r.find(c.name);
        if (c.title.isEmpty()) {
            EXPECT_EQ(found, nullptr) << c.name.toStdString();
        } else {
            ASSERT_NE(found, nullptr) << c.name.toStdString();
            EXPECT_EQ(found->title, c.title);
        }
    }
    // Registering the same name again replaces the layout instead of adding a second one.
    a.title = "nuevo";
    r.add(a);
    EXPECT_EQ(r.find("PIZALIS.rpt")->title, "nuevo");
    EXPECT_EQ(r.names().size(), 2);
}

TEST_F(ReportEngineTest, SettingsThatCannotRunGiveSpanishErrors) {
    struct Case {
        const char* what;
        std::function<void(ReportEngine&)> set;
        QString error;
    } cases[] = {
        {"unknown report", [](ReportEngine& e) { e.setReportFileName("/app/Nada.RPT"); },
         "No se encuentra el informe Nada.RPT"},
        {"no report", [](ReportEngine& e) { e.setReportFileName(""); }, "No se ha indicado el informe que se debe imprimir."},
        {"no data file", [](ReportEngine& e) { e.setDataFile(""); }, "No se ha indicado el fichero de datos del informe."},
        {"selection on an unknown field",
         [](ReportEngine& e) { e.setSelection(Selection{"", "Nadie", "x"}); },
         "El campo Nadie de la selección no existe en el informe Piezas.RPT."},
        {"selection on another table",
         [](ReportEngine& e) { e.setSelection(Selection{"Otra", "Usuario", "Us_1"}); },
         "La selección sobre la tabla Otra no corresponde al informe Piezas.RPT."},
        {"file type other than text",
         [](ReportEngine& e) {
             e.setDestination(ReportEngine::ToFile);
             e.setPrintFileType(1);
             e.setPrintFileName("/tmp/x.txt");
         },
         "Tipo de fichero de salida no admitido: 1."},
        {"text file without a name",
         [](ReportEngine& e) {
             e.setDestination(ReportEngine::ToFile);
             e.setPrintFileType(ReportEngine::TextFileType);
         },
         "No se ha indicado el fichero de salida."},
        {"unknown destination", [](ReportEngine& e) { e.setDestination(3); }, "Destino de impresión no válido: 3."},
    };
    for (const Case& c : cases) {
        ReportEngine e(schema, registry);
        e.setReportFileName("Piezas.RPT");
        e.setDataFile(path);
        c.set(e);
        try {
            e.printReport();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Error& err) {
            EXPECT_EQ(err.text(), c.error) << c.what;
        }
    }
    const auto windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<PreviewWindow*>(w); }), 0);
}

TEST_F(ReportEngineTest, MissingDataFileIsReportedAndNotCreated) {
    const QString missing = folder.file("no_existe.mdb");
    engine->setDataFile(missing);
    try {
        engine->prepare();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_FALSE(e.text().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// The program may hold its database exclusively: the engine then reads through that open
// connection instead of failing to open the file a second time. Another file is opened.
TEST_F(ReportEngineTest, ReadsTheProgramsOpenDatabaseWhenItIsTheDataFile) {
    auto exclusive = db::Database::open(path, schema, db::Database::Mode::Exclusive);
    EXPECT_THROW(engine->prepare(), Error);   // a second connection is refused
    engine->setDatabase(exclusive.get());
    engine->setDataFile(folder.path() + "/./datos.mdb");   // the same file, written otherwise
    EXPECT_EQ(engine->prepare().data.rows.size(), piezas.size());

    const QString other = folder.file("otra.mdb");
    {
        auto d = db::Database::create(other, schema);
        d->insert("Piezas", db::Record({"Codigo", "Familia"}, {"Z-1", "Otra"}));
    }
    engine->setDataFile(other);
    const auto rows = engine->prepare().data.rows;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().text("Codigo"), "Z-1");
}

TEST_F(ReportEngineTest, SelectionKeepsOnlyTheRowsOfItsValue) {
    struct Case {
        Selection selection;
        QStringList codes;
    } cases[] = {
        {Selection{}, {"A-1", "T-1", "T-10", "T-2", "X-9"}},
        {Selection{"Piezas", "Usuario", "Us_1"}, {"A-1", "T-1", "T-10", "T-2"}},
        {Selection{"", "usuario", "us_2"}, {"X-9"}},   // names and texts without regard to case
        {Selection{"", "Usuario", "Us_"}, {}},          // whole value, not a prefix
        {Selection{"", "Cantidad", 4}, {"T-10"}},       // numbers by value
    };
    for (const Case& c : cases) {
        engine->setSelection(c.selection);
        QStringList codes;
        for (const db::Record& r : engine->prepare().data.rows) codes << r.text("Codigo");
        // Rows come grouped by family, then by code.
        EXPECT_EQ(codes, c.codes) << c.selection.field.toStdString() << "=" << c.selection.value.toString().toStdString();
    }
}

// Codes and families that begin with accented letters, "ñ", small letters and capitals: the
// rows are sorted and grouped as the database orders them through the collation of its text
// fields (its own ORDER BY on the same file), on the page and in the text file. Families
// equal for the collation ("Ñu", "ÑU", "ñu") make one group, where the collation puts it;
// "nu" and "Nú" differ by their accent and make two.
TEST(ReportOrder, RowsSortAndGroupAsTheDatabaseOrdersThem) {
    TempFolder folder;
    const QString path = folder.file("orden.mdb");
    const db::Schema schema = piezasSchema();
    const QStringList cajas{"ab3", "ÁBACO", "AZUL", "B1", "b2", "ÉL", "EZ", "NZ1", "ÑA1", "ña2", "OA1", "zeta"};
    {
        auto d = db::Database::create(path, schema);
        auto pieza = [&](const QString& codigo, const QString& familia) {
            d->insert("Piezas", db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario"},
                                           {codigo, familia, 1.0, 1.0, "Us_1"}));
        };
        // Stored in the order a comparison of the characters' codes gives.
        for (const char* c : {"ab3", "AZUL", "B1", "b2", "EZ", "NZ1", "OA1", "zeta", "ÁBACO", "ÉL", "ÑA1", "ña2"})
            pieza(QString::fromUtf8(c), "Cajas");
        pieza("F-1", "Ñu");
        pieza("F-2", "nu");
        pieza("F-3", "ÑU");
        pieza("F-4", "Nú");
        pieza("F-5", "ñu");
        pieza("F-6", "Oso");
    }
    Registry registry;
    registry.add(piezasLayout());
    ReportEngine engine(schema, registry);
    engine.setReportFileName("Piezas.RPT");
    engine.setDataFile(path);

    const Document doc = paginate(engine.prepare(), paperSize(1));
    QStringList grupos, codigos;
    for (const Line& l : doc.pages.first().lines) {
        if (l.kind == LineKind::GroupHeader) grupos << l.texts();
        if (l.kind == LineKind::Detail) codigos << l.cells.first().text;
    }
    EXPECT_EQ(grupos, (QStringList{"Cajas", "nu", "Nú", "Ñu", "Oso"}));
    EXPECT_EQ(codigos, cajas + (QStringList{"F-2", "F-4", "F-1", "F-3", "F-5", "F-6"}));

    QStringList enLaBase;
    {
        auto d = db::Database::open(path, schema);
        const QString orden = "SELECT {Piezas.Codigo} FROM {Piezas} ORDER BY {Piezas.Familia}, {Piezas.Codigo}";
        for (const db::Record& r : d->select(orden)) enLaBase << r.value(0).toString();
    }
    EXPECT_EQ(codigos, enLaBase);

    const QString out = folder.file("orden.txt");
    engine.setDestination(ReportEngine::ToFile);
    engine.setPrintFileType(ReportEngine::TextFileType);
    engine.setPrintFileName(out);
    engine.printReport();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList escritos;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts).mid(1))
        escritos << linea.section('\t', 0, 0);
    EXPECT_EQ(escritos, codigos);
}

TEST_F(ReportEngineTest, PageModelHasHeadingsGroupsSubtotalsAndTotal) {
    engine->setSelection(Selection{"Piezas", "Usuario", "Us_1"});
    engine->setFormula("OBRA", "Obra: Calle Mayor");
    const Document doc = paginate(engine->prepare(), paperSize(1));
    ASSERT_EQ(doc.pages.size(), 1);
    const Page& p = doc.pages[0];

    QVector<LineKind> kinds;
    QStringList firstTexts;
    for (const Line& l : p.lines) {
        kinds << l.kind;
        firstTexts << l.cells.first().text;
    }
    const QVector<LineKind> expectedKinds{LineKind::Title,       LineKind::Heading,     LineKind::ColumnHeaders,
                                          LineKind::GroupHeader, LineKind::Detail,      LineKind::GroupFooter,
                                          LineKind::GroupHeader, LineKind::Detail,      LineKind::Detail,
                                          LineKind::Detail,      LineKind::GroupFooter, LineKind::GrandTotal,
                                          LineKind::PageFooter};
    EXPECT_EQ(kinds, expectedKinds);
    // Groups in order of their value, rows by code (texts: "T-10" before "T-2").
    EXPECT_EQ(firstTexts, (QStringList{"Listado de Piezas", "Obra: Calle Mayor", "Código", "Arandelas", "A-1",
                                       "Total Arandelas", "Tornillos", "T-1", "T-10", "T-2", "Total Tornillos",
                                       "Total General", "Página 1 de 1"}));

    const Line headers = p.linesOf(LineKind::ColumnHeaders).first();
    EXPECT_EQ(headers.texts(), (QStringList{"Código", "Cantidad", "Precio", "Importe"}));
    const double importeX = headers.cells[3].x;
    // T-1: 2 x 2 = 4; T-10: 4 x 1,5 = 6; T-2: 10 x 0,25 = 2,5; A-1: 3 x 0,1 = 0,3.
    const auto details = p.linesOf(LineKind::Detail);
    EXPECT_EQ(details[1].texts(), (QStringList{"T-1", "2", "2,00", "4,00"}));
    const auto footers = p.linesOf(LineKind::GroupFooter);
    EXPECT_EQ(footers[0].cellAt(importeX), "0,30");
    EXPECT_EQ(footers[1].cellAt(importeX), "12,50");
    // The footer sums the summed column only: no sum under the quantity.
    EXPECT_EQ(footers[1].cells.size(), 2);
    EXPECT_EQ(p.linesOf(LineKind::GrandTotal).first().cellAt(importeX), "12,80");
    // The row of the other tag adds to no total.
    EXPECT_FALSE(detailCodes(doc).contains("X-9"));
}

TEST_F(ReportEngineTest, ReportWithoutRowsStillPrintsItsHeadersAndAZeroTotal) {
    engine->setSelection(Selection{"Piezas", "Usuario", "Us_9"});
    const Document doc = paginate(engine->prepare(), paperSize(1));
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.pages[0].linesOf(LineKind::ColumnHeaders).size(), 1);
    EXPECT_TRUE(doc.pages[0].linesOf(LineKind::Detail).isEmpty());
    EXPECT_TRUE(doc.pages[0].linesOf(LineKind::GroupHeader).isEmpty());
    EXPECT_EQ(doc.pages[0].linesOf(LineKind::GrandTotal).first().texts(), (QStringList{"Total General", "0,00"}));
}

// Many rows in groups of varied sizes: every page repeats the title and the column headers,
// carries "Página n de m", keeps its lines inside the paper, and no group header is left
// alone at the foot of a page; every row is printed once, in order.
TEST(ReportPaging, PagesRepeatHeadersNumberThemselvesAndKeepGroupsTogether) {
    for (int groupSize : {1, 2, 3, 7, 13, 40}) {
        Report r;
        r.layout = piezasLayout();
        QStringList expected;
        for (int i = 0; i < 150; ++i) {
            const QString code = QString("P%1").arg(i, 4, 10, QChar('0'));
            const QString family = QString("F%1").arg(i / groupSize, 3, 10, QChar('0'));
            r.data.rows << db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario", "Importe"},
                                      {code, family, 1.0, 1.0, "Us_1", 1.0});
            expected << code;
        }
        for (const QSizeF paper : {paperSize(1), paperSize(2)}) {
            const Document doc = paginate(r, paper);
            ASSERT_GT(doc.pages.size(), 1);
            EXPECT_EQ(detailCodes(doc), expected) << groupSize;
            for (const Page& p : doc.pages) {
                EXPECT_EQ(p.count, doc.pages.size());
                EXPECT_EQ(p.linesOf(LineKind::Title).size(), 1);
                EXPECT_EQ(p.linesOf(LineKind::ColumnHeaders).size(), 1);
                EXPECT_EQ(p.linesOf(LineKind::PageFooter).first().cells.first().text,
                          QString("Página %1 de %2").arg(p.number).arg(doc.pages.size()));
                const Line* lastBody = nullptr;
                for (const Line& l : p.lines) {
                    EXPECT_LE(l.top + l.height, paper.height() - 5);
                    if (l.kind != LineKind::PageFooter) lastBody = &l;
                    for (const Cell& c : l.cells) EXPECT_LE(c.x + c.width, paper.width() - 14.9);
                }
                ASSERT_NE(lastBody, nullptr);
                EXPECT_NE(lastBody->kind, LineKind::GroupHeader) << "page " << p.number << " group size " << groupSize;
                EXPECT_NE(lastBody->kind, LineKind::ColumnHeaders) << "page " << p.number;
            }
            EXPECT_EQ(doc.pages.last().linesOf(LineKind::GrandTotal).first().texts().last(), "150,00");
            // Lines of one page never overlap.
            for (const Page& p : doc.pages)
                for (int i = 1; i < p.lines.size(); ++i)
                    EXPECT_GE(p.lines[i].top + 1e-9, p.lines[i - 1].top + p.lines[i - 1].height);
        }
    }
}

// Columns wider together than the paper fold into bands at full size: each record prints as
// two or more lines, under headers folded the same way, and every cell stays on the paper.
TEST(ReportPaging, ColumnsWiderThanThePaperFoldIntoBandsAtFullSize) {
    Report r;
    r.layout = piezasLayout();
    for (Column& c : r.layout.columns) c.width = 80;   // 320 mm in all
    r.data.rows << db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario", "Importe"},
                              {"A", "F", 1.0, 1.0, "U", 1.0});
    const struct {
        int orientation;
        QVector<double> dy;   // band of each column, as its top below the line's top
    } cases[] = {{1, {0, 0, 4.8, 4.8}}, {2, {0, 0, 0, 4.8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QSizeF paper = paperSize(c.orientation);
        const Page p = paginate(r, paper).pages.first();
        const Line detail = p.linesOf(LineKind::Detail).first();
        const Line headers = p.linesOf(LineKind::ColumnHeaders).first();
        ASSERT_EQ(detail.cells.size(), 4);
        EXPECT_NEAR(detail.height, 2 * 4.8, 1e-9);
        for (int i = 0; i < 4; ++i) {
            const Cell& cell = detail.cells[i];
            EXPECT_EQ(cell.points, 9);
            EXPECT_EQ(cell.width, 80);
            EXPECT_NEAR(cell.dy, c.dy[i], 1e-9) << i;
            EXPECT_LE(cell.x + cell.width, paper.width() - 15 + 1e-9);
            EXPECT_EQ(headers.cells[i].x, cell.x);
            EXPECT_EQ(headers.cells[i].dy > 0, cell.dy > 0);
        }
        // The first band starts at the margin, the next one stands in by the first column's
        // width, 20 mm at most; a rule parts a folded record from the one before.
        EXPECT_EQ(detail.cells[0].x, 15);
        EXPECT_EQ(detail.cells[c.orientation == 1 ? 2 : 3].x, 15 + 20);
    }
    // A rule parts each folded record from the one before; records on one line have none.
    auto reglasSobreRegistros = [](const Page& p) {
        QVector<int> r;
        const auto details = p.linesOf(LineKind::Detail);
        for (int i = 0; i < details.size(); ++i)
            for (const QLineF& l : p.rules)
                if (std::fabs(l.y1() - details[i].top) < 1e-9 && l.x1() == 15) r << i;
        return r;
    };
    r.data.rows << r.data.rows.first() << r.data.rows.first();
    for (const int orientation : {1, 2}) {
        const Page p = paginate(r, paperSize(orientation)).pages.first();
        EXPECT_EQ(reglasSobreRegistros(p), (QVector<int>{1, 2})) << orientation;
    }
    // A table that fits keeps its widths and fonts.
    Report narrow;
    narrow.layout = piezasLayout();
    const Page p = paginate(narrow, paperSize(1)).pages.first();
    EXPECT_EQ(p.linesOf(LineKind::ColumnHeaders).first().cells[0].width, 30);
    EXPECT_EQ(p.linesOf(LineKind::ColumnHeaders).first().cells[0].points, 9);
    EXPECT_EQ(p.linesOf(LineKind::ColumnHeaders).first().height, 6);
    narrow.data.rows = r.data.rows;
    EXPECT_TRUE(reglasSobreRegistros(paginate(narrow, paperSize(1)).pages.first()).isEmpty());
}

TEST_F(ReportEngineTest, TextFileHoldsTheSelectedRowsTabSeparated) {
    {
        auto d = db::Database::open(path, schema);
        d->insert("Piezas", db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario"},
                                       {"C\tD", "Tornillos", 1.0, 1.0, "Us_1"}));
    }
    const QString out = folder.file("salida.txt");
    engine->setSelection(Selection{"Piezas", "Usuario", "Us_1"});
    engine->setDestination(ReportEngine::ToFile);
    engine->setPrintFileType(ReportEngine::TextFileType);
    engine->setPrintFileName(out);
    engine->setAction(1);

    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(f.readAll());
    EXPECT_EQ(content, QString("Código\tCantidad\tPrecio\tImporte\n"
                               "A-1\t3\t0,10\t0,30\n"
                               "C D\t1\t1,00\t1,00\n"
                               "T-1\t2\t2,00\t4,00\n"
                               "T-10\t4\t1,50\t6,00\n"
                               "T-2\t10\t0,25\t2,50\n"));
}

// A layout's notes (here from the formula "NOTA", one note a line) stand under the heading on
// every page, each broken at blanks where the paper is too narrow, and end the text file
// after an empty line. Formulas are kept by name: setting one leaves the others, an empty
// name clears them all.
TEST_F(ReportEngineTest, NotesStandUnderTheHeadingOnEveryPageAndEndTheTextFile) {
    Layout l = piezasLayout();
    l.notes = [](const ReportData& d) { return d.formula("NOTA").split('\n', Qt::SkipEmptyParts); };
    registry.add(l);
    anyadirRemaches();
    const QString larga = QString("Cajas sin contar: ") + QString("CODIGO-LARGO (1), ").repeated(12) + "FIN (2)";
    engine->setSelection(Selection{"Piezas", "Usuario", "Us_1"});
    engine->setFormula("OBRA", "Obra: Calle Mayor");
    engine->setFormula("NOTA", "una primera");
    engine->setFormula("nota", "Nota corta\n" + larga);
    ASSERT_EQ(engine->formulas().size(), 2);

    const Document doc = paginate(engine->prepare(), paperSize(1));
    ASSERT_EQ(doc.pages.size(), 2);
    for (const Page& p : doc.pages) {
        const QVector<Line> notas = p.linesOf(LineKind::Note);
        ASSERT_EQ(notas.size(), 2);
        EXPECT_EQ(notas[0].texts(), QStringList{"Nota corta"});
        const Cell& c = notas[1].cells.first();
        ASSERT_GE(c.lines.size(), 2);
        EXPECT_EQ(c.lines.join(' '), larga);
        for (const QString& linea : c.lines) EXPECT_LE(textWidthMm(linea, c.points, false), c.width) << linea.toStdString();
        // Under the heading, over the column headers, the longer note as tall as its lines.
        const Line heading = p.linesOf(LineKind::Heading).first();
        EXPECT_GE(notas[0].top, heading.top + heading.height);
        EXPECT_GE(notas[1].top, notas[0].top + notas[0].height);
        EXPECT_DOUBLE_EQ(notas[1].height, c.lines.size() * notas[0].height);
        EXPECT_GE(p.linesOf(LineKind::ColumnHeaders).first().top, notas[1].top + notas[1].height);
    }

    const QString out = folder.file("notas.txt");
    engine->setDestination(ReportEngine::ToFile);
    engine->setPrintFileType(ReportEngine::TextFileType);
    engine->setPrintFileName(out);
    engine->printReport();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(content.endsWith("T-2\t10\t0,25\t2,50\n\nNota corta\n" + larga + "\n")) << content.toStdString();

    engine->setFormula(QString(), QString());
    EXPECT_TRUE(engine->formulas().isEmpty());
    EXPECT_TRUE(paginate(engine->prepare(), paperSize(1)).pages.first().linesOf(LineKind::Note).isEmpty());
}

TEST_F(ReportEngineTest, TextFileThatCannotBeWrittenLeavesNothingBehind) {
    const QString out = folder.file("no_hay_carpeta/salida.txt");
    engine->setDestination(ReportEngine::ToFile);
    engine->setPrintFileType(ReportEngine::TextFileType);
    engine->setPrintFileName(out);
    try {
        engine->printReport();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.text().startsWith("No se puede escribir el fichero ")) << e.text().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(out));

    // A run that fails before it has its rows leaves an existing file as it was.
    const QString existing = folder.file("previo.txt");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\n");
    }
    engine->setPrintFileName(existing);
    engine->setReportFileName("Nada.RPT");
    EXPECT_THROW(engine->printReport(), Error);
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior\n");
}

TEST_F(ReportEngineTest, ActionOneRunsAndOtherValuesDoNothing) {
    const QString out = folder.file("accion.txt");
    engine->setDestination(ReportEngine::ToFile);
    engine->setPrintFileType(ReportEngine::TextFileType);
    engine->setPrintFileName(out);
    engine->setAction(0);
    engine->setAction(2);
    EXPECT_FALSE(QFileInfo::exists(out));
    engine->setAction(1);
    EXPECT_TRUE(QFileInfo::exists(out));
}

TEST_F(ReportEngineTest, PdfCarriesTitleRowsTotalsAndPageNumbers) {
    // Enough rows for two pages.
    {
        auto d = db::Database::open(path, schema);
        for (int i = 0; i < 70; ++i)
            d->insert("Piezas", db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario"},
                                           {QString("R-%1").arg(i, 3, 10, QChar('0')), "Remaches", 1.0, 1.0, "Us_1"}));
    }
    engine->setSelection(Selection{"Piezas", "Usuario", "Us_1"});
    engine->setFormula("OBRA", "Obra: Calle Mayor");
    const QString pdf = folder.file("piezas.pdf");
    engine->printToPdf(pdf);
    const QString text = testing_support::textoPdf(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";
    EXPECT_EQ(text.count("Listado de Piezas"), 2);
    EXPECT_EQ(text.count("Obra: Calle Mayor"), 2);
    EXPECT_TRUE(text.contains("Página 1 de 2"));
    EXPECT_TRUE(text.contains("Página 2 de 2"));
    EXPECT_TRUE(QRegularExpression("T-10\\s+4\\s+1,50\\s+6,00").match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(QRegularExpression("Total Tornillos\\s+12,50").match(text).hasMatch());
    EXPECT_TRUE(QRegularExpression("Total General\\s+82,80").match(text).hasMatch());
    EXPECT_FALSE(text.contains("X-9"));
}

// A value wider than its column's least width widens the column: it prints whole, never cut
// short with an ellipsis, and the next columns move right.
TEST_F(ReportEngineTest, ValueWiderThanItsColumnWidensItAndPrintsWhole) {
    {
        auto d = db::Database::open(path, schema);
        d->insert("Piezas", db::Record({"Codigo", "Familia", "Cantidad", "Precio", "Usuario"},
                                       {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Tornillos", 1.0, 1.0, "Us_1"}));
    }
    const QString pdf = folder.file("entero.pdf");
    engine->printToPdf(pdf);
    const QString text = testing_support::textoPdf(pdf);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(QRegularExpression("ABCDEFGHIJKLMNOPQRSTUVWXYZ\\s+1\\s+1,00\\s+1,00").match(text).hasMatch())
        << text.toStdString();
    const Page p = paginate(engine->prepare(), paperSize(1)).pages.first();
    const Line headers = p.linesOf(LineKind::ColumnHeaders).first();
    EXPECT_GT(headers.cells[0].width, 30);
    EXPECT_GE(textWidthMm("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 9, false), 30);
    EXPECT_LE(textWidthMm("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 9, false), headers.cells[0].width);
}

// Measured once and kept, a text's width is the one a new measure gives, in both weights and
// at any size, asked in any order.
TEST(TextWidthsTest, KeptWidthsAreTheMeasuredOnes) {
    const QStringList texts = {"", " ", "Caja para 2 contadores", "CAJA", "Ñandú ÁÉÍÓÚ ü", "AV To Wa.", "fi fl ffi",
                               "1.234,56", QString(200, 'W'), "\U0001F600 x", "x  y   z"};
    TextWidths widths;
    for (int round = 0; round < 2; ++round)
        for (double points : {8.0, 9.0, 14.0})
            for (bool bold : {false, true})
                for (const QString& t : texts)
                    EXPECT_EQ(widths.mm(t, points, bold), textWidthMm(t, points, bold))
                        << t.toStdString() << " " << points << (bold ? " bold" : "");
}

// A field read through FieldOf is what the row gives under its name, for rows that share
// their field names and for rows that do not, and a missing field fails as the row fails.
TEST(FieldOfTest, ReadsWhatTheRowGivesUnderTheName) {
    const QStringList names = {"Codigo", "Coste ", "Familia"};
    const QVector<db::Record> rows = {db::Record(names, {"A", 1.5, "F"}), db::Record(names, {"B", QVariant(), "G"}),
                                      db::Record({"familia", "codigo"}, {"H", "C"}), db::Record(names, {"D", 3, "J"})};
    const FieldOf codigo("CODIGO"), coste("Coste"), familia("familia  ");
    for (const db::Record& r : rows) {
        EXPECT_EQ(codigo(r), r.value("CODIGO"));
        EXPECT_EQ(familia(r), r.value("familia  "));
    }
    EXPECT_EQ(coste(rows[0]), QVariant(1.5));
    EXPECT_THROW(coste(rows[2]), db::Error);
    EXPECT_EQ(coste(rows[3]), QVariant(3));
}

TEST_F(ReportEngineTest, PreviewWindowPagesZoomsAndCloses) {
    anyadirRemaches();
    engine->setDestination(ReportEngine::ToWindow);
    engine->printReport();
    QPointer<PreviewWindow> w = engine->lastPreview();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_EQ(w->windowTitle(), "Vista Previa - Listado de Piezas");
    ASSERT_EQ(w->pageCount(), 2);

    auto button = [&](const QString& caption) -> QPushButton* {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (QString(b->text()).remove(QLatin1Char('&')) == caption) return b;
        return nullptr;
    };
    for (const char* caption : {"Anterior", "Siguiente", "Imprimir", "Cerrar"})
        ASSERT_NE(button(caption), nullptr) << caption;
    auto label = [&]() {
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text().startsWith("Página")) return l->text();
        return QString();
    };

    EXPECT_EQ(label(), "Página 1 de 2");
    EXPECT_FALSE(button("Anterior")->isEnabled());
    button("Siguiente")->click();
    EXPECT_EQ(w->currentPage(), 2);
    EXPECT_EQ(label(), "Página 2 de 2");
    EXPECT_FALSE(button("Siguiente")->isEnabled());
    w->nextPage();
    EXPECT_EQ(w->currentPage(), 2);
    button("Anterior")->click();
    EXPECT_EQ(w->currentPage(), 1);

    QScrollArea* scroll = w->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const int width100 = scroll->widget()->width();
    w->setZoom(200);
    EXPECT_NEAR(scroll->widget()->width(), 2 * width100, 2);
    w->setZoom(50);
    EXPECT_NEAR(scroll->widget()->width(), width100 / 2, 2);

    // A second run opens a second window, laid out in the orientation now current; the
    // first stays.
    sheet::ponerOrientacion(2);
    engine->printReport();
    EXPECT_NE(engine->lastPreview(), w.data());
    EXPECT_TRUE(w);
    EXPECT_EQ(engine->lastPreview()->document().paper, QSizeF(297, 210));
    EXPECT_EQ(w->document().paper, QSizeF(210, 297));

    button("Cerrar")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    engine->lastPreview()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(engine->lastPreview(), nullptr);
}

TEST_F(ReportEngineTest, PrinterOutputGoesToTheCurrentPrinterInItsOrientation) {
    prompts::ScriptedPrompts prompts;
    sheet::elegirImpresora(sheet::kImpresoraPdf);
    sheet::ponerOrientacion(2);
    const QString pdf = folder.file("impresora.pdf");
    prompts.answerFile(pdf);
    engine->setDestination(ReportEngine::ToPrinter);
    engine->printReport();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(testing_support::textoPdf(pdf).contains("Listado de Piezas"));
    // The user is told where the file went, as after the board's own print.
    EXPECT_EQ(prompts.messages(), QStringList{textoListadoGuardado(pdf)});
    EXPECT_EQ(textoListadoGuardado("/tmp/l.pdf"),
              QStringLiteral("El listado se ha guardado en el fichero \"%1\".").arg(QDir::toNativeSeparators("/tmp/l.pdf")));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    const auto m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(infoText);
    ASSERT_TRUE(m.hasMatch()) << infoText.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape expected";

    // Cancelling the file of the PDF printer prints nothing and says so.
    prompts.answerFile("");
    EXPECT_THROW(engine->printReport(), Error);
}

// The preview from the keyboard: Tab reaches "Imprimir" and "Cerrar"; Enter on "Imprimir"
// prints on the PDF printer and says which file the listing went to; Escape closes the window.
TEST_F(ReportEngineTest, PreviewWorksFromTheKeyboard) {
    prompts::ScriptedPrompts prompts;
    sheet::elegirImpresora(sheet::kImpresoraPdf);
    engine->setDestination(ReportEngine::ToWindow);
    engine->printReport();
    QPointer<PreviewWindow> w = engine->lastPreview();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    QPushButton* imprimir = nullptr;
    QPushButton* cerrar = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == "&Imprimir") imprimir = b;
        if (b->text() == "&Cerrar") cerrar = b;
    }
    ASSERT_TRUE(imprimir && cerrar);
    QList<QWidget*> vistos;
    for (int i = 0; i < 8 && !vistos.contains(cerrar); ++i) vistos << testing_support::tecla(w, Qt::Key_Tab);
    ASSERT_TRUE(vistos.contains(imprimir));
    ASSERT_TRUE(vistos.contains(cerrar));
    EXPECT_LT(vistos.indexOf(imprimir), vistos.indexOf(cerrar));

    const QString pdf = folder.file("desde_el_teclado.pdf");
    prompts.answerFile(pdf);
    testing_support::tecla(w, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(w->focusWidget(), imprimir);
    testing_support::tecla(w, Qt::Key_Return);
    EXPECT_TRUE(testing_support::textoPdf(pdf).contains("Listado de Piezas"));
    EXPECT_EQ(prompts.messages(), QStringList{textoListadoGuardado(pdf)});

    testing_support::tecla(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// The preview opens with its focus shown; each button, and the zoom box through its caption,
// has an underlined letter of its own, and Alt with it presses that button or goes to the box.
TEST_F(ReportEngineTest, PreviewShowsItsFocusAndAnswersItsLetters) {
    anyadirRemaches();
    engine->setDestination(ReportEngine::ToWindow);
    engine->printReport();
    QPointer<PreviewWindow> w = engine->lastPreview();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->pageCount(), 2);
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    QWidget* foco = testing_support::focoVisible(*w);
    ASSERT_NE(foco, nullptr) << "the focus shows from the opening";
    EXPECT_EQ(QString(qobject_cast<QPushButton*>(foco) ? static_cast<QPushButton*>(foco)->text() : QString()),
              "&Siguiente")
        << "the first control that can take it, the previous page being none";

    QStringList letras;
    for (QPushButton* b : w->findChildren<QPushButton*>()) letras << QKeySequence::mnemonic(b->text()).toString();
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->buddy()) letras << QKeySequence::mnemonic(l->text()).toString();
    letras.sort();
    EXPECT_EQ(letras, QStringList({"Alt+A", "Alt+C", "Alt+I", "Alt+S", "Alt+Z"}));

    testing_support::atajo(w->focusWidget(), Qt::Key_S);
    EXPECT_EQ(w->currentPage(), 2);
    testing_support::atajo(w->focusWidget(), Qt::Key_A);
    EXPECT_EQ(w->currentPage(), 1);
    testing_support::atajo(w->focusWidget(), Qt::Key_Z);
    EXPECT_EQ(w->focusWidget(), w->findChild<QComboBox*>());
    testing_support::atajo(w->focusWidget(), Qt::Key_C);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(ReportEngineTest, PreviewPrintButtonPrintsAndReportsFailures) {
    prompts::ScriptedPrompts prompts;
    sheet::elegirImpresora(sheet::kImpresoraPdf);
    engine->setDestination(ReportEngine::ToWindow);
    engine->printReport();
    PreviewWindow* w = engine->lastPreview();
    ASSERT_NE(w, nullptr);
    const QString pdf = folder.file("desde_vista.pdf");
    prompts.answerFile(pdf);
    w->print();
    EXPECT_TRUE(testing_support::textoPdf(pdf).contains("Listado de Piezas"));
    EXPECT_EQ(prompts.messages(), QStringList{textoListadoGuardado(pdf)});

    prompts.answerFile(folder.file("no_hay/x.pdf"));
    w->print();
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages().last().startsWith("Error : ")) << prompts.messages().last().toStdString();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
