// The catalogue import: each table merged by its rule, fields copied by position, the two
// company fields that may stand the other way round, formulas replaced or appended, the
// user row reset, the progress bar, cancelling, and files that cannot be imported changing
// nothing.

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "database/codes.h"
#include "database/importar_catalogo.h"
#include "database/layout.h"
#include "distribucion_fixture.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"

using namespace database;
using distribucion::columna;
using distribucion::tablaDe;
using testing_support::TempFolder;

namespace {

// The twenty company fields in the layout's order. Index 18 is Directorio and index 19 is
// P_TriAr_Juntos, the pair that CompanyLogoAndFlagMayStandTheOtherWayRound swaps.
const QStringList kCamposCompanyia = {
    "Codigo",         "Descripcion",     "U_Bornes_Reco",   "U_Fusibles_Reco",          "U_Auxiliar_Reco",
    "P_Bornes_Reco",  "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos",        "Incluir_Reloj",
    "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador",
    "P_Num_Mono",     "P_Num_Tri",       "P_Uni_Act_Rea",   "Directorio",               "P_TriAr_Juntos"};

// U_Bornes_Reco is derived as "B-" plus the description, so "Nueva" gives "B-Nueva" and shows that
// a non-key field came from the source. The altura argument fills Alt_Max_Columna and triAr fills
// the last field.
void companyia(db::Database& b, const QString& codigo, const QString& descripcion, int altura, const QString& logo,
               bool triAr) {
    b.insert("Companyias_Electricas",
             db::Record(kCamposCompanyia, {codigo, descripcion, "B-" + descripcion, "F1", "A1", true, true, false,
                                           false, true, false, true, altura, 300, 40, true, false, true, logo, triAr}));
}

// Directorio is the description plus ".bmp", so "Nueva" gives "Nueva.bmp". A merged row therefore
// shows by that field which side it came from.
void componente(db::Database& b, const QString& codigo, const QString& descripcion, const QString& qz, int altura) {
    b.insert("Componentes", db::Record({"Codigo", "Descripcion", "Tipo_Componente", "N_Conta_Monofasicos",
                                        "N_Conta_Trifasicos", "Codigo_QZ", "Directorio", "Altura", "Anchura", "Coste"},
                                       {codigo, descripcion, "M", 4, 1, qz, descripcion + ".bmp", altura, 250, 7.25}));
}

// Every text is derived from sufijo: "NEW" gives "RI-NEW", "RC-NEW", "Desc NEW", "t-NEW" and unit
// "NEW" (its first three letters). Each merged field thus names its side.
void adicional(db::Database& b, int id, const QString& sufijo, int cantidad, double coste) {
    b.insert("Componentes Adicionales",
             db::Record({"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Tipo", "Unidad",
                         "Cantidad", "Coste"},
                        {id, "RI-" + sufijo, "RC-" + sufijo, "Desc " + sufijo, "t-" + sufijo, sufijo.left(3), cantidad,
                         coste}));
}

// P_Conta_Trifasicos is always the opposite of mono, and N_De_Relojes is always true.
void tipo(db::Database& b, const QString& codigo, const QString& descripcion, bool mono, const QString& dibujo) {
    b.insert("Tipos_De_Componentes",
             db::Record({"Codigo", "Descripcion", "P_Conta_Monofasicos", "P_Conta_Trifasicos", "N_De_Relojes", "Directorio"},
                        {codigo, descripcion, mono, !mono, true, dibujo}));
}

// Only Formulario and Izquierda vary. The fixed 2, 3, 4, "dir", 2, 1 are the values that
// EachTableIsMergedByItsRule expects for a row copied whole.
void ventana(db::Database& b, const QString& formulario, int izquierda) {
    b.insert("Configuracion_Forms", db::Record({"Formulario", "Izquierda", "Arriba", "Altura", "Anchura", "Directorio",
                                                "Estado", "Centrar"},
                                               {formulario, izquierda, 2, 3, 4, "dir", 2, 1}));
}

// Cant1 is always "2h", so a formula replaced by a source formula keeps that value in the checks.
void formula(db::Database& b, const QString& caja, const QString& cia) {
    b.insert("Formulas", db::Record({"Monofasicos", "Caja", "Comp1", "Cant1", "COMP_ID", "Ref_CiaEle"},
                                    {"1", caja, "X", "2h", 1, cia}));
}

// The main window's bar and label as the import leaves them.
class SalidaFalsa : public SalidaImportacion {
public:
    // Counts only the calls that show the bar, so vecesMostrada stays 1 when the import shows it
    // once and hides it at the end.
    void mostrarBarra(bool v) override {
        visible = v;
        vecesMostrada += v ? 1 : 0;
    }
    // Returns the last value set, because the next step is computed from what the bar holds.
    int valorBarra() const override { return valor; }
    void ponerValorBarra(int v) override {
        valor = v;
        // Every value is kept so that a test can check the whole sequence of steps, not just the
        // final one.
        valores << v;
    }
    void ponerEstado(const QString& t) override { estado = t; }

    bool visible = false;
    int vecesMostrada = 0;
    int valor = 0;
    QVector<int> valores;
    // Starts as "sin tocar" so that a test can tell the import really wrote the label; the tests
    // expect it to end as "".
    QString estado = QStringLiteral("sin tocar");
};

class ImportarTest : public ::testing::Test {
protected:
    // The main database holds one row per catalogue table, keyed "AAA", "C1", COMP_ID 1, type "M"
    // and window "VORTELIN", plus a formula for AAA. Each merge rule thus meets an existing row.
    void SetUp() override {
        testing_support::makeEmptyDatabase(carpeta.file("Vane.mdb"));
        destino = db::Database::open(carpeta.file("Vane.mdb"), layout());
        companyia(*destino, "AAA", "Vieja", 1000, "viejo.bmp", false);
        componente(*destino, "C1", "Vieja", "QZOLD", 100);
        adicional(*destino, 1, "OLD", 3, 1.0);
        destino->insert("Componentes_Lineas", db::Record({"Codigo", "Companyia", "Opcion"}, {"C1", "AAA", 0}));
        tipo(*destino, "M", "Vieja", true, "tipo.bmp");
        ventana(*destino, "VORTELIN", 1);
        formula(*destino, "antigua", "AAA");
        // Two user rows, so that resetting to a single factory row is visible.
        destino->insert("usuario", db::Record({"usuario"}, {"Pepe"}));
        destino->insert("usuario", db::Record({"usuario"}, {"Otro"}));
    }

    // A catalogue file of the given layout (the program's own unless told).
    std::unique_ptr<db::Database> nuevoOrigen(const QString& nombre, const db::Schema& esquema = layout()) {
        return db::Database::create(carpeta.file(nombre), esquema);
    }

    // The source of most cases: one company, component, additional component, line and type
    // already in the main database and one of each that is not; no user row.
    QString origenCompleto() {
        // The source keys "aaa" and "c1" are in small letters yet must meet the main database's
        // "AAA" and "C1". "BBB", "C2", COMP_ID 2, type "T" and window "Instalar" are new.
        auto o = nuevoOrigen("catalogo.mdb");
        companyia(*o, "aaa", "Nueva", 1500, "nuevo.bmp", true);
        companyia(*o, "BBB", "Otra", 1200, "otra.bmp", false);
        componente(*o, "c1", "Nueva", "QZNEW", 200);
        componente(*o, "C2", "Segunda", "QZ2", 300);
        adicional(*o, 1, "NEW", 9, 2.5);
        adicional(*o, 2, "DOS", 4, 0.5);
        o->insert("Componentes_Lineas", db::Record({"Codigo", "Companyia", "Opcion"}, {"C1", "AAA", 2}));
        o->insert("Componentes_Lineas", db::Record({"Codigo", "Companyia", "Opcion"}, {"C2", "BBB", 1}));
        tipo(*o, "M", "Nueva", false, "otro.bmp");
        tipo(*o, "T", "Trifásica", false, "t.bmp");
        ventana(*o, "VORTELIN", 999);
        ventana(*o, "Instalar", 7);
        formula(*o, "nueva1", "AAA");
        formula(*o, "nueva2", "BBB");
        return o->path();
    }

    // A missing row fails the expectation but still returns an empty Record, so the checks after
    // it fail instead of dereferencing nothing.
    db::Record unica(const QString& sql, const QVariantList& valores = {}) {
        const auto r = destino->selectOne(sql, valores);
        EXPECT_TRUE(r.has_value()) << sql.toStdString();
        return r.value_or(db::Record());
    }

    TempFolder carpeta;
    std::unique_ptr<db::Database> destino;
    prompts::ScriptedPrompts avisos;
};

TEST_F(ImportarTest, EachTableIsMergedByItsRule) {
    importarCatalogo(*destino, origenCompleto());

    // Companies: the key stays as it was, everything else is the source's.
    EXPECT_EQ(columna(*destino, "Companyias_Electricas", "Codigo"), QStringList({"AAA", "BBB"}));
    // The source's "aaa" matched the stored "AAA", and the stored code is kept.
    const auto aaa = unica("SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = 'AAA'");
    EXPECT_EQ(aaa.text("Descripcion"), "Nueva");
    EXPECT_EQ(aaa.text("U_Bornes_Reco"), "B-Nueva");
    EXPECT_EQ(aaa.integer("Alt_Max_Columna"), 1500);
    EXPECT_EQ(aaa.text("Directorio"), "nuevo.bmp");
    EXPECT_TRUE(aaa.yes("P_TriAr_Juntos"));
    const auto bbb = unica("SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = 'BBB'");
    EXPECT_EQ(bbb.text("Descripcion"), "Otra");
    EXPECT_EQ(bbb.text("Directorio"), "otra.bmp");
    EXPECT_EQ(bbb.integer("Tol_Contador"), 40);

    // Components: a found one keeps its key and its manufacturer code.
    const auto c1 = unica("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = 'C1'");
    EXPECT_EQ(c1.text("Codigo"), "C1");
    EXPECT_EQ(c1.text("Descripcion"), "Nueva");
    // The source had "QZNEW"; the found component keeps "QZOLD" while its other fields come from
    // the source.
    EXPECT_EQ(c1.text("Codigo_QZ"), "QZOLD");
    EXPECT_EQ(c1.text("Directorio"), "Nueva.bmp");
    EXPECT_EQ(c1.integer("Altura"), 200);
    EXPECT_EQ(unica("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = 'C2'").text("Codigo_QZ"), "QZ2");

    // Additional components: a found one keeps its internal reference, description and quantity.
    const auto a1 = unica("SELECT * FROM {Componentes Adicionales} WHERE {Componentes Adicionales.COMP_ID} = 1");
    EXPECT_EQ(a1.text("Referencia interna"), "RI-OLD");
    EXPECT_EQ(a1.text("Descripción"), "Desc OLD");
    EXPECT_EQ(a1.integer("Cantidad"), 3);
    EXPECT_EQ(a1.text("Referencia cliente"), "RC-NEW");
    EXPECT_EQ(a1.text("Tipo"), "t-NEW");
    EXPECT_EQ(a1.text("Unidad"), "NEW");
    EXPECT_DOUBLE_EQ(a1.number("Coste"), 2.5);
    const auto a2 = unica("SELECT * FROM {Componentes Adicionales} WHERE {Componentes Adicionales.COMP_ID} = 2");
    EXPECT_EQ(a2.text("Referencia interna"), "RI-DOS");
    EXPECT_EQ(a2.integer("Cantidad"), 4);

    // Component lines: only the option of a found one.
    QStringList lineas;
    for (const auto& r : destino->rows("Componentes_Lineas"))
        lineas << r.text("Codigo") + "|" + r.text("Companyia") + "|" + r.text("Opcion");
    // The stored C1|AAA had Opcion 0 and now has the source's 2; C2|BBB is appended.
    EXPECT_EQ(lineas, QStringList({"C1|AAA|2", "C2|BBB|1"}));

    // Component types: a found one keeps its picture; a new one has none.
    const auto m = unica("SELECT * FROM {Tipos_De_Componentes} WHERE {Tipos_De_Componentes.Codigo} = 'M'");
    EXPECT_EQ(m.text("Descripcion"), "Nueva");
    EXPECT_FALSE(m.yes("P_Conta_Monofasicos"));
    // The type keeps "tipo.bmp" although the source had "otro.bmp". The new "T" gets a null
    // Directorio instead of the source's "t.bmp".
    EXPECT_EQ(m.text("Directorio"), "tipo.bmp");
    const auto t = unica("SELECT * FROM {Tipos_De_Componentes} WHERE {Tipos_De_Componentes.Codigo} = 'T'");
    EXPECT_EQ(t.text("Descripcion"), "Trifásica");
    EXPECT_TRUE(t.isNull("Directorio"));

    // Window placements: a row already there is left alone; a missing one comes whole.
    EXPECT_EQ(unica("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = 'VORTELIN'")
                  .integer("Izquierda"),
              1);
    const auto instalar = unica("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = 'Instalar'");
    // The values are compared in the layout's field order: Formulario, Izquierda, Arriba, Altura,
    // Anchura, Directorio, Estado, Centrar.
    EXPECT_EQ(instalar.values(), QVariantList({"Instalar", 7, 2, 3, 4, "dir", 2, 1}));

    // A formula of a component and company already there takes the source's; the others are
    // appended after the ones there were.
    EXPECT_EQ(columna(*destino, "Formulas", "Caja"), QStringList({"nueva1", "nueva2"}));
    // The stored "antigua" AAA/1 formula is replaced by "nueva1" AAA/1. "nueva2" BBB is appended.
    // No third row remains.
    EXPECT_EQ(columna(*destino, "Formulas", "Cant1"), QStringList({"2h", "2h"}));

    // The user row goes back to the factory value, one row only, though the source has none.
    EXPECT_EQ(columna(*destino, "usuario", "usuario"), QStringList({"KORVENTAL"}));
}

// A second import of the same source must leave every table exactly as the first did, so each
// merge rule must find the rows the first import wrote.
TEST_F(ImportarTest, ImportingTwiceGivesTheSameDatabaseAsOnce) {
    const QString origen = origenCompleto();
    {
        // A formula the source holds twice arrives twice, and no more.
        auto o = db::Database::open(origen, layout());
        // The source now holds "nueva1" AAA/1 twice. The first copy replaces "antigua" and the
        // second is appended. On the second import, both meet stored AAA/1 rows in turn, so
        // nothing more is added.
        formula(*o, "nueva1", "AAA");
    }
    importarCatalogo(*destino, origen);
    const QStringList despuesDeUna = distribucion::volcado(*destino);
    EXPECT_EQ(columna(*destino, "Formulas", "Caja"), QStringList({"nueva1", "nueva2", "nueva1"}));

    importarCatalogo(*destino, origen);
    EXPECT_EQ(distribucion::volcado(*destino), despuesDeUna);
}

// The formula of a component and company that the main database already holds is replaced
// by the source's, so that the imported formula is the one the cost listing takes (the first
// of that component and company); the company's code stays as it was. Further rows of the same
// component and company take the stored ones after it in turn; the rest are appended.
TEST_F(ImportarTest, AFormulaOfAComponentAndCompanyAlreadyThereIsReplaced) {
    const QStringList campos = {"Monofasicos", "Caja", "Altura", "Comp1", "Cant1", "Cant5", "COMP_ID", "Ref_CiaEle"};
    const auto poner = [&](db::Database& b, const QVariantList& valores) { b.insert("Formulas", db::Record(campos, valores)); };
    // The fixture's formula is cleared so that only the five rows below are stored, in this order.
    destino->exec("DELETE FROM {Formulas}");
    poner(*destino, {"1", "antigua", "100", "X", "2h", QVariant(), 1, "AAA"});
    poner(*destino, {"2", "otra", "0", "Y", "1", "3", 2, "AAA"});
    poner(*destino, {"3", "b-vieja", QVariant(), "Z", "1c", QVariant(), 1, "BBB"});
    poner(*destino, {"4", "antigua-2", "5", "X", "2", "4", 1, "AAA"});
    poner(*destino, {"5", "sin cia", "5", "X", "2", "4", 5, QVariant()});
    {
        auto o = nuevoOrigen("formulas.mdb");
        poner(*o, {"9", "nueva", QVariant(), " ", "7h", "1", 1, "aaa"});
        poner(*o, {"8", "tres", "1", "X", "1", QVariant(), 3, "AAA"});
        poner(*o, {"7", "b-nueva", "200", "W", "0", "2", 1, "BBB"});
        poner(*o, {"6", "nueva-2", "0", "X", "3", "3", 1, "AAA"});
        poner(*o, {"0", "nueva-3", "0", "X", "3", "3", 1, "AAA"});
        poner(*o, {"1", "cia nula", "0", "X", "3", "3", 5, QVariant()});
    }
    // This trace follows from the rows above. Stored AAA/1 rows "antigua" and "antigua-2" take the
    // first two source AAA/1 rows, "nueva" (coded "aaa") and "nueva-2". "b-vieja" takes "b-nueva".
    // The null-company row 5 takes "cia nula". "otra" has no counterpart and stays.
    importarCatalogo(*destino, carpeta.file("formulas.mdb"));

    QStringList filas;
    for (const db::Record& r : destino->rows("Formulas")) {
        QStringList f;
        for (const QString& c : campos) f << (r.isNull(c) ? "null" : r.text(c));
        filas << f.join("|");
    }
    // The source's leftovers are appended in source order: "tres" (AAA/3), then "nueva-3", a third
    // AAA/1 with no third stored row. A replaced row takes every source field, including a null
    // Altura and the blank Comp1, but keeps "AAA" as its company.
    EXPECT_EQ(filas.join("\n").toStdString(), QStringList({"9|nueva|null| |7h|1|1|AAA", "2|otra|0|Y|1|3|2|AAA",
                                                           "7|b-nueva|200|W|0|2|1|BBB", "6|nueva-2|0|X|3|3|1|AAA",
                                                           "1|cia nula|0|X|3|3|5|null", "8|tres|1|X|1|null|3|AAA",
                                                           "0|nueva-3|0|X|3|3|1|AAA"})
                                                   .join("\n")
                                                   .toStdString());
}

// A source row finds the row whose key the file's collation takes for the same (letter case
// aside), and no other: an accent or a "ñ" makes another key.
TEST_F(ImportarTest, KeysAreFoundAsTheFileComparesThem) {
    destino->exec("DELETE FROM {Componentes}");
    // The stored keys mix "Ñ", "ñ" and accented letters, so that case folding and accent handling
    // can be told apart.
    for (const char* c : {"Caja", "Ñandú", "Cabo", "Año", "Ñu 1"}) componente(*destino, c, "Vieja", "QZ", 100);
    {
        auto o = nuevoOrigen("claves.mdb");
        // "CAJA", "ñANDÚ" and "ñu 1" differ only in case and update their rows. "Cabó" against
        // "Cabo", "Ano" against "Año", and "Ñu 1 " with a trailing space are new keys, appended
        // after the stored rows.
        for (const char* c : {"CAJA", "ñANDÚ", "Cabó", "Ano", "ñu 1", "Ñu 1 "}) componente(*o, c, QString("N-") + c, "QZ", 200);
    }
    importarCatalogo(*destino, carpeta.file("claves.mdb"));
    QStringList filas;
    for (const db::Record& r : destino->rows("Componentes")) filas << r.text("Codigo") + "=" + r.text("Descripcion");
    EXPECT_EQ(filas.join(", ").toStdString(), "Caja=N-CAJA, Ñandú=N-ñANDÚ, Cabo=Vieja, Año=Vieja, Ñu 1=N-ñu 1, "
                                              "Cabó=N-Cabó, Ano=N-Ano, Ñu 1 =N-Ñu 1 ");
}

TEST_F(ImportarTest, FieldsAreCopiedByPositionNotByName) {
    // A source whose fields carry other names, in the layout's order.
    const db::Schema otrosNombres = distribucion::esquemaCambiado([](QVector<db::TableDef>& tablas) {
        for (const char* nombre : {"Componentes", "Componentes_Lineas"}) {
            auto& t = tablaDe(tablas, nombre);
            for (int i = 0; i < t.fields.size(); ++i) t.fields[i].name = QString("Campo%1").arg(i + 1);
            t.indexes.clear();
        }
    });
    {
        auto o = nuevoOrigen("otros_nombres.mdb", otrosNombres);
        QStringList campos;
        for (int i = 1; i <= 10; ++i) campos << QString("Campo%1").arg(i);
        o->insert("Componentes", db::Record(campos, {"C7", "Siete", "T", 2, 3, "QZ7", "siete.bmp", 410, 260, 3.5}));
        o->insert("Componentes_Lineas", db::Record({"Campo1", "Campo2", "Campo3"}, {"C7", "AAA", 1}));
    }
    importarCatalogo(*destino, carpeta.file("otros_nombres.mdb"));

    const auto c7 = unica("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = 'C7'");
    // Each value lands in the field at the same position, whatever the source calls it.
    EXPECT_EQ(c7.values(), QVariantList({"C7", "Siete", "T", 2, 3, "QZ7", "siete.bmp", 410, 260, 3.5}));
    const auto l = unica("SELECT * FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = 'C7'");
    EXPECT_EQ(l.text("Companyia"), "AAA");
    EXPECT_EQ(l.integer("Opcion"), 1);
}

TEST_F(ImportarTest, CompanyLogoAndFlagMayStandTheOtherWayRound) {
    // Swaps Directorio and P_TriAr_Juntos, one a text and the other a flag, so that copying by
    // position alone would put a picture name into a yes/no field.
    const auto cruzar = [](QVector<db::TableDef>& tablas) {
        auto& t = tablaDe(tablas, "Companyias_Electricas");
        std::swap(t.fields[18], t.fields[19]);   // P_TriAr_Juntos 19th, Directorio 20th
    };
    const struct {
        const char* caso;
        bool origenCruzado;
        bool destinoCruzado;
    } casos[] = {
        {"mismo orden", false, false},
        {"sólo el origen al revés", true, false},
        {"ambos al revés", true, true},
        {"sólo el destino al revés", false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TempFolder f;
        const db::Schema estandar = layout();
        const db::Schema cruzado = distribucion::esquemaCambiado(cruzar);
        // The rows are written by name: each value lands where its file keeps that field.
        {
            // Both files are made inside a block, so the Database objects are gone before the main
            // one is reopened.
            auto d = db::Database::create(f.file("Vane.mdb"), c.destinoCruzado ? cruzado : estandar);
            companyia(*d, "AAA", "Vieja", 1000, "viejo.bmp", false);
            auto o = db::Database::create(f.file("origen.mdb"), c.origenCruzado ? cruzado : estandar);
            companyia(*o, "AAA", "Nueva", 1500, "logo.bmp", true);
            companyia(*o, "BBB", "Otra", 1200, "otro.bmp", true);
        }
        // The main file is opened with the standard layout, whichever order it was built with.
        auto d = db::Database::open(f.file("Vane.mdb"), layout());
        importarCatalogo(*d, f.file("origen.mdb"));
        for (const char* codigo : {"AAA", "BBB"}) {
            SCOPED_TRACE(codigo);
            const auto r = d->selectOne("SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = ?",
                                        {codigo});
            ASSERT_TRUE(r.has_value());
            // In all four combinations, the logo and the flag reach their own fields, so these two
            // fields are not copied by position alone.
            EXPECT_EQ(r->text("Directorio"), codigo == QString("AAA") ? "logo.bmp" : "otro.bmp");
            EXPECT_TRUE(r->yes("P_TriAr_Juntos"));
        }
    }
}

TEST_F(ImportarTest, TheMenuEntryShowsProgressAndSaysItIsDone) {
    {
        auto o = nuevoOrigen("muchas.mdb");
        db::Transaction tr(*o);
        // The codes are i in base 36, zero-padded to three characters: 0 gives "000" and 2499
        // gives "1xf". None equals "AAA", so 2,500 new rows join the one stored company: 2,501 in
        // all.
        for (int i = 0; i < 2500; ++i) companyia(*o, QString("%1").arg(i, 3, 36, QChar('0')), "Cia", 1000, "", false);
        tr.commit();
    }
    avisos.answerFile(carpeta.file("muchas.mdb"));
    SalidaFalsa salida;
    importar_Click(*destino, salida);

    EXPECT_EQ(avisos.messages(), QStringList({kImportacionTerminada}));
    EXPECT_EQ(destino->rowCount("Companyias_Electricas"), 2501);
    // One step a row: full at the 2,000th, 5 at the 2,001st, 2,500 at the last, then full.
    ASSERT_EQ(salida.valores.size(), 2501);
    EXPECT_EQ(salida.valores[0], 5);
    EXPECT_EQ(salida.valores[1999], 10000);
    EXPECT_EQ(salida.valores[2000], 5);
    EXPECT_EQ(salida.valores[2499], 2500);
    EXPECT_EQ(salida.valores.last(), 10000);
    EXPECT_EQ(*std::max_element(salida.valores.begin(), salida.valores.end()), 10000);
    EXPECT_EQ(salida.vecesMostrada, 1);
    EXPECT_FALSE(salida.visible);
    EXPECT_EQ(salida.estado, "");
}

TEST_F(ImportarTest, CancellingChangesNothing) {
    const QStringList antes = distribucion::volcado(*destino);
    SalidaFalsa salida;
    // No file answer is queued, so the file dialog returns empty and the import is cancelled.
    importar_Click(*destino, salida);   // the file dialog answers nothing

    ASSERT_EQ(avisos.calls().size(), 2);
    EXPECT_EQ(avisos.calls()[0].kind, prompts::PromptCall::Kind::OpenFile);
    EXPECT_EQ(avisos.calls()[0].title, "Introduzca la Base de Datos (*.MDB)que desea importar componentes");
    EXPECT_EQ(avisos.messages(), QStringList({"Operación cancelada por el usuario"}));
    EXPECT_EQ(avisos.calls()[1].title, prompts::kProgramTitle);
    // The cancel message uses the program title and no icon.
    EXPECT_EQ(avisos.calls()[1].icon, prompts::Icon::None);
    EXPECT_EQ(distribucion::volcado(*destino), antes);
    // The bar is still shown once and hidden again on cancel, and the label is cleared.
    EXPECT_EQ(salida.vecesMostrada, 1);
    EXPECT_FALSE(salida.visible);
    EXPECT_EQ(salida.estado, "");
}

TEST_F(ImportarTest, AFileThatCannotBeImportedChangesNothing) {
    const auto cambiado = [](const std::function<void(QVector<db::TableDef>&)>& cambio) {
        return distribucion::esquemaCambiado(cambio);
    };
    // A valid company comes first in every source, so a late failure would leave it merged.
    const auto conCompanyia = [&](const QString& nombre, const db::Schema& esquema) {
        auto o = db::Database::create(carpeta.file(nombre), esquema);
        companyia(*o, "AAA", "Nueva", 1500, "nuevo.bmp", true);
        return o;
    };

    {
        QFile f(carpeta.file("basura.mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4,096 bytes of 'x' make a file that is not a database at all.
        f.write(QByteArray(4096, 'x'));
    }
    conCompanyia("sin_formulas.mdb", cambiado([](QVector<db::TableDef>& t) {
        t.removeIf([](const db::TableDef& d) { return d.name == "Formulas"; });
    }));
    conCompanyia("lineas_cortas.mdb", cambiado([](QVector<db::TableDef>& t) {
        auto& l = tablaDe(t, "Componentes_Lineas");
        l.fields.removeLast();
        l.indexes.clear();
    }));
    {
        auto o = conCompanyia("codigo_qz_largo.mdb", cambiado([](QVector<db::TableDef>& t) {
            // Codigo_QZ is widened to 30 in the source only, so "QZ-DEMASIADO-LARGO" can be stored
            // there.
            tablaDe(t, "Componentes").fields[5].size = 30;
        }));
        componente(*o, "C9", "Larga", "QZ-DEMASIADO-LARGO", 100);
    }
    {
        auto o = db::Database::create(carpeta.file("altura_en_texto.mdb"), cambiado([](QVector<db::TableDef>& t) {
            // Alt_Max_Columna becomes a ten-character text, and the update below puts "mucho" into
            // it.
            auto& f = tablaDe(t, "Companyias_Electricas").fields[12];
            f.kind = db::Kind::Text;
            f.size = 10;
        }));
        companyia(*o, "BBB", "Otra", 1200, "otra.bmp", false);
        o->exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Alt_Max_Columna} = 'mucho'");
    }

    const char* casos[] = {"no_existe.mdb",    "basura.mdb",         "sin_formulas.mdb",
                           "lineas_cortas.mdb", "codigo_qz_largo.mdb", "altura_en_texto.mdb"};
    // One dump is taken before all cases, so every failing case must leave exactly this content
    // behind.
    const QStringList antes = distribucion::volcado(*destino);
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        avisos.clear();
        avisos.answerFile(carpeta.file(caso));
        SalidaFalsa salida;
        importar_Click(*destino, salida);

        ASSERT_EQ(avisos.messages().size(), 1);
        const QString aviso = avisos.messages()[0];
        EXPECT_TRUE(aviso.startsWith("Error : ")) << aviso.toStdString();
        // The message starts with "Error : " and ends with kImportacionDeshecha.
        EXPECT_TRUE(aviso.endsWith(kImportacionDeshecha)) << aviso.toStdString();
        EXPECT_EQ(distribucion::volcado(*destino), antes);
        // No transaction may be left open after a failure, or later writes to the main database
        // would sit inside it.
        EXPECT_EQ(destino->transactionDepth(), 0);
        EXPECT_FALSE(salida.visible);
        EXPECT_EQ(salida.estado, "");
    }
    // The file chosen is only read.
    EXPECT_EQ(QFile(carpeta.file("basura.mdb")).size(), 4096);
    EXPECT_FALSE(QFile::exists(carpeta.file("no_existe.mdb")));
}

TEST_F(ImportarTest, TheMainWindowsBarAndLabelAreLeftClear) {
    QProgressBar barra;
    QLabel etiqueta("Listo");
    barra.setVisible(false);
    SalidaImportacionQt salida(&barra, &etiqueta);
    // Building the output object sets the bar's maximum to 10,000, the full value in the step
    // trace above.
    EXPECT_EQ(barra.maximum(), 10000);
    // A bar never set yet counts as empty: the first row shows 5.
    EXPECT_EQ(salida.valorBarra(), 0);

    avisos.answerFile(origenCompleto());
    importar_Click(*destino, salida);
    EXPECT_EQ(avisos.messages(), QStringList({kImportacionTerminada}));
    EXPECT_EQ(barra.value(), 10000);
    // After a successful import the bar is left full but hidden.
    EXPECT_TRUE(barra.isHidden());
    // Empty, not "Listo".
    EXPECT_EQ(etiqueta.text(), "");
}

TEST_F(ImportarTest, TheMainDatabaseItselfIsRefusedAsTheSource) {
    TempFolder otra;
    // A link, in another folder, to the main file itself.
    ASSERT_TRUE(QFile::link(destino->path(), otra.file("enlace.mdb")));
    // Three routes to the main file: its own path, the same name in capitals in its folder, and
    // the link.
    const QString casos[] = {destino->path(), carpeta.file("VANE.MDB"), otra.file("enlace.mdb")};
    const QStringList antes = distribucion::volcado(*destino);
    for (const QString& caso : casos) {
        SCOPED_TRACE(caso.toStdString());
        avisos.clear();
        avisos.answerFile(caso);
        SalidaFalsa salida;
        importar_Click(*destino, salida);
        // Each route gets the same message: "Error : ", then kOrigenEsLaBase, a line break and
        // kImportacionDeshecha. Nothing in the main database changes.
        EXPECT_EQ(avisos.messages(), QStringList({"Error : " + kOrigenEsLaBase + "\n" + kImportacionDeshecha}));
        EXPECT_EQ(distribucion::volcado(*destino), antes);
        EXPECT_FALSE(salida.visible);
    }
}

}  // namespace
