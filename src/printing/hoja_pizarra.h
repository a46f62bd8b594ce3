#pragma once
// The board printed on one sheet, drawn through sheet::Sheet in twips from the top-left
// corner of the printable area.
//
// The sheet has two fixed layouts, portrait (`orientacion_vertical` 1) and landscape (any
// other value). First the page: the watermark under everything, the title box, the data box
// (only for a board with meter data), the measures box, the title line in red, the measures
// block "Medidas (mm)", the project line and, with meter data, the company line, the block
// "Datos Técnicos" with the meter counts and the verdict ("SEGÚN NORMA" in black; any other
// verdict in red as the data frame holds it, with the reason the norm check gave, over at
// most two lines). Without meter data the measures block stands 1700 twips higher. No text
// touches a frame line: the headings stand above their frames' top lines, and a value too
// long for the room before the next line or caption is printed smaller (down to 7 points)
// and, at that size, cut with "…".
// Then the panel: every box as its picture, or, for a box that shows none (its component is not
// in the catalogue, its picture file is missing or holds none), as a frame with its code (from
// the highest index down, so that a lower index lies on top), and every annotation as a framed
// text, both scaled from board
// millimetres (55 twips a millimetre in portrait, 85 in landscape; annotation frames always
// 55) and shifted by `ajuste`, 2000 twips on a screen exactly 640 pixels wide. Every box and
// annotation prints wholly on the printable area and clear of the page's frames: a panel that
// these positions would put partly off the sheet or on a frame (a board shown in a small,
// tiled, tall or wide window; a landscape sheet) is moved, whole, to the nearest free place,
// and made smaller, keeping its proportions, only when no free place holds it; an annotation
// near the top of the board is placed on its own, clear of the frames and of the panel. Then
// the document ends.
//
// Also the board window's four public text routines: posar_return, unapalabra,
// formatotexto2 and formatotexto.

#include <QImage>
#include <QString>
#include <optional>

#include "board/board_model.h"
#include "printing/marcos_datos.h"

namespace sheet {
class Sheet;
}

namespace printing {

// Everything the sheet is drawn from, taken when printing starts, so that nothing the board
// does meanwhile changes the sheet.
struct HojaPizarra {
    board::BoardModel pizarra;         // boxes, annotations, meter total, title
    MarcosDatos marcos;                // captions and values of the technical-data frames
    int orientacion_vertical = 1;      // 1 portrait, any other value landscape
    std::optional<int> ancho_pantalla; // screen width in pixels; nothing when unknown
    QImage marca_agua;                 // the watermark; a null picture draws none
};

// 2000 on a screen exactly 640 pixels wide, else (and when unknown) 0.
int ajuste_pantalla(std::optional<int> ancho_pantalla);

// The watermark: an 854 by 570 picture of 256 colours, white, with the SELVANE logo in light
// grey (192, 192, 192) four times along the diagonal from top left to bottom right.
QImage marca_agua();

// Draws the whole sheet and ends the document. Answers the value of `ajuste` used.
int imprimir_hoja(sheet::Sheet& hoja, const HojaPizarra& datos);

// ---- text routines ----

// An empty text; `texto` is left unchanged.
QString posar_return(QString& texto);
// The first word of `texto` with the blank after it (the whole text when it holds no blank);
// `texto` keeps what follows.
QString unapalabra(QString& texto);
// Prints `texto` word by word, wrapped to `limit` twips in the current font, each line
// starting at x = `numx`; the first line at the current y. `numy` is not used.
void formatotexto2(sheet::Sheet& objeto, const QString& texto, double numx, double numy, double limit);
// Prints `texto` line by line, each line starting at x = `numx` and the first at the current
// y. A line ends at CR LF, at LF alone or at CR alone (text::lineas); a break at the end of
// the text gives no empty line after the last. `numy` and `limit` are not used.
void formatotexto(sheet::Sheet& objeto, const QString& texto, double numx, double numy, double limit);

}  // namespace printing
