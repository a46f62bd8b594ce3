// The technical-data summary: the rounding to 5 mm, the overall size measured from the
// drawing, the summary text of a designed and of a hand-drawn board, and the double click
// and command "99" around it.

#include <QDateTime>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "printing/datos_tecnicos.h"
#include "printing_fixture.h"

using printing::Medidas;
using printing_test::Entorno;
using printing_test::LineaEstado;
using printing_test::PizarraPrueba;
using prompts::PromptCall;
using prompts::ScriptedPrompts;

namespace {

const QString S = QStringLiteral("\n ");

// A label of the summary: its words, the blanks before the colon, the colon and five blanks.
QString et(const QString& palabras, int blancos) {
    return palabras + QString(blancos, QLatin1Char(' ')) + QStringLiteral(":") + QString(5, QLatin1Char(' '));
}

const QDateTime kAhora(QDate(2024, 3, 5), QTime(9, 7, 41));

// The line of the summary that starts with `etiqueta` (after the separator's blank), without
// the label; nothing when there is none.
std::optional<QString> valor(const QString& texto, const QString& etiqueta) {
    for (QString l : texto.split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1Char(' '))) l.remove(0, 1);
        if (l.startsWith(etiqueta)) return l.mid(etiqueta.size());
    }
    return std::nullopt;
}

}  // namespace

TEST(RedondearCinco, RemaindersUpToThreeGoDownAndFourGoesUp) {
    const struct {
        double x, esperado;
    } casos[] = {
        {0, 0},       {1, 0},       {3, 0},       {4, 5},       {5, 5},     {9, 10},
        {1230, 1230}, {1233, 1230}, {1234, 1235}, {1235, 1235}, {1239, 1240}, {32764, 32765},
    };
    for (const auto& c : casos) EXPECT_EQ(printing::redondear_cinco(c.x), c.esperado) << c.x;
}

TEST(EtiquetasDelResumen, HaveTheLengthsOfTheirTable) {
    // The table of labels gives each label's full length; the padded form must agree.
    const struct {
        const char* palabras;
        int blancos, largo;
    } casos[] = {
        {"Compañía Electrica", 7, 31}, {"Nombre Proyecto", 10, 31},      {"Fecha", 28, 39},
        {"Hora", 30, 40},              {"Anchura", 11, 24},              {"Altura", 15, 27},
        {"Nº de Monofásicos", 8, 31},  {"Nº de Trifásicos", 13, 35},     {"Nº de Activa / Reactiva", 2, 31},
        {"Esp. Técnicas", 16, 35},
    };
    for (const auto& c : casos) EXPECT_EQ(et(QString::fromUtf8(c.palabras), c.blancos).size(), c.largo) << c.palabras;
}

// ---- the overall size from the drawing ----

class MedirDibujo : public ::testing::Test {
protected:
    Entorno e;
    board::BoardModel p;
};

TEST_F(MedirDibujo, AHandDrawnBoardMeasuresItsCatalogueSizes) {
    p = printing_test::pizarra_a_mano(e);
    // 540 + 540 side by side; the taller box (360) sets the height.
    EXPECT_EQ(printing::medir_dibujo(p, e.db()), (Medidas{360, 1080}));
}

TEST_F(MedirDibujo, GivesTheSameResultAtAnotherZoom) {
    p = printing_test::pizarra_a_mano(e);
    for (int i : p.indices_imagen()) {
        auto& c = p.imagen(i);
        c.left *= 1.5;
        c.top *= 1.5;
        c.width *= 1.5;
        c.height *= 1.5;
    }
    EXPECT_EQ(printing::medir_dibujo(p, e.db()), (Medidas{360, 1080}));
}

TEST_F(MedirDibujo, NoBoxMeasuresNothingABoxWithoutAPictureIsMeasuredAsItIsDrawn) {
    EXPECT_EQ(printing::medir_dibujo(p, e.db()), (Medidas{0, 0}));
    // Drawn as frames, the boxes measure as they do with their pictures.
    p = printing_test::pizarra_a_mano(e);
    for (int i : p.indices_imagen()) p.imagen(i).imagen.clear();
    EXPECT_EQ(printing::medir_dibujo(p, e.db()), (Medidas{360, 1080}));
}

TEST_F(MedirDibujo, ABoxWithoutAPictureTakesPartADeletedBoxDoesNot) {
    p = printing_test::pizarra_a_mano(e);
    // A box far to the right and above the others without a picture, and a deleted one in
    // between: 209.44 x 540 / 19.44 = 5817.8 wide, 50.8 x 300 / 10.8 = 1411.1 high.
    const int sin = e.poner_caja(p, "SL540/4K", 200, 10, 19.44, 10.8);
    p.imagen(sin).imagen.clear();
    const int borrada = e.poner_caja(p, "SL540/4K", 150, 10, 19.44, 10.8);
    p.descargar_imagen(borrada);
    EXPECT_EQ(printing::medir_dibujo(p, e.db()), (Medidas{1410, 5815}));
}

TEST_F(MedirDibujo, OnEqualEdgesTheLowerIndexGivesTheScale) {
    // Two boxes drawn at the same place and size but of components of different widths and
    // heights: the first listed sets the scale of both dimensions.
    e.poner_caja(p, "SL270/1K", 10, 10, 10, 10);   // 270 x 300
    e.poner_caja(p, "SLT540/2K", 10, 10, 10, 10);  // 540 x 360
    EXPECT_EQ(printing::medir_dibujo(p, e.db()), (Medidas{300, 270}));

    board::BoardModel q;
    e.poner_caja(q, "SLT540/2K", 10, 10, 10, 10);
    e.poner_caja(q, "SL270/1K", 10, 10, 10, 10);
    EXPECT_EQ(printing::medir_dibujo(q, e.db()), (Medidas{360, 540}));
}

// A box whose component the catalogue lacks is measured at its own size: the lengths it is
// drawn from, where the board keeps them (a box opened without its component); otherwise its
// drawn size at the scale of the board's other boxes, or, where no box gives it, as the board's
// zoom draws a box.
TEST_F(MedirDibujo, ABoxWhoseComponentIsMissingIsMeasuredAtItsOwnSize) {
    struct Caja {
        const char* codigo;
        std::optional<std::pair<int, int>> longitudes;   // kept by a box opened without it
    };
    const Caja sl540{"SL540/4K", {}}, slt540{"SLT540/2K", {}};
    const std::pair<int, int> l540x300{540, 300}, l540x360{540, 360};
    const struct {
        const char* nombre;
        Caja izquierda, arriba;   // box 1, the leftmost (540 x 300); box 2, the topmost (540 x 360)
        const char* zoom;         // the board's zoom, at which both are drawn
        Medidas medidas;
    } casos[] = {
        {"the leftmost, scaled by the other", {"NOEXISTE", {}}, slt540, "100", {360, 1080}},
        {"the topmost, scaled by the other", sl540, {"NOEXISTE", {}}, "100", {360, 1080}},
        {"both opened without them: the lengths they are drawn from", {"NOEXISTE", l540x300},
         {"NOEXISTE2", l540x360}, "100", {360, 1080}},
        {"one opened without it scales the other", {"NOEXISTE", {}}, {"NOEXISTE2", l540x360}, "100", {360, 1080}},
        {"both gone while the board is open: at its zoom", {"NOEXISTE", {}}, {"NOEXISTE2", {}}, "100", {360, 1080}},
        {"the same at zoom 250", {"NOEXISTE", {}}, {"NOEXISTE2", {}}, "250", {360, 1080}},
        {"an empty zoom counts as 100", {"NOEXISTE", {}}, {"NOEXISTE2", {}}, "", {360, 1080}},
        // Nothing turns the drawing back: no box gives a scale, no box is drawn at that zoom.
        {"a zoom no box is drawn at", {"NOEXISTE", {}}, {"NOEXISTE2", {}}, "5", {0, 0}},
    };
    for (const auto& c : casos) {
        p = printing_test::pizarra_a_mano(e);
        p.v_zoom = c.zoom;
        const double f = c.zoom == QString("250") ? 240.0 / 90 : 1.0;   // drawn (zoom - 10) / 25 / 100
        const Caja* cajas[] = {&c.izquierda, &c.arriba};
        for (int i : {1, 2}) {
            board::Caja& b = p.imagen(i);
            b.left *= f;
            b.top *= f;
            b.width *= f;
            b.height *= f;
            b.tag = cajas[i - 1]->codigo;
            if (const auto& l = cajas[i - 1]->longitudes) {
                b.sin_componente = board::SinComponente{l};
                b.imagen.clear();
            }
        }
        EXPECT_EQ(printing::medir_dibujo(p, e.db()), c.medidas) << c.nombre;
    }
}

TEST_F(MedirDibujo, HalvesRoundToEvenBeforeTheFiveMillimetreRounding) {
    const struct {
        double derecha;   // right edge of the second box: the span at a scale of 1
        int ancho;
    } casos[] = {
        {1233.5, 1235},   // 1234, remainder 4: up
        {1232.5, 1230},   // 1232, remainder 2: down
        {1233.0, 1230},
        {1234.0, 1235},
    };
    for (const auto& c : casos) {
        board::BoardModel q;
        e.poner_caja(q, "SL540/4K", 0, 0, 540, 300);
        e.poner_caja(q, "SL540/4K", c.derecha - 540, 0, 540, 300);
        EXPECT_EQ(printing::medir_dibujo(q, e.db()).ancho, c.ancho) << c.derecha;
    }
}

TEST_F(MedirDibujo, ResultsBeyondTheIntegerRangeOrWithoutADrawnSizeGiveZero) {
    e.poner_caja(p, "SL540/4K", 0, 0, 1, 1);
    e.poner_caja(p, "SL540/4K", 99, 0, 1, 1);   // span 100 x 540 = 54000 mm
    EXPECT_EQ(printing::medir_dibujo(p, e.db()), (Medidas{300, 0}));

    board::BoardModel q;
    e.poner_caja(q, "SL540/4K", 0, 0, 0, 0);
    EXPECT_EQ(printing::medir_dibujo(q, e.db()), (Medidas{0, 0}));
}

// ---- the summary text ----

class Resumen : public ::testing::Test {
protected:
    void SetUp() override {
        e.estado.nombre_proyecto = "Obra Centro";
        e.estado.nom_archiold = "Obra Centro";
    }
    Entorno e;
};

TEST_F(Resumen, ADesignedBoardWithinTheNorm) {
    // ENX, 8 / 2 / 1: one column F, AR, T, M, M, B: 540 wide, 240 + 360 + 360 + 300 + 300 + 210
    // high, saved at 09:07 on 5 March 2024.
    board::BoardModel p = e.disenyar(8, 2, 1);
    p.caption = "Obra Centro";
    e.guardar_proyecto("Obra Centro", QDateTime(QDate(2024, 3, 5), QTime(9, 7, 0)));

    const auto r = printing::resumen_tecnico(p, e.estado, e.db(), QDateTime(QDate(2030, 1, 1), QTime(23, 59)));
    const QString esperado = et("Compañía Electrica", 7) + "Enexa Distribución Eléctrica" + S +
                             et("Nombre Proyecto", 10) + "Obra Centro" + S + et("Fecha", 28) + "05/03/2024" + S +
                             et("Hora", 30) + "09:07" + S + S + et("Anchura", 11) + "540" + S + et("Altura", 15) +
                             "1.770" + S + S + et("Nº de Monofásicos", 8) + "8" + S + et("Nº de Trifásicos", 13) +
                             "2" + S + et("Nº de Activa / Reactiva", 2) + "1" + S + et("Esp. Técnicas", 16) +
                             "Según Norma" + S + S;
    EXPECT_EQ(r.texto, esperado);
    EXPECT_EQ(r.totales, (board::TotalesContadores{8, 2, 1}));
    EXPECT_EQ(r.medidas, (Medidas{1770, 540}));
}

TEST_F(Resumen, AHandDrawnBoardHasNoCompanyDateCountsOrVerdict) {
    board::BoardModel p = printing_test::pizarra_a_mano(e);
    e.estado.nombre_proyecto = "Boceto";
    const auto r = printing::resumen_tecnico(p, e.estado, e.db(), kAhora);
    EXPECT_EQ(r.texto, S + S + et("Nombre Proyecto", 10) + "Boceto" + S + S + et("Anchura", 11) + "1.080" + S +
                           et("Altura", 15) + "360" + S + S);
    EXPECT_TRUE(r.texto.startsWith("\n \n "));   // an empty line, then a line of one blank
    EXPECT_EQ(r.totales, (board::TotalesContadores{}));
}

TEST_F(Resumen, WithTheDoubleTariffUnitMissingNoReasonFollowsTheVerdict) {
    e.estado.cia = "NRT";   // asks for a double-tariff unit the design does not place
    board::BoardModel p = e.disenyar(8, 2, 1);
    const auto r = printing::resumen_tecnico(p, e.estado, e.db(), kAhora);
    EXPECT_TRUE(r.texto.endsWith(et("Esp. Técnicas", 16) + "Fuera de Norma. (Falta DT) " + S + S))
        << r.texto.toStdString();
    EXPECT_EQ(valor(r.texto, "Compañía Electrica"), std::optional<QString>("       :     Nortia Eléctrica"));
}

TEST_F(Resumen, OutOfNormTheReasonStandsOnTheLineBelowTheVerdict) {
    board::BoardModel p = e.disenyar(8, 2, 1);
    p.imagen(5).tag = "SLR315/1K";   // a clock box, refused by ENX
    const auto r = printing::resumen_tecnico(p, e.estado, e.db(), kAhora);
    EXPECT_TRUE(r.texto.endsWith(et("Esp. Técnicas", 16) + "Fuera de Norma." + S +
                                 "Elemento no recomendado en está compañia." + S))
        << r.texto.toStdString();
    EXPECT_EQ(r.totales.monofasicos, 5);   // 4 + the clock box's 1
}

// A box whose component has left the catalogue is left out of the counts, and the summary
// says so under them; the norm cannot be judged with a box it cannot read. The size is the
// same: the box is measured as drawn.
TEST_F(Resumen, TheBoxesLeftOutOfTheCountsAreNamedUnderThem) {
    board::BoardModel p = e.disenyar(8, 2, 1);
    e.db().exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {QStringLiteral("SLAR315")});
    const auto r = printing::resumen_tecnico(p, e.estado, e.db(), kAhora);
    EXPECT_TRUE(r.texto.endsWith(S + et("Anchura", 11) + "540" + S + et("Altura", 15) + "1.770" + S + S +
                                 et("Nº de Monofásicos", 8) + "8" + S + et("Nº de Trifásicos", 13) + "2" + S +
                                 et("Nº de Activa / Reactiva", 2) + "0" + S +
                                 "Cajas sin contar (su componente no está en el catálogo): SLAR315 (1)" + S +
                                 et("Esp. Técnicas", 16) + "Fuera de Norma." + S +
                                 "Elemento columna:  1 fila : 2 no encontrado." + S))
        << r.texto.toStdString();
    EXPECT_EQ(r.sin_contar,
              (std::vector<board::CajasSinContar>{{"SLAR315", board::MotivoSinContar::NoEnCatalogo, 1}}));
}

// A board whose boxes have all lost their component (gone from the catalogue while the board
// is open, or opened without it) is measured as it is drawn, and the summary names those boxes:
// under the meter counts, or, on a board drawn by hand, under the measures.
TEST_F(Resumen, ABoardWhoseComponentsAreAllMissingIsMeasuredAndNamesItsBoxes) {
    // Every component of the board leaves the catalogue; a box opened after that keeps the
    // lengths it is drawn from and shows no picture, as the opening of its project makes it.
    auto sin_componentes = [](Entorno& en, board::BoardModel& p, bool abierta) {
        for (int i : p.indices_imagen()) {
            board::Caja& b = p.imagen(i);
            const auto fila = board::buscar_componente(en.db(), b.tag);
            if (abierta && fila) {
                b.sin_componente = board::SinComponente{std::pair(fila->integer("Anchura"), fila->integer("Altura"))};
                b.imagen.clear();
            }
        }
        for (int i : p.indices_imagen())
            en.db().exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {p.imagen(i).tag});
    };
    const QString sin = "Cajas sin contar (su componente no está en el catálogo): ";
    for (const bool abierta : {false, true}) {
        const char* caso = abierta ? "opened without them" : "gone while open";
        {
            Entorno en;
            en.estado.nombre_proyecto = "Boceto";
            board::BoardModel p = printing_test::pizarra_a_mano(en);
            sin_componentes(en, p, abierta);
            const auto r = printing::resumen_tecnico(p, en.estado, en.db(), kAhora);
            EXPECT_EQ(r.texto, S + S + et("Nombre Proyecto", 10) + "Boceto" + S + S + et("Anchura", 11) + "1.080" + S +
                                   et("Altura", 15) + "360" + S + S + sin + "SL540/4K (1), SLT540/2K (1)" + S)
                << caso;
            EXPECT_EQ(r.medidas, (Medidas{360, 1080})) << caso;
            EXPECT_EQ(r.totales, (board::TotalesContadores{})) << caso;
        }
        {
            Entorno en;
            board::BoardModel p = en.disenyar(8, 2, 1);
            sin_componentes(en, p, abierta);
            const auto r = printing::resumen_tecnico(p, en.estado, en.db(), kAhora);
            EXPECT_EQ(r.medidas, (Medidas{1770, 540})) << caso;
            EXPECT_TRUE(r.texto.endsWith(S + et("Anchura", 11) + "540" + S + et("Altura", 15) + "1.770" + S + S +
                                         et("Nº de Monofásicos", 8) + "0" + S + et("Nº de Trifásicos", 13) + "0" + S +
                                         et("Nº de Activa / Reactiva", 2) + "0" + S + sin +
                                         "SLF540 (1), SLAR315 (1), SLT540/2K (1), SL540/4K (2), SLB540 (1)" + S +
                                         et("Esp. Técnicas", 16) + "Fuera de Norma." + S +
                                         "Elemento columna:  1 fila : 1 no encontrado." + S))
                << caso << " " << r.texto.toStdString();
        }
    }
}

TEST_F(Resumen, DateAndTimeComeFromTheProjectsFirstRowOnceLoadedOrSaved) {
    board::BoardModel p = e.disenyar(8, 2, 1);
    e.guardar_proyecto("Guardado", QDateTime(QDate(2023, 12, 31), QTime(18, 5, 59)));
    e.guardar_proyecto("Sin fecha", QDateTime());
    const struct {
        const char* nom_archiold;
        const char* caption;
        const char* fecha;
        const char* hora;
    } casos[] = {
        {"", "Guardado", "05/03/2024", "09:07"},       // a new design: now
        {"   ", "Guardado", "05/03/2024", "09:07"},    // blanks count as empty
        {"Guardado", "Guardado", "31/12/2023", "18:05"},
        {"Sin fecha", "Sin fecha", "", ""},            // a row without a date: labels only
        {"Otro", "Borrado", "05/03/2024", "09:07"},    // no such row any more: now
    };
    for (const auto& c : casos) {
        e.estado.nom_archiold = c.nom_archiold;
        p.caption = c.caption;
        const QString t = printing::resumen_tecnico(p, e.estado, e.db(), kAhora).texto;
        EXPECT_EQ(valor(t, et("Fecha", 28)), std::optional<QString>(c.fecha)) << c.caption;
        EXPECT_EQ(valor(t, et("Hora", 30)), std::optional<QString>(c.hora)) << c.caption;
    }
}

TEST_F(Resumen, APaletteCompanyMissingFromTheTableStillCompletesTheSummary) {
    board::BoardModel p = e.disenyar(8, 2, 1);
    e.estado.cia = "ZZZ";
    // The company line is read before the check, where the design left the company table.
    const QString primero = printing::resumen_tecnico(p, e.estado, e.db(), kAhora).texto;
    EXPECT_EQ(valor(primero, et("Compañía Electrica", 7)), std::optional<QString>("Enexa Distribución Eléctrica"));
    EXPECT_TRUE(primero.endsWith(et("Esp. Técnicas", 16) + "Fuera de Norma." + S + S));
    // The check found no company: the table stands on none, the next summary names none.
    const QString segundo = printing::resumen_tecnico(p, e.estado, e.db(), kAhora).texto;
    EXPECT_EQ(valor(segundo, et("Compañía Electrica", 7)), std::optional<QString>(""));
    EXPECT_TRUE(segundo.endsWith(S + S));
}

// ---- the double click and command "99" ----

class DobleClic : public ::testing::Test {
protected:
    void SetUp() override {
        v.modelo_ = e.disenyar(8, 2, 1);
        v.modelo_.actuar = "1";
        v.modelo_.elemento_sel = 3;
        v.modelo_.marco_dibujado = true;
        e.estado.nombre_proyecto = "Obra";
        e.estado.total_monofasicos = 77;
        e.estado.total_trifasicos = 77;
        e.estado.total_activa_reactiva = 77;
        e.estado.altura_total = 77;
    }
    bool cifras_intactas() const {
        return e.estado.total_monofasicos == 77 && e.estado.total_trifasicos == 77 &&
               e.estado.total_activa_reactiva == 77 && e.estado.altura_total == 77;
    }
    Entorno e;
    PizarraPrueba v;
    ScriptedPrompts prompts;
    LineaEstado estado_linea;
};

TEST_F(DobleClic, ShowsTheSummaryInAnInformationBoxAndDeselects) {
    const quint64 revision = v.modelo_.revision();
    printing::form_dblclick(v, e.estado, e.db());
    ASSERT_EQ(prompts.calls().size(), 1);
    const PromptCall& c = prompts.calls()[0];
    EXPECT_EQ(c.kind, PromptCall::Kind::Message);
    EXPECT_EQ(c.title, "Sistema Selvane");
    EXPECT_EQ(c.icon, prompts::Icon::Information);
    EXPECT_TRUE(c.text.startsWith(et("Compañía Electrica", 7) + "Enexa Distribución Eléctrica" + S));
    EXPECT_TRUE(c.text.endsWith("Según Norma" + S + S));
    EXPECT_EQ(v.modelo_.elemento_sel, 0);
    EXPECT_FALSE(v.modelo_.marco_dibujado);
    EXPECT_GT(v.modelo_.revision(), revision);   // the outline is erased
    EXPECT_TRUE(v.escritos.isEmpty());
    EXPECT_EQ(v.modelo_.actuar, "1");
    EXPECT_TRUE(cifras_intactas());
}

TEST_F(DobleClic, AfterThePaletteWasOpenedFromTheBoardOnlyClearsTheMark) {
    v.modelo_.paleta_abierta = true;
    printing::form_dblclick(v, e.estado, e.db());
    EXPECT_FALSE(v.modelo_.paleta_abierta);
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(v.modelo_.elemento_sel, 3);
    EXPECT_TRUE(v.modelo_.marco_dibujado);

    // The next double click shows the summary.
    printing::form_dblclick(v, e.estado, e.db());
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(DobleClic, CommandNinetyNineStoresTheFiguresSilently) {
    v.modelo_.actuar = "99";
    printing::form_dblclick(v, e.estado, e.db());
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(e.estado.total_monofasicos, 8);
    EXPECT_EQ(e.estado.total_trifasicos, 2);
    EXPECT_EQ(e.estado.total_activa_reactiva, 1);
    EXPECT_EQ(e.estado.altura_total, 1770);
    EXPECT_EQ(v.escritos, QStringList({"0"}));
    EXPECT_EQ(v.modelo_.actuar, "0");
    EXPECT_EQ(estado_linea.textos, QStringList({"Opción Insertar / Mover Objetos SELVANE"}));
    EXPECT_EQ(v.modelo_.elemento_sel, 0);
    EXPECT_FALSE(v.modelo_.marco_dibujado);
}

TEST_F(DobleClic, CommandNinetyNineComputesTheBoardAskedWhateverThePaletteMark) {
    // With the palette's mark set the figures of another board would be left for the cost
    // listing: the command computes this board's all the same and leaves the mark for the
    // double click it stands for.
    v.modelo_.actuar = "99";
    v.modelo_.paleta_abierta = true;
    printing::form_dblclick(v, e.estado, e.db());
    EXPECT_EQ(e.estado.total_monofasicos, 8);
    EXPECT_EQ(e.estado.altura_total, 1770);
    EXPECT_EQ(v.escritos, QStringList({"0"}));
    EXPECT_TRUE(v.modelo_.paleta_abierta);
    EXPECT_TRUE(prompts.calls().isEmpty());

    printing::form_dblclick(v, e.estado, e.db());   // the double click is still swallowed
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_FALSE(v.modelo_.paleta_abierta);
}

TEST_F(DobleClic, CommandNinetyNineOnAHandDrawnBoardLeavesNothingOfTheBoardBefore) {
    v.modelo_.actuar = "99";
    printing::form_dblclick(v, e.estado, e.db());
    ASSERT_EQ(e.estado.total_monofasicos, 8);

    PizarraPrueba otra;
    otra.modelo_ = printing_test::pizarra_a_mano(e);
    otra.modelo_.actuar = "99";
    printing::form_dblclick(otra, e.estado, e.db());
    EXPECT_EQ(e.estado.total_monofasicos, 0);
    EXPECT_EQ(e.estado.total_trifasicos, 0);
    EXPECT_EQ(e.estado.total_activa_reactiva, 0);
    EXPECT_EQ(e.estado.altura_total, 360);   // the height measured from the drawing
}

TEST_F(DobleClic, ABoardClosedWhileTheBoxIsUpIsNotTouchedAfterwards) {
    // The window closes while the information box is up (its event loop runs): the model
    // lives on in the test, so we can see that nothing was done to it afterwards.
    v.widget = std::make_unique<QWidget>();
    struct CierraAlMostrar : ScriptedPrompts {
        PizarraPrueba* v = nullptr;
        void message(const QString& t, const QString& ti, prompts::Icon i) override {
            ScriptedPrompts::message(t, ti, i);
            v->widget.reset();
        }
    };
    {
        CierraAlMostrar cierra;
        cierra.v = &v;
        printing::form_dblclick(v, e.estado, e.db());
        EXPECT_EQ(cierra.messages().size(), 1);
    }
    EXPECT_EQ(v.modelo_.elemento_sel, 3);
    EXPECT_TRUE(v.modelo_.marco_dibujado);
}

TEST_F(DobleClic, TheServiceShowsOrStoresAndLeavesTheBoardsControlsToItsCaller) {
    v.modelo_.paleta_abierta = true;   // not its business
    const auto r = printing::datos_tecnicos(v.modelo_, e.estado, e.db(), true);
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(e.estado.total_monofasicos, 8);
    EXPECT_EQ(e.estado.altura_total, 1770);
    EXPECT_TRUE(v.escritos.isEmpty());
    EXPECT_TRUE(v.modelo_.paleta_abierta);
    EXPECT_EQ(v.modelo_.elemento_sel, 3);

    e.estado.total_monofasicos = 77;
    printing::datos_tecnicos(v.modelo_, e.estado, e.db(), false);
    EXPECT_EQ(prompts.messages(), QStringList({r.texto}));
    EXPECT_EQ(e.estado.total_monofasicos, 77);
}
