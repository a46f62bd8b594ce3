#include "sample.h"

#include <QFile>

#include "database/layout.h"
#include "platform/db/database.h"

// The catalogue is a resource of a static library: it must be registered by hand, from
// outside any namespace, before it can be read.
static void registrarCatalogo() { Q_INIT_RESOURCE(sample); }

namespace sample {

QStringList statements() {
    registrarCatalogo();
    QFile f(":/sample/sample_catalogue.sql");
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(db::ErrorCode::FileNotFound, "No se encuentra el catálogo de ejemplo.");
    const QString all = QString::fromUtf8(f.readAll());
    QStringList out;
    QString current;
    for (const QString& line : all.split('\n')) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith("--")) continue;
        current += line + '\n';
        if (t.endsWith(';')) {
            out << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) out << current.trimmed();
    return out;
}

std::unique_ptr<db::Database> buildDatabase(const QString& path) {
    auto d = db::Database::create(path, database::layout());
    db::Transaction t(*d);
    for (const QString& s : statements()) d->exec(s);
    t.commit();
    return d;
}

}  // namespace sample
