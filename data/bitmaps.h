#pragma once
// The pictures of the sample catalogue, drawn rather than shipped: a symbol for every
// component (its box with the meters, clock, terminals or fuses it holds), one for every
// component type, a badge for every company and the manufacturer's logo "QZ.BMP".

#include <QImage>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace sample {

// Pixels per millimetre of a component picture: a picture keeps its box's width:height.
inline constexpr double PixelesPorMm = 0.5;

// A component of the given type code holding `monofasicos` single-phase and `trifasicos`
// three-phase meters, `anchuraMm` by `alturaMm` millimetres, labelled with `codigo`.
QImage dibujarComponente(const QString& tipo, int monofasicos, int trifasicos, int anchuraMm, int alturaMm,
                         const QString& codigo);

// The square symbol of a component type.
QImage dibujarTipo(const QString& tipo);

// A company's logo: a coloured badge with its code and name.
QImage dibujarLogoCompania(const QString& codigo, const QString& descripcion);

// The manufacturer's logo shown by the splash window and the palette.
QImage dibujarLogoFabricante();

// The name of the manufacturer's logo in the picture folder.
inline const QString NombreLogoFabricante = QStringLiteral("QZ.BMP");

// Draws, into `folder` (made when missing), every picture that the rows of `d` name:
// each component's, each type's and each company's `Directorio`, and "QZ.BMP". Each file
// is written in BMP format under exactly the name the row holds; a name several rows
// share is drawn once. Answers the paths written. Throws std::runtime_error when a name
// is not a bare file name or a file cannot be written.
QStringList dibujarImagenes(const db::Database& d, const QString& folder);

}  // namespace sample
