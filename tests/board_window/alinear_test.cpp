// Alignment and joining of the boxes of the multi-selection (hidden buttons Command6 to
// Command13, pressed by the toolbar's buttons 11 to 14 and 16 to 19).

#include "board_window/textos.h"
#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

struct Medida {
    double left, top, width, height;
};

class Alinear : public PruebaHerramientas {
protected:
    // A board laid out by hand with the boxes given, marked with Shift in that order.
    std::vector<int> marcadas(const std::vector<Medida>& medidas) {
        p = pizarraManual();
        std::vector<int> r;
        for (const Medida& m : medidas) r.push_back(cajaEn(p, m.left, m.top, m.width, m.height));
        for (int i : r) h().Imagen_MouseDown(*p, i, 1, 1, 0, 0);
        p->modelo().guardado = true;
        return r;
    }
    // Presses a toolbar button: the hidden button of the active board it stands for.
    void boton(int toolbar) {
        app.principal_.activarPizarra(p);
        board_window::pulsarEnPizarraActiva(app, board_window::commandDeBoton(toolbar));
    }
    std::vector<double> lefts(const std::vector<int>& cajas) {
        std::vector<double> r;
        for (int i : cajas) r.push_back(p->modelo().imagen(i).left);
        return r;
    }
    std::vector<double> tops(const std::vector<int>& cajas) {
        std::vector<double> r;
        for (int i : cajas) r.push_back(p->modelo().imagen(i).top);
        return r;
    }
    Pizarra* p = nullptr;
};

// The anchor is the entry with the extreme edge, the earliest on a tie; every entry takes its
// edge and keeps its other coordinate. The multi-selection stays, borders included.
TEST_F(Alinear, LasCuatroAlineaciones) {
    const struct {
        int toolbar;
        std::vector<Medida> cajas;
        std::vector<double> lefts, tops;
    } casos[] = {
        // left edges on the leftmost (the second entry, first of the tie)
        {11, {{30, 1, 5, 5}, {10, 10, 5, 5}, {10, 20, 5, 5}}, {10, 10, 10}, {1, 10, 20}},
        // bottom edges (30, 35, 20) on the lowest
        {12, {{0, 10, 5, 20}, {10, 5, 5, 30}, {20, 0, 5, 20}}, {0, 10, 20}, {15, 5, 15}},
        // top edges on the highest
        {13, {{0, 10, 5, 5}, {10, 5, 5, 8}, {20, 7, 5, 5}}, {0, 10, 20}, {5, 5, 5}},
        // right edges (10, 25, 20) on the rightmost
        {14, {{0, 0, 10, 5}, {5, 10, 20, 5}, {10, 20, 10, 5}}, {15, 5, 15}, {0, 10, 20}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.toolbar);
        const std::vector<int> cajas = marcadas(c.cajas);
        boton(c.toolbar);
        EXPECT_EQ(lefts(cajas), c.lefts);
        EXPECT_EQ(tops(cajas), c.tops);
        EXPECT_EQ(estado().num_seleccion, 3);
        for (int i : cajas) EXPECT_TRUE(p->modelo().imagen(i).borde);
        EXPECT_FALSE(p->modelo().guardado);
        EXPECT_TRUE(prompts.calls().isEmpty());
    }
}

// The list stays after an alignment, so a second one can follow at once.
TEST_F(Alinear, DosAlineacionesSeguidas) {
    const std::vector<int> cajas = marcadas({{30, 40, 10, 10}, {10, 20, 10, 10}, {50, 60, 10, 5}});
    boton(13);
    boton(12);
    EXPECT_EQ(lefts(cajas), (std::vector<double>{30, 10, 50}));
    EXPECT_EQ(tops(cajas), (std::vector<double>{20, 20, 25}));
}

// An alignment or a join that would leave a box over another, or off the board, moves
// nothing and says why, naming the box that would move there and the box it would lie over;
// the list stays, to be aligned or joined otherwise. Boxes that only touch, edge to edge, lie
// over none. (Every box here is of one component: the other is "otra".)
TEST_F(Alinear, NingunaDejaUnaCajaSobreOtraNiFueraDeLaPizarra) {
    const struct {
        const char* caso;
        int toolbar;
        std::vector<Medida> cajas;   // the marked ones, then one left unmarked
        bool rehusada;
        bool fuera = false;   // refused for a box off the board
    } casos[] = {
        {"left edges of boxes side by side", 11, {{10, 10, 10, 10}, {30, 12, 10, 10}, {60, 60, 5, 5}}, true},
        {"left edges of boxes one above the other", 11, {{10, 10, 10, 10}, {30, 20, 10, 10}, {60, 60, 5, 5}}, false},
        {"top edges, onto an unmarked box", 13, {{10, 10, 10, 10}, {30, 30, 10, 10}, {30, 15, 10, 10}}, true},
        {"bottom edges of boxes one above the other", 12, {{10, 10, 10, 10}, {12, 30, 10, 10}, {60, 60, 5, 5}}, true},
        {"right edges of boxes side by side", 14, {{10, 10, 10, 10}, {30, 15, 10, 10}, {60, 60, 5, 5}}, true},
        {"a row right of the leftmost, onto an unmarked box", 16, {{10, 10, 10, 10}, {40, 10, 10, 10}, {22, 12, 5, 5}}, true},
        {"a row right of the leftmost, touching an unmarked box", 16, {{10, 10, 10, 10}, {40, 10, 10, 10}, {30, 12, 5, 5}}, false},
        {"a row left of the rightmost, off the board", 18, {{5, 10, 10, 10}, {8, 40, 10, 10}, {60, 60, 5, 5}}, true, true},
        {"a stack upward on the lowest, off the board", 17, {{10, 5, 10, 10}, {40, 8, 10, 10}, {60, 60, 5, 5}}, true, true},
        {"a stack downward under the highest, onto an unmarked box", 19, {{10, 10, 10, 10}, {40, 40, 10, 10}, {40, 22, 10, 10}}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.clear();
        std::vector<int> cajas = marcadas(c.cajas);
        p->vaciar_seleccion_multiple();
        for (size_t k = 0; k + 1 < cajas.size(); ++k) h().Imagen_MouseDown(*p, cajas[k], 1, 1, 0, 0);
        const std::vector<double> lefts_antes = lefts(cajas), tops_antes = tops(cajas);
        boton(c.toolbar);
        if (c.rehusada) {
            EXPECT_EQ(lefts(cajas), lefts_antes);
            EXPECT_EQ(tops(cajas), tops_antes);
            EXPECT_EQ(prompts.messages(),
                      QStringList{c.fuera ? QStringLiteral("Las cajas no caben así: la caja SL540/4K quedaría fuera de la pizarra.")
                                          : QStringLiteral("Las cajas no caben así: la caja SL540/4K quedaría sobre otra caja SL540/4K.")});
            EXPECT_EQ(estado().num_seleccion, 2);
            EXPECT_EQ(estado().lista_seleccion[0], cajas[0]);
            EXPECT_EQ(estado().lista_seleccion[1], cajas[1]);
            EXPECT_TRUE(p->modelo().guardado);
        } else {
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
            EXPECT_NE(std::make_pair(lefts(cajas), tops(cajas)), std::make_pair(lefts_antes, tops_antes));
        }
    }
}

// A box that already lay over another (its component grown in the catalogue since the board
// was laid out) is left as it lies, never put deeper: the alignment is refused and names both
// boxes by their codes.
TEST_F(Alinear, UnaCajaQueYaEstabaSobreOtraNoSeHundeMas) {
    p = pizarraManual();
    auto& n = p->modelo();
    const int fusibles = caja(p, QStringLiteral("SLF540"), 5, 100);
    const int ar = caja(p, QStringLiteral("SLAR315"), 5, 0);
    // It stood on the fuse unit; its picture is 1.08 mm taller now.
    n.imagen(ar).top = n.imagen(fusibles).top - n.imagen(ar).height;
    n.imagen(ar).height += 1.08;
    for (int i : {ar, fusibles}) h().Imagen_MouseDown(*p, i, 1, 1, 0, 0);
    n.guardado = true;
    const std::vector<double> tops_antes = tops({ar, fusibles});
    boton(12);   // bottom edges: the A/R box down onto the fuse unit's bottom
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("Las cajas no caben así: la caja SLAR315 quedaría aún más sobre la caja SLF540.")});
    EXPECT_EQ(tops({ar, fusibles}), tops_antes);
    EXPECT_TRUE(n.guardado);
}

// Boxes already level, or already joined edge to edge (put so by hand, their places kept in
// single precision), stay exactly where they are: the command moves none by the millionths of
// a millimetre its sums in double precision miss them by, and the board stays saved.
TEST_F(Alinear, CajasYaAlineadasOUnidasNoSeMueven) {
    const auto f = [](double v) { return double(float(v)); };
    // Bottoms level in single precision: 10.1 + 8.64 and the second top + 5.04.
    const double ta = f(10.1), ha = f(8.64), hb = f(5.04);
    const double tb = f(f(ta + ha) - hb);
    // A row put edge to edge one box at a time: 5.3, + 19.44, + 5.04.
    const double l0 = f(5.3), w0 = f(19.44), w1 = f(5.04);
    const double l1 = f(l0 + w0), l2 = f(l1 + w1);
    const struct {
        const char* caso;
        int toolbar;
        std::vector<Medida> cajas;
    } casos[] = {
        {"bottom edges", 12, {{0, ta, 10, ha}, {30, tb, 10, hb}}},
        {"a row right of the leftmost", 16, {{l0, 50, w0, 10}, {l1, 50, w1, 10}, {l2, 50, 7, 10}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts.clear();
        const std::vector<int> cajas = marcadas(c.cajas);
        const std::vector<double> lefts_antes = lefts(cajas), tops_antes = tops(cajas);
        boton(c.toolbar);
        EXPECT_EQ(lefts(cajas), lefts_antes);
        EXPECT_EQ(tops(cajas), tops_antes);
        EXPECT_TRUE(p->modelo().guardado);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
    }
}

TEST_F(Alinear, SinListaNadaSeMueve) {
    const std::vector<int> cajas = marcadas({{30, 40, 10, 10}, {10, 20, 10, 10}});
    p->vaciar_seleccion_multiple();
    for (int b : {11, 12, 13, 14}) boton(b);
    EXPECT_EQ(lefts(cajas), (std::vector<double>{30, 10}));
    EXPECT_EQ(tops(cajas), (std::vector<double>{40, 20}));
    EXPECT_TRUE(p->modelo().guardado);
}

// The entries are ordered by their edge; the first stays and the others go edge to edge.
// A (L 50, W 20, T 100, H 20), B (L 10, W 30, T 50, H 30), C (L 30, W 10, T 80, H 10).
TEST_F(Alinear, LasCuatroUniones) {
    const std::vector<Medida> abc = {{50, 100, 20, 20}, {10, 50, 30, 30}, {30, 80, 10, 10}};
    const struct {
        int toolbar;
        std::vector<double> lefts, tops;   // of A, B, C
    } casos[] = {
        {16, {50, 10, 40}, {100, 50, 80}},   // a row right of the leftmost: B, C, A
        {18, {50, 10, 40}, {100, 50, 80}},   // a row left of the rightmost: A, C, B
        {17, {50, 10, 30}, {100, 60, 90}},   // a stack upward on the lowest: A, C, B
        {19, {50, 10, 30}, {90, 50, 80}},    // a stack downward under the highest: B, C, A
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.toolbar);
        const std::vector<int> cajas = marcadas(abc);
        h().seleccionar_caja(*p, cajas[1]);
        estado().borde_ultima_columna = -1;
        boton(c.toolbar);
        EXPECT_EQ(lefts(cajas), c.lefts);
        EXPECT_EQ(tops(cajas), c.tops);
        // The list is emptied, the selection dropped, the column edges rebuilt.
        EXPECT_EQ(estado().num_seleccion, 0);
        for (int k = 0; k < board::kSeleccionMaxima; ++k) EXPECT_EQ(estado().lista_seleccion[k], 0);
        for (int i : cajas) EXPECT_FALSE(p->modelo().imagen(i).borde);
        EXPECT_EQ(p->modelo().elemento_sel, 0);
        EXPECT_GT(estado().borde_ultima_columna, 0);
        EXPECT_FALSE(p->modelo().guardado);
    }
}

// One entry, or none: nothing moves, but the list is emptied, the selection dropped and the
// edges rebuilt all the same.
TEST_F(Alinear, UnaUnionConUnaCajaONingunaNoMueveNada) {
    for (int entradas : {0, 1}) {
        const std::vector<int> cajas = marcadas({{30, 40, 10, 10}, {60, 20, 10, 10}});
        p->vaciar_seleccion_multiple();
        if (entradas == 1) h().Imagen_MouseDown(*p, cajas[1], 1, 1, 0, 0);
        h().seleccionar_caja(*p, cajas[0]);
        estado().borde_ultima_columna = -1;
        boton(17);
        EXPECT_EQ(lefts(cajas), (std::vector<double>{30, 60}));
        EXPECT_EQ(tops(cajas), (std::vector<double>{40, 20}));
        EXPECT_EQ(estado().num_seleccion, 0);
        EXPECT_EQ(p->modelo().elemento_sel, 0);
        EXPECT_FALSE(p->modelo().imagen(cajas[0]).borde);
        EXPECT_DOUBLE_EQ(estado().borde_ultima_columna, 70);
        EXPECT_TRUE(p->modelo().guardado);
    }
}

// A full list of 51 entries has no place after its last entry; the join reads and clears
// within the list.
TEST_F(Alinear, UnaUnionConLaListaLlena) {
    std::vector<Medida> medidas;
    for (int i = 0; i < 51; ++i) medidas.push_back({300.0 - 5 * i, 10, 6, 5});
    const std::vector<int> cajas = marcadas(medidas);
    ASSERT_EQ(estado().num_seleccion, 51);
    boton(16);
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(estado().num_seleccion, 0);
    // In a row from the leftmost (the last one marked, at 50) to the right.
    for (int k = 0; k < 51; ++k) EXPECT_DOUBLE_EQ(p->modelo().imagen(cajas[50 - k]).left, 50 + 6.0 * k);
}

}  // namespace
}  // namespace bw_test
