/*
 * Converts the project rows' numbers and texts both ways, builds the codes of a text or format
 * run, and tells what kind each row is. Writers use filaBase, entero16 and campoTexto to fill a
 * row's fields, and numeroExacto for figures kept in text. Readers classify each row with
 * claseDeFila and take the rows that continue it with Recorrido::seguir. seguir calls
 * codigoContinuacion and claseDeFila for each row ahead, so a run stops at the first row out of
 * sequence or of another kind.
 */
#include "projects/filas_comun.h"

#include <QLocale>
#include <cmath>

#include "platform/text/numeros.h"
#include "projects/filas_formato.h"

namespace projects::filas {

std::optional<int> entero16(double x) {
    // A NaN or infinity is refused before rounding, so it never reaches the range check.
    if (!std::isfinite(x)) return std::nullopt;
    const double r = text::redondear(x);
    // The check is made after rounding: 32767.4 gives 32767, but 32767.6 rounds to 32768 and gives
    // nothing.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int> entero16(const QString& s) {
    const auto n = text::numeroComa(s);
    // A text that is not a number gives nothing, not zero.
    if (!n) return std::nullopt;
    return entero16(*n);
}

std::optional<QString> campoTexto(const QString& s, int tamanyo) {
    // A text one character over the size is dropped whole, not cut.
    if (s.isEmpty() || s.size() > tamanyo) return std::nullopt;
    return s;
}

FilaProyecto filaBase(const DatosGrabacion& datos, int linea, const QString& codigo) {
    FilaProyecto f;
    f.nombre = datos.nombre;
    f.linea = linea;
    f.empresa = campoTexto(datos.empresa, kTamEmpresa);
    f.codigo = campoTexto(codigo, kTamCodigo);
    return f;
}

std::optional<QDateTime> fechaGrabacion(const DatosGrabacion& datos) {
    if (!datos.fecha.isValid()) return std::nullopt;
    return datos.fecha;
}

// The codes of the rows a long text needs are made once and shared by every row that carries
// one.
QString codigoContinuacion(const QString& primero, size_t k) {
    // Codes 0 to 127 of each run are built once; a longer run builds its codes on each call.
    static const auto hacer = [](const QString& base) {
        std::vector<QString> c{base};
        for (int i = 1; i < 128; ++i) c.push_back(base + QString::number(i));
        return c;
    };
    static const std::vector<QString> textos = hacer(kCodigoTexto);
    static const std::vector<QString> formatos = hacer(kCodigoFormato);
    const std::vector<QString>* hechos = primero == kCodigoTexto ? &textos : primero == kCodigoFormato ? &formatos : nullptr;
    if (hechos && k < hechos->size()) return (*hechos)[k];
    // A `primero` other than these two, or k of 128 or more, builds the code on each call.
    return k == 0 ? primero : primero + QString::number(k);
}

bool esCodigoDeSerie(QStringView codigo, const QString& primero) {
    // At least one digit must follow: "TEXT" and "TEXTA" give false, "TEXT7" gives true.
    if (codigo.size() <= primero.size() || !codigo.startsWith(primero)) return false;
    for (qsizetype i = primero.size(); i < codigo.size(); ++i)
        if (codigo[i] < u'0' || codigo[i] > u'9') return false;
    return true;
}

QString numeroExacto(double x) { return QString::number(x, 'g', QLocale::FloatingPointShortest); }

std::optional<double> leerNumeroExacto(QStringView texto) {
    bool ok = false;
    const double x = texto.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<int> leerEntero(QStringView texto) {
    const auto x = leerNumeroExacto(texto);
    // "2.5" and "40000" give nothing; "  12 " gives 12, since the text is trimmed first.
    if (!x || *x != std::trunc(*x) || std::fabs(*x) > 32767) return std::nullopt;
    return static_cast<int>(*x);
}

int Recorrido::seguir(const QString& primero, size_t desde, QString& texto) {
    const ClaseFila clase = primero == kCodigoTexto ? ClaseFila::Continuacion : ClaseFila::Formato;
    int seguidas = 0;
    // An empty EsComponente is passed, so only the row's own fields decide its kind. A row holding
    // both a grid row and column reads as a box and ends the run.
    for (size_t k = desde; n_ + 1 < filas_.size() && codigoDe(filas_[n_ + 1]) == codigoContinuacion(primero, k) &&
                           claseDeFila(filas_[n_ + 1], {}) == clase;
         ++k) {
        ++n_;
        ++seguidas;
        if (filas_[n_].descripcion) texto += *filas_[n_].descripcion;
    }
    return seguidas;
}

QStringView codigoDe(const FilaProyecto& f) { return f.codigo ? codigo_sin_blancos(*f.codigo) : QStringView(); }

QString textoCodigo(const FilaProyecto& f) {
    const QStringView codigo = codigoDe(f);
    // The stored text is returned where trimming removed nothing, which avoids a copy.
    return f.codigo && codigo.size() == f.codigo->size() ? *f.codigo : codigo.toString();
}

ClaseFila claseDeFila(const FilaProyecto& f, const EsComponente& esComponente) {
    const QStringView codigo = codigoDe(f);
    // What a box row holds: its grid row or column, or its own pairs.
    const auto marcas = [&f] { return f.fila || f.columna || sonParesDeCaja(f.descripcion); };
    if (codigo.isEmpty()) return marcas() ? ClaseFila::CajaSinCodigo : ClaseFila::Desconocida;
    if (codigo.size() > kTamCodigo) return marcas() ? ClaseFila::CajaCodigoLargo : ClaseFila::Desconocida;
    if (codigo == kCodigoTexto) return !f.cantidad && sonParesDeCaja(f.descripcion) ? ClaseFila::Caja : ClaseFila::Anotacion;
    // Its grid cell, which no settings, continuation or format row holds.
    const bool celda = f.fila && f.columna;
    if (codigo == kCodigoAlinear) return celda ? ClaseFila::Caja : ClaseFila::Ajustes;
    if (esCodigoDeSerie(codigo, kCodigoTexto)) return celda ? ClaseFila::Caja : ClaseFila::Continuacion;
    if (codigo == kCodigoFormato || esCodigoDeSerie(codigo, kCodigoFormato))
        return celda ? ClaseFila::Caja : ClaseFila::Formato;
    return marcas() || (esComponente && esComponente(codigo)) ? ClaseFila::Caja : ClaseFila::Desconocida;
}

}  // namespace projects::filas
