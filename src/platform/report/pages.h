#pragma once
// A report laid out on pages, as plain data: every line of every page with its cells (text,
// position, width, alignment, font size), and the rules drawn under headers and over totals.
// The preview window, the printer and the PDF file all draw this model through one routine
// (draw.h), so what a test reads here is what the user sees.
//
// Units are millimetres from the top-left corner of the paper.
//
// Every page carries, from the top: the layout's title, its heading lines, its notes (each
// broken over lines at blanks where the paper is too narrow), the column headers with a rule
// under them; then the body (group headers, detail rows, group footers
// with their sums, the grand total); at the foot "Página n de m". A group header never ends
// a page alone: it moves to the next page with its first row.
//
// Every column is as wide as what it holds: its header, room for as many characters as its
// field holds, and every value it prints, in the table's font; codes and numbers are never cut.
// A column of long texts (a description) takes the room the paper leaves and breaks its
// texts over lines at blanks; it takes two lines before it grows any narrower. Columns that
// do not fit side by side on the paper fold into bands: each record then prints as two or
// more lines, under column headers folded the same way; the bands after the first stand in
// by the first column's width (20 mm at most), so that the first column holds only the
// record's own value, and a thin rule parts each record from the one before. The font is
// never made smaller.

#include <QHash>
#include <QLineF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "platform/report/layout.h"

class QFontMetricsF;

namespace report {

// A layout with the rows it prints: what a run of the engine has read and selected.
struct Report {
    Layout layout;
    ReportData data;
};

struct Cell {
    QString text;
    double x = 0;           // left edge
    double width = 0;
    Align align = Align::Left;
    double points = 9;      // font size
    bool bold = false;
    QStringList lines;      // the text broken over lines; empty: the text on one line
    double dy = 0;          // top below the line's top (a band after the first)
    double lineHeight = 0;  // height of one line of text; 0: the line's height
};

enum class LineKind { Title, Heading, Note, ColumnHeaders, GroupHeader, Detail, GroupFooter, GrandTotal, PageFooter };

struct Line {
    LineKind kind = LineKind::Detail;
    double top = 0;
    double height = 0;
    QVector<Cell> cells;
    // The texts of the cells, in order.
    QStringList texts() const;
    // The text of the cell that starts at x (a column's left edge); empty when none.
    QString cellAt(double x) const;
};

struct Page {
    int number = 0;         // from 1
    int count = 0;          // pages of the document
    QVector<Line> lines;
    QVector<QLineF> rules;  // thin lines, in millimetres
    // The lines of one kind, in order.
    QVector<Line> linesOf(LineKind kind) const;
};

struct Document {
    QString title;
    QSizeF paper;           // millimetres
    QVector<Page> pages;
};

// Paper sizes the engine lays out on, in millimetres (A4).
QSizeF paperSize(int orientation);   // 1 portrait, 2 landscape

// Lays the report out on pages of the given paper size.
Document paginate(const Report& report, const QSizeF& paperMm);

// The width of a text in the tables' font face, in millimetres, at a size in points.
double textWidthMm(const QString& text, double points, bool bold);

// The same widths, each text measured once for each weight with one set of font metrics per
// weight: a layout run measures the same words, values and lines many times over.
class TextWidths {
public:
    TextWidths();
    ~TextWidths();
    TextWidths(const TextWidths&) = delete;
    TextWidths& operator=(const TextWidths&) = delete;

    // What textWidthMm(text, points, bold) gives.
    double mm(const QString& text, double points, bool bold);

private:
    struct Weight {
        std::unique_ptr<QFontMetricsF> metrics;
        QHash<QString, qreal> advances;  // at the measuring size
    };
    Weight weights_[2];
};

// The text of one value in a column: the column's format, or the value's own text.
QString cellText(const Column& column, const QVariant& value);

}  // namespace report
