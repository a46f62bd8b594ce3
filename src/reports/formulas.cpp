#include "reports/formulas.h"

#include <cmath>

namespace reports {

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Blanks, tabs and line feeds do not count anywhere in a number.
bool seSalta(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

// A Comp cell that names no code: empty or only blanks.
bool enBlanco(const QString& s) {
    for (QChar c : s)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

}  // namespace

double numero_inicial(const QString& texto) {
    QString t;
    t.reserve(texto.size());
    for (QChar c : texto)
        if (!seSalta(c)) t += c;

    int i = 0;
    QString leido;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) leido += t[i++];
    bool digitos = false, punto = false;
    for (; i < t.size(); ++i) {
        if (esDigito(t[i])) {
            leido += t[i];
            digitos = true;
        } else if (t[i] == QLatin1Char('.') && !punto) {
            leido += t[i];
            punto = true;
        } else {
            break;
        }
    }
    if (!digitos) return 0.0;
    if (i < t.size()) {
        const QChar e = t[i].toUpper();
        if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
            QString exponente = QStringLiteral("e");
            int j = i + 1;
            if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) exponente += t[j++];
            bool hay = false;
            while (j < t.size() && esDigito(t[j])) {
                exponente += t[j++];
                hay = true;
            }
            if (hay) leido += exponente;
        }
    }
    // Read without regard to the machine's locale. A number out of range comes back as an
    // infinity (a tiny one as 0), so that the quantity shows it instead of a made-up value.
    return leido.toDouble();
}

float altura_formula(float altura_total, const Celda& altura) {
    float h = altura_total;
    if (altura) h = static_cast<float>(static_cast<double>(h) + numero_inicial(*altura));
    return h;
}

double evaluar_formula(const Celda& celda, double base, float altura_formula, double total_columnas) {
    if (!celda || celda->isEmpty()) return 0.0;
    const QString& t = *celda;
    const QChar ultimo = t.back();
    const QString resto = t.left(t.size() - 1);
    if (ultimo == QLatin1Char('h') || ultimo == QLatin1Char('H')) {
        // The height counts in metres, taken in single precision.
        const float metros = altura_formula / 1000.0f;
        return base * static_cast<double>(metros) + base * numero_inicial(resto);
    }
    if (ultimo == QLatin1Char('c') || ultimo == QLatin1Char('C'))
        return base * total_columnas + base * numero_inicial(resto);
    if (esDigito(ultimo)) return base * numero_inicial(t);
    return 0.0;
}

ResultadoFormula calcular_cantidad(const FilaFormula& fila, const BasesFormula& bases,
                                   const QVector<FilaListada>& listadas) {
    const float altura = altura_formula(bases.altura_total, fila.altura);
    float cantidad = 0.0f;
    auto sumar = [&](const Celda& celda, double base) {
        const double parte = evaluar_formula(celda, base, altura, bases.total_columnas);
        cantidad = static_cast<float>(static_cast<double>(cantidad) + parte);
    };

    sumar(fila.monofasicos, bases.total_monofasicos);
    sumar(fila.trifasicos, bases.total_trifasicos);
    sumar(fila.act_reactiva, bases.total_activa_reactiva);
    sumar(fila.caja, bases.total_cajas);
    sumar(fila.columna, bases.total_columnas);
    sumar(fila.reloj, bases.total_relojes);

    for (std::size_t n = 0; n < fila.comp.size(); ++n) {
        const Celda& comp = fila.comp[n];
        const Celda& cant = fila.cant[n];
        // A blank Comp cell names no code: the pair adds nothing (it never borrows the row
        // of an earlier pair).
        if (!comp || !cant || enBlanco(*comp)) continue;
        for (const FilaListada& f : listadas) {
            if (f.codigo == *comp) {
                sumar(cant, f.cantidad);
                break;
            }
        }
    }

    ResultadoFormula r;
    r.cantidad = cantidad;
    if (!std::isfinite(cantidad))
        r.error = QStringLiteral(
            "Las fórmulas del componente adicional dan una cantidad que no es un número válido. "
            "El componente no se incluye en el listado.");
    return r;
}

}  // namespace reports
