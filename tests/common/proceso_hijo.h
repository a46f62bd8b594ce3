#pragma once
// Another process of the program for a test: this same test program started again on one of
// its disabled tests, which does the other copy's work and says "listo" once under way.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace testing_support {

// Starts `proceso` on the disabled test `prueba` ("Suite.DISABLED_Name") with the environment
// variable `variable` set to `valor`, and waits until it has written "listo" (or ended); what it
// wrote goes into `salida`. A fatal failure when it does not get there.
void empezarHijo(QProcess& proceso, QByteArray& salida, const char* prueba, const char* variable,
                 const QString& valor);

}  // namespace testing_support
