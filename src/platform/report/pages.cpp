#include "platform/report/pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/text/decimal.h"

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
constexpr double kMmPerPoint = 25.4 / 72.0;

constexpr double kCellPaddingMm = 0.8;   // blank left and right of a cell's text (as drawn)
// The bands after a record's first stand this far in at most (the first column's width when
// narrower), so that nothing of them stands under the start of the record's first column.
constexpr double kMaxBandIndent = 20;
// Measured widths are taken this much wider, so that the printer's own rounding of glyph
// advances can never push a text past its cell.
constexpr double kWidthSlack = 1.03;

// A one-line cell across the page from the left margin.
Cell textCell(const QString& text, double width, Align align, double points, bool bold) {
    Cell c;
    c.text = text;
    c.x = kMargin;
    c.width = width;
    c.align = align;
    c.points = points;
    c.bold = bold;
    return c;
}

// One cell of a body line before the table is laid out: the column it stands in (-1 for a
// label that spans the table or the columns before the first summed one) and what it prints.
struct BodyCell {
    int column;
    QString text;
    bool bold;
};

// One line of the body, before it is given a page and a position.
struct BodyLine {
    LineKind kind;
    QVector<BodyCell> cells;
    bool ruleAbove = false;  // over the summed columns (group footer) or the whole table (total)
};

// Where the columns stand. Columns that do not fit side by side on the paper are folded into
// bands: a record then prints as two or more lines, each band under the one before it.
struct Table {
    QVector<double> x;       // left edge of each column, absolute
    QVector<double> width;
    QVector<int> band;       // band of each column, from 0
    int bands = 1;
    double indent = 0;       // of the bands after the first
    double totalWidth = 0;   // of the widest band, from the margin
    int firstSummed = -1;
};

double cellWidth(TextWidths& widths, const QString& text, bool bold, double points = kTablePoints) {
    return widths.mm(text, points, bold) + 2 * kCellPaddingMm;
}

// The widest word of a text: a wrapped column is never narrower than that, unless the word
// alone is wider than the paper.
double widestWord(TextWidths& widths, const QString& text) {
    double w = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        w = std::max(w, cellWidth(widths, word, false));
    return w;
}

Table tableGeometry(TextWidths& widths, const Layout& layout, const QVector<BodyLine>& body, double usable) {
    const int n = layout.columns.size();
    QVector<double> least(n), natural(n);
    for (int c = 0; c < n; ++c) {
        const Column& col = layout.columns[c];
        // Room for as many characters as the field holds, each as wide as a digit for a code
        // and as a small letter for a text that wraps; wider values widen the column further.
        const QString sample(col.chars, col.wraps ? QLatin1Char('n') : QLatin1Char('0'));
        const double field = col.chars > 0 ? cellWidth(widths, sample, false) : 0;
        const double header = cellWidth(widths, col.header, true);
        natural[c] = std::max({col.width, header, field});
        // A text that wraps needs only the room of its header and of its widest word.
        least[c] = col.wraps ? std::max(col.width, header) : natural[c];
    }
    for (const BodyLine& b : body)
        for (const BodyCell& cell : b.cells) {
            if (cell.column < 0) continue;
            const Column& col = layout.columns[cell.column];
            const double w = cellWidth(widths, cell.text, cell.bold);
            natural[cell.column] = std::max(natural[cell.column], w);
            least[cell.column] = std::max(least[cell.column], col.wraps ? widestWord(widths, cell.text) : w);
        }
    // A text that wraps takes two lines before its column grows any narrower.
    for (int c = 0; c < n; ++c)
        if (layout.columns[c].wraps) least[c] = std::min(natural[c], std::max(least[c], natural[c] / 2));

    Table t;
    t.band.resize(n);
    t.width = least;
    t.x.resize(n);
    t.indent = n > 0 ? std::min(least[0], kMaxBandIndent) : 0;
    double used = 0;
    int band = 0;
    for (int c = 0; c < n; ++c) {
        const double room = band == 0 ? usable : usable - t.indent;
        if (used > 0 && used + least[c] > room) {
            ++band;
            used = 0;
        }
        t.band[c] = band;
        used += least[c];
    }
    t.bands = band + 1;
    if (t.bands == 1) t.indent = 0;
    // Within a band, the room left goes to the columns that wrap, up to what they need on one
    // line, in proportion to what they lack.
    for (int b = 0; b < t.bands; ++b) {
        double sum = 0, lack = 0;
        for (int c = 0; c < n; ++c)
            if (t.band[c] == b) {
                sum += least[c];
                if (layout.columns[c].wraps) lack += natural[c] - least[c];
            }
        const double start = kMargin + (b > 0 ? t.indent : 0);
        const double spare = std::max(0.0, usable - (start - kMargin) - sum);
        if (lack > 0)
            for (int c = 0; c < n; ++c)
                if (t.band[c] == b && layout.columns[c].wraps)
                    t.width[c] += std::min(natural[c] - least[c], spare * (natural[c] - least[c]) / lack);
        double x = start;
        for (int c = 0; c < n; ++c)
            if (t.band[c] == b) {
                t.x[c] = x;
                x += t.width[c];
            }
        t.totalWidth = std::max(t.totalWidth, x - kMargin);
    }
    for (int c = 0; c < n && t.firstSummed < 0; ++c)
        if (layout.columns[c].summed) t.firstSummed = c;
    return t;
}

// A text broken over lines no wider than `width` (cell padding included) in the font size
// given: at blanks, and within a word only when the word alone is wider.
QStringList wrapText(TextWidths& widths, const QString& text, double width, double points = kTablePoints) {
    QStringList out;
    QString line;
    auto fits = [&](const QString& s) { return cellWidth(widths, s, false, points) <= width; };
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(candidate)) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty()) out << line;
        line = word;
        while (line.size() > 1 && !fits(line)) {
            int k = line.size() - 1;
            while (k > 1 && !fits(line.left(k))) --k;
            out << line.left(k);
            line = line.mid(k);
        }
    }
    if (!line.isEmpty() || out.isEmpty()) out << line;
    return out;
}

// The fields of the layout's columns in the rows, each found once.
QVector<FieldOf> columnFields(const Layout& layout) {
    QVector<FieldOf> f;
    for (const Column& c : layout.columns) f << FieldOf(c.field);
    return f;
}

// The sums of the summed columns over rows [from, to), worked out exactly: each value as the
// figures it is written with (text::Decimal::deVariante; nothing counts as 0), so that a sum
// is the sum of the values as they print, cents included however large it grows.
QVector<text::Decimal> sums(const Layout& layout, const QVector<FieldOf>& fields, const QVector<db::Record>& rows,
                            int from, int to) {
    QVector<text::Decimal> r(layout.columns.size());
    for (int i = from; i < to; ++i)
        for (int c = 0; c < layout.columns.size(); ++c)
            if (layout.columns[c].summed) r[c] = r[c] + text::Decimal::deVariante(fields[c](rows[i]));
    return r;
}

// A footer line: the label over the columns before the first summed one, the sums under
// the summed columns (given to the column's format as a Decimal).
QVector<BodyCell> totalCells(const Layout& layout, const QString& label, const QVector<text::Decimal>& s, bool bold) {
    QVector<BodyCell> cells{BodyCell{-1, label, true}};
    for (int c = 0; c < layout.columns.size(); ++c)
        if (layout.columns[c].summed) cells << BodyCell{c, cellText(layout.columns[c], s[c].variante()), bold};
    return cells;
}

QString groupHeaderText(const Layout& l, const QVariant& v) {
    return l.groupHeader ? l.groupHeader(v) : v.toString();
}

QString groupFooterText(const Layout& l, const QVariant& v) {
    return l.groupFooter ? l.groupFooter(v) : QStringLiteral("Total ") + v.toString();
}

// Rows belong to one group when their values are alike in the order they were sorted by.
bool sameGroup(const QVariant& a, const QVariant& b) { return compararValores(a, b) == 0; }

QVector<BodyLine> bodyLines(const Report& r) {
    const Layout& l = r.layout;
    const QVector<db::Record>& rows = r.data.rows;
    const bool grouped = !l.groupField.isEmpty();
    bool anySummed = false;
    for (const Column& c : l.columns) anySummed = anySummed || c.summed;

    const QVector<FieldOf> fields = columnFields(l);
    const FieldOf group(l.groupField);
    QVector<BodyLine> out;
    out.reserve(rows.size());
    int groupStart = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (grouped && (i == 0 || !sameGroup(group(rows[i]), group(rows[i - 1])))) {
            groupStart = i;
            out << BodyLine{LineKind::GroupHeader, {BodyCell{-1, groupHeaderText(l, group(rows[i])), true}}};
        }
        BodyLine d{LineKind::Detail, {}, false};
        d.cells.reserve(l.columns.size());
        for (int c = 0; c < l.columns.size(); ++c)
            d.cells << BodyCell{c, cellText(l.columns[c], fields[c](rows[i])), false};
        out << d;
        const bool groupEnds = grouped && (i + 1 == rows.size() || !sameGroup(group(rows[i + 1]), group(rows[i])));
        if (groupEnds)
            out << BodyLine{LineKind::GroupFooter,
                            totalCells(l, groupFooterText(l, group(rows[i])), sums(l, fields, rows, groupStart, i + 1),
                                       false),
                            anySummed};
    }
    if (l.grandTotal)
        out << BodyLine{LineKind::GrandTotal,
                        totalCells(l, l.grandTotalLabel, sums(l, fields, rows, 0, rows.size()), true), true};
    return out;
}

// The height of one text line of a kind of body line.
double unitHeight(LineKind kind) {
    switch (kind) {
    case LineKind::GroupHeader: return kGroupHeaderHeight;
    case LineKind::GroupFooter: return kGroupFooterHeight;
    case LineKind::GrandTotal: return kGrandTotalHeight;
    case LineKind::ColumnHeaders: return kHeaderHeight;
    default: return kDetailHeight;
    }
}

// A body line laid out on the table: its cells placed, wrapped and put in their bands.
Line placeLine(TextWidths& widths, const Layout& l, const Table& t, const BodyLine& b) {
    const double unit = unitHeight(b.kind);
    // Lines of text each band needs: the most among its cells.
    QVector<int> lines(t.bands, 0);
    struct Placed {
        Cell cell;
        int band;
    };
    QVector<Placed> placed;
    for (const BodyCell& bc : b.cells) {
        Cell cell;
        cell.text = bc.text;
        cell.points = kTablePoints;
        cell.bold = bc.bold;
        int band = 0;
        if (bc.column < 0) {
            cell.x = kMargin;
            const bool beforeSummed = t.firstSummed >= 0 && t.band[t.firstSummed] == 0;
            cell.width = (b.kind == LineKind::GroupHeader || !beforeSummed) ? t.totalWidth : t.x[t.firstSummed] - kMargin;
            cell.align = Align::Left;
        } else {
            const Column& col = l.columns[bc.column];
            cell.x = t.x[bc.column];
            cell.width = t.width[bc.column];
            cell.align = col.align;
            band = t.band[bc.column];
            if (col.wraps && !bc.text.isEmpty()) {
                const QStringList w = wrapText(widths, bc.text, cell.width);
                if (w.size() > 1) cell.lines = w;
            }
        }
        // A label spanning the table stands on the first band; the first band always shows.
        lines[band] = std::max(lines[band], std::max(1, int(cell.lines.size())));
        placed << Placed{cell, band};
    }
    lines[0] = std::max(lines[0], 1);
    QVector<double> top(t.bands, 0);
    double height = 0;
    for (int k = 0; k < t.bands; ++k) {
        top[k] = height;
        height += lines[k] * unit;
    }
    Line line{b.kind, 0, height, {}};
    for (Placed& p : placed) {
        p.cell.dy = top[p.band];
        p.cell.lineHeight = unit;
        line.cells << p.cell;
    }
    return line;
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
    const QVector<BodyLine> body = bodyLines(r);
    // Each text measured once per weight for the whole run: the same words and texts come
    // back in many rows and in every candidate line of a wrapped text.
    TextWidths widths;
    const Table t = tableGeometry(widths, l, body, usable);
    const QStringList heading = l.heading ? l.heading(r.data) : QStringList();
    // The notes, each broken over as many lines as the paper's width needs.
    QVector<Line> notes;
    for (const QString& note : l.notes ? l.notes(r.data) : QStringList()) {
        Cell c = textCell(note, usable, Align::Left, kHeadingPoints, false);
        const QStringList lines = wrapText(widths, note, usable, kHeadingPoints);
        if (lines.size() > 1) c.lines = lines;
        c.lineHeight = kHeadingHeight;
        notes << Line{LineKind::Note, 0, kHeadingHeight * double(lines.size()), {c}};
    }
    const double bodyBottom = paper.height() - kBottomMargin;

    BodyLine headers{LineKind::ColumnHeaders, {}, false};
    for (int c = 0; c < l.columns.size(); ++c) headers.cells << BodyCell{c, l.columns[c].header, true};
    const Line headerLine = placeLine(widths, l, t, headers);

    // The top of every page: title, heading lines, column headers and their rule.
    auto startPage = [&](Page& p) -> double {
        double y = kMargin;
        p.lines << Line{LineKind::Title, y, kTitleHeight,
                        {textCell(l.title, usable, Align::Center, kTitlePoints, true)}};
        y += kTitleHeight;
        for (const QString& h : heading) {
            p.lines << Line{LineKind::Heading, y, kHeadingHeight,
                            {textCell(h, usable, Align::Left, kHeadingPoints, false)}};
            y += kHeadingHeight;
        }
        for (Line note : notes) {
            note.top = y;
            y += note.height;
            p.lines << note;
        }
        y += kGapAfterHeading;
        Line cols = headerLine;
        cols.top = y;
        p.lines << cols;
        y += cols.height;
        p.rules << QLineF(kMargin, y, kMargin + t.totalWidth, y);
        return y + 1;
    };

    QVector<Line> placed;
    for (const BodyLine& b : body) placed << placeLine(widths, l, t, b);

    Page page;
    double y = startPage(page);
    int placedOnPage = 0;
    bool afterDetail = false;
    for (int i = 0; i < placed.size(); ++i) {
        Line line = placed[i];
        double need = line.height;
        // A group header keeps its first row with it.
        if (line.kind == LineKind::GroupHeader && i + 1 < placed.size()) need += placed[i + 1].height;
        if (placedOnPage > 0 && y + need > bodyBottom) {
            doc.pages << page;
            page = Page();
            y = startPage(page);
            placedOnPage = 0;
            afterDetail = false;
        }
        line.top = y;
        // A record folded over several bands is parted from the record before it by a rule.
        if (t.bands > 1 && line.kind == LineKind::Detail && afterDetail)
            page.rules << QLineF(kMargin, y, kMargin + t.totalWidth, y);
        afterDetail = line.kind == LineKind::Detail;
        if (body[i].ruleAbove) {
            if (line.kind == LineKind::GrandTotal) {
                page.rules << QLineF(kMargin, y + 0.5, kMargin + t.totalWidth, y + 0.5);
            } else {
                for (const Cell& c : line.cells)
                    for (int k = 0; k < l.columns.size(); ++k)
                        if (l.columns[k].summed && std::fabs(c.x - t.x[k]) < 1e-9 && std::fabs(c.width - t.width[k]) < 1e-9)
                            page.rules << QLineF(c.x, y + c.dy + 0.5, c.x + c.width, y + c.dy + 0.5);
            }
        }
        page.lines << line;
        y += line.height;
        ++placedOnPage;
    }
    doc.pages << page;

    const int count = doc.pages.size();
    for (int n = 0; n < count; ++n) {
        Page& p = doc.pages[n];
        p.number = n + 1;
        p.count = count;
        p.lines << Line{LineKind::PageFooter, paper.height() - kFooterFromBottom, kFooterHeight,
                        {textCell(QStringLiteral("Página %1 de %2").arg(n + 1).arg(count), usable, Align::Right, kFooterPoints,
                                  false)}};
    }
    return doc;
}

namespace {

// Texts are measured at a large pixel size, so that no hinting or rounding of the screen
// enters, and scaled to the size asked for.
constexpr int kMeasurePixels = 1000;

QFont measuringFont(bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kMeasurePixels);
    font.setBold(bold);
    return font;
}

double advanceToMm(qreal advance, double points) { return advance / kMeasurePixels * points * kMmPerPoint * kWidthSlack; }

}  // namespace

double textWidthMm(const QString& text, double points, bool bold) {
    const QFontMetricsF fm(measuringFont(bold));
    return advanceToMm(fm.horizontalAdvance(text), points);
}

TextWidths::TextWidths() = default;
TextWidths::~TextWidths() = default;

double TextWidths::mm(const QString& text, double points, bool bold) {
    Weight& w = weights_[bold ? 1 : 0];
    if (!w.metrics) w.metrics = std::make_unique<QFontMetricsF>(measuringFont(bold));
    auto it = w.advances.constFind(text);
    if (it == w.advances.constEnd()) it = w.advances.insert(text, w.metrics->horizontalAdvance(text));
    return advanceToMm(*it, points);
}

}  // namespace report
