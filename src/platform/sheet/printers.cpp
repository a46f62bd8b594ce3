#include "platform/sheet/printers.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/prompts/prompts.h"
#include "platform/sheet/system_printers.h"

namespace sheet {

namespace {

// The program-wide printer choice. `actual` is filled on first use with the default
// printer; it lasts until the end of the run. The orientation stands apart from it: setting
// or reading it asks the system nothing, so the start-up's "portrait" does not wait for the
// system's printer list.
struct EleccionImpresora {
    std::optional<ListaImpresoras> sustituta;
    bool iniciada = false;
    QString actual;
    int orientacion = 1;
};

EleccionImpresora& eleccion() {
    static EleccionImpresora e;
    return e;
}

ListaImpresoras listaSistema() {
    const auto& e = eleccion();
    if (e.sustituta) return *e.sustituta;
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

void iniciar() {
    auto& e = eleccion();
    if (e.iniciada) return;
    const ListaImpresoras lista = listaSistema();
    e.actual = !lista.predeterminada.isEmpty() && lista.nombres.contains(lista.predeterminada) ? lista.predeterminada
                                                                                               : kImpresoraPdf;
    e.iniciada = true;
}

// A document name made fit to be a file name: no folder separators nor characters that
// file systems refuse.
QString nombreFichero(const QString& nombreDocumento) {
    QString n = nombreDocumento.trimmed();
    static const QString prohibidos = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : n)
        if (prohibidos.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    while (n.startsWith(QLatin1Char('.'))) n.remove(0, 1);
    return n.isEmpty() ? QStringLiteral("Documento") : n;
}

void decir(QString* error, const QString& texto) {
    if (error) *error = texto;
}

}  // namespace

void sustituirListaSistema(std::optional<ListaImpresoras> lista) {
    auto& e = eleccion();
    e.sustituta = std::move(lista);
    e.iniciada = false;
    e.actual.clear();
    e.orientacion = 1;
}

QStringList nombresImpresoras() {
    QStringList nombres = listaSistema().nombres;
    nombres << kImpresoraPdf;
    return nombres;
}

QString impresoraActual() {
    iniciar();
    return eleccion().actual;
}

void elegirImpresora(const QString& nombre) {
    iniciar();
    // Only a printer of the list can be made current; any other name leaves the choice.
    if (nombresImpresoras().contains(nombre, Qt::CaseSensitive)) eleccion().actual = nombre;
}

int orientacion() { return eleccion().orientacion; }

void ponerOrientacion(int orientacion) {
    if (orientacion == 1 || orientacion == 2) eleccion().orientacion = orientacion;
}

bool prepararImpresora(QPrinter& printer, const QString& nombreDocumento, QString* rutaPdf, QString* error) {
    const QString nombre = impresoraActual();
    if (rutaPdf) rutaPdf->clear();
    if (error) error->clear();

    if (nombre == kImpresoraPdf && !listaSistema().nombres.contains(kImpresoraPdf)) {
        QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (carpeta.isEmpty()) carpeta = QDir::homePath();
        const QString propuesta = QDir(carpeta).filePath(nombreFichero(nombreDocumento) + QStringLiteral(".pdf"));
        QString ruta = prompts::current().saveFile(QStringLiteral("Guardar como PDF"), propuesta,
                                                   QStringLiteral("Archivos PDF (*.pdf)"));
        if (ruta.isEmpty()) {
            decir(error, QStringLiteral("No se ha elegido ningún fichero PDF: no se imprime nada."));
            return false;
        }
        if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".pdf");
        const QFileInfo destino(ruta);
        if (destino.isDir() || !destino.absoluteDir().exists()) {
            decir(error, QStringLiteral("No se puede escribir el fichero \"%1\".").arg(ruta));
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(destino.absoluteFilePath());
        printer.setPageSize(QPageSize(QPageSize::A4));
        if (rutaPdf) *rutaPdf = destino.absoluteFilePath();
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(nombre);
        if (!printer.isValid() || printer.printerName() != nombre) {
            decir(error, QStringLiteral("La impresora \"%1\" no está disponible.").arg(nombre));
            return false;
        }
    }
    printer.setDocName(nombreDocumento);
    printer.setFullPage(false);
    printer.setPageOrientation(orientacion() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

}  // namespace sheet
