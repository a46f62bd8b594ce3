#pragma once
// Where the program's printer choice learns the system's printers. The system's own list
// (QPrinterInfo) is used unless a fixed list is put in its place, which tests do so that
// they do not depend on the printers of the machine they run on.

#include <QString>
#include <QStringList>
#include <optional>

namespace sheet {

struct ListaImpresoras {
    QStringList nombres;   // the system's printers, in order
    QString predeterminada;  // the default printer; empty when there is none
};

// Puts a fixed list in place of the system's (nothing goes back to the system's list).
// Either way the choice starts afresh, as at the start of a run.
void sustituirListaSistema(std::optional<ListaImpresoras> lista);

}  // namespace sheet
