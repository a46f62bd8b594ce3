#include "reparacion_cortada.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStringList>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace shell_test {

void MuerteEnPaso::avance(int, int) {
    if (vistos_++ == paso_) ::kill(::getpid(), SIGKILL);
}

void empezarHijo(Hijo& h, const QString& carpeta, const QString& plantilla, int paso) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(kVariableHijo, QStringList({carpeta, plantilla, QString::number(paso)}).join(QLatin1Char('|')));
    h.proceso.setProcessEnvironment(entorno);
    h.proceso.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ReparacionDuradera.DISABLED_Hijo", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(h.proceso.waitForStarted(10000));
    while (!h.salida.contains("listo") && h.proceso.state() == QProcess::Running) {
        h.proceso.waitForReadyRead(200);
        h.salida += h.proceso.readAllStandardOutput();
    }
    ASSERT_TRUE(h.salida.contains("listo")) << h.salida.toStdString()
                                            << h.proceso.readAllStandardError().toStdString();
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
