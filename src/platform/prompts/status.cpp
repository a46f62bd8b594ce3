/*
 * Holds the installed status line and the last text written, so textoEstado answers even when no
 * line is installed.
 */
#include "platform/prompts/status.h"

#include <QCursor>
#include <QGuiApplication>

namespace prompts {

namespace {
StatusLine* g_line = nullptr;
QString g_last;
}  // namespace

void setStatusLine(StatusLine* line) { g_line = line; }

void mensaje_estado(const QString& texto, int espera) {
    QString shown;
    if (texto.isEmpty())
        shown = QStringLiteral("Listo");
    else if (espera == -1)
        shown = texto + kWaitSuffix;
    else
        shown = texto;
    g_last = shown;
    if (g_line) g_line->showStatus(shown);
}

QString textoEstado() { return g_last; }

CursorEspera::CursorEspera() {
    // An override cursor needs a GUI application; under a plain QCoreApplication nothing is set
    // and the destructor restores nothing.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        puesto_ = true;
    }
}

CursorEspera::~CursorEspera() {
    if (puesto_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace prompts
