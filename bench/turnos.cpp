/*
 * Runs a list of timed actions in rotating order, once per benchmark iteration, and keeps each
 * action's times in its own list. When the benchmark ends, it stores them in a process-wide table
 * by name. The closing lines registered through anotar_razones read that table after the runs and
 * print medians and ratios. en_turnos must therefore have run before razones_de_turnos for a line
 * to appear.
 */
#include "turnos.h"

#include "medidas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace bench {

namespace {

// The times of every action run in turns, round by round, in milliseconds.
std::map<std::string, std::vector<double>>& tiempos() {
    // A later run under the same name replaces the earlier times.
    static std::map<std::string, std::vector<double>> t;
    return t;
}

double ms_de(const std::function<void()>& accion) {
    const auto t0 = std::chrono::steady_clock::now();
    accion();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

void en_turnos(benchmark::State& s, const std::vector<Turno>& turnos) {
    const size_t n = turnos.size();
    std::vector<std::vector<double>> medidos(n);
    size_t ronda = 0;
    for (auto _ : s) {
        double delSujeto = 0;
        for (size_t k = 0; k < n; ++k) {
            // The start moves on by one place each round. With three actions, round 0 runs 0, 1, 2
            // and round 1 runs 1, 2, 0. medidos is indexed by action rather than by run order, so
            // round k of every action lines up.
            const size_t i = (ronda + k) % n;
            if (turnos[i].preparar) turnos[i].preparar();
            const double ms = ms_de(turnos[i].accion);
            medidos[i].push_back(ms);
            if (i == 0) delSujeto = ms;
        }
        // The time is in seconds. Google Benchmark takes it only for benchmarks registered with
        // UseManualTime.
        s.SetIterationTime(delSujeto / 1e3);
        ++ronda;
    }
    // An errored run leaves the table untouched, so mediana_en_turnos keeps answering -1 for those
    // names.
    if (s.error_occurred()) return;
    for (size_t i = 0; i < n; ++i) {
        tiempos()[turnos[i].nombre] = medidos[i];
        s.counters[i == 0 ? std::string("mediana") : turnos[i].nombre] = mediana(medidos[i]);
    }
}

double mediana_en_turnos(const std::string& nombre) {
    const auto it = tiempos().find(nombre);
    return it == tiempos().end() ? -1 : mediana(it->second);
}

double razon_de_turnos(const std::string& a, const std::string& b) {
    const auto x = tiempos().find(a), y = tiempos().find(b);
    if (x == tiempos().end() || y == tiempos().end() || x->second.size() != y->second.size()) return -1;
    std::vector<double> r;
    // Pairs round k of a with round k of b and drops rounds where b took no time. For a = {10, 12,
    // 9} and b = {5, 4, 6}, the ratios 2, 3 and 1.5 give a median of 2.
    for (size_t k = 0; k < x->second.size(); ++k)
        if (y->second[k] > 0) r.push_back(x->second[k] / y->second[k]);
    return mediana(r);
}

void linea_razon(const char* que, double a_ms, double b_ms, double meta, double razon) {
    if (razon < 0) razon = a_ms / b_ms;
    std::printf("  %-54s %9.2f ms / %9.2f ms = %6.2f", que, a_ms, b_ms, razon);
    if (meta > 0) std::printf("  (meta %.2f: %s)", meta, razon <= meta ? "cumple" : "NO CUMPLE");
    std::printf("\n");
}

namespace {

std::vector<RazonEnTurnos>& razones() {
    static std::vector<RazonEnTurnos> r;
    return r;
}

}  // namespace

bool anotar_razones(const std::vector<RazonEnTurnos>& nuevas) {
    razones().insert(razones().end(), nuevas.begin(), nuevas.end());
    return true;
}

void razones_de_turnos() {
    for (const RazonEnTurnos& r : razones()) {
        const double x = mediana_en_turnos(r.a);
        // With no b, the line compares a's median to a fixed limit against a goal of 1.0. For
        // example, 4200 ms against 5000 ms gives 0.84, which meets it. A y at or below 0 skips the
        // line.
        const double y = r.b.empty() ? r.limite_ms : mediana_en_turnos(r.b);
        if (x < 0 || y <= 0) continue;
        if (r.b.empty())
            linea_razon(r.que, x, y, 1.0);
        else
            linea_razon(r.que, x, y, r.meta, razon_de_turnos(r.a, r.b));
    }
}

}  // namespace bench
