#pragma once
// A repair of "Vane.mdb" cut short as a kill cuts it: run in a child process (this same test
// program, re-run on the disabled test ReparacionDuradera.DISABLED_Hijo) that is killed with
// SIGKILL, by itself at a chosen report of the repair's progress, which the repair makes
// between the steps of its work on the files, or by the test at any moment.

#include <QByteArray>
#include <QProcess>
#include <QString>

#include "shell/reparacion.h"

namespace shell_test {

// What the child is told: the folder, the damaged file it puts in place again before each of
// its repairs (only with kSinFin), and the report at which it kills itself.
inline constexpr const char* kVariableHijo = "VORTELIN_REPARACION_HIJO";
// The child's work: every repair over again, until the test kills it.
inline constexpr int kSinFin = -1;

// Kills its own process at its `paso`-th report (from 0).
class MuerteEnPaso : public shell::AvanceReparacion {
public:
    explicit MuerteEnPaso(int paso) : paso_(paso) {}
    void avance(int, int) override;

private:
    int paso_, vistos_ = 0;
};

// Counts the reports of one repair.
struct Pasos : shell::AvanceReparacion {
    void avance(int, int) override { ++n; }
    int n = 0;
};

struct Hijo {
    QProcess proceso;
    QByteArray salida;
};

// Starts the child on `carpeta` and waits until it has begun its work.
void empezarHijo(Hijo& h, const QString& carpeta, const QString& plantilla, int paso);

// Repairs "Vane.mdb" in `carpeta` in a child killed at the repair's `paso`-th report, and
// waits for it to die there.
void repararHastaMorir(const QString& carpeta, int paso);

}  // namespace shell_test
