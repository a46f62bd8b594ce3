#include "projects/base_exportacion.h"

#include <QDir>
#include <QFileInfo>

#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/files.h"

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
    // The file is made whole under a hidden name beside its own and given the path by one
    // rename, so that a kill or a failure at any moment leaves no file at the path or a whole
    // one, never an empty or half-made file that would refuse every later export to it.
    const QString provisional = files::enConstruccion(destino);
    auto fallo = [&destino](const db::Error& e) {
        return db::Error(e.code(), QStringLiteral("No se pudo crear la base de datos de exportación '%1': %2")
                                       .arg(QDir::toNativeSeparators(destino), e.text()));
    };
    // What an export cut short left under that name, with its journal.
    files::quitarConstruccion(provisional);
    try {
        // The table and its index go in together; the file is closed again on return.
        db::Database::create(provisional, esquema_exportacion());
    } catch (const db::Error& e) {
        // A file that could not be made at all (missing folder, read-only medium) is the
        // export's opening of the path to report. One that was started and then failed (a full
        // medium, a journal that cannot be written) goes, and the failure is passed on.
        if (!QFileInfo::exists(provisional)) return;
        files::quitarConstruccion(provisional);
        throw fallo(e);
    }
    if (!files::ponerEnSuSitio(provisional, destino)) {
        files::quitarConstruccion(provisional);
        // A file that came to the path meanwhile is never replaced: it stays as it is, and the
        // export adds to it as to any file that was there.
        if (QFileInfo::exists(destino)) return;
        throw fallo(db::Error(db::ErrorCode::Other, QStringLiteral("no se le puede dar ese nombre.")));
    }
}

}  // namespace projects
