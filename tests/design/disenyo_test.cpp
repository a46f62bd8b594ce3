// The automatic design on the sample catalogue and on small catalogues built for one case each:
// the whole grid and every box checked, then the norm check of the result.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <functional>

#include "board/catalogo.h"
#include "board/conmutadores_modelo.h"
#include "common/pagina_rota.h"
#include "database/layout.h"
#include "design/disenyo.h"
#include "design/norma.h"
#include "design_fixture.h"
#include "platform/prompts/scripted_prompts.h"

using namespace design;
using namespace design_test;
using board::BoardModel;
using board::EstadoPrograma;

namespace {

// A board as the design dialog hands it over: just opened, template box at (3, 4).
BoardModel nueva() {
    BoardModel p;
    p.preparar_apertura();
    p.imagen(0).left = 3;
    p.imagen(0).top = 4;
    return p;
}

struct Resultado {
    bool ok;
    QStringList mensajes;
    int reordenaciones;   // re-arrangements run through the switches (the zoom's)
};

Resultado disenyar(db::Database& base, EstadoPrograma& e, BoardModel& p, const QString& m, const QString& t,
                   const QString& a) {
    prompts::ScriptedPrompts avisos;
    p.elementos = {m, t, a};
    board::ConmutadoresModelo conmutadores(p, e);
    const bool ok = disenyo_automatico(p, e, base, conmutadores);
    return {ok, avisos.messages(), conmutadores.reordenaciones()};
}

// Every box stands in exactly one cell and is as the design makes it: hidden at the template's
// place, sized from the catalogue at zoom 100 (0.036 board mm per mm), with its picture.
void comprobar_cajas(const BoardModel& p, const EstadoPrograma& e, const db::Database& base, const char* caso) {
    std::vector<int> en_rejilla;
    for (const auto& col : indices(p)) en_rejilla.insert(en_rejilla.end(), col.begin(), col.end());
    std::sort(en_rejilla.begin(), en_rejilla.end());
    EXPECT_EQ(en_rejilla, p.indices_imagen()) << caso;
    for (int i : p.indices_imagen()) {
        const board::Caja& caja = p.imagen(i);
        const auto fila = board::buscar_componente(base, caja.tag);
        ASSERT_TRUE(fila.has_value()) << caso << " " << caja.tag.toStdString();
        EXPECT_FALSE(caja.visible) << caso;
        EXPECT_EQ(caja.left, 3) << caso;
        EXPECT_EQ(caja.top, 4) << caso;
        EXPECT_DOUBLE_EQ(caja.height, 0.036 * fila->integer("Altura")) << caso << " box " << i;
        EXPECT_DOUBLE_EQ(caja.width, 0.036 * fila->integer("Anchura")) << caso << " box " << i;
        EXPECT_EQ(caja.imagen, board::imagen_componente(e.ruta_app, fila->text("Directorio"))) << caso;
    }
}

// What the technical summary reads: the norm check's answer and text, and the double-tariff
// test.
struct Veredicto {
    bool norma;
    QString texto;
    bool falta_dt;
    bool operator==(const Veredicto&) const = default;
};

void PrintTo(const Veredicto& v, std::ostream* os) {
    *os << (v.norma ? "Según Norma" : "Fuera de Norma.") << " [" << v.texto.toStdString() << "]"
        << (v.falta_dt ? " (Falta DT)" : "");
}

Veredicto veredicto(BoardModel& p, EstadoPrograma& e, const db::Database& base) {
    Veredicto v{};
    v.norma = comprobar_norma(p, e, base, v.texto, 1);
    v.falta_dt = falta_doble_tarifa(p, e, base);
    return v;
}

const Veredicto kSegunNorma{true, {}, false};

// ---- the sample catalogue ----

struct CasoMuestra {
    const char* nombre;
    const char* cia;
    const char *m, *t, *a;
    QStringList mensajes;
    Etiquetas columnas;
    Veredicto norma;
};

TEST(Design, SampleCompanies) {
    Muestra muestra;
    const QStringList sin_fusibles{"Error en Unidad de Fusibles",
                                   "No Encuentro la Unidad de Fusibles para Voltia Suministros.", kFalloDisenyo};
    const CasoMuestra casos[] = {
        {"ENX 8/2/1: one column", "ENX", "8", "2", "1", {},
         {{"SLF540", "SLAR315", "SLT540/2K", "SL540/4K", "SL540/4K", "SLB540"}}, kSegunNorma},
        {"ENX 2/1/0: the mixed box", "ENX", "2", "1", "0", {}, {{"SLF540", "SLTM540", "SLB540"}}, kSegunNorma},
        {"ENX 0/0/0: an empty board", "ENX", "0", "0", "0", {}, {}, kSegunNorma},
        {"IBX 8/2/1: three groups, a clock per meter column", "IBX", "8", "2", "1", {},
         {{"SLF540", "SLTR720/2K", "SLB720"},
          {"SLF540", "SLAR315", "SLB720"},
          {"SLF540", "SL540/4K", "SL270/1K", "SLR540/3K", "SLB720"}},
         kSegunNorma},
        {"IBX 8/0/1: a group without meters adds no column", "IBX", "8", "0", "1", {},
         {{"SLF540", "SLAR315", "SLB720"}, {"SLF540", "SL540/4K", "SL270/1K", "SLR540/3K", "SLB720"}}, kSegunNorma},
        {"NRT 8/2/1: A/R under the three-phase meters, no auxiliary unit placed", "NRT", "8", "2", "1", {},
         {{"SLF540", "SLAR315", "SLT540/2K", "SLB720"}, {"SLF540", "SL540/4K", "SL540/4K", "SLB720"}},
         {false, kFaltaAuxiliar, true}},
        {"OLV 10/0/1: two clocks after a second estimate", "OLV", "10", "0", "1", {},
         {{"SLF540", "SLAR315", "SL270/1K", "SLR540/3K", "SLB540"}, {"SLF540", "SL450/3K", "SLR540/3K", "SLB540"}},
         kSegunNorma},
        {"VLT 8/2/0: its mandatory fuse unit is missing", "VLT", "8", "2", "0", sin_fusibles, {}, {}},
        {"VLT 0/0/0: even an empty design needs the fuse unit", "VLT", "0", "0", "0", sin_fusibles, {}, {}},
    };
    for (const auto& caso : casos) {
        EstadoPrograma e = muestra.estado(caso.cia);
        BoardModel p = nueva();
        const Resultado r = disenyar(muestra.db(), e, p, caso.m, caso.t, caso.a);
        const bool ok = !caso.mensajes.contains(kFalloDisenyo);
        EXPECT_EQ(r.ok, ok) << caso.nombre;
        EXPECT_EQ(r.mensajes, caso.mensajes) << caso.nombre;
        EXPECT_EQ(e.disenyo_previo, ok) << caso.nombre;
        EXPECT_EQ(r.reordenaciones, 0) << caso.nombre;   // no zoom before a first success
        if (!ok) continue;
        EXPECT_EQ(etiquetas(p), caso.columnas) << caso.nombre;
        comprobar_cajas(p, e, muestra.db(), caso.nombre);
        EXPECT_EQ(veredicto(p, e, muestra.db()), caso.norma) << caso.nombre;
    }
}

TEST(Design, AfterAFirstSuccessADesignWithMetersAppliesTheZoom) {
    Muestra muestra;
    EstadoPrograma e = muestra.estado("ENX");
    e.automatico = {true, true};

    BoardModel vacia = nueva();
    Resultado r = disenyar(muestra.db(), e, vacia, "0", "0", "0");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.reordenaciones, 0);
    EXPECT_TRUE(e.disenyo_previo);

    // An empty design never zooms; one with meters does once a design has succeeded.
    BoardModel otra_vacia = nueva();
    EXPECT_EQ(disenyar(muestra.db(), e, otra_vacia, "0", "0", "0").reordenaciones, 0);
    BoardModel p = nueva();
    r = disenyar(muestra.db(), e, p, "8", "2", "1");
    EXPECT_TRUE(r.ok);
    EXPECT_GT(r.reordenaciones, 0);
    EXPECT_EQ(etiquetas(p), (Etiquetas{{"SLF540", "SLAR315", "SLT540/2K", "SL540/4K", "SL540/4K", "SLB540"}}));

    // A zoom that fails makes the design fail.
    BoardModel mala = nueva();
    mala.v_zoom_old = "0";
    r = disenyar(muestra.db(), e, mala, "8", "2", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensajes, QStringList{kFalloDisenyo});
}

TEST(Design, ACountThatIsNotAWholeNumberFailsTheDesign) {
    Muestra muestra;
    const char* malos[] = {"abc", "", "2.5", "3x"};
    for (const char* malo : malos) {
        EstadoPrograma e = muestra.estado("ENX");
        BoardModel p = nueva();
        const Resultado r = disenyar(muestra.db(), e, p, malo, "0", "0");
        EXPECT_FALSE(r.ok) << malo;
        EXPECT_EQ(r.mensajes, QStringList{kFalloDisenyo}) << malo;
        EXPECT_FALSE(e.disenyo_previo) << malo;
    }
}

// A catalogue that cannot be read whole (a damaged page among the lines) is said so: the
// design does not fail as if an element were missing, nor design with what it read.
TEST(Design, ACatalogueThatCannotBeReadWholeSaysWhy) {
    Muestra muestra;
    db::Database& base = muestra.db();
    {
        // Lines of the company enough to take several pages, none accepted.
        db::Transaction t(base);
        for (int i = 0; i < 600; ++i) {
            const QString codigo = QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'));
            base.insert(database::tables::Componentes, db::Record({"Codigo", "Descripcion", "Tipo_Componente"},
                                                                  {codigo, QString(35, QLatin1Char('r')), "M"}));
            base.insert(database::tables::Componentes_Lineas, db::Record({"Codigo", "Companyia", "Opcion"}, {codigo, "ENX", 0}));
        }
        t.commit();
    }
    const testing_support::PaginaRota rota(base.path(), QStringLiteral("Componentes_Lineas"));
    ASSERT_TRUE(rota.rota());
    EstadoPrograma e = muestra.estado("ENX");
    BoardModel p = nueva();
    const Resultado r = disenyar(base, e, p, "8", "2", "1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensajes,
              QStringList{QStringLiteral("Error : El archivo de base de datos está dañado o no es una base de datos.")});
    EXPECT_EQ(p.rejilla.num_columnas, 0);
}

// ---- small catalogues ----

// Company TST (usable column height from the heights given) with the components given, all
// accepted.
struct Montaje {
    Montaje(Cia cia, std::initializer_list<Comp> comps) {
        cat.compania(cia);
        for (const Comp& c : comps) cat.componente(c);
        e = cat.estado();
    }
    Resultado disenyar(const QString& m, const QString& t, const QString& a) {
        return ::disenyar(cat.db(), e, p, m, t, a);
    }
    Catalogo cat;
    EstadoPrograma e;
    BoardModel p = nueva();
};

Cia alturas(int max, int min, int tol) {
    Cia c;
    c.alt_max = max;
    c.alt_min = min;
    c.tol = tol;
    return c;
}

TEST(Design, WorkedExampleTakesTheTrialBackAndUsesOneMoreColumn) {
    // A = 2000 - 400 + 100 = 1700, fuse 300, five boxes of 600: C = 1660, H = 3000, two columns
    // estimated; the fifth box fits neither, so the group goes on three.
    Montaje t(alturas(2000, 400, 100), {{"FUS", "F", 0, 0, 300}, {"M4", "M", 4, 0, 600}, {"BOR", "B", 0, 0, 200}});
    const Resultado r = t.disenyar("20", "0", "0");
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.mensajes.isEmpty());
    EXPECT_EQ(t.p.rejilla.num_columnas, 3);
    EXPECT_EQ(indices(t.p), (std::vector<std::vector<int>>{{1, 4, 7, 9}, {2, 5, 8, 10}, {3, 6, 11}}));
    EXPECT_EQ(etiquetas(t.p), (Etiquetas{{"FUS", "M4", "M4", "BOR"}, {"FUS", "M4", "M4", "BOR"}, {"FUS", "M4", "BOR"}}));
    EXPECT_EQ(t.p.unidad_fusibles, "FUS");
    EXPECT_EQ(t.p.unidad_bornes, "BOR");
    comprobar_cajas(t.p, t.e, t.cat.db(), "worked example");
    EXPECT_EQ(veredicto(t.p, t.e, t.cat.db()), kSegunNorma);
}

TEST(Design, ABoxFitsAtEqualityAndTheNormTakesTheThirdExactly) {
    // A = 1000, fuse 299: a box whose rounded two thirds reach 1000 fits. 1052 leaves 2 when
    // divided by 3, so the norm sees 1351 - 350.67 > 1000; 1050 passes both.
    struct Caso {
        int alto;
        Veredicto norma;
    };
    const Caso casos[] = {{1052, {false, kSobrepasaAltura, false}}, {1050, kSegunNorma}};
    for (const auto& caso : casos) {
        Montaje t(alturas(1200, 300, 100),
                  {{"FUS", "F", 0, 0, 299}, {"M4", "M", 4, 0, caso.alto}, {"BOR", "B", 0, 0, 200}});
        ASSERT_TRUE(t.disenyar("4", "0", "0").ok) << caso.alto;
        // C = 961 < H, so two columns; the second takes no box.
        EXPECT_EQ(etiquetas(t.p), (Etiquetas{{"FUS", "M4", "BOR"}, {"FUS", "BOR"}})) << caso.alto;
        EXPECT_EQ(veredicto(t.p, t.e, t.cat.db()), caso.norma) << caso.alto;
    }
}

TEST(Design, ClockBoxesFollowTheEstimateAndTheRetry) {
    // A = 1000, fuse 100, every meter box 450 (two to a column). Estimates: 3 without clocks,
    // 3 with three clock boxes; three columns cannot take the seven boxes, and the retry on
    // four columns asks for four clock boxes.
    Cia cia = alturas(1200, 300, 100);
    cia.reloj = true;
    Montaje t(cia, {{"FUS", "F", 0, 0, 100},
                    {"MR3", "MR", 3, 0, 450},
                    {"M4", "M", 4, 0, 450},
                    {"M3", "M", 3, 0, 450},
                    {"BOR", "B", 0, 0, 200}});
    ASSERT_TRUE(t.disenyar("24", "0", "0").ok);
    EXPECT_EQ(etiquetas(t.p), (Etiquetas{{"FUS", "M4", "MR3", "BOR"},
                                         {"FUS", "M4", "MR3", "BOR"},
                                         {"FUS", "M4", "MR3", "BOR"},
                                         {"FUS", "MR3", "BOR"}}));
    comprobar_cajas(t.p, t.e, t.cat.db(), "clocks");
    EXPECT_EQ(veredicto(t.p, t.e, t.cat.db()), kSegunNorma);
}

TEST(Design, TheClockRedistributionRunsAfterThePlacement) {
    // A = 1000, fuse 100. Two columns; both clock boxes land on column 2 (column 1 is too full
    // for one), so the upper box of column 1's body and the lower clock box of column 2
    // exchange their components; the boxes keep their sizes, which the norm check then finds
    // too tall for column 2.
    Cia cia = alturas(1200, 300, 100);
    cia.reloj = true;
    Montaje t(cia, {{"FUS", "F", 0, 0, 100},
                    {"M4", "M", 4, 0, 750},
                    {"M3", "M", 3, 0, 300},
                    {"M1", "M", 1, 0, 300},
                    {"MR1", "MR", 1, 0, 300},
                    {"BOR", "B", 0, 0, 200}});
    ASSERT_TRUE(t.disenyar("9", "0", "0").ok);
    EXPECT_EQ(etiquetas(t.p), (Etiquetas{{"FUS", "MR1", "BOR"}, {"FUS", "M3", "M4", "MR1", "BOR"}}));
    // Box (2, 1) was made as an M4 box and now shows MR1; box (3, 2) the other way round.
    EXPECT_DOUBLE_EQ(t.p.caja_en(2, 1).height, 0.036 * 750);
    EXPECT_DOUBLE_EQ(t.p.caja_en(3, 2).height, 0.036 * 300);
    EXPECT_EQ(t.p.caja_en(2, 1).imagen, board::imagen_componente(t.cat.carpeta(), nombre_imagen("MR1")));
    EXPECT_EQ(t.p.caja_en(3, 2).imagen, board::imagen_componente(t.cat.carpeta(), nombre_imagen("M4")));
    EXPECT_EQ(veredicto(t.p, t.e, t.cat.db()), (Veredicto{false, kSobrepasaAltura, false}));
}

TEST(Design, TheGridLimitsEndTheDesignOnce) {
    struct Caso {
        const char* nombre;
        Cia cia;
        std::vector<Comp> comps;
        const char *m, *t;
        QString limite;
    };
    Cia separados = alturas(1200, 300, 100);
    separados.mezclar = false;
    separados.tri_ar = true;
    const Caso casos[] = {
        // Fourteen three-phase columns (one box of 900 each), then three single-phase columns:
        // the third fuse unit would stand in column 17.
        {"earlier groups use 14 columns", separados,
         {{"FUS", "F", 0, 0, 100}, {"T3", "T", 0, 3, 900}, {"M4", "M", 4, 0, 900}, {"BOR", "B", 0, 0, 200}}, "12", "42",
         kMaximoColumnas},
        // A box that fits no column even alone: one more column each time up to column 17.
        {"a box too tall for any column", alturas(1200, 300, 100),
         {{"FUS", "F", 0, 0, 100}, {"M4", "M", 4, 0, 1500}, {"BOR", "B", 0, 0, 200}}, "4", "0", kMaximoColumnas},
        // Fuse unit and 15 boxes of 60 in one column: the 16th box would be row 17.
        {"a 17th box dealt", alturas(1200, 300, 100),
         {{"FUS", "F", 0, 0, 10}, {"M4", "M", 4, 0, 60}, {"BOR", "B", 0, 0, 10}}, "64", "0", kMaximoFilas},
        // Fuse unit and 15 boxes: the terminal unit would be row 17.
        {"a 17th box for the terminal unit", alturas(1200, 300, 100),
         {{"FUS", "F", 0, 0, 10}, {"M4", "M", 4, 0, 60}, {"BOR", "B", 0, 0, 10}}, "60", "0", kMaximoFilas},
    };
    for (const auto& caso : casos) {
        Catalogo cat;
        cat.compania(caso.cia);
        for (const Comp& c : caso.comps) cat.componente(c);
        EstadoPrograma e = cat.estado();
        BoardModel p = nueva();
        const Resultado r = disenyar(cat.db(), e, p, caso.m, caso.t, "0");
        EXPECT_FALSE(r.ok) << caso.nombre;
        EXPECT_EQ(r.mensajes, (QStringList{caso.limite, kFalloDisenyo})) << caso.nombre;
        EXPECT_FALSE(e.disenyo_previo) << caso.nombre;
    }
}

TEST(Design, TheLargestPanelTheGridHoldsCompletes) {
    // A = 1600 - 300 + 100 = 1400, fuse and terminal 33, every other box 99 (two thirds 66):
    // fourteen boxes to a column. 200 A/R units and 24 boxes of four single-phase meters are
    // 224 boxes: estimated on 14 columns, retried on 15, placed on 16, sixteen rows each.
    Montaje t(alturas(1600, 300, 100), {{"FUS", "F", 0, 0, 33},
                                        {"ARU", "AR", 0, 0, 99},
                                        {"M4", "M", 4, 0, 99},
                                        {"BOR", "B", 0, 0, 33}});
    const Resultado r = t.disenyar("96", "0", "200");
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.mensajes.isEmpty());
    const Etiquetas cols = etiquetas(t.p);
    ASSERT_EQ(cols.size(), 16u);
    int cajas_m4 = 0;
    for (const auto& col : cols) {
        ASSERT_EQ(col.size(), 16u);
        EXPECT_EQ(col.front(), "FUS");
        EXPECT_EQ(col.back(), "BOR");
        // A/R units are dealt first, so the four-meter boxes stand above them.
        for (size_t f = 1; f + 1 < col.size(); ++f)
            if (col[f] == "M4") {
                ++cajas_m4;
                EXPECT_TRUE(col[f + 1] == "BOR" || col[f + 1] == "M4");
            }
    }
    EXPECT_EQ(cajas_m4, 24);
    EXPECT_EQ(t.p.indices_imagen().size(), 256u);
    comprobar_cajas(t.p, t.e, t.cat.db(), "largest panel");
    EXPECT_EQ(veredicto(t.p, t.e, t.cat.db()), kSegunNorma);
}

TEST(Design, AnEstimateThatNeverSettlesEndsTheDesign) {
    // A = 1000 = C with a fuse of 260; boxes of three single-phase meters 900 high, clock boxes
    // of three 300 high. Estimates for 9 meters: 0 clocks -> 3 columns, 3 -> 1, 1 -> 3, ...
    Cia cia = alturas(1300, 400, 100);
    cia.reloj = true;
    Montaje t(cia, {{"FUS", "F", 0, 0, 260},
                    {"M3", "M", 3, 0, 900},
                    {"MR3", "MR", 3, 0, 300},
                    {"BOR", "B", 0, 0, 200}});
    const Resultado r = t.disenyar("9", "0", "0");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensajes, QStringList{kFalloDisenyo});
    EXPECT_FALSE(t.e.disenyo_previo);
}

TEST(Design, ColumnCapacity) {
    struct Caso {
        const char* nombre;
        int fusible;
        const char* m;
        bool ok;
    };
    // A = 400 - 300 + 0 = 100, so C = 360 - fuse.
    const Caso casos[] = {
        {"capacity 0 fails even without meters", 360, "0", false},
        {"capacity below 0 without meters", 400, "0", true},
        {"capacity below 0 with meters", 400, "4", false},
    };
    for (const auto& caso : casos) {
        Montaje t(alturas(400, 300, 0),
                  {{"FUS", "F", 0, 0, caso.fusible}, {"M4", "M", 4, 0, 30}, {"BOR", "B", 0, 0, 20}});
        const Resultado r = t.disenyar(caso.m, "0", "0");
        EXPECT_EQ(r.ok, caso.ok) << caso.nombre;
        EXPECT_EQ(r.mensajes, caso.ok ? QStringList{} : QStringList{kFalloDisenyo}) << caso.nombre;
    }
}

TEST(Design, AUnitChoiceStoppedAtTheDoubleTariffUnitStillDesigns) {
    Cia cia = alturas(1200, 300, 100);
    cia.doble = true;
    cia.descripcion = "Tarifas";
    Montaje t(cia, {{"FUS", "F", 0, 0, 300}, {"M4", "M", 4, 0, 300}, {"BOR", "B", 0, 0, 200}});
    const Resultado r = t.disenyar("4", "0", "0");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.mensajes, QStringList{"No Encuentro la Unidad de Doble Tarifa para Tarifas."});
    EXPECT_EQ(etiquetas(t.p), (Etiquetas{{"FUS", "M4", "BOR"}}));
    EXPECT_EQ(veredicto(t.p, t.e, t.cat.db()), (Veredicto{false, kFaltaDobleTarifa, true}));
}

TEST(Design, AMissingPictureFailsTheDesign) {
    Montaje t(alturas(1200, 300, 100), {{"FUS", "F", 0, 0, 300}, {"M4", "M", 4, 0, 300}, {"BOR", "B", 0, 0, 200}});
    t.cat.quitar_imagen("M4");
    const Resultado r = t.disenyar("4", "0", "0");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensajes, QStringList{kFalloDisenyo});
}

TEST(Design, EachDesignReadsTheCatalogueAndThePicturesAsTheyAreNow) {
    // What one design reads is kept for that design only: a component edited and a picture
    // removed after it are seen by the next one.
    Montaje t(alturas(1200, 300, 100), {{"FUS", "F", 0, 0, 300}, {"M4", "M", 4, 0, 300}, {"BOR", "B", 0, 0, 200}});
    ASSERT_TRUE(t.disenyar("4", "0", "0").ok);
    EXPECT_DOUBLE_EQ(t.p.caja_en(2, 1).height, 0.036 * 300);

    // Edited through another connection, as another user of the file would: nothing written
    // through the design's own connection tells it that the rows changed.
    db::Database::open(t.cat.db().path(), database::layout())
        ->exec("UPDATE {Componentes} SET {Componentes:Altura} = 450 WHERE {Componentes.Codigo} = 'M4'");
    t.p = nueva();
    ASSERT_TRUE(t.disenyar("4", "0", "0").ok);
    EXPECT_DOUBLE_EQ(t.p.caja_en(2, 1).height, 0.036 * 450);

    t.cat.quitar_imagen("BOR");
    t.p = nueva();
    const Resultado r = t.disenyar("4", "0", "0");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensajes, QStringList{kFalloDisenyo});
}

// ---- placement of one group ----

// A = 1000; fuse and terminal 100; T3 750 high (two thirds 500), M4 300 (200), M1 and ARU 60
// (40).
class Colocar : public ::testing::Test {
protected:
    void SetUp() override {
        cat.compania(Cia{});
        for (const Comp& c : std::initializer_list<Comp>{{"FUS", "F", 0, 0, 100},
                                                         {"BOR", "B", 0, 0, 100},
                                                         {"T3", "T", 0, 3, 750},
                                                         {"M4", "M", 4, 0, 300},
                                                         {"M1", "M", 1, 0, 60},
                                                         {"ARU", "AR", 0, 0, 60}})
            cat.componente(c);
        e = cat.estado();
        compania = *buscar_compania(cat.db(), "TST");
        p.unidad_fusibles = "FUS";
        p.unidad_bornes = "BOR";
    }

    static TablaCajas tabla(std::initializer_list<std::tuple<int, QString, int>> huecos) {
        TablaCajas t;
        for (const auto& [hueco, codigo, cantidad] : huecos) t[hueco] = {codigo, cantidad, 0, 0};
        return t;
    }

    Catalogo cat;
    EstadoPrograma e;
    db::Record compania;
    BoardModel p = nueva();
};

TEST_F(Colocar, NoColumnPlacesNothing) {
    int n = 0;
    EXPECT_EQ(colocar_cajas(p, e, cat.db(), compania, n, tabla({{6, "M4", 2}})), Colocacion::Hecha);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(p.rejilla.num_columnas, 0);
    EXPECT_TRUE(p.indices_imagen().empty());
}

TEST_F(Colocar, APassedOverColumnTakesALaterShorterBox) {
    // T3 fills column 1; the second M4 passes over it to column 2; the small M1 of the next
    // pass still lands on top of column 1.
    int n = 2;
    EXPECT_EQ(colocar_cajas(p, e, cat.db(), compania, n, tabla({{9, "M1", 1}, {6, "M4", 2}, {7, "T3", 1}})),
              Colocacion::Hecha);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(etiquetas(p), (Etiquetas{{"FUS", "T3", "M1", "BOR"}, {"FUS", "M4", "M4", "BOR"}}));
}

TEST_F(Colocar, ABoxThatFitsNoColumnFromItsTurnTakesTheTrialBack) {
    int n = 1;
    ASSERT_EQ(colocar_cajas(p, e, cat.db(), compania, n, tabla({{6, "M4", 1}})), Colocacion::Hecha);
    const BoardModel antes = p;

    // Column 2 takes the A/R unit, column 3 the T3; the first M4 goes on column 2, the second
    // meets a full column 3, the last new one, although column 2 still has room.
    const TablaCajas t = tabla({{11, "ARU", 1}, {7, "T3", 1}, {6, "M4", 2}});
    n = 2;
    EXPECT_EQ(colocar_cajas(p, e, cat.db(), compania, n, t), Colocacion::OtraColumna);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(p.rejilla, antes.rejilla);
    EXPECT_EQ(p.indices_imagen(), antes.indices_imagen());

    EXPECT_EQ(colocar_cajas(p, e, cat.db(), compania, n, t), Colocacion::Hecha);
    EXPECT_EQ(etiquetas(p), (Etiquetas{{"FUS", "M4", "BOR"},
                                       {"FUS", "ARU", "M4", "BOR"},
                                       {"FUS", "T3", "BOR"},
                                       {"FUS", "M4", "BOR"}}));
    EXPECT_EQ(indices(p), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 7, 10, 11}, {5, 8, 12}, {6, 9, 13}}));
}

// ---- the whole designed board, kept as it is ----

// The board as the design leaves it, as text: the answer and the messages, the units chosen,
// the zoom texts and changed mark, the grid and every box with all its fields (its picture
// relative to the application folder).
QString volcado(const BoardModel& p, const EstadoPrograma& e, const Resultado& r) {
    auto num = [](double v) { return QString::number(v, 'g', 17); };
    QString s = QStringLiteral("ok %1 | %2\n").arg(r.ok).arg(r.mensajes.join(QStringLiteral(" / ")));
    s += QStringLiteral("units %1 %2 %3 %4; zoom %5 %6; previo %7; escalar %8 %9; guardado %10\n")
             .arg(p.unidad_bornes, p.unidad_fusibles, p.unidad_auxiliar, p.unidad_doble_tarifa, p.v_zoom,
                  p.v_zoom_old)
             .arg(e.disenyo_previo)
             .arg(e.escalar, e.escalar_old)
             .arg(p.guardado);
    s += QStringLiteral("columns %1\n").arg(p.rejilla.num_columnas);
    for (int c = 1; c <= board::kColumnas; ++c) {
        s += QStringLiteral("c%1:").arg(c);
        for (int f = 1; f <= board::kFilas; ++f) s += QLatin1Char(' ') + QString::number(p.rejilla.matriz(f, c));
        s += QStringLiteral(" (%1)\n").arg(p.rejilla.filas_columna(c));
    }
    for (int i = 0; i <= p.imagen_maxima(); ++i) {
        if (!p.existe_imagen(i)) continue;
        const board::Caja& b = p.imagen(i);
        QString imagen = b.imagen;
        imagen.replace(e.ruta_app, QStringLiteral("<app>"));
        s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                 .arg(i)
                 .arg(b.tag, num(b.left), num(b.top), num(b.width), num(b.height))
                 .arg(b.visible)
                 .arg(imagen)
                 .arg(b.borde);
    }
    return s;
}

QString huella(const QString& texto) {
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The designed boards of typical and extreme inputs, recorded once and compared whole, so that
// work on the design's speed cannot change a single box. The recorded fingerprints are those
// of the boards the design made before that work; a mismatch prints the board. (Those at zoom
// 150, on a board of no size, were recorded again when the arrangement began to keep the
// drawing's upper-left corner on the board: their boxes stand from the board's corner, where
// they stood above and left of it.)
TEST(Design, TheDesignedBoardsStayAsTheyWere) {
    // A board designed after an earlier success, at zoom 150: the zoom is applied to it and
    // the boxes are laid out by the switches.
    auto con_zoom = [](EstadoPrograma& e, BoardModel& p) {
        e.disenyo_previo = true;
        e.automatico = {true, true};
        e.escalar = e.escalar_old = QStringLiteral("150");
        p.v_zoom = QStringLiteral("150");
        p.v_zoom_old = QStringLiteral("100");
    };
    struct Caso {
        const char* nombre;
        const char* cia;   // nullptr: the largest panel's catalogue
        const char *m, *t, *a;
        std::function<void(EstadoPrograma&, BoardModel&)> preparar;
        const char* huella;
    };
    const Caso casos[] = {
        {"ENX 11/4/1", "ENX", "11", "4", "1", {}, "87d32e2234537f7d"},
        {"ENX 11/4/1 at zoom 150", "ENX", "11", "4", "1", con_zoom, "422e2037188a64ea"},
        {"IBX 8/2/1", "IBX", "8", "2", "1", {}, "30183fdbf047c0b5"},
        {"IBX 30/9/3 at zoom 150", "IBX", "30", "9", "3", con_zoom, "30ceed5ff2405626"},
        {"OLV 10/0/1", "OLV", "10", "0", "1", {}, "f90770d0061e8f72"},
        {"NRT 8/2/1", "NRT", "8", "2", "1", {}, "b1a63bded40fe678"},
        {"VLT 8/2/0 (fails)", "VLT", "8", "2", "0", {}, "5ce8be38dab1dfd1"},
        {"ENX 300/0/0 (beyond the grid)", "ENX", "300", "0", "0", {}, "633aec54f36cf629"},
        {"largest panel 96/0/200", nullptr, "96", "0", "200", {}, "bd3de51be428c7e1"},
        {"largest panel 96/0/200 at zoom 150", nullptr, "96", "0", "200", con_zoom, "71a1519bbff99c85"},
    };
    Muestra muestra;
    for (const auto& caso : casos) {
        std::unique_ptr<Montaje> mayor;
        if (!caso.cia)
            mayor = std::make_unique<Montaje>(alturas(1600, 300, 100), std::initializer_list<Comp>{
                                                                          {"FUS", "F", 0, 0, 33},
                                                                          {"ARU", "AR", 0, 0, 99},
                                                                          {"M4", "M", 4, 0, 99},
                                                                          {"BOR", "B", 0, 0, 33}});
        EstadoPrograma e = mayor ? mayor->e : muestra.estado(caso.cia);
        db::Database& base = mayor ? mayor->cat.db() : muestra.db();
        BoardModel p = nueva();
        if (caso.preparar) caso.preparar(e, p);
        const Resultado r = disenyar(base, e, p, caso.m, caso.t, caso.a);
        const QString texto = volcado(p, e, r);
        EXPECT_EQ(huella(texto), QString::fromLatin1(caso.huella)) << caso.nombre << "\n" << texto.toStdString();
    }
}

}  // namespace
