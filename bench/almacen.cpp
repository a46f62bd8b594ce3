// The project store on the largest board, timed in turns with its floors: the same rows
// written and read through SQLite's C interface (suelo_c.h), and through Qt's driver.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QSqlQuery>
#include <functional>
#include <optional>
#include <stdexcept>

#include "escenarios.h"
#include "suelo_c.h"
#include "turnos.h"
#include "board/board_model.h"
#include "board/grid_ops.h"
#include "board/catalogo.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "projects/almacen.h"

namespace {

using bench::CatalogoMayor;

const QString kProyecto = QStringLiteral("Pizarra mayor");

projects::DatosGrabacion datos_grabacion() {
    return {kProyecto, CatalogoMayor::kCompania, QStringLiteral("100"),
            QDateTime(QDate(2026, 1, 2), QTime(3, 4))};
}

// The largest board on its catalogue, with the rows a save of it writes: the board users
// fill (pizarra_mayor), or the extra case of texts of one repeated character.
struct Almacen {
    using Hacer = board::BoardModel (*)(board::EstadoPrograma&, db::Database&);
    explicit Almacen(Hacer hacer) : e(cat.estado(CatalogoMayor::kCompania)), p(hacer(e, cat.base())) {
        // The rows the store writes, which take each box's catalogue size from the catalogue.
        board::ComponentesPorCodigo buscar(cat.base());
        filas = projects::pizarra_a_filas(p, datos_grabacion(), std::ref(buscar));
    }
    CatalogoMayor cat;
    board::EstadoPrograma e;
    board::BoardModel p;
    std::vector<projects::FilaProyecto> filas;
};

// The same rows through Qt's SQLite driver: one prepared statement, values bound by place,
// one transaction; read back with one.
class SueloQt {
public:
    SueloQt(db::Database& base, const std::vector<projects::FilaProyecto>& filas)
        : c_(base.connection()), borrar_(c_), poner_(c_), leer_(c_) {
        for (const projects::FilaProyecto& f : filas) {
            const db::Record r = projects::a_registro(f);
            QVariantList v;
            for (int i = 0; i < r.count(); ++i) {
                const QVariant x = r.value(i);
                v << (x.typeId() == QMetaType::QDateTime ? QVariant(db::dateToStored(x.toDateTime())) : x);
            }
            filas_ << v;
        }
        const QString tabla = base.sql(QStringLiteral("{Project}"));
        borrar_.prepare(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(tabla));
        poner_.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(tabla));
        leer_.setForwardOnly(true);
        leer_.prepare(QStringLiteral("SELECT * FROM %1 WHERE Nombre = ? ORDER BY Linea").arg(tabla));
    }
    bool grabar() {
        bool bien = c_.transaction();
        borrar_.bindValue(0, kProyecto);
        bien = borrar_.exec() && bien;
        for (const QVariantList& v : filas_) {
            for (int i = 0; i < v.size(); ++i) poner_.bindValue(i, v[i]);
            bien = poner_.exec() && bien;
        }
        return c_.commit() && bien;
    }
    qsizetype cargar() {
        leer_.bindValue(0, kProyecto);
        leer_.exec();
        QList<QVariantList> leidas;
        while (leer_.next()) {
            QVariantList v;
            for (int i = 0; i < 15; ++i) v << leer_.value(i);
            leidas << v;
        }
        return leidas.size();
    }

private:
    QSqlDatabase c_;
    QSqlQuery borrar_, poner_, leer_;
    QList<QVariantList> filas_;
};

// What makes a board one that users fill, checked before it is timed: every box shows its
// component's picture once loaded and, with `variados`, no row's piece of annotation text is
// the piece of the row before (a load could otherwise pass over reading it). Answers the share
// of the annotations' characters that are not plain ASCII.
double comprobar_pizarra(const Almacen& a, const board::BoardModel& cargada, bool variados) {
    for (size_t i = 1; variados && i < a.filas.size(); ++i)
        if (a.filas[i].descripcion && a.filas[i].descripcion == a.filas[i - 1].descripcion)
            throw std::runtime_error("two rows running hold the same piece of text");
    const std::vector<int> cajas = cargada.indices_imagen();
    if (cajas.size() != 256) throw std::runtime_error("the board did not load its 256 boxes");
    for (int i : cajas)
        if (!cargada.imagen(i).tiene_imagen()) throw std::runtime_error("a box was loaded without its picture");
    qsizetype letras = 0, noAscii = 0;
    for (int i : a.p.indices_texto())
        for (const QChar c : a.p.texto(i).texto) {
            ++letras;
            noAscii += c.unicode() >= 0x80;
        }
    return letras ? double(noAscii) / double(letras) : 0;
}

// The save of a board in turns with its C floor (and, for the board users fill, with Qt's).
void grabar(benchmark::State& s, Almacen::Hacer hacer, const std::string& sujeto, const std::string& suelo, bool conQt) {
    Almacen a(hacer);
    bench::SueloC c(a.cat.base(), kProyecto, a.filas);
    std::vector<bench::Turno> turnos{{sujeto,
                                      [&] {
                                          if (!projects::grabar_proyecto(a.cat.base(), a.p, datos_grabacion()))
                                              s.SkipWithError("save failed");
                                      }},
                                     {suelo, [&] { c.grabar(); }}};
    std::optional<SueloQt> qt;
    if (conQt) {
        qt.emplace(a.cat.base(), a.filas);
        turnos.push_back({"SueloQtGrabar", [&] {
                              if (!qt->grabar()) s.SkipWithError("Qt save failed");
                          }});
    }
    bench::en_turnos(s, turnos);
    s.counters["filas"] = double(a.filas.size());
}

// The load of a board in turns with its C floor (and, for the board users fill, with Qt's).
void cargar(benchmark::State& s, Almacen::Hacer hacer, const std::string& sujeto, const std::string& suelo, bool conQt) {
    Almacen a(hacer);
    projects::grabar_proyecto(a.cat.base(), a.p, datos_grabacion());
    const auto cargarPizarra = [&](board::BoardModel& p) {
        p.preparar_apertura();
        if (!projects::cargar_filas(a.cat.base(), p, a.e, kProyecto)) s.SkipWithError("load failed");
    };
    double noAscii = 0;
    try {
        board::BoardModel p;
        cargarPizarra(p);
        noAscii = comprobar_pizarra(a, p, hacer == &bench::pizarra_mayor);
    } catch (const std::exception& e) {
        s.SkipWithError(e.what());
        return;
    }
    bench::SueloC c(a.cat.base(), kProyecto, a.filas);
    std::vector<bench::Turno> turnos{{sujeto,
                                      [&] {
                                          board::BoardModel p;
                                          cargarPizarra(p);
                                          benchmark::DoNotOptimize(p.texto_maximo());
                                      }},
                                     {suelo, [&] {
                                          if (c.cargar() != a.filas.size()) s.SkipWithError("rows missing");
                                      }}};
    std::optional<SueloQt> qt;
    if (conQt) {
        qt.emplace(a.cat.base(), a.filas);
        turnos.push_back({"SueloQtCargar", [&] {
                              if (qt->cargar() != qsizetype(a.filas.size())) s.SkipWithError("Qt rows missing");
                          }});
    }
    bench::en_turnos(s, turnos);
    s.counters["no_ascii"] = noAscii;
}

void GrabarPizarraMayor(benchmark::State& s) { grabar(s, bench::pizarra_mayor, "GrabarPizarraMayor", "SueloCGrabar", true); }
BENCHMARK(GrabarPizarraMayor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

void CargarPizarraMayor(benchmark::State& s) { cargar(s, bench::pizarra_mayor, "CargarPizarraMayor", "SueloCCargar", true); }
BENCHMARK(CargarPizarraMayor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

void GrabarPizarraRepetida(benchmark::State& s) {
    grabar(s, bench::pizarra_mayor_repetida, "GrabarPizarraRepetida", "SueloCGrabarRepetida", false);
}
BENCHMARK(GrabarPizarraRepetida)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

void CargarPizarraRepetida(benchmark::State& s) {
    cargar(s, bench::pizarra_mayor_repetida, "CargarPizarraRepetida", "SueloCCargarRepetida", false);
}
BENCHMARK(CargarPizarraRepetida)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

// A project another program made: `n` box rows whose components the catalogue lacks, each of
// its own code, 20 to a column. Its opening gives 256 of them a cell, as boxes without their
// component, keeps the others without one, and tells them all in its notice.
void proyectoAjeno(db::Database& base, const QString& nombre, int n) {
    db::Transaction t(base);
    db::Insercion poner(base, QString::fromLatin1(database::tables::Project), projects::campos_fila());
    for (int i = 0; i < n; ++i) {
        projects::FilaProyecto f;
        f.nombre = nombre;
        f.linea = i + 1;
        f.empresa = CatalogoMayor::kCompania;
        f.codigo = QStringLiteral("AJ%1").arg(i, 6, 10, QLatin1Char('0'));
        f.pos_x = 10 + 20 * (i / 20);
        f.pos_y = 400 - 15 * (i % 20);
        f.fila = i % 20 + 1;
        f.columna = i / 20 + 1;
        f.escalar = 100;
        const auto v = projects::valores_fila(f);
        poner.add(v);
    }
    t.commit();
}

// The opening over the reading of the rows, as the build of commit 60c6c4c gave it at its
// fastest in four runs of both builds one after the other on the machine of the README's
// figures (2.07 and 2.39 times).
constexpr double kAbrirSobreLeer10000 = 2.05;
constexpr double kAbrirSobreLeer30000 = 2.35;

// The opening of such projects of 10,000 and 30,000 rows, in turns with the reading of their
// rows alone, its floor: the rows read, the board rebuilt and the notice's text made. Its goals:
// opening grows with the rows, no faster (three times the rows within 3.6 times the time, the
// slack the catalogue import's goal gives), and over its floor it is no slower than the build
// of commit 60c6c4c (kAbrirSobreLeer10000, kAbrirSobreLeer30000).
void AbrirProyectoAjeno(benchmark::State& s) {
    CatalogoMayor cat;
    board::EstadoPrograma e = cat.estado(CatalogoMayor::kCompania);
    const std::pair<std::string, int> casos[] = {{"AbrirProyectoAjeno30000", 30000}, {"AbrirProyectoAjeno10000", 10000}};
    std::vector<bench::Turno> turnos;
    for (const auto& [nombre, n] : casos) {
        const QString proyecto = QString::fromStdString(nombre);
        proyectoAjeno(cat.base(), proyecto, n);
        turnos.push_back({nombre, [&, proyecto] {
                              board::BoardModel p;
                              p.preparar_apertura();
                              const auto r = projects::cargar_filas(cat.base(), p, e, proyecto);
                              if (!r || p.indices_imagen().size() != 256) return s.SkipWithError("open failed");
                              benchmark::DoNotOptimize(
                                  projects::aviso_carga(proyecto, board::contar_pizarra(cat.base(), p).sin_contar, *r));
                          }});
    }
    // The floors, after both openings so that the subject stays the first turn.
    for (const auto& [nombre, n] : casos) {
        const QString proyecto = QString::fromStdString(nombre);
        turnos.push_back({"LeerFilasAjenas" + std::to_string(n),
                          [&, proyecto] { benchmark::DoNotOptimize(projects::filas_proyecto(cat.base(), proyecto)); }});
    }
    bench::en_turnos(s, turnos);
}
BENCHMARK(AbrirProyectoAjeno)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

[[maybe_unused]] const bool razones = bench::anotar_razones({
    {"grabar pizarra mayor / suelo C", "GrabarPizarraMayor", "SueloCGrabar", 1.2},
    {"grabar pizarra mayor / suelo Qt", "GrabarPizarraMayor", "SueloQtGrabar"},
    {"suelo Qt / suelo C, grabar", "SueloQtGrabar", "SueloCGrabar"},
    {"cargar pizarra mayor / suelo C", "CargarPizarraMayor", "SueloCCargar", 1.5},
    {"cargar pizarra mayor / suelo Qt", "CargarPizarraMayor", "SueloQtCargar"},
    {"suelo Qt / suelo C, cargar", "SueloQtCargar", "SueloCCargar"},
    {"caso extra, un carácter repetido: grabar / suelo C", "GrabarPizarraRepetida", "SueloCGrabarRepetida"},
    {"caso extra, un carácter repetido: cargar / suelo C", "CargarPizarraRepetida", "SueloCCargarRepetida"},
    {"abrir proyecto ajeno 30000 filas / 10000 (lineal: 3)", "AbrirProyectoAjeno30000", "AbrirProyectoAjeno10000", 3.6},
    {"abrir proyecto ajeno 10000 filas / leer sus filas", "AbrirProyectoAjeno10000", "LeerFilasAjenas10000",
     kAbrirSobreLeer10000},
    {"abrir proyecto ajeno 30000 filas / leer sus filas", "AbrirProyectoAjeno30000", "LeerFilasAjenas30000",
     kAbrirSobreLeer30000},
});

}  // namespace
