// The column commands (7 delete, 8 copy) on boards laid out automatically and by hand, and
// the insertion of a box (command 9).

#include "board/column_edges.h"
#include "board/grid_ops.h"
#include "board/board_model.h"
#include "board/sitio.h"
#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

class Columnas_ : public PruebaHerramientas {
protected:
    void orden(Pizarra* p, const QString& n) {
        p->escribirActuar("0");
        p->escribirActuar(n);
    }
    void origen(Pizarra* p, const QString& o, const QString& d = "0") {
        p->modelo().origen_text[1] = o;
        p->modelo().origen_text[2] = d;
    }
};

// ---- automatic layout ----

// Three columns: F and SL540/4K; F and two SL315/2K; F and SL450/3K.
class ColumnasAuto : public Columnas_ {
protected:
    void SetUp() override {
        Columnas_::SetUp();
        p = pizarra();
        inicial = columnas(p, {{"SLF540", "SL540/4K"}, {"SLF540", "SL315/2K", "SL315/2K"}, {"SLF540", "SL450/3K"}});
        p->modelo().guardado = true;
    }
    Pizarra* p = nullptr;
    Columnas inicial;
};

TEST_F(ColumnasAuto, UnaColumnaQueNoExisteNoPreguntaNada) {
    for (const QString n : {"7", "8"}) {
        SCOPED_TRACE(n.toStdString());
        prompts.clear();
        origen(p, "4", "1");
        orden(p, n);
        EXPECT_EQ(prompts.messages(), QStringList{board_window::kColumnaInexistente});
        EXPECT_TRUE(prompts.questions().isEmpty());
        EXPECT_EQ(columnasDe(p->modelo()), inicial);
        EXPECT_TRUE(p->modelo().guardado);
    }
}

TEST_F(ColumnasAuto, BorrarUnaColumna) {
    auto& m = p->modelo();
    origen(p, "2");
    prompts.answer(prompts::Button::No);
    orden(p, "7");
    EXPECT_EQ(columnasDe(m), inicial);
    EXPECT_TRUE(m.guardado);
    ASSERT_EQ(prompts.calls().size(), 1);
    EXPECT_EQ(prompts.calls()[0].text, board_window::kBorrarColumna);
    EXPECT_EQ(prompts.calls()[0].title, board_window::kTituloSelvane);
    EXPECT_EQ(prompts.calls()[0].buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(prompts.calls()[0].defaultButton, prompts::Button::No);
    EXPECT_EQ(prompts.calls()[0].icon, prompts::Icon::Question);

    // A selected box of the column goes with it and leaves no selection behind.
    h().seleccionar_caja(*p, inicial[1][1]);
    const double izquierda3 = m.imagen(inicial[2][0]).left;
    prompts.answer(prompts::Button::Yes);
    orden(p, "7");
    EXPECT_EQ(columnasDe(m), (Columnas{inicial[0], inicial[2]}));
    for (int i : inicial[1]) EXPECT_FALSE(m.existe_imagen(i));
    EXPECT_EQ(m.elemento_sel, 0);
    EXPECT_FALSE(m.guardado);
    EXPECT_LT(m.imagen(inicial[2][0]).left, izquierda3) << "the board is laid out again";
}

TEST_F(ColumnasAuto, CopiarUnaColumna) {
    auto& m = p->modelo();
    const double alto = m.imagen(inicial[0][1]).height;
    origen(p, "1", "3");
    orden(p, "8");
    EXPECT_TRUE(prompts.calls().isEmpty());
    const Columnas r = columnasDe(m);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], inicial[0]);
    EXPECT_EQ(r[1], inicial[1]);
    EXPECT_EQ(r[3], inicial[2]);
    ASSERT_EQ(r[2].size(), 2u);
    EXPECT_EQ(m.imagen(r[2][0]).tag, QStringLiteral("SLF540"));
    EXPECT_EQ(m.imagen(r[2][1]).tag, QStringLiteral("SL540/4K"));
    EXPECT_DOUBLE_EQ(m.imagen(r[2][1]).height, alto) << "the copy keeps the sizes";
    EXPECT_TRUE(m.imagen(r[2][1]).visible);
    EXPECT_FALSE(m.guardado);
    EXPECT_FALSE(estado().copiando);
    EXPECT_EQ(estado().escalar_old, estado().escalar);
}

// A column that keeps boxes no cell of it can take (a 17th box ...) takes them with it when it
// is deleted, and the question that confirms the deletion names them; the question for another
// column says nothing of them.
TEST_F(ColumnasAuto, BorrarUnaColumnaConCajasQueNoCabenLoDiceYSeLasLleva) {
    auto& m = p->modelo();
    board::CajaSinCelda sin;
    sin.caja.tag = QStringLiteral("SL315/2K");
    m.rejilla.sin_celda(2) = {sin, sin};

    origen(p, "3");
    prompts.answer(prompts::Button::No);
    orden(p, "7");
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kBorrarColumna});

    const QString pregunta =
        board_window::kBorrarColumna +
        QStringLiteral("\n\nCon ella se borran también 2 cajas suyas que no caben en la pizarra: SL315/2K (2).");
    for (const prompts::Button respuesta : {prompts::Button::No, prompts::Button::Yes}) {
        prompts.clear();
        origen(p, "2");
        prompts.answer(respuesta);
        orden(p, "7");
        EXPECT_EQ(prompts.questions(), QStringList{pregunta});
    }
    EXPECT_EQ(columnasDe(m), (Columnas{inicial[0], inicial[2]}));
    for (int c = 1; c <= board::kColumnas; ++c) EXPECT_TRUE(m.rejilla.sin_celda(c).empty()) << c;
}

// No copy can be made of a box whose component the catalogue lacks: the copy of its column is
// refused with the box's code and the reason, and the grid keeps its columns.
TEST_F(ColumnasAuto, CopiarUnaColumnaConUnaCajaSinComponenteSeRehusa) {
    auto& m = p->modelo();
    m.imagen(inicial[1][1]).tag = QStringLiteral("NOEXISTE");
    m.imagen(inicial[1][1]).imagen.clear();
    const auto antes = m.indices_imagen();
    origen(p, "2", "3");
    orden(p, "8");
    EXPECT_EQ(prompts.messages(), QStringList{"No se puede copiar la columna 2, que tiene la caja NOEXISTE: su "
                                              "componente no está en el catálogo."});
    EXPECT_EQ(columnasDe(m), inicial);
    EXPECT_EQ(m.indices_imagen(), antes);
}

// The refusal of the copy itself (origin equal to destination) is shown; the board is still
// marked changed and laid out again.
TEST_F(ColumnasAuto, CopiarSobreSiMismaSeRehusaPeroSigue) {
    auto& m = p->modelo();
    m.imagen(inicial[0][0]).left += 40;   // out of place until the board is laid out
    origen(p, "2", "2");
    orden(p, "8");
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("El Origen y el Destino son iguales.")});
    EXPECT_EQ(columnasDe(m), inicial);
    EXPECT_FALSE(m.guardado);
    EXPECT_DOUBLE_EQ(m.imagen(inicial[0][0]).left, m.imagen(inicial[0][1]).left);
}

// ---- layout by hand ----

// Columns A (left 5, width 30) and B (left 35, width 30), edges 5, 35, 65, and a probe box P:
// column 2 is deleted from 0.2 mm left of its left edge to 0.2 mm left of its right edge, and
// copied from 1 mm left of its left edge to 0.8 mm left of its right edge.
class ColumnasManual : public Columnas_ {
protected:
    void preparar(double p_left, double p_ancho) {
        p = pizarraManual();
        auto& m = p->modelo();
        const Columnas c = columnas(p, {{"SL540/4K"}, {"SL540/4K"}}, false);
        a = c[0][0];
        b = c[1][0];
        m.imagen(a).left = 5;
        m.imagen(a).width = 30;
        m.imagen(b).left = 35;
        m.imagen(b).width = 30;
        sonda = cajaEn(p, p_left, 100, p_ancho, 10);
        m.raton_x = 300;
        m.raton_y = 100;
        m.guardado = true;
    }
    Pizarra* p = nullptr;
    int a = 0, b = 0, sonda = 0;
};

TEST_F(ColumnasManual, BorrarTomaLasCajasDeLaFranja) {
    const struct {
        double left, ancho;
        bool borrada;
    } casos[] = {{34.8, 30, true}, {34.7, 30, false}, {64.8, 10, true}, {64.9, 10, false}, {50, 10, true}, {10, 10, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.left);
        preparar(c.left, c.ancho);
        auto& m = p->modelo();
        origen(p, "2");
        prompts.answer(prompts::Button::Yes);
        orden(p, "7");
        EXPECT_EQ(m.existe_imagen(sonda), !c.borrada);
        EXPECT_FALSE(m.existe_imagen(b));
        EXPECT_TRUE(m.existe_imagen(a));
        // B leaves the grid with the element, so that no cell names a box that is gone.
        EXPECT_EQ(columnasDe(m), Columnas{{a}});
        EXPECT_FALSE(m.guardado);
    }
}

TEST_F(ColumnasManual, BorrarConNoNoTocaNada) {
    preparar(50, 10);
    origen(p, "2");
    prompts.answer(prompts::Button::No);
    orden(p, "7");
    EXPECT_TRUE(p->modelo().existe_imagen(b));
    EXPECT_TRUE(p->modelo().existe_imagen(sonda));
    EXPECT_TRUE(p->modelo().guardado);
    EXPECT_EQ(prompts.calls().last().defaultButton, prompts::Button::No);
}

// The copies stand as one column at the first place right of 5 mm where it lies over no box:
// past A and B, and past the probe when the probe's copy, at the probe's height, meets it.
TEST_F(ColumnasManual, CopiarTomaLasCajasDeLaFranja) {
    const struct {
        double left, ancho;
        bool copiada;
        double left_copias;
    } casos[] = {{34, 30, true, 65}, {33.9, 30, false, 65}, {64.2, 10, true, 74.2}, {64.3, 10, false, 65}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.left);
        preparar(c.left, c.ancho);
        auto& m = p->modelo();
        const auto antes = m.indices_imagen();
        origen(p, "2", "7");
        orden(p, "8");
        EXPECT_TRUE(prompts.calls().isEmpty());
        std::vector<int> nuevas;
        for (int i : m.indices_imagen())
            if (std::find(antes.begin(), antes.end(), i) == antes.end()) nuevas.push_back(i);
        ASSERT_EQ(nuevas.size(), c.copiada ? 2u : 1u);
        // Every copy stands in the column of copies, at the height of the box it copies.
        for (int n : nuevas) {
            EXPECT_DOUBLE_EQ(m.imagen(n).left, c.left_copias);
            EXPECT_TRUE(m.imagen(n).visible);
            EXPECT_FALSE(m.imagen(n).borde);
        }
        EXPECT_DOUBLE_EQ(m.imagen(nuevas[0]).top, m.imagen(b).top);
        if (c.copiada) {
            EXPECT_DOUBLE_EQ(m.imagen(nuevas[1]).top, 100);
        }
        EXPECT_FALSE(m.guardado);
    }
}

// A column of three boxes: three copies in one column at the first place right of 5 mm where
// it lies over no box (just right of column 1, in the gap before column 2), each at the height
// of the box it copies, with its code; the grid gains a cell for each, chosen from the last
// mouse point (right of the last column: a new last column each time).
TEST_F(ColumnasManual, CopiarUnaColumnaDeTres) {
    p = pizarraManual();
    auto& m = p->modelo();
    const Columnas c = columnas(p, {{"SLF540"}, {"SLF540", "SL315/2K", "SLB540"}}, false);
    for (int i : c[0]) m.imagen(i).left = 10;
    for (int i : c[1]) m.imagen(i).left = 50;
    m.raton_x = 400;
    m.raton_y = 60;
    h().seleccionar_caja(*p, c[0][0]);
    origen(p, "2", "1");
    orden(p, "8");
    ASSERT_EQ(c, (Columnas{{1}, {2, 3, 4}}));
    const int n = 5;
    EXPECT_EQ(columnasDe(m), (Columnas{c[0], c[1], {n}, {n + 1}, {n + 2}}));
    for (int k = 0; k < 3; ++k) {
        const board::Caja& copia = m.imagen(n + k);
        EXPECT_EQ(copia.tag, m.imagen(c[1][k]).tag);
        EXPECT_DOUBLE_EQ(copia.left, m.imagen(c[0][0]).left + m.imagen(c[0][0]).width);
        EXPECT_DOUBLE_EQ(copia.top, m.imagen(c[1][k]).top);
        EXPECT_DOUBLE_EQ(copia.height, m.imagen(c[1][k]).height);
    }
    EXPECT_EQ(m.elemento_sel, 0);
}

// The copies stand as one column where it lies over no box: at the place the copy gives them
// (5 mm from the left, each at the height of the box it copies) when that place is free; a copy
// drawn at its catalogue size, taller than the zoomed box it copies, goes up onto the copy
// under it instead of lying over it.
TEST_F(ColumnasManual, LasCopiasNoQuedanUnasSobreOtras) {
    for (const double encogida : {0.0, 0.6}) {
        SCOPED_TRACE(encogida);
        p = pizarraManual();
        auto& m = p->modelo();
        const Columnas c = columnas(p, {{"SL540/4K"}, {"SLF540", "SL315/2K", "SLB540"}}, false);
        m.imagen(c[0][0]).left = 40;
        double top = 200;
        for (int i : c[1]) {
            board::Caja& k = m.imagen(i);
            k.left = 80;
            k.height -= encogida;
            top -= k.height;
            k.top = top;
        }
        m.raton_x = 400;
        m.raton_y = 60;
        const board::BoardModel antes = m;
        origen(p, "2", "1");
        orden(p, "8");
        EXPECT_TRUE(prompts.calls().isEmpty());
        const std::vector<int> copias{5, 6, 7};
        ASSERT_EQ(m.indices_imagen(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_TRUE(board::en_sitio(antes, m, copias));
        for (size_t k = 0; k < copias.size(); ++k) {
            SCOPED_TRACE(k);
            const board::Caja& copia = m.imagen(copias[k]);
            const board::Caja& original = m.imagen(c[1][k]);
            EXPECT_TRUE(copia.visible);
            EXPECT_EQ(copia.tag, original.tag);
            EXPECT_DOUBLE_EQ(copia.left, 5);
            EXPECT_DOUBLE_EQ(copia.height, original.height + encogida);
            if (k == 0 || encogida == 0) {
                EXPECT_DOUBLE_EQ(copia.top, original.top);
            } else {
                EXPECT_DOUBLE_EQ(copia.top + copia.height, m.imagen(copias[k - 1]).top);
            }
        }
    }
}

// A copy the grid refuses half-way (the column of the mouse point full) says so and ends; the
// copy made before stays, shown, where it lies over no box.
TEST_F(ColumnasManual, UnaCopiaRehusadaAMitadDejaLaHechaEnSitio) {
    p = pizarraManual();
    auto& m = p->modelo();
    // Column 1 of 15 boxes at 5 mm, column 2 of two boxes at 65 mm.
    const Columnas c = columnas(p, {QStringList(15, QStringLiteral("SL270/1K")), {"SL540/4K", "SL540/4K"}}, false);
    m.raton_x = 8;   // above column 1: each copy goes on top of it
    m.raton_y = 10;
    const board::BoardModel antes = m;
    origen(p, "2", "1");
    orden(p, "8");
    EXPECT_EQ(prompts.messages(), QStringList{board::kNoMasFilas});
    const int copia = 18;
    ASSERT_EQ(m.indices_imagen().size(), antes.indices_imagen().size() + 1);
    ASSERT_EQ(m.rejilla.filas_columna(1), 16);
    EXPECT_EQ(m.rejilla.matriz(16, 1), copia);
    EXPECT_EQ(m.imagen(copia).tag, QStringLiteral("SL540/4K"));
    EXPECT_TRUE(m.imagen(copia).visible);
    EXPECT_DOUBLE_EQ(m.imagen(copia).top, m.imagen(c[1][0]).top);
    EXPECT_TRUE(board::en_sitio(antes, m, {copia}));
    EXPECT_FALSE(m.guardado);
}

// Box indexes 1, 3 and 4 in use (2 removed), box 4 alone in column 2.
TEST_F(ColumnasManual, LosHuecosDeIndicesNoCuentan) {
    for (const QString n : {"7", "8"}) {
        SCOPED_TRACE(n.toStdString());
        p = pizarraManual();
        auto& m = p->modelo();
        const Columnas c = columnas(p, {{"SLF540", "SL315/2K", "SLB540"}, {"SL540/4K"}}, false);
        ASSERT_EQ(c, (Columnas{{1, 2, 3}, {4}}));
        board::quitar_de_columna(m.rejilla, 1, 1, 2);
        m.descargar_imagen(2);
        for (int i : {1, 3}) m.imagen(i).left = 5;
        m.imagen(4).left = 40;
        m.raton_x = 300;
        m.raton_y = 50;
        origen(p, "2", "1");
        prompts.answer(prompts::Button::Yes);
        orden(p, n);
        if (n == "7") {
            EXPECT_EQ(m.indices_imagen(), (std::vector<int>{1, 3}));
        } else {
            ASSERT_EQ(m.indices_imagen(), (std::vector<int>{1, 2, 3, 4}));
            EXPECT_EQ(m.imagen(2).tag, QStringLiteral("SL540/4K"));
            EXPECT_DOUBLE_EQ(m.imagen(2).top, m.imagen(4).top);
        }
    }
}

// A box that shows no picture (drawn as a frame) is deleted and copied with its column as any
// other; one whose component the catalogue lacks is deleted, but no copy can be made of it:
// the copy of its column is refused, and nothing is copied.
TEST_F(ColumnasManual, UnaCajaSinImagenOSinComponenteEsDeSuColumna) {
    const struct {
        const char* nombre;
        const char* codigo;
        bool copiable;
    } casos[] = {{"sin imagen", "SL540/4K", true}, {"sin componente", "NOEXISTE", false}};
    for (const auto& c : casos) {
        for (const QString n : {"7", "8"}) {
            SCOPED_TRACE(std::string(c.nombre) + " " + n.toStdString());
            preparar(50, 10);
            prompts.clear();
            auto& m = p->modelo();
            m.imagen(sonda).imagen.clear();
            m.imagen(sonda).tag = QString::fromUtf8(c.codigo);
            const auto antes = m.indices_imagen();
            origen(p, "2", "1");
            prompts.answer(prompts::Button::Yes);
            orden(p, n);
            if (n == "7") {
                EXPECT_FALSE(m.existe_imagen(sonda));
            } else if (c.copiable) {
                EXPECT_EQ(m.indices_imagen().size(), antes.size() + 2);   // B and the probe
                EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
            } else {
                EXPECT_EQ(m.indices_imagen(), antes);
                EXPECT_EQ(prompts.messages(), QStringList{"No se puede copiar la columna 2, que tiene la caja NOEXISTE: "
                                                          "su componente no está en el catálogo."});
                EXPECT_TRUE(m.guardado);
            }
        }
    }
}

// A copy refused by the grid (a 17th column) shows the refusal and leaves no element and no
// cell behind.
TEST_F(ColumnasManual, UnaCopiaRehusadaNoDejaNada) {
    p = pizarraManual();
    auto& m = p->modelo();
    std::vector<QStringList> dieciseis(16, QStringList{"SL270/1K"});
    const Columnas c = columnas(p, dieciseis, false);
    for (size_t k = 0; k < c.size(); ++k) m.imagen(c[k][0]).left = 20 + 15.0 * k;
    m.raton_x = 2;   // left of the first column
    m.raton_y = 50;
    const auto antes = m.indices_imagen();
    origen(p, "3", "1");
    orden(p, "8");
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No puede añadir ni una columna más")});
    EXPECT_EQ(m.indices_imagen(), antes);
    EXPECT_EQ(columnasDe(m), c);
}

// On a board laid out by hand a column in sight that takes every box of a column of the grid
// takes that column's boxes without a cell with it, and the question names them; one that
// leaves some of its boxes brings them to the boxes left, on top of them.
TEST_F(ColumnasManual, BorrarUnaColumnaALaVistaSeLlevaLasCajasQueNoCabenDeLaColumnaQueVacia) {
    board::CajaSinCelda sin;
    sin.caja.tag = QStringLiteral("SL540/4K");
    sin.caja.width = 30;
    sin.caja.height = 10;
    {
        preparar(10, 10);   // the probe in column 1 in sight, outside the grid
        auto& m = p->modelo();
        m.rejilla.sin_celda(2) = {sin};
        origen(p, "2");
        prompts.answer(prompts::Button::Yes);
        orden(p, "7");
        EXPECT_EQ(prompts.questions(),
                  QStringList{board_window::kBorrarColumna +
                              QStringLiteral("\n\nCon ella se borra también 1 caja suya que no cabe en la pizarra: "
                                             "SL540/4K (1).")});
        EXPECT_EQ(columnasDe(m), Columnas{{a}});
        for (int c = 1; c <= board::kColumnas; ++c) EXPECT_TRUE(m.rejilla.sin_celda(c).empty()) << c;
    }
    {
        // Column 2 of the grid holds B and a box standing in column 1 in sight.
        preparar(10, 10);
        prompts.clear();
        auto& m = p->modelo();
        m.rejilla.matriz(2, 2) = sonda;
        m.rejilla.filas_columna(2) = 2;
        m.rejilla.sin_celda(2) = {sin};
        origen(p, "2");
        prompts.answer(prompts::Button::Yes);
        orden(p, "7");
        EXPECT_EQ(prompts.questions(), QStringList{board_window::kBorrarColumna});
        ASSERT_EQ(columnasDe(m).size(), 2u);
        ASSERT_EQ(columnasDe(m)[1].size(), 2u);
        EXPECT_EQ(columnasDe(m)[1][0], sonda);
        const board::Caja& vino = m.imagen(columnasDe(m)[1][1]);
        EXPECT_EQ(vino.tag, QStringLiteral("SL540/4K"));
        EXPECT_TRUE(vino.visible);
        EXPECT_EQ(vino.left, m.imagen(sonda).left);
        EXPECT_EQ(vino.top, m.imagen(sonda).top - vino.height);
        EXPECT_TRUE(m.rejilla.sin_celda(2).empty());
    }
}

// The boxes no cell of a column can take stay with their column through a copy on a board laid
// out by hand, as through the copy of a column of the grid: a copy put left of the first column
// makes a new first column of the grid, and they move with their column; one put right of the
// last makes a new last column, which holds none. The copies are those of the boxes in sight,
// whichever column is copied, and no box without a cell comes to the board.
TEST_F(ColumnasManual, UnaCopiaDejaLasCajasQueNoCabenConSuColumna) {
    const struct {
        const char* caso;
        const char* columna;
        int raton_x;
        int copias;         // each in a column of the grid of its own
        int columna_de_b;   // of the grid, after the copy
    } casos[] = {{"column 1 (A) copied left of the first", "1", 1, 1, 3},
                 {"column 2 (B and the probe), the one that keeps them, copied left of the first", "2", 1, 2, 4},
                 {"column 2 copied right of the last", "2", 300, 2, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        preparar(50, 10);
        auto& m = p->modelo();
        board::CajaSinCelda sin;
        sin.caja.tag = QStringLiteral("SL540/4K");
        m.rejilla.sin_celda(2) = {sin};
        m.raton_x = c.raton_x;
        m.raton_y = 100;
        const size_t cajas = m.indices_imagen().size();
        origen(p, c.columna, "1");
        orden(p, "8");
        ASSERT_EQ(m.rejilla.num_columnas, 2 + c.copias);
        EXPECT_EQ(m.indices_imagen().size(), cajas + size_t(c.copias));
        EXPECT_EQ(columnasDe(m)[size_t(c.columna_de_b - 1)], (std::vector<int>{b}));
        for (int k = 1; k <= board::kColumnas; ++k)
            EXPECT_EQ(m.rejilla.sin_celda(k).size(), k == c.columna_de_b ? 1u : 0u) << k;
    }
}

// On a board laid out by hand the columns are those in sight, as the column edges find them:
// the palette proposes the selected box's column so numbered, whatever column of the grid
// holds it, and "Borrar" then deletes that column. A column that is not in sight is told
// ("Columna Inexistente"), by the deletion before any question and by the copy, and nothing
// changes.
TEST_F(ColumnasManual, LasColumnasSonLasQueSeVen) {
    p = pizarraManual();
    auto& m = p->modelo();
    // One column in sight of three boxes, each in a column of the grid of its own, as copies
    // made by hand leave them; a second column in sight further right.
    const Columnas c = columnas(p, {{"SL540/4K"}, {"SL540/4K"}, {"SL540/4K"}, {"SL540/4K"}}, false);
    for (int k = 0; k < 3; ++k) {
        m.imagen(c[size_t(k)][0]).left = 10;
        m.imagen(c[size_t(k)][0]).top = 150 - 30.0 * k;
    }
    m.imagen(c[3][0]).left = 100;
    m.guardado = true;

    h().seleccionar_caja(*p, c[2][0]);
    estado().origen_text[1] = QStringLiteral("0");
    p->mostrar_opciones();
    EXPECT_EQ(estado().origen_text[1], QStringLiteral("1"));
    h().seleccionar_caja(*p, c[3][0]);
    p->mostrar_opciones();
    EXPECT_EQ(estado().origen_text[1], QStringLiteral("2"));

    for (const QString n : {"7", "8"}) {
        SCOPED_TRACE(n.toStdString());
        prompts.clear();
        origen(p, "3", "1");
        orden(p, n);
        EXPECT_EQ(prompts.messages(), QStringList{board_window::kColumnaInexistente});
        EXPECT_TRUE(prompts.questions().isEmpty());
        EXPECT_EQ(columnasDe(m), c);
        EXPECT_TRUE(m.guardado);
    }

    prompts.clear();
    origen(p, "1");
    prompts.answer(prompts::Button::Yes);
    orden(p, "7");
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kBorrarColumna});
    EXPECT_EQ(columnasDe(m), (Columnas{c[3]}));
}

// Two columns standing edge to edge, A's right edge between whole millimetres: B, against it,
// is column 2 whichever way that edge would round. The palette and the information name B's
// column 2; "Borrar" column 1 takes A alone, column 2 B alone.
TEST_F(ColumnasManual, UnaColumnaNoTomaLasCajasDeLaSiguiente) {
    for (const double ancho : {30.3, 30.5, 30.6, 30.8}) {
        for (const int borrada : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("A %1 mm wide, column %2 deleted").arg(ancho).arg(borrada).toStdString());
            p = pizarraManual();
            auto& m = p->modelo();
            const Columnas c = columnas(p, {{"SL540/4K"}, {"SL540/4K"}}, false);
            const int a = c[0][0], b = c[1][0];
            m.imagen(a).left = 5;
            m.imagen(a).width = ancho;
            m.imagen(b).left = 5 + ancho;
            m.imagen(b).width = 30;

            h().seleccionar_caja(*p, b);
            p->mostrar_opciones();
            EXPECT_EQ(estado().origen_text[1], QStringLiteral("2"));
            EXPECT_TRUE(h().informacion_caja(*p, b).contains(board_window::kInfoColumna + "2" + board_window::kInfoFinLinea));

            prompts.clear();
            origen(p, QString::number(borrada));
            prompts.answer(prompts::Button::Yes);
            orden(p, "7");
            EXPECT_EQ(prompts.messages(), QStringList());
            EXPECT_EQ(m.existe_imagen(a), borrada != 1);
            EXPECT_EQ(m.existe_imagen(b), borrada != 2);
        }
    }
}

// ---- insertion ----

TEST_F(Columnas_, InsertarEnUnaPizarraAutomatica) {
    const struct {
        QString columna;
        int columna_nueva;   // where the new box stands, 1-based; 0 for nothing
        int fila_nueva;
    } casos[] = {{"0", 1, 1}, {"9", 3, 1}, {"2", 2, 3}, {"1", 1, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna.toStdString());
        Pizarra* p = pizarra();
        auto& m = p->modelo();
        const Columnas inicial = columnas(p, {{"SLF540", "SL540/4K"}, {"SLF540", "SL315/2K"}});
        m.guardado = true;
        app.principal_.componente = "SL450/3K";
        m.imagen(0).tag = "SL450/3K";
        origen(p, c.columna);
        orden(p, "9");
        const int n = 5;
        Columnas esperadas = inicial;
        if (c.columna == "0")
            esperadas.insert(esperadas.begin(), std::vector<int>{n});
        else if (c.columna == "9")
            esperadas.push_back({n});
        else
            esperadas[c.columna_nueva - 1].push_back(n);
        EXPECT_EQ(columnasDe(m), esperadas);
        EXPECT_EQ(m.imagen(n).tag, QStringLiteral("SL450/3K"));
        EXPECT_TRUE(m.imagen(n).visible);
        EXPECT_FALSE(m.guardado);
        EXPECT_TRUE(prompts.calls().isEmpty());
    }
}

// On a board laid out by hand the new box gets a new first column and stands at 145, 15.
TEST_F(Columnas_, InsertarEnUnaPizarraManual) {
    Pizarra* p = pizarraManual();
    auto& m = p->modelo();
    const Columnas inicial = columnas(p, {{"SLF540"}, {"SLF540"}}, false);
    app.principal_.componente = "SL450/3K";
    m.imagen(0).tag = "SL450/3K";
    origen(p, "2");
    orden(p, "9");
    EXPECT_EQ(m.origen_text[1], QStringLiteral("0"));
    EXPECT_EQ(columnasDe(m), (Columnas{{3}, inicial[0], inicial[1]}));
    EXPECT_DOUBLE_EQ(m.imagen(3).left, 145);
    EXPECT_DOUBLE_EQ(m.imagen(3).top, 15);
    EXPECT_TRUE(m.imagen(3).visible);
}

TEST_F(Columnas_, InsertarQueNoPuede) {
    Pizarra* p = pizarra();
    auto& m = p->modelo();
    const Columnas inicial = columnas(p, {{"SLF540"}});
    m.imagen(0).left = 3;
    m.imagen(0).top = 4;

    // Nothing in the component list: nothing at all.
    app.principal_.componente.clear();
    m.imagen(0).tag = "SL450/3K";
    m.guardado = true;
    origen(p, "0");
    orden(p, "9");
    EXPECT_EQ(columnasDe(m), inicial);
    EXPECT_TRUE(m.guardado);
    EXPECT_TRUE(prompts.calls().isEmpty());

    // A code that is not in the catalogue.
    app.principal_.componente = "NO-EXISTE";
    m.imagen(0).tag = "NO-EXISTE";
    orden(p, "9");
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kErrorInsertando});
    EXPECT_EQ(columnasDe(m), inicial);

    // The grid's own limit: only its message; the template stays hidden and in place.
    prompts.clear();
    Pizarra* q = pizarra();
    auto& n = q->modelo();
    const Columnas quince = columnas(q, std::vector<QStringList>(15, QStringList{"SL270/1K"}));
    n.imagen(0).tag = "SL450/3K";
    n.imagen(0).left = 3;
    app.principal_.componente = "SL450/3K";
    origen(q, "0");
    orden(q, "9");
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No puede Añadir ni una columna más.")});
    EXPECT_EQ(columnasDe(n), quince);
    EXPECT_FALSE(n.imagen(0).visible);
    EXPECT_DOUBLE_EQ(n.imagen(0).left, 3);
}

}  // namespace
}  // namespace bw_test
