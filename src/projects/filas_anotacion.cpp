#include "projects/filas_anotacion.h"

#include <algorithm>
#include <cmath>

#include "board/board_model.h"
#include "board/numero_texto.h"

namespace projects::filas {

namespace {

// The font sizes the font dialog offers, in points.
constexpr double kPuntosMinimo = 1;
constexpr double kPuntosMaximo = 512;

bool puntosPosibles(double puntos) { return puntos >= kPuntosMinimo && puntos <= kPuntosMaximo; }

// The template every loaded annotation starts from: what its format rows need not say.
const board::Anotacion& plantillaAnotacion() {
    static const board::Anotacion plantilla;
    return plantilla;
}

// What an annotation's own rows do not give back: its bold, italic and background where they
// are not the template's, and its exact size, place and font size where the whole numbers do
// not hold them; its font's name whole where the export file's Tipo cannot hold it.
QString formatoDe(const board::Anotacion& a) {
    const board::Anotacion& p = plantillaAnotacion();
    TextoFormato t;
    if (a.negrita != p.negrita) t.par(kClaveNegrita, a.negrita ? QStringLiteral("1") : QStringLiteral("0"));
    if (a.cursiva != p.cursiva) t.par(kClaveCursiva, a.cursiva ? QStringLiteral("1") : QStringLiteral("0"));
    if (a.color_fondo != p.color_fondo) t.par(kClaveFondo, QString::number(a.color_fondo));
    t.si_no_entero(kClavePuntos, a.tamanyo);
    t.si_no_entero(kClaveIzquierda, a.left);
    t.si_no_entero(kClaveArriba, a.top);
    t.si_no_entero(kClaveAncho, a.width);
    t.si_no_entero(kClaveAlto, a.height);
    if (a.fuente.size() > kTamTipoExportacion) return std::move(t).fin(a.fuente);
    return std::move(t).fin();
}

void aplicarFormato(const Formato& f, const FilaProyecto& fila, board::Anotacion& a) {
    ponerLugar(a.left, f.izquierda, fila.pos_x);
    ponerLugar(a.top, f.arriba, fila.pos_y);
    ponerTamanyo(a.width, f.ancho, fila.columna);
    ponerTamanyo(a.height, f.alto, fila.fila);
    if (f.puntos && puntosPosibles(*f.puntos)) ponerLugar(a.tamanyo, f.puntos, fila.escalar);
    if (f.negrita) a.negrita = *f.negrita;
    if (f.cursiva) a.cursiva = *f.cursiva;
    if (f.fondo) a.color_fondo = *f.fondo;
    if (f.fuente) a.fuente = *f.fuente;
}

}  // namespace

void escribirAjustes(const board::BoardModel& pizarra, const DatosGrabacion& datos, int& linea,
                     const std::function<void(FilaProyecto&&)>& cada) {
    FilaProyecto f = filaBase(datos, ++linea, kCodigoAlinear);
    f.pos_x = entero16(pizarra.cap_element);
    f.pos_y = entero16(datos.zoom);
    f.fila = pizarra.label4 == QStringLiteral("Verdadero") ? 1 : 2;
    cada(std::move(f));
}

void escribirAnotaciones(const board::BoardModel& pizarra, const DatosGrabacion& datos, int& linea,
                         const std::function<void(FilaProyecto&&)>& cada) {
    const auto fecha = fechaGrabacion(datos);
    for (int i = 1; i <= std::min(pizarra.texto_maximo(), board::kAnotaciones); ++i) {
        if (pizarra.cuadros_usados(i) != 1 || !pizarra.existe_texto(i)) continue;
        const board::Anotacion& a = pizarra.texto(i);
        const std::vector<QString> trozos = trozos_texto(a.texto);
        FilaProyecto f = filaBase(datos, ++linea, kCodigoTexto);
        f.escalar = entero16(a.tamanyo);
        f.fecha = fecha;
        f.pos_x = entero16(a.left);
        f.pos_y = entero16(a.top);
        f.fila = entero16(a.height);
        f.columna = entero16(a.width);
        f.descripcion = campoTexto(trozos.front(), kTamDescripcion);
        f.tipo = campoTexto(a.fuente, kTamTipo);
        f.cantidad = static_cast<double>(a.color_texto);
        cada(std::move(f));
        for (size_t k = 1; k < trozos.size(); ++k) {
            FilaProyecto c = filaBase(datos, ++linea, codigoContinuacion(kCodigoTexto, k));
            c.descripcion = campoTexto(trozos[k], kTamDescripcion);
            cada(std::move(c));
        }
        filasFormato(datos, linea, formatoDe(a), cada);
    }
}

void leerAjustes(const FilaProyecto& f, board::BoardModel& pizarra, ResultadoCarga& resultado) {
    pizarra.label4 = f.fila == 2 ? QStringLiteral("Falso") : QStringLiteral("Verdadero");
    if (f.fila == -1) resultado.encender_automatico = true;
    if (f.pos_x) pizarra.cap_element = QString::number(*f.pos_x);
    if (f.pos_y && board::zoom_valido(QString::number(*f.pos_y))) {
        resultado.texto_zoom = QString::number(*f.pos_y);
        pizarra.v_zoom = *resultado.texto_zoom;
    }
}

void leerAnotacion(Recorrido& recorrido, board::BoardModel& pizarra, ResultadoCarga& resultado) {
    const FilaProyecto& f = recorrido.actual();
    const int t = pizarra.primer_texto_libre();
    if (t > board::kAnotaciones) {
        // No board holds it: its rows are counted, and passed over.
        QString pasado;
        const int filas = 1 + recorrido.seguir(kCodigoTexto, 1, pasado) + recorrido.seguir(kCodigoFormato, 0, pasado);
        ++resultado.anotaciones_pasadas;
        resultado.filas_anotaciones_pasadas += filas;
        return;
    }
    board::Anotacion& a = pizarra.crear_texto(t);
    if (f.pos_x) a.left = *f.pos_x;
    if (f.pos_y) a.top = *f.pos_y;
    if (f.fila) a.height = *f.fila;
    if (f.columna) a.width = *f.columna;
    // A font size the font dialog does not offer is none: 10, as an empty one.
    a.tamanyo = f.escalar && puntosPosibles(*f.escalar) ? *f.escalar : 10;
    // A blank font name names no font: the template's stays, as in a format row.
    if (f.tipo && !f.tipo->trimmed().isEmpty()) a.fuente = *f.tipo;
    if (auto color = colorDe(f.cantidad)) a.color_texto = *color;
    a.visible = true;
    a.texto = f.descripcion.value_or(QString());
    pizarra.cuadros_usados(t) = 1;
    recorrido.seguir(kCodigoTexto, 1, a.texto);
    QString formato;
    recorrido.seguir(kCodigoFormato, 0, formato);
    aplicarFormato(leerFormato(formato), f, a);
}

}  // namespace projects::filas
