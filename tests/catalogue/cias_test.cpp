// The companies window: showing a company with its lines, the save's checks and questions,
// the lines of a new company and the application of its units, the acceptance grid, the
// delete, the mandatory-unit labels, the hints and the closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "catalogo_fixture.h"
#include "common/eventos.h"
#include "common/teclear.h"
#include "catalogue/cias_ele.h"
#include "catalogue/comun.h"
#include "catalogue/textos.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"

using namespace catalogo_test;
using catalogue::Cias_Ele;
namespace textos = catalogue::textos;
using prompts::Button;
using testing_support::Entrada;
using testing_support::Via;
using testing_support::recorrerConTab;
using testing_support::teclear;

namespace {

// The save asks these questions when a unit is marked mandatory. The tests compare them character
// for character, embedded line break included.
const QString kPreguntaBornes =
    QStringLiteral("El programa Cambiará los datos de todas las Unidades \n de Bornes para esta Compañía Eléctrica.");
const QString kPreguntaAuxiliar =
    QStringLiteral("El programa Cambiará los datos de todas las Unidades \n Auxiliares para esta Compañía Eléctrica.");
const QString kPreguntaFusibles =
    QStringLiteral("El programa Cambiará los datos de todas las Unidades \n de Fusibles para esta Compañía Eléctrica.");

// Each test gets fresh scripted prompts, a fresh sample application and a loaded companies window.
// Since w is declared last and is also reset in TearDown, the window goes away while the
// application and its database still exist.
class Cias : public ::testing::Test {
protected:
    void SetUp() override { abrir(); }
    void TearDown() override { w.reset(); }

    void abrir() {
        // Assigning a new window destroys the previous one. Form_Load then fills the new window
        // from the first company.
        w = std::make_unique<Cias_Ele>(app);
        w->Form_Load();
    }
    db::Database& base() { return app.base_datos(); }
    QString codigo() const { return w->Campo0(0)->text(); }
    int companias() { return contar(base(), "SELECT count(*) FROM {Companyias_Electricas}"); }
    int componentes() { return contar(base(), "SELECT count(*) FROM {Componentes}"); }
    QStringList columna(int c) const { return columnaDe(w->Grid1(), c); }
    // Gives -1 when the component is not listed in column 0.
    int filaDe(const QString& componente) const { return columna(0).indexOf(componente); }
    // Goes to the first company and then steps forward at most ten times, so a code further along
    // than that fails the assertion.
    void irA(const QString& c) {
        w->Direc_Click(0);
        for (int i = 0; i < 10 && codigo() != c; ++i) w->Direc_Click(2);
        ASSERT_EQ(codigo(), c);
    }
    // k selects the terminal, auxiliary or fuse unit box, and its mandatory flag is Logico(7 + k).
    // For example, k = 2 uses Logico(9).
    void ponerUnidad(int k, const QString& unidad, bool obligatoria) {
        w->Combo1(k)->setEditText(unidad);
        w->Logico(7 + k)->setChecked(obligatoria);
    }
    // An add with valid values, ready to be saved.
    void anyadirValida(const QString& c) {
        // 1800, 400 and 100 lie inside the ranges the save checks, so each check test breaks
        // exactly one value.
        w->anyadir_registro();
        w->Campo0(0)->setText(c);
        w->Campo0(1)->setText("Compañía " + c);
        w->Campo(0)->setText("1800");
        w->Campo(1)->setText("400");
        w->Campo(2)->setText("100");
    }
    void dobleClicEn(int fila, int columna) {
        // The current cell is set first because the double-click handler acts on the grid's
        // current row and column.
        w->Grid1()->setCurrentCell(fila, columna);
        w->Grid1_DblClick();
    }
    QString celda(int fila, int columna) const {
        const QTableWidgetItem* i = w->Grid1()->item(fila, columna);
        return i ? i->text() : QString();
    }

    // The scripted prompts record every message and question, and answer questions from the queue
    // that prompts.answer fills.
    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
    std::unique_ptr<Cias_Ele> w;
};

}  // namespace

TEST_F(Cias, LaCargaMuestraLaPrimeraCompaniaConSusLineas) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Compañías Eléctricas"));
    EXPECT_EQ(prompts::textoEstado(),
              QStringLiteral("Cargando el Formulario Compañías Eléctricas, Espere Por Favor ..."));
    EXPECT_EQ(codigo(), "ENX");
    EXPECT_EQ(w->Campo0(1)->text(), QStringLiteral("Enexa Distribución Eléctrica"));
    EXPECT_EQ(w->Campo(0)->text(), "1800");
    EXPECT_EQ(w->Campo(1)->text(), "400");
    EXPECT_EQ(w->Campo(2)->text(), "100");
    EXPECT_EQ(w->Combo1(0)->currentText(), "SLB540");
    EXPECT_EQ(w->Combo1(1)->currentText(), "");
    EXPECT_EQ(w->Combo1(2)->currentText(), "SLF540");
    EXPECT_EQ(w->ObOp(0)->text(), textos::kRecomendado);
    EXPECT_EQ(w->ObOp(1)->text(), "");
    EXPECT_EQ(w->ObOp(2)->text(), textos::kRecomendado);
    // Only the first four flags of ENX are checked.
    const bool banderas[11] = {true, true, true, true, false, false, false, false, false, false, false};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(w->Logico(i)->isChecked(), banderas[i]) << i;
    EXPECT_TRUE(catalogue::tieneImagen(w->Picture1()));
    EXPECT_EQ(w->Estado()->text(), textos::kPrincipio);

    // The lines: one row per line, then one empty row.
    QTableWidget* g = w->Grid1();
    ASSERT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("Código"));
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("O"));
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("Descripción del Componente"));
    // Widths are compared through sheet::aPixeles for this window, so the expectation follows the
    // same conversion the window uses.
    EXPECT_EQ(g->columnWidth(0), sheet::aPixeles(1400, w.get()));
    EXPECT_EQ(g->columnWidth(2), sheet::aPixeles(4200, w.get()));
    // One row per component plus a trailing empty row, so the last text in column 0 is empty.
    EXPECT_EQ(g->rowCount(), componentes() + 1);
    EXPECT_EQ(celda(0, 0), "SL270/1K");
    EXPECT_EQ(celda(0, 1), "2");
    EXPECT_EQ(celda(0, 2), QStringLiteral("Caja para 1 contador monofásico"));
    // ENX recommends SLB540, so its line shows option 1.
    EXPECT_EQ(celda(filaDe("SLB540"), 1), "1");
    EXPECT_EQ(columna(0).last(), "");

    // The unit lists: components of their type, by code.
    auto lista = [&](int k) {
        QStringList l;
        for (int i = 0; i < w->Combo1(k)->count(); ++i) l << w->Combo1(k)->itemText(i);
        return l;
    };
    EXPECT_EQ(lista(0), QStringList({"SLB540", "SLB720"}));
    EXPECT_EQ(lista(1), QStringList({"SLAU540"}));
    EXPECT_EQ(lista(2), QStringList({"SLF540"}));
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(Cias, LaSegundaCompaniaYUnaSinLineas) {
    w->Direc_Click(2);
    EXPECT_EQ(codigo(), "IBX");
    EXPECT_EQ(w->ObOp(0)->text(), textos::kObligatorio);
    EXPECT_TRUE(w->Logico(7)->isChecked());

    // A Null description shows "0"; a company without lines shows the empty row alone; a line
    // whose component is gone is not listed.
    base().exec("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Companyia} = 'OLV'");
    // NOHAY is not a component, so this line is not listed and OLV's grid shows only the empty
    // row.
    db::Record huerfana;
    huerfana.set("Codigo", "NOHAY");
    huerfana.set("Companyia", "OLV");
    huerfana.set("Opcion", 1);
    base().insert("Componentes_Lineas", huerfana);
    // A NULL description is shown as "0" in the description box.
    base().exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = NULL "
                "WHERE {Companyias_Electricas.Codigo} = 'OLV'");
    irA("OLV");
    EXPECT_EQ(w->Campo0(1)->text(), "0");
    EXPECT_EQ(w->Grid1()->rowCount(), 1);
    EXPECT_EQ(celda(0, 0), "");
}

TEST_F(Cias, LasComprobacionesDelGuardadoEnOrden) {
    struct Caso {
        const char* nombre;
        std::function<void(Cias_Ele&)> cambio;
        QString mensaje;
        std::function<QWidget*(Cias_Ele&)> foco;
    };
    auto campo0 = [](int i) { return [i](Cias_Ele& v) -> QWidget* { return v.Campo0(i); }; };
    auto medida = [](int i) { return [i](Cias_Ele& v) -> QWidget* { return v.Campo(i); }; };
    auto combo = [](int k) { return [k](Cias_Ele& v) -> QWidget* { return v.Combo1(k); }; };
    // Each case starts from a valid add and breaks something. The first case clears both code and
    // description but expects only the code message, so the checks run in order and stop at the
    // first failure.
    const Caso casos[] = {
        {"sin codigo ni descripcion", [](Cias_Ele& v) { v.Campo0(0)->setText(" "); v.Campo0(1)->clear(); },
         textos::kFaltaCodigoCia, campo0(0)},
        {"sin descripcion", [](Cias_Ele& v) { v.Campo0(1)->setText("   "); }, textos::kFaltaDescripcionCia, campo0(1)},
        {"altura 0", [](Cias_Ele& v) { v.Campo(0)->setText("0"); }, textos::kAltMaxMal, medida(0)},
        {"altura 2001", [](Cias_Ele& v) { v.Campo(0)->setText("2001"); }, textos::kAltMaxMal, medida(0)},
        {"altura vacia", [](Cias_Ele& v) { v.Campo(0)->clear(); }, textos::kAltMaxMal, medida(0)},
        {"altura no numerica", [](Cias_Ele& v) { v.Campo(0)->setText("abc"); }, textos::kAltMaxMal, medida(0)},
        // Checked as stored, in whole millimetres.
        {"altura 0.4", [](Cias_Ele& v) { v.Campo(0)->setText("0.4"); }, textos::kAltMaxMal, medida(0)},
        {"altura 2000.6", [](Cias_Ele& v) { v.Campo(0)->setText("2000.6"); }, textos::kAltMaxMal, medida(0)},
        {"suelo 1000.7", [](Cias_Ele& v) { v.Campo(1)->setText("1000.7"); }, textos::kAltMinMal, medida(1)},
        {"tolerancia 200.5001", [](Cias_Ele& v) { v.Campo(2)->setText("200.5001"); }, textos::kToleranciaMal, medida(2)},
        {"suelo -1", [](Cias_Ele& v) { v.Campo(1)->setText("-1"); }, textos::kAltMinMal, medida(1)},
        {"suelo 1001", [](Cias_Ele& v) { v.Campo(1)->setText("1001"); }, textos::kAltMinMal, medida(1)},
        {"tolerancia 201", [](Cias_Ele& v) { v.Campo(2)->setText("201"); }, textos::kToleranciaMal, medida(2)},
        {"bornes inexistente", [](Cias_Ele& v) { v.Combo1(0)->setEditText("NOHAY"); },
         QStringLiteral("Introduzca una Unidad de Bornes Válida"), combo(0)},
        {"auxiliar inexistente", [](Cias_Ele& v) { v.Combo1(1)->setEditText("X"); },
         QStringLiteral("Introduzca una Unidad Auxiliar Válida"), combo(1)},
        {"fusibles inexistente", [](Cias_Ele& v) { v.Combo1(2)->setEditText("X"); },
         QStringLiteral("Introduzca una Unidad de Fusibles Válida"), combo(2)},
    };
    // The window must be active for QApplication::focusWidget to report the field each failed
    // check moves the focus to.
    activar(w.get());
    const int antes = companias();
    for (const Caso& c : casos) {
        prompts.clear();
        anyadirValida("NEW");
        c.cambio(*w);
        w->Actualizar_Click();
        EXPECT_EQ(prompts.messages(), QStringList{c.mensaje}) << c.nombre;
        EXPECT_EQ(QApplication::focusWidget(), c.foco(*w)) << c.nombre;
        EXPECT_TRUE(w->anyadiendo()) << c.nombre;
        EXPECT_EQ(companias(), antes) << c.nombre;
        // Cancelling leaves add mode, so the next case's anyadirValida starts a new add.
        w->Cancelar_Click();
    }
}

TEST_F(Cias, ValoresDeMedidasQueSeAceptan) {
    struct Caso {
        QString altMax, altMin, tolerancia;
        int guardados[3];
    };
    // Traced through the expected values: "1500mm" keeps its leading number 1500, "12,5" stops at
    // the comma and gives 12, "1800.6" rounds to 1801, and "-0.4" rounds to 0.
    const Caso casos[] = {
        {"2000", "0", "0", {2000, 0, 0}},
        {"1", "1000", "200", {1, 1000, 200}},
        {"1500mm", "", "", {1500, 0, 0}},        // the number the text begins with; empty counts 0
        {"1800.6", "12,5", "7", {1801, 12, 7}},  // a comma ends the number
        {"2000.4", "-0.4", "200.5", {2000, 0, 200}},   // as stored, whole millimetres
    };
    int n = 0;
    for (const Caso& c : casos) {
        // The codes A1 to A5 differ, so no case meets the duplicate-code refusal.
        const QString cod = QStringLiteral("A%1").arg(++n);
        anyadirValida(cod);
        w->Campo(0)->setText(c.altMax);
        w->Campo(1)->setText(c.altMin);
        w->Campo(2)->setText(c.tolerancia);
        w->Actualizar_Click();
        EXPECT_FALSE(w->anyadiendo()) << cod;
        const char* campos[3] = {"Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", cod, campos[i]).toInt(), c.guardados[i]) << cod;
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A measure box takes whole millimetres: entered, what it shows is selected; a decimal mark, an
// exponent or a fifth figure is refused as it is typed, with the message of the box's check;
// what the box shows is stored.
TEST_F(Cias, LasMedidasGuardanLoQueMuestranORechazan) {
    // Each case names the box, how it is entered, what is typed, the expected warning and what the
    // box then shows and stores. For example, "12345" loses its fifth figure, shows "1234" and
    // stores 1234.
    const testing_support::CasoEntero casos[] = {
        {"máxima por Tab", 0, Entrada::Tab, "1500", {}, "1500"},
        {"máxima por un clic", 0, Entrada::Clic, "1500", {}, "1500"},
        {"máxima con Ctrl+A", 0, Entrada::CtrlA, "1500", {}, "1500"},
        {"máxima con cinco cifras", 0, Entrada::Tab, "12345", textos::kAltMaxMal, "1234"},
        {"mínima con decimales", 1, Entrada::Tab, "3.5", textos::kAltMinMal, "3"},
        {"mínima con coma decimal", 1, Entrada::Clic, "3,5", textos::kAltMinMal, "3"},
        {"tolerancia con exponente", 2, Entrada::Tab, "1e2", textos::kToleranciaMal, "1"},
        // What is pasted goes in whole, or is refused with the box's message.
        {"mínima pegada", 1, Entrada::Tab, "350", {}, "350", Via::Pegar},
        {"máxima pegada con decimales", 0, Entrada::Tab, "12,5", textos::kAltMaxMal, "1800", Via::Pegar},
        {"tolerancia pegada con cinco cifras", 2, Entrada::Clic, "12345", textos::kToleranciaMal, "100", Via::Pegar},
    };
    const char* columnas[3] = {"Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The heights and the tolerance of the sample, whatever the case before stored.
        base().exec(QStringLiteral("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Alt_Max_Columna} = 1800, "
                                   "{Companyias_Electricas:Alt_Min_Suelo} = 400, "
                                   "{Companyias_Electricas:Tol_Contador} = 100 WHERE {Companyias_Electricas.Codigo} = ?"),
                    {QStringLiteral("ENX")});
        abrir();
        activar(w.get());
        prompts.clear();
        // Three OK answers are queued ahead of any question the case raises.
        for (int i = 0; i < 3; ++i) prompts.answer(Button::Ok);
        testing_support::clic(w->Modificar());
        ASSERT_TRUE(w->modificando());
        // The widget just before the box in tab order: Direc(3) for the first measure, otherwise
        // the previous measure box.
        QWidget* anterior = c.caja == 0 ? w->Direc(3) : static_cast<QWidget*>(w->Campo(c.caja - 1));
        testing_support::teclearEnCaja(w->Campo(c.caja), anterior, c.entrada, c.tecleado, c.aviso, c.mostrado, prompts,
                                       c.via);
        testing_support::clic(w->Actualizar());
        // The messages are printed on failure to show which refusal kept the window in edit mode.
        EXPECT_FALSE(w->modificando()) << prompts.messages().join("|");
        EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "ENX", columnas[c.caja]).toString(), c.mostrado);
        w->close();
    }
}

// While browsing Tab passes the guarded fields by and reaches the code box, the list, the
// buttons and the navigation; while editing, Shift+Tab goes back past the code box as Tab goes
// forward past it; no list keeps the focus.
TEST_F(Cias, TabRecorreLaVentanaEnLosDosModos) {
    activar(w.get());
    // While browsing, Tab starting at Anyadir visits these eleven widgets and comes back to
    // Anyadir. The guarded fields are not in the list.
    const QList<QWidget*> examinando = {w->Modificar(), w->Encontrar(), w->Borrar(),   w->Salir(),
                                        w->Direc(0),    w->Direc(1),    w->Direc(2),   w->Direc(3),
                                        w->Campo0(0),   w->Grid1(),     w->Anyadir()};
    EXPECT_EQ(recorrerConTab(w->Anyadir(), examinando.size()), examinando);
    // Going backwards from Anyadir, the first stop is Grid1, so the reversed list drops Anyadir at
    // its front and ends with it when the cycle closes.
    QList<QWidget*> alReves(examinando.rbegin() + 1, examinando.rend());
    alReves << w->Anyadir();
    EXPECT_EQ(recorrerConTab(w->Anyadir(), alReves.size(), true), alReves);

    testing_support::clic(w->Modificar());
    ASSERT_TRUE(w->modificando());
    // While editing, Shift+Tab from the first flag skips the code box: description first, then the
    // tolerance box.
    EXPECT_EQ(recorrerConTab(w->Logico(0), 2, true), QList<QWidget*>({w->Campo0(1), w->Campo(2)}));
    EXPECT_EQ(recorrerConTab(w->Campo(2), 2), QList<QWidget*>({w->Campo0(1), w->Logico(0)}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A height typed that would be stored outside the check is refused, whether the save comes by
// the mouse or by its key.
TEST_F(Cias, UnaAlturaQueSeGuardariaFueraDeLaComprobacionSeRechaza) {
    // The same refusal is run once saving with the mouse and once with the keyboard shortcut.
    for (const bool conRaton : {true, false}) {
        SCOPED_TRACE(conRaton ? "ratón" : "teclado");
        prompts.clear();
        abrir();
        activar(w.get());
        const QString cia = codigo();
        const QVariant antes = campo(base(), "Companyias_Electricas", "Codigo", cia, "Alt_Max_Columna");
        testing_support::clic(w->Modificar());
        ASSERT_TRUE(w->modificando());
        testing_support::clic(w->Campo(0));
        w->Campo(0)->selectAll();
        // The decimal point is refused as it is typed; what is left, 0, is refused by the save.
        escribir(w->Campo(0), "0.");
        EXPECT_EQ(prompts.messages(), QStringList{textos::kAltMaxMal});
        EXPECT_EQ(w->Campo(0)->text(), "0");
        if (conRaton)
            testing_support::clic(w->Actualizar());
        else
            testing_support::atajo(w->Campo(0), Qt::Key_A);
        EXPECT_EQ(prompts.messages(), QStringList({textos::kAltMaxMal, textos::kAltMaxMal}));
        EXPECT_TRUE(w->modificando());
        // The stored maximum height is unchanged after both refusals.
        EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", cia, "Alt_Max_Columna"), antes);
        w->close();
    }
}

TEST_F(Cias, UnaCompaniaNuevaTieneTodasLasMarcasYUnaLineaPorComponente) {
    w->anyadir_registro();
    // During an add, every one of the eleven flags starts checked, each measure shows "0" and the
    // grid has no rows at all, not even the empty one.
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(w->Logico(i)->isChecked()) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->Campo(i)->text(), "0");
    EXPECT_EQ(w->Grid1()->rowCount(), 0);
    EXPECT_EQ(w->Estado()->text(), textos::kAnyadiendo);

    anyadirValida("NEW");
    w->Actualizar_Click();
    // Blank units with their mandatory flags checked ask nothing and store the flags off.
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_FALSE(w->anyadiendo());
    EXPECT_EQ(codigo(), "NEW");
    const QStringList lineas = lineasDe(base(), "NEW");
    EXPECT_EQ(lineas.size(), componentes());
    // Each new line gets option 0, so every "code=opcion" entry contains "=0".
    EXPECT_EQ(lineas.filter("=0").size(), componentes());
    EXPECT_EQ(w->Grid1()->rowCount(), componentes() + 1);
    for (const char* f : {"P_Bornes_Reco", "P_Auxiliar_Reco", "P_Fusibles_Reco"})
        EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "NEW", f).toInt(), 0) << f;
    for (const char* f : {"P_Num_Mono", "P_TriAr_Juntos", "Incluir_Uni_Auxiliar"})
        EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "NEW", f).toInt(), -1) << f;
    // A company row written by the window has every field filled, blank texts included.
    for (const char* f : {"U_Bornes_Reco", "U_Auxiliar_Reco", "U_Fusibles_Reco", "Directorio"}) {
        EXPECT_FALSE(campo(base(), "Companyias_Electricas", "Codigo", "NEW", f).isNull()) << f;
        EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "NEW", f).toString(), "") << f;
    }
}

TEST_F(Cias, UnaCompaniaNuevaConUnidadesRecibeSusLineas) {
    anyadirValida("NEW");
    // The padded " SLB720 " is stored trimmed as "SLB720". Only the terminal unit is mandatory, so
    // only its question is asked.
    ponerUnidad(0, " SLB720 ", true);
    ponerUnidad(2, "SLF540", false);
    prompts.answer(Button::Ok);
    w->Actualizar_Click();
    EXPECT_EQ(prompts.questions(), QStringList{kPreguntaBornes});
    EXPECT_EQ(opcion(base(), "SLB720", "NEW"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SLB540", "NEW"), QVariant(0));
    // SLF540 is recommended without being mandatory, so it asks nothing but still gets option 1.
    EXPECT_EQ(opcion(base(), "SLF540", "NEW"), QVariant(1));
    EXPECT_EQ(lineasDe(base(), "NEW").filter("=1").size(), 2);
    EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "NEW", "U_Bornes_Reco").toString(), "SLB720");
    EXPECT_EQ(w->Grid1()->item(filaDe("SLB720"), 1)->text(), "1");
}

TEST_F(Cias, CadaUnidadObligatoriaPideConfirmacionYCancelarNoGuardaNada) {
    activar(w.get());
    w->modificar_registro();
    ponerUnidad(0, "SLB720", true);
    ponerUnidad(2, "SLF540", true);
    prompts.answer(Button::Ok);
    // OK answers the terminal unit's question and Cancel answers the fuse unit's. The cancel
    // abandons the whole save and puts the focus on the fuse unit's flag, Logico(9).
    prompts.answer(Button::Cancel);
    w->Actualizar_Click();
    ASSERT_EQ(prompts.questions(), QStringList({kPreguntaBornes, kPreguntaFusibles}));
    const prompts::PromptCall& q = prompts.calls()[0];
    EXPECT_EQ(q.title, QStringLiteral("Sistema SELVANE"));
    EXPECT_EQ(q.buttons, prompts::Buttons::OkCancel);
    EXPECT_EQ(q.defaultButton, Button::Cancel);
    EXPECT_EQ(q.icon, prompts::Icon::Question);
    EXPECT_EQ(QApplication::focusWidget(), w->Logico(9));
    EXPECT_TRUE(w->modificando());
    EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "ENX", "U_Bornes_Reco").toString(), "SLB540");
    EXPECT_EQ(opcion(base(), "SLB540", "ENX"), QVariant(1));

    // Answered OK twice: the unit applied, the fuse unit's question asked too.
    prompts.clear();
    prompts.answer(Button::Ok);
    prompts.answer(Button::Ok);
    w->Actualizar_Click();
    EXPECT_FALSE(w->modificando());
    // A mandatory SLB720 sets the other terminal unit, SLB540, to 0.
    EXPECT_EQ(opcion(base(), "SLB540", "ENX"), QVariant(0));
    EXPECT_EQ(opcion(base(), "SLB720", "ENX"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SLF540", "ENX"), QVariant(1));
    EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "ENX", "P_Bornes_Reco").toInt(), -1);
    EXPECT_EQ(w->ObOp(0)->text(), textos::kObligatorio);
    EXPECT_EQ(w->Grid1()->item(filaDe("SLB540"), 1)->text(), "0");

    // Every save asks again, and gives the same lines.
    const QStringList lineas = lineasDe(base(), "ENX");
    prompts.clear();
    prompts.answer(Button::Ok);
    prompts.answer(Button::Ok);
    w->modificar_registro();
    w->Actualizar_Click();
    EXPECT_EQ(prompts.questions().size(), 2);
    EXPECT_EQ(lineasDe(base(), "ENX"), lineas);
}

TEST_F(Cias, CambiarUnaUnidadRecomendadaUObligatoria) {
    // ENX recommends SLB540; replacing it by SLB720 leaves both at 1.
    w->modificar_registro();
    ponerUnidad(0, "SLB720", false);
    w->Actualizar_Click();
    // Recommending SLB720 instead of SLB540 does not reset the old unit's line, so both stay at 1.
    EXPECT_EQ(opcion(base(), "SLB540", "ENX"), QVariant(1));
    EXPECT_EQ(opcion(base(), "SLB720", "ENX"), QVariant(1));

    // IBX makes SLB720 mandatory; replacing it by SLB540 (mandatory) leaves SLB720 at 0.
    irA("IBX");
    w->modificar_registro();
    ponerUnidad(0, "SLB540", true);
    prompts.answer(Button::Ok);
    w->Actualizar_Click();
    // Making SLB540 mandatory at IBX sets the previously mandatory SLB720 to 0.
    EXPECT_EQ(opcion(base(), "SLB720", "IBX"), QVariant(0));
    EXPECT_EQ(opcion(base(), "SLB540", "IBX"), QVariant(1));

    // A unit that is no B, AU or F unit is accepted and recommended all the same.
    w->modificar_registro();
    // SL315/2K is not in the auxiliary box's list, yet it is accepted with no message and
    // recommended.
    ponerUnidad(1, "SL315/2K", false);
    prompts.answer(Button::Ok);
    w->Actualizar_Click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(opcion(base(), "SL315/2K", "IBX"), QVariant(1));
}

TEST_F(Cias, UnaUnidadEnBlancoConsuMarcaSeGuardaSinObligacion) {
    w->modificar_registro();
    // A blank unit with its flag checked asks nothing, stores the flag as 0 and the unit as an
    // empty text.
    ponerUnidad(0, "  ", true);
    w->Actualizar_Click();
    EXPECT_TRUE(prompts.questions().isEmpty());
    EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "ENX", "P_Bornes_Reco").toInt(), 0);
    EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "ENX", "U_Bornes_Reco").toString(), "");
    // The unit it named keeps its line.
    EXPECT_EQ(opcion(base(), "SLB540", "ENX"), QVariant(1));
}

TEST_F(Cias, UnCodigoRepetidoNoGuardaNada) {
    activar(w.get());
    const int antes = companias();
    const QStringList lineasEnx = lineasDe(base(), "ENX");
    // "enx" differs from ENX only in case, and the save refuses it as a repeated code, moves the
    // focus to the code box and keeps the add open.
    anyadirValida("enx");
    w->Actualizar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kReintente});
    EXPECT_EQ(QApplication::focusWidget(), w->Campo0(0));
    EXPECT_TRUE(w->anyadiendo());
    EXPECT_EQ(companias(), antes);
    EXPECT_EQ(lineasDe(base(), "ENX"), lineasEnx);
    // A corrected code saves.
    w->Campo0(0)->setText("NEW");
    w->Actualizar_Click();
    EXPECT_EQ(companias(), antes + 1);
    EXPECT_EQ(codigo(), "NEW");
}

TEST_F(Cias, UnFalloEnLasLineasNoDejaLaCompaniaAMedias) {
    // Every insert into the lines fails. The company row is not kept either, so company and lines
    // are saved together or not at all.
    hacerFallar(base(), "Componentes_Lineas", "INSERT");
    const int antes = companias();
    anyadirValida("NEW");
    w->Actualizar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kReintente});
    EXPECT_TRUE(w->anyadiendo());
    EXPECT_EQ(companias(), antes);
    EXPECT_TRUE(lineasDe(base(), "NEW").isEmpty());
    // Cancelling shows the company shown before the add.
    w->Cancelar_Click();
    EXPECT_EQ(codigo(), "ENX");
}

TEST_F(Cias, UnFalloPersistenteAlAplicarLaUnidadTermina) {
    // Every update of a line fails. Each retry of the unit application shows an "Error : "
    // message, kIntentosUnidad of them in all, and kReintente follows.
    hacerFallar(base(), "Componentes_Lineas", "UPDATE");
    w->modificar_registro();
    w->Campo0(1)->setText("Nombre nuevo");
    ponerUnidad(0, "SLB720", true);
    prompts.answer(Button::Ok);
    w->Actualizar_Click();
    const QStringList mensajes = prompts.messages();
    ASSERT_EQ(mensajes.size(), Cias_Ele::kIntentosUnidad + 1);
    for (int i = 0; i < Cias_Ele::kIntentosUnidad; ++i) EXPECT_TRUE(mensajes[i].startsWith("Error : ")) << mensajes[i];
    EXPECT_EQ(mensajes.last(), textos::kReintente);
    EXPECT_TRUE(w->modificando());
    // Nothing of the save was kept.
    EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "ENX", "Descripcion").toString(),
              QStringLiteral("Enexa Distribución Eléctrica"));
    EXPECT_EQ(campo(base(), "Companyias_Electricas", "Codigo", "ENX", "U_Bornes_Reco").toString(), "SLB540");
}

TEST_F(Cias, UnaCompaniaConLineasRecomendadasNoSeBorra) {
    const int antes = companias();
    // Yes answers the delete question, whose default button is No. ENX has recommended lines, so
    // the delete is then refused with kCiaConRecomendados.
    prompts.answer(Button::Yes);
    w->borrar_registro();
    ASSERT_EQ(prompts.questions(), QStringList{textos::kPreguntaBorrar});
    EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("Compañías Eléctricas"));
    EXPECT_EQ(prompts.calls()[0].defaultButton, Button::No);
    EXPECT_EQ(prompts.messages(), QStringList{textos::kCiaConRecomendados});
    EXPECT_EQ(w->Estado()->text(), textos::kBorrar);
    EXPECT_EQ(companias(), antes);
    EXPECT_EQ(lineasDe(base(), "ENX").size(), componentes());
}

TEST_F(Cias, UnaCompaniaSinRecomendadosSeBorraConSusLineas) {
    // Turning NRT's recommended lines (option 1) into option 2 leaves it with none, which lets it
    // be deleted.
    base().exec("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = 2 WHERE "
                "{Componentes_Lineas.Companyia} = 'NRT' AND {Componentes_Lineas.Opcion} = 1");
    irA("NRT");
    prompts.answer(Button::Yes);
    w->borrar_registro();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = 'NRT'"), 0);
    EXPECT_TRUE(lineasDe(base(), "NRT").isEmpty());
    // After the delete the window shows the following company, OLV, and clears the status label.
    EXPECT_EQ(codigo(), "OLV");
    EXPECT_EQ(w->Estado()->text(), "");
}

TEST_F(Cias, UnFalloAlBorrarDejaLaCompaniaYSusLineas) {
    base().exec("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = 2 WHERE "
                "{Componentes_Lineas.Companyia} = 'NRT' AND {Componentes_Lineas.Opcion} = 1");
    // The company delete fails, and the lines are kept as well, all of them still present.
    hacerFallar(base(), "Companyias_Electricas", "DELETE");
    irA("NRT");
    prompts.answer(Button::Yes);
    w->borrar_registro();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kBloqueoCia});
    EXPECT_EQ(lineasDe(base(), "NRT").size(), componentes());
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = 'NRT'"), 1);
    // The window still stands on the company.
    w->Direc_Click(2);
    EXPECT_EQ(codigo(), "OLV");
}

TEST_F(Cias, ElDobleClicEnLaRejilla) {
    const int r = filaDe("SL270/1K");
    // Column 0 or 2: nothing at all.
    dobleClicEn(r, 0);
    dobleClicEn(r, 2);
    EXPECT_EQ(opcion(base(), "SL270/1K", "ENX"), QVariant(2));
    // Column 1 steps the line 2 -> 0 -> 1 and moves the current cell to column 0.
    dobleClicEn(r, 1);
    EXPECT_EQ(celda(r, 1), "0");
    EXPECT_EQ(opcion(base(), "SL270/1K", "ENX"), QVariant(0));
    EXPECT_EQ(w->Grid1()->currentColumn(), 0);
    dobleClicEn(r, 1);
    EXPECT_EQ(opcion(base(), "SL270/1K", "ENX"), QVariant(1));

    // The empty last row shows 0 and writes nothing.
    const int lineas = contar(base(), "SELECT count(*) FROM {Componentes_Lineas}");
    // The trailing empty row shows 0 but adds no line.
    dobleClicEn(w->Grid1()->rowCount() - 1, 1);
    EXPECT_EQ(celda(w->Grid1()->rowCount() - 1, 1), "0");
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Componentes_Lineas}"), lineas);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // The company's own unit: refused, the cell back in column 1.
    const int b = filaDe("SLB540");
    // SLB540 is ENX's own terminal unit, so changing it is refused and the current cell stays in
    // column 1.
    dobleClicEn(b, 1);
    EXPECT_EQ(prompts.messages(), QStringList{textos::kNoCambiarRecomendado});
    EXPECT_EQ(w->Grid1()->currentColumn(), 1);
    EXPECT_EQ(opcion(base(), "SLB540", "ENX"), QVariant(1));

    // IBX makes its terminal unit mandatory: no other terminal unit changes.
    irA("IBX");
    prompts.clear();
    // At IBX the mandatory terminal unit forbids changing any other terminal unit, so SLB540 stays
    // at 0.
    dobleClicEn(filaDe("SLB540"), 1);
    EXPECT_EQ(prompts.messages(), QStringList{textos::kNoCambiarSoloOtro});
    EXPECT_EQ(opcion(base(), "SLB540", "IBX"), QVariant(0));
}

TEST_F(Cias, UnFalloAlCambiarLaLineaSeAvisa) {
    // A failed line update is reported with kNoActualizar, and the stored option keeps its value.
    hacerFallar(base(), "Componentes_Lineas", "UPDATE");
    dobleClicEn(filaDe("SL270/1K"), 1);
    EXPECT_EQ(prompts.messages(), QStringList{textos::kNoActualizar});
    EXPECT_EQ(opcion(base(), "SL270/1K", "ENX"), QVariant(2));
}

TEST_F(Cias, LasPistasDeLaRejilla) {
    struct Caso {
        int columna;
        QString pista;
    };
    const Caso casos[] = {{1, QStringLiteral("Introduzca 0) No Aceptado, 1) Recomendado, 2) Aceptado.")},
                          {0, QStringLiteral("Introduzca el Código del Componente.")},
                          {2, QStringLiteral("Introduzca la Descripción del Componente.")}};
    for (const Caso& c : casos) {
        // Moving the current cell shows the column's hint in the status bar. Row 3 is just a row
        // that holds a line.
        w->Grid1()->setCurrentCell(3, c.columna);
        EXPECT_EQ(prompts::textoEstado(), c.pista) << c.columna;
    }
}

TEST_F(Cias, LasEtiquetasDeLasUnidadesObligatorias) {
    // Browsing, a blank unit box unchecks its flag when left; the flag's leaving does nothing.
    irA("IBX");
    w->Combo1(0)->setEditText("");
    w->Combo1_LostFocus(0);
    EXPECT_FALSE(w->Logico(7)->isChecked());
    EXPECT_EQ(w->ObOp(0)->text(), "");
    w->Combo1(2)->setEditText("SLF540");
    w->Logico(9)->setChecked(true);
    // While browsing, leaving the flag leaves the label as it was, still showing the recommended
    // text.
    w->Logico_LostFocus(9);
    EXPECT_EQ(w->ObOp(2)->text(), textos::kRecomendado);

    // Editing, the label follows the flag when the flag is left.
    w->modificar_registro();
    w->Combo1(2)->setEditText("SLF540");
    w->Logico(9)->setChecked(true);
    // While editing, leaving the flag sets the label: mandatory when checked, recommended when
    // not.
    w->Logico_LostFocus(9);
    EXPECT_EQ(w->ObOp(2)->text(), textos::kObligatorio);
    w->Logico(9)->setChecked(false);
    w->Logico_LostFocus(9);
    EXPECT_EQ(w->ObOp(2)->text(), textos::kRecomendado);
    // A flag beside a blank unit is unchecked, the label keeps its text.
    w->Combo1(2)->setEditText(" ");
    w->Logico(9)->setChecked(true);
    // A flag next to a blank unit box is unchecked on leaving, and its label keeps its previous
    // text.
    w->Logico_LostFocus(9);
    EXPECT_FALSE(w->Logico(9)->isChecked());
    EXPECT_EQ(w->ObOp(2)->text(), textos::kRecomendado);
}

TEST_F(Cias, LasPistasYLasGuardasDeFoco) {
    activar(w.get());
    // While browsing, focusing a measure box or a flag redirects the focus to the code box.
    enfocar(w->Campo(0));
    EXPECT_EQ(QApplication::focusWidget(), w->Campo0(0));
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca el Código de la Compañía Eléctrica"));
    enfocar(w->Logico(4));
    EXPECT_EQ(QApplication::focusWidget(), w->Campo0(0));

    w->modificar_registro();
    // Entering edit mode puts the focus on the description, as its hint in the status bar shows.
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca la Descripción de la Compañía Eléctrica"));
    struct Caso {
        QWidget* campo;
        QString pista;
    };
    // The picture's double-click handler runs before the cases, the last of which checks Campo8's
    // hint.
    w->Picture1_DblClick();
    const Caso casos[] = {
        {w->Campo(0), QStringLiteral("Introduzca la Altura Máxima de la columna")},
        {w->Campo(1), QStringLiteral("Introduzca la Altura Mínima de la columna al Suelo")},
        {w->Campo(2), QStringLiteral("Introduzca la Tolerancia máxima de la columna")},
        {w->Combo1(1), QStringLiteral("¿Introduzca la Unidad Auxiliar Recomendada / Obligatoria?")},
        {w->Logico(10), QStringLiteral("¿Permitir Contadores Trifásicos junto a Unidades Activa / Reactiva?")},
        {w->Logico(8), QStringLiteral("¿Es obligatoria la Unidad Auxiliar o es opcional?")},
        {w->Campo8(), QStringLiteral("Introduzca el nombre del Fichero del Anagrama de la Cia. Eléctrica. ^^Mirar Ficheros.")},
    };
    for (const Caso& c : casos) {
        enfocar(c.campo);
        EXPECT_EQ(QApplication::focusWidget(), c.campo);
        EXPECT_EQ(prompts::textoEstado(), c.pista);
    }
    // While modifying, the code box passes the focus on.
    enfocar(w->Campo0(0));
    EXPECT_EQ(QApplication::focusWidget(), w->Campo0(1));
}

TEST_F(Cias, EnterSigueElOrdenDeTabulacion) {
    activar(w.get());
    w->anyadir_registro();
    // After anyadir_registro the focus starts in the code box. Each Return moves it one step along
    // this order, through the flags and unit boxes to the picture and the grid.
    QWidget* orden[] = {w->Campo0(0), w->Campo0(1), w->Logico(0), w->Logico(1), w->Logico(2), w->Logico(3),
                        w->Logico(10), w->Logico(4), w->Logico(5), w->Logico(6), w->Combo1(0), w->Logico(7),
                        w->Combo1(1), w->Logico(8), w->Combo1(2), w->Logico(9), w->Picture1(), w->Grid1()};
    EXPECT_EQ(QApplication::focusWidget(), orden[0]);
    for (size_t i = 1; i < std::size(orden); ++i) {
        tecla(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), orden[i]) << i;
    }
}

TEST_F(Cias, AlCerrarGuardaLaColocacionSoloSiTieneFila) {
    // The menu's check mark is set first, so that clearing it on close can be seen.
    app.principal().ponerMarca(board::VentanaPrincipal::Marca::CiasEle, true);
    w->close();
    EXPECT_FALSE(app.principal().marca(board::VentanaPrincipal::Marca::CiasEle));
    EXPECT_EQ(prompts::textoEstado(), textos::kListo);
    // Without a Configuracion_Forms row for the window, closing writes no row.
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?",
                     {"Compañías Eléctricas"}),
              0);

    db::Record fila;
    fila.set("Formulario", QStringLiteral("Compañías Eléctricas"));
    // With a row present, closing fills its Anchura, so a placement is saved only when the row
    // already exists.
    base().insert("Configuracion_Forms", fila);
    abrir();
    w->close();
    EXPECT_FALSE(campo(base(), "Configuracion_Forms", "Formulario", QStringLiteral("Compañías Eléctricas"), "Anchura")
                     .isNull());
}
