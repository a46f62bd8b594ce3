// The catalogue import from a catalogue file as anyone may hand one over: tables missing or
// cut short, any value in any field, keys that meet the program's own rows. The import either
// succeeds or fails with a database error, and a failed import leaves the program's database
// exactly as it was. The program's database lies in memory and the source in the target's
// folder (in memory too where the system has one), so that each input takes little time.

#include <QSqlError>
#include <QSqlQuery>
#include <map>
#include <memory>
#include <vector>

#include "comun.h"
#include "database/importar_catalogo.h"
#include "database/layout.h"
#include "platform/db/database.h"

namespace {

const char* const kTablas[] = {database::tables::Companyias_Electricas, database::tables::Componentes,
                               database::tables::Componentes_Adicionales, database::tables::Componentes_Lineas,
                               database::tables::Tipos_De_Componentes, database::tables::Configuracion_Forms,
                               database::tables::Formulas};

QString ruta(const char* nombre) { return fuzz::carpeta().filePath(QString::fromLatin1(nombre)); }

// Every row of every table of the program's database, in stored order, each value as SQLite
// quotes it (which tells a text, a number, a blob and nothing apart): one text a table, joined
// in SQLite itself by statements prepared once.
QStringList volcado(db::Database& base) {
    static std::vector<std::pair<QString, QSqlQuery>> lecturas = [&] {
        std::vector<std::pair<QString, QSqlQuery>> l;
        for (const db::TableDef& t : base.schema().tables()) {
            QStringList valores;
            for (const db::FieldDef& f : t.fields) valores << QStringLiteral("quote(%1)").arg(db::quoteName(f.name));
            QSqlQuery q(base.connection());
            q.setForwardOnly(true);
            if (!q.prepare(QStringLiteral("SELECT group_concat(fila, char(10)) FROM (SELECT %1 AS fila FROM %2 "
                                          "ORDER BY rowid)")
                               .arg(valores.join(QStringLiteral(" || '|' || ")), db::quoteName(t.name))))
                fuzz::roto("volcado", q.lastError().text());
            l.emplace_back(t.name, q);
        }
        return l;
    }();
    QStringList out;
    for (auto& [tabla, q] : lecturas) {
        if (!q.exec()) {
            out << tabla + QStringLiteral(": sin leer");
            continue;
        }
        while (q.next()) out << tabla + QLatin1Char(':') + q.value(0).toString();
        q.finish();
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
// once as an empty file of the layout; each input then makes the merged tables again in it,
// over a plain connection of the target's own that stays open, so that no check of the
// program's stands in the way.
void hacerOrigen(FuzzedDataProvider& d, const QString& path) {
    static QSqlDatabase con = [&] {
        db::Database::create(path, database::layout());
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz_origen"));
        c.setDatabaseName(path);
        if (!c.open()) fuzz::roto("origen", c.lastError().text());
        QSqlQuery q(c);
        ejecutar(q, QStringLiteral("PRAGMA synchronous = OFF"));
        return c;
    }();
    // The fields each table has now; empty when it is not there.
    static std::map<QString, QString> hechas;
    QSqlQuery q(con);
    ejecutar(q, QStringLiteral("BEGIN"));
    for (const char* nombre : kTablas) {
        const db::TableDef& t = *database::layout().table(QString::fromLatin1(nombre));
        const QString tabla = db::quoteName(t.name);
        int campos = int(t.fields.size());
        QStringList def;
        // An input that has run out (which reads 0) leaves the layout's fields.
        switch (d.ConsumeIntegralInRange<int>(0, 15)) {
        case 15:
            ejecutar(q, QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabla));
            hechas[tabla].clear();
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
        // A table of the same fields is only emptied: the same as making it again, and quicker.
        const QString lista = def.join(QLatin1Char(','));
        if (hechas[tabla] == lista) {
            ejecutar(q, QStringLiteral("DELETE FROM %1").arg(tabla));
        } else {
            ejecutar(q, QStringLiteral("DROP TABLE IF EXISTS %1").arg(tabla));
            ejecutar(q, QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla, lista));
            hechas[tabla] = lista;
        }
        QStringList marcas;
        for (int i = 0; i < campos; ++i) marcas << QStringLiteral("?");
        const int filas = d.ConsumeIntegralInRange<int>(0, 4);
        if (filas > 0) q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marcas.join(QLatin1Char(','))));
        for (int n = 0; n < filas && d.remaining_bytes() > 0; ++n) {
            for (int i = 0; i < campos; ++i) q.bindValue(i, valor(d, t.fields[std::min(i, int(t.fields.size()) - 1)]));
            if (!q.exec()) fuzz::roto("fila del origen", q.lastError().text());
        }
        q.finish();
    }
    ejecutar(q, QStringLiteral("COMMIT"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(false);
    // The program's database: the sample, in memory, made once. Each input's import runs inside
    // a transaction of the target's own that is rolled back afterwards, so every input meets
    // the same database without making it again.
    static const std::unique_ptr<db::Database> destino = [] {
        auto base = fuzz::muestraEnMemoria();
        for (const char* nombre : kTablas) {
            const db::TableDef& t = base->table(QString::fromLatin1(nombre));
            for (const auto& r : base->select(QStringLiteral("SELECT * FROM {%1} LIMIT 3").arg(t.name)))
                claves() << r.value(0).toString();
        }
        return base;
    }();
    static const QStringList antes = volcado(*destino);
    FuzzedDataProvider d(data, size);

    hacerOrigen(d, ruta("origen.mdb"));
    db::Transaction intento(*destino);
    const qint64 cambios = destino->changeCount();
    try {
        database::importarCatalogo(*destino, ruta("origen.mdb"));
    } catch (const db::Error& e) {
        FUZZ_CHECK(!e.text().isEmpty(), QString());
        FUZZ_CHECK(destino->transactionDepth() == 1, e.text());
        // An import that failed before it wrote any row has left every row as it was; one that
        // had written some must have undone them all.
        if (destino->changeCount() != cambios) FUZZ_CHECK(volcado(*destino) == antes, e.text());
    }
    intento.rollback();
    return 0;
}
