// The technical-data frames: what the printout writes into them, how it prepares them for a
// board with meter data and for a hand-drawn one, and how it puts them back.

#include <gtest/gtest.h>

#include "board/board_model.h"
#include "platform/db/database.h"
#include "printing/marcos_datos.h"
#include "printing_fixture.h"

using printing::MarcosDatos;
using printing_test::Entorno;

namespace {

// Each test gets a fresh Entorno and fresh frames, and the project name "Obra Centro" set in SetUp
// is what the tests expect back in data box 1.
class Rellenar : public ::testing::Test {
protected:
    void SetUp() override { e.estado.poner_nom_archivo("Obra Centro"); }
    // Reads the text of technical-data box i; an index the frames lack throws board::Fallo, as
    // HoldTheirDesignTexts checks.
    QString dato(int i) const { return m.datos_tecnicos(i).texto; }
    Entorno e;
    MarcosDatos m;
};

}  // namespace

TEST(MarcosDatosNuevos, HoldTheirDesignTexts) {
    const MarcosDatos m;
    // Index 5 is left out of the list because the frames have no data box 5.
    for (int i : {0, 1, 2, 3, 4, 6, 7}) EXPECT_EQ(m.datos_tecnicos(i).texto, "Text1") << i;
    EXPECT_EQ(m.datos_tecnicos(10).texto, "FUERA DE NORMA");
    EXPECT_EQ(m.datos_tecnicos(11).texto, "");
    const struct {
        int i;
        const char* caption;
    } captions[] = {
        {0, "Proyecto :"},          {7, "Cía. Eléctrica :"},    {1, "Nº Monofásicos :"}, {3, "Nº Trifásicos     :"},
        {2, "Nº  Act. / Rea.  :"}, {5, "Altura     :"},        {6, "Anchura  :"},
    };
    // Captions carry accents, so the expected text is decoded from UTF-8; the spacing inside each
    // caption is part of the expected text.
    for (const auto& c : captions) EXPECT_EQ(m.label3(c.i).texto, QString::fromUtf8(c.caption)) << c.i;
    EXPECT_EQ(m.etiqueta_alt.texto, "Altura    :");
    EXPECT_EQ(m.frame4.caption, "Medidas (mm)");
    EXPECT_EQ(m.label2.top, 120);
    EXPECT_FALSE(m.imprimiendo());
    // Only the indexes the frames have.
    EXPECT_THROW(m.datos_tecnicos(5), board::Fallo);
    EXPECT_THROW(m.label3(4), board::Fallo);
}

TEST_F(Rellenar, ADesignedBoardInAutomaticLayout) {
    // The three counts given to disenyar come back as data boxes 2, 3 and 4: "8", "2" and "1".
    board::BoardModel p = e.disenyar(8, 2, 1);
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_EQ(dato(0), "Enexa Distribución Eléctrica");
    EXPECT_EQ(dato(1), "Obra Centro");
    EXPECT_EQ(dato(2), "8");
    EXPECT_EQ(dato(3), "2");
    EXPECT_EQ(dato(4), "1");
    EXPECT_EQ(dato(10), "SEGÚN NORMA");
    EXPECT_EQ(dato(11), "");
    // The catalogue sizes of the column, with the company's 400 mm above the floor.
    EXPECT_EQ(dato(7), "2.170");
    // alt mirrors data box 7 and anc mirrors data box 6; sizes are written with a dot as the
    // thousands separator.
    EXPECT_EQ(m.alt.texto, "2.170");
    EXPECT_EQ(dato(6), "540");
    EXPECT_EQ(m.anc.texto, "540");
}

TEST_F(Rellenar, InManualLayoutTheSizesComeFromTheDrawing) {
    board::BoardModel p = e.disenyar(8, 2, 1);
    // With manual layout the 400 mm above the floor is not added, so the height drops from 2.170
    // to 1.770 while the width stays 540.
    e.estado.automatico[0] = false;
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_EQ(dato(7), "1.770");
    EXPECT_EQ(m.alt.texto, "1.770");
    EXPECT_EQ(dato(6), "540");

    // A board with nothing on it still overwrites all four size texts with "0" rather than keeping
    // the previous run's values.
    board::BoardModel vacia;
    printing::rellenar_marcos(m, vacia, e.estado, e.db());
    EXPECT_EQ(dato(6), "0");
    EXPECT_EQ(dato(7), "0");
    EXPECT_EQ(m.anc.texto, "0");
    EXPECT_EQ(m.alt.texto, "0");
}

TEST_F(Rellenar, TheDoubleTariffNoteFollowsEachRun) {
    // The same design under company NRT is out of norm, so box 10 carries a reason after the
    // prefix and box 11 names the missing unit.
    e.estado.cia = "NRT";
    board::BoardModel p = e.disenyar(8, 2, 1);
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_TRUE(dato(10).startsWith("FUERA DE NORMA: ")) << dato(10).toStdString();
    EXPECT_GT(dato(10).size(), QString("FUERA DE NORMA: ").size());   // with the reason
    EXPECT_EQ(dato(11), "Falta la Unidad De Doble Tarifa");

    // The unit added on top of the last column: still out of norm, but not for that.
    const int c = p.rejilla.num_columnas;
    // The row count of the last column grows before the cell is written, so the new box lands in a
    // row the column counts.
    const int dt = e.poner_caja(p, "SLDT315", 0, 0, 11.34, 10.8);
    p.rejilla.filas_columna(c) += 1;
    p.rejilla.matriz(p.rejilla.filas_columna(c), c) = dt;
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_TRUE(dato(10).startsWith("FUERA DE NORMA: "));
    EXPECT_EQ(dato(11), "");
}

TEST_F(Rellenar, SizesThatCannotBeMeasuredReadZeroNotThoseOfAnEarlierRun) {
    board::BoardModel p = e.disenyar(8, 2, 1);
    printing::rellenar_marcos(m, p, e.estado, e.db());
    ASSERT_EQ(dato(7), "2.170");
    // A box whose component is not in the catalogue counts with its own size.
    p.imagen(3).tag = "NOEXISTE";
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_EQ(dato(7), "2.170");
    EXPECT_EQ(dato(6), "540");
    // A component without a height: the sizes of the column cannot be summed.
    e.db().exec(QStringLiteral("UPDATE {Componentes} SET {Componentes:Altura} = NULL WHERE {Componentes.Codigo} = ?"),
                {p.imagen(4).tag});
    // With one height NULL the column cannot be summed, so height and width both read "0" instead
    // of the 2.170 and 540 from the first run.
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_EQ(dato(7), "0");
    EXPECT_EQ(dato(6), "0");
    EXPECT_EQ(m.alt.texto, "0");
    EXPECT_EQ(m.anc.texto, "0");
}

TEST_F(Rellenar, ACompanyThatCannotBeReadKeepsThePreviousName) {
    board::BoardModel p = e.disenyar(8, 2, 1);
    printing::rellenar_marcos(m, p, e.estado, e.db());
    e.estado.cia = "ZZZ";
    // The unknown code "ZZZ" leaves box 0 with the name from the earlier run.
    printing::rellenar_marcos(m, p, e.estado, e.db());   // read before the check: still ENX
    EXPECT_EQ(dato(0), "Enexa Distribución Eléctrica");
    EXPECT_EQ(dato(10), "FUERA DE NORMA: ");            // no company: no reason either
    EXPECT_EQ(p.compania, "");                          // the table now stands on no company
    // A second run with the same unreadable company still keeps that name.
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_EQ(dato(0), "Enexa Distribución Eléctrica");

    // An empty company name also leaves the box as it was.
    e.db().exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = '' WHERE "
                "{Companyias_Electricas.Codigo} = 'IBX'");
    // The state and the board are both set to IBX, so the only difference left is the empty
    // description.
    e.estado.cia = "IBX";
    p.compania = "IBX";
    printing::rellenar_marcos(m, p, e.estado, e.db());
    EXPECT_EQ(dato(0), "Enexa Distribución Eléctrica");
}

TEST(PrepararMarcos, ShowTheFramesForABoardWithMeterDataOrDrawnByHand) {
    // A non-zero cap_element means meter data: the data frame and the company rows are shown; "0"
    // or empty means hand-drawn: the measures frame is shown and the height and width rows move up
    // to 200 and 350.
    const struct {
        const char* cap_element;
        bool frame3, frame5, compania;
        double top_altura, top_anchura, top_valor_anchura;
    } casos[] = {
        {"11", true, false, true, 225, 450, 480},   // as laid out
        {"0", false, true, false, 200, 350, 350},
        {"", false, true, false, 200, 350, 350},    // an empty total counts as 0
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cap_element);
        board::BoardModel p;
        p.cap_element = c.cap_element;
        p.ancho_interior = 300;
        p.titulo = "KORVENTAL Ana (Proyecto SELVANE)";
        MarcosDatos m;
        printing::preparar_marcos(m, p);
        EXPECT_TRUE(m.imprimiendo());
        EXPECT_TRUE(m.frame2.visible);
        EXPECT_NEAR(m.frame2.left, 25, 0.01);   // (300 - 250) / 2
        EXPECT_EQ(m.label2.texto, "KORVENTAL Ana (Proyecto SELVANE)");
        EXPECT_TRUE(m.frame4.visible);
        EXPECT_TRUE(m.label3(0).visible);
        EXPECT_TRUE(m.datos_tecnicos(1).visible);
        EXPECT_EQ(m.frame3.visible, c.frame3);
        EXPECT_EQ(m.frame5.visible, c.frame5);
        EXPECT_EQ(m.label3(7).visible, c.compania);
        EXPECT_EQ(m.datos_tecnicos(0).visible, c.compania);
        EXPECT_EQ(m.label3(5).top, c.top_altura);
        EXPECT_EQ(m.datos_tecnicos(7).top, c.top_altura);
        EXPECT_EQ(m.label3(6).top, c.top_anchura);
        EXPECT_EQ(m.datos_tecnicos(6).top, c.top_valor_anchura);

        // restaurar_marcos puts the design positions, sizes and fonts back in every case, but the
        // frames stay marked as printing.
        printing::restaurar_marcos(m);
        EXPECT_FALSE(m.frame5.visible);
        EXPECT_EQ(m.label3(5).top, 225);
        EXPECT_EQ(m.datos_tecnicos(7).top, 225);
        EXPECT_EQ(m.label3(6).top, 450);
        EXPECT_EQ(m.datos_tecnicos(6).top, 450);
        EXPECT_EQ(m.datos_tecnicos(7).left, 2100);
        EXPECT_EQ(m.label3(3).top, 525);
        EXPECT_EQ(m.datos_tecnicos(3).top, 525);
        EXPECT_EQ(m.datos_tecnicos(10).top, 1000);
        // The frame sizes are doubles, so they are compared with a tolerance.
        EXPECT_NEAR(m.frame3.ancho, 61.647, 1e-9);
        EXPECT_NEAR(m.frame3.alto, 41.275, 1e-9);
        EXPECT_EQ(m.frame4.top, 1425);
        for (int i : {0, 1}) EXPECT_EQ(m.datos_tecnicos(i).tamanyo, 8.25);
        EXPECT_EQ(m.label2.tamanyo, 8.25);
        EXPECT_TRUE(m.imprimiendo());   // until the very end

        // Only ocultar_marcos clears the printing mark and hides the data frame, so it has to come
        // after restaurar_marcos.
        printing::ocultar_marcos(m);
        EXPECT_FALSE(m.imprimiendo());
        EXPECT_FALSE(m.frame3.visible);
    }
}
