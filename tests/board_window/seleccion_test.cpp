// Picking boxes: the selected box and the multi-selection, the outline, the read-out of the
// column and row under the mouse, and the element information.

#include <QPlainTextEdit>

#include "board/grid_ops.h"
#include "board/column_edges.h"
#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Arrastrado;
using board_window::Pizarra;

class Seleccion : public PruebaHerramientas {
protected:
    // The boxes with a border, ascending.
    static std::vector<int> conBorde(const board::BoardModel& m) {
        std::vector<int> r;
        for (int i : m.indices_imagen())
            if (m.imagen(i).borde) r.push_back(i);
        return r;
    }
    std::vector<int> lista() const {
        return std::vector<int>(app.estado_.lista_seleccion.begin(),
                                app.estado_.lista_seleccion.begin() + app.estado_.num_seleccion);
    }
};

// ---- multi-selection ----

TEST_F(Seleccion, ShiftAnyadeALaListaSoloCajasSinBorde) {
    Pizarra* p = pizarra();
    const int a = caja(p, "SL540/4K", 10, 10);
    const int b = caja(p, "SL315/2K", 40, 10);
    const int c = caja(p, "SLB540", 70, 10);
    const int d = caja(p, "SLF540", 100, 10);
    h().seleccionar_caja(*p, c);   // the selected box shows the same border

    h().Imagen_MouseDown(*p, b, 1, 1, 0, 0);
    h().Imagen_MouseDown(*p, a, 1, 1, 0, 0);
    h().Imagen_MouseDown(*p, a, 1, 1, 0, 0);   // already marked
    h().Imagen_MouseDown(*p, c, 1, 1, 0, 0);   // marked as the selected box
    h().Imagen_MouseDown(*p, d, 1, 3, 0, 0);   // Shift with Ctrl: no Shift press
    EXPECT_EQ(lista(), (std::vector<int>{b, a}));
    EXPECT_EQ(app.estado_.lista_seleccion[2], 0);
    EXPECT_EQ(conBorde(p->modelo()), (std::vector<int>{a, b, c}));
    EXPECT_EQ(p->modelo().elemento_sel, c);
    EXPECT_FALSE(p->arrastre().has_value()) << "a Shift press begins no drag";
}

TEST_F(Seleccion, LaListaNoPasaDeCincuentaYUnaCajas) {
    Pizarra* p = pizarra();
    std::vector<int> cajas;
    for (int i = 0; i < 53; ++i) cajas.push_back(caja(p, "SL270/1K", 5 + 3 * i, 10));
    for (int i : cajas) h().Imagen_MouseDown(*p, i, 1, 1, 0, 0);
    EXPECT_EQ(app.estado_.num_seleccion, board::kSeleccionMaxima);
    EXPECT_EQ(lista(), std::vector<int>(cajas.begin(), cajas.begin() + 51));
    EXPECT_FALSE(p->modelo().imagen(cajas[51]).borde);
    EXPECT_FALSE(p->modelo().imagen(cajas[52]).borde);
}

// Dropping the selection takes the border off a listed box too; the next mouse move over the
// board or over a box puts it back.
TEST_F(Seleccion, ElRatonDevuelveElBordeALasCajasDeLaLista) {
    Pizarra* p = pizarra();
    const int a = caja(p, "SL540/4K", 10, 10);
    const int b = caja(p, "SL540/4K", 40, 10);
    h().Imagen_MouseDown(*p, a, 1, 1, 0, 0);
    h().Imagen_Click(*p, a);   // the click after the Shift press selects it
    ASSERT_EQ(p->modelo().elemento_sel, a);
    h().Imagen_Click(*p, a);
    EXPECT_FALSE(p->modelo().imagen(a).borde);
    h().Form_MouseMove(*p, 0, 0, 150, 150);
    EXPECT_TRUE(p->modelo().imagen(a).borde);

    h().soltar_seleccion(*p);
    p->modelo().control_sel = a;
    h().soltar_seleccion(*p);
    EXPECT_FALSE(p->modelo().imagen(a).borde);
    h().Imagen_MouseMove(*p, b, 0, 0);
    EXPECT_TRUE(p->modelo().imagen(a).borde);
}

// ---- plain press and click ----

TEST_F(Seleccion, LaPulsacionSimpleVaciaLaListaYEligeLaCaja) {
    Pizarra* p = pizarra();
    auto& m = p->modelo();
    const int a = caja(p, "SL540/4K", 10, 10);
    const int b = caja(p, "SLB540", 40, 10);
    const int c = caja(p, "SL315/2K", 70, 10);
    h().Imagen_MouseDown(*p, c, 1, 1, 0, 0);
    h().seleccionar_caja(*p, a);
    m.raton_x = 20;
    m.raton_y = 30;
    p->escribirActuar("0");
    p->escribirActuar("11");   // an outline stands
    ASSERT_TRUE(m.marco_dibujado);
    app.principal_.componente.clear();

    h().Imagen_MouseDown(*p, b, 1, 0, 550, 108);
    EXPECT_EQ(app.estado_.num_seleccion, 0);
    EXPECT_EQ(conBorde(m), std::vector<int>{b});
    EXPECT_EQ(m.elemento_sel, b);
    EXPECT_EQ(m.control_sel, b);
    // The outline takes the size of the catalogue's box at the previous zoom: 210 x 540 mm
    // at 100 % is 7.56 x 19.44, rounded.
    EXPECT_EQ(m.alto_sel, 8);
    EXPECT_EQ(m.ancho_sel, 19);
    EXPECT_EQ(m.marco_x, 3000);
    EXPECT_EQ(m.marco_y, 3000);
    EXPECT_TRUE(m.marco_dibujado) << "a new selection does not remove a standing outline";
    EXPECT_EQ(app.principal_.componente, QStringLiteral("SLB540"));
    // The grab offset is the press point (in twips) in millimetres.
    EXPECT_DOUBLE_EQ(m.desplaz_x, 550 * 25.4 / 1440);
    EXPECT_DOUBLE_EQ(m.desplaz_y, 108 * 25.4 / 1440);
    EXPECT_EQ(p->arrastre(), (Arrastrado{Arrastrado::Tipo::Caja, b}));

    // Pressed again: the selection goes, with the outline, and the drag begins all the same.
    h().Imagen_MouseDown(*p, b, 1, 0, 0, 0);
    EXPECT_EQ(m.elemento_sel, 0);
    EXPECT_TRUE(conBorde(m).empty());
    EXPECT_FALSE(m.marco_dibujado);
    EXPECT_EQ(p->arrastre(), (Arrastrado{Arrastrado::Tipo::Caja, b}));
}

TEST_F(Seleccion, OtrosBotonesSoloMarcanLaLista) {
    Pizarra* p = pizarra();
    const int a = caja(p, "SL540/4K", 10, 10);
    const int b = caja(p, "SL540/4K", 40, 10);
    h().Imagen_MouseDown(*p, a, 1, 1, 0, 0);
    p->modelo().imagen(a).borde = false;
    for (int boton : {2, 4}) h().Imagen_MouseDown(*p, b, boton, 0, 0, 0);
    h().Imagen_MouseDown(*p, b, 1, 2, 0, 0);   // Ctrl
    EXPECT_EQ(p->modelo().elemento_sel, 0);
    EXPECT_EQ(lista(), std::vector<int>{a});
    EXPECT_TRUE(p->modelo().imagen(a).borde);
    EXPECT_TRUE(app.principal_.menus.isEmpty());
}

// With automatic layout on and one box on the board at index 1, the plain press only empties
// the multi-selection; its click then selects or deselects the box.
TEST_F(Seleccion, ConUnaSolaCajaLaPulsacionSoloVaciaLaLista) {
    Pizarra* p = pizarra();
    const int a = caja(p, "SL540/4K", 10, 10);
    ASSERT_EQ(a, 1);
    app.estado_.lista_seleccion[0] = 1;
    app.estado_.num_seleccion = 1;
    h().Imagen_MouseDown(*p, a, 1, 0, 0, 0);
    EXPECT_EQ(app.estado_.num_seleccion, 0);
    EXPECT_EQ(p->modelo().elemento_sel, 0);
    EXPECT_FALSE(p->arrastre().has_value());
    h().Imagen_Click(*p, a);
    EXPECT_EQ(p->modelo().elemento_sel, a);
    h().Imagen_Click(*p, a);
    EXPECT_EQ(p->modelo().elemento_sel, 0);

    // Laid out by hand, the press selects it.
    app.estado_.automatico[0] = false;
    h().Imagen_MouseDown(*p, a, 1, 0, 0, 0);
    EXPECT_EQ(p->modelo().elemento_sel, a);
}

TEST_F(Seleccion, ElClicCambiaLaSeleccionYQuitaElMarco) {
    Pizarra* p = pizarra();
    auto& m = p->modelo();
    const int a = caja(p, "SL540/4K", 10, 10);
    const int b = caja(p, "SL315/2K", 40, 10);
    h().Imagen_Click(*p, a);
    p->escribirActuar("0");
    p->escribirActuar("11");
    ASSERT_TRUE(m.marco_dibujado);
    h().Imagen_Click(*p, b);
    EXPECT_EQ(m.elemento_sel, b);
    EXPECT_EQ(conBorde(m), std::vector<int>{b});
    EXPECT_FALSE(m.marco_dibujado);
    EXPECT_EQ(app.principal_.componente, QStringLiteral("SL315/2K"));
    h().Imagen_Click(*p, b);
    EXPECT_EQ(m.elemento_sel, 0);
    EXPECT_TRUE(conBorde(m).empty());
}

// Through Qt's events: a plain press that began a drag gives no click (the box stays
// selected after the release); a Shift press does, and the click selects the box.
TEST_F(Seleccion, ConEventosLaPulsacionQueArrastraNoDaClic) {
    Pizarra* p = pizarra();
    auto& m = p->modelo();
    const int a = caja(p, "SL540/4K", 20, 20);
    const int b = caja(p, "SL540/4K", 60, 20);
    p->refrescar();
    const QPoint en_a = px(p, 25, 25);
    raton(p->lienzo(), QEvent::MouseButtonPress, en_a);
    raton(p->lienzo(), QEvent::MouseButtonRelease, en_a);
    EXPECT_EQ(m.elemento_sel, a);
    EXPECT_FALSE(p->arrastre().has_value());

    const QPoint en_b = px(p, 65, 25);
    raton(p->lienzo(), QEvent::MouseButtonPress, en_b, Qt::LeftButton, Qt::ShiftModifier);
    raton(p->lienzo(), QEvent::MouseButtonRelease, en_b, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(lista(), std::vector<int>{b});
    EXPECT_EQ(m.elemento_sel, b);
    EXPECT_EQ(conBorde(m), std::vector<int>{b});
}

// ---- outline ----

TEST_F(Seleccion, ElMarcoSigueAlRatonSoloConElConmutadorEncendido) {
    Pizarra* p = pizarra();
    auto& m = p->modelo();
    const int a = caja(p, "SL540/4K", 10, 10);
    h().Imagen_Click(*p, a);
    h().Form_MouseMove(*p, 0, 0, 40.4, 25.5);
    p->escribirActuar("0");
    p->escribirActuar("11");
    EXPECT_TRUE(m.marco_dibujado);
    EXPECT_EQ(m.marco_x, 40);
    EXPECT_EQ(m.marco_y, 26);
    EXPECT_EQ(m.ancho_sel, 19);
    EXPECT_EQ(m.alto_sel, 11);

    // The switch off: the next command 11 removes it.
    app.estado_.mos_ocu = false;
    p->escribirActuar("0");
    p->escribirActuar("11");
    EXPECT_FALSE(m.marco_dibujado);
    p->escribirActuar("0");
    p->escribirActuar("11");
    EXPECT_FALSE(m.marco_dibujado);
}

// ---- read-out ----

TEST_F(Seleccion, LaLecturaDaColumnaYFilaDeUnaPizarraAutomatica) {
    Pizarra* p = pizarra();
    columnas(p, {{"SLF540", "SL315/2K", "SL315/2K"}, {"SLF540", "SL315/2K"}});
    const auto& m = p->modelo();
    const board::Caja& abajo1 = m.caja_en(1, 1);
    const board::Caja& fila2 = m.caja_en(2, 1);
    const board::Caja& arriba1 = m.caja_en(3, 1);
    const board::Caja& abajo2 = m.caja_en(1, 2);
    // Beside the narrower boxes, over the wide bottom box of column 1.
    const double junto1 = abajo1.left + 18.5;
    const struct {
        double x, y;
        QString lectura;
    } casos[] = {
        {abajo1.left - 2, abajo1.top + 2, "Co.: 0  x  Fi.: 1"},
        {abajo2.left + abajo2.width + 2, abajo2.top + 2, "Co.: 3  x  Fi.: 1"},
        {junto1, arriba1.top - 5, "Co.: 1  x  Fi.: 4"},
        {junto1, fila2.top + 3, "Co.: 1  x  Fi.: 2"},
        {junto1, arriba1.top + 3, "Co.: 1  x  Fi.: 3"},
        {abajo2.left + 10, m.caja_en(2, 2).top - 5, "Co.: 2  x  Fi.: 3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lectura.toStdString());
        moverA(p, c.x, c.y);
        EXPECT_EQ(p->lecturaXy(), c.lectura);
    }
}

// On a board laid out by hand the column comes from the column edges (5, 35, 65 here): 0
// left of the first column, and the next new column right of the last box.
TEST_F(Seleccion, LaLecturaDeUnaPizarraManualUsaLosBordesDeColumna) {
    Pizarra* p = pizarraManual();
    auto& m = p->modelo();
    columnas(p, {{"SL540/4K"}, {"SL540/4K"}}, false);
    m.caja_en(1, 1).left = 5;
    m.caja_en(1, 1).width = 30;
    m.caja_en(1, 2).left = 35;
    m.caja_en(1, 2).width = 30;
    board::calcular_limites_columna(m, estado());
    ASSERT_DOUBLE_EQ(estado().borde_ultima_columna, 65);
    const struct {
        double x;
        QString columna;
    } casos[] = {{3, "Co.: 0"}, {5, "Co.: 0"}, {20, "Co.: 1"}, {35, "Co.: 1"}, {50, "Co.: 2"}, {70, "Co.: 3"}};
    for (const auto& c : casos) {
        moverA(p, c.x, 150);
        EXPECT_TRUE(p->lecturaXy().startsWith(c.columna + "  x  Fi.: ")) << c.x << " " << p->lecturaXy().toStdString();
    }
    EXPECT_EQ(m.raton_x, 70);
}

// ---- element information ----

class Informacion : public Seleccion {
protected:
    // The information of the first box SL540/4K of a board designed for ENX, 8 / 2 / 1.
    void SetUp() override {
        Seleccion::SetUp();
        p = pizarra();
        p->modelo().elementos = {"8", "2", "1"};
        p->escribirActuar("1");
        p->escribirActuar("0");
        p->escribirActuar("5");
        for (int i : p->modelo().indices_imagen())
            if (p->modelo().imagen(i).tag == "SL540/4K" && caja_ == 0) caja_ = i;
        ASSERT_GT(caja_, 0);
        ASSERT_TRUE(board::buscar_caja(p->modelo(), caja_, celda_));
    }
    QString esperado(bool fila_columna, bool componente, const QString& precio, const QString& observaciones) const {
        QString t;
        if (componente)
            t += "Código               :     SL540/4K\n Descripción       :     Caja para 4 contadores monofásicos\n "
                 "Altura Caja         :     300\n Anchura Caja     :     540\n ";
        if (fila_columna)
            t += QString("Fila                    :     %1\n Columna            :     %2\n ").arg(celda_.fila).arg(celda_.columna);
        t += "\n ";
        if (componente) t += "Codigo QZ         :     QZ10104\n Precio                :     " + precio + "\n ";
        if (!observaciones.isEmpty()) t += "Observaciones  :     " + observaciones + "\n ";
        return t;
    }
    Pizarra* p = nullptr;
    int caja_ = 0;
    board::Celda celda_;
};

TEST_F(Informacion, ElTextoDeLaCaja) {
    auto& base = app.muestra.db();
    const struct {
        const char* caso;
        QVariant coste;
        QVariant opcion;   // invalid: no line for the company
        QString precio, observaciones;
    } casos[] = {
        {"recommended", 84.2, 1, "84", "Elemento Recomendado."},
        {"accepted, thousands", 1234.6, 2, "1.235", "Elemento Soportado."},
        {"not accepted, no price", QVariant(), 0, "0", "Elemento No Soportado."},
        {"other value, negative", -12.4, 7, "12", "Elemento No Soportado."},
        {"no line for the company", 0.4, QVariant(), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        base.exec("UPDATE {Componentes} SET {Componentes:Coste} = ? WHERE {Componentes.Codigo} = 'SL540/4K'",
                  {c.coste.isValid() ? c.coste : QVariant(QMetaType(QMetaType::Double))});
        base.exec("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = 'SL540/4K' AND "
                  "{Componentes_Lineas.Companyia} = 'ENX'");
        if (c.opcion.isValid())
            base.exec("INSERT INTO {Componentes_Lineas} ({Componentes_Lineas:Codigo}, {Componentes_Lineas:Companyia}, "
                      "{Componentes_Lineas:Opcion}) VALUES ('SL540/4K', 'ENX', ?)",
                      {c.opcion});
        EXPECT_EQ(h().informacion_caja(*p, caja_), esperado(true, true, c.precio, c.observaciones));
    }
}

// A box outside the grid has no row and column lines, but still the empty line; a box whose
// component is not in the catalogue shows its own code, no other line of the component, and
// why as its observation.
TEST_F(Informacion, LasLineasQueNoSePuedenLeerFaltan) {
    auto& m = p->modelo();
    board::quitar_de_columna(m.rejilla, celda_.columna, 1, celda_.fila);
    EXPECT_EQ(h().informacion_caja(*p, caja_), esperado(false, true, "84", "Elemento Recomendado."));
    board::Celda celda;
    ASSERT_TRUE(board::buscar_caja(m, 1, celda));
    celda_ = celda;
    m.imagen(1).tag = "NO-EXISTE";
    EXPECT_EQ(h().informacion_caja(*p, 1), "Código               :     NO-EXISTE\n " +
                                               esperado(true, false, "", "Su componente no está en el catálogo."));
}

TEST_F(Informacion, ElDobleClicLaMuestraYSueltaLaSeleccion) {
    auto& m = p->modelo();
    p->refrescar();
    const board::Caja& c = m.imagen(caja_);
    // Press, release, double click, release: the first press selects the box, the double
    // click shows its information and drops the selection, and no click follows.
    const QPoint punto = px(p, c.left + 3, c.top + 3);
    raton(p->lienzo(), QEvent::MouseButtonPress, punto);
    raton(p->lienzo(), QEvent::MouseButtonRelease, punto);
    ASSERT_EQ(m.elemento_sel, caja_);
    raton(p->lienzo(), QEvent::MouseButtonDblClick, punto);
    raton(p->lienzo(), QEvent::MouseButtonRelease, punto);
    ASSERT_EQ(prompts.calls().size(), 1);
    const auto& llamada = prompts.calls()[0];
    EXPECT_EQ(llamada.kind, prompts::PromptCall::Kind::Message);
    EXPECT_EQ(llamada.title, QStringLiteral("Información Selvane"));
    EXPECT_EQ(llamada.icon, prompts::Icon::Information);
    EXPECT_EQ(llamada.text, esperado(true, true, "84", "Elemento Recomendado."));
    EXPECT_EQ(m.elemento_sel, 0);
    EXPECT_FALSE(m.imagen(caja_).borde);
}

// On a board laid out by hand the information names the box's column in sight, as the palette
// and the column commands number it, whatever column of the grid holds it; its row stays the
// grid's. A box in no column in sight has no column line.
TEST_F(Seleccion, EnUnaPizarraAManoLaInformacionNombraLaColumnaQueSeVe) {
    using namespace board_window;
    Pizarra* p = pizarraManual();
    auto& m = p->modelo();
    // Columns of the grid 1, 2, 3 at 5, 65 and 125 mm; column 3 moved by hand to 35 mm, between
    // the other two, so that it is the second in sight and column 2 of the grid the third.
    const Columnas c = columnas(p, {{"SLF540", "SL540/4K"}, {"SLF540", "SL315/2K"}, {"SLF540", "SL450/3K"}}, false);
    for (int i : c[2]) m.imagen(i).left = 35;
    const auto filaYColumna = [](int fila, int columna) {
        return kInfoFila + QString::number(fila) + kInfoFinLinea + kInfoColumna + QString::number(columna) + kInfoFinLinea;
    };
    EXPECT_TRUE(h().informacion_caja(*p, c[0][1]).contains(filaYColumna(2, 1)));
    EXPECT_TRUE(h().informacion_caja(*p, c[1][1]).contains(filaYColumna(2, 3)));
    EXPECT_TRUE(h().informacion_caja(*p, c[2][1]).contains(filaYColumna(2, 2)));
    EXPECT_TRUE(h().informacion_caja(*p, c[2][0]).contains(filaYColumna(1, 2)));

    // The box 1000 mm or more right of the column before it starts no column in sight.
    for (int i : c[1]) m.imagen(i).left = 1100;
    const QString lejos = h().informacion_caja(*p, c[1][1]);
    EXPECT_TRUE(lejos.contains(kInfoFila + "2" + kInfoFinLinea + kInfoFinLinea)) << lejos.toStdString();
    EXPECT_FALSE(lejos.contains(kInfoColumna));

    // With automatic layout on, the column is the grid's.
    estado().automatico[0] = true;
    EXPECT_TRUE(h().informacion_caja(*p, c[1][1]).contains(filaYColumna(2, 2)));
}

}  // namespace
}  // namespace bw_test
