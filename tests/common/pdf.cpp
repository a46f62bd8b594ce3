#include "common/pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace testing_support {

namespace {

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
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

std::optional<PalabraPdf> palabraPdf(const QVector<PalabraPdf>& palabras, const QString& texto) {
    for (const auto& p : palabras)
        if (p.texto == texto) return p;
    return std::nullopt;
}

}  // namespace testing_support
