// Value codes of the layout: the selection flag's toggle, the acceptance texts, the
// work-table tag and the usable column height of a company.

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "database/codes.h"
#include "platform/db/record.h"

using namespace database;

// Toggling yields "Sí" only for "No" once blanks are trimmed, and for an empty or all-blank flag;
// anything else, "Si", lowercase "no" or "x" included, yields "No".
TEST(Codes, SelectionFlagToggles) {
    const struct {
        const char* antes;
        const char* despues;
    } casos[] = {
        {"No", "Sí"}, {"", "Sí"}, {"   ", "Sí"}, {" No ", "Sí"},
        {"Sí", "No"}, {"Si", "No"}, {"no", "No"}, {"x", "No"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes);
        EXPECT_EQ(alternarActiva(QString::fromUtf8(c.antes)), QString::fromUtf8(c.despues));
    }
    // Two toggles starting from "No" come back to "No".
    EXPECT_EQ(alternarActiva(alternarActiva("No")), "No");
}

// Only options 1 and 2 have texts of their own; 0, 3 and the negative -1 all fall to the "No
// Aceptado" pair.
TEST(Codes, AcceptanceTexts) {
    const struct {
        int opcion;
        const char* nombre;
        const char* informacion;
    } casos[] = {
        {0, "No Aceptado", "Elemento No Soportado."},
        {1, "Recomendado", "Elemento Recomendado."},
        {2, "Aceptado", "Elemento Soportado."},
        {3, "No Aceptado", "Elemento No Soportado."},
        {-1, "No Aceptado", "Elemento No Soportado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion);
        EXPECT_EQ(nombreOpcion(c.opcion), QString::fromUtf8(c.nombre));
        EXPECT_EQ(textoOpcion(c.opcion), QString::fromUtf8(c.informacion));
    }
}

TEST(Codes, ClockBoxesAreMRAndTR) {
    for (const char* t : {"MR", "TR"}) EXPECT_TRUE(esReloj(t)) << t;
    // The match is exact: neither a single letter, nor another two-letter code, nor the empty text
    // counts as a clock box.
    for (const char* t : {"M", "T", "TM", "AR", "B", "F", "AU", "DT", ""}) EXPECT_FALSE(esReloj(t)) << t;
}

TEST(Codes, WorkTableTag) {
    // Number 0 gives the bare prefix with no figures after it.
    EXPECT_EQ(etiquetaTrabajo(0), "Us_");
    EXPECT_EQ(etiquetaTrabajo(7), "Us_7");
    EXPECT_EQ(etiquetaTrabajo(9999999), "Us_9999999");
    // A fresh tag is the bare prefix or the prefix with 1 to 7 figures not starting with 0; 200
    // draws are checked against that form.
    const QRegularExpression forma("^Us_([1-9][0-9]{0,6})?$");
    for (int i = 0; i < 200; ++i) {
        const QString e = nuevaEtiquetaTrabajo();
        EXPECT_TRUE(forma.match(e).hasMatch()) << e.toStdString();
    }
}

// The usable height is the maximum minus the floor plus the tolerance (1800 - 500 + 50 = 1350),
// and without tolerance it is the maximum minus the floor (1300).
TEST(Codes, UsableColumnHeight) {
    const struct {
        QVariant maxima, suelo, tolerancia;
        int util, sinTolerancia;
    } casos[] = {
        {1800, 500, 50, 1350, 1300},
        {2000, 0, 200, 2200, 2000},
        // Nothing compares the three: the floor height may exceed the column height.
        {100, 300, 50, -150, -200},
        // Empty fields count as 0.
        {QVariant(), QVariant(), QVariant(), 0, 0},
        {1800, QVariant(), 25, 1825, 1800},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.util);
        const db::Record compania({"Codigo", "Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador"},
                                  {"IBX", c.maxima, c.suelo, c.tolerancia});
        EXPECT_EQ(alturaUtilColumna(compania), c.util);
        EXPECT_EQ(alturaMaximaSinTolerancia(compania), c.sinTolerancia);
    }
}
