/*
 * Helpers that run the repair in a child test process, passing folder, template and step joined by
 * '|' in an environment variable. MuerteEnPaso kills its own process at a chosen progress report.
 * repararHastaMorir waits up to 30 s, then requires a crash exit with no "terminada" in the
 * output.
 */
#include "reparacion_cortada.h"

#include <QStringList>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/proceso_hijo.h"

namespace shell_test {

void MuerteEnPaso::avance(int, int) {
    // The counter rises on every call, so step 0 kills at the first report.
    if (vistos_++ == paso_) ::kill(::getpid(), SIGKILL);
}

void empezarHijo(Hijo& h, const QString& carpeta, const QString& plantilla, int paso) {
    testing_support::empezarHijo(h.proceso, h.salida, "ReparacionDuradera.DISABLED_Hijo", kVariableHijo,
                                 QStringList({carpeta, plantilla, QString::number(paso)}).join(QLatin1Char('|')));
}

void repararHastaMorir(const QString& carpeta, int paso) {
    Hijo hijo;
    ASSERT_NO_FATAL_FAILURE(empezarHijo(hijo, carpeta, QString(), paso));
    ASSERT_TRUE(hijo.proceso.waitForFinished(30000));
    hijo.salida += hijo.proceso.readAllStandardOutput();
    ASSERT_FALSE(hijo.salida.contains("terminada")) << "the repair was not killed";
    ASSERT_EQ(hijo.proceso.exitStatus(), QProcess::CrashExit);
}

}  // namespace shell_test
