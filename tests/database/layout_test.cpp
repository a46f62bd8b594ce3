// A new database file holds the thirteen tables of the layout, in creation order, each with
// exactly its fields (order, kind, size) and indexes (name, unique, fields), and nothing
// else. The file is read through SQLite's own catalogue, not through the program's layout
// description, and compared with an expectation written out here field by field.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "platform/db/collation.h"
#include "platform/db/schema.h"

using db::Kind;
using testing_support::TempFolder;

namespace {

// One expected column. Only the T helper gives a non-zero size, so every non-text column must
// parse back with size 0 to pass the size check.
struct Campo {
    const char* nombre;
    Kind tipo;
    int tamanyo;   // characters, Text only
};

struct Indice {
    const char* nombre;
    bool unico;   // "PrimaryKey" is the primary, unique index; the others are neither
    QStringList campos;
};

struct Tabla {
    const char* nombre;
    QVector<Campo> campos;
    QVector<Indice> indices;
};

// Shorthand builders so each table below fits in a few lines. Only T takes a size; every other
// kind gets 0.
Campo T(const char* n, int size) { return {n, Kind::Text, size}; }
Campo SN(const char* n) { return {n, Kind::YesNo, 0}; }
Campo BY(const char* n) { return {n, Kind::Byte, 0}; }
Campo EN(const char* n) { return {n, Kind::Integer, 0}; }
Campo MO(const char* n) { return {n, Kind::Currency, 0}; }
Campo DO(const char* n) { return {n, Kind::Double, 0}; }
Campo FH(const char* n) { return {n, Kind::DateTime, 0}; }

// The layout, in creation order.
const QVector<Tabla>& esperado() {
    // Built once, on the first call. The list order matters: the first test compares it with
    // sqlite_master's rowid order, and the expected index list follows it table by table. Some
    // names contain blanks, such as "Componentes Adicionales" and "Referencia interna", which is
    // why the inserts go through citado.
    static const QVector<Tabla> tablas = {
        {"Companyias_Electricas",
         {T("Codigo", 3), T("Descripcion", 35), T("U_Bornes_Reco", 12), T("U_Fusibles_Reco", 12),
          T("U_Auxiliar_Reco", 12), SN("P_Bornes_Reco"), SN("P_Fusibles_Reco"), SN("P_Auxiliar_Reco"),
          SN("P_Mo_y_Tri_Juntos"), SN("Incluir_Reloj"), SN("Incluir_Uni_doble_Tarifa"), SN("Incluir_Uni_Auxiliar"),
          EN("Alt_Max_Columna"), EN("Alt_Min_Suelo"), EN("Tol_Contador"), SN("P_Num_Mono"), SN("P_Num_Tri"),
          SN("P_Uni_Act_Rea"), T("Directorio", 255), SN("P_TriAr_Juntos")},
         {{"PrimaryKey", true, {"Codigo"}}}},
        {"Componentes",
         {T("Codigo", 12), T("Descripcion", 50), T("Tipo_Componente", 3), BY("N_Conta_Monofasicos"),
          BY("N_Conta_Trifasicos"), T("Codigo_QZ", 9), T("Directorio", 25), EN("Altura"), EN("Anchura"),
          DO("Coste")},
         {{"PrimaryKey", true, {"Codigo"}}, {"Codigo_QZ", false, {"Codigo_QZ"}}}},
        {"Componentes_Lineas",
         {T("Codigo", 12), T("Companyia", 3), BY("Opcion")},
         {{"PrimaryKey", true, {"Codigo", "Companyia"}}, {"Segundo", false, {"Companyia"}}}},
        {"Configuracion_Forms",
         {T("Formulario", 80), EN("Izquierda"), EN("Arriba"), EN("Altura"), EN("Anchura"), T("Directorio", 25),
          BY("Estado"), EN("Centrar")},
         {{"PrimaryKey", true, {"Formulario"}}}},
        {"Imprimir_Empresas",
         {T("Companyias_Electricas_Descripcion", 35), BY("Opcion"), T("Codigo", 12),
          T("Componentes_Descripcion", 50), T("Grupo_componente", 15), T("Tipo_Componente", 2),
          DO("N_Conta_Monofasicos"), BY("N_Conta_Trifasicos"), T("Codigo_QZ", 9), T("Directorio", 255),
          EN("Altura"), EN("Anchura"), T("Unidad", 3), T("Usuario", 50), MO("Coste")},
         {{"codigo", false, {"Codigo"}}}},
        {"Imprimir_Pizarra", {T("Usuario", 50), T("Codigo", 12)}, {}},
        {"Project",
         {T("Nombre", 30), EN("Linea"), T("Empresa", 3), T("Codigo", 12), EN("Pos_x"), EN("Pos_y"), FH("Fecha"),
          EN("Fila"), EN("Columna"), EN("Escalar"), DO("Escalar1"), T("Descripcion", 255), T("Tipo", 50),
          DO("Cantidad"), MO("Coste")},
         {{"PrimaryKey", true, {"Nombre", "Linea"}}}},
        {"ImpExp_Project", {T("Usuario", 50), T("Nombre", 30), T("Activa", 2)}, {}},
        {"Instalar_SELVANE",
         {T("Usuario", 50), T("Codigo", 50), T("Descripcion", 30), T("Activa", 2)},
         {{"PrimaryKey", true, {"Usuario", "Codigo"}}}},
        {"Tipos_De_Componentes",
         {T("Codigo", 3), T("Descripcion", 50), SN("P_Conta_Monofasicos"), SN("P_Conta_Trifasicos"),
          SN("N_De_Relojes"), T("Directorio", 25)},
         {{"PrimaryKey", true, {"Codigo"}}}},
        {"Formulas",
         {T("Monofasicos", 10), T("Trifasicos", 10), T("Act_Reactiva", 10), T("Caja", 10), T("Altura", 10),
          T("Columna", 10), T("Reloj", 10), T("Comp1", 10), T("Cant1", 10), T("Comp2", 10), T("Cant2", 10),
          T("Comp3", 10), T("Cant3", 10), T("Comp4", 10), T("Cant4", 10), T("Comp5", 10), T("Cant5", 10),
          EN("COMP_ID"), T("Ref_CiaEle", 3)},
         {}},
        {"Componentes Adicionales",
         {EN("COMP_ID"), T("Referencia interna", 12), T("Referencia cliente", 12), T("Descripción", 50),
          T("Tipo", 50), T("Unidad", 3), EN("Cantidad"), DO("Coste")},
         {{"PrimaryKey", true, {"COMP_ID"}}, {"Referencia interna", false, {"Referencia interna"}}}},
        {"usuario", {T("usuario", 50)}, {}},
    };
    // Every test walks this same static list, so each test checks the same thirteen tables in the
    // same order.
    return tablas;
}

// Looks the key up by its name alone. Returns nullptr for tables without one, such as Formulas or
// usuario; callers then treat no field as a key.
const Indice* clavePrimaria(const Tabla& t) {
    for (const auto& i : t.indices)
        if (QString(i.nombre) == "PrimaryKey") return &i;
    return nullptr;
}

// Quotes an SQL identifier by doubling any inner double quote. For example, Componentes
// Adicionales becomes "Componentes Adicionales", and a"b becomes "a""b". The copy is needed
// because replace modifies its string.
QString citado(const QString& nombre) { return '"' + QString(nombre).replace('"', "\"\"") + '"'; }

// The new file, opened with the SQLite driver alone.
class LayoutTest : public ::testing::Test {
protected:
    // The file is first made empty by the fixture helper, then opened under a fixed connection
    // name. The ASSERT ends the test at once if db::openConnection fails.
    void SetUp() override {
        ruta = folder.file("Vane.mdb");
        testing_support::makeEmptyDatabase(ruta);
        conexion = QSqlDatabase::addDatabase("QSQLITE", "layout_test");
        conexion.setDatabaseName(ruta);
        ASSERT_TRUE(db::openConnection(conexion)) << conexion.lastError().text().toStdString();
    }
    // The handle is cleared before removeDatabase because Qt warns while any QSqlDatabase still
    // refers to the connection. Removing the name lets the next test add "layout_test" again.
    void TearDown() override {
        conexion.close();
        conexion = QSqlDatabase();
        QSqlDatabase::removeDatabase("layout_test");
    }

    // Binds the values positionally, in list order. A failed exec is recorded but not fatal, and
    // it returns no rows. Each row keeps its columns in SELECT order.
    QVector<QVariantList> consulta(const QString& sql, const QVariantList& valores = {}) {
        QSqlQuery q(conexion);
        q.prepare(sql);
        for (const auto& v : valores) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        QVector<QVariantList> filas;
        while (q.next()) {
            QVariantList fila;
            for (int i = 0; i < q.record().count(); ++i) fila << q.value(i);
            filas << fila;
        }
        return filas;
    }

    // Reports success or failure without an expectation, so a caller can require a statement to
    // fail.
    bool ejecutar(const QString& sql, const QVariantList& valores) {
        QSqlQuery q(conexion);
        q.prepare(sql);
        for (const auto& v : valores) q.addBindValue(v);
        return q.exec();
    }

    // Declared before conexion, so the folder is destroyed last, after the connection has closed
    // in TearDown.
    TempFolder folder;
    QString ruta;
    QSqlDatabase conexion;
};

}  // namespace

// Joining the names into one string makes a mismatch print both full lists side by side.
TEST_F(LayoutTest, TheThirteenTablesInCreationOrderAndNothingElse) {
    QStringList tablas;
    for (const auto& f : consulta("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"))
        tablas << f[0].toString();
    QStringList esperadas;
    for (const auto& t : esperado()) esperadas << t.nombre;
    EXPECT_EQ(tablas.join(", ").toStdString(), esperadas.join(", ").toStdString());

    // Only the tables and their indexes: no views, triggers or indexes of SQLite's own.
    QStringList indices;
    // Each non-table entry is recorded as table|index. For example, the secondary index of
    // Componentes_Lineas appears as "Componentes_Lineas|Componentes_Lineas.Segundo". An automatic
    // index made by SQLite would show up here under its own name and break the equality.
    for (const auto& f : consulta("SELECT type, name, tbl_name FROM sqlite_master WHERE type <> 'table' ORDER BY rowid")) {
        EXPECT_EQ(f[0].toString().toStdString(), "index") << f[1].toString().toStdString();
        indices << f[2].toString() + "|" + f[1].toString();
    }
    QStringList indicesEsperados;
    // Expected indexes are listed table by table in creation order, and within each table in the
    // order listed above.
    for (const auto& t : esperado())
        for (const auto& i : t.indices) indicesEsperados << QString(t.nombre) + "|" + t.nombre + "." + i.nombre;
    EXPECT_EQ(indices.join(", ").toStdString(), indicesEsperados.join(", ").toStdString());
}

TEST_F(LayoutTest, FieldsInOrderWithTheirKindsAndSizes) {
    for (const auto& t : esperado()) {
        SCOPED_TRACE(t.nombre);
        const auto columnas = consulta("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?) ORDER BY cid",
                                       {QString(t.nombre)});
        // An ASSERT, so the indexed reads below stay in range. Inside this loop, a mismatch stops
        // the remaining tables too.
        ASSERT_EQ(columnas.size(), t.campos.size());
        const Indice* pk = clavePrimaria(t);
        for (int i = 0; i < t.campos.size(); ++i) {
            const Campo& c = t.campos[i];
            SCOPED_TRACE(c.nombre);
            EXPECT_EQ(columnas[i][0].toString().toStdString(), c.nombre);
            // tipo is set only when parsing succeeds, and the ASSERT below stops the test before
            // an unset value could be used.
            Kind tipo;
            int tamanyo = 0;
            ASSERT_TRUE(db::parseDeclaredType(columnas[i][1].toString(), &tipo, &tamanyo)) << columnas[i][1].toString().toStdString();
            // Compared through kindName so a failure prints kind names rather than enum numbers.
            EXPECT_EQ(db::kindName(tipo).toStdString(), db::kindName(c.tipo).toStdString());
            EXPECT_EQ(tamanyo, c.tamanyo);
            // Key fields must be filled; no other field must, and none has a default value.
            const bool esClave = pk && pk->campos.contains(QString(c.nombre));
            EXPECT_EQ(columnas[i][2].toInt() != 0, esClave);
            // A null dflt_value means the column has no DEFAULT clause.
            EXPECT_TRUE(columnas[i][3].isNull());
        }
    }
}

TEST_F(LayoutTest, IndexesWithTheirFieldsAscendingAndTextWithoutRegardToCase) {
    for (const auto& t : esperado()) {
        SCOPED_TRACE(t.nombre);
        // The count must match, so the file cannot hold any index beyond the expected ones.
        const auto lista = consulta("SELECT name, \"unique\", origin FROM pragma_index_list(?)", {QString(t.nombre)});
        EXPECT_EQ(lista.size(), t.indices.size());
        for (const auto& ix : t.indices) {
            // Index names in the file are prefixed with their table, for example
            // "Componentes.Codigo_QZ".
            const QString nombre = QString(t.nombre) + "." + ix.nombre;
            SCOPED_TRACE(nombre.toStdString());
            bool hallado = false;
            for (const auto& f : lista) {
                if (f[0].toString() != nombre) continue;
                hallado = true;
                EXPECT_EQ(f[1].toInt() != 0, ix.unico);
                EXPECT_EQ(f[2].toString().toStdString(), "c");   // made by CREATE INDEX, not by a constraint
            }
            // Checked before reading the index's columns, so a missing index stops here.
            ASSERT_TRUE(hallado);
            const auto columnas =
                consulta("SELECT name, \"desc\", coll FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno", {nombre});
            QStringList campos;
            for (const auto& c : columnas) {
                campos << c[0].toString();
                EXPECT_EQ(c[1].toInt(), 0) << "descending field";
                // Key texts compare by the Spanish collation without regard to letter case, so a
                // seek for "ibx" finds "IBX".
                bool texto = false;
                // If the name is not a field of the table, texto stays false and BINARY is
                // expected.
                for (const auto& campo : t.campos)
                    if (QString(campo.nombre) == c[0].toString()) texto = campo.tipo == Kind::Text;
                // Compared in upper case so the collation name may be registered in any letter
                // case. Numeric keys such as COMP_ID must keep BINARY.
                EXPECT_EQ(c[2].toString().toUpper().toStdString(), texto ? "ESPANOL" : "BINARY") << c[0].toString().toStdString();
            }
            EXPECT_EQ(campos.join(";").toStdString(), ix.campos.join(";").toStdString());
        }
    }
}

TEST_F(LayoutTest, TheFileRefusesTextsOverSizeAndNumbersOutOfRange) {
    // For every field, a row holding the largest value its kind and size allow is stored and
    // one just beyond is refused. Key fields get distinct values so that rows never collide.
    int serie = 0;
    for (const auto& t : esperado()) {
        const Indice* pk = clavePrimaria(t);
        for (const auto& campo : t.campos) {
            QVector<std::pair<QVariant, bool>> pruebas;
            switch (campo.tipo) {
            case Kind::Text:
                // Size is counted in characters: tamanyo copies of ñ, a two-byte character in
                // UTF-8, must fit, and tamanyo + 1 plain letters must not. For Codigo of size 3,
                // "ñññ" is stored and "xxxx" is refused.
                pruebas = {{QString(campo.tamanyo, QChar(0x00F1)), true}, {QString(campo.tamanyo + 1, 'x'), false}};
                break;
            // Byte holds 0..255 and Integer holds -32768..32767; each bound is tried along with
            // the value one past it.
            case Kind::Byte: pruebas = {{255, true}, {0, true}, {256, false}, {-1, false}}; break;
            case Kind::Integer: pruebas = {{32767, true}, {-32768, true}, {32768, false}, {-32769, false}}; break;
            // YesNo, Currency, Double and DateTime fields are not probed; the loop moves on to the
            // next field.
            default: continue;
            }
            for (const auto& [valor, cabe] : pruebas) {
                // Cut to 20 characters so that 255-character texts keep the trace short.
                SCOPED_TRACE(std::string(t.nombre) + "." + campo.nombre + " = " + valor.toString().left(20).toStdString());
                QStringList nombres{citado(campo.nombre)};
                QVariantList valores{valor};
                ++serie;
                // The other key fields are NOT NULL, so each is filled. A field under test that is
                // itself a key keeps the probe value instead.
                if (pk) {
                    for (const auto& k : pk->campos) {
                        if (k == campo.nombre) continue;
                        nombres << citado(k);
                        Kind tipoClave = Kind::Text;
                        for (const auto& c : t.campos)
                            if (QString(c.nombre) == k) tipoClave = c.tipo;
                        // Text keys get serie % 100 as text: at most two characters, which fits
                        // the smallest key size of 3. Number keys get serie itself.
                        valores << (tipoClave == Kind::Text ? QVariant(QString::number(serie % 100)) : QVariant(serie));
                    }
                }
                // Gives, for example, INSERT INTO "Componentes_Lineas" ("Opcion", "Codigo",
                // "Companyia") VALUES (?, ?, ?).
                const QString sql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(citado(t.nombre), nombres.join(", "),
                                             QStringList(nombres.size(), "?").join(", "));
                EXPECT_EQ(ejecutar(sql, valores), cabe);
                // Emptied after every attempt, so each insert starts from an empty table and keys
                // cannot clash. The result is not checked.
                ejecutar(QString("DELETE FROM %1").arg(citado(t.nombre)), {});
            }
        }
    }
}
