#include "platform/text/numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace text {

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool esMarcaDecimal(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

// Where the last decimal mark of a text stands, -1 when it has none.
int ultimaMarca(const QString& t) {
    for (int i = int(t.size()) - 1; i >= 0; --i)
        if (esMarcaDecimal(t[i])) return i;
    return -1;
}

// Digits in base 16 or 8; -1 for anything else.
int valorDigito(QChar c, int base) {
    int d = -1;
    if (esDigito(c)) d = c.unicode() - '0';
    else if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) d = c.unicode() - 'a' + 10;
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) d = c.unicode() - 'A' + 10;
    return d < base ? d : -1;
}

// "&H..." / "&O...": the digits as far as they go, as the signed 16- or 32-bit value the
// runtime makes of them.
double valBase(const QString& t, int base) {
    unsigned long long v = 0;
    bool demasiado = false;
    for (int i = 2; i < t.size(); ++i) {
        const int d = valorDigito(t.at(i), base);
        if (d < 0) break;
        v = v * base + d;
        if (v > 0xFFFFFFFFull) demasiado = true;
    }
    if (demasiado) return 0.0;
    if (v <= 0xFFFFull) return static_cast<double>(static_cast<qint16>(static_cast<quint16>(v)));
    return static_cast<double>(static_cast<qint32>(static_cast<quint32>(v)));
}

}  // namespace

double redondear(double x) { return std::nearbyint(x); }

long long redondearEntero(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);
    // 2^63 is exactly representable; anything from there up does not fit.
    if (r >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (r < -9223372036854775808.0) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

double val(const QString& s) {
    QString t;
    t.reserve(s.size());
    for (QChar c : s)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) t += c;

    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return valBase(t, 16);
    if (t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) return valBase(t, 8);

    int i = 0;
    QString num;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) num += t[i++];
    bool digitos = false, punto = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (esDigito(c)) {
            num += c;
            digitos = true;
        } else if (c == QLatin1Char('.') && !punto) {
            num += c;
            punto = true;
        } else {
            break;
        }
    }
    if (!digitos) return 0.0;
    if (i < t.size() && QStringLiteral("EeDd").contains(t[i])) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) exp += t[j++];
        bool digitosExp = false;
        while (j < t.size() && esDigito(t[j])) {
            exp += t[j++];
            digitosExp = true;
        }
        if (digitosExp) num += exp;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!std::isfinite(v)) return 0.0;
    // "-0" reads 0, never a negative zero.
    return v + 0.0;
}

QString str(double x) {
    // Neither Val nor the database gives a value that is not a finite number; should one
    // come, it shows as 0 rather than as a text no reader of the old runtime knows.
    if (!std::isfinite(x) || x == 0) return QStringLiteral(" 0");

    // 15 significant digits: "d.dddddddddddddde[+-]x".
    const QString e = QString::number(std::fabs(x), 'e', 14);
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString digitos = e.left(ePos);
    digitos.remove(QLatin1Char('.'));
    const int exponente = e.mid(ePos + 1).toInt();
    while (digitos.size() > 1 && digitos.endsWith(QLatin1Char('0'))) digitos.chop(1);

    QString cuerpo;
    if (exponente >= 15 || exponente < -4) {
        cuerpo = digitos.left(1);
        if (digitos.size() > 1) cuerpo += QLatin1Char('.') + digitos.mid(1);
        cuerpo += QStringLiteral("E%1%2")
                      .arg(exponente < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                      .arg(std::abs(exponente), 2, 10, QLatin1Char('0'));
    } else if (exponente < 0) {
        cuerpo = QLatin1Char('.') + QString(-exponente - 1, QLatin1Char('0')) + digitos;
    } else if (digitos.size() <= exponente + 1) {
        cuerpo = digitos + QString(exponente + 1 - digitos.size(), QLatin1Char('0'));
    } else {
        cuerpo = digitos.left(exponente + 1) + QLatin1Char('.') + digitos.mid(exponente + 1);
    }
    return (x < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + cuerpo;
}

std::optional<double> numeroComa(const QString& s) {
    const QString t = s.trimmed();
    int i = 0;
    QString num;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) num += t[i++];
    bool digitos = false;
    // Whole part: digits, with "." standing between them as thousands separator.
    for (; i < t.size(); ++i) {
        if (esDigito(t[i])) {
            num += t[i];
            digitos = true;
        } else if (t[i] != QLatin1Char('.')) {
            break;
        }
    }
    if (i < t.size() && t[i] == QLatin1Char(',')) {
        num += QLatin1Char('.');
        for (++i; i < t.size() && esDigito(t[i]); ++i) {
            num += t[i];
            digitos = true;
        }
    }
    if (!digitos) return std::nullopt;
    if (i < t.size() && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) exp += t[j++];
        const int inicio = j;
        while (j < t.size() && esDigito(t[j])) exp += t[j++];
        if (j == inicio) return std::nullopt;
        num += exp;
        i = j;
    }
    if (i != t.size()) return std::nullopt;
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v + 0.0;
}

void limpiar_numero(QString& texto) {
    const int marca = ultimaMarca(texto);
    QString limpio;
    limpio.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        if (esDigito(texto[i]))
            limpio += texto[i];
        else if (i == marca)
            limpio += QLatin1Char(',');
    }
    texto = limpio;
}

int escribirEnImporte(QString& texto, int desde, int hasta, const QString& puesto) {
    desde = std::clamp(desde, 0, int(texto.size()));
    hasta = std::clamp(hasta, desde, int(texto.size()));
    texto.remove(desde, hasta - desde);
    const int marca = ultimaMarca(puesto);
    if (marca < 0) {
        texto.insert(desde, puesto);
        return desde + int(puesto.size());
    }
    // The mark put in is the decimal mark now: the amount's own goes, and so does every
    // earlier mark of what is put in.
    QString resto;
    int cursor = desde;
    for (int i = 0; i < texto.size(); ++i) {
        if (!esMarcaDecimal(texto[i]))
            resto += texto[i];
        else if (i < desde)
            --cursor;
    }
    QString nuevo;
    for (int i = 0; i < puesto.size(); ++i)
        if (!esMarcaDecimal(puesto[i]) || i == marca) nuevo += puesto[i];
    resto.insert(cursor, nuevo);
    texto = resto;
    return cursor + int(nuevo.size());
}

}  // namespace text
