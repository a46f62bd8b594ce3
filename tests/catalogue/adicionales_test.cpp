// The additional-components window and its formula grid, and the component picker.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "catalogo_fixture.h"
#include "common/eventos.h"
#include "common/teclear.h"
#include "catalogue/adicionales.h"
#include "catalogue/comun.h"
#include "catalogue/listacompo.h"
#include "catalogue/textos.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"

using namespace catalogo_test;
using catalogue::frmComp_Adicionales;
using catalogue::listacompo;
namespace textos = catalogue::textos;
using prompts::Button;
using testing_support::atajo;
using testing_support::clic;
using testing_support::recorrerConTab;
using testing_support::teclear;

namespace {

class Adicionales : public ::testing::Test {
protected:
    void SetUp() override { abrir(); }
    void TearDown() override {
        w.reset();
        listacompo::descargar();
    }

    void abrir() {
        w = std::make_unique<frmComp_Adicionales>(app);
        w->Form_Load();
    }
    db::Database& base() { return app.base_datos(); }
    QString referencia() const { return w->Text(1)->text(); }
    // The 17 formula cells of a company row.
    QStringList formulas(int fila) const {
        QStringList l;
        for (int c = 2; c < frmComp_Adicionales::kColumnas; ++c) l << w->celda(fila, c);
        return l;
    }
    // The stored formula rows of a record, each as "company:cell|cell|..." in stored order.
    QStringList guardadas(int clave) {
        QStringList l;
        for (const db::Record& r :
             base().select("SELECT * FROM {Formulas} WHERE {Formulas.COMP_ID} = ? ORDER BY rowid", {clave})) {
            QStringList celdas;
            for (const QString& f : frmComp_Adicionales::camposFormula())
                celdas << (r.isNull(f) ? QStringLiteral("<null>") : r.text(f));
            l << r.text("Ref_CiaEle") + ":" + celdas.join("|");
        }
        return l;
    }
    int claveActual() { return w->tabla()->integer("COMP_ID"); }
    // Every record costing `coste`, the window opened anew and "&Modificar" pressed on its first
    // record, no message shown yet: answers that record's key.
    int modificarConCoste(const QVariant& coste) {
        base().exec("UPDATE {Componentes Adicionales} SET {Componentes Adicionales:Coste} = ?", {coste});
        abrir();
        activar(w.get());
        prompts.clear();
        clic(w->Modificar());
        return claveActual();
    }
    // Edit mode with the current cell at (fila, columna).
    void editarCelda(int fila, int columna) {
        if (!w->editando()) w->Modificar_Click();
        w->GridCantidad()->setCurrentCell(fila - 1, columna);
    }

    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
    std::unique_ptr<frmComp_Adicionales> w;
};

const QStringList kBlancos(17, QStringLiteral(" "));

}  // namespace

TEST_F(Adicionales, LaCargaColocaLaRejillaYMuestraElPrimerRegistro) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Componentes Adicionales"));
    // Nothing on the status line, the grid's frame and the quantity box hidden, the description disabled.
    EXPECT_EQ(prompts::textoEstado(), textos::kListo);
    EXPECT_TRUE(w->Frame3D1()->isHidden());
    EXPECT_FALSE(w->Text(3)->isEnabled());
    EXPECT_TRUE(w->MaskedEdit2()->parentWidget()->isHidden());
    EXPECT_EQ(w->MaskedEdit2()->text(), "");

    QTableWidget* g = w->GridCantidad();
    ASSERT_EQ(g->columnCount(), 19);
    QStringList cabeceras;
    for (int c = 0; c < 19; ++c) cabeceras << g->horizontalHeaderItem(c)->text();
    EXPECT_EQ(cabeceras, frmComp_Adicionales::cabeceras());
    EXPECT_EQ(cabeceras[1], QStringLiteral("Cia. Elétrica"));
    EXPECT_EQ(g->columnWidth(0), sheet::aPixeles(932, w.get()));
    EXPECT_EQ(g->columnWidth(1), sheet::aPixeles(2982, w.get()));
    EXPECT_EQ(g->columnWidth(18), sheet::aPixeles(1242, w.get()));
    EXPECT_EQ(w->filasCompania(), 5);
    QStringList cias;
    for (int r = 1; r <= 5; ++r) cias << w->celda(r, 0);
    EXPECT_EQ(cias, QStringList({"ENX", "IBX", "NRT", "OLV", "VLT"}));
    EXPECT_EQ(w->celda(1, 1), QStringLiteral("Enexa Distribución Eléctrica"));
    EXPECT_TRUE(g->item(0, 5)->textAlignment() & Qt::AlignRight);

    EXPECT_EQ(referencia(), "QZA16101");
    EXPECT_EQ(w->Text(2)->text(), "CAB-16");
    EXPECT_EQ(w->Text(3)->text(), QStringLiteral("Cable unipolar de 16 mm²"));
    EXPECT_EQ(w->Text(4)->text(), "Cableado");
    EXPECT_EQ(w->Text(5)->text(), "m");
    EXPECT_EQ(w->MaskedEdit1()->text(), "1,85");
    EXPECT_EQ(formulas(1).mid(0, 5), QStringList({"2h", "4h", "4h", " ", "200"}));
    // Null fields show as empty texts.
    EXPECT_EQ(formulas(3).mid(0, 5), QStringList({"3h", "4h", "4h", "", "150"}));
    EXPECT_FALSE(w->editando());
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(Adicionales, SinFilaDeUnaCompaniaSusCeldasMuestranUnBlanco) {
    base().exec("DELETE FROM {Formulas} WHERE {Formulas.COMP_ID} = 101 AND {Formulas.Ref_CiaEle} = 'OLV'");
    w->Direc_Click(0);
    EXPECT_EQ(formulas(4), kBlancos);
    EXPECT_NE(formulas(1), kBlancos);
    // The company code is compared exactly: "enx" is no row of ENX.
    base().exec("UPDATE {Formulas} SET {Formulas:Ref_CiaEle} = 'enx' WHERE {Formulas.COMP_ID} = 101 AND "
                "{Formulas.Ref_CiaEle} = 'ENX'");
    w->Direc_Click(0);
    EXPECT_EQ(formulas(1), kBlancos);
    // No row at all: every company row.
    base().exec("DELETE FROM {Formulas} WHERE {Formulas.COMP_ID} = 101");
    w->Direc_Click(0);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(formulas(r), kBlancos) << r;
}

TEST_F(Adicionales, GuardarEscribeUnaFilaPorCompania) {
    base().exec("DELETE FROM {Formulas} WHERE {Formulas.COMP_ID} = 101 AND {Formulas.Ref_CiaEle} = 'OLV'");
    db::Record repetida;
    repetida.set("COMP_ID", 101);
    repetida.set("Ref_CiaEle", "ENX");
    repetida.set("Monofasicos", "9");
    base().insert("Formulas", repetida);
    w->Direc_Click(0);
    EXPECT_EQ(w->celda(1, 2), "2h");   // the first row of the company is shown
    const QStringList antes = {formulas(1).join("|"), formulas(2).join("|"), formulas(3).join("|")};

    w->Modificar_Click();
    w->Text(2)->setText("CAB-16B");
    w->actualiza_Click();
    EXPECT_FALSE(w->editando());
    EXPECT_FALSE(w->FRAM_EDITAR()->isHidden());
    EXPECT_TRUE(w->FRAM_ACTUALIZAR()->isHidden());
    const QStringList filas = guardadas(101);
    ASSERT_EQ(filas.size(), 5);
    EXPECT_EQ(filas[0], "ENX:" + antes[0]);
    EXPECT_EQ(filas[1], "IBX:" + antes[1]);
    EXPECT_EQ(filas[2], "NRT:" + antes[2]);   // what was null is stored as an empty text
    EXPECT_EQ(filas[3], "OLV:" + kBlancos.join("|"));
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Referencia cliente").toString(), "CAB-16B");
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Descripción").toString(),
              QStringLiteral("Cable unipolar de 16 mm²"));
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Cantidad").toInt(), 0);
    // Other records keep their rows.
    EXPECT_EQ(guardadas(102).size(), 5);
}

TEST_F(Adicionales, UnaCeldaDemasiadoLargaSeRechazaSinEscribirNada) {
    db::Record largo;
    largo.set("Codigo", "SLTR720/2K-A");
    largo.set("Tipo_Componente", "TR");
    base().insert("Componentes", largo);
    const QStringList antes = guardadas(101);
    editarCelda(2, 9);
    w->Text(2)->setText("CAMBIADA");
    w->GridCantidad_Click(2, 9);
    listacompo* picker = listacompo::instancia();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->isHidden());
    picker->List1_Click(picker->List1()->count() - 1);
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(w->celda(2, 9), "SLTR720/2K-A");

    w->actualiza_Click();
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("La celda Comp. 1 de la Compañía Eléctrica IBX tiene más de 10 caracteres. "
                                         "Corríjala por favor.")});
    EXPECT_TRUE(w->editando());
    EXPECT_EQ(w->GridCantidad()->currentRow(), 1);
    EXPECT_EQ(w->GridCantidad()->currentColumn(), 9);
    EXPECT_EQ(guardadas(101), antes);
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Referencia cliente").toString(), "CAB-16");
}

TEST_F(Adicionales, UnFalloAlGuardarNoPierdeLasFormulas) {
    const QStringList antes = guardadas(101);
    hacerFallar(base(), "Formulas", "INSERT");
    w->Modificar_Click();
    w->Text(2)->setText("OTRA");
    w->actualiza_Click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kReintente});
    EXPECT_TRUE(w->editando());
    EXPECT_EQ(guardadas(101), antes);
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Referencia cliente").toString(), "CAB-16");
}

TEST_F(Adicionales, LasTeclasDeLaRejilla) {
    w->Direc_Click(2);   // 102: the ENX row holds blanks but in Caja and Columna
    editarCelda(1, 2);
    ASSERT_EQ(w->celda(1, 2), " ");
    struct Paso {
        int key;
        QString texto;
        QString celda;
    };
    const Paso pasos[] = {
        {Qt::Key_2, "2", " 2"},          {Qt::Key_H, "h", " 2h"},          {Qt::Key_X, "x", " 2h"},
        {Qt::Key_Period, ".", " 2h"},    {Qt::Key_Backspace, "\b", " 2"},  {Qt::Key_Backspace, "\b", " "},
        {Qt::Key_Backspace, "\b", ""},   {Qt::Key_Backspace, "\b", ""},    {Qt::Key_Minus, "-", "-"},
        {Qt::Key_C, "C", "-C"},          {Qt::Key_Comma, ",", "-C,"},      {Qt::Key_Plus, "+", "-C,+"},
    };
    for (const Paso& p : pasos) {
        tecla(w->GridCantidad(), p.key, p.texto);
        EXPECT_EQ(w->celda(1, 2), p.celda) << p.texto;
    }
    // Nothing limits the typing.
    for (int i = 0; i < 12; ++i) tecla(w->GridCantidad(), Qt::Key_1, "1");
    EXPECT_EQ(w->celda(1, 2).size(), 16);
}

TEST_F(Adicionales, EnModoExaminarLaRejillaNoCambiaNada) {
    activar(w.get());
    w->GridCantidad()->setCurrentCell(0, 2);
    tecla(w->GridCantidad(), Qt::Key_2, "2");
    EXPECT_EQ(w->celda(1, 2), "2h");
    EXPECT_EQ(QApplication::focusWidget(), w->Modificar());
    enfocar(w->GridCantidad());
    w->GridCantidad_Click(1, 9);
    EXPECT_EQ(QApplication::focusWidget(), w->Modificar());
    EXPECT_EQ(listacompo::instancia(), nullptr);
}

TEST_F(Adicionales, ElSelectorSoloParaLasColumnasDeComponente) {
    listacompo::cargar(app);
    listacompo* picker = listacompo::instancia();
    editarCelda(1, 10);
    w->GridCantidad_Click(1, 10);
    EXPECT_TRUE(picker->isHidden());
    w->GridCantidad_Click(1, 11);
    EXPECT_FALSE(picker->isHidden());
    picker->Cancelar_Click();
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(w->celda(1, 11), " ");
    w->GridCantidad_Click(1, 11);
    const auto hallados = picker->List1()->findItems("SLAU540", Qt::MatchExactly);
    ASSERT_FALSE(hallados.isEmpty());
    picker->List1_Click(picker->List1()->row(hallados.first()));
    EXPECT_EQ(w->celda(1, 11), "SLAU540");
    w->actualiza_Click();
    EXPECT_TRUE(guardadas(101).first().contains("|SLAU540|"));
}

TEST_F(Adicionales, LaCajaDeCoste) {
    base().exec("UPDATE {Componentes Adicionales} SET {Componentes Adicionales:Coste} = 12.5 WHERE "
                "{Componentes Adicionales.COMP_ID} = 101");
    w->Direc_Click(0);
    EXPECT_EQ(w->MaskedEdit1()->text(), "12,50");
    activar(w.get());
    // Browsing, the box sends the focus to "&Modificar".
    enfocar(w->MaskedEdit1());
    EXPECT_EQ(QApplication::focusWidget(), w->Modificar());

    w->Modificar_Click();
    enfocar(w->MaskedEdit1());
    EXPECT_EQ(w->MaskedEdit1()->text(), "12,50");
    EXPECT_EQ(w->MaskedEdit1()->selectedText(), "12,50");
    escribir(w->MaskedEdit1(), "7a.5");
    enfocar(w->Text(2));
    EXPECT_EQ(w->MaskedEdit1()->text(), "7,50");
    w->actualiza_Click();
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Coste").toDouble(), 7.5);

    w->Modificar_Click();
    enfocar(w->MaskedEdit1());
    w->MaskedEdit1()->clear();
    enfocar(w->Text(2));
    EXPECT_EQ(w->MaskedEdit1()->text(), "0,00");
    w->actualiza_Click();
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Coste").toDouble(), 0.0);

    // A Null cost shows "0,00".
    base().exec("UPDATE {Componentes Adicionales} SET {Componentes Adicionales:Coste} = NULL WHERE "
                "{Componentes Adicionales.COMP_ID} = 102");
    w->Direc_Click(2);
    EXPECT_EQ(w->MaskedEdit1()->text(), "0,00");
}

// The amount stored is the one the box shows, whether the save comes by the mouse or by its
// key while the amount is still being typed.
TEST_F(Adicionales, ElCosteGuardadoEsElQueMuestraLaCaja) {
    struct Caso {
        const char* nombre;
        bool anyadir;        // a new record (else the one shown is changed)
        bool conRaton;       // the box entered by a click and the save by a click on its button
        const char* escrito;
        double guardado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"nuevo, teclado", true, false, "3.5", 3.5, "3,50"},
        {"nuevo, ratón", true, true, "3.5", 3.5, "3,50"},
        {"cambiado, teclado", false, false, "1234.567", 1234.567, "1234,567"},
        {"cambiado, ratón", false, true, "0.25", 0.25, "0,25"},
        {"nada escrito, teclado", true, false, "", 0.0, "0,00"},
        {"nada escrito, ratón", false, true, "", 12.5, "12,50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        base().exec("UPDATE {Componentes Adicionales} SET {Componentes Adicionales:Coste} = 12.5");
        abrir();
        activar(w.get());
        clic(c.anyadir ? w->Anyadir() : w->Modificar());
        const int clave = claveActual();
        const qsizetype avisos = prompts.messages().size();
        if (c.conRaton)
            clic(w->MaskedEdit1(), QPoint(2, w->MaskedEdit1()->height() / 2));
        else
            enfocar(w->MaskedEdit1());
        QApplication::processEvents();
        EXPECT_FALSE(w->MaskedEdit1()->text().contains('_')) << w->MaskedEdit1()->text();
        escribir(w->MaskedEdit1(), c.escrito);
        if (c.conRaton)
            clic(w->actualiza());
        else
            atajo(w->MaskedEdit1(), Qt::Key_A);
        EXPECT_EQ(prompts.messages().mid(avisos), QStringList());
        EXPECT_FALSE(w->editando());
        EXPECT_DOUBLE_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", clave, "Coste").toDouble(), c.guardado);
        EXPECT_EQ(w->MaskedEdit1()->text(), c.mostrado);
        w->close();
    }
}

// Saved by its key, the box keeps the focus; a second change typed into it after "&Modificar"
// replaces the amount shown instead of being added to it.
TEST_F(Adicionales, UnSegundoCosteEscritoSinSalirDeLaCaja) {
    activar(w.get());
    clic(w->Modificar());
    enfocar(w->MaskedEdit1());
    escribir(w->MaskedEdit1(), "3.5");
    atajo(w->MaskedEdit1(), Qt::Key_A);
    ASSERT_FALSE(w->editando());
    ASSERT_TRUE(w->MaskedEdit1()->hasFocus());
    const int clave = claveActual();
    atajo(w->MaskedEdit1(), Qt::Key_M);
    ASSERT_TRUE(w->editando());
    clic(w->MaskedEdit1(), QPoint(2, w->MaskedEdit1()->height() / 2));
    escribir(w->MaskedEdit1(), "12.25");
    clic(w->actualiza());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_DOUBLE_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", clave, "Coste").toDouble(), 12.25);
    EXPECT_EQ(w->MaskedEdit1()->text(), "12,25");
}

// Saved by its key, the cost box keeps the focus; emptied then, after "&Modificar", by any key
// that takes its text away, it shows "0,00" once saved, the amount stored, as an empty amount
// shows everywhere else.
TEST_F(Adicionales, UnCosteVaciadoSeMuestraComoElCeroQueSeGuarda) {
    for (const auto& c : testing_support::casosVaciado()) {
        SCOPED_TRACE(c.nombre);
        const int clave = modificarConCoste(12.5);
        ASSERT_TRUE(w->editando());
        QLineEdit* coste = w->MaskedEdit1();
        testing_support::teclearEnCaja(coste, w->Text(5), testing_support::Entrada::Tab, "3.5", {}, "3,50", prompts);
        clic(coste);
        atajo(coste, Qt::Key_A);
        ASSERT_FALSE(w->editando());
        ASSERT_TRUE(coste->hasFocus());
        atajo(coste, Qt::Key_M);
        ASSERT_TRUE(w->editando());
        testing_support::vaciar(c);
        EXPECT_EQ(coste->text(), QString());
        if (c.guardarConRaton)
            clic(w->actualiza());
        else
            atajo(coste, Qt::Key_A);
        EXPECT_FALSE(w->editando());
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_DOUBLE_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", clave, "Coste").toDouble(), 0);
        EXPECT_EQ(coste->text(), QStringLiteral("0,00"));
        w->close();
    }
}

// Whatever is typed or pasted into the cost box, however the box was entered and over whatever
// part of the amount, the box ends showing one amount, with every figure typed, and that amount
// is stored; what is no amount, or an amount its field cannot keep exactly, is refused at once,
// or by the save when it can still become one, with a message that says why.
TEST_F(Adicionales, CadaImporteTecleadoSeGuardaComoSeMuestra) {
    for (const auto& c : testing_support::casosImporte(testing_support::CampoCoste::Doble)) {
        SCOPED_TRACE(c.nombre);
        const int clave = modificarConCoste(c.antes);
        ASSERT_TRUE(w->editando());
        testing_support::teclearEnCaja(w->MaskedEdit1(), w->Text(5), c.entrada, c.tecleado, c.aviso, c.mostrado,
                                       prompts, c.via, c.avisoAlEntrar);
        prompts.clear();
        clic(w->actualiza());
        EXPECT_EQ(prompts.messages(), c.avisoAlGuardar.isEmpty() ? QStringList() : QStringList{c.avisoAlGuardar});
        EXPECT_EQ(w->editando(), !c.avisoAlGuardar.isEmpty());
        EXPECT_DOUBLE_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", clave, "Coste").toDouble(), c.guardado);
        if (!c.avisoAlGuardar.isEmpty()) {
            // The box refused is the one to mend.
            EXPECT_EQ(QApplication::focusWidget(), w->MaskedEdit1());
        }
        w->close();
    }
}

// A text dropped on the cost box while the user is in another box goes in where it falls in the
// amount shown, as if typed there, or is refused with the reason typing it would give; the box
// shows the amount as on leaving it, and the save stores it.
TEST_F(Adicionales, CadaImporteSoltadoEntraDondeCae) {
    for (const auto& c : testing_support::casosSoltado()) {
        SCOPED_TRACE(c.nombre);
        const int clave = modificarConCoste(c.antes);
        ASSERT_TRUE(w->editando());
        enfocar(w->Text(5));
        ASSERT_TRUE(w->Text(5)->hasFocus());
        prompts.clear();
        testing_support::soltarEnCaja(w->MaskedEdit1(), c.posicion, QString::fromUtf8(c.soltado));
        EXPECT_EQ(prompts.messages(), c.avisos);
        EXPECT_EQ(w->MaskedEdit1()->text(), QString::fromUtf8(c.mostrado));
        prompts.clear();
        clic(w->actualiza());
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_FALSE(w->editando());
        EXPECT_DOUBLE_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", clave, "Coste").toDouble(), c.guardado);
        w->close();
    }
}

// A long cost shows whole in the narrow cost box, stored or typed, once the box is left: the
// largest a Currency holds, and one beyond it that a Double holds.
TEST_F(Adicionales, UnCosteLargoSeVeEntero) {
    for (const double coste : {922337203685477.0, 1e20}) {
        SCOPED_TRACE(coste);
        modificarConCoste(coste);
        ASSERT_TRUE(w->editando());
        testing_support::seVeEntero(w->MaskedEdit1());
        const QString mostrado = w->MaskedEdit1()->text();
        testing_support::teclearEnCaja(w->MaskedEdit1(), w->Text(5), testing_support::Entrada::Tab, "7", {}, "7,00",
                                       prompts);
        testing_support::teclearEnCaja(w->MaskedEdit1(), w->Text(5), testing_support::Entrada::Tab, mostrado, {},
                                       mostrado, prompts);
        testing_support::seVeEntero(w->MaskedEdit1());
        w->close();
    }
}

// A decimal mark typed alone leaves no amount in the cost box: "&Actualizar" refuses it with
// the cost box's message for it, and stores nothing until the cost is typed again.
TEST_F(Adicionales, UnCosteSinCifrasSeRechazaConElMensajeDeLaCaja) {
    const int clave = modificarConCoste(12.5);
    ASSERT_TRUE(w->editando());
    testing_support::teclearEnCaja(w->MaskedEdit1(), w->Text(5), testing_support::Entrada::Tab, ".", "", ",", prompts);
    clic(w->actualiza());
    EXPECT_EQ(prompts.messages(), QStringList{testing_support::coste::kSinCifras});
    EXPECT_TRUE(w->editando());
    EXPECT_DOUBLE_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", clave, "Coste").toDouble(), 12.5);

    prompts.clear();
    testing_support::teclearEnCaja(w->MaskedEdit1(), w->Text(5), testing_support::Entrada::Tab, "3", "", "3,00", prompts);
    clic(w->actualiza());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(w->editando());
    EXPECT_DOUBLE_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", clave, "Coste").toDouble(), 3);
}

// The window is modal: the keyboard alone browses the records and edits one. Tab reaches the
// buttons, the reference and the navigation buttons while browsing, and every field while
// editing; the space bar presses the focused button.
TEST_F(Adicionales, SeUsaEnteraConElTeclado) {
    activar(w.get());
    const QList<QWidget*> examinando = {w->Encontrar(), w->Anyadir(), w->Borrar(),  w->Salir(),
                                        w->Text(1),     w->Direc(0),  w->Direc(1),  w->Direc(2),
                                        w->Direc(3),    w->Modificar()};
    EXPECT_EQ(recorrerConTab(w->Modificar(), examinando.size()), examinando);
    QList<QWidget*> alReves(examinando.rbegin() + 1, examinando.rend());
    alReves << w->Modificar();
    EXPECT_EQ(recorrerConTab(w->Modificar(), alReves.size(), true), alReves);

    // The records, one after another, from the keyboard.
    const int primera = claveActual();
    recorrerConTab(w->Text(1), 3);
    ASSERT_EQ(QApplication::focusWidget(), w->Direc(2));
    teclear(Qt::Key_Space, " ");
    EXPECT_NE(claveActual(), primera);
    EXPECT_EQ(referencia(), w->tabla()->text("Referencia interna"));
    teclear(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    teclear(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), w->Direc(0));
    teclear(Qt::Key_Space, " ");
    EXPECT_EQ(claveActual(), primera);
    EXPECT_EQ(w->Estado()->text(), textos::kPrincipio);

    // Edit mode: every field is reached.
    w->Modificar()->setFocus();
    teclear(Qt::Key_Space, " ");
    ASSERT_TRUE(w->editando());
    const QList<QWidget*> editando = {w->Cancelar(), w->Text(1),   w->Text(2),   w->Text(4),   w->Text(5),
                                      w->MaskedEdit1(), w->Direc(0), w->Direc(1), w->Direc(2), w->Direc(3),
                                      w->actualiza()};
    EXPECT_EQ(recorrerConTab(w->actualiza(), editando.size()), editando);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Adicionales, AnyadirDaUnaClaveNuevaQueNingunaFormulaUsa) {
    db::Record huerfana;
    huerfana.set("COMP_ID", 500);
    huerfana.set("Ref_CiaEle", "ENX");
    huerfana.set("Monofasicos", "5");
    base().insert("Formulas", huerfana);

    w->Anyadir_Click();
    EXPECT_TRUE(w->editando());
    EXPECT_EQ(claveActual(), 501);
    EXPECT_EQ(referencia(), "");
    EXPECT_EQ(w->MaskedEdit1()->text(), "0,00");
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(formulas(r), kBlancos) << r;

    w->Text(1)->setText("AAA");
    w->Text(5)->setText("ud");
    w->actualiza_Click();
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 501, "Referencia interna").toString(), "AAA");
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 501, "Descripción").toString(), "");
    EXPECT_EQ(guardadas(501).size(), 5);
    EXPECT_EQ(guardadas(500).size(), 1);
}

TEST_F(Adicionales, AnyadirYCancelarDejaUnRegistroVacioElPrimero) {
    w->Anyadir_Click();
    w->Cancelar_Click();
    EXPECT_FALSE(w->editando());
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Componentes Adicionales}"), 8);
    w->Direc_Click(2);
    w->Direc_Click(0);
    EXPECT_EQ(referencia(), "");
    EXPECT_EQ(claveActual(), 108);
}

TEST_F(Adicionales, LaClaveNuevaCuandoElRangoSeAcaba) {
    struct Caso {
        QList<int> claves;
        std::optional<int> nueva;
    };
    const Caso casos[] = {
        {{}, 108},
        {{32766}, 32767},
        {{32767}, 1},
        {{1, 2, 32767}, 3},
    };
    for (const Caso& c : casos) {
        testing_support::SampleDatabase otra;
        for (int k : c.claves) {
            db::Record r;
            r.set("COMP_ID", k);
            otra.db().insert("Componentes Adicionales", r);
        }
        EXPECT_EQ(frmComp_Adicionales::nuevaClave(otra.db()), c.nueva) << c.claves.size();
    }
}

TEST_F(Adicionales, BorrarDejaLasFormulasYMuestraElPrimero) {
    w->Direc_Click(2);
    ASSERT_EQ(claveActual(), 102);
    prompts.answer(Button::No);
    w->Borrar_Click();
    EXPECT_EQ(claveActual(), 102);
    const prompts::PromptCall& q = prompts.calls()[0];
    EXPECT_EQ(q.text, textos::kPreguntaBorrar);
    EXPECT_EQ(q.title, QStringLiteral("Componentes Variables"));
    EXPECT_EQ(q.defaultButton, Button::No);

    prompts.answer(Button::Yes);
    w->Borrar_Click();
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Componentes Adicionales} WHERE {Componentes Adicionales.COMP_ID} = 102"), 0);
    EXPECT_EQ(guardadas(102).size(), 5);
    EXPECT_EQ(claveActual(), 101);
    EXPECT_EQ(referencia(), "QZA16101");
}

TEST_F(Adicionales, EncontrarPorReferencia) {
    base().exec("UPDATE {Componentes Adicionales} SET {Componentes Adicionales:Referencia interna} = 'QZA40001' "
                "WHERE {Componentes Adicionales.COMP_ID} = 106");
    w->Direc_Click(2);
    // Not found: no message, nothing reloaded, the record shown stays the current one.
    w->Text(1)->setText("NOHAY");
    w->Encontrar_Click();
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(referencia(), "NOHAY");
    EXPECT_EQ(w->Text(2)->text(), "TORN-M6");
    EXPECT_EQ(claveActual(), 102);
    // Several records with the reference: the first in index order.
    w->Text(1)->setText("qza40001");
    w->Encontrar_Click();
    EXPECT_EQ(claveActual(), 104);
    EXPECT_EQ(w->Text(2)->text(), "PLACA-ID");
}

TEST_F(Adicionales, UnaReferenciaEscritaSinEncontrarSeGuarda) {
    w->Text(1)->setText("NUEVA-REF");
    w->Modificar_Click();
    w->actualiza_Click();
    EXPECT_EQ(campo(base(), "Componentes Adicionales", "COMP_ID", 101, "Referencia interna").toString(), "NUEVA-REF");
}

TEST_F(Adicionales, NavegacionYGuardasDeFoco) {
    w->Direc_Click(3);
    EXPECT_EQ(claveActual(), 107);
    EXPECT_EQ(w->Estado()->text(), textos::kFinal);
    w->Direc_Click(2);
    EXPECT_EQ(claveActual(), 107);
    w->Direc_Click(1);
    EXPECT_EQ(claveActual(), 106);
    EXPECT_EQ(w->Estado()->text(), "");
    w->Modificar_Click();
    w->Direc_Click(0);
    EXPECT_EQ(claveActual(), 106);
    w->Cancelar_Click();

    activar(w.get());
    for (int i : {2, 4, 5}) {
        enfocar(w->Text(i));
        EXPECT_EQ(QApplication::focusWidget(), w->Modificar()) << i;
    }
    enfocar(w->Text(1));
    EXPECT_EQ(QApplication::focusWidget(), w->Text(1));
    // Esc while browsing is "&Salir".
    tecla(w->Text(1), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->tabla(), nullptr);
}

TEST_F(Adicionales, ConLaTablaVaciaNadaFalla) {
    w.reset();
    base().exec("DELETE FROM {Componentes Adicionales}");
    abrir();
    EXPECT_EQ(referencia(), "");
    w->Modificar_Click();
    EXPECT_FALSE(w->editando());
    w->Borrar_Click();
    w->Encontrar_Click();
    w->Direc_Click(2);
    EXPECT_TRUE(prompts.calls().isEmpty());
    w->Anyadir_Click();
    EXPECT_TRUE(w->editando());
    EXPECT_EQ(claveActual(), 108);   // the formula rows of 101 to 107 keep their keys
}

TEST(Listacompo, ListaTodosLosCodigosEnElOrdenGuardado) {
    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
    listacompo* p = listacompo::cargar(app);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(listacompo::cargar(app), p);
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Componentes"));
    QStringList lista;
    for (int i = 0; i < p->List1()->count(); ++i) lista << p->List1()->item(i)->text();
    QStringList guardados;
    for (const db::Record& r : app.base_datos().rows("Componentes")) guardados << r.text("Codigo");
    EXPECT_EQ(lista, guardados);
    EXPECT_EQ(lista.first(), "SL270/1K");
    EXPECT_EQ(lista.last(), "SLDT315");
    // With no additional-components window a pick only hides the picker.
    p->mostrar();
    p->List1_Click(0);
    EXPECT_TRUE(p->isHidden());
    listacompo::descargar();
    EXPECT_EQ(listacompo::instancia(), nullptr);
}
