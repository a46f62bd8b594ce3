#pragma once
// The export of the cost listing: started from the main window's "Listado de costes", it
// asks whether to export, takes a picture of the program's window, asks for the customer
// code, proposes a file name (last export folder, code, running number, ".txt") in a save
// dialog and keeps the folder and the running number in "vortelin.ini" (section "clientes",
// keys "path" and "contador"). Right after the listing has been shown, the listings dialog
// writes the same rows into the chosen text file through "PizaLisexp.RPT" and saves the
// picture beside it as a JPEG file.
//
// The picture travels through the clipboard, as the Print Screen key would put it there.
// One set-up serves one export: the export clears `exportar_fichero` when it has run, so a
// later listing never writes over the files of an earlier export.

#include <QString>

#include "reports/listado_costes.h"

class QWidget;

namespace board {
class EstadoPrograma;
}

namespace report {
class ReportEngine;
}

namespace reports {

inline const QString kTituloExportacion = QStringLiteral("Listado de componentes");
inline const QString kPreguntaExportacion = QStringLiteral("Desea realizar una exportación a fichero?");
inline const QString kPreguntaCliente = QStringLiteral("Cual es el código del cliente. Debe introducir 5 carácteres.");
inline const QString kTituloGuardar = QStringLiteral("Elija una ubicación para el fichero");
inline const QString kFiltroTexto = QStringLiteral("Archivos de Texto (*.txt)");
inline const QString kSeccionClientes = QStringLiteral("clientes");
inline const QString kClavePath = QStringLiteral("path");
inline const QString kClaveContador = QStringLiteral("contador");

// A customer code the export takes: exactly five characters, none of which could take the
// file name into another folder or out of a file name's reach (separators, ":*?\"<>|",
// control characters).
bool codigo_cliente_valido(const QString& codigo);

// The names of one export's files for the chosen text file. The pictures take the text
// file's name with its ".txt" suffix (any letter case) replaced by ".bmp" and ".jpg"; a name
// without that suffix keeps it whole and gets ".bmp" and ".jpg" added, so that neither
// picture can ever take the text file's own name.
struct NombresExportacion {
    QString txt;
    QString bmp;
    QString jpg;
};
NombresExportacion nombres_exportacion(const QString& fichero_txt);

// The proposed file name: the folder (the ini's "path", or the application folder when it
// is empty), the code, the running number and ".txt", with nothing between them.
QString propuesta_exportacion(const QString& carpeta, const QString& ruta_app, const QString& codigo, int contador);

// The running number is kept as a 16-bit whole number (the start-up reads nothing larger).
inline constexpr int kContadorMaximo = 32767;
// The running number after `contador`: one more, and 0 after kContadorMaximo, so that the
// count goes round instead of overflowing.
int siguiente_contador(int contador);

// The set-up (`preparar_exportacion`): sets `exportar_fichero`, `fichero_txt`,
// `fichero_bmp`, `fichero_jpg` and `contador_exportacion`. `ventana` is the main window
// whose picture is exported. Any failure and every cancel turns the export off silently.
void preparar_exportacion(board::EstadoPrograma& estado, QWidget* ventana);

// The export steps at the end of a cost-listing run: the text file through
// "PizaLisexp.RPT" (destination back to the window afterwards), the picture as a bitmap
// file, its JPEG at quality 75, the bitmap deleted. Each failing step is reported through
// `informar` and the next one runs. Clears `exportar_fichero`.
void exportar_listado(report::ReportEngine& informe, board::EstadoPrograma& estado, const Informar& informar);

}  // namespace reports
