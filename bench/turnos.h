#pragma once
// Actions timed in turns in one process, so that a ratio between two of them cannot come from
// a change of load on the machine: round after round every action runs once, in an order
// that moves on by one place each round (with two actions, each goes first every other
// round), and each action's figure is the median of its rounds.
//
// A benchmark of Google Benchmark runs one round per iteration (en_turnos): its time is the
// first action's (the subject's), and the medians of every action go to the benchmark's
// counters and to a table that the closing ratios read (razon_en_turnos).

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Turno {
    Turno(std::string n, std::function<void()> a, std::function<void()> p = {})
        : nombre(std::move(n)), accion(std::move(a)), preparar(std::move(p)) {}
    std::string nombre;              // how the ratios name it; unique in the run
    std::function<void()> accion;    // what is timed
    std::function<void()> preparar;  // run before each timed run, not timed; may be empty
};

// One round per iteration of `s`; the iteration's time is that of turnos[0]. Afterwards
// the counters hold the median of every action in milliseconds (the subject's as
// "mediana"), and mediana_en_turnos answers them by name.
void en_turnos(benchmark::State& s, const std::vector<Turno>& turnos);

// The median, in milliseconds, of the action of that name in the run; a negative number
// when it has not run (filtered out, or failed).
double mediana_en_turnos(const std::string& nombre);

// The median over the rounds of the time of `a` over that of `b` in the same round (two
// actions of the same turns); a negative number when they have not run together.
double razon_de_turnos(const std::string& a, const std::string& b);

// A closing line: the medians of `a` and `b`, both timed in the same turns, and the ratio
// of the two, the median of their ratios round by round; or the median of `a` over
// `limite_ms` when `b` is empty. With a goal, whether the ratio meets it (at most `meta`).
struct RazonEnTurnos {
    RazonEnTurnos(const char* q, std::string x, std::string y, double m = 0, double l = 0)
        : que(q), a(std::move(x)), b(std::move(y)), meta(m), limite_ms(l) {}
    const char* que;
    std::string a;
    std::string b;
    double meta;
    double limite_ms;
};

// Adds lines to those razones_de_turnos prints, in the order given; answers true, so that a
// file of benchmarks can add its own at static initialisation.
bool anotar_razones(const std::vector<RazonEnTurnos>& razones);

// Prints every line added, leaving out those whose actions have not run.
void razones_de_turnos();

// The format of every closing line, also for the figures of the benchmarks not run in turns:
// a, b and their ratio (a / b when `razon` is negative), and with a goal (`meta` above 0)
// whether the ratio meets it.
void linea_razon(const char* que, double a_ms, double b_ms, double meta, double razon = -1);

}  // namespace bench
