#include "common/pagina_rota.h"

#include <QFile>
#include <QtEndian>
#include <sqlite3.h>

namespace testing_support {

namespace {

// The file's page size and the root page of the table or index; 0 when there is none.
struct Arbol {
    int tamanyoPagina = 0;
    qint64 raiz = 0;
};

Arbol arbolDe(const QString& ruta, const QString& nombre) {
    Arbol a;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray texto = nombre.toUtf8();
        if (sqlite3_prepare_v2(h, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                  "WHERE type IN ('table', 'index') AND name = ? COLLATE NOCASE",
                               -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(st, 1, texto.constData(), int(texto.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            a.raiz = sqlite3_column_int64(st, 0);
            a.tamanyoPagina = sqlite3_column_int(st, 1);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return a;
}

}  // namespace

bool romperFinal(const QString& ruta, const QString& nombre) {
    const Arbol arbol = arbolDe(ruta, nombre);
    if (arbol.raiz <= 0 || arbol.tamanyoPagina <= 0) return false;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite)) return false;
    // Down the right-most edge of the tree to the page that holds the last rows.
    qint64 pagina = arbol.raiz;
    bool interior = false;
    for (;;) {
        const qint64 cabecera = (pagina - 1) * arbol.tamanyoPagina + (pagina == 1 ? 100 : 0);
        if (!f.seek(cabecera)) return false;
        const QByteArray c = f.read(12);
        if (c.size() < 12) return false;
        if (c[0] == 0x05 || c[0] == 0x02) {   // an interior page: its right-most child follows
            pagina = qFromBigEndian<quint32>(c.constData() + 8);
            interior = true;
            continue;
        }
        if ((c[0] != 0x0D && c[0] != 0x0A) || !interior) return false;   // one page only
        // A page kind that no page has: SQLite finds the page malformed when it comes to it.
        f.seek(cabecera);
        f.write(QByteArray(1, '\x42'));
        break;
    }
    // A new change count (and its copy, which says the header's page count holds), so that a
    // connection already open reads the file again instead of its cached pages.
    f.seek(24);
    const quint32 cambios = qFromBigEndian<quint32>(f.read(4).constData()) + 1;
    char bytes[4];
    qToBigEndian(cambios, bytes);
    f.seek(24);
    f.write(bytes, 4);
    f.seek(92);
    f.write(bytes, 4);
    return true;
}

QString codigoRelleno(int i) { return QString::number(i, 36).rightJustified(3, QLatin1Char('0')).toUpper(); }

PaginaRota::PaginaRota(const QString& ruta, const QString& nombre) : ruta_(ruta) {
    QFile f(ruta_);
    if (f.open(QIODevice::ReadOnly)) sana_ = f.readAll();
    rota_ = !sana_.isEmpty() && romperFinal(ruta_, nombre);
}

PaginaRota::~PaginaRota() {
    if (!rota_) return;
    // The sound bytes carry the change count before the damage: an open connection sees a
    // change and reads the file again.
    QFile f(ruta_);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(sana_);
}

}  // namespace testing_support
