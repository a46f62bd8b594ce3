/*
 * Reads and writes the text of a project's format rows, a run of "key=value;" pairs.
 * `recorrerPares` walks the pairs and `leerFormato` gathers them into a Formato, taking the font's
 * name as the rest of the text after its key. `sonParesDeCaja` recognizes only the exact pair
 * forms a box's format text takes. `filasFormato` splits a format text into numbered rows.
 * `ponerLugar` and `ponerTamanyo` take a read position or size only where it agrees with the whole
 * number kept beside it.
 */
#include "projects/filas_formato.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace projects::filas {

namespace {

// Only "1" and "0" count; " 1", "true" or an empty value give nothing.
std::optional<bool> leerSiNo(QStringView v) {
    if (v == u"1") return true;
    if (v == u"0") return false;
    return std::nullopt;
}

// Each "key=value" pair of a text, in order, up to the font's name (which `fuente` is given,
// the rest of the text). Answers false when a piece is no pair.
template <typename Par>
bool recorrerPares(QStringView todo, Par&& par, QStringView* fuente = nullptr) {
    bool todosPares = true;
    qsizetype desde = 0;
    while (desde < todo.size()) {
        const QStringView resto = todo.mid(desde);
        // The font key is checked before splitting on ";", so a font name may itself hold ";" or
        // "=".
        if (fuente && resto.startsWith(kClaveFuente)) {
            *fuente = resto.mid(kClaveFuente.size());
            break;
        }
        qsizetype fin = resto.indexOf(u';');
        // A last piece without ";" is still read; `desde` then passes the end and the loop stops.
        if (fin < 0) fin = resto.size();
        const QStringView trozo = resto.left(fin);
        desde += fin + 1;
        const qsizetype igual = trozo.indexOf(u'=');
        // A piece with no "=" (an empty one between ";;", say) makes the answer false, but the
        // walk goes on to the pieces after it.
        if (igual < 0) {
            todosPares = false;
            continue;
        }
        if (!par(trozo.left(igual), trozo.mid(igual + 1))) todosPares = false;
    }
    return todosPares;
}

}  // namespace

std::optional<qint64> colorDe(const std::optional<double>& v) {
    // Values that are not finite or exceed 1e12 in magnitude give no colour, which keeps the
    // rounding within qint64.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e12) return std::nullopt;
    return static_cast<qint64>(std::llround(*v));
}

Formato leerFormato(QStringView todo) {
    Formato f;
    QStringView fuente;
    recorrerPares(
        todo,
        [&f](QStringView clave, QStringView valor) {
            // A repeated key keeps its last value; an unknown key is passed over, and since this
            // always answers true the overall result is not used here.
            if (clave == kClaveIzquierda) f.izquierda = leerNumeroExacto(valor);
            else if (clave == kClaveArriba) f.arriba = leerNumeroExacto(valor);
            else if (clave == kClaveAncho) f.ancho = leerNumeroExacto(valor);
            else if (clave == kClaveAlto) f.alto = leerNumeroExacto(valor);
            else if (clave == kClavePuntos) f.puntos = leerNumeroExacto(valor);
            else if (clave == kClaveNegrita) f.negrita = leerSiNo(valor);
            else if (clave == kClaveCursiva) f.cursiva = leerSiNo(valor);
            else if (clave == kClaveFondo) f.fondo = colorDe(leerNumeroExacto(valor));
            else if (clave == kClaveIndice) f.indice = leerEntero(valor);
            else if (clave == kClaveAnchura) f.anchura = leerEntero(valor);
            else if (clave == kClaveAltura) f.altura = leerEntero(valor);
            else if (clave == kClaveOculta) f.oculta = leerSiNo(valor);
            return true;
        },
        &fuente);
    // A font name of blanks alone leaves `fuente` unset.
    if (!fuente.trimmed().isEmpty()) f.fuente = fuente.toString();
    return f;
}

bool sonParesDeCaja(const std::optional<QString>& texto) {
    if (!texto || texto->isEmpty()) return false;
    // The keys of each form the program writes, in order: its index alone, or with the
    // lengths; an earlier build added "oculta=1" to either.
    QStringView claves[4];
    qsizetype n = 0;
    for (const QStringView par : QStringView(*texto).tokenize(u';')) {
        const qsizetype igual = par.indexOf(u'=');
        // A fifth pair fails here, before it could be written past the four slots.
        if (igual < 0 || n == qsizetype(std::size(claves))) return false;
        const QStringView clave = par.left(igual);
        const QStringView valor = par.mid(igual + 1);
        if (clave == kClaveOculta) {
            if (valor != u"1") return false;
        } else {
            // A whole number as the program writes it: no blank, no sign but "-", no point.
            const auto numero = leerEntero(valor);
            // The comparison with its own printed form rejects "03", "+3" or " 3" even where
            // `leerEntero` reads them.
            if (!numero || valor != QString::number(*numero)) return false;
        }
        claves[n++] = clave;
    }
    const auto forma = [&](std::initializer_list<QStringView> esperadas) {
        if (qsizetype(esperadas.size()) != n) return false;
        qsizetype i = 0;
        for (const QStringView e : esperadas)
            if (claves[i++] != e) return false;
        return true;
    };
    return forma({kClaveIndice}) || forma({kClaveIndice, kClaveAnchura, kClaveAltura}) ||
           forma({kClaveIndice, kClaveOculta}) || forma({kClaveIndice, kClaveAnchura, kClaveAltura, kClaveOculta});
}

void filasFormato(const DatosGrabacion& datos, int& linea, const QString& formato,
                  const std::function<void(FilaProyecto&&)>& cada) {
    // An empty format writes no rows and leaves `linea` as it was.
    if (formato.isEmpty()) return;
    const std::vector<QString> trozos = trozos_texto(formato);
    for (size_t k = 0; k < trozos.size(); ++k) {
        // `linea` is raised before each row, so it ends at the last row written; piece k takes the
        // k-th continuation code.
        FilaProyecto f = filaBase(datos, ++linea, codigoContinuacion(kCodigoFormato, k));
        f.descripcion = campoTexto(trozos[k], kTamDescripcion);
        cada(std::move(f));
    }
}

void ponerLugar(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    // With a whole number kept, the exact value is taken only if `entero16` of it gives that
    // number; without one, only within `kAlcance`; otherwise `destino` stays as it was.
    const bool posible = exacto && (entero ? entero16(*exacto) == entero : std::fabs(*exacto) <= kAlcance);
    if (posible) destino = *exacto;
}

void ponerTamanyo(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    // A size of zero or less leaves `destino` unchanged.
    if (exacto && *exacto > 0) ponerLugar(destino, exacto, entero);
}

}  // namespace projects::filas
