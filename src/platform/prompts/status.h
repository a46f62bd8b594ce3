#pragma once
// The status line at the foot of the main window, and the hourglass pointer of a long
// operation. Lower layers write the line through mensaje_estado; the main window installs the
// label that shows it.

#include <QString>

namespace prompts {

class StatusLine {
public:
    virtual ~StatusLine() = default;
    // Shows the text at once (repainted before the caller goes on).
    virtual void showStatus(const QString& text) = 0;
};

// The status line to write (not owned); nullptr: only remembered.
void setStatusLine(StatusLine* line);

// The wait suffix: ", Espere Por Favor ...".
inline const QString kWaitSuffix = QStringLiteral(", Espere Por Favor ...");

// Writes the status line: an empty text shows "Listo"; `espera` exactly -1 appends the
// wait suffix; any other value shows the text as it is.
void mensaje_estado(const QString& texto, int espera = 0);
// The last text shown.
QString textoEstado();

// The hourglass pointer for as long as the object lives (nothing without a window system).
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool puesto_ = false;
};

}  // namespace prompts
