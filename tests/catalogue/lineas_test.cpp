// The acceptance lines: the lines of a new company or component, a company's units applied to
// its lines, the double click's step and refusals, and the deletion tests.

#include <gtest/gtest.h>

#include "catalogo_fixture.h"
#include "catalogue/lineas.h"

using namespace catalogo_test;
using catalogue::Rechazo;

namespace {

class Lineas : public ::testing::Test {
protected:
    db::Database& base() { return muestra.db(); }

    void nuevaCompania(const QString& codigo) {
        db::Record r;
        r.set("Codigo", codigo);
        r.set("Descripcion", "Nueva");
        base().insert("Companyias_Electricas", r);
    }
    void ponerCampo(const QString& compania, const QString& campo, const QVariant& valor) {
        base().exec(QStringLiteral("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:%1} = ? "
                                   "WHERE {Companyias_Electricas.Codigo} = ?")
                        .arg(campo),
                    {valor, compania});
    }
    void ponerOpcion(const QString& componente, const QString& compania, const QVariant& valor) {
        base().exec(QStringLiteral("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = ? "
                                   "WHERE {Componentes_Lineas.Codigo} = ? AND {Componentes_Lineas.Companyia} = ?"),
                    {valor, componente, compania});
    }

    testing_support::SampleDatabase muestra;
};

}  // namespace

TEST_F(Lineas, UnaCompaniaNuevaRecibeUnaLineaConCeroPorComponenteYConservaLasQueYaTenia) {
    nuevaCompania("NEW");
    db::Record previa;
    previa.set("Codigo", "SL315/2K");
    previa.set("Companyia", "NEW");
    previa.set("Opcion", 2);
    base().insert("Componentes_Lineas", previa);

    catalogue::lineasCompaniaNueva(base(), "NEW");

    const QStringList l = lineasDe(base(), "NEW");
    EXPECT_EQ(l.size(), contar(base(), "SELECT count(*) FROM {Componentes}"));
    EXPECT_TRUE(l.contains("SL315/2K=2"));
    EXPECT_TRUE(l.contains("SLB540=0"));
    EXPECT_EQ(l.filter("=0").size(), l.size() - 1);
}

TEST_F(Lineas, UnComponenteNuevoRecibeUnaLineaConCeroPorCompania) {
    db::Record c;
    c.set("Codigo", "NUEVO");
    c.set("Tipo_Componente", "M");
    base().insert("Componentes", c);
    catalogue::lineasComponenteNuevo(base(), "NUEVO");
    for (const char* cia : {"ENX", "IBX", "NRT", "OLV", "VLT"}) EXPECT_EQ(opcion(base(), "NUEVO", cia), QVariant(0)) << cia;
}

TEST_F(Lineas, UnaUnidadObligatoriaEsLaUnicaAceptadaDeSuTipo) {
    // ENX: terminal units SLB540 (1) and SLB720 (2). SLB720 made mandatory.
    catalogue::aplicarUnidad(base(), "ENX", 0, "SLB720", true);
    EXPECT_EQ(opcion(base(), "SLB720", "ENX"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SLB540", "ENX"), QVariant(0));
    // Other types are untouched.
    EXPECT_EQ(opcion(base(), "SLF540", "ENX"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SL540/4K", "ENX"), QVariant(1));
    // Applying it again gives the same lines.
    catalogue::aplicarUnidad(base(), "ENX", 0, "SLB720", true);
    EXPECT_EQ(opcion(base(), "SLB720", "ENX"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SLB540", "ENX"), QVariant(0));
}

TEST_F(Lineas, UnaUnidadRecomendadaSoloCambiaSuPropiaLinea) {
    struct Caso {
        int slot;
        QString unidad;
        QVariant antes;   // the unit's line before
    };
    const Caso casos[] = {
        {0, "SLB720", 2},          // accepted becomes recommended
        {2, "SLF540", 0},          // refused becomes recommended
        {1, "SLAU540", QVariant()},// a null line becomes recommended
        {0, "SLB540", 7},          // an odd value becomes recommended
    };
    for (const Caso& c : casos) {
        ponerOpcion(c.unidad, "VLT", c.antes);
        const QStringList antes = lineasDe(base(), "VLT");
        catalogue::aplicarUnidad(base(), "VLT", c.slot, c.unidad, false);
        QStringList esperadas = antes;
        for (QString& l : esperadas)
            if (l.startsWith(c.unidad + "=")) l = c.unidad + "=1";
        EXPECT_EQ(lineasDe(base(), "VLT"), esperadas) << c.unidad.toStdString();
    }
}

TEST_F(Lineas, LaLineaQueFaltaSeAnyadeConUno) {
    base().exec("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = 'SLB720' AND "
                "{Componentes_Lineas.Companyia} = 'IBX'");
    catalogue::aplicarUnidad(base(), "IBX", 0, " SLB720 ", true);
    EXPECT_EQ(opcion(base(), "SLB720", "IBX"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SLB540", "IBX"), QVariant(0));
}

TEST_F(Lineas, UnaUnidadEnBlancoNoCambiaNada) {
    const QStringList antes = lineasDe(base(), "ENX");
    catalogue::aplicarUnidad(base(), "ENX", 0, "   ", true);
    EXPECT_EQ(lineasDe(base(), "ENX"), antes);
}

TEST_F(Lineas, ElDobleClicAvanzaCeroUnoDosCero) {
    const QVariant antes[] = {0, 1, 2, 3, 7, QVariant()};
    const int despues[] = {1, 2, 0, 0, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(catalogue::siguienteOpcion(antes[i]), despues[i]) << i;

    // SL270/1K for ENX: 2, then 0, then 1.
    const int pasos[] = {0, 1, 2};
    for (int esperado : pasos) {
        const catalogue::CambioLinea c = catalogue::cambiarLinea(base(), "SL270/1K", "ENX");
        EXPECT_TRUE(c.hayLinea);
        EXPECT_EQ(c.rechazo, Rechazo::Ninguno);
        EXPECT_EQ(c.valor, esperado);
        EXPECT_EQ(opcion(base(), "SL270/1K", "ENX"), QVariant(esperado));
    }
}

TEST_F(Lineas, ElDobleClicRechazaLasUnidadesDeLaCompania) {
    // OLV names SLAU540 as its auxiliary unit; IBX makes its terminal unit SLB720 mandatory.
    ponerCampo("NRT", "P_Auxiliar_Reco", true);
    ponerCampo("ENX", "U_Bornes_Reco", "slb540");   // another letter case names no component
    struct Caso {
        const char* componente;
        const char* compania;
        Rechazo rechazo;
    };
    const Caso casos[] = {
        {"SLAU540", "OLV", Rechazo::Recomendado},   // named as auxiliary unit
        {"SLB720", "IBX", Rechazo::Recomendado},    // named (and mandatory): naming is tested first
        {"SLB540", "IBX", Rechazo::SoloOtro},       // another terminal unit of a mandatory slot
        {"SLF540", "NRT", Rechazo::Recomendado},    // named fuse unit
        {"SLAU540", "NRT", Rechazo::SoloOtro},      // type AU while the auxiliary unit is mandatory
        {"SLB540", "ENX", Rechazo::Ninguno},        // "slb540" does not name "SLB540"
        {"SL270/1K", "IBX", Rechazo::Ninguno},
    };
    for (const Caso& c : casos) {
        const QVariant antes = opcion(base(), c.componente, c.compania);
        const catalogue::CambioLinea r = catalogue::cambiarLinea(base(), c.componente, c.compania);
        EXPECT_EQ(r.rechazo, c.rechazo) << c.componente << " " << c.compania;
        if (c.rechazo != Rechazo::Ninguno)
            EXPECT_EQ(opcion(base(), c.componente, c.compania), antes) << c.componente << " " << c.compania;
        else
            EXPECT_NE(opcion(base(), c.componente, c.compania), antes) << c.componente << " " << c.compania;
    }
}

TEST_F(Lineas, SinLineaNoSeEscribeNadaYSinFichaNoHayPruebas) {
    const catalogue::CambioLinea sinLinea = catalogue::cambiarLinea(base(), "NOEXISTE", "ENX");
    EXPECT_FALSE(sinLinea.hayLinea);
    EXPECT_FALSE(opcion(base(), "NOEXISTE", "ENX").isValid());
    EXPECT_FALSE(catalogue::cambiarLinea(base(), "", "ENX").hayLinea);

    // A line whose component is gone is stepped without the tests, although the company names it.
    db::Record l;
    l.set("Codigo", "SLB999");
    l.set("Companyia", "OLV");
    l.set("Opcion", 1);
    base().insert("Componentes_Lineas", l);
    const catalogue::CambioLinea huerfana = catalogue::cambiarLinea(base(), "SLB999", "OLV");
    EXPECT_EQ(huerfana.rechazo, Rechazo::Ninguno);
    EXPECT_EQ(opcion(base(), "SLB999", "OLV"), QVariant(2));
}

TEST_F(Lineas, LosCodigosConApostrofoNoRompenLasSentencias) {
    nuevaCompania("O'K");
    catalogue::lineasCompaniaNueva(base(), "O'K");
    catalogue::aplicarUnidad(base(), "O'K", 0, "SLB540", true);
    EXPECT_EQ(opcion(base(), "SLB540", "O'K"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SLB720", "O'K"), QVariant(0));
    EXPECT_TRUE(catalogue::companiaConRecomendados(base(), "O'K"));
    catalogue::borrarLineasCompania(base(), "O'K");
    EXPECT_TRUE(lineasDe(base(), "O'K").isEmpty());
}

TEST_F(Lineas, PruebasDeBorrado) {
    // A company is held by a line at 1 only; a component by any line above 0.
    ponerOpcion("SLR450/2K", "IBX", 0);
    EXPECT_FALSE(catalogue::componenteAceptado(base(), "SLR450/2K"));
    ponerOpcion("SLR450/2K", "OLV", 2);
    EXPECT_TRUE(catalogue::componenteAceptado(base(), "SLR450/2K"));
    EXPECT_TRUE(catalogue::companiaConRecomendados(base(), "ENX"));
    base().exec("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = 2 WHERE "
                "{Componentes_Lineas.Companyia} = 'ENX' AND {Componentes_Lineas.Opcion} = 1");
    EXPECT_FALSE(catalogue::companiaConRecomendados(base(), "ENX"));
}
