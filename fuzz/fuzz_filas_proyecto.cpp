// A project's rows, as a damaged or hand-made database may hold them (any value in any field,
// lines missing or repeated, unknown codes, continuation rows out of place, components coded
// as other rows are), loaded into a board: the read either fails with a database error or gives
// a board whose grid, boxes and annotations stay inside their arrays and agree with each other,
// with every place and size within what the program can make; and that board, saved to rows
// and loaded again, gives the same grid, boxes (indexes included), column edges and texts, and
// keeps the same boxes it cannot show. The rows as read and as saved, taken by a copy into the
// export file's table (or refused, naming why) and back into the main one, are the rows a copy
// straight into the main table gives.

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/program_state.h"
#include "comun.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "projects/almacen.h"
#include "projects/base_exportacion.h"
#include "projects/filas_copia.h"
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
        // Components coded as the rows that are not boxes.
        for (const QString& codigo : {projects::kCodigoFormato, projects::kCodigoFormato + QStringLiteral("1"),
                                      projects::kCodigoTexto, projects::kCodigoTexto + QStringLiteral("1"),
                                      projects::kCodigoAlinear}) {
            e.base->exec(QStringLiteral("INSERT INTO {Componentes} ({Componentes:Codigo}, {Componentes:Descripcion}, "
                                        "{Componentes:Tipo_Componente}, {Componentes:Directorio}, "
                                        "{Componentes:Altura}, {Componentes:Anchura}) "
                                        "SELECT ?, {Componentes:Descripcion}, {Componentes:Tipo_Componente}, "
                                        "{Componentes:Directorio}, {Componentes:Altura}, {Componentes:Anchura} "
                                        "FROM {Componentes} WHERE {Componentes.Codigo} = ?"),
                         {codigo, e.codigos.value(0)});
            e.codigos << codigo;
        }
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

// A Descripcion: free text (a note of another program's box row of up to 255 characters), or
// pairs of a format row or of a run a copy carries, well made or not.
QVariant descripcion(FuzzedDataProvider& d) {
    if (d.ConsumeIntegralInRange<int>(0, 2) != 0) {
        if (d.ConsumeIntegralInRange<int>(0, 4) == 0) return QVariant();
        return fuzz::texto(d, d.ConsumeBool() ? 80 : 255);
    }
    static const char* claves[] = {"izquierda", "arriba", "ancho",    "alto",     "puntos", "negrita", "cursiva",
                                   "fondo",     "indice", "anchura",  "altura",   "fuente", "oculta",  "nota",
                                   "tipo",      "escalar1", "cantidad", "coste", "fin"};
    QString t;
    for (int n = d.ConsumeIntegralInRange<int>(1, 5); n > 0 && d.remaining_bytes() > 0; --n) {
        t += QString::fromLatin1(claves[d.ConsumeIntegralInRange<int>(0, int(std::size(claves)) - 1)]) + QLatin1Char('=');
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
    // A box without a cell waits only where there is no room for it: in a column of 16 boxes,
    // or after the 16 columns of a full board; a column not in use keeps none.
    for (int c = 1; c <= board::kColumnas; ++c)
        if (!g.sin_celda(c).empty())
            FUZZ_CHECK(c <= g.num_columnas && g.filas_columna(c) == board::kFilas, QString::fromLatin1(donde));
    if (!p.columnas_sin_sitio.empty()) FUZZ_CHECK(g.num_columnas == board::kColumnas, QString::fromLatin1(donde));
    FUZZ_CHECK(p.texto_maximo() <= board::kAnotaciones, QString::fromLatin1(donde));
    for (int t : p.indices_texto()) FUZZ_CHECK(p.cuadros_usados(t) == 1, QString::fromLatin1(donde));
    // Nothing larger or farther than the program makes: a box no larger than the largest
    // catalogue length (32,767 mm) at zoom 999, nothing beyond a zoom change's reach of the board,
    // a font size the font dialog offers.
    const double alcance = 32767.0 * 999 / 11;
    const double lado = 989 * 32767 / 2500.0;
    for (int i : p.indices_imagen()) {
        const board::Caja& c = p.imagen(i);
        FUZZ_CHECK(std::fabs(c.width) <= lado && std::fabs(c.height) <= lado, QString::fromLatin1(donde));
        FUZZ_CHECK(std::fabs(c.left) <= alcance && std::fabs(c.top) <= alcance, QString::fromLatin1(donde));
    }
    for (int t : p.indices_texto()) {
        const board::Anotacion& a = p.texto(t);
        FUZZ_CHECK(a.tamanyo >= 1 && a.tamanyo <= 512, QString::fromLatin1(donde));
        FUZZ_CHECK(std::fabs(a.left) <= alcance && std::fabs(a.top) <= alcance && std::fabs(a.width) <= alcance &&
                       std::fabs(a.height) <= alcance,
                   QString::fromLatin1(donde));
    }
}

// Rows in a copy's records, and the rows a copy's records are, each code without the blanks at
// its end (as a copy numbers a box's format rows anew).
QVector<db::Record> registros(const std::vector<projects::FilaProyecto>& filas) {
    QVector<db::Record> r;
    for (const auto& f : filas) r << projects::a_registro(f);
    return r;
}
std::vector<projects::FilaProyecto> comoFilas(const QVector<db::Record>& registros) {
    std::vector<projects::FilaProyecto> filas;
    for (const db::Record& r : registros) {
        projects::FilaProyecto f = projects::de_registro(r);
        if (f.codigo) f.codigo = projects::codigo_sin_blancos(*f.codigo).toString();
        filas.push_back(std::move(f));
    }
    return filas;
}

// A copy into the export file's table and back into the main one gives what a copy straight
// into the main one gives; what the export carries fits its table, within the lines a project
// can have.
void copiaIdaYVuelta(const std::vector<projects::FilaProyecto>& filas, const projects::BuscarComponente& buscar,
                     const char* cuales) {
    const db::TableDef& exportacion = *projects::esquema_exportacion().table(QStringLiteral("Project"));
    const db::TableDef& principal = *database::layout().table(QStringLiteral("Project"));
    const QVector<db::Record> origen = registros(filas);
    QVector<db::Record> exportadas;
    try {
        exportadas = projects::filas_para_copia(origen, exportacion, buscar);
    } catch (const db::Error&) {
        return;   // refused, and the message names the box
    }
    for (const db::Record& r : exportadas)
        FUZZ_CHECK(r.integer(QStringLiteral("Linea")) <= projects::kLineasMaximas, QString::fromLatin1(cuales));
    FUZZ_CHECK(comoFilas(projects::filas_para_copia(exportadas, principal, buscar)) ==
                   comoFilas(projects::filas_para_copia(origen, principal, buscar)),
               QStringLiteral("copia de ida y vuelta, %1").arg(QString::fromLatin1(cuales)));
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
    projects::ComponentesDeFilas componentes(*e.base);
    const projects::BuscarComponente buscar = std::ref(componentes);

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

    // Saved and loaded again, the board is the same: every box with its index, at its place and
    // of its size, the column edges found from them, every annotation with its text and format.
    projects::DatosGrabacion datos;
    datos.nombre = kNombre;
    datos.empresa = QStringLiteral("ABC");
    datos.zoom = estado.escalar;
    const auto guardadas = projects::pizarra_a_filas(pizarra, datos, buscar);
    board::BoardModel otra;
    board::EstadoPrograma estado2;
    estado2.ruta_app = estado.ruta_app;
    (void)projects::filas_a_pizarra(guardadas, otra, estado2, buscar);
    comprobar(otra, "segunda carga");
    const auto celdas = [](const board::Rejilla& g) {
        std::vector<int> l{g.num_columnas};
        for (int c = 1; c <= g.num_columnas; ++c)
            for (int r = 0; r <= g.filas_columna(c); ++r) l.push_back(r == 0 ? g.filas_columna(c) : g.matriz(r, c));
        return l;
    };
    FUZZ_CHECK(celdas(otra.rejilla) == celdas(pizarra.rejilla), QStringLiteral("rejilla"));
    FUZZ_CHECK(otra.indices_imagen() == pizarra.indices_imagen(), QStringLiteral("indices"));
    for (int i : pizarra.indices_imagen()) {
        const board::Caja& a = pizarra.imagen(i);
        const board::Caja& b = otra.imagen(i);
        FUZZ_CHECK(b.tag == a.tag && b.left == a.left && b.top == a.top && b.width == a.width && b.height == a.height,
                   QStringLiteral("caja %1").arg(i));
    }
    FUZZ_CHECK(otra.limites_columna == pizarra.limites_columna, QStringLiteral("bordes de columna"));
    // A box without its component is the same box again, and the boxes no cell takes are kept:
    // the same again, in the same order, each with its rows as read.
    for (int i : pizarra.indices_imagen())
        FUZZ_CHECK(otra.imagen(i).sin_componente.has_value() == pizarra.imagen(i).sin_componente.has_value(),
                   QStringLiteral("caja sin componente %1").arg(i));
    const auto sinCelda = [](const board::BoardModel& m) {
        std::vector<std::tuple<int, size_t, std::optional<QString>, QString, double, double>> l;
        const auto poner = [&l](int columna, const board::CajaSinCelda& o) {
            l.emplace_back(columna, o.filas.size(), o.filas.empty() ? std::nullopt : o.filas.front().codigo, o.caja.tag,
                           o.caja.width, o.caja.height);
        };
        for (int c = 1; c <= board::kColumnas; ++c)
            for (const board::CajaSinCelda& o : m.rejilla.sin_celda(c)) poner(c, o);
        int c = board::kColumnas;
        for (const auto& cajas : m.columnas_sin_sitio) {
            ++c;
            for (const board::CajaSinCelda& o : cajas) poner(c, o);
        }
        return l;
    };
    FUZZ_CHECK(sinCelda(otra) == sinCelda(pizarra), QStringLiteral("cajas sin celda"));
    // And saved again, the rows are the ones saved before.
    FUZZ_CHECK(projects::pizarra_a_filas(otra, datos, buscar) == guardadas, QStringLiteral("filas guardadas otra vez"));
    FUZZ_CHECK(otra.indices_texto() == pizarra.indices_texto(), QStringLiteral("anotaciones"));
    copiaIdaYVuelta(leidas, buscar, "filas leídas");
    copiaIdaYVuelta(guardadas, buscar, "filas guardadas");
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
