#pragma once
// The boxes of a board that cover one another, for the tests that check a layout.

#include <QStringList>
#include <algorithm>
#include <vector>

#include "board/board_model.h"

namespace testing_support {

// The pairs of boxes that overlap by more than rounding, each as "tag/tag" (the lower tag
// first), sorted. `holgura` is the rounding allowed: none to speak of for the boards the
// program lays out, and single precision's for boxes put edge to edge by hand (whose places
// are kept in single precision, so that a box put flush between two may touch one of them a
// few millionths of a millimetre deep).
inline QStringList solapes(const board::BoardModel& m, double holgura = 1e-9) {
    QStringList s;
    const std::vector<int> cajas = m.indices_imagen();
    for (size_t a = 0; a < cajas.size(); ++a)
        for (size_t b = a + 1; b < cajas.size(); ++b) {
            const board::Caja& x = m.imagen(cajas[a]);
            const board::Caja& y = m.imagen(cajas[b]);
            const double ancho = std::min(x.left + x.width, y.left + y.width) - std::max(x.left, y.left);
            const double alto = std::min(x.top + x.height, y.top + y.height) - std::max(x.top, y.top);
            if (ancho > holgura && alto > holgura) s << std::min(x.tag, y.tag) + QLatin1Char('/') + std::max(x.tag, y.tag);
        }
    s.sort();
    return s;
}

}  // namespace testing_support
