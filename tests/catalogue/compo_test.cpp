// The components window: showing a component with its acceptance grid, the save's checks and
// the height question, the number and cost boxes, find, the lines of a new component, the
// grid's double click on the component side, the delete and the closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "catalogo_fixture.h"
#include "common/eventos.h"
#include "common/teclear.h"
#include "catalogue/comun.h"
#include "catalogue/compo.h"
#include "catalogue/textos.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"

using namespace catalogo_test;
using catalogue::Compo;
namespace textos = catalogue::textos;
using prompts::Button;
using testing_support::atajo;
using testing_support::clic;
using testing_support::Entrada;
using testing_support::escribirHastaAviso;
using testing_support::recorrerConTab;
using testing_support::teclear;
using testing_support::teclearEnCaja;

namespace {

class Componentes : public ::testing::Test {
protected:
    void SetUp() override { abrir(); }
    void TearDown() override { w.reset(); }

    void abrir() {
        w = std::make_unique<Compo>(app);
        w->Form_Load();
    }
    db::Database& base() { return app.base_datos(); }
    QString codigo() const { return w->Campo0(0)->text(); }
    int filas() { return contar(base(), "SELECT count(*) FROM {Componentes}"); }
    QStringList columna(int c) const { return columnaDe(w->Grid1(), c); }
    void buscar(const QString& c) {
        w->Campo0(0)->setText(c);
        w->Encontrar_Click();
        ASSERT_EQ(codigo(), c);
    }
    void ponerCampo(const QString& c, const QString& f, const QVariant& v) {
        base().exec(QStringLiteral("UPDATE {Componentes} SET {Componentes:%1} = ? WHERE {Componentes.Codigo} = ?").arg(f),
                    {v, c});
    }
    // An add with valid values, ready to be saved.
    void anyadirValido(const QString& c) {
        w->anyadir_registro();
        w->Campo0(0)->setText(c);
        w->Campo0(1)->setText("Componente " + c);
        w->Campo0(2)->setText("QZ" + c);
        w->Combo1()->setEditText("M");
        w->Campo(1)->setText("2");
        w->Campo(3)->setText("300");
    }
    void dobleClicEn(int fila, int col) {
        w->Grid1()->setCurrentCell(fila, col);
        w->Grid1_DblClick();
    }

    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
    std::unique_ptr<Compo> w;
};

}  // namespace

TEST_F(Componentes, LaCargaMuestraElPrimerComponenteYSusCompanias) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Componentes SELVANE"));
    EXPECT_EQ(codigo(), "SL270/1K");
    EXPECT_EQ(w->Campo0(1)->text(), QStringLiteral("Caja para 1 contador monofásico"));
    EXPECT_EQ(w->Campo0(2)->text(), "QZ10101");
    EXPECT_EQ(w->Combo1()->currentText(), "M");
    EXPECT_EQ(w->Campo(0)->text(), "270");
    EXPECT_EQ(w->Campo(3)->text(), "300");
    EXPECT_EQ(w->Campo(1)->text(), "1");
    EXPECT_EQ(w->Campo(4)->text(), "0");
    EXPECT_EQ(w->Campo(2)->text(), "38,50");
    EXPECT_EQ(w->Estado()->text(), textos::kPrincipio);
    EXPECT_TRUE(catalogue::tieneImagen(w->Picture1()));

    // As built: no add, no delete, three fields disabled, the three-phase caption not yet shown.
    EXPECT_TRUE(w->Anyadir()->isHidden());
    EXPECT_TRUE(w->Borrar()->isHidden());
    EXPECT_FALSE(w->Campo0(1)->isEnabled());
    EXPECT_FALSE(w->Campo0(2)->isEnabled());
    EXPECT_FALSE(w->Combo1()->isEnabled());
    EXPECT_FALSE(w->Label3()->isHidden());
    EXPECT_TRUE(w->Label4()->isHidden());

    QTableWidget* g = w->Grid1();
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("Emp."));
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("O"));
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("Compañías Eléctricas"));
    EXPECT_EQ(g->columnWidth(0), sheet::aPixeles(500, w.get()));
    EXPECT_EQ(columna(0), QStringList({"ENX", "IBX", "NRT", "OLV", "VLT", ""}));
    EXPECT_EQ(columna(1), QStringList({"2", "2", "2", "2", "2", ""}));
    EXPECT_EQ(columna(2)[0], QStringLiteral("Enexa Distribución Eléctrica"));

    QStringList tipos;
    for (int i = 0; i < w->Combo1()->count(); ++i) tipos << w->Combo1()->itemText(i);
    EXPECT_EQ(tipos, QStringList({"AR", "AU", "B", "DT", "F", "M", "MR", "T", "TM", "TR"}));
    EXPECT_TRUE(prompts.calls().isEmpty());
}

// The type box is a sorted list: it holds the types in the order the database gives them by
// its Spanish collation, on opening and when its double click fills it again, so that types
// beginning with "Á", "É", "Ñ" or "ñ" stand with their letters, not after "Z".
TEST_F(Componentes, LaListaDeTiposVaEnElOrdenDeLaBase) {
    // Ours in the collation's order; stored in another order.
    const QStringList nuestros{"ÁC", "aw", "ÉA", "EZ", "NZ", "ñ", "ÑA", "ña2", "ÓA", "ÚA", "ZZ"};
    for (const char* c : {"ZZ", "ÚA", "ÓA", "ña2", "ÑA", "ñ", "NZ", "EZ", "ÉA", "aw", "ÁC"})
        base().insert("Tipos_De_Componentes",
                      db::Record({"Codigo", "Descripcion"}, {QString::fromUtf8(c), QStringLiteral("Tipo de prueba")}));
    QStringList enLaBase;
    for (const db::Record& r : base().select(
             "SELECT {Tipos_De_Componentes.Codigo} FROM {Tipos_De_Componentes} ORDER BY {Tipos_De_Componentes.Codigo}"))
        enLaBase << r.value(0).toString();
    QStringList soloNuestros;
    for (const QString& c : enLaBase)
        if (nuestros.contains(c)) soloNuestros << c;
    ASSERT_EQ(soloNuestros, nuestros);

    const auto tipos = [this] {
        QStringList r;
        for (int i = 0; i < w->Combo1()->count(); ++i) r << w->Combo1()->itemText(i);
        return r;
    };
    abrir();
    EXPECT_EQ(tipos(), enLaBase);
    w->Combo1()->setEditText("ÑA");
    w->Combo1_DblClick();
    EXPECT_EQ(tipos(), enLaBase);
    EXPECT_EQ(w->Combo1()->currentText(), QStringLiteral("ÑA"));
}

// The grid lists the component's lines as the table keeps them: codes found as the file
// compares them (letter case aside), in company-code order, a line whose company does not
// exist left out, an empty rating shown empty, and nothing of a neighbouring code.
TEST_F(Componentes, LaRejillaMuestraLasLineasComoLasGuardaLaTabla) {
    base().exec(QStringLiteral("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = 'SL270/1K'"));
    const QVariantList lineas[] = {{"SL270/1K", "OLV", 1}, {"sl270/1k", "ibx", QVariant()}, {"SL270/1K", "ZZZ", 2},
                                   {"SL270/1K", "ENX", 0}, {"SL270/1K0", "ENX", 2}, {"SL270/1", "VLT", 2}};
    for (const QVariantList& l : lineas)
        base().insert(QStringLiteral("Componentes_Lineas"), db::Record({"Codigo", "Companyia", "Opcion"}, l));
    w->Direc_Click(2);
    w->Direc_Click(1);
    ASSERT_EQ(codigo(), "SL270/1K");
    EXPECT_EQ(columna(0), QStringList({"ENX", "ibx", "OLV", ""}));
    EXPECT_EQ(columna(1), QStringList({"0", "", "1", ""}));
    EXPECT_EQ(columna(2), QStringList({QStringLiteral("Enexa Distribución Eléctrica"),
                                       campo(base(), "Companyias_Electricas", "Codigo", "IBX", "Descripcion").toString(),
                                       campo(base(), "Companyias_Electricas", "Codigo", "OLV", "Descripcion").toString(),
                                       ""}));
}

TEST_F(Componentes, LosNumerosSeMuestranAgrupadosYSeLeenEnteros) {
    ponerCampo("SL315/2K", "Anchura", 1000);
    ponerCampo("SL315/2K", "Coste", QVariant());
    ponerCampo("SL315/2K", "Directorio", QVariant());
    ponerCampo("SL315/2K", "N_Conta_Trifasicos", QVariant());
    w->Direc_Click(2);
    EXPECT_EQ(w->Campo(0)->text(), "1.000");
    EXPECT_EQ(w->numero(0), 1000);
    EXPECT_EQ(w->Campo(2)->text(), "0,00");
    EXPECT_EQ(w->Campo(4)->text(), "0");
    EXPECT_EQ(w->Campo8()->text(), "");
    EXPECT_FALSE(catalogue::tieneImagen(w->Picture1()));
    // A width of 1000 saves as 1000.
    w->modificar_registro();
    w->Actualizar_Click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL315/2K", "Anchura").toInt(), 1000);
    EXPECT_TRUE(campo(base(), "Componentes", "Codigo", "SL315/2K", "Coste").toDouble() == 0);
}

TEST_F(Componentes, LasComprobacionesDelGuardadoEnOrden) {
    struct Caso {
        const char* nombre;
        std::function<void(Compo&)> cambio;
        QString mensaje;
        int foco;   // number box that takes the focus, -1 the code box, -2 none (a disabled box)
    };
    const Caso casos[] = {
        {"sin codigo ni descripcion", [](Compo& v) { v.Campo0(0)->setText(" "); v.Campo0(1)->clear(); },
         textos::kFaltaCodigoCompo, -1},
        {"sin descripcion", [](Compo& v) { v.Campo0(1)->clear(); }, textos::kFaltaDescripcionCompo, -2},
        {"sin codigo QZ", [](Compo& v) { v.Campo0(2)->setText("  "); }, textos::kFaltaQz, -2},
        {"tipo inexistente", [](Compo& v) { v.Combo1()->setEditText("ZZ"); }, textos::kTipoMal, -2},
        {"tipo vacio", [](Compo& v) { v.Combo1()->setEditText(""); }, textos::kTipoMal, -2},
        {"anchura 0", [](Compo& v) { v.Campo(0)->setText("0"); }, textos::kAnchuraMal, 0},
        {"anchura 1001", [](Compo& v) { v.Campo(0)->setText("1001"); }, textos::kAnchuraMal, 0},
        {"monofasicos 0", [](Compo& v) { v.Campo(1)->setText("0"); }, textos::kMonoMal, 1},
        {"monofasicos 5", [](Compo& v) { v.Campo(1)->setText("5"); }, textos::kMonoMal, 1},
        {"trifasicos 4", [](Compo& v) { v.Combo1()->setEditText("T"); v.Campo(4)->setText("4"); }, textos::kTriMal, 4},
        {"mixta sin trifasicos", [](Compo& v) { v.Combo1()->setEditText("TM"); v.Campo(4)->setText("0"); },
         textos::kTriMal, 4},
    };
    activar(w.get());
    const int antes = filas();
    for (const Caso& c : casos) {
        prompts.clear();
        anyadirValido("NUEVO");
        c.cambio(*w);
        w->Actualizar_Click();
        EXPECT_EQ(prompts.messages(), QStringList{c.mensaje}) << c.nombre;
        EXPECT_TRUE(prompts.questions().isEmpty()) << c.nombre;
        if (c.foco == -1) {
            EXPECT_EQ(QApplication::focusWidget(), w->Campo0(0)) << c.nombre;
        }
        if (c.foco >= 0) {
            EXPECT_EQ(QApplication::focusWidget(), w->Campo(c.foco)) << c.nombre;
        }
        EXPECT_FALSE(w->Campo(1)->isHidden()) << c.nombre;
        EXPECT_FALSE(w->Campo(4)->isHidden()) << c.nombre;
        EXPECT_TRUE(w->anyadiendo()) << c.nombre;
        EXPECT_EQ(filas(), antes) << c.nombre;
        w->Cancelar_Click();
    }
}

TEST_F(Componentes, LasCuentasSiguenAlTipo) {
    struct Caso {
        QString tipo, anchura, mono, tri;
        int anchuraGuardada, monoGuardado, triGuardado;
    };
    const Caso casos[] = {
        {"M", "1", "4", "3", 1, 4, 0},        // a single-phase box stores no three-phase meters
        {"T", "1000", "9", "1", 1000, 0, 1},  // a three-phase box stores no single-phase meters
        {"TM", "540", "1", "3", 540, 1, 3},
        {"B", "720", "7", "7", 720, 0, 0},
        {"m", "300", "2", "", 300, 2, 0},     // the type is found without regard to letter case
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString cod = QStringLiteral("C%1").arg(++n);
        anyadirValido(cod);
        w->Combo1()->setEditText(c.tipo);
        w->Campo(0)->setText(c.anchura);
        w->Campo(1)->setText(c.mono);
        w->Campo(4)->setText(c.tri);
        w->Actualizar_Click();
        EXPECT_TRUE(prompts.messages().isEmpty()) << cod << prompts.messages().join("|").toStdString();
        EXPECT_EQ(campo(base(), "Componentes", "Codigo", cod, "Anchura").toInt(), c.anchuraGuardada) << cod;
        EXPECT_EQ(campo(base(), "Componentes", "Codigo", cod, "N_Conta_Monofasicos").toInt(), c.monoGuardado) << cod;
        EXPECT_EQ(campo(base(), "Componentes", "Codigo", cod, "N_Conta_Trifasicos").toInt(), c.triGuardado) << cod;
    }
}

TEST_F(Componentes, LaAlturaFueraDeLoNormalSePregunta) {
    struct Caso {
        QString altura;
        bool pregunta;
        Button respuesta;
        bool guardado;
    };
    const Caso casos[] = {
        {"800", false, Button::No, true},  {"1", false, Button::No, true},
        {"801", true, Button::Yes, true},  {"801", true, Button::No, false},
        {"0", true, Button::Yes, true},    {"", true, Button::No, false},
    };
    activar(w.get());
    int n = 0;
    for (const Caso& c : casos) {
        prompts.clear();
        const QString cod = QStringLiteral("H%1").arg(++n);
        anyadirValido(cod);
        w->Campo(3)->setText(c.altura);
        if (c.pregunta) prompts.answer(c.respuesta);
        w->Actualizar_Click();
        if (c.pregunta) {
            ASSERT_EQ(prompts.questions().size(), 1) << cod;
            const prompts::PromptCall& q = prompts.calls()[0];
            // The height named is the one stored: 0 for an empty box.
            EXPECT_EQ(q.text, QStringLiteral("¿Está Seguro que la Altura es %1 ?")
                                  .arg(c.altura.isEmpty() ? QStringLiteral("0") : c.altura))
                << cod;
            EXPECT_EQ(q.title, QStringLiteral("Tipos de Componentes"));
            EXPECT_EQ(q.buttons, prompts::Buttons::YesNo);
            EXPECT_EQ(q.defaultButton, Button::No);
        } else {
            EXPECT_TRUE(prompts.questions().isEmpty()) << cod;
        }
        const bool existe = contar(base(), "SELECT count(*) FROM {Componentes} WHERE {Componentes.Codigo} = ?", {cod}) == 1;
        EXPECT_EQ(existe, c.guardado) << cod;
        if (c.guardado) {
            EXPECT_EQ(campo(base(), "Componentes", "Codigo", cod, "Altura").toInt(), int(w->numero(3))) << cod;
        } else {
            EXPECT_EQ(prompts.messages(), QStringList{textos::kAlturaMal}) << cod;
            EXPECT_EQ(QApplication::focusWidget(), w->Campo(3)) << cod;
            w->Cancelar_Click();
        }
    }
}

TEST_F(Componentes, UnComponenteNuevoSeGuardaConUnaLineaPorCompania) {
    w->anyadir_registro();
    EXPECT_EQ(w->Campo(0)->text(), "660");
    for (int i : {1, 2, 3, 4}) EXPECT_EQ(w->Campo(i)->text(), "0") << i;
    EXPECT_EQ(w->Grid1()->rowCount(), 0);
    w->Cancelar_Click();

    anyadirValido("NUEVO");
    w->Campo8()->setText("SL315_2K.BMP");
    w->Campo(2)->setText("12,5");
    w->Actualizar_Click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(w->anyadiendo());
    EXPECT_EQ(codigo(), "NUEVO");
    for (const char* cia : {"ENX", "IBX", "NRT", "OLV", "VLT"}) EXPECT_EQ(opcion(base(), "NUEVO", cia), QVariant(0)) << cia;
    EXPECT_EQ(columna(1), QStringList({"0", "0", "0", "0", "0", ""}));
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "NUEVO", "Codigo_QZ").toString(), "QZNUEVO");
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "NUEVO", "Coste").toDouble(), 12.5);
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "NUEVO", "Anchura").toInt(), 660);
    EXPECT_TRUE(catalogue::tieneImagen(w->Picture1()));
}

TEST_F(Componentes, UnFalloEnLasLineasNoDejaElComponenteAMedias) {
    hacerFallar(base(), "Componentes_Lineas", "INSERT");
    const int antes = filas();
    anyadirValido("NUEVO");
    w->Actualizar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kReintente});
    EXPECT_TRUE(w->anyadiendo());
    EXPECT_EQ(filas(), antes);
}

TEST_F(Componentes, UnNombreDeSimboloLargoHaceFallarElGuardado) {
    w->modificar_registro();
    w->Campo8()->setText(QString(26, 'a') + ".BMP");
    w->Campo(0)->setText("280");
    w->Actualizar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kReintente});
    EXPECT_TRUE(w->modificando());
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Anchura").toInt(), 270);
    // Corrected, the same change is written.
    w->Campo8()->setText("SL270_1K.BMP");
    w->Actualizar_Click();
    EXPECT_FALSE(w->modificando());
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Anchura").toInt(), 280);
}

TEST_F(Componentes, LaCajaDeCoste) {
    ponerCampo("SL270/1K", "Coste", 12.5);
    w->Direc_Click(0);
    EXPECT_EQ(w->Campo(2)->text(), "12,50");
    activar(w.get());
    w->modificar_registro();
    enfocar(w->Campo(2));
    EXPECT_EQ(w->Campo(2)->text(), "12,50");
    EXPECT_EQ(w->Campo(2)->selectedText(), "12,50");
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca el Coste del Producto."));
    escribir(w->Campo(2), "7x.5");
    EXPECT_EQ(w->Campo(2)->text(), "7.5");
    enfocar(w->Campo(0));
    EXPECT_EQ(w->Campo(2)->text(), "7,50");
    w->Actualizar_Click();
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), 7.5);

    // Emptied: "0,00", stored 0.
    w->modificar_registro();
    enfocar(w->Campo(2));
    w->Campo(2)->clear();
    enfocar(w->Campo(0));
    EXPECT_EQ(w->Campo(2)->text(), "0,00");
    w->Actualizar_Click();
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), 0.0);

    // "0" is offered as 0,00; a text that holds two points (put there by other means than
    // typing) reads as typing reads it: between groups of three they are thousands points and
    // the amount shown is stored; otherwise it is no amount, stays as it is and the save
    // refuses it with the reason, storing nothing.
    w->modificar_registro();
    w->Campo(2)->setText("0");
    enfocar(w->Campo(2));
    EXPECT_EQ(w->Campo(2)->text(), "0,00");
    w->Campo(2)->setText("1.234.567");
    enfocar(w->Campo(0));
    EXPECT_EQ(w->Campo(2)->text(), "1234567,00");
    prompts.clear();
    w->Actualizar_Click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(w->modificando());
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), 1234567.0);

    w->modificar_registro();
    enfocar(w->Campo(2));
    w->Campo(2)->setText("1.2.3");
    enfocar(w->Campo(0));
    EXPECT_EQ(w->Campo(2)->text(), "1.2.3");
    w->Actualizar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{testing_support::coste::kMarcas});
    EXPECT_TRUE(w->modificando());
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), 1234567.0);
}

// The amount stored is the one the box shows, whether the save comes by the mouse or by its
// key while the amount is still being typed.
TEST_F(Componentes, ElCosteGuardadoEsElQueMuestraLaCaja) {
    struct Caso {
        const char* nombre;
        bool conRaton;       // the box entered by a click and the save by a click on its button
        const char* escrito;
        double guardado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"teclado", false, "3.5", 3.5, "3,50"},
        {"ratón", true, "3.5", 3.5, "3,50"},
        {"tres decimales, teclado", false, "1234.567", 1234.567, "1234,567"},
        {"nada escrito, teclado", false, "", 12.5, "12,50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ponerCampo("SL270/1K", "Coste", 12.5);
        abrir();
        activar(w.get());
        clic(w->Modificar());
        ASSERT_TRUE(w->modificando());
        if (c.conRaton)
            clic(w->Campo(2), QPoint(2, w->Campo(2)->height() / 2));
        else
            enfocar(w->Campo(2));
        QApplication::processEvents();
        EXPECT_FALSE(w->Campo(2)->text().contains('_')) << w->Campo(2)->text();
        escribir(w->Campo(2), c.escrito);
        const qsizetype avisos = prompts.messages().size();
        if (c.conRaton)
            clic(w->Actualizar());
        else
            atajo(w->Campo(2), Qt::Key_A);
        EXPECT_EQ(prompts.messages().mid(avisos), QStringList());
        EXPECT_FALSE(w->modificando());
        EXPECT_DOUBLE_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), c.guardado);
        EXPECT_EQ(w->Campo(2)->text(), c.mostrado);
        w->close();
    }
}

TEST_F(Componentes, LasCajasDeNumerosSoloTomanCifras) {
    activar(w.get());
    w->modificar_registro();
    enfocar(w->Campo(0));
    EXPECT_EQ(w->Campo(0)->text(), "270");
    w->Campo(0)->selectAll();
    escribir(w->Campo(0), "9a.8,");
    EXPECT_EQ(w->Campo(0)->text(), "98");
    escribir(w->Campo(0), "765");
    EXPECT_EQ(w->Campo(0)->text(), "9876");   // at most four figures
    enfocar(w->Campo(3));
    EXPECT_EQ(w->Campo(0)->text(), "9.876");
    EXPECT_EQ(w->numero(0), 9876);
}

// Whatever is typed or pasted into the cost box, however the box was entered and over whatever
// part of the amount, the box ends showing one amount, with every figure typed, and that amount
// is stored; what is no amount, or an amount its field cannot keep exactly, is refused at once,
// or by the save when it can still become one, with a message that says why.
TEST_F(Componentes, CadaImporteTecleadoSeGuardaComoSeMuestra) {
    for (const auto& c : testing_support::casosImporte(testing_support::CampoCoste::Doble)) {
        SCOPED_TRACE(c.nombre);
        ponerCampo("SL270/1K", "Coste", c.antes);
        abrir();
        activar(w.get());
        prompts.clear();
        clic(w->Modificar());
        ASSERT_TRUE(w->modificando());
        teclearEnCaja(w->Campo(2), w->Campo(4), c.entrada, c.tecleado, c.aviso, c.mostrado, prompts, c.via,
                      c.avisoAlEntrar);
        EXPECT_EQ(QApplication::focusWidget(), w->Grid1());
        prompts.clear();
        clic(w->Actualizar());
        EXPECT_EQ(prompts.messages(), c.avisoAlGuardar.isEmpty() ? QStringList() : QStringList{c.avisoAlGuardar});
        EXPECT_EQ(w->modificando(), !c.avisoAlGuardar.isEmpty());
        EXPECT_DOUBLE_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), c.guardado);
        if (c.avisoAlGuardar.isEmpty()) {
            EXPECT_EQ(w->Campo(2)->text(), c.mostrado);
        } else {
            // The box refused is the one to mend.
            EXPECT_EQ(QApplication::focusWidget(), w->Campo(2));
        }
        w->close();
    }
}

// A text dropped on the cost box while the user is in another box goes in where it falls in the
// amount shown, as if typed there, or is refused with the reason typing it would give; the box
// shows the amount as on leaving it, and the save stores it.
TEST_F(Componentes, CadaImporteSoltadoEntraDondeCae) {
    for (const auto& c : testing_support::casosSoltado()) {
        SCOPED_TRACE(c.nombre);
        ponerCampo("SL270/1K", "Coste", c.antes);
        abrir();
        activar(w.get());
        clic(w->Modificar());
        ASSERT_TRUE(w->modificando());
        enfocar(w->Campo(4));
        ASSERT_TRUE(w->Campo(4)->hasFocus());
        prompts.clear();
        testing_support::soltarEnCaja(w->Campo(2), c.posicion, QString::fromUtf8(c.soltado));
        EXPECT_EQ(prompts.messages(), c.avisos);
        EXPECT_EQ(w->Campo(2)->text(), QString::fromUtf8(c.mostrado));
        prompts.clear();
        clic(w->Actualizar());
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_FALSE(w->modificando());
        EXPECT_DOUBLE_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), c.guardado);
        w->close();
    }
}

// A long cost shows whole in the narrow cost box, stored or typed, once the box is left: the
// largest a Currency holds, and one beyond it that a Double holds.
TEST_F(Componentes, UnCosteLargoSeVeEntero) {
    for (const double coste : {922337203685477.0, 1e20}) {
        SCOPED_TRACE(coste);
        ponerCampo("SL270/1K", "Coste", coste);
        abrir();
        activar(w.get());
        w->Direc_Click(0);
        testing_support::seVeEntero(w->Campo(2));
        const QString mostrado = w->Campo(2)->text();
        clic(w->Modificar());
        ASSERT_TRUE(w->modificando());
        teclearEnCaja(w->Campo(2), w->Campo(4), Entrada::Tab, "7", {}, "7,00", prompts);
        teclearEnCaja(w->Campo(2), w->Campo(4), Entrada::Tab, mostrado, {}, mostrado, prompts);
        testing_support::seVeEntero(w->Campo(2));
        w->close();
    }
}

// A decimal mark typed alone leaves no amount in the cost box: "&Actualizar" refuses it with
// the cost box's message for it, and stores nothing until the cost is typed again.
TEST_F(Componentes, UnCosteSinCifrasSeRechazaConElMensajeDeLaCaja) {
    ponerCampo("SL270/1K", "Coste", 12.5);
    abrir();
    activar(w.get());
    prompts.clear();
    clic(w->Modificar());
    ASSERT_TRUE(w->modificando());
    teclearEnCaja(w->Campo(2), w->Campo(4), testing_support::Entrada::Tab, ".", "", ",", prompts);
    clic(w->Actualizar());
    EXPECT_EQ(prompts.messages(), QStringList{testing_support::coste::kSinCifras});
    EXPECT_TRUE(w->modificando());
    EXPECT_DOUBLE_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), 12.5);

    prompts.clear();
    teclearEnCaja(w->Campo(2), w->Campo(4), testing_support::Entrada::Tab, "3", "", "3,00", prompts);
    clic(w->Actualizar());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(w->modificando());
    EXPECT_DOUBLE_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Coste").toDouble(), 3);
}

// A whole-number box is entered with what it shows selected, by Tab, by a click or with
// Ctrl+A; a decimal mark, an exponent or any other character that is no figure is refused as
// it is typed, with the message of the box's own check; what the box shows is stored.
TEST_F(Componentes, LasCajasDeEnterosGuardanLoQueMuestranORechazan) {
    const testing_support::CasoEntero casos[] = {
        {"anchura por Tab", 0, Entrada::Tab, "5", {}, "5"},
        {"anchura por un clic", 0, Entrada::Clic, "5", {}, "5"},
        {"anchura con Ctrl+A", 0, Entrada::CtrlA, "3", {}, "3"},
        {"anchura de tres cifras", 0, Entrada::Clic, "999", {}, "999"},
        {"anchura con decimales", 0, Entrada::Tab, "3.5", textos::kAnchuraMal, "3"},
        {"anchura con coma decimal", 0, Entrada::Clic, "3,5", textos::kAnchuraMal, "3"},
        {"anchura con exponente", 0, Entrada::Tab, "1e3", textos::kAnchuraMal, "1"},
        {"altura con decimales", 3, Entrada::Clic, "2.5", textos::kAlturaMal, "2"},
        {"altura con signo", 3, Entrada::Tab, "+7", textos::kAlturaMal, "300"},
        {"monofásicos con decimales", 1, Entrada::Tab, "1.5", textos::kMonoMal, "1"},
        // A meter count is a byte: no sign.
        {"monofásicos con signo", 1, Entrada::Tab, "-1", textos::kMonoMal, "1"},
    };
    const char* columnas[5] = {"Anchura", "N_Conta_Monofasicos", "Coste", "Altura", "N_Conta_Trifasicos"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ponerCampo("SL270/1K", "Anchura", 270);
        ponerCampo("SL270/1K", "Altura", 300);
        ponerCampo("SL270/1K", "N_Conta_Monofasicos", 1);
        abrir();
        activar(w.get());
        prompts.clear();
        clic(w->Modificar());
        ASSERT_TRUE(w->modificando());
        // The box before each in the Tab order (the code box is passed by while modifying).
        QWidget* anterior = c.caja == 0 ? static_cast<QWidget*>(w->Cancelar()) : c.caja == 3 ? w->Campo(0) : w->Campo(3);
        teclearEnCaja(w->Campo(c.caja), anterior, c.entrada, c.tecleado, c.aviso, c.mostrado, prompts);
        clic(w->Actualizar());
        EXPECT_FALSE(w->modificando()) << prompts.messages().join("|");
        EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", columnas[c.caja]).toString(), c.mostrado);
        w->close();
    }
}

// Tab and Shift+Tab reach every control of the window in both modes, as the window shows them
// top to bottom and left to right; no box or list keeps the focus.
TEST_F(Componentes, TabRecorreTodosLosControlesEnLosDosModos) {
    activar(w.get());
    const QList<QWidget*> examinando = {w->Encontrar(), w->Salir(),   w->Campo0(0), w->Grid1(),   w->Direc(0),
                                        w->Direc(1),    w->Direc(2),  w->Direc(3),  w->Modificar()};
    EXPECT_EQ(recorrerConTab(w->Modificar(), examinando.size()), examinando);
    QList<QWidget*> alReves(examinando.rbegin() + 1, examinando.rend());
    alReves << w->Modificar();
    EXPECT_EQ(recorrerConTab(w->Modificar(), alReves.size(), true), alReves);

    clic(w->Modificar());
    ASSERT_TRUE(w->modificando());
    const QList<QWidget*> editando = {w->Cancelar(), w->Campo(0), w->Campo(3),  w->Campo(1),  w->Campo(4),
                                      w->Campo(2),   w->Grid1(),  w->Picture1(), w->Direc(0), w->Direc(1),
                                      w->Direc(2),   w->Direc(3), w->Actualizar()};
    EXPECT_EQ(recorrerConTab(w->Actualizar(), editando.size()), editando);
    QList<QWidget*> editandoAlReves(editando.rbegin() + 1, editando.rend());
    editandoAlReves << w->Actualizar();
    EXPECT_EQ(recorrerConTab(w->Actualizar(), editandoAlReves.size(), true), editandoAlReves);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Enter moves on as Tab does, the space bar presses the focused button, Esc cancels an edit;
// in the list the arrows move and the space bar does what a double click does.
TEST_F(Componentes, EnterEscapeYEspacio) {
    activar(w.get());
    w->Campo(0)->setFocus();   // sent on to "&Modificar" while browsing
    ASSERT_EQ(QApplication::focusWidget(), w->Modificar());
    teclear(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Encontrar());
    EXPECT_FALSE(w->modificando());

    w->Direc(2)->setFocus();
    teclear(Qt::Key_Space, " ");
    EXPECT_EQ(codigo(), "SL315/2K");
    w->Modificar()->setFocus();
    teclear(Qt::Key_Space, " ");
    ASSERT_TRUE(w->modificando());
    EXPECT_EQ(recorrerConTab(w->Cancelar(), 1), QList<QWidget*>{w->Campo(0)});
    teclear(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(3));
    escribirHastaAviso("42", prompts);
    teclear(Qt::Key_Escape);
    EXPECT_FALSE(w->modificando());
    EXPECT_EQ(w->Campo(3)->text(), "300");
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL315/2K", "Altura").toInt(), 300);

    // The list: the arrows move while browsing, the space bar changes the "O" cell.
    buscar("SLAU540");
    w->Grid1()->setCurrentCell(0, 1);
    w->Grid1()->setFocus();
    teclear(Qt::Key_Down);
    EXPECT_EQ(w->Grid1()->currentRow(), 1);
    teclear(Qt::Key_Up);
    teclear(Qt::Key_Space, " ");
    EXPECT_EQ(opcion(base(), "SLAU540", "ENX"), QVariant(0));
    EXPECT_EQ(w->Grid1()->item(0, 1)->text(), "0");
}

TEST_F(Componentes, EncontrarBuscaElCodigoEscrito) {
    w->Direc_Click(2);
    w->Campo0(0)->setText("NOHAY");
    w->Encontrar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kNoEncontrado});
    EXPECT_EQ(codigo(), "SL315/2K");
    EXPECT_FALSE(w->buscando());

    prompts.clear();
    w->Campo0(0)->setText("slau540");
    w->Encontrar_Click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(codigo(), "SLAU540");
    EXPECT_EQ(w->Combo1()->currentText(), "AU");
    EXPECT_EQ(columna(1), QStringList({"2", "2", "2", "1", "2", ""}));
    EXPECT_TRUE(catalogue::tieneImagen(w->Picture1()));
}

TEST_F(Componentes, AlModificarElCodigoNoSeEntraYSeConserva) {
    activar(w.get());
    w->modificar_registro();
    EXPECT_EQ(w->Estado()->text(), textos::kModificando);
    enfocar(w->Campo0(0));
    EXPECT_NE(QApplication::focusWidget(), w->Campo0(0));
    w->Campo0(0)->setText("OTRO");   // cannot happen by typing; the stored code is kept all the same
    w->Campo(0)->setText("275");
    w->Actualizar_Click();
    EXPECT_EQ(campo(base(), "Componentes", "Codigo", "SL270/1K", "Anchura").toInt(), 275);
}

TEST_F(Componentes, GuardasDeFocoYPistas) {
    activar(w.get());
    // Browsing: the number boxes send the focus to "&Modificar", the file name to the code box.
    enfocar(w->Campo(0));
    EXPECT_EQ(QApplication::focusWidget(), w->Modificar());
    enfocar(w->Campo0(0));
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca el Código del componente Eléctrico."));
    w->Picture1_DblClick();
    enfocar(w->Campo8());
    EXPECT_EQ(QApplication::focusWidget(), w->Campo0(0));

    w->modificar_registro();
    struct Caso {
        QWidget* campo;
        QString pista;
    };
    const Caso casos[] = {
        {w->Campo(0), QStringLiteral("Introduzca la Anchura Exterior del Componente.")},
        {w->Campo(3), QStringLiteral("Introduzca la Anchura Interior del Componente.")},
        {w->Campo(1), QStringLiteral("Introduzca el Nº de Monofásicos soportados.")},
        {w->Campo(4), QStringLiteral("Introduzca el Nº de Trifásicos soportados.")},
        {w->Campo8(), QStringLiteral("Introduzca el nombre del Fichero del Símbolo del Componente. ^^Mirar Ficheros.")},
    };
    for (const Caso& c : casos) {
        enfocar(c.campo);
        EXPECT_EQ(QApplication::focusWidget(), c.campo);
        EXPECT_EQ(prompts::textoEstado(), c.pista);
    }
    // The grid's hints.
    w->Grid1()->setCurrentCell(0, 0);
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca el Código de la Compañía Eléctrica."));
    w->Grid1()->setCurrentCell(0, 2);
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca la Compañía Eléctrica."));
    w->Grid1()->setCurrentCell(0, 1);
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Introduzca 0) No Aceptado, 1) Recomendado, 2) Aceptado."));
}

TEST_F(Componentes, SalirDelTipoMuestraLasCuentasQueTomaElTipo) {
    w->modificar_registro();
    w->Combo1()->setEditText("M");
    w->Combo1_LostFocus();
    EXPECT_TRUE(w->Label4()->isHidden());
    w->Combo1()->setEditText("ZZ");
    w->Combo1_LostFocus();
    EXPECT_TRUE(w->Label4()->isHidden());
    w->Combo1()->setEditText("T");
    w->Combo1_LostFocus();
    EXPECT_FALSE(w->Label4()->isHidden());
}

TEST_F(Componentes, ElDobleClicDelLadoDelComponente) {
    base().exec("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:P_Auxiliar_Reco} = -1 "
                "WHERE {Companyias_Electricas.Codigo} = 'NRT'");
    db::Record huerfana;
    huerfana.set("Codigo", "SLAU540");
    huerfana.set("Companyia", "ZZZ");
    huerfana.set("Opcion", 1);
    base().insert("Componentes_Lineas", huerfana);
    buscar("SLAU540");
    EXPECT_EQ(columna(0), QStringList({"ENX", "IBX", "NRT", "OLV", "VLT", ""}));

    dobleClicEn(3, 1);   // OLV names it as its auxiliary unit
    EXPECT_EQ(prompts.messages(), QStringList{textos::kNoCambiarRecomendado});
    EXPECT_EQ(w->Grid1()->currentColumn(), 1);
    prompts.clear();
    dobleClicEn(2, 1);   // NRT makes its auxiliary unit mandatory
    EXPECT_EQ(prompts.messages(), QStringList{textos::kNoCambiarSoloOtro});
    EXPECT_EQ(opcion(base(), "SLAU540", "NRT"), QVariant(2));
    prompts.clear();
    dobleClicEn(0, 1);   // ENX: 2 -> 0
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(w->Grid1()->item(0, 1)->text(), "0");
    EXPECT_EQ(opcion(base(), "SLAU540", "ENX"), QVariant(0));
    EXPECT_EQ(w->Grid1()->currentColumn(), 0);
}

TEST_F(Componentes, UnComponenteAceptadoNoSeBorra) {
    buscar("SLR450/2K");   // refused everywhere but accepted by IBX
    prompts.answer(Button::Yes);
    w->borrar_registro();
    EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("Tipos de Componentes"));
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral(
                  "No puedo borrar este componente porque se recomienda / obliga en alguna Compañía Eléctrica")});
    EXPECT_EQ(w->Estado()->text(), textos::kBorrar);
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = 'SLR450/2K'"), 5);
}

TEST_F(Componentes, UnComponenteSinAceptarSeBorraConSusLineas) {
    base().exec("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = 0 WHERE {Componentes_Lineas.Codigo} = 'SLR450/2K'");
    buscar("SLR450/2K");
    prompts.answer(Button::Yes);
    w->borrar_registro();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Componentes} WHERE {Componentes.Codigo} = 'SLR450/2K'"), 0);
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = 'SLR450/2K'"), 0);
    EXPECT_EQ(codigo(), "SLR540/3K");
}

TEST_F(Componentes, UnFalloAlBorrarDejaElComponenteYSusLineas) {
    base().exec("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = 0 WHERE {Componentes_Lineas.Codigo} = 'SLR450/2K'");
    hacerFallar(base(), "Componentes", "DELETE");
    buscar("SLR450/2K");
    prompts.answer(Button::Yes);
    w->borrar_registro();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Ha Habido un error posiblemente de bloqueo")});
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = 'SLR450/2K'"), 5);
    EXPECT_EQ(codigo(), "SLR450/2K");
}

// The loading text lasts while the window loads, and no longer.
TEST_F(Componentes, ElTextoDeCargaDuraLoQueLaCarga) {
    struct Registro : prompts::StatusLine {
        QStringList textos;
        void showStatus(const QString& t) override { textos << t; }
    } registro;
    prompts::setStatusLine(&registro);
    abrir();
    prompts::setStatusLine(nullptr);
    ASSERT_FALSE(registro.textos.isEmpty());
    EXPECT_EQ(registro.textos.first(), QStringLiteral("Cargando el Formulario Componentes, Espere Por Favor ..."));
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Listo"));
    activar(w.get());
    EXPECT_NE(prompts::textoEstado(), registro.textos.first());
}

TEST_F(Componentes, AlCerrarQuitaLaMarcaYNoGuardaColocacion) {
    app.principal().ponerMarca(board::VentanaPrincipal::Marca::Componentes, true);
    const int filasConf = contar(base(), "SELECT count(*) FROM {Configuracion_Forms}");
    w->Salir()->click();
    EXPECT_FALSE(app.principal().marca(board::VentanaPrincipal::Marca::Componentes));
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Listo "));
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Configuracion_Forms}"), filasConf);
    EXPECT_EQ(w->tabla(), nullptr);
}
