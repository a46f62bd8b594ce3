// A project's rows, as a damaged or hand-made database may hold them (any value in any field,
// lines missing or repeated, unknown codes, continuation rows out of place), loaded into a
// board: the read either fails with a database error or gives a board whose grid, boxes and
// annotations stay inside their arrays and agree with each other; and that board, saved to
// rows and loaded again, gives the same grid, boxes and texts.

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <set>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/program_state.h"
#include "comun.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "projects/almacen.h"
#include "projects/filas_proyecto.h"
#include "sample.h"

namespace {

const QString kNombre = QStringLiteral("P");

struct Entorno {
    std::unique_ptr<db::Database> base;
    QStringList codigos;  // some of the catalogue's component codes
    QString insertar;     // the INSERT of one Project row, every field bound
};

Entorno& entorno() {
    static Entorno e = [] {
        Entorno e;
        // The catalogue in memory, its pictures in the target's folder.
        sample::drawBitmaps(QDir(fuzz::carpeta().path()).filePath(QStringLiteral("BMP")));
        e.base = fuzz::muestraEnMemoria();
        for (const auto& r : e.base->select(QStringLiteral("SELECT {Componentes.Codigo} FROM {Componentes}")))
            e.codigos << r.text(QStringLiteral("Codigo"));
        e.codigos = e.codigos.mid(0, 12);
        e.insertar = e.base->sql(QStringLiteral(
            "INSERT INTO {Project} ({Project:Nombre}, {Project:Linea}, {Project:Empresa}, {Project:Codigo}, "
            "{Project:Pos_x}, {Project:Pos_y}, {Project:Fecha}, {Project:Fila}, {Project:Columna}, "
            "{Project:Escalar}, {Project:Escalar1}, {Project:Descripcion}, {Project:Tipo}, {Project:Cantidad}, "
            "{Project:Coste}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        return e;
    }();
    return e;
}

// A number field's value: mostly what a project holds, sometimes anything a file can hold.
QVariant numero(FuzzedDataProvider& d, int desde, int hasta) {
    switch (d.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: return QVariant();
    case 1: return d.ConsumeIntegral<int>();
    case 2: return d.ConsumeFloatingPoint<double>();
    case 3: return fuzz::texto(d, 8);
    case 4: return QVariant::fromValue(d.ConsumeIntegral<qint64>());
    default: return d.ConsumeIntegralInRange<int>(desde, hasta);
    }
}

QVariant codigo(FuzzedDataProvider& d, int& texto) {
    const QStringList& codigos = entorno().codigos;
    switch (d.ConsumeIntegralInRange<int>(0, 11)) {
    case 0: return QVariant();
    case 1: return fuzz::texto(d, 14);
    case 2: return projects::kCodigoAlinear;
    case 3: texto = 0; return projects::kCodigoTexto;
    case 4: return projects::kCodigoTexto + QString::number(++texto);
    case 5: return projects::kCodigoTexto + QString::number(d.ConsumeIntegralInRange<int>(0, 3));
    case 6: return projects::kCodigoFormato;
    case 7: return projects::kCodigoFormato + QString::number(d.ConsumeIntegralInRange<int>(1, 3));
    default: return codigos.isEmpty() ? QVariant() : codigos[d.ConsumeIntegralInRange<int>(0, int(codigos.size()) - 1)];
    }
}

// A Descripcion: free text, or pairs of a format row, well made or not.
QVariant descripcion(FuzzedDataProvider& d) {
    if (d.ConsumeIntegralInRange<int>(0, 2) != 0) {
        if (d.ConsumeIntegralInRange<int>(0, 4) == 0) return QVariant();
        return fuzz::texto(d, 80);
    }
    static const char* claves[] = {"izquierda", "arriba", "ancho", "alto", "puntos", "negrita", "cursiva", "fondo", "fuente"};
    QString t;
    for (int n = d.ConsumeIntegralInRange<int>(1, 5); n > 0 && d.remaining_bytes() > 0; --n) {
        t += QString::fromLatin1(claves[d.ConsumeIntegralInRange<int>(0, 8)]) + QLatin1Char('=');
        switch (d.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: t += QString::number(d.ConsumeFloatingPoint<double>(), 'g', 17); break;
        case 1: t += QString::number(d.ConsumeIntegralInRange<int>(-2, 400)); break;
        default: t += fuzz::texto(d, 12); break;
        }
        t += QLatin1Char(';');
    }
    return t.left(255);
}

QVariant textoLibre(FuzzedDataProvider& d, size_t maximo) {
    if (d.ConsumeIntegralInRange<int>(0, 4) == 0) return QVariant();
    return fuzz::texto(d, maximo);
}

// Every check of a loaded board; `donde` names the load in the message.
void comprobar(const board::BoardModel& p, const char* donde) {
    const board::Rejilla& g = p.rejilla;
    FUZZ_CHECK(g.num_columnas >= 0 && g.num_columnas <= board::kColumnas, QString::fromLatin1(donde));
    std::set<int> vistas;
    for (int c = 1; c <= board::kColumnas; ++c) {
        const int n = g.filas_columna(c);
        FUZZ_CHECK(n >= 0 && n <= board::kFilas, QString::fromLatin1(donde));
        if (c > g.num_columnas) FUZZ_CHECK(n == 0, QString::fromLatin1(donde));
        for (int r = 1; r <= board::kFilas; ++r) {
            const int k = g.matriz(r, c);
            if (r > n) {
                FUZZ_CHECK(k == 0, QString::fromLatin1(donde));
                continue;
            }
            // A column's boxes fill its rows from the bottom, each box in one cell only.
            FUZZ_CHECK(k >= 1 && p.existe_imagen(k), QString::fromLatin1(donde));
            FUZZ_CHECK(vistas.insert(k).second, QString::fromLatin1(donde));
        }
    }
    // Every box loaded stands in the grid.
    FUZZ_CHECK(vistas.size() == p.indices_imagen().size(), QString::fromLatin1(donde));
    FUZZ_CHECK(p.texto_maximo() <= board::kAnotaciones, QString::fromLatin1(donde));
    for (int t : p.indices_texto()) FUZZ_CHECK(p.cuadros_usados(t) == 1, QString::fromLatin1(donde));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(true);
    Entorno& e = entorno();
    FuzzedDataProvider d(data, size);

    e.base->exec(QStringLiteral("DELETE FROM {Project}"));
    QSqlQuery q(e.base->connection());
    if (!q.prepare(e.insertar)) fuzz::roto("INSERT", q.lastError().text());
    int texto = 0;
    const int filas = d.ConsumeIntegralInRange<int>(0, 60);
    for (int linea = 1; linea <= filas && d.remaining_bytes() > 0; ++linea) {
        const int orden = d.ConsumeIntegralInRange<int>(0, 9);
        q.addBindValue(orden == 0 ? QStringLiteral("*") + kNombre : kNombre);
        q.addBindValue(orden == 1 ? numero(d, -2, 70) : QVariant(linea));
        q.addBindValue(textoLibre(d, 4));
        q.addBindValue(codigo(d, texto));
        q.addBindValue(numero(d, -100, 3000));
        q.addBindValue(numero(d, -100, 3000));
        q.addBindValue(d.ConsumeBool() ? QVariant() : QVariant(fuzz::texto(d, 20)));
        q.addBindValue(numero(d, -2, 18));
        q.addBindValue(numero(d, -2, 18));
        q.addBindValue(numero(d, 0, 200));
        q.addBindValue(numero(d, 0, 200));
        q.addBindValue(descripcion(d));
        q.addBindValue(textoLibre(d, 60));
        q.addBindValue(numero(d, 0, 0xFFFFFF));
        q.addBindValue(numero(d, 0, 100));
        // A row the engine refuses (a repeated line) is simply not there.
        (void)q.exec();
    }

    board::EstadoPrograma estado;
    estado.ruta_app = fuzz::carpeta().path();
    auto buscar = [&e](const QString& c) { return board::buscar_componente(*e.base, c); };

    std::vector<projects::FilaProyecto> leidas;
    try {
        leidas = projects::filas_proyecto(*e.base, kNombre);
    } catch (const db::Error&) {
        return 0;  // reported to the user; nothing loaded
    }
    board::BoardModel pizarra;
    try {
        (void)projects::filas_a_pizarra(leidas, pizarra, estado, buscar);
    } catch (const std::exception&) {
        return 0;  // reported, and the caller gives the board back as it was
    }
    comprobar(pizarra, "carga");

    // Saved and loaded again, the board is the same: every box at its place and of its size,
    // every annotation with its text and format.
    projects::DatosGrabacion datos;
    datos.nombre = kNombre;
    datos.empresa = QStringLiteral("ABC");
    datos.zoom = estado.escalar;
    const auto guardadas = projects::pizarra_a_filas(pizarra, datos);
    board::BoardModel otra;
    board::EstadoPrograma estado2;
    estado2.ruta_app = estado.ruta_app;
    (void)projects::filas_a_pizarra(guardadas, otra, estado2, buscar);
    comprobar(otra, "segunda carga");
    // The boxes are numbered again in grid order, so cells are compared by what they hold.
    FUZZ_CHECK(otra.rejilla.num_columnas == pizarra.rejilla.num_columnas, QStringLiteral("columnas"));
    for (int c = 1; c <= pizarra.rejilla.num_columnas; ++c) {
        FUZZ_CHECK(otra.rejilla.filas_columna(c) == pizarra.rejilla.filas_columna(c), QString::number(c));
        for (int r = 1; r <= pizarra.rejilla.filas_columna(c); ++r) {
            const board::Caja& a = pizarra.caja_en(r, c);
            const board::Caja& b = otra.caja_en(r, c);
            FUZZ_CHECK(b.tag == a.tag && b.left == a.left && b.top == a.top && b.width == a.width &&
                           b.height == a.height,
                       QStringLiteral("%1,%2").arg(r).arg(c));
        }
    }
    FUZZ_CHECK(otra.indices_texto() == pizarra.indices_texto(), QStringLiteral("anotaciones"));
    for (int t : pizarra.indices_texto()) {
        const board::Anotacion& a = pizarra.texto(t);
        const board::Anotacion& b = otra.texto(t);
        FUZZ_CHECK(b.texto == a.texto, a.texto);
        FUZZ_CHECK(b.fuente == a.fuente && b.tamanyo == a.tamanyo && b.negrita == a.negrita &&
                       b.cursiva == a.cursiva && b.color_texto == a.color_texto && b.color_fondo == a.color_fondo &&
                       b.left == a.left && b.top == a.top && b.width == a.width && b.height == a.height,
                   QStringLiteral("formato de %1").arg(t));
    }
    return 0;
}
