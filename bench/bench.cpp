// The program's user actions timed on the model and the database, without windows, on the
// sample catalogue and on generated worst cases (the start-up is timed by arranque.cpp). Each
// action that has a floor (what SQLite, or Qt, needs at least for the same work) is timed
// beside it, and the ratios to the floors and to the goals are printed at the end, from this
// one run: the machine is shared, so only figures of one run are compared.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "avisos_plataforma.h"
#include "escenarios.h"
#include "turnos.h"
#include "board/aplicacion.h"
#include "board/catalogo.h"
#include "board/layout_ops.h"
#include "database/layout.h"
#include "design/norma.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/report/engine.h"
#include "platform/sheet/printer_sheet.h"
#include "platform/sheet/printers.h"
#include "printing/datos_tecnicos.h"
#include "printing/hoja_pizarra.h"
#include "printing/marcos_datos.h"
#include "reports/layouts/listados.h"
#include "reports/listado_costes.h"
#include "sample.h"

namespace {

using bench::CatalogoMayor;
using bench::Muestra;

const QString kProyecto = QStringLiteral("Pizarra mayor");
const QString kEtiqueta = QStringLiteral("BENCH");

// Whatever prompt an action raises is answered with its default, never shown.
prompts::ScriptedPrompts& avisos() {
    static prompts::ScriptedPrompts p;
    return p;
}

// ---- the automatic design ----

void DisenyoMayor(benchmark::State& s) {
    CatalogoMayor cat;
    board::EstadoPrograma e = cat.estado(CatalogoMayor::kCompania);
    for (auto _ : s) {
        board::BoardModel p = bench::pizarra_para(QStringLiteral("96"), QStringLiteral("0"), QStringLiteral("200"));
        bench::disenyar(p, e, cat.base());
        benchmark::DoNotOptimize(p.imagen_maxima());
    }
}
BENCHMARK(DisenyoMayor)->Unit(benchmark::kMillisecond);

void DisenyoTipico(benchmark::State& s) {
    Muestra m;
    board::EstadoPrograma e = m.estado(QStringLiteral("ENX"));
    for (auto _ : s) {
        board::BoardModel p = bench::pizarra_para(QStringLiteral("11"), QStringLiteral("4"), QStringLiteral("1"));
        bench::disenyar(p, e, m.base());
        benchmark::DoNotOptimize(p.imagen_maxima());
    }
}
BENCHMARK(DisenyoTipico)->Unit(benchmark::kMillisecond);

// ---- technical data, norm check, listings and printouts of a full board ----

// The largest panel designed and laid out, without annotations, with its figures.
struct PizarraLlena {
    PizarraLlena() : e(cat.estado(CatalogoMayor::kCompania)) {
        p = bench::pizarra_para(QStringLiteral("96"), QStringLiteral("0"), QStringLiteral("200"));
        bench::disenyar(p, e, cat.base());
        board::ordenar_cajas(p, e);
    }
    CatalogoMayor cat;
    board::EstadoPrograma e;
    board::BoardModel p;
};

void ResumenTecnico(benchmark::State& s) {
    PizarraLlena t;
    for (auto _ : s) {
        const printing::ResumenTecnico r = printing::resumen_tecnico(t.p, t.e, t.cat.base(), QDateTime::currentDateTime());
        benchmark::DoNotOptimize(r.texto.size());
    }
}
BENCHMARK(ResumenTecnico)->Unit(benchmark::kMillisecond);

void ComprobarNorma(benchmark::State& s) {
    PizarraLlena t;
    for (auto _ : s) {
        QString texto;
        benchmark::DoNotOptimize(design::comprobar_norma(t.p, t.e, t.cat.base(), texto, 1));
    }
}
BENCHMARK(ComprobarNorma)->Unit(benchmark::kMillisecond);

// The board as the cost listing drives it: command "6" fills the work tables, "99" leaves the
// figures.
class VentanaSinVentana : public board::VentanaPizarra {
public:
    VentanaSinVentana(PizarraLlena& t) : t_(t) {}
    board::BoardModel& modelo() override { return t_.p; }
    void escribirActuar(const QString& texto) override {
        if (texto == t_.p.actuar) return;
        t_.p.actuar = texto;
        if (texto == QStringLiteral("6")) reports::preparar_listado(t_.p, t_.cat.base(), kEtiqueta);
        if (texto == QStringLiteral("99")) {
            printing::datos_tecnicos(t_.p, t_.e, t_.cat.base(), true);
            t_.p.actuar = QStringLiteral("0");
        }
    }
    void pulsarCommand(int) override {}
    QString caption() const override { return t_.p.caption; }
    void ponerCaption(const QString& c) override { t_.p.caption = c; }
    bool cerrar() override { return false; }
    QWidget* ventana() override { return nullptr; }

private:
    PizarraLlena& t_;
};

std::unique_ptr<report::ReportEngine> motor_costes(db::Database& base) {
    reports::registrarListados();
    auto m = std::make_unique<report::ReportEngine>(database::layout());
    m->setDatabase(&base);
    m->setDataFile(base.path());
    m->setReportFileName(reports::informe::Costes);
    m->setSelection(reports::seleccionEtiqueta(kEtiqueta));
    m->setFormula(QStringLiteral("PONER_PROYECTO"), QStringLiteral("Proyecto: ") + kProyecto);
    return m;
}

void ListadoCostes(benchmark::State& s) {
    PizarraLlena t;
    VentanaSinVentana v(t);
    auto motor = motor_costes(t.cat.base());
    for (auto _ : s) {
        if (!reports::construir_listado_costes(t.cat.base(), t.e, v, kEtiqueta, [](const QString&) {}))
            s.SkipWithError("no listing");
        const report::Report r = motor->prepare();
        benchmark::DoNotOptimize(r.data.rows.size());
    }
}
BENCHMARK(ListadoCostes)->Unit(benchmark::kMillisecond);

void ListadoCostesPdf(benchmark::State& s) {
    PizarraLlena t;
    VentanaSinVentana v(t);
    auto motor = motor_costes(t.cat.base());
    QTemporaryDir salida;
    for (auto _ : s) {
        if (!reports::construir_listado_costes(t.cat.base(), t.e, v, kEtiqueta, [](const QString&) {}))
            s.SkipWithError("no listing");
        motor->printToPdf(salida.filePath(QStringLiteral("costes.pdf")));
    }
}
BENCHMARK(ListadoCostesPdf)->Unit(benchmark::kMillisecond);

void PizarraPdf(benchmark::State& s) {
    PizarraLlena t;
    QTemporaryDir salida;
    for (auto _ : s) {
        printing::HojaPizarra hoja{t.p, {}, 1, std::nullopt, printing::marca_agua()};
        printing::rellenar_marcos(hoja.marcos, t.p, t.e, t.cat.base());
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(salida.filePath(QStringLiteral("pizarra.pdf")));
        sheet::PrinterSheet hoja_pdf(impresora);
        benchmark::DoNotOptimize(printing::imprimir_hoja(hoja_pdf, hoja));
    }
}
BENCHMARK(PizarraPdf)->Unit(benchmark::kMillisecond);


// ---- the figures and their ratios ----

// Keeps the time of each benchmark (ms a run) while the console shows them.
class Registro : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                ms[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    std::map<std::string, double> ms;
};

void meta(const Registro& r, const char* que, const char* a, double limite) {
    const auto x = r.ms.find(a);
    if (x == r.ms.end()) return;
    bench::linea_razon(que, x->second, limite, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir ejecucion;
    bench::prepararPlataforma(ejecucion);
    QApplication app(argc, argv);
    avisos();
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    std::printf("\nRazones (entre dos figuras: de turnos intercalados en este proceso, la mediana ronda a ronda):\n");
    meta(registro, "diseño mayor / meta 2 ms", "DisenyoMayor", 2.0);
    bench::razones_de_turnos();
    meta(registro, "pizarra a PDF / meta 100 ms", "PizarraPdf", 100.0);
    meta(registro, "reparar base de 8,5 MB / meta 5 s", "RepararBase", 5000.0);
    benchmark::Shutdown();
    return 0;
}
