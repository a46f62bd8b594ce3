#include "projects/base_exportacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/carpeta_temporal.h"
#include "platform/files/cerrojo.h"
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

// A full disk said of the folder `carpeta` (named as `que`); any other failure as it is.
db::Error enCarpeta(const db::Error& e, const QString& carpeta, const QString& que) {
    if (e.code() != db::ErrorCode::DiskFull) return e;
    return db::Error(db::ErrorCode::DiskFull, files::porQueNoSeEscribe(carpeta, ENOSPC, que));
}

// The name of the file made apart, in its temporary folder.
const QString kNombreAparte = QStringLiteral("exportacion.mdb");

}  // namespace

db::Error en_la_carpeta_de(const db::Error& e, const QString& ruta) {
    return enCarpeta(e, QFileInfo(ruta).absolutePath(), files::kLaCarpeta);
}

BaseExportacionNueva::BaseExportacionNueva(const QString& destino)
    : destino_(destino), provisional_(files::enConstruccion(destino)) {
    // What is wrong with the name or its folder is said as it is, before anything is made:
    // SQLite would only say that it cannot open a file.
    if (const QString motivo = files::porQueNoSePuedeCrear(destino, files::maximoRutaBase()); !motivo.isEmpty())
        throw falloAlCrear(destino_, motivo);
    // The name is this export's alone until it ends: an export to the same new file going on
    // (in another copy of the program, or of another user) holds it, and its working file is
    // never touched. A file system without locks has none to hold.
    cerrojo_ = std::make_unique<files::CerrojoDeArchivo>(provisional_ + files::kSufijoCerrojo);
    switch (cerrojo_->estado()) {
    case files::CerrojoDeArchivo::Estado::Ocupado: throw falloAlCrear(destino_, kOtraExportacion);
    case files::CerrojoDeArchivo::Estado::Fallo:
        throw falloAlCrear(destino_, files::porQueNoSeEscribe(QFileInfo(destino_).absolutePath(), cerrojo_->error()));
    case files::CerrojoDeArchivo::Estado::Tomado:
    case files::CerrojoDeArchivo::Estado::SinCerrojos: break;
    }
    // What an export cut short left under the working name, with its journal (nobody else's:
    // every export to this file holds the name while it works), and in the temporary folders
    // of exports killed while they worked there.
    files::quitarConstruccion(provisional_);
    files::quitarCarpetasTemporalesAbandonadas();
    enObra_ = provisional_;
    if (!files::laAbreSqlite(provisional_)) {
        aparte_ = std::make_unique<files::CarpetaTemporal>();
        if (!aparte_->valida()) throw falloAlCrear(destino_, aparte_->motivo());
        enObra_ = aparte_->archivo(kNombreAparte);
        if (!files::laAbreSqlite(enObra_))
            throw falloAlCrear(destino_, QStringLiteral("La ruta de %1 '%2' es demasiado larga.")
                                             .arg(files::kLaCarpetaTemporal, QDir::toNativeSeparators(aparte_->dentro())));
    }
    try {
        // The table and its index go in together; the file is closed again and opened as any
        // export file is, with the layout it holds.
        db::Database::create(enObra_, esquema_exportacion());
        base_ = abrir_base_proyectos(enObra_, db::Database::Mode::Shared);
    } catch (const db::Error& e) {
        // A file started and then failed (a full medium, a journal that cannot be written) goes.
        files::quitarConstruccion(enObra_);
        throw falloAlCrear(destino_, enSuCarpeta(e).text());
    }
}

BaseExportacionNueva::~BaseExportacionNueva() {
    base_.reset();
    if (!puesta_) files::quitarConstruccion(provisional_);
    // A folder apart goes with what it holds.
}

db::Database& BaseExportacionNueva::base() { return *base_; }

db::Error BaseExportacionNueva::enSuCarpeta(const db::Error& e) const {
    return aparte_ ? enCarpeta(e, aparte_->dentro(), files::kLaCarpetaTemporal) : en_la_carpeta_de(e, destino_);
}

bool BaseExportacionNueva::poner() {
    // Closed first: the file is whole on the disk, with no journal beside it.
    base_.reset();
    // A file made apart comes whole under the working name, by plain writes that SQLite's
    // limit on a path does not bind.
    if (aparte_) {
        bool alLeer = false;
        if (const int error = files::copiarNuevo(enObra_, provisional_, &alLeer)) {
            files::quitarConstruccion(provisional_);
            throw falloAlCrear(destino_, alLeer ? files::porQueNoSeEscribe(aparte_->dentro(), error,
                                                                          files::kLaCarpetaTemporal)
                                                : files::porQueNoSeEscribe(QFileInfo(destino_).absolutePath(), error));
        }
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
