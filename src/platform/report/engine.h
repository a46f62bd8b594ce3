#pragma once
// The report engine: runs a built-in layout (layout.h) over a database file to a preview
// window, the printer, a PDF file or a text file. It keeps its settings between runs, as the
// listings dialog expects of it:
//
//   report file name   the layout to run, by its report file name; a path's folder and the
//                      letter case do not count
//   data file          the database file the rows are read from; the engine writes nothing.
//                      When it is the file of the database given to setDatabase (the
//                      program's open database), that connection is read, so that a file
//                      the program holds exclusively can still be listed
//   destination        0 a preview window, 1 the printer, 2 a file
//   selection          a typed record filter (field = value); empty for every row
//   formulas           named formulas handed to the layout (e.g. PONER_PROYECTO with
//                      "Proyecto: <name>"); none until set
//   print-file type    the kind of file of destination 2; only 4, the text file, exists
//   print-file name    the path of that file
//   action             writing 1 runs the report to the destination
//
// Text file (print-file type 4): UTF-8, lines ending in "\n"; the first line holds the
// column headers, then one line per row in print order; the fields of a line are separated
// by one tab and written as the layout prints them (amounts with a decimal comma). Group
// headers, footers and totals are left out: the file carries the rows. The layout's notes for
// the run, when it gives any, follow the rows after an empty line, one line each. Tabs and line
// breaks inside a value or a note become blanks.
//
// Pages are A4 (the printer's own paper size on a system printer). The printer is the
// program's current printer with its orientation (sheet/printers.h); the preview window and
// the PDF file take the current orientation too.
//
// Every failure throws report::Error with a Spanish text fit to show after "Error : ".

#include <QPointer>
#include <QString>
#include <stdexcept>

#include "platform/db/schema.h"
#include "platform/report/layout.h"
#include "platform/report/pages.h"

namespace db {
class Database;
}

namespace report {

class PreviewWindow;

class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

class ReportEngine {
public:
    enum Destination { ToWindow = 0, ToPrinter = 1, ToFile = 2 };
    static constexpr int TextFileType = 4;

    // `schema` describes the data files; `registry` holds the layouts (not owned).
    explicit ReportEngine(const db::Schema& schema, const Registry& registry = generalRegistry());
    ~ReportEngine();
    ReportEngine(const ReportEngine&) = delete;
    ReportEngine& operator=(const ReportEngine&) = delete;

    void setReportFileName(const QString& name) { reportFileName_ = name; }
    QString reportFileName() const { return reportFileName_; }
    void setDataFile(const QString& path) { dataFile_ = path; }
    QString dataFile() const { return dataFile_; }
    // The program's open database (not owned; nullptr for none), read instead of opening
    // the data file again when the data file is its file.
    void setDatabase(db::Database* open) { open_ = open; }
    void setDestination(int destination) { destination_ = destination; }
    int destination() const { return destination_; }
    void setSelection(const Selection& selection) { selection_ = selection; }
    Selection selection() const { return selection_; }
    // Sets the formula of that name (letter case does not count) to `value`, in place of the
    // value it had; the others stay. An empty name clears every formula.
    void setFormula(const QString& name, const QString& value);
    QVector<Formula> formulas() const { return formulas_; }
    void setPrintFileType(int type) { printFileType_ = type; }
    int printFileType() const { return printFileType_; }
    void setPrintFileName(const QString& path) { printFileName_ = path; }
    QString printFileName() const { return printFileName_; }

    // Writing 1 runs the report (printReport); other values do nothing.
    void setAction(int action);
    // Runs the report to the destination. A preview window is shown and left open
    // (non-modal); printing ends when the pages have gone to the printer; a text file is
    // written whole or not at all.
    void printReport();
    // Runs the report into a PDF file, whatever the destination.
    void printToPdf(const QString& path);

    // Reads the layout's rows with the selection applied, in print order: what a run prints.
    Report prepare() const;

    // The preview window of the last run to the window, while it is open.
    PreviewWindow* lastPreview() const;

private:
    const Layout& layout() const;

    db::Schema schema_;
    const Registry& registry_;
    QString reportFileName_;
    QString dataFile_;
    db::Database* open_ = nullptr;
    int destination_ = ToWindow;
    Selection selection_;
    QVector<Formula> formulas_;
    int printFileType_ = 0;
    QString printFileName_;
    QPointer<PreviewWindow> lastPreview_;
};

// Outputs of a prepared report, used by the engine and the preview window. Each throws
// report::Error.
// The text file of print-file type 4 (see above).
void writeTextFile(const Report& report, const QString& path);
// A PDF file of A4 pages in the given orientation (1 portrait, 2 landscape).
void writePdf(const Report& report, const QString& path, int orientation);
// The program's current printer in its orientation. When the printer cannot be used, or
// the user cancels the choice of the file of the PDF printer, nothing is printed and the
// printer layer's text is thrown. A listing written by the PDF printer ends with a notice
// that says which file it went to (textoListadoGuardado).
void printOnPrinter(const Report& report);

// The notice after a listing was written to a PDF file.
QString textoListadoGuardado(const QString& path);

}  // namespace report
