// The readers of typed numbers (a count, a zoom, a cost): Val, the decimal-comma reading, the
// reading of a typed amount, limpiar_numero and the cost boxes' typing rule, Str, the board's number boxes and the display
// patterns. Any text is read without undefined behaviour, and each reader keeps what it
// promises.

#include <algorithm>
#include <cmath>

#include "board/board_model.h"
#include "board/numero_texto.h"
#include "comun.h"
#include "platform/text/decimal.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool esMarca(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

QString digitos(const QString& t) {
    QString d;
    for (QChar c : t)
        if (esDigito(c)) d += c;
    return d;
}

qsizetype marcas(const QString& t) { return std::count_if(t.begin(), t.end(), esMarca); }

// Where the decimal mark of a typed amount stands: its comma, or its one point; -1 for none.
int marcaDecimal(const QString& t) {
    if (t.contains(QLatin1Char(','))) return int(t.indexOf(QLatin1Char(',')));
    return t.count(QLatin1Char('.')) == 1 ? int(t.indexOf(QLatin1Char('.'))) : -1;
}

// Str writes 15 significant digits, so Val of it comes back within that precision.
bool casiIgual(double a, double b) { return a == b || std::fabs(a - b) <= 1e-14 * std::fabs(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(false);
    FuzzedDataProvider d(data, size);
    const QString tecleado = fuzz::texto(d, 60);
    const QString patron = fuzz::texto(d, 20);
    const double numero = d.ConsumeFloatingPoint<double>();
    const QString importe = fuzz::texto(d, 20);
    const int desde = d.ConsumeIntegralInRange<int>(0, 20);
    const int hasta = d.ConsumeIntegralInRange<int>(0, 20);

    // Val: always a finite number, never a negative zero.
    const double v = text::val(tecleado);
    FUZZ_CHECK(std::isfinite(v), tecleado);
    FUZZ_CHECK(!(v == 0 && std::signbit(v)), tecleado);

    // A decimal-comma amount is finite when there is one.
    if (const auto n = text::numeroComa(tecleado)) FUZZ_CHECK(std::isfinite(*n), tecleado);

    // limpiar_numero keeps every digit in order and drops every character that is neither a
    // digit nor a mark; what is left reads as the typed amount, its decimal mark as a comma, or
    // keeps every mark as a comma, so that it reads as no number either.
    QString limpio = tecleado;
    text::limpiar_numero(limpio);
    QString propio;
    for (QChar c : tecleado)
        if (esDigito(c) || esMarca(c)) propio += c;
    const text::LecturaImporte lectura = text::leerImporteTecleado(propio);
    FUZZ_CHECK(digitos(limpio) == digitos(tecleado), tecleado);
    FUZZ_CHECK(!limpio.contains(QLatin1Char('.')), tecleado);
    if (lectura.estado == text::Tecleado::Importe) {
        FUZZ_CHECK(limpio == lectura.importe, tecleado);
        FUZZ_CHECK(limpio.count(QLatin1Char(',')) <= 1, tecleado);
        if (!digitos(limpio).isEmpty()) FUZZ_CHECK(text::numeroComa(limpio).has_value(), tecleado);
    } else {
        FUZZ_CHECK(marcas(limpio) == marcas(propio), tecleado);
        FUZZ_CHECK(!text::numeroComa(limpio).has_value(), tecleado);
    }

    // Reading a typed amount: one mark at most is the decimal mark; points between groups of
    // three are thousands points, and a beginning of them reads as the least amount it can
    // become; every reading keeps the digits in their order.
    {
        const text::LecturaImporte l = text::leerImporteTecleado(tecleado);
        if (l.estado == text::Tecleado::Importe) {
            FUZZ_CHECK(digitos(l.importe) == digitos(tecleado), tecleado);
            FUZZ_CHECK(l.importe.count(QLatin1Char(',')) <= 1 && !l.importe.contains(QLatin1Char('.')), tecleado);
            if (marcas(tecleado) <= 1)
                FUZZ_CHECK(l.importe == QString(tecleado).replace(QLatin1Char('.'), QLatin1Char(',')), tecleado);
        } else if (l.estado == text::Tecleado::Comienzo) {
            FUZZ_CHECK(l.importe.startsWith(digitos(tecleado)) && digitos(l.importe) == l.importe, tecleado);
            FUZZ_CHECK(!tecleado.contains(QLatin1Char(',')), tecleado);
        }
        // A whole part of thousands points reads as a decimal-comma number does.
        if (l.estado == text::Tecleado::Importe && tecleado.count(QLatin1Char('.')) >= 1 &&
            tecleado.contains(QLatin1Char(',')) && !digitos(tecleado).isEmpty())
            FUZZ_CHECK(text::numeroComa(tecleado) == text::numeroComa(l.importe), tecleado);
    }

    // A cost box's typing: the digits and marks of a text put key by key over a selection of an
    // amount: each key keeps every digit but those it replaces, what is left is an amount or its
    // beginning, a mark typed before the decimal mark leaves the amount as it was, a text
    // refused is left as it was, and a text typed into an empty box reads as that text itself.
    {
        QString antes;
        for (QChar c : importe)
            if (esDigito(c) || (esMarca(c) && marcas(antes) == 0)) antes += c;
        QString puesto;
        for (QChar c : tecleado)
            if (esDigito(c) || esMarca(c)) puesto += c;
        const int a = std::min(desde, int(antes.size()));
        const int b = std::clamp(hasta, a, int(antes.size()));

        QString deUnaVez = antes;
        const std::optional<text::Seleccion> tras = text::escribirEnImporte(deUnaVez, a, b, puesto);
        QString tecla = antes;
        std::optional<text::Seleccion> t = text::Seleccion{a, b};
        for (QChar c : puesto) {
            // What the key replaces goes; every other digit stays, in its order, and the key's
            // own digit goes in where the replaced text stood.
            QString resto = tecla;
            resto.remove(t->desde, t->hasta - t->desde);
            const text::LecturaImporte previo = text::leerImporteTecleado(resto);
            const bool antesDeLaMarca = esMarca(c) && previo.estado == text::Tecleado::Importe &&
                                        marcaDecimal(resto) >= t->desde;
            const QString antesDeLaTecla = tecla;
            const QString cifrasEsperadas = digitos(resto.left(t->desde)) +
                                            (esDigito(c) ? QString(c) : QString()) + digitos(resto.mid(t->desde));
            t = text::escribirEnImporte(tecla, t->desde, t->hasta, QString(c));
            if (!t) break;
            const QString caso = antesDeLaTecla + QStringLiteral(" <- ") + c;
            FUZZ_CHECK(digitos(tecla) == cifrasEsperadas, caso);
            FUZZ_CHECK(t->desde >= 0 && t->desde <= t->hasta && t->hasta <= tecla.size(), caso);
            if (antesDeLaMarca) FUZZ_CHECK(text::leerImporteTecleado(tecla).importe == previo.importe, caso);
        }
        if (puesto.isEmpty()) {
            tecla.remove(a, b - a);
            t = text::Seleccion{a, a};
        }
        const QString caso = antes + QStringLiteral(" <- ") + puesto;
        FUZZ_CHECK(tras.has_value() == t.has_value(), caso);
        if (tras) {
            FUZZ_CHECK(deUnaVez == tecla && tras->desde == t->desde && tras->hasta == t->hasta, caso);
            FUZZ_CHECK(text::leerImporteTecleado(deUnaVez).estado != text::Tecleado::NoImporte, caso);
        } else {
            FUZZ_CHECK(deUnaVez == antes, caso);
        }
        QString enBlanco;
        const std::optional<text::Seleccion> tecleadoEnBlanco = text::escribirEnImporte(enBlanco, 0, 0, puesto);
        const text::LecturaImporte lecturaPuesto = text::leerImporteTecleado(puesto);
        FUZZ_CHECK(tecleadoEnBlanco.has_value() == (lecturaPuesto.estado != text::Tecleado::NoImporte), puesto);
        if (tecleadoEnBlanco) {
            FUZZ_CHECK(text::leerImporteTecleado(enBlanco).importe == lecturaPuesto.importe, puesto);
            FUZZ_CHECK(tecleadoEnBlanco->desde == tecleadoEnBlanco->hasta && tecleadoEnBlanco->desde == enBlanco.size(),
                       puesto);
        }

        // Typed over the whole part of an amount of one decimal mark, keys that hold a mark
        // and end in a figure replace its decimals and read as they read in an empty box, or
        // are refused as they are there.
        const int marca = marcaDecimal(antes);
        if (marca >= 0 && marcas(puesto) > 0 && esDigito(puesto.back())) {
            QString sobreEnteros = antes;
            const bool tomado = text::escribirEnImporte(sobreEnteros, 0, marca, puesto).has_value();
            const QString sobre = antes + QStringLiteral(" (enteros) <- ") + puesto;
            FUZZ_CHECK(tomado == tecleadoEnBlanco.has_value(), sobre);
            if (tomado && tecleadoEnBlanco)
                FUZZ_CHECK(text::leerImporteTecleado(sobreEnteros).importe == lecturaPuesto.importe, sobre);
        }
    }

    // A cost box shows an amount in full: one typed with four decimals at most, and at most
    // the 15 significant figures a Double keeps, reads back from what the box shows as the
    // very same number.
    if (const auto n = text::numeroComa(limpio)) {
        const int coma = int(limpio.indexOf(QLatin1Char(',')));
        QString cifras = digitos(limpio);
        while (cifras.startsWith(QLatin1Char('0'))) cifras.remove(0, 1);
        while (cifras.endsWith(QLatin1Char('0'))) cifras.chop(1);
        if ((coma < 0 || limpio.size() - coma - 1 <= 4) && cifras.size() <= 15) {
            const QString mostrado = text::formato(*n, text::kImporteCompleto);
            FUZZ_CHECK(text::numeroComa(mostrado) == n, limpio + QStringLiteral(" -> ") + mostrado);
        }
    }

    // Exact decimals: a typed amount reads back from its own text, twice it is it added to
    // itself, and the figures of a double (those the patterns print) read back as that double.
    if (const auto d = text::Decimal::leer(limpio)) {
        FUZZ_CHECK(text::Decimal::leer(d->texto()) == d, limpio);
        FUZZ_CHECK(*d + *d == *d * *text::Decimal::leer(QStringLiteral("2")), limpio);
    }
    if (std::isfinite(numero)) {
        const text::Decimal cifras = text::Decimal::deDouble(numero);
        // But for the ends of a Double's range, where 15 digits round past it or lose it.
        if (std::fabs(numero) > 1e-300 && std::fabs(numero) < 1e300)
            FUZZ_CHECK(casiIgual(cifras.aDouble(), numero), cifras.texto());
        FUZZ_CHECK(text::formato(cifras, text::kImporte) == text::formato(numero, text::kImporte), cifras.texto());
    }

    // Str and Val agree on every finite number, but for the very ends of a Double's range,
    // which Str's 15 digits round beyond it (and Val reads such a text 0).
    if (std::isfinite(numero) && std::fabs(numero) < 1.79769313486231e308) {
        const QString s = text::str(numero);
        FUZZ_CHECK(casiIgual(text::val(s), numero), s);
    }
    (void)text::redondearEntero(numero);
    (void)text::redondear(numero);

    // The board's number boxes: a text is a number or it is refused with a failure.
    try {
        (void)board::numero_de(tecleado);
        (void)board::redondear16(numero);
    } catch (const board::Fallo&) {
    }
    double leido = 0;
    if (board::es_numero(tecleado, &leido)) FUZZ_CHECK(!std::isnan(leido), tecleado);
    (void)board::texto_de(numero);
    (void)board::parte_entera(numero);

    // The display patterns, over any value and any pattern, and over a typed text.
    (void)text::formato(numero, patron);
    (void)text::formato(QVariant(tecleado), patron);
    for (const QString& p :
         {text::kImporte, text::kImporteCompleto, text::kEnteroAgrupado, text::kCifraCatalogo, text::kEnteroSimple,
          text::kPrecio}) {
        (void)text::formato(numero, p);
        (void)text::formato(QVariant(tecleado), p);
    }
    (void)text::formatoImporte(QVariant(tecleado));

    // A number written with the decimal places it has shows as 0 only when it is 0; rounding
    // with halves to the even place stays within half a place of it.
    if (std::isfinite(numero)) {
        const QString detalle = QString::number(numero, 'g', 17);
        const float sencillo = static_cast<float>(numero);
        if (std::isfinite(sencillo) && sencillo != 0) FUZZ_CHECK(!text::cifrasSencillo(sencillo).esCero(), detalle);
        const int lugares = text::decimalesPropios(numero);
        FUZZ_CHECK(lugares >= 0, detalle);
        if (numero != 0) FUZZ_CHECK(text::redondearComoFormato(numero, lugares) != 0, detalle);
        const double par = text::redondearDecimales(numero, desde);
        const double mediaPlaza = 0.5 * std::pow(10.0, -desde) * (1 + 1e-9);
        FUZZ_CHECK(std::fabs(par - numero) <= mediaPlaza + 1e-14 * std::fabs(numero), detalle);
    }
    return 0;
}
