#include "projects/base_exportacion.h"

#include <QDir>
#include <QFile>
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
    enObra_ = provisional_;
    if (!files::laAbreSqlite(provisional_)) {
        aparte_ = std::make_unique<QTemporaryDir>();
        if (!aparte_->isValid())
            throw falloAlCrear(destino_,
                               QStringLiteral("No se puede crear una carpeta temporal: %1").arg(aparte_->errorString()));
        enObra_ = aparte_->filePath(QStringLiteral("exportacion.mdb"));
    }
    try {
        // The table and its index go in together; the file is closed again and opened as any
        // export file is, with the layout it holds.
        db::Database::create(enObra_, esquema_exportacion());
        base_ = abrir_base_proyectos(enObra_, db::Database::Mode::Shared);
    } catch (const db::Error& e) {
        // A file started and then failed (a full medium, a journal that cannot be written) goes.
        files::quitarConstruccion(enObra_);
        throw falloAlCrear(destino_, e.text());
    }
}

BaseExportacionNueva::~BaseExportacionNueva() {
    base_.reset();
    if (!puesta_) files::quitarConstruccion(provisional_);
    // A folder apart goes with what it holds.
}

db::Database& BaseExportacionNueva::base() { return *base_; }

bool BaseExportacionNueva::poner() {
    // Closed first: the file is whole on the disk, with no journal beside it.
    base_.reset();
    // A file made apart comes whole under the working name, by plain writes that SQLite's
    // limit on a path does not bind.
    if (aparte_ && !QFile::copy(enObra_, provisional_)) {
        files::quitarConstruccion(provisional_);
        throw falloAlCrear(destino_, QStringLiteral("No se puede escribir en la carpeta '%1'.")
                                         .arg(QDir::toNativeSeparators(QFileInfo(destino_).absolutePath())));
    }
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
