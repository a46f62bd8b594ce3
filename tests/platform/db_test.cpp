// The database layer's habits: names without regard to case and trailing blanks, seeks,
// many-row statements that leave refused rows out, strict single-row writes, transactions,
// stored order, and opening that never creates a file.

#include <QFile>
#include <QSqlQuery>
#include <functional>
#include <vector>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <limits>
#include <sqlite3.h>

#include "common/fixture.h"
#include "common/pagina_rota.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

using namespace db;
using testing_support::TempFolder;

namespace {

// A small layout of two tables, enough to show each rule.
Schema smallLayout() {
    Schema s;
    s.add(TableDef{"Companyias_Electricas",
                   {{"Codigo", Kind::Text, 3, true}, {"Descripcion", Kind::Text, 35}, {"Alt_Min_Suelo", Kind::Integer},
                    {"Activa", Kind::YesNo}, {"Nivel", Kind::Byte}, {"Coste", Kind::Currency}, {"Fecha", Kind::DateTime}},
                   {{"PrimaryKey", {"Codigo"}, true, true}}});
    s.add(TableDef{"Imprimir_Pizarra", {{"Usuario", Kind::Text, 50}, {"Codigo", Kind::Text, 12}}, {}});
    s.add(TableDef{"Componentes Adicionales",
                   {{"COMP_ID", Kind::Integer, 0, true}, {"Referencia interna", Kind::Text, 12}},
                   {{"PrimaryKey", {"COMP_ID"}, true, true}, {"Referencia interna", {"Referencia interna"}, false, false}}});
    s.add(TableDef{"Lineas",
                   {{"Codigo", Kind::Text, 12, true}, {"Companyia", Kind::Text, 3, true}, {"Opcion", Kind::Byte}},
                   {{"PrimaryKey", {"Codigo", "Companyia"}, true, true}, {"Segundo", {"Companyia"}, false, false}}});
    return s;
}

class DbTest : public ::testing::Test {
protected:
    void SetUp() override { d = Database::create(folder.file("t.mdb"), smallLayout()); }
    TempFolder folder;
    std::unique_ptr<Database> d;
};

}  // namespace

TEST_F(DbTest, TableAndFieldNamesIgnoreCaseAndTrailingBlanks) {
    d->exec("INSERT INTO {imprimir_pizarra } ({imprimir_pizarra:usuario}, {IMPRIMIR_PIZARRA:codigo}) VALUES (?, ?)",
            {"Us_1", "SL1"});
    EXPECT_EQ(d->table("imprimir_pizarra ").name, "Imprimir_Pizarra");
    EXPECT_EQ(d->table("companyias_electricas").name, "Companyias_Electricas");
    auto rs = d->openTable("imprimir_pizarra ");
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->text("CODIGO"), "SL1");
    EXPECT_THROW(d->table("Imprimir"), Error);
    EXPECT_EQ(d->sql("SELECT {componentes adicionales.referencia interna} FROM {componentes adicionales}"),
              "SELECT \"Componentes Adicionales\".\"Referencia interna\" FROM \"Componentes Adicionales\"");
}

TEST_F(DbTest, SeekOnPrimaryKeyIgnoresLetterCase) {
    d->insert("Companyias_Electricas", Record({"Codigo", "Descripcion"}, {"IBX", "Compañía uno"}));
    auto rs = d->openTable("companyias_electricas", "primarykey");
    EXPECT_TRUE(rs->seek("=", {"ibx"}));
    EXPECT_EQ(rs->text("descripcion"), "Compañía uno");
    EXPECT_FALSE(rs->seek("=", {"zz"}));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_TRUE(rs->eof());
    // Text compares without regard to case in queries too.
    EXPECT_EQ(d->scalar("SELECT count(*) FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = ?", {"iBx"})
                  .toInt(),
              1);
}

TEST_F(DbTest, ManyRowInsertLeavesOutRefusedRowsAndStoresTheRest) {
    d->insert("Companyias_Electricas", Record({"Codigo"}, {"AAA"}));
    d->insert("Imprimir_Pizarra", Record({"Usuario", "Codigo"}, {"x", "aaa"}));      // duplicate of AAA
    d->insert("Imprimir_Pizarra", Record({"Usuario", "Codigo"}, {"x", "BBB"}));
    d->insert("Imprimir_Pizarra", Record({"Usuario", "Codigo"}, {"x", "TOOLONG"}));  // over size
    d->insert("Imprimir_Pizarra", Record({"Usuario", "Codigo"}, {"x", "CC"}));
    d->insert("Imprimir_Pizarra", Record({"Usuario", "Codigo"}, {"x", QVariant()}));  // empty key
    int n = d->execMany("INSERT INTO {Companyias_Electricas} ({Companyias_Electricas:Codigo}) "
                        "SELECT {Imprimir_Pizarra:Codigo} FROM {Imprimir_Pizarra}");
    EXPECT_EQ(n, 2);
    QStringList codes;
    for (const auto& r : d->rows("Companyias_Electricas")) codes << r.text("Codigo");
    EXPECT_EQ(codes, QStringList({"AAA", "BBB", "CC"}));   // stored order is insertion order
    // The same statement run strictly fails and stores nothing.
    d->exec("DELETE FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} <> 'AAA'");
    EXPECT_THROW(d->exec("INSERT INTO {Companyias_Electricas} ({Companyias_Electricas:Codigo}) "
                         "SELECT {Imprimir_Pizarra:Codigo} FROM {Imprimir_Pizarra}"),
                 Error);
    EXPECT_EQ(d->rowCount("Companyias_Electricas"), 1);
}

TEST_F(DbTest, ManyRowUpdateLeavesOutRowsThatWouldBreakTheLayout) {
    for (const char* c : {"A", "B"}) d->insert("Companyias_Electricas", Record({"Codigo", "Alt_Min_Suelo"}, {c, 10}));
    d->insert("Companyias_Electricas", Record({"Codigo", "Alt_Min_Suelo"}, {"C", 20000}));
    int n = d->execMany("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Alt_Min_Suelo} = "
                        "{Companyias_Electricas:Alt_Min_Suelo} * 3");
    EXPECT_EQ(n, 2);
    auto rows = d->rows("Companyias_Electricas");
    EXPECT_EQ(rows[0].integer("Alt_Min_Suelo"), 30);
    EXPECT_EQ(rows[2].integer("Alt_Min_Suelo"), 20000);
}

struct RefusedWrite {
    const char* what;
    Record row;
    ErrorCode code;
};

// Every way a single row breaks the layout of Companyias_Electricas holding the key "AAA".
std::vector<RefusedWrite> refusedWrites() {
    return {
        {"duplicate key, other case", Record({"Codigo"}, {"aaa"}), ErrorCode::DuplicateKey},
        {"text over size", Record({"Codigo"}, {"ABCD"}), ErrorCode::TooLong},
        {"description over size", Record({"Codigo", "Descripcion"}, {"X", QString(36, 'x')}), ErrorCode::TooLong},
        {"integer above range", Record({"Codigo", "Alt_Min_Suelo"}, {"Y", 32768}), ErrorCode::OutOfRange},
        {"integer below range", Record({"Codigo", "Alt_Min_Suelo"}, {"Y", -32769}), ErrorCode::OutOfRange},
        {"byte below range", Record({"Codigo", "Nivel"}, {"Y", -1}), ErrorCode::OutOfRange},
        {"byte above range", Record({"Codigo", "Nivel"}, {"Y", 256}), ErrorCode::OutOfRange},
        // Beyond any 64-bit whole number, and no number at all: refused before any conversion.
        {"integer beyond 64 bits", Record({"Codigo", "Alt_Min_Suelo"}, {"Y", 1.36996e307}), ErrorCode::OutOfRange},
        {"integer written as a huge text", Record({"Codigo", "Alt_Min_Suelo"}, {"Y", "-1e19"}), ErrorCode::OutOfRange},
        {"byte infinite", Record({"Codigo", "Nivel"}, {"Y", std::numeric_limits<double>::infinity()}), ErrorCode::OutOfRange},
        {"byte not a number", Record({"Codigo", "Nivel"}, {"Y", std::numeric_limits<double>::quiet_NaN()}), ErrorCode::OutOfRange},
        {"empty key", Record({"Descripcion"}, {"sin código"}), ErrorCode::Required},
        {"number from letters", Record({"Codigo", "Alt_Min_Suelo"}, {"Y", "abc"}), ErrorCode::TypeMismatch},
    };
}

TEST_F(DbTest, SingleRowWritesFailOnEachRefusal) {
    d->insert("Companyias_Electricas", Record({"Codigo"}, {"AAA"}));
    for (const auto& c : refusedWrites()) {
        try {
            d->insert("Companyias_Electricas", c.row);
            ADD_FAILURE() << c.what << ": stored";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), c.code) << c.what << ": " << e.text().toStdString();
            EXPECT_FALSE(e.text().isEmpty());
        }
    }
    EXPECT_EQ(d->rowCount("Companyias_Electricas"), 1);
    // The limits themselves are accepted.
    d->insert("Companyias_Electricas", Record({"Codigo", "Descripcion", "Alt_Min_Suelo", "Nivel"},
                                              {"ZZZ", QString(35, 'x'), -32768, 255}));
}

// A Currency keeps four decimals: the amount's own figures rounded to the fourth, halves away
// from zero as every listing rounds a cost, not the binary value (which lies just below
// 0,01275 and 0,00015).
TEST_F(DbTest, ACurrencyKeepsItsFiguresRoundedToFourDecimals) {
    const struct {
        const char* codigo;
        double valor;
        double guardado;
    } casos[] = {
        {"C1", 0.01275, 0.0128},  {"C2", -0.01275, -0.0128}, {"C3", 0.00015, 0.0002},
        {"C4", 2.67845, 2.6785},  {"C5", 0.00004, 0},         {"C6", 12.5, 12.5},
        {"C7", 2809405087119.36, 2809405087119.36},
    };
    for (const auto& c : casos) d->insert("Companyias_Electricas", Record({"Codigo", "Coste"}, {c.codigo, c.valor}));
    auto rs = d->openTable("Companyias_Electricas", "PrimaryKey");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(rs->seek("=", {c.codigo}));
        EXPECT_EQ(rs->value("Coste").toDouble(), c.guardado);
    }
}

TEST_F(DbTest, ValuesAreStoredAsTheirFieldsKind) {
    auto rs = d->openTable("Companyias_Electricas", "PrimaryKey");
    rs->addNew();
    rs->set("Codigo", "K1");
    rs->set("Alt_Min_Suelo", 2.5);   // whole numbers round half to even
    rs->set("Nivel", 3.5);
    rs->set("Activa", true);
    rs->set("Coste", 1.23456);
    rs->set("Fecha", QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)));
    rs->update();
    ASSERT_TRUE(rs->seek("=", {"K1"}));
    EXPECT_EQ(rs->value("Alt_Min_Suelo").toInt(), 2);
    EXPECT_EQ(rs->value("Nivel").toInt(), 4);
    EXPECT_EQ(rs->value("Activa").toBool(), true);
    EXPECT_DOUBLE_EQ(rs->value("Coste").toDouble(), 1.2346);
    EXPECT_EQ(rs->value("Fecha").toDateTime(), QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)));
    EXPECT_TRUE(rs->value("Descripcion").isNull());
    // A Yes/No written as a number reads as true when not zero.
    d->exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Activa} = 1");
    ASSERT_TRUE(rs->seek("=", {"K1"}));
    EXPECT_TRUE(rs->yes("Activa"));
}

// A row as the file holds it: each field's storage class and value, as SQLite writes them,
// with the bytes of a text.
QStringList storedRow(Database& d, const QString& code) {
    QStringList out;
    for (const FieldDef& f : d.table("Companyias_Electricas").fields) {
        if (f.name == "Codigo") continue;
        const QString col = quoteName(f.name);
        QSqlQuery q(d.connection());
        q.prepare(QString("SELECT typeof(%1) || ':' || quote(%1) || ':' || hex(%1) FROM \"Companyias_Electricas\" "
                          "WHERE \"Codigo\" = ?")
                      .arg(col));
        q.addBindValue(code);
        EXPECT_TRUE(q.exec() && q.next()) << code.toStdString();
        out << f.name + "=" + q.value(0).toString();
    }
    return out;
}

// Written by one prepared INSERT bound by position, a row of every field kind is stored
// exactly as a single insert stores it: kinds converted, numbers rounded, dates as text, an
// empty text kept apart from an empty field.
TEST_F(DbTest, APreparedInsertStoresWhatInsertStores) {
    const QStringList fields = {"Codigo", "Descripcion", "Alt_Min_Suelo", "Activa", "Nivel", "Coste", "Fecha"};
    const QList<QVariantList> rows = {
        {"R1", "Compañía ñandú 'uno' \U0001F600", 2.5, true, 3.5, 1.23456, QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))},
        {"R2", QString(""), -32768, false, 255, 7, QDate(2024, 2, 29)},
        {"R3", QString(), "12", 5, "200", "3.5", "2026-01-02 03:04:05"},
        {"R4", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {"R5", 42, qlonglong(32767), 0.0, qlonglong(0), -0.00005, "2026-01-02"},
        // Texts of plain ASCII (control characters and a null character included) and texts
        // with anything else: a lone half of a surrogate pair, a character beyond 0x7f.
        {"R6", QString::fromUtf16(u"a\0b\tc\x7f", 6), "7", QVariant(), QVariant(), QVariant(), QVariant()},
        {"R7", QString(QChar(0xd800)) + "x", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {"R8", QString(QChar(0x80)), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
    };
    {
        Transaction t(*d);
        Insercion poner(*d, "companyias_electricas ", fields);
        for (const QVariantList& r : rows) poner.add(r);
        t.commit();
    }
    for (const QVariantList& r : rows) {
        QVariantList otra = r;
        otra[0] = "I" + r[0].toString().mid(1);
        d->insert("Companyias_Electricas", Record(fields, otra));
        EXPECT_EQ(storedRow(*d, r[0].toString()), storedRow(*d, otra[0].toString())) << r[0].toString().toStdString();
    }
    // Stored in the order given.
    QStringList codes;
    for (const auto& r : d->rows("Companyias_Electricas")) codes << r.text("Codigo");
    EXPECT_EQ(codes, QStringList({"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "I1", "I2", "I3", "I4", "I5", "I6",
                                  "I7", "I8"}));
}

namespace {

// A value given in its own type, as add() takes it in a QVariant.
QVariant comoVariant(const Insercion::Valor& v) {
    if (const auto* t = std::get_if<QStringView>(&v)) return t->toString();
    if (const auto* e = std::get_if<int>(&v)) return *e;
    if (const auto* r = std::get_if<double>(&v)) return *r;
    if (const auto* m = std::get_if<QDateTime>(&v)) return *m;
    return QVariant();
}

}  // namespace

// A row given value by value in its own types is stored exactly as the same values in QVariants
// are: texts of every kind of character in their UTF-8 (a lone half of a surrogate pair as
// SQLite stores it), a null text apart from an empty one, values converted to their fields'
// kinds, and the same moment on row after row, then another, then the first again. A value
// its field refuses fails its row whole, as in a QVariant, and the rows after it are written.
TEST_F(DbTest, ARowInItsOwnTypesIsStoredAsInVariants) {
    using V = Insercion::Valor;
    const QStringList fields = {"Codigo", "Descripcion", "Alt_Min_Suelo", "Activa", "Nivel", "Coste", "Fecha"};
    const QDateTime manyana(QDate(2026, 12, 14), QTime(9, 5, 7)), tarde(QDate(2026, 12, 14), QTime(17, 0, 0));
    const QString textos[] = {
        QString(), QString(""), QString::fromUtf16(u"a\0b\tc\x7f", 6), QStringLiteral("Compañía ñandú 'uno'"),
        QStringLiteral("\u0080\u07ff\u0800\ufffd\ufffe\uffff"), QStringLiteral("\U0001F600\U0010FFFF"),
        QString(QChar(0xd800)) + "x", QStringLiteral("x") + QChar(0xdc00), QStringLiteral("x") + QChar(0xdbff),
    };
    const char16_t* const codigosTexto[] = {u"T1", u"T2", u"T3", u"T4", u"T5", u"T6", u"T7", u"T8", u"T9"};
    const QString doce = QStringLiteral("12"), equis = QStringLiteral("x");
    std::vector<std::vector<V>> filas;
    for (size_t i = 0; i < std::size(textos); ++i)
        filas.push_back({V(QStringView(codigosTexto[i])), V(QStringView(textos[i])), V(), V(), V(), V(), V(manyana)});
    // Numbers into whole-number, Yes/No, Byte, Currency and text fields; texts into number
    // fields; a moment into a text field.
    filas.push_back({V(QStringView(u"N1")), V(2.5), V(2.5), V(2), V(3.5), V(1.23456), V(tarde)});
    filas.push_back({V(QStringView(u"N2")), V(42), V(-32768), V(0), V(255), V(7), V(tarde)});
    filas.push_back({V(QStringView(u"N3")), V(QStringView(equis)), V(QStringView(doce)), V(0.0), V(QStringView(doce)),
                     V(QStringView(doce)), V(manyana)});
    filas.push_back({V(QStringView(u"N4")), V(manyana), V(), V(), V(), V(), V()});
    // Refused: no moment in an invalid one, a whole number beyond its field, a text that is no
    // number in a number field, a text over its field's size.
    const QString largo(36, QLatin1Char('z'));
    const std::vector<std::vector<V>> rechazadas = {
        {V(QStringView(u"R1")), V(), V(), V(), V(), V(), V(QDateTime())},
        {V(QStringView(u"R2")), V(), V(40000), V(), V(), V(), V(manyana)},
        {V(QStringView(u"R3")), V(), V(QStringView(equis)), V(), V(), V(), V(manyana)},
        {V(QStringView(u"R4")), V(QStringView(largo)), V(), V(), V(), V(), V(tarde)},
    };
    filas.push_back({V(QStringView(u"M1")), V(), V(), V(), V(), V(), V(tarde)});
    {
        Transaction t(*d);
        Insercion poner(*d, "Companyias_Electricas", fields);
        for (size_t i = 0; i < filas.size(); ++i) {
            if (i == filas.size() - 1)
                for (const auto& r : rechazadas) EXPECT_THROW(poner.add(std::span<const V>(r)), Error);
            poner.add(std::span<const V>(filas[i]));
        }
        t.commit();
    }
    EXPECT_EQ(d->rowCount("Companyias_Electricas"), int(filas.size()));
    for (const auto& f : filas) {
        QVariantList valores;
        for (const V& v : f) valores << comoVariant(v);
        const QString codigo = valores[0].toString();
        valores[0] = "I" + codigo;
        d->insert("Companyias_Electricas", Record(fields, valores));
        EXPECT_EQ(storedRow(*d, codigo), storedRow(*d, "I" + codigo)) << codigo.toStdString();
    }
    for (const auto& r : rechazadas) {
        QVariantList valores;
        for (const V& v : r) valores << comoVariant(v);
        EXPECT_THROW(d->insert("Companyias_Electricas", Record(fields, valores)), Error) << valores[0].toString().toStdString();
    }
}

// Each refusal of a single insert is the prepared INSERT's too, with the same code and text;
// the statement goes on storing the rows after a refused one.
TEST_F(DbTest, APreparedInsertRefusesWhatInsertRefuses) {
    d->insert("Companyias_Electricas", Record({"Codigo"}, {"AAA"}));
    for (const auto& c : refusedWrites()) {
        QString insertText;
        try {
            d->insert("Companyias_Electricas", c.row);
        } catch (const Error& e) {
            insertText = e.text();
        }
        try {
            Insercion poner(*d, "Companyias_Electricas", c.row.names());
            poner.add(c.row.values());
            ADD_FAILURE() << c.what << ": stored";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), c.code) << c.what << ": " << e.text().toStdString();
            EXPECT_EQ(e.text(), insertText) << c.what;
        }
    }
    EXPECT_EQ(d->rowCount("Companyias_Electricas"), 1);
    Insercion poner(*d, "Companyias_Electricas", {"Codigo", "Alt_Min_Suelo"});
    EXPECT_THROW(poner.add(QVariantList{"BBB", 40000}), Error);
    poner.add(QVariantList{"CCC", 1});
    EXPECT_EQ(d->rowCount("Companyias_Electricas"), 2);
    EXPECT_THROW(Insercion(*d, "Companyias_Electricas", {"Codigo", "NoHay"}), Error);
}

// Read by place, a statement gives in each place what select gives under that column's name,
// whatever the file holds there.
TEST_F(DbTest, AReadByPlaceGivesWhatSelectGives) {
    d->insert("Companyias_Electricas", Record({"Codigo", "Descripcion", "Alt_Min_Suelo", "Activa", "Nivel", "Coste", "Fecha"},
                                              {"A", "Ñandú \U0001F600", 12, true, 200, 1.5,
                                               QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))}));
    d->insert("Companyias_Electricas", Record({"Codigo", "Descripcion"}, {"B", QString("")}));
    QSqlQuery q(d->connection());
    ASSERT_TRUE(q.exec("INSERT INTO Companyias_Electricas (Codigo, Activa, Coste, Fecha) "
                       "VALUES ('c', 'doce', x'00ff', 3.75)"));
    // Texts whose bytes are not all plain ASCII: not UTF-8 at all, a null character in ASCII;
    // and bytes that UTF-8 reads in a way of its own or not at all: an overlong form, a half
    // of a surrogate pair, U+FFFE and U+FFFF, a character beyond U+10FFFF, a sequence cut
    // short, a continuation byte alone, a byte-order mark, characters of two, three and four
    // bytes.
    ASSERT_TRUE(q.exec("INSERT INTO Companyias_Electricas (Codigo, Descripcion) VALUES ('d', CAST(x'41c0ff42' AS TEXT)), "
                       "('e', CAST(x'410042' AS TEXT)), ('f', CAST(x'41c0af42' AS TEXT)), "
                       "('g', CAST(x'e080af' AS TEXT)), ('h', CAST(x'eda080' AS TEXT)), ('i', CAST(x'efbfbe' AS TEXT)), "
                       "('j', CAST(x'efbfbf41' AS TEXT)), ('k', CAST(x'f4908080' AS TEXT)), ('l', CAST(x'41e282' AS TEXT)), "
                       "('m', CAST(x'8041' AS TEXT)), ('n', CAST(x'efbbbf41' AS TEXT)), "
                       "('o', CAST(x'c3b1e282acf09f9880c280dfbfe0a080efbfbdf48fbfbf' AS TEXT))"))
        << q.lastError().text().toStdString();
    const QString tmpl = "SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} <> ? ORDER BY rowid";
    const auto esperadas = d->select(tmpl, {"zz"});
    Consulta consulta(*d, tmpl, {"zz"});
    ASSERT_EQ(esperadas.size(), 15);
    int n = 0;
    while (consulta.next()) {
        ASSERT_LT(n, esperadas.size());
        const Record& r = esperadas[n++];
        for (int i = 0; i < r.count(); ++i) {
            const int lugar = consulta.column(r.names()[i].toLower() + "  ");
            ASSERT_EQ(lugar, i) << r.names()[i].toStdString();
            const QVariant v = consulta.value(lugar);
            EXPECT_EQ(v.typeId(), r.value(i).typeId()) << n << " " << r.names()[i].toStdString();
            EXPECT_EQ(v.isNull(), r.value(i).isNull()) << n << " " << r.names()[i].toStdString();
            EXPECT_EQ(v, r.value(i)) << n << " " << r.names()[i].toStdString();
            EXPECT_EQ(consulta.isNull(lugar), r.value(i).isNull()) << n << " " << r.names()[i].toStdString();
            // Each value read in its own type is the one select gives, character for character.
            switch (consulta.type(lugar)) {
            case Consulta::Type::Null: EXPECT_TRUE(r.value(i).isNull()); break;
            case Consulta::Type::Integer: EXPECT_EQ(QVariant(qlonglong(consulta.integer(lugar))), r.value(i)); break;
            case Consulta::Type::Real: EXPECT_EQ(QVariant(consulta.real(lugar)), r.value(i)); break;
            case Consulta::Type::Text:
                EXPECT_EQ(r.value(i).typeId(), QMetaType::QString);
                EXPECT_EQ(consulta.text(lugar), r.value(i).toString()) << n << " " << r.names()[i].toStdString();
                break;
            case Consulta::Type::Blob: EXPECT_EQ(r.value(i).typeId(), QMetaType::QByteArray); break;
            }
        }
    }
    EXPECT_EQ(n, 15);
    EXPECT_EQ(consulta.column("NoHay"), -1);
    EXPECT_TRUE(consulta.value(-1).isNull());
    EXPECT_EQ(consulta.type(-1), Consulta::Type::Null);
}

// A failure met after the first rows is reported, never taken for the end of the rows.
TEST_F(DbTest, AReadByPlaceReportsAFailurePartWay) {
    for (int i = 1; i <= 4; ++i)
        d->insert("Companyias_Electricas", Record({"Codigo", "Alt_Min_Suelo"}, {QString("C%1").arg(i), i}));
    // abs() of the smallest whole number overflows: the third row cannot be read.
    Consulta consulta(*d, "SELECT abs(CASE WHEN {Companyias_Electricas.Alt_Min_Suelo} = 3 THEN -9223372036854775808 "
                          "ELSE 1 END) FROM {Companyias_Electricas} ORDER BY rowid");
    EXPECT_TRUE(consulta.next());
    EXPECT_TRUE(consulta.next());
    try {
        consulta.next();
        ADD_FAILURE() << "the third row was taken for the end";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::Other);
        EXPECT_EQ(e.text(), "La base de datos no ha podido realizar la operación.");
    }
}

// A damaged page met after the first rows, in every way the layer reads many rows: the reader
// gets the error, never the rows before the damage as if they were all.
TEST_F(DbTest, ADamagedPagePartWayIsAnErrorNeverAShorterList) {
    {
        Transaction t(*d);
        for (int i = 1; i <= 300; ++i)
            d->insert("Companyias_Electricas",
                      Record({"Codigo", "Descripcion"}, {QString("%1").arg(i, 3, 10, QChar('0')), QString(35, 'x')}));
        t.commit();
    }
    ASSERT_TRUE(testing_support::romperFinal(d->path(), "Companyias_Electricas"));
    const std::pair<const char*, std::function<int()>> lectores[] = {
        {"select in stored order",
         [&] { return int(d->select("SELECT * FROM {Companyias_Electricas} ORDER BY rowid").size()); }},
        {"select in index order",
         [&] {
             return int(d->select("SELECT {Companyias_Electricas.Descripcion} FROM {Companyias_Electricas}"
                                  " ORDER BY {Companyias_Electricas.Codigo}")
                            .size());
         }},
        {"rows", [&] { return int(d->rows("Companyias_Electricas").size()); }},
        {"recordset in stored order", [&] { return d->openTable("Companyias_Electricas")->recordCount(); }},
    };
    for (const auto& [nombre, leer] : lectores) {
        SCOPED_TRACE(nombre);
        try {
            const int n = leer();
            ADD_FAILURE() << n << " rows taken for the whole table";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::Damaged);
            EXPECT_EQ(e.text(), "El archivo de base de datos está dañado o no es una base de datos.");
        }
    }
}

TEST_F(DbTest, RecordsetWalksIndexOrderAndSeeksOnLeadingKeys) {
    const char* rows[][3] = {{"SL2", "IBX", "1"}, {"SL1", "UFX", "2"}, {"SL1", "ENX", "0"}, {"SL3", "ENX", "1"}};
    for (auto& r : rows) d->insert("Lineas", Record({"Codigo", "Companyia", "Opcion"}, {r[0], r[1], r[2]}));
    auto rs = d->openTable("Lineas", "PrimaryKey");
    QStringList seen;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) seen << rs->text("Codigo") + "/" + rs->text("Companyia");
    EXPECT_EQ(seen, QStringList({"SL1/ENX", "SL1/UFX", "SL2/IBX", "SL3/ENX"}));

    // The first key not below the component code alone, then on while the code stays.
    ASSERT_TRUE(rs->seek(">=", {"sl1"}));
    EXPECT_EQ(rs->text("Companyia"), "ENX");
    rs->moveNext();
    EXPECT_EQ(rs->text("Companyia"), "UFX");
    ASSERT_TRUE(rs->seek("=", {"SL2", "ibx"}));
    EXPECT_EQ(rs->integer("Opcion"), 1);
    ASSERT_TRUE(rs->seek("<", {"SL2"}));
    EXPECT_EQ(rs->text("Companyia"), "UFX");

    rs->setIndex("segundo");
    ASSERT_TRUE(rs->seek("=", {"ENX"}));
    QStringList enx;
    while (!rs->eof() && rs->text("Companyia") == "ENX") {
        enx << rs->text("Codigo");
        rs->moveNext();
    }
    EXPECT_EQ(enx, QStringList({"SL1", "SL3"}));   // equal keys in stored order
    EXPECT_THROW(rs->setIndex("Tercero"), Error);
}

TEST_F(DbTest, RecordsetEditsAddsAndDeletes) {
    for (const char* c : {"A", "B", "C"}) d->insert("Companyias_Electricas", Record({"Codigo"}, {c}));
    auto rs = d->openTable("Companyias_Electricas", "PrimaryKey");
    ASSERT_TRUE(rs->seek("=", {"B"}));
    rs->edit();
    rs->set("Descripcion", "Be");
    rs->update();
    EXPECT_EQ(rs->text("Codigo"), "B");
    EXPECT_EQ(rs->text("Descripcion"), "Be");

    // A refused update leaves the row as it was and the edit pending.
    rs->edit();
    rs->set("Codigo", "A");
    EXPECT_THROW(rs->update(), Error);
    EXPECT_TRUE(rs->editing());
    rs->cancel();
    EXPECT_EQ(rs->text("Codigo"), "B");

    rs->remove();
    EXPECT_FALSE(rs->hasCurrent());
    rs->moveNext();
    EXPECT_EQ(rs->text("Codigo"), "C");
    // A row that goes away under the recordset leaves it without a current row.
    d->exec("DELETE FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = 'C'");
    EXPECT_FALSE(rs->hasCurrent());
    EXPECT_THROW(rs->current(), Error);
    d->insert("Companyias_Electricas", Record({"Codigo"}, {"C"}));
    rs->seek("=", {"C"});
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 2);
    // Rows written by statements are seen by an open recordset.
    d->exec("INSERT INTO {Companyias_Electricas} ({Companyias_Electricas:Codigo}) VALUES (?)", {"0"});
    rs->moveFirst();
    EXPECT_EQ(rs->text("Codigo"), "0");
    EXPECT_THROW(rs->seek("=", {"A", "extra"}), Error);
}

TEST_F(DbTest, TransactionsCommitRollBackAndNest) {
    {
        Transaction t(*d);
        d->insert("Companyias_Electricas", Record({"Codigo"}, {"A"}));
    }   // not committed
    EXPECT_EQ(d->rowCount("Companyias_Electricas"), 0);
    {
        Transaction outer(*d);
        d->insert("Companyias_Electricas", Record({"Codigo"}, {"A"}));
        {
            Transaction inner(*d);
            d->insert("Companyias_Electricas", Record({"Codigo"}, {"B"}));
            inner.rollback();
        }
        outer.commit();
    }
    EXPECT_EQ(d->rowCount("Companyias_Electricas"), 1);
    EXPECT_EQ(d->transactionDepth(), 0);
}

namespace {

const QString kLeerDescripcion = "SELECT {Companyias_Electricas:Descripcion} FROM {Companyias_Electricas} "
                                 "WHERE {Companyias_Electricas.Codigo} = ?";

// A write by one path, and the description then expected for company A (none: no row).
struct Escritor {
    const char* nombre;
    std::function<void(Database&)> escribir;
    QVariant esperado;
};

// Every path by which this connection writes: each changes the description read.
std::vector<Escritor> escritores_de_la_conexion() {
    return {
        {"exec", [](Database& b) { b.exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = 'dos'"); }, "dos"},
        {"execMany", [](Database& b) { b.execMany("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = 'tres'"); }, "tres"},
        {"recordset", [](Database& b) {
             auto rs = b.openTable("Companyias_Electricas", "PrimaryKey");
             rs->seek("=", {"A"});
             rs->edit();
             rs->set("Descripcion", "cuatro");
             rs->update();
         }, "cuatro"},
        {"the connection itself", [](Database& b) {
             QSqlQuery q(b.connection());
             q.exec("UPDATE Companyias_Electricas SET Descripcion = 'cinco'");
         }, "cinco"},
        {"a delete of every row", [](Database& b) { b.exec("DELETE FROM {Companyias_Electricas}"); }, QVariant()},
        {"a prepared insert, with a read between its rows", [](Database& b) {
             b.exec("DELETE FROM {Companyias_Electricas}");
             Insercion poner(b, "Companyias_Electricas", {"Codigo", "Descripcion"});
             poner.add(QVariantList{"B", "x"});
             EXPECT_TRUE(b.select(kLeerDescripcion, {"A"}).isEmpty());
             poner.add(QVariantList{"A", "ocho"});
         }, "ocho"},
        {"an inner transaction rolled back", [](Database& b) {
             Transaction t(b);
             b.exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = 'seis'");
             EXPECT_EQ(b.scalar("SELECT {Companyias_Electricas:Descripcion} FROM {Companyias_Electricas}").toString(), "seis");
             t.rollback();
         }, "uno"},
    };
}

void esperar_descripcion(Database& d, const Escritor& c) {
    const auto filas = d.select(kLeerDescripcion, {"A"});
    const QVariant leido = filas.isEmpty() ? QVariant() : filas.first().value(0);
    EXPECT_EQ(leido.toString(), c.esperado.toString()) << c.nombre;
    EXPECT_EQ(filas.isEmpty(), !c.esperado.isValid()) << c.nombre;
}

}  // namespace

// Within one reading, a statement read again answers from memory, but never after a write
// through the connection by any path: every writer below changes the description read.
TEST_F(DbTest, AReadingSeesEveryWriteOfItsConnection) {
    for (const Escritor& c : escritores_de_la_conexion()) {
        d->exec("DELETE FROM {Companyias_Electricas}");
        d->insert("Companyias_Electricas", Record({"Codigo", "Descripcion"}, {"A", "uno"}));
        Lectura lectura(*d);
        ASSERT_EQ(d->scalar(kLeerDescripcion, {"A"}).toString(), "uno") << c.nombre;
        ASSERT_EQ(d->select(kLeerDescripcion, {"A"}).size(), 1) << c.nombre;
        c.escribir(*d);
        esperar_descripcion(*d, c);
    }
}

// The rows of one reading may serve the next one, but only while nothing has been written
// to the file in between: not through this connection by any path, nor by another
// connection (another user of the file, another window's connection).
TEST_F(DbTest, TheNextReadingSeesEveryWriteMadeBetween) {
    std::vector<Escritor> casos = escritores_de_la_conexion();
    casos.push_back({"another connection", [](Database& b) {
                         Database::open(b.path(), smallLayout())
                             ->exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = 'siete'");
                     }, "siete"});
    casos.push_back({"nothing", [](Database&) {}, "uno"});
    for (const Escritor& c : casos) {
        d->exec("DELETE FROM {Companyias_Electricas}");
        d->insert("Companyias_Electricas", Record({"Codigo", "Descripcion"}, {"A", "uno"}));
        {
            Lectura lectura(*d);
            ASSERT_EQ(d->select(kLeerDescripcion, {"A"}).size(), 1) << c.nombre;
        }
        c.escribir(*d);
        Lectura siguiente(*d);
        esperar_descripcion(*d, c);
    }
}

// Another connection's write is seen by the next action: the reading only lasts one action.
TEST_F(DbTest, AReadingEndsWithItsAction) {
    d->insert("Companyias_Electricas", Record({"Codigo", "Descripcion"}, {"A", "uno"}));
    auto otra = Database::open(folder.file("t.mdb"), smallLayout());
    const QString leer = "SELECT {Companyias_Electricas:Descripcion} FROM {Companyias_Electricas}";
    {
        Lectura lectura(*d);
        EXPECT_EQ(d->select(leer).first().value(0).toString(), "uno");
        otra->exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = 'dos'");
        // Read once within the action.
        EXPECT_EQ(d->select(leer).first().value(0).toString(), "uno");
    }
    EXPECT_EQ(d->select(leer).first().value(0).toString(), "dos");
    // The next reading reads it again too.
    Lectura siguiente(*d);
    EXPECT_EQ(d->select(leer).first().value(0).toString(), "dos");
}

TEST_F(DbTest, ValuesAreBoundNeverSpliced) {
    const QString tricky = "O'Brien'); DROP TABLE \"Lineas\";--";
    d->insert("Imprimir_Pizarra", Record({"Usuario", "Codigo"}, {tricky, "X"}));
    EXPECT_EQ(d->scalar("SELECT {Imprimir_Pizarra.Codigo} FROM {Imprimir_Pizarra} WHERE {Imprimir_Pizarra.Usuario} = ?",
                        {tricky})
                  .toString(),
              "X");
    EXPECT_EQ(d->rowCount("Lineas"), 0);
}

TEST(DbOpen, NeverCreatesAMissingFile) {
    TempFolder folder;
    const QString path = folder.file("Vane.mdb");
    try {
        Database::open(path, smallLayout());
        ADD_FAILURE() << "opened a missing file";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::FileNotFound);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(DbOpen, ADamagedFileIsReportedAsDamaged) {
    TempFolder folder;
    const QString path = folder.file("Vane.mdb");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    try {
        Database::open(path, smallLayout());
        ADD_FAILURE() << "opened a damaged file";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::Damaged) << e.text().toStdString();
    }
}

// A database in memory, which the fuzz targets hold the program's database in, is made
// without any check of a file, a folder or a journal: it has none.
TEST(DbOpen, ADatabaseInMemoryIsMadeWithoutAFile) {
    auto d = Database::create(QStringLiteral(":memory:"), smallLayout());
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":memory:")));
}

TEST(DbOpen, AnExclusiveOpenLocksOthersOut) {
    TempFolder folder;
    const QString path = folder.file("Vane.mdb");
    Database::create(path, smallLayout());
    auto first = Database::open(path, smallLayout(), Database::Mode::Exclusive);
    try {
        Database::open(path, smallLayout());
        ADD_FAILURE() << "opened a locked file";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::Locked) << e.text().toStdString();
    }
}

// The check of the whole file reads every page of it; the pages it leaves in the connection's
// cache are given back, so that a large file does not keep megabytes in memory for the rest
// of the run that the reads which follow do not need.
TEST(DbOpen, TheWholeFileCheckLeavesTheCacheAsItFoundIt) {
    TempFolder folder;
    const QString path = folder.file("Vane.mdb");
    {
        auto d = Database::create(path, smallLayout());
        db::Transaction t(*d);
        Insercion poner(*d, QStringLiteral("Imprimir_Pizarra"), {QStringLiteral("Usuario"), QStringLiteral("Codigo")});
        for (int i = 0; i < 60000; ++i)
            poner.add(std::vector<QVariant>{QStringLiteral("Us_%1 usuario de prueba con un texto largo").arg(i),
                                            QStringLiteral("C%1").arg(i)});
        t.commit();
    }
    ASSERT_GT(QFileInfo(path).size(), 3 * 1024 * 1024);  // more than the cache holds
    const auto cache = [](const Database& d) {
        int usada = 0, mayor = 0;
        sqlite3_db_status(sqliteHandle(d.connection()), SQLITE_DBSTATUS_CACHE_USED, &usada, &mayor, 0);
        return usada;
    };
    // Checked later, as the start-up does once its window shows, and checked at the open.
    auto d = Database::open(path, smallLayout(), Database::Mode::Shared, Database::Check::Later);
    const int antes = cache(*d);
    ASSERT_TRUE(d->intact());
    EXPECT_LE(cache(*d), antes + 64 * 1024) << "antes: " << antes;
    d.reset();
    d = Database::open(path, smallLayout(), Database::Mode::Shared, Database::Check::Whole);
    EXPECT_LE(cache(*d), antes + 64 * 1024) << "antes: " << antes;
}
