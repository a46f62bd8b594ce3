#include "platform/text/lineas.h"

namespace text {

namespace {

// The text with each break (CR LF, LF, CR) replaced by `salto`.
QString cambiarSaltos(const QString& texto, const QString& salto) {
    QString r;
    r.reserve(texto.size() + texto.size() / 8);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) ++i;
            r += salto;
        } else if (c == QLatin1Char('\n')) {
            r += salto;
        } else {
            r += c;
        }
    }
    return r;
}

}  // namespace

QStringList lineas(const QString& texto) {
    if (texto.isEmpty()) return {};
    QStringList r = conSaltosLf(texto).split(QLatin1Char('\n'));
    // A final break ends the last line: the empty piece after it is no line.
    if (r.size() > 1 && r.last().isEmpty()) r.removeLast();
    return r;
}

QString conSaltosCrLf(const QString& texto) { return cambiarSaltos(texto, kSaltoLinea); }

QString conSaltosLf(const QString& texto) { return cambiarSaltos(texto, QStringLiteral("\n")); }

}  // namespace text
