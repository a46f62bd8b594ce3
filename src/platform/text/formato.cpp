#include "platform/text/formato.h"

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

// The number written by one section: rounded to the section's places (halves away from zero),
// its figures in the section's places.
QString aplicar(const Decimal& v, const Seccion& s, bool conSigno) {
    const Decimal redondeado = v.redondeado(s.decimales);
    QString ent = redondeado.enteros();
    QString frac = redondeado.fraccion();
    frac += QString(s.decimales - frac.size(), QLatin1Char('0'));
    if (ent.size() < s.minEnteros) ent = QString(s.minEnteros - ent.size(), QLatin1Char('0')) + ent;
    if (s.agrupar) {
        for (int i = ent.size() - 3; i > 0; i -= 3) ent.insert(i, kSeparadorMiles);
    }
    while (frac.size() > s.minDecimales && frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    QString r = s.prefijo + ent;
    if (s.punto) r += kComaDecimal + frac;
    r += s.sufijo;
    if (conSigno && v.negativo() && !redondeado.esCero()) r.prepend(QLatin1Char('-'));
    return r;
}

}  // namespace

QString formato(const Decimal& valor, const QString& patron) {
    const QStringList secciones = patron.split(QLatin1Char(';'));
    auto seccion = [&](int i) {
        // A missing or empty section is written like the first.
        return leerSeccion(i < secciones.size() && !secciones[i].isEmpty() ? secciones[i] : secciones[0]);
    };
    if (valor.negativo() && secciones.size() >= 2) return aplicar(valor, seccion(1), false);
    if (valor.esCero() && secciones.size() >= 3) return aplicar(Decimal(), seccion(2), false);
    return aplicar(valor, seccion(0), true);
}

QString formato(double valor, const QString& patron) { return formato(Decimal::deDouble(valor), patron); }

QString formato(const QVariant& valor, const QString& patron) {
    if (!valor.isValid() || valor.isNull()) {
        const QStringList secciones = patron.split(QLatin1Char(';'));
        return secciones.size() >= 4 ? aplicar(Decimal(), leerSeccion(secciones[3]), false) : QString();
    }
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return formato(valor.value<Decimal>(), patron);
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
    const double r = Decimal::deDouble(valor).redondeado(decimales, mitad).aDouble();
    // Next to the largest double, 15 digits may round past it: such a number has no decimal
    // places to round and stays as it is.
    return std::isfinite(r) ? r : valor;
}

}  // namespace

double redondearComoFormato(double valor, int decimales) { return redondearA(valor, decimales, Mitad::LejosDeCero); }

double redondearDecimales(double valor, int decimales) { return redondearA(valor, decimales, Mitad::APar); }

Decimal cifrasPropias(double valor) { return Decimal::deDouble(valor); }

Decimal cifrasSencillo(float valor) {
    // The binary tail of a single's fraction is no figure of it (3.9299998 is 3,93).
    const bool fraccion = std::isfinite(valor) && valor != std::trunc(valor);
    return Decimal::deDouble(valor, fraccion ? kCifrasSencillo : 15);
}

int decimalesPropios(double valor) { return cifrasPropias(valor).decimalesPropios(); }

QString formatoPropio(const Decimal& cifras, bool agrupado) {
    const int lugares = cifras.decimalesPropios();
    const QString enteros = agrupado ? kEnteroAgrupado : QStringLiteral("0");
    return formato(cifras, lugares == 0 ? enteros : enteros + QLatin1Char('.') + QString(lugares, QLatin1Char('0')));
}

QString formatoPropio(double valor, bool agrupado) { return formatoPropio(cifrasPropias(valor), agrupado); }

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
