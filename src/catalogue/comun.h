#pragma once
// What the catalogue windows share: centring, passing over a failing step, pictures from the
// folder "BMP" and the focus events that count as a field's getting or losing the focus.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>

#include "platform/cajas/cajas.h"
#include "platform/pasos/pasos.h"

class QLabel;
class QPushButton;
class QWidget;

namespace catalogue {

// Places a control at its design place: left, top, width and height in twips within its
// parent.
void sitio(QWidget* control, int x, int y, int ancho, int alto);
// A window's title band: the caption centred in a panel, bold, 12 points.
QLabel* bandaTitulo(const QString& titulo, QWidget* padre);
// A button that Enter does not press (Enter moves on between the fields).
QPushButton* boton(const QString& texto, QWidget* padre);

// Runs one step of a procedure whose failing steps are passed over. Answers whether the step
// ran to its end.
using pasos::saltando;

// The text of a failure, as shown after "Error ".
QString textoError(const std::exception& e);

// A text as a field stores it: an empty text is written as an empty text, not as Null.
QVariant textoGuardado(const QString& texto);

// True when the text holds nothing but blanks.
bool enBlanco(const QString& texto);

// What became of a picture the database names.
enum class Imagen {
    Cargada,           // found and shown
    SinNombre,         // the name is blank: no picture
    NoEncontrada,      // no file of that name in "BMP"
    NombreIncorrecto,  // not a bare file name
    Ilegible           // the file is there but is no picture
};
// Shows in `destino` the picture `nombre` of the folder "BMP" of the application folder; the
// label is cleared unless the picture could be shown. A name is only ever looked up as a bare
// file name inside that folder.
Imagen cargarImagen(QLabel* destino, const QString& rutaApp, const QString& nombre);
void borrarImagen(QLabel* destino);
bool tieneImagen(const QLabel* etiqueta);

// The bitmap files (pattern "*.BMP", any letter case) of the folder "BMP" of the application
// folder, in alphabetical order as the database sorts texts (db::sortTexts). Throws
// std::runtime_error when the folder cannot be listed.
QStringList ficherosBmp(const QString& rutaApp);

// A focus change that the window system makes on its own rather than the user's moving
// between fields.
using cajas::focoDeSistema;

}  // namespace catalogue
