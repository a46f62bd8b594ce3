// Text annotations on a board: a new one at the mouse point, its font, its background colour
// and its deletion (hidden buttons Command2 to Command5), and what pressing one, its focus and
// its keys do.

#include <QFont>

#include "board/board_model.h"
#include "board/grid_ops.h"
#include "board/program_state.h"
#include "board_window/colores.h"
#include "board_window/herramientas.h"
#include "board_window/herramientas_comun.h"
#include "board_window/pizarra.h"
#include "board_window/textos.h"
#include "platform/prompts/prompts.h"

namespace board_window {

using detalle::saltando;

namespace {

// The toolbar buttons of the annotations: font, background colour, delete.
constexpr int kBotonFuente = 8;
constexpr int kBotonColor = 9;
constexpr int kBotonBorrar = 10;

qint32 estiloDe(const board::Anotacion& a) { return kEstiloCuadro | (a.marco_tamanyo ? kBordeTamanyo : 0); }

}  // namespace

void Herramientas::cambiar_estilo(Pizarra& pizarra, qint32 estilo, int indice) {
    if (estilo == 0) return;
    board::BoardModel& m = pizarra.modelo();
    board::Anotacion& a = m.texto(indice);
    const bool marco = (estilo & kBordeTamanyo) != 0;
    if (a.marco_tamanyo != marco) {
        a.marco_tamanyo = marco;
        m.marcar_cambio();
    }
}

int Herramientas::cuadro_de_trabajo(Pizarra& pizarra) const {
    const int k = pizarra.estado().cuadro_actual;
    if (k <= 0 || pizarra_cuadro_actual_.data() != &pizarra) return 0;
    if (!pizarra.modelo().existe_texto(k)) return 0;
    return k;
}

// ---- Command2: a new annotation at the last mouse point ----

void Herramientas::nuevo_cuadro_texto(Pizarra& pizarra) {
    board::BoardModel& m = pizarra.modelo();
    const board::BoardModel antes = m;
    try {
        const int i = board::primer_texto_libre(m);
        if (i < 1 || i > board::kAnotaciones) {
            prompts::aviso(kErrorCuadro);
            return;
        }
        board::Anotacion& a = m.crear_texto(i);
        a.height = 10;
        a.width = 48;
        a.left = m.raton_x;
        a.top = m.raton_y;
        a.tamanyo = 10;
        a.fuente = QStringLiteral("Arial");
        a.visible = true;
        m.cuadros_usados(i) = 1;
        m.guardado = false;
        m.marcar_cambio();
    } catch (const std::exception&) {
        m = antes;
        prompts::aviso(kErrorCuadro);
    }
}

// ---- Command3: font ----

void Herramientas::fuente_texto(Pizarra& pizarra) {
    const int k = cuadro_de_trabajo(pizarra);
    if (k == 0) {
        prompts::aviso(kNingunCuadro);
        return;
    }
    board::BoardModel& m = pizarra.modelo();
    try {
        board::Anotacion& a = m.texto(k);
        QFont inicial(a.fuente);
        inicial.setPointSizeF(a.tamanyo > 0 ? a.tamanyo : 10);
        inicial.setBold(a.negrita);
        inicial.setItalic(a.cursiva);
        // The dialog is given the text colour too, and gives it back with the font.
        const QColor color = colorDe(a.color_texto, pizarra.palette());
        const auto elegida = prompts::current().chooseFont(inicial, color);
        if (!elegida) return;   // Cancel
        board::Anotacion& b = m.texto(k);
        const board::Anotacion antes = b;
        b.negrita = elegida->font.bold();
        b.cursiva = elegida->font.italic();
        b.fuente = elegida->font.family();
        if (elegida->font.pointSizeF() > 0) b.tamanyo = elegida->font.pointSizeF();
        // The colour given back unchanged keeps its value, a system colour ("the window's
        // text") included.
        if (elegida->color.isValid() && elegida->color != color) b.color_texto = valorDeColor(elegida->color);
        // The dialog accepted as it opened gives the annotation's own font back: the board
        // stays as it was, saved or not.
        if (b == antes) return;
        m.guardado = false;
        m.marcar_cambio();
    } catch (const std::exception&) {
        // What was set stays.
    }
}

// ---- Command4: background colour ----

void Herramientas::color_fondo_texto(Pizarra& pizarra) {
    const int k = cuadro_de_trabajo(pizarra);
    if (k == 0) {
        prompts::aviso(kNingunCuadro);
        return;
    }
    board::BoardModel& m = pizarra.modelo();
    try {
        const QColor inicial = colorDe(m.texto(k).color_fondo, pizarra.palette());
        const auto elegido = prompts::current().chooseColor(inicial);
        if (!elegido || !elegido->isValid()) return;   // Cancel
        m.texto(k).color_fondo = valorDeColor(*elegido);
        m.guardado = false;
        m.marcar_cambio();
    } catch (const std::exception&) {
    }
}

// ---- Command5: delete ----

void Herramientas::borrar_cuadro_texto(Pizarra& pizarra) {
    const int k = cuadro_de_trabajo(pizarra);
    if (k == 0) {
        prompts::aviso(kNingunCuadro);
        return;
    }
    if (prompts::current().ask(kBorrarCuadro, kTituloSelvane, prompts::Buttons::YesNo, prompts::Button::No,
                               prompts::Icon::Question) != prompts::Button::Yes)
        return;
    auto& pr = pizarra.principal();
    pr.ponerBotonVisible(kBotonBorrar, false);
    pr.ponerBotonVisible(kBotonFuente, false);
    pr.ponerBotonVisible(kBotonColor, false);
    board::BoardModel& m = pizarra.modelo();
    m.cuadros_usados(k) = 0;
    m.descargar_texto(k);
    m.cuadro_borrado = true;
    // The index stays, but it names no annotation until one is pressed again: a new
    // annotation that takes the freed index was never pressed.
    pizarra_cuadro_actual_ = nullptr;
    m.guardado = false;
    m.marcar_cambio();
}

// ---- events of an annotation ----

void Herramientas::Text1_MouseDown(Pizarra& pizarra, int indice, int, int, double x, double y) {
    board::BoardModel& m = pizarra.modelo();
    auto& pr = pizarra.principal();
    m.cuadro_borrado = false;
    pr.ponerBotonHabilitado(kBotonFuente, true);
    pr.ponerBotonHabilitado(kBotonColor, true);
    pr.ponerBotonHabilitado(kBotonBorrar, true);
    m.desplaz_x = detalle::milimetrosDeTwips(x);
    m.desplaz_y = detalle::milimetrosDeTwips(y);
    // The style given back when the annotation loses the focus is its style without the
    // sizing border, also when it is pressed again while it shows the border.
    m.estilo_cuadro = estiloDe(m.texto(indice)) & ~kBordeTamanyo;
    cambiar_estilo(pizarra, m.estilo_cuadro, indice);
    cambiar_estilo(pizarra, estiloDe(m.texto(indice)) | kBordeTamanyo, indice);
    pizarra.estado().cuadro_actual = indice;
    pizarra_cuadro_actual_ = &pizarra;
    pizarra.empezarArrastre(Arrastrado{Arrastrado::Tipo::Anotacion, indice});
    // The box last selected loses its border; the selection itself stays.
    saltando([&] {
        m.imagen(m.control_sel).borde = false;
        m.marcar_cambio();
    });
}

void Herramientas::Text1_GotFocus(Pizarra& pizarra, int) {
    auto& pr = pizarra.principal();
    pizarra.modelo().cuadro_borrado = false;
    for (int b : {kBotonBorrar, kBotonFuente, kBotonColor}) pr.ponerBotonVisible(b, true);
    for (int b : {kBotonBorrar, kBotonFuente, kBotonColor}) pr.ponerBotonHabilitado(b, true);
}

void Herramientas::Text1_LostFocus(Pizarra& pizarra, int indice) {
    auto& pr = pizarra.principal();
    for (int b : {kBotonBorrar, kBotonFuente, kBotonColor}) pr.ponerBotonHabilitado(b, false);
    board::BoardModel& m = pizarra.modelo();
    if (!m.existe_texto(indice)) return;
    if (!m.cuadro_borrado) cambiar_estilo(pizarra, m.estilo_cuadro, indice);
    m.cuadro_borrado = false;
}

void Herramientas::Text1_KeyDown(Pizarra& pizarra, int indice, int codigo, int) {
    if (codigo != 13) return;
    // Enter: taller by half the font size (points taken as millimetres); the key still makes
    // its new line.
    board::BoardModel& m = pizarra.modelo();
    saltando([&] {
        board::Anotacion& a = m.texto(indice);
        a.height = detalle::simple(a.height + a.tamanyo / 2);
        m.marcar_cambio();
    });
}

}  // namespace board_window
