/*
 * Runs this same executable again with one extra environment variable and polls its output until
 * the child says it is under way.
 */
#include "common/proceso_hijo.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace testing_support {

void empezarHijo(QProcess& proceso, QByteArray& salida, const char* prueba, const char* variable,
                 const QString& valor) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(variable), valor);
    proceso.setProcessEnvironment(entorno);
    proceso.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + QString::fromLatin1(prueba), "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(proceso.waitForStarted(60000));
    // Output arrives in pieces, so it is gathered in 200 ms waits; a child that ends first stops
    // the loop, and the assertion then shows both its streams.
    while (!salida.contains("listo") && proceso.state() == QProcess::Running) {
        proceso.waitForReadyRead(200);
        salida += proceso.readAllStandardOutput();
    }
    ASSERT_TRUE(salida.contains("listo")) << salida.toStdString() << proceso.readAllStandardError().toStdString();
}

}  // namespace testing_support
