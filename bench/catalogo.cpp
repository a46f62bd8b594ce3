// Costs that must grow with the catalogue no faster than the work: the catalogue import, the
// components listing to PDF and the components window's move to the next record, each on the
// sample catalogue and on catalogues 10 and 100 times as large, timed in turns so that their
// ratios show how each grows.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "common/ventanas_falsas.h"
#include "escenarios.h"
#include "turnos.h"
#include "board/aplicacion.h"
#include "board/program_state.h"
#include "catalogue/compo.h"
#include "catalogue/textos.h"
#include "database/importar_catalogo.h"
#include "database/layout.h"
#include "platform/db/recordset.h"
#include "platform/report/engine.h"
#include "reports/layouts/listados.h"
#include "sample.h"

namespace {

using bench::MuestraPor;

// ---- the catalogue import ----

// The import of a catalogue into a fresh copy of the sample database, each run on a new copy.
struct Importacion {
    explicit Importacion(int veces) : origen(veces) {
        limpio = origen.fichero(QStringLiteral("Limpio.mdb"));
        sample::buildDatabase(limpio);
        destino = origen.fichero(QStringLiteral("Destino.mdb"));
    }
    void preparar() {
        base.reset();
        QFile::remove(destino);
        QFile::copy(limpio, destino);
        base = db::Database::open(destino, database::layout());
    }
    void importar() { database::importarCatalogo(*base, origen.base().path()); }

    MuestraPor origen;
    QString limpio, destino;
    std::unique_ptr<db::Database> base;
};

bench::Turno turno_importar(const char* nombre, Importacion& i) {
    return {nombre, [&i] { i.importar(); }, [&i] { i.preparar(); }};
}

void ImportarCatalogo(benchmark::State& s) {
    Importacion x1(1), x10(10), x100(100);
    bench::en_turnos(s, {turno_importar("ImportarCatalogo100", x100), turno_importar("ImportarCatalogo10", x10),
                         turno_importar("ImportarCatalogo1", x1)});
}
BENCHMARK(ImportarCatalogo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// ---- the components listing ----

void ListadoComponentesPdf(benchmark::State& s) {
    reports::registrarListados();
    MuestraPor x1(1), x100(100);
    QTemporaryDir salida;
    const auto turno = [&](const char* nombre, MuestraPor& m) {
        auto motor = std::make_shared<report::ReportEngine>(database::layout());
        motor->setDatabase(&m.base());
        motor->setDataFile(m.base().path());
        motor->setReportFileName(reports::informe::Componentes);
        const QString pdf = salida.filePath(QString::fromLatin1(nombre) + QStringLiteral(".pdf"));
        return bench::Turno{nombre, [motor, pdf] { motor->printToPdf(pdf); }};
    };
    bench::en_turnos(s, {turno("ListadoComponentesPdf100", x100), turno("ListadoComponentesPdf1", x1)});
}
BENCHMARK(ListadoComponentesPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// ---- the components window ----
// On the sample, on the catalogue 100 times as large (each component with the lines of its
// original: the move must cost the same), and on the sample with 100 times the companies,
// each rating every component (the list beside the record shows 100 times the rows).

// The program around a catalogue window: the database and the state, with stand-ins for the
// main window, the palette and the listings dialog.
class Programa : public board::Aplicacion {
public:
    explicit Programa(MuestraPor& m) : m_(m) {
        estado_.base_datos = &m.base();
        estado_.ruta_app = m.ruta();
        estado_.edicion_completa = 1;
        colocacion_ = m.base().openTable(QStringLiteral("Configuracion_Forms"), QStringLiteral("PrimaryKey"));
        estado_.rs_configuracion = colocacion_.get();
    }
    db::Database& base_datos() override { return m_.base(); }
    board::EstadoPrograma& estado() override { return estado_; }
    board::VentanaPrincipal& principal() override { return principal_; }
    board::Paleta& opciones() override { return paleta_; }
    board::Listados& imprimir() override { return listados_; }
    board::VentanaPizarra* entrada_Aceptar_Click() override { return nullptr; }

private:
    MuestraPor& m_;
    board::EstadoPrograma estado_;
    testing_support::PrincipalSimple principal_;
    testing_support::PaletaMuda paleta_;
    testing_support::ListadosMudos listados_;
    std::unique_ptr<db::Recordset> colocacion_;
};

// The window open on a catalogue; each timed run moves to the next record, and from the last
// back to the first (not timed).
struct Ventana {
    explicit Ventana(int veces, bool soloCompanias = false) : m(veces, soloCompanias), app(m), w(app) {
        w.Form_Load();
        w.show();
    }
    bench::Turno turno(const char* nombre) {
        return {nombre, [this] { w.Direc_Click(2); },
                [this] {
                    if (w.Estado()->text() == catalogue::textos::kFinal) w.Direc_Click(0);
                }};
    }
    MuestraPor m;
    Programa app;
    catalogue::Compo w;
};

void CompoSiguiente(benchmark::State& s) {
    Ventana x1(1), x100(100), c100(100, true);
    bench::en_turnos(s, {x100.turno("CompoSiguiente100"), x1.turno("CompoSiguiente1"), c100.turno("CompoSiguienteCias100")});
}
BENCHMARK(CompoSiguiente)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

[[maybe_unused]] const bool razones = bench::anotar_razones({
    {"importar catálogo 100 veces / meta 300 ms", "ImportarCatalogo100", "", 0, 300},
    {"importar catálogo 10 veces / 1 vez (lineal: 10)", "ImportarCatalogo10", "ImportarCatalogo1"},
    {"importar catálogo 100 veces / 10 veces (lineal: 10)", "ImportarCatalogo100", "ImportarCatalogo10", 12},
    {"listado de componentes 100 veces a PDF / meta 200 ms", "ListadoComponentesPdf100", "", 0, 200},
    {"listado de componentes 100 veces / 1 vez (lineal: 100)", "ListadoComponentesPdf100", "ListadoComponentesPdf1"},
    {"componentes: siguiente, catálogo 100 veces / 1 vez", "CompoSiguiente100", "CompoSiguiente1", 1.2},
    {"componentes: siguiente, 100 veces las compañías / 1 vez", "CompoSiguienteCias100", "CompoSiguiente1"},
});

}  // namespace
