/*
 * Runs a registered layout over a data file and sends the result to a preview window, the printer,
 * a PDF file or a text file. prepare builds the Report that every output starts from: it finds the
 * layout, reads its rows (through the program's open connection when the data file is that
 * connection's file), keeps the rows of the selection, sorts them with the group field first, and
 * checks that the printed fields exist. printReport chooses the output by the destination setting.
 * printOn lays the report out in millimetres and draws each page scaled to the device's
 * resolution. Settings stay in the engine between runs, so they are set before setAction(1) or
 * printReport.
 */
#include "platform/report/engine.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <memory>

#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/report/draw.h"
#include "platform/report/preview.h"
#include "platform/sheet/printers.h"
#include "platform/pantalla/colocar.h"

namespace report {

namespace {

// An invalid QVariant and a null one both count as empty.
bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool sameFile(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    // canonicalFilePath is empty for a missing file, so without this check two missing paths would
    // compare equal and count as one file.
    if (!fa.exists() || !fb.exists()) return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

// A row belongs to a selection when its value is the selection's; an empty value counts as
// an empty text.
bool matches(const QVariant& rowValue, const QVariant& wanted) {
    // compararValores puts a null before "", so both sides are turned into an empty text first; a
    // null field then matches a selection of "" and the other way round.
    auto orEmpty = [](const QVariant& v) { return isNull(v) ? QVariant(QString()) : v; };
    return compararValores(orEmpty(rowValue), orEmpty(wanted)) == 0;
}

// A value as one field of a line of the text file.
QString textField(QString s) {
    // Tabs and line breaks would split a field or a line of the tab-separated file, so each
    // becomes a blank.
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

void printOn(QPrinter& printer, const Report& report, const QString& target) {
    // With the full page, the painter's origin is the paper's corner, which is where paginate's
    // millimetre positions start.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) throw Error(QStringLiteral("No se puede imprimir en %1.").arg(target));
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const Document doc = paginate(report, paper);
    // Device pixels per millimetre: at 1200 dpi, k = 1200 / 25.4 ≈ 47.24.
    const double k = printer.resolution() / 25.4;
    for (int i = 0; i < doc.pages.size(); ++i) {
        // A new page is started only between pages, so no blank page follows the last one.
        if (i > 0) printer.newPage();
        drawPage(painter, doc.pages[i], k);
    }
    // end() can still fail after every page has been drawn, so its result is checked as well.
    if (!painter.end()) throw Error(QStringLiteral("No se puede imprimir en %1.").arg(target));
}

}  // namespace

ReportEngine::ReportEngine(const db::Schema& schema, const Registry& registry) : schema_(schema), registry_(registry) {}

ReportEngine::~ReportEngine() = default;

PreviewWindow* ReportEngine::lastPreview() const { return lastPreview_.data(); }

const Layout& ReportEngine::layout() const {
    if (reportFileName_.trimmed().isEmpty()) throw Error(QStringLiteral("No se ha indicado el informe que se debe imprimir."));
    // find ignores the folder and the letter case, so "/x/PizaLis.RPT" finds the layout of
    // "pizalis.rpt".
    const Layout* l = registry_.find(reportFileName_);
    if (!l) throw Error(QStringLiteral("No se encuentra el informe %1").arg(Registry::bareName(reportFileName_)));
    return *l;
}

Report ReportEngine::prepare() const {
    Report r;
    r.layout = layout();
    const Layout& l = r.layout;
    // The table is checked only when the selection and the layout both name one.
    if (!selection_.isEmpty() && !selection_.table.isEmpty() && !l.table.isEmpty() &&
        !db::sameName(selection_.table, l.table))
        throw Error(QStringLiteral("La selección sobre la tabla %1 no corresponde al informe %2.")
                        .arg(selection_.table, Registry::bareName(l.fileName)));
    if (dataFile_.trimmed().isEmpty()) throw Error(QStringLiteral("No se ha indicado el fichero de datos del informe."));
    if (!l.read) throw Error(QStringLiteral("El informe %1 no tiene datos.").arg(Registry::bareName(l.fileName)));

    QVector<db::Record> rows;
    try {
        // If the two paths are not the same existing file, a connection to dataFile_ is opened
        // just for this run.
        if (open_ && sameFile(open_->path(), dataFile_)) {
            rows = l.read(*open_);
        } else {
            auto database = db::Database::open(dataFile_, schema_);
            rows = l.read(*database);
        }
    } catch (const db::Error& e) {
        // A database failure is turned into report::Error, so callers catch a single type.
        throw Error(e.text());
    }

    if (!selection_.isEmpty()) {
        QVector<db::Record> kept;
        for (const db::Record& row : rows) {
            // The field is looked up in every row, so an unknown field throws on the first row;
            // with no rows nothing is checked.
            const int i = row.indexOf(selection_.field);
            if (i < 0)
                throw Error(QStringLiteral("El campo %1 de la selección no existe en el informe %2.")
                                .arg(selection_.field, Registry::bareName(l.fileName)));
            if (matches(row.value(i), selection_.value)) kept << row;
        }
        rows = kept;
    }

    QVector<SortKey> keys;
    // The group field is sorted first and ascending, so the rows of a group end up next to each
    // other; bodyLines starts a new group whenever neighbouring rows differ.
    if (!l.groupField.isEmpty()) keys << SortKey{l.groupField, true};
    keys << l.sort;
    if (!keys.isEmpty()) {
        // Every key must name a field of the rows; an unknown one is the layout's fault, and
        // is reported rather than sorting by nothing.
        for (const db::Record& row : rows)
            for (const SortKey& k : keys)
                if (row.indexOf(k.field) < 0)
                    throw Error(QStringLiteral("El campo %1 no existe en el informe %2.")
                                    .arg(k.field, Registry::bareName(l.fileName)));
        QVector<FieldOf> fields;
        for (const SortKey& k : keys) fields << FieldOf(k.field);
        // stable_sort keeps the read order of rows that tie on every key. Example with keys {zona
        // asc, importe desc}: if zona ties and importe gives c > 0, a sorts first. Ties return
        // false, which the strict ordering requires.
        std::stable_sort(rows.begin(), rows.end(), [&](const db::Record& a, const db::Record& b) {
            for (int i = 0; i < keys.size(); ++i) {
                const int c = compararValores(fields[i](a), fields[i](b));
                if (c != 0) return keys[i].ascending ? c < 0 : c > 0;
            }
            return false;
        });
    }

    // The printed fields must be there too; checked once here so that paging cannot fail.
    if (!rows.isEmpty()) {
        // Only the first row is checked, because the rows of one reading share their field names.
        auto check = [&](const QVector<Column>& cols) {
            for (const Column& c : cols)
                if (rows.first().indexOf(c.field) < 0)
                    throw Error(QStringLiteral("El campo %1 no existe en el informe %2.")
                                    .arg(c.field, Registry::bareName(l.fileName)));
        };
        check(l.columns);
        check(l.textColumns);
    }

    r.data.rows = rows;
    r.data.formulas = formulas_;
    return r;
}

void ReportEngine::setFormula(const QString& name, const QString& value) {
    // An empty name clears every formula, and nothing is added.
    if (name.isEmpty()) {
        formulas_.clear();
        return;
    }
    for (Formula& f : formulas_) {
        // Names are matched without regard to letter case, so "proyecto" replaces the value of
        // "PROYECTO".
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            f.value = value;
            return;
        }
    }
    formulas_ << Formula{name, value};
}

void ReportEngine::setAction(int action) {
    // Any value other than 1 is ignored.
    if (action == 1) printReport();
}

void ReportEngine::printReport() {
    switch (destination_) {
    case ToWindow: {
        // prepare runs before the window exists, so a failure leaves lastPreview_ unchanged.
        auto* w = new PreviewWindow(prepare());
        pantalla::centrarSobrePrincipal(*w);
        w->show();
        w->raise();
        w->activateWindow();
        // lastPreview_ is a QPointer, so it becomes null once the window is destroyed.
        lastPreview_ = w;
        return;
    }
    case ToPrinter:
        printOnPrinter(prepare());
        return;
    case ToFile:
        // The file type and name are checked before prepare, so wrong settings fail without
        // reading any data.
        if (printFileType_ != TextFileType)
            throw Error(QStringLiteral("Tipo de fichero de salida no admitido: %1.").arg(printFileType_));
        if (printFileName_.trimmed().isEmpty()) throw Error(QStringLiteral("No se ha indicado el fichero de salida."));
        writeTextFile(prepare(), printFileName_);
        return;
    default:
        throw Error(QStringLiteral("Destino de impresión no válido: %1.").arg(destination_));
    }
}

void ReportEngine::printToPdf(const QString& path) { writePdf(prepare(), path, sheet::orientacion()); }

void writeTextFile(const Report& report, const QString& path) {
    // Without text columns of its own, the file uses the printed columns.
    const QVector<Column>& cols = report.layout.textColumns.isEmpty() ? report.layout.columns : report.layout.textColumns;
    QString out;
    QStringList line;
    for (const Column& c : cols) line << textField(c.header);
    out += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const db::Record& row : report.data.rows) {
        line.clear();
        for (const Column& c : cols) line << textField(cellText(c, row.value(c.field)));
        out += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    // A layout without a notes function adds nothing after the rows.
    const QStringList notes = report.layout.notes ? report.layout.notes(report.data) : QStringList();
    if (!notes.isEmpty()) {
        out += QLatin1Char('\n');
        for (const QString& note : notes) out += textField(note) + QLatin1Char('\n');
    }
    // QSaveFile writes to a temporary file and replaces the target only when commit succeeds, so a
    // failed write leaves any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit())
        throw Error(QStringLiteral("No se puede escribir el fichero %1.").arg(QDir::toNativeSeparators(path)));
}

void writePdf(const Report& report, const QString& path, int orientation) {
    if (path.trimmed().isEmpty()) throw Error(QStringLiteral("No se ha indicado el fichero de salida."));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(report.layout.title);
    printer.setCreator(QStringLiteral("VORTELIN"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // 2 gives landscape; any other value gives portrait.
    printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Zero margins together with the full page in printOn let paginate use the whole A4 sheet.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printOn(printer, report, QDir::toNativeSeparators(path));
}

void printOnPrinter(const Report& report) {
    QPrinter printer(QPrinter::HighResolution);
    QString pdfPath, error;
    // prepararImpresora fills pdfPath when the current printer writes a PDF file; the error text,
    // when given, is thrown as it is.
    if (!sheet::prepararImpresora(printer, report.layout.title, &pdfPath, &error)) {
        throw Error(error.isEmpty() ? QStringLiteral("No se puede usar la impresora %1.").arg(sheet::impresoraActual())
                                    : error);
    }
    // The target appears only in failure messages: the PDF file when there is one, otherwise the
    // printer's name.
    printOn(printer, report, pdfPath.isEmpty() ? printer.printerName() : QDir::toNativeSeparators(pdfPath));
    if (!pdfPath.isEmpty()) prompts::aviso(textoListadoGuardado(pdfPath));
}

QString textoListadoGuardado(const QString& path) {
    return QStringLiteral("El listado se ha guardado en el fichero \"%1\".").arg(QDir::toNativeSeparators(path));
}

}  // namespace report
