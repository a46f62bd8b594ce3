#include "projects/filas_comun.h"

#include <QLocale>
#include <cmath>

#include "platform/text/numeros.h"

namespace projects::filas {

std::optional<int> entero16(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = text::redondear(x);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int> entero16(const QString& s) {
    const auto n = text::numeroComa(s);
    if (!n) return std::nullopt;
    return entero16(*n);
}

std::optional<QString> campoTexto(const QString& s, int tamanyo) {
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
    static const auto hacer = [](const QString& base) {
        std::vector<QString> c{base};
        for (int i = 1; i < 128; ++i) c.push_back(base + QString::number(i));
        return c;
    };
    static const std::vector<QString> textos = hacer(kCodigoTexto);
    static const std::vector<QString> formatos = hacer(kCodigoFormato);
    const std::vector<QString>* hechos = primero == kCodigoTexto ? &textos : primero == kCodigoFormato ? &formatos : nullptr;
    if (hechos && k < hechos->size()) return (*hechos)[k];
    return k == 0 ? primero : primero + QString::number(k);
}

bool esCodigoDeSerie(const QString& codigo, const QString& primero) {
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

namespace {

std::optional<int> leerEntero(QStringView texto) {
    const auto x = leerNumeroExacto(texto);
    if (!x || *x != std::trunc(*x) || std::fabs(*x) > 32767) return std::nullopt;
    return static_cast<int>(*x);
}

std::optional<bool> leerSiNo(QStringView v) {
    if (v == u"1") return true;
    if (v == u"0") return false;
    return std::nullopt;
}

// A colour as the rows keep it; nothing for a value that is no colour.
std::optional<qint64> colorDe(const std::optional<double>& v) {
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e12) return std::nullopt;
    return static_cast<qint64>(std::llround(*v));
}

// Each "key=value" pair of a text, in order, up to the font's name (which `fuente` is given,
// the rest of the text). Answers false when a piece is no pair.
template <typename Par>
bool recorrerPares(QStringView todo, Par&& par, QStringView* fuente = nullptr) {
    bool todosPares = true;
    qsizetype desde = 0;
    while (desde < todo.size()) {
        const QStringView resto = todo.mid(desde);
        if (fuente && resto.startsWith(kClaveFuente)) {
            *fuente = resto.mid(kClaveFuente.size());
            break;
        }
        qsizetype fin = resto.indexOf(u';');
        if (fin < 0) fin = resto.size();
        const QStringView trozo = resto.left(fin);
        desde += fin + 1;
        const qsizetype igual = trozo.indexOf(u'=');
        if (igual < 0) {
            todosPares = false;
            continue;
        }
        if (!par(trozo.left(igual), trozo.mid(igual + 1))) todosPares = false;
    }
    return todosPares;
}

}  // namespace

Formato leerFormato(QStringView todo) {
    Formato f;
    QStringView fuente;
    recorrerPares(
        todo,
        [&f](QStringView clave, QStringView valor) {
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
            return true;
        },
        &fuente);
    if (!fuente.trimmed().isEmpty()) f.fuente = fuente.toString();
    return f;
}

bool sonParesDeCaja(const std::optional<QString>& texto) {
    if (!texto || texto->isEmpty()) return false;
    return recorrerPares(*texto, [](QStringView clave, QStringView valor) {
        if (clave == kClaveOculta) return leerSiNo(valor).has_value();
        return (clave == kClaveIndice || clave == kClaveAnchura || clave == kClaveAltura) && leerEntero(valor);
    });
}

void filasFormato(const DatosGrabacion& datos, int& linea, const QString& formato,
                  const std::function<void(FilaProyecto&&)>& cada) {
    if (formato.isEmpty()) return;
    const std::vector<QString> trozos = trozos_texto(formato);
    for (size_t k = 0; k < trozos.size(); ++k) {
        FilaProyecto f = filaBase(datos, ++linea, codigoContinuacion(kCodigoFormato, k));
        f.descripcion = campoTexto(trozos[k], kTamDescripcion);
        cada(std::move(f));
    }
}

bool lugarPosible(double exacto, const std::optional<int>& entero) {
    return entero ? entero16(exacto) == entero : std::fabs(exacto) <= kAlcance;
}

void ponerLugar(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    if (exacto && lugarPosible(*exacto, entero)) destino = *exacto;
}

void ponerTamanyo(double& destino, const std::optional<double>& exacto, const std::optional<int>& entero) {
    if (exacto && *exacto > 0) ponerLugar(destino, exacto, entero);
}

int Recorrido::seguir(const QString& primero, size_t desde, QString& texto) {
    int seguidas = 0;
    for (size_t k = desde; n_ + 1 < filas_.size() && filas_[n_ + 1].codigo == codigoContinuacion(primero, k) &&
                           !esFilaDeCajaPorSusCampos(filas_[n_ + 1]);
         ++k) {
        ++n_;
        ++seguidas;
        if (filas_[n_].descripcion) texto += *filas_[n_].descripcion;
    }
    return seguidas;
}

std::vector<FilaProyecto> Recorrido::desde(size_t desde) const {
    return std::vector<FilaProyecto>(filas_.begin() + std::ptrdiff_t(desde), filas_.begin() + std::ptrdiff_t(n_ + 1));
}

bool esFilaDeCajaPorSusCampos(const FilaProyecto& f) {
    if (f.codigo == kCodigoTexto) return sonParesDeCaja(f.descripcion);
    return f.fila && f.columna;
}

}  // namespace projects::filas
