#include "platform/report/pages.h"

#include <cmath>

namespace report {

namespace {

// Page geometry, millimetres.
constexpr double kMargin = 15;           // left, right and top
constexpr double kBottomMargin = 18;     // the body ends this far above the paper's foot
constexpr double kFooterFromBottom = 12; // top of the page number line

// Font sizes (points) and line heights (millimetres).
constexpr double kTitlePoints = 14, kTitleHeight = 9;
constexpr double kHeadingPoints = 10, kHeadingHeight = 5.5;
constexpr double kGapAfterHeading = 3;
constexpr double kTablePoints = 9;
constexpr double kHeaderHeight = 6;
constexpr double kDetailHeight = 4.8;
constexpr double kGroupHeaderHeight = 7;
constexpr double kGroupFooterHeight = 6;
constexpr double kGrandTotalHeight = 8;
constexpr double kFooterPoints = 8, kFooterHeight = 4.5;

// One line of the body, before it is given a page and a position.
struct BodyLine {
    LineKind kind;
    double height;
    QVector<Cell> cells;     // positions relative to the table's left edge, heights unscaled
    bool ruleAbove = false;  // over the summed columns (group footer) or the whole table (total)
};

struct Table {
    double scale = 1;
    double left = kMargin;
    QVector<double> x;       // left edge of each column, absolute
    QVector<double> width;
    double totalWidth = 0;
};

Table tableGeometry(const Layout& layout, double usable) {
    Table t;
    double sum = 0;
    for (const Column& c : layout.columns) sum += c.width;
    t.scale = (sum > usable && sum > 0) ? usable / sum : 1.0;
    double x = kMargin;
    for (const Column& c : layout.columns) {
        t.x << x;
        t.width << c.width * t.scale;
        x += c.width * t.scale;
    }
    t.totalWidth = x - kMargin;
    return t;
}

QVector<double> sums(const Layout& layout, const QVector<db::Record>& rows, int from, int to) {
    QVector<double> r(layout.columns.size(), 0.0);
    for (int i = from; i < to; ++i)
        for (int c = 0; c < layout.columns.size(); ++c)
            if (layout.columns[c].summed) r[c] += rows[i].number(layout.columns[c].field);
    return r;
}

// A footer line: the label over the columns before the first summed one, the sums under
// the summed columns.
QVector<Cell> totalCells(const Layout& layout, const Table& t, const QString& label, const QVector<double>& s,
                         bool bold) {
    QVector<Cell> cells;
    int firstSummed = -1;
    for (int c = 0; c < layout.columns.size(); ++c)
        if (layout.columns[c].summed) {
            firstSummed = c;
            break;
        }
    const double labelEnd = firstSummed < 0 ? kMargin + t.totalWidth : t.x[firstSummed];
    const double pts = kTablePoints * t.scale;
    cells << Cell{label, kMargin, labelEnd - kMargin, Align::Left, pts, true};
    for (int c = 0; c < layout.columns.size(); ++c)
        if (layout.columns[c].summed)
            cells << Cell{cellText(layout.columns[c], s[c]), t.x[c], t.width[c], layout.columns[c].align, pts, bold};
    return cells;
}

QString groupHeaderText(const Layout& l, const QVariant& v) {
    return l.groupHeader ? l.groupHeader(v) : v.toString();
}

QString groupFooterText(const Layout& l, const QVariant& v) {
    return l.groupFooter ? l.groupFooter(v) : QStringLiteral("Total ") + v.toString();
}

bool sameGroup(const QVariant& a, const QVariant& b) {
    if (esNumero(a) && esNumero(b)) return a.toDouble() == b.toDouble();
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) == 0;
}

QVector<BodyLine> bodyLines(const Report& r, const Table& t) {
    const Layout& l = r.layout;
    const QVector<db::Record>& rows = r.data.rows;
    const double pts = kTablePoints * t.scale;
    const bool grouped = !l.groupField.isEmpty();
    bool anySummed = false;
    for (const Column& c : l.columns) anySummed = anySummed || c.summed;

    QVector<BodyLine> out;
    int groupStart = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (grouped && (i == 0 || !sameGroup(rows[i].value(l.groupField), rows[i - 1].value(l.groupField)))) {
            groupStart = i;
            BodyLine h{LineKind::GroupHeader, kGroupHeaderHeight * t.scale, {}, false};
            h.cells << Cell{groupHeaderText(l, rows[i].value(l.groupField)), kMargin, t.totalWidth, Align::Left,
                            pts, true};
            out << h;
        }
        BodyLine d{LineKind::Detail, kDetailHeight * t.scale, {}, false};
        for (int c = 0; c < l.columns.size(); ++c) {
            const Column& col = l.columns[c];
            d.cells << Cell{cellText(col, rows[i].value(col.field)), t.x[c], t.width[c], col.align, pts, false};
        }
        out << d;
        const bool groupEnds =
            grouped && (i + 1 == rows.size() || !sameGroup(rows[i + 1].value(l.groupField), rows[i].value(l.groupField)));
        if (groupEnds) {
            BodyLine f{LineKind::GroupFooter, kGroupFooterHeight * t.scale, {}, anySummed};
            f.cells = totalCells(l, t, groupFooterText(l, rows[i].value(l.groupField)), sums(l, rows, groupStart, i + 1),
                                 false);
            out << f;
        }
    }
    if (l.grandTotal) {
        BodyLine g{LineKind::GrandTotal, kGrandTotalHeight * t.scale, {}, true};
        g.cells = totalCells(l, t, l.grandTotalLabel, sums(l, rows, 0, rows.size()), true);
        out << g;
    }
    return out;
}

}  // namespace

QStringList Line::texts() const {
    QStringList r;
    for (const Cell& c : cells) r << c.text;
    return r;
}

QString Line::cellAt(double x) const {
    for (const Cell& c : cells)
        if (std::fabs(c.x - x) < 0.001) return c.text;
    return {};
}

QVector<Line> Page::linesOf(LineKind kind) const {
    QVector<Line> r;
    for (const Line& l : lines)
        if (l.kind == kind) r << l;
    return r;
}

QSizeF paperSize(int orientation) { return orientation == 2 ? QSizeF(297, 210) : QSizeF(210, 297); }

QString cellText(const Column& column, const QVariant& value) {
    if (column.format) return column.format(value);
    if (!value.isValid() || value.isNull()) return {};
    return value.toString();
}

Document paginate(const Report& r, const QSizeF& paper) {
    const Layout& l = r.layout;
    Document doc;
    doc.title = l.title;
    doc.paper = paper;

    const double usable = paper.width() - 2 * kMargin;
    const Table t = tableGeometry(l, usable);
    const QStringList heading = l.heading ? l.heading(r.data) : QStringList();
    const double bodyBottom = paper.height() - kBottomMargin;

    // The top of every page: title, heading lines, column headers and their rule.
    auto startPage = [&](Page& p) -> double {
        double y = kMargin;
        p.lines << Line{LineKind::Title, y, kTitleHeight,
                        {Cell{l.title, kMargin, usable, Align::Center, kTitlePoints, true}}};
        y += kTitleHeight;
        for (const QString& h : heading) {
            p.lines << Line{LineKind::Heading, y, kHeadingHeight,
                            {Cell{h, kMargin, usable, Align::Left, kHeadingPoints, false}}};
            y += kHeadingHeight;
        }
        y += kGapAfterHeading;
        Line cols{LineKind::ColumnHeaders, y, kHeaderHeight * t.scale, {}};
        for (int c = 0; c < l.columns.size(); ++c)
            cols.cells << Cell{l.columns[c].header, t.x[c], t.width[c], l.columns[c].align, kTablePoints * t.scale,
                               true};
        p.lines << cols;
        y += cols.height;
        p.rules << QLineF(kMargin, y, kMargin + t.totalWidth, y);
        return y + 1;
    };

    const QVector<BodyLine> body = bodyLines(r, t);
    Page page;
    double y = startPage(page);
    int placedOnPage = 0;
    for (int i = 0; i < body.size(); ++i) {
        const BodyLine& b = body[i];
        double need = b.height;
        // A group header keeps its first row with it.
        if (b.kind == LineKind::GroupHeader && i + 1 < body.size()) need += body[i + 1].height;
        if (placedOnPage > 0 && y + need > bodyBottom) {
            doc.pages << page;
            page = Page();
            y = startPage(page);
            placedOnPage = 0;
        }
        Line line{b.kind, y, b.height, b.cells};
        if (b.ruleAbove) {
            if (b.kind == LineKind::GrandTotal) {
                page.rules << QLineF(kMargin, y + 0.5, kMargin + t.totalWidth, y + 0.5);
            } else {
                for (int c = 0; c < l.columns.size(); ++c)
                    if (l.columns[c].summed) page.rules << QLineF(t.x[c], y + 0.5, t.x[c] + t.width[c], y + 0.5);
            }
        }
        page.lines << line;
        y += b.height;
        ++placedOnPage;
    }
    doc.pages << page;

    const int count = doc.pages.size();
    for (int n = 0; n < count; ++n) {
        Page& p = doc.pages[n];
        p.number = n + 1;
        p.count = count;
        p.lines << Line{LineKind::PageFooter, paper.height() - kFooterFromBottom, kFooterHeight,
                        {Cell{QStringLiteral("Página %1 de %2").arg(n + 1).arg(count), kMargin, usable, Align::Right,
                              kFooterPoints, false}}};
    }
    return doc;
}

}  // namespace report
