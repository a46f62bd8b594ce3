/*
 * The set-up and the run of the cost-listing export. preparar_exportacion asks the user, grabs the
 * window picture into the clipboard, and checks the customer code. It also proposes and takes a
 * file name, then updates the ini and the program state. exportar_listado later reads those state
 * fields and the clipboard image to write the text, bitmap and JPEG files. It then clears
 * exportar_fichero, so the two must run in that order, once per export.
 */
#include "reports/exportacion.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include "board/board_model.h"
#include "board/program_state.h"
#include "platform/imaging/imaging.h"
#include "platform/ini/ini.h"
#include "platform/prompts/prompts.h"
#include "platform/report/engine.h"
#include "reports/layouts/listados.h"

namespace reports {

namespace {

const QString kSufijoTexto = QStringLiteral(".txt");

// A slash is added only when missing: "C:/a" becomes "C:/a/", and "C:/a/" stays as it is.
QString conSeparadorFinal(QString carpeta) {
    if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    return carpeta;
}

}  // namespace

bool codigo_cliente_valido(const QString& codigo) {
    // Example: "AB123" passes; "AB12" fails on length and "AB/12" on the separator.
    if (codigo.size() != 5) return false;
    static const QString prohibidos = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : codigo)
        if (prohibidos.contains(c) || c.category() == QChar::Other_Control) return false;
    return true;
}

NombresExportacion nombres_exportacion(const QString& fichero_txt) {
    NombresExportacion n;
    n.txt = fichero_txt;
    // The suffix test ignores case: "x/AB1237.TXT" gives "x/AB1237.bmp", while "informe" gives
    // "informe.bmp".
    const QString base = fichero_txt.endsWith(kSufijoTexto, Qt::CaseInsensitive)
                             ? fichero_txt.left(fichero_txt.size() - kSufijoTexto.size())
                             : fichero_txt;
    n.bmp = base + QStringLiteral(".bmp");
    n.jpg = base + QStringLiteral(".jpg");
    return n;
}

QString propuesta_exportacion(const QString& carpeta, const QString& ruta_app, const QString& codigo, int contador) {
    // The ini folder is used as stored, since it is written with its separator. Otherwise the
    // application path, or the current folder, gets one: ("", "/opt/app", "AB123", 7) gives
    // "/opt/app/AB1237.txt".
    const QString inicio =
        !carpeta.isEmpty() ? carpeta : conSeparadorFinal(ruta_app.isEmpty() ? QDir::currentPath() : ruta_app);
    return inicio + codigo + QString::number(contador) + kSufijoTexto;
}

// Example: 5 gives 6, and 32767 gives 0.
int siguiente_contador(int contador) { return contador < kContadorMaximo ? contador + 1 : 0; }

void preparar_exportacion(board::EstadoPrograma& estado, QWidget* ventana) {
    // Cleared first, so every early return and every caught failure below leaves the export off.
    estado.exportar_fichero = 0;
    try {
        const prompts::Button respuesta =
            prompts::current().ask(kPreguntaExportacion, kTituloExportacion, prompts::Buttons::YesNo,
                                   prompts::Button::Yes, prompts::Icon::None);
        if (respuesta != prompts::Button::Yes) return;
        estado.exportar_fichero = 1;

        // The picture of the window as it is now, before any other window comes up.
        const QImage foto = imaging::capturarVentana(ventana);
        // With no picture, the clipboard is emptied so an older image is never exported; the image
        // step of exportar_listado then reports the failure.
        if (QClipboard* portapapeles = QGuiApplication::clipboard()) {
            if (foto.isNull())
                portapapeles->clear();
            else
                portapapeles->setImage(foto);
        }

        QString codigo;
        // An invalid code asks again, and an empty answer cancels the whole export.
        for (;;) {
            codigo = prompts::current().input(kPreguntaCliente, kTituloExportacion, QString());
            if (codigo.isEmpty()) {
                estado.exportar_fichero = 0;
                return;
            }
            if (codigo_cliente_valido(codigo)) break;
        }

        const QString carpeta = ini::leer_ini(ini::kFicheroIni, kSeccionClientes, kClavePath);
        const QString propuesta = propuesta_exportacion(carpeta, estado.ruta_app, codigo, estado.contador_exportacion);
        const QString elegido = prompts::current().saveFile(kTituloGuardar, propuesta, kFiltroTexto);
        // A cancelled save dialog touches neither the ini nor the running number.
        if (elegido.isEmpty()) {
            estado.exportar_fichero = 0;
            return;
        }

        // The folder of the chosen file, taken from the path itself (not by looking for the
        // file's name in it, which may stand in a folder's name too).
        ini::escribir_ini(ini::kFicheroIni, kSeccionClientes, kClavePath,
                          conSeparadorFinal(QFileInfo(elegido).absolutePath()));
        // The number advances only once a file has been chosen, so the next proposal differs from
        // this one.
        estado.contador_exportacion = siguiente_contador(estado.contador_exportacion);
        ini::escribir_ini(ini::kFicheroIni, kSeccionClientes, kClaveContador,
                          QString::number(estado.contador_exportacion));

        const NombresExportacion nombres = nombres_exportacion(elegido);
        estado.fichero_txt = nombres.txt;
        estado.fichero_bmp = nombres.bmp;
        estado.fichero_jpg = nombres.jpg;
    } catch (...) {
        estado.exportar_fichero = 0;
    }
}

void exportar_listado(report::ReportEngine& informe, board::EstadoPrograma& estado, const Informar& informar) {
    // Only std::exception is caught and reported, and the next step still runs; without informar,
    // failures pass silently.
    auto paso = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            if (informar) informar(textoDeFallo(e));
        }
    };

    paso([&] { informe.setReportFileName(ruta_aplicacion(estado.ruta_app, informe::CostesExportacion)); });
    paso([&] { informe.setDestination(report::ReportEngine::ToFile); });
    paso([&] { informe.setPrintFileType(report::ReportEngine::TextFileType); });
    paso([&] { informe.setPrintFileName(estado.fichero_txt); });
    paso([&] { informe.printReport(); });
    // The destination goes back to the window even when printing failed, so later listings appear
    // on screen.
    paso([&] { informe.setDestination(report::ReportEngine::ToWindow); });

    QImage imagen;
    paso([&] {
        // The image left in the clipboard by preparar_exportacion; if none is found, the bitmap
        // steps fail and are reported.
        if (QClipboard* portapapeles = QGuiApplication::clipboard()) imagen = portapapeles->image();
        if (imagen.isNull())
            throw board::Fallo(QStringLiteral("No hay ninguna imagen de la pantalla en el portapapeles."));
    });
    paso([&] {
        if (!imagen.save(estado.fichero_bmp, "BMP"))
            throw board::Fallo(QStringLiteral("No se puede guardar la imagen en el fichero %1.")
                                   .arg(QDir::toNativeSeparators(estado.fichero_bmp)));
    });
    paso([&] { imaging::bmp_a_jpg(estado.fichero_bmp, estado.fichero_jpg); });
    paso([&] {
        // The bitmap only serves as the source of the JPEG, so it is deleted after the conversion.
        if (!QFile::remove(estado.fichero_bmp))
            throw board::Fallo(
                QStringLiteral("No se puede borrar el fichero %1.").arg(QDir::toNativeSeparators(estado.fichero_bmp)));
    });

    // One set-up, one export.
    estado.exportar_fichero = 0;
}

}  // namespace reports
