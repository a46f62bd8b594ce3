/*
 * Converts between stored colour numbers and QColor: system colours resolve through the palette,
 * and plain colours unpack from their low three bytes, red lowest.
 */
#include "board_window/colores.h"

#include "board/board_model.h"

namespace board_window {

QColor colorDe(qint64 valor, const QPalette& paleta) {
    if (valor == board::kColorFondoVentana) return paleta.color(QPalette::Base);
    if (valor == board::kColorTextoVentana) return paleta.color(QPalette::Text);
    // Any other value with its top bit set is an unlisted system colour and shows as the palette's
    // window colour.
    if (valor & 0x80000000LL) return paleta.color(QPalette::Window);
    // For example, 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

qint64 valorDeColor(const QColor& color) {
    const QColor c = color.toRgb();
    return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16);
}

}  // namespace board_window
