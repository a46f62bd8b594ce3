#include "shell_fixture.h"

#include <QFile>
#include <stdexcept>

#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "sample.h"

namespace shell_test {

shell::AplicacionVortelin::Opciones programaDeMuestra(const QString& carpeta, const QString& otros) {
    const QDir c(carpeta), o(otros);
    baseDeMuestra(c.filePath(QStringLiteral("Vane.mdb")));
    sample::drawBitmaps(c.filePath(QStringLiteral("BMP")));
    shell::AplicacionVortelin::Opciones r;
    r.carpetaAplicacion = carpeta;
    r.rutaBloqueo = o.filePath(QStringLiteral("vortelin.lock"));
    r.ficheroIni = o.filePath(QStringLiteral("vortelin.ini"));
    return r;
}

void baseDeMuestra(const QString& ruta, const QVariant& usuario, bool sinFila) {
    testing_support::makeSampleDatabase(ruta);
    auto d = db::Database::open(ruta, database::layout());
    if (sinFila)
        d->exec(QStringLiteral("DELETE FROM {usuario}"));
    else
        d->exec(QStringLiteral("UPDATE {usuario} SET {usuario:usuario} = ?"), {usuario});
}

void danyarPagina(const QString& ruta, const QString& tablaOIndice, bool cabecera) {
    qint64 pagina = 0, tamanyo = 0;
    {
        auto d = db::Database::open(ruta, database::layout());
        pagina = d->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {tablaOIndice}).toLongLong();
        tamanyo = d->scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    if (pagina < 2) throw std::runtime_error("no such table or index in the fixture");
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite)) throw std::runtime_error("cannot open the fixture");
    if (cabecera) {
        // A page whose header names no kind of page.
        f.seek((pagina - 1) * tamanyo);
        f.write(QByteArray(1, '\x0d') + QByteArray(300, '\xff'));
    } else {
        // The cell pointers, after the page header, point outside the page.
        f.seek((pagina - 1) * tamanyo + 8);
        f.write(QByteArray(200, '\xff'));
    }
}

QByteArray leerFichero(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void escribirFichero(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the fixture");
    f.write(datos);
}

void CargaGrabada::paso(const QString& p) {
    pasos << p;
    if (!fallarEn.isEmpty() && p.startsWith(fallarEn))
        throw db::Error(db::ErrorCode::Other, QStringLiteral("Fallo de prueba en %1").arg(p));
}

PizarraFalsa::PizarraFalsa(const QString& caption) : caption_(caption), ventana_(new QWidget) {
    ventana_->setWindowTitle(caption);
    modelo_.preparar_apertura();
}

PizarraFalsa::~PizarraFalsa() {
    if (ventana_ && !ventana_->parent()) delete ventana_;
}

bool PizarraFalsa::cerrar() {
    ++cierres;
    if (alCerrar) alCerrar();
    return aceptaCerrar;
}

}  // namespace shell_test
