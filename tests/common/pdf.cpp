/*
 * Runs poppler's pdftotext and pdftohtml as child processes and parses their output with regular
 * expressions: layout text, word boxes from -bbox HTML, and first-page picture rectangles and page
 * size from XML. A tool that times out gives empty results.
 */
#include "common/pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testing_support {

namespace {

// Output is read only once the process ends; one that fails to start or runs past 30 seconds gives
// an empty string.
QString pdftotext(const QStringList& argumentos) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumentos);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

bool hayPdftotext() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString textoPdf(const QString& ruta) { return pdftotext({QStringLiteral("-layout"), ruta, QStringLiteral("-")}); }

QVector<PalabraPdf> palabrasPdf(const QString& ruta) {
    const QString html = pdftotext({QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    QVector<PalabraPdf> out;
    // Captures 1 to 4 are xMin, yMin, xMax and yMax, and 5 is the word; they are reordered into
    // PalabraPdf's text-first fields.
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()});
    }
    return out;
}

std::optional<PalabraPdf> palabraPdf(const QVector<PalabraPdf>& palabras, const QString& texto) {
    for (const auto& p : palabras)
        if (p.texto == texto) return p;
    return std::nullopt;
}

ImagenesPdf imagenesPdf(const QString& ruta) {
    // pdftohtml writes the pictures' files beside its output: it works in a folder of its own.
    QTemporaryDir carpeta;
    QProcess p;
    p.setWorkingDirectory(carpeta.path());
    // -stdout sends the XML down the pipe, while picture files land beside "salida" in the
    // temporary folder.
    p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-stdout"), ruta,
                                          QStringLiteral("salida")});
    ImagenesPdf out;
    if (!p.waitForFinished(30000)) return out;
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pagina(R"re(<page [^>]*height="([\d.]+)" width="([\d.]+)")re");
    static const QRegularExpression imagen(
        R"re(<image top="(-?[\d.]+)" left="(-?[\d.]+)" width="([\d.]+)" height="([\d.]+)")re");
    const auto m = pagina.match(xml);
    // Capture 2 is the width and 1 the height, since the tag lists height first.
    if (m.hasMatch()) out.pagina = QSizeF(m.captured(2).toDouble(), m.captured(1).toDouble());
    for (auto it = imagen.globalMatch(xml); it.hasNext();) {
        const auto i = it.next();
        // QRectF wants left then top, so captures 2 and 1 swap places.
        out.imagenes.push_back(QRectF(i.captured(2).toDouble(), i.captured(1).toDouble(), i.captured(3).toDouble(),
                                      i.captured(4).toDouble()));
    }
    return out;
}

}  // namespace testing_support
