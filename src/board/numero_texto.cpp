#include "board/numero_texto.h"

#include <QRegularExpression>
#include <cmath>

#include "board/board_model.h"
#include "platform/text/numeros.h"

namespace board {

namespace {

bool leer_numero(const QString& texto, double* valor) {
    static const QRegularExpression patron(
        QStringLiteral(R"(^\s*([+-]?)\s*(\d+(?:[.,]\d*)?|[.,]\d+)(?:[eE]([+-]?\d+))?\s*$)"));
    const auto m = patron.match(texto);
    if (!m.hasMatch()) return false;
    QString numero = m.captured(1) + m.captured(2);
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!m.captured(3).isEmpty()) numero += QLatin1Char('e') + m.captured(3);
    bool ok = false;
    const double v = numero.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    if (valor) *valor = v;
    return true;
}

}  // namespace

bool es_numero(const QString& texto, double* valor) {
    // The same few texts (the zoom, the origin) are read for every box a layout moves: the
    // last text read is answered again without parsing it.
    struct Lectura {
        QString texto;   // null: nothing read yet, which is no number either
        bool es = false;
        double valor = 0;
    };
    thread_local Lectura ultima;
    if (texto != ultima.texto) {
        Lectura nueva{texto};
        nueva.es = leer_numero(texto, &nueva.valor);
        ultima = std::move(nueva);
    }
    if (ultima.es && valor) *valor = ultima.valor;
    return ultima.es;
}

double numero_de(const QString& texto) {
    double v = 0;
    if (!es_numero(texto, &v)) throw Fallo(QStringLiteral("No coinciden los tipos"));
    return v;
}

bool zoom_valido(const QString& texto) {
    if (texto.trimmed().isEmpty()) return true;
    double v = 0;
    return es_numero(texto, &v) && v > 10 && v <= 999;
}

QString texto_de(double valor) {
    if (valor == 0) return QStringLiteral("0");   // never "-0"
    return QString::number(valor, 'g', 15);
}

int redondear16(double valor) {
    const double r = text::redondear(valor);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) throw Fallo(QStringLiteral("Desbordamiento"));
    return static_cast<int>(r);
}

double parte_entera(double valor) { return std::floor(valor); }

}  // namespace board
