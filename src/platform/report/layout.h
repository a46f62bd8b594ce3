#pragma once
// What a report looks like: the built-in layouts that stand in for report files.
//
// A layout is named by the file name of the report it replaces ("PizaLis.RPT"). It says
// where its rows come from (a function that reads them from the database), which columns
// it prints (header, width, alignment, how a value is written), how the rows are sorted and
// grouped, which columns are summed per group and in all, and which heading lines and notes
// stand under its title (worked out from the rows and the report's formulas).
//
// Layouts are registered in a Registry and found by report file name without regard to
// letter case; the folder of a path is ignored ("/app/PizaLis.RPT" finds "pizalis.rpt").
// No report file is ever read from disk.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

#include "platform/db/record.h"

namespace db {
class Database;
}

namespace report {

enum class Align { Left, Center, Right };

struct Column {
    QString header;                     // caption over the column
    QString field;                      // field of the row it shows
    double width = 0;                   // least width, millimetres; it grows to what it holds
    Align align = Align::Left;
    // How a value is written; without one, the value's own text.
    std::function<QString(const QVariant&)> format;
    // Summed in the group footers and in the grand total, exactly: each value as the figures
    // it is written with (a text::Decimal as it is, a double by its 15 significant digits).
    // The sum reaches `format` as a text::Decimal in a QVariant, which reads as a double too.
    bool summed = false;
    // Characters the field holds (texts): the column keeps room for that many.
    int chars = 0;
    // A long text, broken over lines at blanks where the paper is too narrow for it.
    bool wraps = false;
};

struct SortKey {
    QString field;
    bool ascending = true;
};

// A record filter the report is run with: the rows whose field holds the value (texts
// compare by the database's own comparison, compararValores). An empty field selects every
// row. The table, when given, must be the layout's table.
struct Selection {
    QString table;
    QString field;
    QVariant value;
    bool isEmpty() const { return field.isEmpty(); }
};

// One named formula of a report, given as a name and its value: no formula text is parsed.
struct Formula {
    QString name;
    QString value;
    bool isEmpty() const { return name.isEmpty(); }
};

// What a report is run over: the selected rows in print order and the formulas given.
struct ReportData {
    QVector<db::Record> rows;
    QVector<Formula> formulas;
    // The value of the formula of that name (letter case does not count); empty when unset.
    QString formula(const QString& name) const;
};

struct Layout {
    QString fileName;                   // report file it stands for, e.g. "PizaLis.RPT"
    QString title;                      // printed at the top of every page
    QString table;                      // table the rows come from (checked against a selection)
    // Reads every row the report may print; the selection is applied afterwards. May throw
    // db::Error.
    std::function<QVector<db::Record>(db::Database&)> read;
    // Lines printed under the title on every page.
    std::function<QStringList(const ReportData&)> heading;
    // What the report must say of its rows as a whole (what they leave out): printed under the
    // heading lines on every page, each broken over lines at blanks where the paper is too
    // narrow, and written at the end of the text file. None when it gives none.
    std::function<QStringList(const ReportData&)> notes;
    QVector<Column> columns;
    // Columns of the text-file output; empty: the printed columns.
    QVector<Column> textColumns;
    QVector<SortKey> sort;              // after the group field, when there is one
    // Grouping: rows whose values of this field are alike (compararValores: texts as the
    // database compares them) are printed together, under a header line and over a footer
    // line with the sums of the summed columns.
    QString groupField;
    std::function<QString(const QVariant&)> groupHeader;   // default: the value itself
    std::function<QString(const QVariant&)> groupFooter;   // default: "Total " and the value
    // A last line with the sums of the summed columns over all the rows.
    bool grandTotal = false;
    QString grandTotalLabel = QStringLiteral("Total General");
};

// The layouts the engine knows, by report file name.
class Registry {
public:
    // Adds a layout; one registered before under the same name is replaced.
    void add(Layout layout);
    // The layout of a report file name or path; nullptr when none is registered.
    const Layout* find(const QString& reportFile) const;
    QStringList names() const;

    // The bare file name of a path, with either separator ("C:\\a\\B.RPT" -> "B.RPT").
    static QString bareName(const QString& reportFile);

private:
    QMap<QString, Layout> layouts_;     // by lower-case bare name
};

// The registry the program's engines use unless given another.
Registry& generalRegistry();

// True for a value that holds a number (stored numbers, booleans), as opposed to a text.
bool esNumero(const QVariant& v);

// The one order of the values of a report, by which its rows are sorted, grouped and
// selected: an empty value first, numbers by value, and texts by the comparison of the
// database's text fields (db::compareText: Spanish order without regard to letter case), so
// that a listing orders and groups its rows as the database itself orders them. Negative,
// zero or positive as a sorts before, with or after b; two values belong to one group when
// it gives 0.
int compararValores(const QVariant& a, const QVariant& b);

// One field of many rows: its place is found once for all the rows that share their list of
// field names (the rows of one reading do), and found again only for a row that does not.
class FieldOf {
public:
    explicit FieldOf(QString name) : name_(std::move(name)) {}
    // What row.value(name) gives (and throws when the row has no such field).
    QVariant operator()(const db::Record& row) const {
        if (!row.names().isSharedWith(names_)) {
            names_ = row.names();
            place_ = row.indexOf(name_);
        }
        return place_ < 0 ? row.value(name_) : row.value(place_);
    }

private:
    QString name_;
    mutable QStringList names_;
    mutable int place_ = -1;
};

}  // namespace report
