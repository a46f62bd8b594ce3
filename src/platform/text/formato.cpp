#include "platform/text/formato.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "platform/text/numeros.h"

namespace text {

namespace {

const QChar kComaDecimal = QLatin1Char(',');
const QChar kSeparadorMiles = QLatin1Char('.');

// One section of a pattern, read once.
struct Seccion {
    QString prefijo;        // literal text before the first digit place
    QString sufijo;         // literal text after the last one
    int minEnteros = 0;     // whole-number places written "0"
    bool agrupar = false;   // "," among the whole-number places
    bool punto = false;     // the pattern has a decimal mark
    int decimales = 0;      // decimal places, "0" and "#"
    int minDecimales = 0;   // decimal places up to the last "0"
};

bool esLugar(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

Seccion leerSeccion(const QString& s) {
    Seccion r;
    int ini = 0;
    while (ini < s.size() && !esLugar(s[ini])) ++ini;
    int fin = s.size();
    while (fin > ini && !esLugar(s[fin - 1])) --fin;
    r.prefijo = s.left(ini);
    r.sufijo = s.mid(fin);
    const QString lugares = s.mid(ini, fin - ini);
    const int p = lugares.indexOf(QLatin1Char('.'));
    const QString entera = p < 0 ? lugares : lugares.left(p);
    r.minEnteros = entera.count(QLatin1Char('0'));
    r.agrupar = entera.contains(QLatin1Char(','));
    if (p >= 0) {
        r.punto = true;
        int n = 0;
        for (QChar c : lugares.mid(p + 1)) {
            if (c == QLatin1Char('0') || c == QLatin1Char('#')) ++n;
            if (c == QLatin1Char('0')) r.minDecimales = n;
        }
        r.decimales = n;
    }
    return r;
}

// Where a half goes: away from zero (the patterns) or to the even place (Round).
enum class Mitad { LejosDeCero, APar };

// The magnitude of `v` rounded to `decimales` places on its 15 significant digits: whole
// digits (no leading zeros, possibly empty) and exactly `decimales` decimal digits.
void redondearMagnitud(double v, int decimales, QString* entera, QString* fraccion,
                       Mitad mitad = Mitad::LejosDeCero) {
    const double a = std::fabs(v);
    QString ent, frac;
    if (a != 0 && std::isfinite(a)) {
        const QString e = QString::number(a, 'e', 14);
        const int ePos = e.indexOf(QLatin1Char('e'));
        QString d = e.left(ePos);
        d.remove(QLatin1Char('.'));
        const int puntoEn = e.mid(ePos + 1).toInt() + 1;   // whole digits of d
        if (puntoEn <= 0) {
            frac = QString(-puntoEn, QLatin1Char('0')) + d;
        } else if (puntoEn >= d.size()) {
            ent = d + QString(puntoEn - d.size(), QLatin1Char('0'));
        } else {
            ent = d.left(puntoEn);
            frac = d.mid(puntoEn);
        }
    }
    bool subir = false;
    if (frac.size() > decimales) {
        const QChar primera = frac.at(decimales);
        if (mitad == Mitad::LejosDeCero || primera != QLatin1Char('5')) {
            subir = primera >= QLatin1Char('5');
        } else {
            // Exactly a half when nothing but zeros follows the 5: then the place kept goes
            // up only when it is odd.
            bool masQueMitad = false;
            for (int i = decimales + 1; i < frac.size(); ++i)
                masQueMitad = masQueMitad || frac.at(i) != QLatin1Char('0');
            const QString guardado = ent + frac.left(decimales);
            const bool impar = !guardado.isEmpty() && (guardado.back().unicode() - '0') % 2 == 1;
            subir = masQueMitad || impar;
        }
    }
    frac = frac.left(decimales);
    frac += QString(decimales - frac.size(), QLatin1Char('0'));
    if (subir) {
        QString todo = ent + frac;
        int i = todo.size() - 1;
        for (; i >= 0; --i) {
            if (todo[i] == QLatin1Char('9')) {
                todo[i] = QLatin1Char('0');
            } else {
                todo[i] = QChar(todo[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) todo.prepend(QLatin1Char('1'));
        ent = todo.left(todo.size() - decimales);
        frac = todo.right(decimales);
    }
    int ceros = 0;
    while (ceros < ent.size() && ent[ceros] == QLatin1Char('0')) ++ceros;
    *entera = ent.mid(ceros);
    *fraccion = frac;
}

QString aplicar(double v, const Seccion& s, bool conSigno) {
    QString ent, frac;
    redondearMagnitud(v, s.decimales, &ent, &frac);
    bool cero = ent.isEmpty();
    for (QChar c : frac)
        if (c != QLatin1Char('0')) cero = false;
    if (ent.size() < s.minEnteros) ent = QString(s.minEnteros - ent.size(), QLatin1Char('0')) + ent;
    if (s.agrupar) {
        for (int i = ent.size() - 3; i > 0; i -= 3) ent.insert(i, kSeparadorMiles);
    }
    while (frac.size() > s.minDecimales && frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    QString r = s.prefijo + ent;
    if (s.punto) r += kComaDecimal + frac;
    r += s.sufijo;
    if (conSigno && v < 0 && !cero) r.prepend(QLatin1Char('-'));
    return r;
}

}  // namespace

QString formato(double valor, const QString& patron) {
    const QStringList secciones = patron.split(QLatin1Char(';'));
    auto seccion = [&](int i) {
        // A missing or empty section is written like the first.
        return leerSeccion(i < secciones.size() && !secciones[i].isEmpty() ? secciones[i] : secciones[0]);
    };
    if (valor < 0 && secciones.size() >= 2) return aplicar(valor, seccion(1), false);
    if (valor == 0 && secciones.size() >= 3) return aplicar(0.0, seccion(2), false);
    return aplicar(valor, seccion(0), true);
}

QString formato(const QVariant& valor, const QString& patron) {
    if (!valor.isValid() || valor.isNull()) {
        const QStringList secciones = patron.split(QLatin1Char(';'));
        return secciones.size() >= 4 ? aplicar(0.0, leerSeccion(secciones[3]), false) : QString();
    }
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString();
        const auto n = numeroComa(t);
        return n ? formato(*n, patron) : t;
    }
    return formato(valor.toDouble(), patron);
}

namespace {

double redondearA(double valor, int decimales, Mitad mitad) {
    if (!std::isfinite(valor)) return valor;
    QString ent, frac;
    redondearMagnitud(valor, std::max(0, decimales), &ent, &frac, mitad);
    const double magnitud = (QStringLiteral("0") + ent + QLatin1Char('.') + frac + QLatin1Char('0')).toDouble();
    // Next to the largest double, 15 digits may round past it: such a number has no decimal
    // places to round and stays as it is.
    if (!std::isfinite(magnitud)) return valor;
    return valor < 0 ? -magnitud : magnitud;
}

// The decimal places of a number written in scientific form ("1.25e-03" has 5): the digits
// after its point, less its exponent.
int decimalesDeCientifica(const char* inicio, const char* fin) {
    const char* e = std::find(inicio, fin, 'e');
    const char* punto = std::find(inicio, e, '.');
    int digitos = punto == e ? 0 : int(e - punto - 1);
    // Trailing zeros of the digits are no places.
    while (digitos > 0 && punto[digitos] == '0') --digitos;
    int exponente = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), fin, exponente);
    return std::max(0, digitos - exponente);
}

}  // namespace

double redondearComoFormato(double valor, int decimales) { return redondearA(valor, decimales, Mitad::LejosDeCero); }

double redondearDecimales(double valor, int decimales) { return redondearA(valor, decimales, Mitad::APar); }

int decimalesPropios(double valor) {
    if (!std::isfinite(valor) || valor == std::trunc(valor)) return 0;
    char texto[64];
    std::to_chars_result r;
    const bool sencillo = std::fabs(valor) <= FLT_MAX && static_cast<double>(static_cast<float>(valor)) == valor;
    if (sencillo)
        r = std::to_chars(texto, texto + sizeof texto, static_cast<float>(valor), std::chars_format::scientific);
    else
        r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific, 14);
    return decimalesDeCientifica(texto, r.ptr);
}

QString formatoPropio(double valor, bool agrupado) {
    const int lugares = decimalesPropios(valor);
    const QString enteros = agrupado ? kEnteroAgrupado : QStringLiteral("0");
    return formato(valor, lugares == 0 ? enteros : enteros + QLatin1Char('.') + QString(lugares, QLatin1Char('0')));
}

QString formatoImporte(const QVariant& valor) {
    const QString r = formato(valor, kImporte);
    return r.isEmpty() ? QStringLiteral("0,00") : r;
}

QString fecha(const QDateTime& momento) {
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString hora(const QDateTime& momento) {
    return momento.isValid() ? momento.toString(QStringLiteral("HH:mm")) : QString();
}

}  // namespace text
