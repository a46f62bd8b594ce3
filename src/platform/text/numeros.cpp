#include "platform/text/numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QStringList>

namespace text {

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool esMarcaDecimal(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

// Whether a whole part written with thousands points groups its digits as they must be: a
// first group of one to three digits, then groups of three, each after a point. A whole part
// without points is any run of digits.
bool milesBienPuestos(const QString& entera) {
    if (!entera.contains(QLatin1Char('.'))) return true;
    const QStringList grupos = entera.split(QLatin1Char('.'));
    if (grupos.first().isEmpty() || grupos.first().size() > 3) return false;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i].size() != 3) return false;
    return true;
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
    // Whole part: digits, with "." standing between groups of three as thousands separator.
    QString entera;
    for (; i < t.size() && (esDigito(t[i]) || t[i] == QLatin1Char('.')); ++i) {
        entera += t[i];
        if (esDigito(t[i])) {
            num += t[i];
            digitos = true;
        }
    }
    if (!milesBienPuestos(entera)) return std::nullopt;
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

LecturaImporte leerImporteTecleado(const QString& texto) {
    for (QChar c : texto)
        if (!esDigito(c) && !esMarcaDecimal(c)) return {};
    const qsizetype puntos = texto.count(QLatin1Char('.'));
    const qsizetype comas = texto.count(QLatin1Char(','));
    // One mark at most: the decimal mark, whichever it is.
    if (puntos + comas <= 1) return {Tecleado::Importe, QString(texto).replace(QLatin1Char('.'), QLatin1Char(','))};
    // More: the points are thousands points, and a comma after them the decimal mark.
    const qsizetype coma = texto.indexOf(QLatin1Char(','));
    if (comas > 1 || (coma >= 0 && texto.indexOf(QLatin1Char('.'), coma) >= 0)) return {};
    const QString entera = coma < 0 ? texto : texto.left(coma);
    QString cifras = entera;
    cifras.remove(QLatin1Char('.'));
    if (milesBienPuestos(entera)) return {Tecleado::Importe, coma < 0 ? cifras : cifras + texto.mid(coma)};
    // Thousands points whose last group is still being typed.
    const qsizetype ultimo = entera.lastIndexOf(QLatin1Char('.'));
    const qsizetype faltan = 3 - (entera.size() - ultimo - 1);
    if (coma >= 0 || faltan <= 0 || !milesBienPuestos(entera + QString(faltan, QLatin1Char('0')))) return {};
    return {Tecleado::Comienzo, cifras + QString(faltan, QLatin1Char('0'))};
}

namespace {

// The digits and marks of a text, in order.
QString cifrasYMarcas(const QString& texto) {
    QString propio;
    propio.reserve(texto.size());
    for (QChar c : texto)
        if (esDigito(c) || esMarcaDecimal(c)) propio += c;
    return propio;
}

}  // namespace

LecturaImporte leerImporteLimpio(const QString& texto) { return leerImporteTecleado(cifrasYMarcas(texto)); }

void limpiar_numero(QString& texto) {
    QString propio = cifrasYMarcas(texto);
    const LecturaImporte lectura = leerImporteTecleado(propio);
    texto = lectura.estado == Tecleado::Importe ? lectura.importe : propio.replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// Where the decimal mark of a text of digits and marks stands: its comma, or its one point
// when it has no comma; -1 when it has neither (several points are thousands points).
int marcaDecimal(const QString& t) {
    const qsizetype coma = t.indexOf(QLatin1Char(','));
    if (coma >= 0) return int(coma);
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    return punto >= 0 && t.indexOf(QLatin1Char('.'), punto + 1) < 0 ? int(punto) : -1;
}

// One key typed into an amount in place of the characters from `desde` up to `hasta`, by the
// rule of escribirEnImporte; what it leaves selected, or nothing when it leaves no amount.
std::optional<Seleccion> teclearEnImporte(QString& texto, int desde, int hasta, QChar tecla) {
    QString nuevo = texto;
    nuevo.replace(desde, hasta - desde, tecla);
    int cursor = desde + 1;
    if (esDigito(tecla)) {
        if (leerImporteTecleado(nuevo).estado == Tecleado::NoImporte) return std::nullopt;
        texto = nuevo;
        return Seleccion{cursor, cursor};
    }
    // The decimal mark the amount keeps besides the selection, when it stands after the key.
    QString resto = texto;
    resto.remove(desde, hasta - desde);
    const int marca = marcaDecimal(resto);
    if (marca >= desde) {
        // Typed before the decimal mark: never a decimal mark of its own, which would make
        // another amount of the same figures. A point is a thousands point where the groups of
        // three allow it, the decimal mark after it then written as a comma.
        QString miles = nuevo;
        miles[marca + 1] = QLatin1Char(',');
        if (tecla != QLatin1Char('.') || leerImporteTecleado(miles).estado == Tecleado::NoImporte) {
            // Any other mark there goes to the amount's own decimal mark, whose decimals it
            // selects for what is typed next to replace.
            if (leerImporteTecleado(resto).estado == Tecleado::NoImporte) return std::nullopt;
            // A mark typed right after the whole part of an amount with no other mark becomes
            // its decimal mark: the amount is the same, and the mark is read as one typed after
            // those figures into an empty box is: a comma the decimal mark, a point the decimal
            // mark or, once a comma or another group of three follows, a thousands point
            // ("1.234,5" typed over the "35" of "35,00" is 1234,5).
            if (marca == desde && resto.count(QLatin1Char('.')) + resto.count(QLatin1Char(',')) == 1)
                resto[marca] = tecla;
            texto = resto;
            return Seleccion{marca + 1, int(resto.size())};
        }
        nuevo = miles;
    }
    if (leerImporteTecleado(nuevo).estado == Tecleado::NoImporte) return std::nullopt;
    // Thousands points before a decimal comma have done their work and go.
    if (nuevo.contains(QLatin1Char(',')) && nuevo.contains(QLatin1Char('.'))) {
        cursor -= int(nuevo.left(cursor).count(QLatin1Char('.')));
        nuevo.remove(QLatin1Char('.'));
    }
    texto = nuevo;
    return Seleccion{cursor, cursor};
}

}  // namespace

std::optional<Seleccion> escribirEnImporte(QString& texto, int desde, int hasta, const QString& puesto) {
    desde = std::clamp(desde, 0, int(texto.size()));
    hasta = std::clamp(hasta, desde, int(texto.size()));
    QString nuevo = texto;
    if (puesto.isEmpty()) {
        nuevo.remove(desde, hasta - desde);
        texto = nuevo;
        return Seleccion{desde, desde};
    }
    Seleccion tras{desde, hasta};
    for (QChar tecla : puesto) {
        const std::optional<Seleccion> siguiente = teclearEnImporte(nuevo, tras.desde, tras.hasta, tecla);
        if (!siguiente) return std::nullopt;
        tras = *siguiente;
    }
    texto = nuevo;
    return tras;
}

}  // namespace text
