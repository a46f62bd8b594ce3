// The catalogue import from a catalogue file as anyone may hand one over: tables missing or
// cut short, any value in any field, keys that meet the program's own rows. The import either
// succeeds or fails with a database error, and a failed import leaves the program's database
// exactly as it was.

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

#include "comun.h"
#include "database/importar_catalogo.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "sample.h"

namespace {

const char* const kTablas[] = {database::tables::Companyias_Electricas, database::tables::Componentes,
                               database::tables::Componentes_Adicionales, database::tables::Componentes_Lineas,
                               database::tables::Tipos_De_Componentes, database::tables::Configuracion_Forms,
                               database::tables::Formulas};

QString ruta(const char* nombre) { return fuzz::carpeta().filePath(QString::fromLatin1(nombre)); }

// Every row of every table of a file, as text, in stored order.
QStringList volcado(db::Database& base) {
    QStringList out;
    for (const db::TableDef& t : base.schema().tables()) {
        QSqlQuery q(base.connection());
        if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoteName(t.name)))) {
            out << t.name + QStringLiteral(": sin leer");
            continue;
        }
        while (q.next()) {
            QString fila = t.name + QLatin1Char(':');
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                fila += QLatin1Char('|') + (v.isNull() ? QStringLiteral("<null>") : QString::fromUtf8(v.typeName()) + v.toString());
            }
            out << fila;
        }
    }
    return out;
}

// The key values the program's rows hold, so that source rows meet them.
QStringList& claves() {
    static QStringList c;
    return c;
}

QVariant valor(FuzzedDataProvider& d, const db::FieldDef& f) {
    switch (d.ConsumeIntegralInRange<int>(0, 9)) {
    case 0: return QVariant();
    case 1: return fuzz::texto(d, f.kind == db::Kind::Text && d.ConsumeBool() ? size_t(f.size) + 2 : 12);
    case 2: return d.ConsumeFloatingPoint<double>();
    case 3: return QVariant::fromValue(d.ConsumeIntegral<qint64>());
    case 4: return QByteArray(1 + d.ConsumeIntegralInRange<int>(0, 4), '\xff');
    case 5:
    case 6:
        if (!claves().isEmpty()) return claves()[d.ConsumeIntegralInRange<int>(0, int(claves().size()) - 1)];
        [[fallthrough]];
    default:
        if (f.kind == db::Kind::Text) return fuzz::texto(d, size_t(std::max(f.size, 1)));
        return d.ConsumeIntegralInRange<int>(-2, 300);
    }
}

// Runs a statement of the source's making; one that fails means the target itself is wrong.
void ejecutar(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) fuzz::roto("origen", sql + QStringLiteral(": ") + q.lastError().text());
    q.finish();
}

// A source file: the layout's tables, some of them dropped or cut short, with any rows. Made
// from an empty file of the layout, over a plain connection of its own so that no check of
// the program's stands in the way.
void hacerOrigen(FuzzedDataProvider& d, const QString& path, const QString& vacia) {
    QFile::remove(path);
    if (!QFile::copy(vacia, path)) fuzz::roto("copia del origen");
    const QString conexion = QStringLiteral("fuzz_origen");
    {
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
        con.setDatabaseName(path);
        if (!con.open()) fuzz::roto("origen", con.lastError().text());
        QSqlQuery q(con);
        ejecutar(q, QStringLiteral("PRAGMA synchronous = OFF"));
        ejecutar(q, QStringLiteral("BEGIN"));
        for (const char* nombre : kTablas) {
            const db::TableDef& t = *database::layout().table(QString::fromLatin1(nombre));
            const QString tabla = db::quoteName(t.name);
            int campos = int(t.fields.size());
            QStringList def;
            // An input that has run out (which reads 0) leaves the layout's own tables.
            switch (d.ConsumeIntegralInRange<int>(0, 15)) {
            case 15:
                ejecutar(q, QStringLiteral("DROP TABLE %1").arg(tabla));
                continue;
            case 14:
                // The table with fewer fields, or with the same number under other names.
                campos = d.ConsumeIntegralInRange<int>(1, campos);
                for (int i = 0; i < campos; ++i) def << QStringLiteral("c%1").arg(i);
                break;
            default:
                // The layout's fields without their checks, so that any value can stand there.
                for (const db::FieldDef& f : t.fields) def << db::quoteName(f.name);
                break;
            }
            ejecutar(q, QStringLiteral("DROP TABLE %1").arg(tabla));
            ejecutar(q, QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla, def.join(QLatin1Char(','))));
            QStringList marcas;
            for (int i = 0; i < campos; ++i) marcas << QStringLiteral("?");
            const int filas = d.ConsumeIntegralInRange<int>(0, 4);
            for (int n = 0; n < filas && d.remaining_bytes() > 0; ++n) {
                q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marcas.join(QLatin1Char(','))));
                for (int i = 0; i < campos; ++i)
                    q.addBindValue(valor(d, t.fields[std::min(i, int(t.fields.size()) - 1)]));
                if (!q.exec()) fuzz::roto("fila del origen", q.lastError().text());
                q.finish();
            }
        }
        ejecutar(q, QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(conexion);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(false);
    static const bool hecho = [] {
        sample::buildDatabase(ruta("muestra.mdb"));
        db::Database::create(ruta("vacia.mdb"), database::layout());
        auto base = db::Database::open(ruta("muestra.mdb"), database::layout());
        for (const char* nombre : kTablas) {
            const db::TableDef& t = base->table(QString::fromLatin1(nombre));
            for (const auto& r : base->select(QStringLiteral("SELECT * FROM {%1} LIMIT 3").arg(t.name)))
                claves() << r.value(0).toString();
        }
        return true;
    }();
    (void)hecho;
    FuzzedDataProvider d(data, size);

    hacerOrigen(d, ruta("origen.mdb"), ruta("vacia.mdb"));
    QFile::remove(ruta("destino.mdb"));
    if (!QFile::copy(ruta("muestra.mdb"), ruta("destino.mdb"))) fuzz::roto("copia");
    auto destino = db::Database::open(ruta("destino.mdb"), database::layout());
    const QStringList antes = volcado(*destino);
    try {
        database::importarCatalogo(*destino, ruta("origen.mdb"));
    } catch (const db::Error& e) {
        FUZZ_CHECK(!e.text().isEmpty(), QString());
        FUZZ_CHECK(destino->transactionDepth() == 0, e.text());
        const QStringList despues = volcado(*destino);
        FUZZ_CHECK(despues == antes, e.text());
    }
    return 0;
}
