#pragma once
// The program's printer: which of the system's printers it prints on, and in which page
// orientation. The choice is program-wide and lasts until the end of the run; it is kept in
// one small object inside printers.cpp (never stored), so every run starts with the system's
// default printer in portrait. Besides the system's printers there is always a printer that
// writes a PDF file, offered last.

#include <QString>
#include <QStringList>

class QPrinter;

namespace sheet {

// The name of the printer that writes a PDF file.
inline const QString kImpresoraPdf = QStringLiteral("Archivo PDF");

// The system's printers in the system's order, then the PDF printer.
QStringList nombresImpresoras();
// The program's current printer: the system's default printer at start, or the PDF printer
// when the machine has no default printer. The system is asked at the first use of the
// printer, not at start-up.
QString impresoraActual();
// Makes the first printer of the list with exactly this name (letter case included) the
// current one. A name that names no printer of the list changes nothing.
void elegirImpresora(const QString& nombre);
// Page orientation of the program's printer: 1 portrait (the start), 2 landscape.
int orientacion();
// Sets the orientation; values other than 1 and 2 are ignored.
void ponerOrientacion(int orientacion);

// Sets `printer` up for the current printer and orientation, with `nombreDocumento` as the
// document's name. For the PDF printer it asks for the file in a save dialog, proposing
// "<nombreDocumento>.pdf" in the user's documents folder, and puts the chosen path into
// `rutaPdf` (when given) so the caller can tell the user where the file went; `rutaPdf` is
// emptied for a system printer. False, with a Spanish text in `error` (when given), when the
// dialog is cancelled or the printer cannot be used.
bool prepararImpresora(QPrinter& printer, const QString& nombreDocumento, QString* rutaPdf, QString* error);

}  // namespace sheet
