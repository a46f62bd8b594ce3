// The readers of typed numbers (a count, a zoom, a cost): Val, the decimal-comma reading,
// limpiar_numero, Str, the board's number boxes and the display patterns. Any text is read
// without undefined behaviour, and each reader keeps what it promises.

#include <cmath>

#include "board/board_model.h"
#include "board/numero_texto.h"
#include "comun.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Str writes 15 significant digits, so Val of it comes back within that precision.
bool casiIgual(double a, double b) { return a == b || std::fabs(a - b) <= 1e-14 * std::fabs(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::arrancarQt(false);
    FuzzedDataProvider d(data, size);
    const QString tecleado = fuzz::texto(d, 60);
    const QString patron = fuzz::texto(d, 20);
    const double numero = d.ConsumeFloatingPoint<double>();

    // Val: always a finite number, never a negative zero.
    const double v = text::val(tecleado);
    FUZZ_CHECK(std::isfinite(v), tecleado);
    FUZZ_CHECK(!(v == 0 && std::signbit(v)), tecleado);

    // A decimal-comma amount is finite when there is one.
    if (const auto n = text::numeroComa(tecleado)) FUZZ_CHECK(std::isfinite(*n), tecleado);

    // limpiar_numero keeps the digits in order and the first decimal mark ("." or ",") as a
    // comma, and drops the rest: what is left holds one decimal mark at most.
    QString limpio = tecleado;
    text::limpiar_numero(limpio);
    QString esperado;
    bool conMarca = false;
    for (QChar c : tecleado)
        if (esDigito(c)) {
            esperado += c;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !conMarca) {
            esperado += QLatin1Char(',');
            conMarca = true;
        }
    FUZZ_CHECK(limpio == esperado, tecleado);
    FUZZ_CHECK(limpio.count(QLatin1Char(',')) <= 1, tecleado);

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
    for (const QString& p : {text::kImporte, text::kEnteroAgrupado, text::kCifraCatalogo, text::kEnteroSimple}) {
        (void)text::formato(numero, p);
        (void)text::formato(QVariant(tecleado), p);
    }
    (void)text::formatoImporte(QVariant(tecleado));
    return 0;
}
