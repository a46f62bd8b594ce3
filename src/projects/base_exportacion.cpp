#include "projects/base_exportacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "database/layout.h"
#include "platform/db/database.h"

namespace projects {

namespace {

db::Schema construir() {
    using db::FieldDef;
    using db::Kind;
    auto texto = [](const char* n, int tam, bool clave = false) { return FieldDef{n, Kind::Text, tam, clave}; };
    auto entero = [](const char* n, bool clave = false) { return FieldDef{n, Kind::Integer, 0, clave}; };
    db::TableDef t{QString::fromLatin1(database::tables::Project),
                   {texto("Nombre", 30, true), entero("Linea", true), texto("Empresa", 3), texto("Codigo", 12),
                    entero("Pos_x"), entero("Pos_y"), FieldDef{"Fecha", Kind::DateTime, 0, false}, entero("fila"),
                    entero("columna"), entero("Escalar"), entero("Escalar1"), texto("Descripcion", 50),
                    texto("Tipo", 8), FieldDef{"Cantidad", Kind::Double, 0, false}},
                   {db::IndexDef{"PrimaryKey", {"Nombre", "Linea"}, true, true}}};
    return db::Schema({t});
}

}  // namespace

const db::Schema& esquema_exportacion() {
    static const db::Schema esquema = construir();
    return esquema;
}

void crear_base_exportacion(const QString& destino) {
    if (destino.isEmpty() || QFileInfo::exists(destino)) return;
    try {
        // The table and its index go in together; the file is closed again on return.
        db::Database::create(destino, esquema_exportacion());
    } catch (const db::Error& e) {
        // A file that could not be made at all is the export's opening to report. One that was
        // started and then failed (a full medium, a journal that cannot be written) would stay
        // behind without its table: it is ours, made a moment ago, so it goes, and the failure
        // is passed on.
        if (!QFileInfo::exists(destino)) return;
        for (const QString& sufijo : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            if (QFileInfo(destino + sufijo).isFile()) QFile::remove(destino + sufijo);
        throw db::Error(e.code(), QStringLiteral("No se pudo crear la base de datos de exportación '%1': %2")
                                      .arg(QDir::toNativeSeparators(destino), e.text()));
    }
}

}  // namespace projects
