// The cost listing of a board laid out by hand with boxes of the sample catalogue: the board
// fill, the groups, the bases of the formulas, the additional components of the board's
// company, the project's variable components, and the rows of other tags left alone.

#include "reports/listado_costes.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "programa_falso.h"

using listados_test::PizarraFalsa;
using prompts::ScriptedPrompts;
using testing_support::SampleDatabase;

namespace {

const QString kTag = QStringLiteral("Us_4711");
const QString kOtra = QStringLiteral("Us_99");
const QString kEnexa = QStringLiteral("Enexa Distribución Eléctrica");

struct Fila {
    QString grupo;
    QString codigo;
    double cantidad;
};

class ListadoCostesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pizarra = std::make_unique<PizarraFalsa>(base(), estado, [] { return kTag; });
        pizarra->modelo().compania = QStringLiteral("ENX");
        // Column 1: fuses, two boxes of four, terminals. Column 2: fuses, a clock box, an
        // auxiliary unit, the wide terminals. Column 3: a three-phase clock box, a box whose
        // code the catalogue lacks, terminals.
        pizarra->columna({"SLF540", "SL540/4K", "SL540/4K", "SLB540"});
        pizarra->columna({"SLF540", "SLR540/3K", "SLAU540", "SLB720"});
        pizarra->columna({"SLTR450/1K", "SLX999", "SLB540"});
        pizarra->figuras = {11, 1, 0, 1500};
        estado.nombre_proyecto = QStringLiteral("Obra Norte");

        // What other runs left: a row of another tag in each work table, and an earlier
        // listing of this tag.
        base().insert("Imprimir_Empresas", db::Record({"Companyias_Electricas_Descripcion", "Codigo", "Tipo_Componente",
                                                       "N_Conta_Monofasicos", "Usuario", "Coste"},
                                                      {"Otra", "SLB540", "B", 50.0, kOtra, 45.0}));
        base().insert("Imprimir_Empresas", db::Record({"Codigo", "Tipo_Componente", "N_Conta_Monofasicos", "Usuario"},
                                                      {"VIEJO", "M", 7.0, kTag}));
        for (int i = 0; i < 3; ++i)
            base().insert("Imprimir_Pizarra", db::Record({"Usuario", "Codigo"}, {kOtra, "SLB540"}));

        variable("*Obra Norte", 1, "MO-01", "Mano de obra de montaje", 8, 25.0);
        variable("*Obra Norte", 2, "TR-02", "Transporte", 1, 120.0);
        variable("*Obra Sur", 1, "XX-01", "De otro proyecto", 3, 10.0);
    }

    db::Database& base() { return muestra.db(); }

    void variable(const QString& nombre, int linea, const QString& codigo, const QString& descripcion, double cantidad,
                  double coste) {
        base().insert("Project", db::Record({"Nombre", "Linea", "Codigo", "Descripcion", "Tipo", "Cantidad", "Coste"},
                                            {nombre, linea, codigo, descripcion, "Varios", cantidad, coste}));
    }

    QVector<db::Record> filas(const QString& etiqueta) {
        QVector<db::Record> out;
        for (const db::Record& r : base().rows("Imprimir_Empresas"))
            if (r.text("Usuario") == etiqueta) out << r;
        return out;
    }

    QVector<Fila> resumen(const QString& etiqueta) {
        QVector<Fila> out;
        for (const db::Record& r : filas(etiqueta))
            out << Fila{r.text("Grupo_componente"), r.text("Codigo"), r.number("N_Conta_Monofasicos")};
        return out;
    }

    void compararFilas(const QVector<Fila>& esperadas, const QVector<Fila>& obtenidas) {
        ASSERT_EQ(obtenidas.size(), esperadas.size());
        for (int i = 0; i < esperadas.size(); ++i) {
            SCOPED_TRACE(esperadas[i].codigo.toStdString());
            EXPECT_EQ(obtenidas[i].grupo, esperadas[i].grupo);
            EXPECT_EQ(obtenidas[i].codigo, esperadas[i].codigo);
            EXPECT_NEAR(obtenidas[i].cantidad, esperadas[i].cantidad, 1e-4);
        }
    }

    reports::Informar anotar() {
        return [this](const QString& t) { errores << t; };
    }

    SampleDatabase muestra;
    board::EstadoPrograma estado;
    std::unique_ptr<PizarraFalsa> pizarra;
    ScriptedPrompts prompts;
    QStringList errores;
};

}  // namespace

TEST_F(ListadoCostesTest, BoardFillWritesOneRowPerBoxAndCountsThemPerCode) {
    reports::borrar_filas(base(), kTag);
    reports::preparar_listado(pizarra->modelo(), base(), kTag);

    QStringList cajas, ajenas;
    for (const db::Record& r : base().rows("Imprimir_Pizarra"))
        (r.text("Usuario") == kTag ? cajas : ajenas) << r.text("Codigo");
    EXPECT_EQ(cajas, QStringList({"SLF540", "SL540/4K", "SL540/4K", "SLB540", "SLF540", "SLR540/3K", "SLAU540",
                                  "SLB720", "SLTR450/1K", "SLX999", "SLB540"}));
    EXPECT_EQ(ajenas.size(), 3);

    // One row per code in the order the codes first appear; the unknown code is left out,
    // and the other tag's SLB540 row is neither counted up nor taken for this board's.
    compararFilas({{"", "SLF540", 2},
                   {"", "SL540/4K", 2},
                   {"", "SLB540", 2},
                   {"", "SLR540/3K", 1},
                   {"", "SLAU540", 1},
                   {"", "SLB720", 1},
                   {"", "SLTR450/1K", 1}},
                  resumen(kTag));
    const db::Record fusibles = filas(kTag).first();
    EXPECT_EQ(fusibles.text("Companyias_Electricas_Descripcion"), kEnexa);
    EXPECT_EQ(fusibles.text("Componentes_Descripcion"), "Unidad de fusibles de seguridad");
    EXPECT_EQ(fusibles.text("Codigo_QZ"), "QZ80540");
    EXPECT_EQ(fusibles.text("Tipo_Componente"), "F");
    EXPECT_DOUBLE_EQ(fusibles.number("Coste"), 49.5);
    EXPECT_TRUE(fusibles.isNull("Grupo_componente"));
    compararFilas({{"", "SLB540", 50}}, resumen(kOtra));

    // A second fill replaces this board's rows of Imprimir_Pizarra instead of adding to them.
    reports::preparar_listado(pizarra->modelo(), base(), kTag);
    int propias = 0;
    for (const db::Record& r : base().rows("Imprimir_Pizarra")) propias += r.text("Usuario") == kTag;
    EXPECT_EQ(propias, 11);
}

TEST_F(ListadoCostesTest, BoardFillPassesOverCellsThatNameNoBox) {
    // A cell naming a box that is not loaded and a column count past the grid are passed
    // over without a word; the rest of the board is listed.
    pizarra->modelo().rejilla.matriz(4, 3) = 77;
    pizarra->modelo().rejilla.filas_columna(3) = 4;
    pizarra->modelo().rejilla.num_columnas = 40;
    reports::borrar_filas(base(), kTag);
    reports::preparar_listado(pizarra->modelo(), base(), kTag);
    EXPECT_EQ(resumen(kTag).size(), 7);
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(ListadoCostesTest, BasesComeFromTheBoardFiguresAndTheBoardRowsOfTheTag) {
    reports::borrar_filas(base(), kTag);
    reports::preparar_listado(pizarra->modelo(), base(), kTag);
    estado.total_monofasicos = 11;
    estado.total_trifasicos = 1;
    estado.total_activa_reactiva = 2;
    estado.altura_total = 1500;

    const reports::ListadoCostes l = reports::preparar_bases(base(), estado, "ENX", kTag, anotar());
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    ASSERT_TRUE(l.compania_listado.has_value());
    EXPECT_EQ(*l.compania_listado, "ENX");
    EXPECT_EQ(l.descripcion_listado, kEnexa);
    EXPECT_EQ(l.bases.total_monofasicos, 11);
    EXPECT_EQ(l.bases.total_trifasicos, 1);
    EXPECT_EQ(l.bases.total_activa_reactiva, 2);
    EXPECT_FLOAT_EQ(l.bases.altura_total, 1500.0f);
    // Every row but the auxiliary unit: 2 + 2 + 2 + 1 + 1 + 1.
    EXPECT_EQ(l.bases.total_cajas, 9);
    // The last terminal row in the table's order (SLB720, 1), not the sum of both (3).
    EXPECT_EQ(l.bases.total_columnas, 1);
    // One MR and one TR box.
    EXPECT_EQ(l.bases.total_relojes, 2);
    // The board rows are in their group; the other tag's row is not.
    for (const Fila& f : resumen(kTag)) EXPECT_EQ(f.grupo, reports::kGrupoPizarra);
    EXPECT_EQ(resumen(kOtra).first().grupo, "");
}

TEST_F(ListadoCostesTest, TheListingHoldsTheBoardTheAdditionalAndTheVariableComponents) {
    ASSERT_TRUE(reports::construir_listado_costes(base(), estado, *pizarra, kTag, anotar()));
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    EXPECT_EQ(pizarra->escrituras, QStringList({"0", "6", "99"}));
    EXPECT_EQ(estado.total_monofasicos, 11);

    // Additional components of ENX for 11 single-phase and 1 three-phase meters, 9 boxes,
    // 1 column (the last terminal row), 2 clocks, 1500 mm:
    //   CAB-16   Altura 200 -> 1.7 m: 11 x (1.7 + 2) + 1 x (1.7 + 4)  = 46.4
    //   TORN-M6  Caja '4', Columna '2': 9 x 4 + 1 x 2               = 38
    //   CAN-60   Altura -400 -> 1.1 m, Columna 'h': 1 x 1.1           = 1.1
    //   PLACA-ID one per terminal unit, SLB540 (2) and SLB720 (1)     = 3
    //   PREC-01  Monofasicos '1', Trifasicos '2'                      = 13
    //   BRIDA-15 per metre of the trunking CAN-60 listed just before  = 1.1
    //   PERF-UN  '-1c' on one column: 1 x 1 - 1 = 0                   -> no row
    compararFilas({{"1-SELVANE", "SLF540", 2},
                   {"1-SELVANE", "SL540/4K", 2},
                   {"1-SELVANE", "SLB540", 2},
                   {"1-SELVANE", "SLR540/3K", 1},
                   {"1-SELVANE", "SLAU540", 1},
                   {"1-SELVANE", "SLB720", 1},
                   {"1-SELVANE", "SLTR450/1K", 1},
                   {"2-ADICIONALES", "CAB-16", 46.4},
                   {"2-ADICIONALES", "TORN-M6", 38},
                   {"2-ADICIONALES", "CAN-60", 1.1},
                   {"2-ADICIONALES", "PLACA-ID", 3},
                   {"2-ADICIONALES", "PREC-01", 13},
                   {"2-ADICIONALES", "BRIDA-15", 1.1},
                   {"3-VARIABLES", "MO-01", 8},
                   {"3-VARIABLES", "TR-02", 1}},
                  resumen(kTag));

    const QVector<db::Record> r = filas(kTag);
    const db::Record& cable = r[7];
    EXPECT_EQ(cable.text("Codigo_QZ"), "QZA16101");
    EXPECT_EQ(cable.text("Unidad"), "m");
    EXPECT_EQ(cable.text("Componentes_Descripcion"), "Cable unipolar de 16 mm²");
    EXPECT_DOUBLE_EQ(cable.number("Coste"), 1.85);
    EXPECT_EQ(cable.text("Companyias_Electricas_Descripcion"), kEnexa);
    EXPECT_TRUE(cable.isNull("Tipo_Componente"));
    // The quantity is the single-precision total.
    EXPECT_EQ(cable.number("N_Conta_Monofasicos"), static_cast<double>(46.4f));
    const db::Record& obra = r[13];
    EXPECT_EQ(obra.text("Componentes_Descripcion"), "Mano de obra de montaje");
    EXPECT_DOUBLE_EQ(obra.number("Coste"), 25.0);
    EXPECT_EQ(obra.text("Companyias_Electricas_Descripcion"), kEnexa);
    EXPECT_TRUE(obra.isNull("Codigo_QZ"));

    // The earlier listing of this tag is gone; the other tag's row is as it was.
    compararFilas({{"", "SLB540", 50}}, resumen(kOtra));
}

TEST_F(ListadoCostesTest, TheCompanyIsTheBoardsOwnEvenWhenAnotherSharesItsDescription) {
    // A second company with Enexa's description, after it in the table, whose cable formula
    // differs: a board of that company takes that company's formulas.
    base().exec(
        "INSERT INTO {Companyias_Electricas} ({Companyias_Electricas:Codigo}, "
        "{Companyias_Electricas:Descripcion}) VALUES ('EN2', ?)",
        {kEnexa});
    base().insert("Formulas", db::Record({"Monofasicos", "COMP_ID", "Ref_CiaEle"}, {"1", 101, "EN2"}));
    pizarra->modelo().compania = QStringLiteral("EN2");

    ASSERT_TRUE(reports::construir_listado_costes(base(), estado, *pizarra, kTag, anotar()));
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    QVector<Fila> adicionales;
    for (const Fila& f : resumen(kTag))
        if (f.grupo == reports::kGrupoAdicionales) adicionales << f;
    compararFilas({{"2-ADICIONALES", "CAB-16", 11}}, adicionales);
}

TEST_F(ListadoCostesTest, AnEmptyBoardEndsWithItsNoticeAndNoRows) {
    PizarraFalsa vacia(base(), estado, [] { return kTag; });
    vacia.modelo().compania = QStringLiteral("ENX");
    EXPECT_FALSE(reports::construir_listado_costes(base(), estado, vacia, kTag, anotar()));
    EXPECT_EQ(prompts.messages(), QStringList({reports::kSinElementos}));
    EXPECT_EQ(vacia.escrituras, QStringList({"0", "6", "99"}));
    EXPECT_TRUE(filas(kTag).isEmpty());
    EXPECT_EQ(filas(kOtra).size(), 1);
}

// A board none of whose boxes the catalogue holds still gets its listing: what can be listed
// (the additional components its company's formulas give, the project's variable components)
// under the name of the board's company, and the boxes it could not count named; the notice
// of an empty board is not shown.
TEST_F(ListadoCostesTest, ABoardWhoseBoxesCannotBeCountedStillListsWhatItCan) {
    PizarraFalsa ajena(base(), estado, [] { return kTag; });
    ajena.modelo().compania = QStringLiteral("ENX");
    ajena.columna({"SLX999", "SLX999", "SLY000"});
    ASSERT_TRUE(reports::construir_listado_costes(base(), estado, ajena, kTag, anotar()));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    QStringList grupos;
    for (const Fila& f : resumen(kTag)) grupos << f.grupo;
    EXPECT_FALSE(grupos.contains(reports::kGrupoPizarra));
    EXPECT_EQ(grupos.count(reports::kGrupoVariables), 2);
    for (const db::Record& r : filas(kTag)) EXPECT_EQ(r.text("Companyias_Electricas_Descripcion"), kEnexa);
    EXPECT_EQ(reports::texto_sin_contar(base(), ajena.modelo()),
              "Cajas sin contar (su componente no está en el catálogo): SLX999 (2), SLY000 (1)");
}

TEST_F(ListadoCostesTest, FailingStepsAreReportedAndTheListingGoesOn) {
    // An internal reference longer than the article code field, and a formula whose
    // quantity is no number.
    base().insert("Componentes Adicionales",
                  db::Record({"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Unidad", "Coste"},
                             {120, "QZA-LARGA-12", "LARGA", "Referencia interna larga", "ud", 1.0}));
    base().insert("Formulas", db::Record({"Caja", "COMP_ID", "Ref_CiaEle"}, {"1", 120, "ENX"}));
    base().insert("Componentes Adicionales",
                  db::Record({"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Unidad", "Coste"},
                             {121, "QZA-INF", "DESBORDA", "Fórmula desbordada", "ud", 1.0}));
    base().insert("Formulas", db::Record({"Monofasicos", "COMP_ID", "Ref_CiaEle"}, {"1E400", 121, "ENX"}));
    // A variable component whose description does not fit the listing's field.
    variable("*Obra Norte", 3, "LARGO", QString(60, QLatin1Char('x')), 2, 5.0);

    ASSERT_TRUE(reports::construir_listado_costes(base(), estado, *pizarra, kTag, anotar()));
    ASSERT_EQ(errores.size(), 3) << errores.join("\n").toStdString();
    EXPECT_TRUE(errores[0].contains("Codigo_QZ")) << errores[0].toStdString();
    EXPECT_TRUE(errores[1].contains("no es un número válido")) << errores[1].toStdString();
    EXPECT_TRUE(errores[2].contains("Componentes_Descripcion")) << errores[2].toStdString();

    QMap<QString, db::Record> porCodigo;
    for (const db::Record& r : filas(kTag)) porCodigo.insert(r.text("Codigo"), r);
    ASSERT_TRUE(porCodigo.contains("LARGA"));
    EXPECT_TRUE(porCodigo["LARGA"].isNull("Codigo_QZ"));
    EXPECT_DOUBLE_EQ(porCodigo["LARGA"].number("N_Conta_Monofasicos"), 9);
    EXPECT_FALSE(porCodigo.contains("DESBORDA"));
    // What comes after the failing steps is still listed.
    EXPECT_TRUE(porCodigo.contains("MO-01"));
    EXPECT_TRUE(porCodigo.contains("TR-02"));
    ASSERT_TRUE(porCodigo.contains("LARGO"));
    EXPECT_TRUE(porCodigo["LARGO"].isNull("Componentes_Descripcion"));
}

TEST_F(ListadoCostesTest, ABoardCompanyMissingFromTheTableListsNoAdditionalComponents) {
    pizarra->modelo().compania = QStringLiteral("XYZ");
    ASSERT_TRUE(reports::construir_listado_costes(base(), estado, *pizarra, kTag, anotar()));
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0].contains("XYZ"));
    QStringList grupos;
    for (const Fila& f : resumen(kTag)) grupos << f.grupo;
    EXPECT_FALSE(grupos.contains(reports::kGrupoAdicionales));
    EXPECT_EQ(grupos.count(reports::kGrupoPizarra), 7);
    EXPECT_EQ(grupos.count(reports::kGrupoVariables), 2);
}

TEST_F(ListadoCostesTest, VariableComponentsAreThoseOfTheProjectWhateverItsName) {
    struct Caso {
        const char* proyecto;
        QStringList codigos;
    } casos[] = {
        {"Obra Norte", {"MO-01", "TR-02"}},
        {"Obra d'Alba", {"AL-01"}},  // an apostrophe in the name is just a character
        {"Sin variables", {}},
    };
    variable("*Obra d'Alba", 1, "AL-01", "Andamio", 1, 300.0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.proyecto);
        estado.nombre_proyecto = QString::fromUtf8(c.proyecto);
        errores.clear();
        ASSERT_TRUE(reports::construir_listado_costes(base(), estado, *pizarra, kTag, anotar()));
        EXPECT_TRUE(errores.isEmpty());
        QStringList codigos;
        for (const Fila& f : resumen(kTag))
            if (f.grupo == reports::kGrupoVariables) codigos << f.codigo;
        EXPECT_EQ(codigos, c.codigos);
    }
}
