#include "platform/report/draw.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <optional>
#include <utility>

#include "platform/report/pages.h"

namespace report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kRuleMm = 0.2;
constexpr double kCellPaddingMm = 0.8;

Qt::Alignment qtAlign(Align a) {
    switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

void drawPage(QPainter& painter, const Page& page, double k) {
    painter.save();
    const QPaintDevice* device = painter.device();
    const double dpi = device ? device->logicalDpiY() : 96.0;

    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, kRuleMm * k));
    painter.setPen(pen);
    for (const QLineF& r : page.rules) painter.drawLine(QLineF(r.p1() * k, r.p2() * k));

    // The font changes only where a cell's size or weight differs from the cell before.
    std::optional<std::pair<double, bool>> actual;
    for (const Line& line : page.lines) {
        for (const Cell& cell : line.cells) {
            if (cell.text.isEmpty()) continue;
            if (actual != std::pair(cell.points, cell.bold)) {
                actual = std::pair(cell.points, cell.bold);
                QFont font(QStringLiteral("Arial"));
                font.setHintingPreference(QFont::PreferNoHinting);
                // The device turns points into pixels by its own resolution; the size is set so
                // that the text ends up `points` tall at k pixels to the millimetre.
                font.setPointSizeF(std::max(1.0, cell.points * kMmPerPoint * k * 72.0 / dpi));
                font.setBold(cell.bold);
                painter.setFont(font);
            }
            const double pad = cell.align == Align::Center ? 0 : kCellPaddingMm;
            const double unit = cell.lineHeight > 0 ? cell.lineHeight : line.height;
            // The page model gives every text the room it needs; nothing is cut here.
            const qsizetype count = cell.lines.isEmpty() ? 1 : cell.lines.size();
            for (qsizetype i = 0; i < count; ++i) {
                const QRectF rect((cell.x + pad) * k, (line.top + cell.dy + double(i) * unit) * k,
                                  std::max(0.0, cell.width - 2 * pad) * k, unit * k);
                painter.drawText(rect, int(qtAlign(cell.align) | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                                 cell.lines.isEmpty() ? cell.text : cell.lines[i]);
            }
        }
    }
    painter.restore();
}

}  // namespace report
