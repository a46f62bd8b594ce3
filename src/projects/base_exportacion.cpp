#include "projects/base_exportacion.h"

#include <QDir>
#include <QFileInfo>

#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "projects/copia_proyectos.h"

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

namespace {

db::Error falloAlCrear(const QString& destino, const QString& motivo) {
    return db::Error(db::ErrorCode::Other, QStringLiteral("No se pudo crear la base de datos de exportación '%1': %2")
                                               .arg(QDir::toNativeSeparators(destino), motivo));
}

}  // namespace

BaseExportacionNueva::BaseExportacionNueva(const QString& destino)
    : destino_(destino), provisional_(files::enConstruccion(destino)) {
    // What is wrong with the name or its folder is said as it is, before anything is made:
    // SQLite would only say that it cannot open a file.
    if (const QString motivo = files::porQueNoSePuedeCrear(destino, files::maximoRutaBase()); !motivo.isEmpty())
        throw falloAlCrear(destino_, motivo);
    // What an export cut short left under the working name, with its journal.
    files::quitarConstruccion(provisional_);
    try {
        // The table and its index go in together; the file is closed again and opened as any
        // export file is, with the layout it holds.
        db::Database::create(provisional_, esquema_exportacion());
        base_ = abrir_base_proyectos(provisional_, db::Database::Mode::Shared);
    } catch (const db::Error& e) {
        // A file started and then failed (a full medium, a journal that cannot be written) goes.
        files::quitarConstruccion(provisional_);
        throw falloAlCrear(destino_, e.text());
    }
}

BaseExportacionNueva::~BaseExportacionNueva() {
    base_.reset();
    if (!puesta_) files::quitarConstruccion(provisional_);
}

db::Database& BaseExportacionNueva::base() { return *base_; }

bool BaseExportacionNueva::poner() {
    // Closed first: the file is whole on the disk, with no journal beside it.
    base_.reset();
    if (files::ponerEnSuSitio(provisional_, destino_)) {
        puesta_ = true;
        return true;
    }
    files::quitarConstruccion(provisional_);
    // Whatever came to the path meanwhile is never replaced.
    if (QFileInfo::exists(destino_) || QFileInfo(destino_).isSymLink()) return false;
    throw falloAlCrear(destino_, QStringLiteral("No se le puede dar ese nombre."));
}

void crear_base_exportacion(const QString& destino) {
    if (destino.isEmpty() || QFileInfo::exists(destino)) return;
    BaseExportacionNueva nueva(destino);
    nueva.poner();
}

}  // namespace projects
