/*
 * Helpers for the shell's tests: they build sample program folders and databases, leave files
 * half-written or damaged, read a table's page layout straight from the SQLite file bytes, drive
 * the event loop, and back the fakes declared in the header. The page helpers first ask the
 * database for a table's root page and the page size. They then work on raw bytes at offset (page
 * - 1) × page size; page 3 of a 4096-byte-page file, for example, starts at byte 8192.
 */
#include "shell_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

#include "common/eventos.h"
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
    r.carpetaTemporal = otros;
    return r;
}

void hastaTrasPintar(shell::AplicacionVortelin& app) {
    const shell::TrasPintar& t = app.trasPintar();
    // The paint and the queued steps take a few turns of the loop, never a wait.
    for (int vuelta = 0; vuelta < 100 && (!t.pintada() || t.pendiente()); ++vuelta) QApplication::processEvents();
    if (!t.pintada() || t.pendiente()) throw std::runtime_error("the main window was not painted");
}

int hastaElFin() {
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(kNoTermino); });
    limite.start(testing_support::kLimiteDeEspera);
    return QApplication::exec();
}

void baseDeMuestra(const QString& ruta, const QVariant& usuario, bool sinFila) {
    testing_support::makeSampleDatabase(ruta);
    auto d = db::Database::open(ruta, database::layout());
    if (sinFila)
        d->exec(QStringLiteral("DELETE FROM {usuario}"));
    else
        d->exec(QStringLiteral("UPDATE {usuario} SET {usuario:usuario} = ?"), {usuario});
}

void anyadirFilasDeProyectos(const QString& ruta, int filas, const QString& descripcion) {
    auto d = db::Database::open(ruta, database::layout());
    db::Transaction t(*d);
    // Rows are numbered by i: i = 257 gives Nombre "P002" (257 / 100, padded to three digits) and
    // Linea 57.
    for (int i = 0; i < filas; ++i)
        d->insert(database::tables::Project,
                  db::Record({"Nombre", "Linea", "Codigo", "Descripcion"},
                             {QStringLiteral("P%1").arg(i / 100, 3, 10, QLatin1Char('0')), i % 100, "SL270/1K", descripcion}));
    t.commit();
}

void baseAMedioEscribir(const QString& ruta) {
    testing_support::TempFolder carpeta;
    const QString base = carpeta.file("Vane.mdb");
    baseDeMuestra(base);
    auto d = db::Database::open(base, database::layout());
    // A small cache makes the transaction write its pages to the file before its end.
    d->exec(QStringLiteral("PRAGMA cache_size=2"));
    db::Transaction t(*d);
    for (int i = 0; i < 400; ++i)
        d->insert(database::tables::Project, db::Record({"Nombre", "Linea", "Codigo", "Descripcion"},
                                                        {QStringLiteral("CORTADO%1").arg(i / 100), i % 100, "SL270/1K",
                                                         QString(60, 'x')}));
    // The check runs while `t` is still uncommitted, so an empty journal means no page reached the
    // file and there would be nothing half-written to copy.
    if (QFileInfo(base + "-journal").size() == 0) throw std::runtime_error("the write left no journal");
    // QFile::copy refuses to overwrite, so each destination (file, then journal) is removed first;
    // copying while the transaction is open keeps its unfinished pages in the copy.
    for (const QString& sufijo : {QString(), QStringLiteral("-journal")}) {
        QFile::remove(ruta + sufijo);
        if (!QFile::copy(base + sufijo, ruta + sufijo)) throw std::runtime_error("cannot copy the half-written file");
    }
}

void danyarPagina(const QString& ruta, const QString& tablaOIndice, bool cabecera) {
    qint64 pagina = 0, tamanyo = 0;
    {
        auto d = db::Database::open(ruta, database::layout());
        pagina = d->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {tablaOIndice}).toLongLong();
        tamanyo = d->scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    // A name missing from sqlite_master gives a null rootpage, which reads as 0 and is rejected
    // here.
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

void anularBytes(const QString& ruta, qint64 desde, qint64 hasta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(desde)) throw std::runtime_error("cannot open the fixture");
    // Both ends count, so desde 100 and hasta 199 write 100 zero bytes.
    f.write(QByteArray(hasta - desde + 1, '\0'));
}

namespace {

// A variable-length whole number of the file format, read at `p`.
qint64 leerVarint(const QByteArray& d, qint64& p) {
    // Each byte adds its low 7 bits, most significant first, while its top bit is set; a ninth
    // byte adds all 8 bits. For example, 0x81 0x00 reads as 128, and `p` is left just past the
    // last byte read.
    qint64 v = 0;
    for (int i = 0; i < 9; ++i) {
        const quint8 b = quint8(d[p++]);
        if (i == 8) return (v << 8) | b;
        v = (v << 7) | (b & 0x7f);
        if (!(b & 0x80)) break;
    }
    return v;
}

qint64 leerEntero(const QByteArray& d, qint64 p, int bytes) {
    qint64 v = 0;
    // Big-endian and unsigned: the bytes 0x01 0x02 read as 258.
    for (int i = 0; i < bytes; ++i) v = (v << 8) | quint8(d[p + i]);
    return v;
}

}  // namespace

HojaDeTabla hojaDeTabla(const QString& ruta, const QString& tabla, int n) {
    qint64 raiz = 0, tamanyo = 0;
    {
        auto d = db::Database::open(ruta, database::layout());
        raiz = d->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {tabla}).toLongLong();
        tamanyo = d->scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    const QByteArray d = leerFichero(ruta);
    const qint64 r = (raiz - 1) * tamanyo;
    // The first page of a table over several pages lists its pages of rows, each with the
    // last row number it holds.
    if (quint8(d[r]) != 0x05 || n + 1 >= leerEntero(d, r + 3, 2))
        throw std::runtime_error("the table does not span that many pages");
    // The cell offsets follow the 12-byte interior header, two bytes each, counted from the page's
    // start.
    const auto celda = [&](int i) { return r + leerEntero(d, r + 12 + 2 * i, 2); };
    HojaDeTabla h;
    h.tamanyo = tamanyo;
    // A cell opens with the 4-byte number of the child page, then a varint holding the highest row
    // number in that child.
    h.inicio = (leerEntero(d, celda(n), 4) - 1) * tamanyo;
    qint64 p = celda(n) + 4;
    h.ultima = leerVarint(d, p);
    if (n > 0) {
        p = celda(n - 1) + 4;
        // The first row is the previous child's highest plus one; for n = 0 it stays 0.
        h.primera = leerVarint(d, p) + 1;
    }
    return h;
}

QMap<QString, QVector<db::Record>> contenido(const QString& ruta) {
    QMap<QString, QVector<db::Record>> out;
    auto d = db::Database::open(ruta, database::layout());
    for (const auto& t : database::layout().tables()) out[t.name] = d->rows(t.name);
    return out;
}

void mismasFilas(const QVector<db::Record>& a, const QVector<db::Record>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].values(), b[i].values()) << "fila " << i;
}

QByteArray leerFichero(const QString& ruta) {
    QFile f(ruta);
    // An unreadable file gives empty bytes, not an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void escribirFichero(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the fixture");
    f.write(datos);
}

QMap<QString, QByteArray> archivosConSusBytes(const QString& carpeta) {
    QMap<QString, QByteArray> archivos;
    for (const QString& f : QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System))
        archivos[f] = leerFichero(QDir(carpeta).filePath(f));
    return archivos;
}

void enlazar(const QString& destino, const QString& enlace) {
    if (::symlink(QFile::encodeName(destino).constData(), QFile::encodeName(enlace).constData()) != 0)
        throw std::runtime_error("cannot make the link");
}

QString textoEnlace(const QString& ruta) {
    char texto[4096];
    const ssize_t n = ::readlink(QFile::encodeName(ruta).constData(), texto, sizeof texto);
    // readlink adds no terminator, so only the `n` bytes it reports are taken; a failure, as on a
    // path that is no link, gives an empty string.
    return n < 0 ? QString() : QFile::decodeName(QByteArray(texto, int(n)));
}

void CargaGrabada::paso(const QString& p) {
    // The step is recorded before it can throw, so `pasos` ends with the failing step; the match
    // is by prefix, so "llenar" fails at the first llenar step.
    pasos << p;
    if (!fallarEn.isEmpty() && p.startsWith(fallarEn))
        throw db::Error(db::ErrorCode::Other, QStringLiteral("Fallo de prueba en %1").arg(p));
}

PizarraFalsa::PizarraFalsa(const QString& caption) : caption_(caption), ventana_(new QWidget) {
    ventana_->setWindowTitle(caption);
    modelo_.preparar_apertura();
}

PizarraFalsa::~PizarraFalsa() {
    // The QPointer is null if the window was already deleted; a window that was given a parent is
    // left for the parent to delete.
    if (ventana_ && !ventana_->parent()) delete ventana_;
}

bool PizarraFalsa::cerrar() {
    // Every call is counted, refused ones included, and `alCerrar` runs before the answer is
    // given.
    ++cierres;
    if (alCerrar) alCerrar();
    return aceptaCerrar;
}

bool PizarraFalsa::preguntarCierre() {
    if (alPreguntar) alPreguntar();
    return aceptaCerrar;
}

}  // namespace shell_test
