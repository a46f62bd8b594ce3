#pragma once
// Pictures the cost-listing export needs: a bitmap file turned into a JPEG file, and a
// picture of the program's own window (taken in place of the Print Screen key and the
// clipboard).

#include <QImage>
#include <QString>

class QWidget;

namespace imaging {

// The title of the conversion's error boxes and their three texts.
inline const QString kTituloError = QStringLiteral("Error encountered!");
inline const QString kNoEncuentra = QStringLiteral("Cannot find file");
inline const QString kSinMemoria = QStringLiteral("Not enough memory");
inline const QString kNoCarga = QStringLiteral("Cannot load file");

// Writes the bitmap file `bmp` as the JPEG file `jpg` at quality 75. The bitmap's header is
// read first (a missing or unreadable file: "Cannot find file"); a picture of its size and
// depth is made (depths of 16 bits and more are taken as 24 bits; no room: "Not enough
// memory"); the bitmap is loaded into it ("Cannot load file" when that fails); a 1-bit
// picture is widened to 8 bits; then the JPEG is written. Each failure is shown in an OK box
// titled "Error encountered!" and answers false, and no JPEG file is written. A JPEG that
// cannot be written answers false without a box, leaving any earlier file of that name
// as it was.
bool bmp_a_jpg(const QString& bmp, const QString& jpg);

// The picture the JPEG file is written from, made from the picture a bitmap of `bits` bits per
// pixel loaded into: at the bitmap's depth (16 bits and more as 24, 1 bit widened to 8), every
// pixel's colour in its palette: a pixel naming a colour the bitmap's palette lacks (a damaged
// or hand-made file) is black, as the library's own conversions take it. A null picture when
// there is no memory for it.
QImage imagen_para_jpg(const QImage& cargada, int bits);

// A picture of the top-level window of `w` as it is on the screen, frame excluded. An empty
// picture without a widget.
QImage capturarVentana(QWidget* w);

}  // namespace imaging
