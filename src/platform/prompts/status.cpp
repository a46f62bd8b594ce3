#include "platform/prompts/status.h"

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

}  // namespace prompts
