// The project store on the largest board, timed in turns with its floors: the same rows
// written and read through SQLite's C interface (suelo_c.h), and through Qt's driver.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QSqlQuery>

#include "escenarios.h"
#include "suelo_c.h"
#include "turnos.h"
#include "projects/almacen.h"

namespace {

using bench::CatalogoMayor;

const QString kProyecto = QStringLiteral("Pizarra mayor");

projects::DatosGrabacion datos_grabacion() {
    return {kProyecto, CatalogoMayor::kCompania, QStringLiteral("100"), QStringLiteral("100"),
            QDateTime(QDate(2026, 1, 2), QTime(3, 4))};
}

// The largest board on its catalogue, with the rows a save of it writes.
struct Almacen {
    Almacen() : e(cat.estado(CatalogoMayor::kCompania)), p(bench::pizarra_mayor(e, cat.base())) {
        filas = projects::pizarra_a_filas(p, datos_grabacion());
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

void GrabarPizarraMayor(benchmark::State& s) {
    Almacen a;
    bench::SueloC c(a.cat.base(), kProyecto, a.filas);
    SueloQt qt(a.cat.base(), a.filas);
    bench::en_turnos(s, {{"GrabarPizarraMayor",
                          [&] {
                              if (!projects::grabar_proyecto(a.cat.base(), a.p, datos_grabacion()))
                                  s.SkipWithError("save failed");
                          }},
                         {"SueloCGrabar", [&] { c.grabar(); }},
                         {"SueloQtGrabar", [&] {
                              if (!qt.grabar()) s.SkipWithError("Qt save failed");
                          }}});
    s.counters["filas"] = double(a.filas.size());
}
BENCHMARK(GrabarPizarraMayor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

void CargarPizarraMayor(benchmark::State& s) {
    Almacen a;
    projects::grabar_proyecto(a.cat.base(), a.p, datos_grabacion());
    bench::SueloC c(a.cat.base(), kProyecto, a.filas);
    SueloQt qt(a.cat.base(), a.filas);
    bench::en_turnos(s, {{"CargarPizarraMayor",
                          [&] {
                              board::BoardModel p;
                              p.preparar_apertura();
                              if (!projects::cargar_filas(a.cat.base(), p, a.e, kProyecto)) s.SkipWithError("load failed");
                              benchmark::DoNotOptimize(p.texto_maximo());
                          }},
                         {"SueloCCargar",
                          [&] {
                              if (c.cargar().size() != a.filas.size()) s.SkipWithError("rows missing");
                          }},
                         {"SueloQtCargar", [&] {
                              if (qt.cargar() != qsizetype(a.filas.size())) s.SkipWithError("Qt rows missing");
                          }}});
}
BENCHMARK(CargarPizarraMayor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

[[maybe_unused]] const bool razones = bench::anotar_razones({
    {"grabar pizarra mayor / suelo C", "GrabarPizarraMayor", "SueloCGrabar", 1.2},
    {"grabar pizarra mayor / suelo Qt", "GrabarPizarraMayor", "SueloQtGrabar"},
    {"suelo Qt / suelo C, grabar", "SueloQtGrabar", "SueloCGrabar"},
    {"cargar pizarra mayor / suelo C", "CargarPizarraMayor", "SueloCCargar", 1.5},
    {"cargar pizarra mayor / suelo Qt", "CargarPizarraMayor", "SueloQtCargar"},
    {"suelo Qt / suelo C, cargar", "SueloQtCargar", "SueloCCargar"},
});

}  // namespace
