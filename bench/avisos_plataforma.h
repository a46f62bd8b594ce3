#pragma once
// The offscreen platform's notices that a window request it has no use for (raise, size
// hints) is not supported: every start-up timed under it prints them, and they say nothing
// about the program. A message handler that leaves out exactly these and hands every other
// message on to the handler it replaces, so that real warnings and errors still show.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <QtGlobal>

namespace bench {

inline QtMessageHandler& handlerAnterior() {
    static QtMessageHandler anterior = nullptr;
    return anterior;
}

inline void filtrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("This plugin does not support "))) return;
    if (QtMessageHandler anterior = handlerAnterior())
        anterior(tipo, contexto, texto);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

// Installs the handler; the one it replaces keeps every other message.
inline void callarAvisosDePlataforma() { handlerAnterior() = qInstallMessageHandler(filtrarAvisos); }

// What a bench program sets before its QApplication: the offscreen platform, a runtime folder
// of the run's own as Qt wants it (private to the user; without one Qt warns that it falls
// back to a shared folder), and the platform's notices left out.
inline void prepararPlataforma(const QTemporaryDir& ejecucion) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QFile::setPermissions(ejecucion.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ejecucion.path()));
    callarAvisosDePlataforma();
}

}  // namespace bench
