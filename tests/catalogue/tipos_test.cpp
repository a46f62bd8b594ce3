// The component-types window: the record-maintenance pattern as it runs there (load,
// navigation, add, change, save, cancel, find, delete, keys, focus guards, the symbol chooser,
// closing).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "catalogo_fixture.h"
#include "common/eventos.h"
#include "common/teclear.h"
#include "catalogue/comun.h"
#include "catalogue/tcompo.h"
#include "catalogue/textos.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"

using namespace catalogo_test;
using catalogue::TCompo;
namespace textos = catalogue::textos;
using prompts::Button;
using testing_support::atajo;

namespace {

// Each test below gets its own scripted prompts, a fresh test application with its database, and a
// window already loaded by SetUp. Being declared before app, prompts is destroyed after it.
class Tipos : public ::testing::Test {
protected:
    // Because the window opens before the test body runs, a test that needs other table contents
    // resets w, changes the data, then calls abrir again.
    void SetUp() override { abrir(); }
    // Releases the window while app and prompts still exist, so whatever its destruction does runs
    // against a live application.
    void TearDown() override { w.reset(); }

    // Replaces any window w held with a new one on the test application. Form_Load is what shows
    // the first type by code and posts the loading status text the load test checks.
    void abrir() {
        w = std::make_unique<TCompo>(app);
        w->Form_Load();
    }
    db::Database& base() { return app.base_datos(); }
    // The code box identifies the row shown, so most assertions read it rather than the table.
    QString codigo() const { return w->Campo(0)->text(); }
    // The notice holds the mode or position, e.g. kPrincipio at the first row, kFinal at the last,
    // kModificando while changing, empty in between.
    QString estado() const { return w->Estado()->text(); }
    // Lets a test check that a refused save writes nothing and that a delete removes exactly one
    // row.
    int filas() { return contar(base(), "SELECT count(*) FROM {Tipos_De_Componentes}"); }
    // Goes to the first row, then presses Next until the code matches. E.g. "M" from AR takes five
    // presses: AU, B, DT, F, M. The limit of 20 ends the loop when the code is absent, and the
    // ASSERT then stops the test.
    void irA(const QString& codigoBuscado) {
        w->Direc_Click(0);
        for (int i = 0; i < 20 && codigo() != codigoBuscado; ++i) w->Direc_Click(2);
        ASSERT_EQ(codigo(), codigoBuscado);
    }
    // Inserts straight into the table, bypassing the window. The open window finds the row by
    // navigating afterwards, as irA does.
    void nuevoTipo(const QString& c) {
        db::Record r;
        r.set("Codigo", c);
        r.set("Descripcion", "Tipo " + c);
        base().insert("Tipos_De_Componentes", r);
    }

    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
    std::unique_ptr<TCompo> w;
};

}  // namespace

// After loading: first type AR with its picture, file-name box and file list hidden, the browse
// frame shown, and the code and description capped at 3 and 50 characters.
TEST_F(Tipos, LaCargaMuestraElPrimerTipoYCreaSuFilaDeColocacion) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tipos De Componentes"));
    EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Cargando el Formulario Tipos de Componentes, Espere Por Favor ..."));
    EXPECT_EQ(codigo(), "AR");
    EXPECT_EQ(w->Campo(1)->text(), QStringLiteral("Unidad de contador de activa / reactiva"));
    EXPECT_EQ(estado(), textos::kPrincipio);
    EXPECT_TRUE(catalogue::tieneImagen(w->Picture1()));
    EXPECT_TRUE(w->Campo8()->isHidden());
    EXPECT_TRUE(w->File1()->isHidden());
    EXPECT_FALSE(w->Fram_Editar()->isHidden());
    EXPECT_TRUE(w->Fram_Actualizar()->isHidden());
    EXPECT_EQ(w->Campo(0)->maxLength(), 3);
    EXPECT_EQ(w->Campo(1)->maxLength(), 50);
    // The placement row holds the caption only.
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ? "
                             "AND {Configuracion_Forms.Izquierda} IS NULL",
                     {"Tipos De Componentes"}),
              1);
    // Loading raises no question or message.
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(Tipos, LaNavegacionMarcaElPrincipioYElFinal) {
    // Types in code order: AR AU B DT F M MR T TM TR.
    struct Caso {
        QList<int> botones;
        QString codigo;
        QString estado;
    };
    // Button 0 is First, 1 Previous, 2 Next, 3 Last. The notice depends on the press, not the row
    // alone: {2, 1} returns to AR with an empty notice, while {1} on AR and {3, 0} leave
    // kPrincipio. {3, 2} stays on TR and keeps kFinal.
    const Caso casos[] = {
        {{2}, "AU", ""},
        {{2, 2, 2}, "DT", ""},
        {{3}, "TR", textos::kFinal},
        {{3, 2}, "TR", textos::kFinal},
        {{3, 1}, "TM", ""},
        {{1}, "AR", textos::kPrincipio},
        {{2, 1}, "AR", ""},
        {{3, 0}, "AR", textos::kPrincipio},
    };
    for (const Caso& c : casos) {
        // Each case starts from the first row, so the cases do not depend on each other.
        w->Direc_Click(0);
        for (int b : c.botones) w->Direc_Click(b);
        // The streamed values only name the failing case in the output.
        EXPECT_EQ(codigo(), c.codigo) << c.botones.size();
        EXPECT_EQ(estado(), c.estado) << c.codigo;
    }
}

// While changing or adding, the navigation buttons neither move the row nor alter the mode notice.
TEST_F(Tipos, LosBotonesDeNavegacionNoHacenNadaMientrasSeEdita) {
    w->modificar_registro();
    w->Direc_Click(2);
    EXPECT_EQ(codigo(), "AR");
    EXPECT_EQ(estado(), textos::kModificando);
    w->Cancelar_Click();
    w->anyadir_registro();
    w->Direc_Click(3);
    // Adding clears the code box, and Last does not fill it with TR.
    EXPECT_EQ(codigo(), "");
    EXPECT_EQ(estado(), textos::kAnyadiendo);
}

TEST_F(Tipos, EnUnaTablaVaciaModificarFallaYSigueExaminando) {
    // The window goes first, so the fresh Form_Load reads the table already emptied.
    w.reset();
    base().exec("DELETE FROM {Tipos_De_Componentes}");
    abrir();
    EXPECT_EQ(codigo(), "");
    EXPECT_EQ(estado(), textos::kPrincipio);
    // With no row there is nothing to change: the error message shows and the window stays
    // browsing, with the browse frame still shown.
    w->modificar_registro();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kErrorModificando});
    EXPECT_FALSE(w->modificando());
    EXPECT_FALSE(w->Fram_Editar()->isHidden());
    EXPECT_TRUE(w->Fram_Actualizar()->isHidden());
    // Deleting with no row does nothing at all.
    w->borrar_registro();
    EXPECT_EQ(prompts.questions(), QStringList());
}

TEST_F(Tipos, AnyadirProponeLasTresMarcasYGuardaConLaClaveUnica) {
    // Adding hides Borrar and Salir, swaps the frames, clears the boxes, checks all three flags
    // and clears the picture.
    w->Anyadir()->click();
    EXPECT_TRUE(w->anyadiendo());
    EXPECT_EQ(estado(), textos::kAnyadiendo);
    EXPECT_TRUE(w->Borrar()->isHidden());
    EXPECT_TRUE(w->Salir()->isHidden());
    EXPECT_TRUE(w->Fram_Editar()->isHidden());
    EXPECT_FALSE(w->Fram_Actualizar()->isHidden());
    EXPECT_EQ(codigo(), "");
    EXPECT_EQ(w->Campo(1)->text(), "");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w->Logico(i)->isChecked()) << i;
    EXPECT_FALSE(catalogue::tieneImagen(w->Picture1()));

    // A code that exists is refused by the key; the window stays adding.
    const int antes = filas();
    // "M" already exists, so the key refuses it. The typed description survives the refusal and is
    // what the corrected save stores.
    w->Campo(0)->setText("M");
    w->Campo(1)->setText("Repetido");
    w->Actualizar()->click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kClaveDuplicada});
    EXPECT_TRUE(w->anyadiendo());
    EXPECT_EQ(filas(), antes);

    // Corrected, the same add stores the row and shows it.
    w->Campo(0)->setText("ZZ");
    // Logico(0) is the single-phase flag and Logico(1) the three-phase one. A checked flag is
    // stored as -1 and an unchecked one as 0, as the two field checks below show.
    w->Logico(1)->setChecked(false);
    w->Actualizar()->click();
    EXPECT_EQ(filas(), antes + 1);
    EXPECT_FALSE(w->anyadiendo());
    EXPECT_EQ(codigo(), "ZZ");
    EXPECT_EQ(w->Campo(1)->text(), "Repetido");
    // Once stored, the new row is shown in browse mode, and Borrar returns.
    EXPECT_EQ(estado(), "");
    EXPECT_FALSE(w->Borrar()->isHidden());
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "ZZ", "P_Conta_Monofasicos").toInt(), -1);
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "ZZ", "P_Conta_Trifasicos").toInt(), 0);
    // No symbol chosen: an empty text, not Null.
    EXPECT_FALSE(campo(base(), "Tipos_De_Componentes", "Codigo", "ZZ", "Directorio").isNull());
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "ZZ", "Directorio").toString(), "");
}

TEST_F(Tipos, OtroFalloAlGuardarDejaLaEdicionAbierta) {
    w->modificar_registro();
    // A 26-character symbol name makes the save fail with the generic error. The edit stays open
    // with the typed description, and the stored row is untouched until a valid name is saved.
    w->Campo8()->setText(QString(26, 'x'));
    w->Campo(1)->setText("Cambiada");
    w->Actualizar_Click();
    EXPECT_EQ(prompts.messages(), QStringList{textos::kHaHabidoError});
    EXPECT_TRUE(w->modificando());
    EXPECT_EQ(w->Campo(1)->text(), "Cambiada");
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "AR", "Descripcion").toString(),
              QStringLiteral("Unidad de contador de activa / reactiva"));
    w->Campo8()->setText("TIPO_T.BMP");
    w->Actualizar_Click();
    EXPECT_FALSE(w->modificando());
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "AR", "Descripcion").toString(), "Cambiada");
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "AR", "Directorio").toString(), "TIPO_T.BMP");
}

TEST_F(Tipos, AlModificarElCodigoNoSePuedeEntrar) {
    // Focus checks need an active window, or focusWidget would not follow the calls.
    activar(w.get());
    w->modificar_registro();
    // Changing starts on the description, and the code box sends the focus back there, so the key
    // of the row cannot be edited.
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(1));
    enfocar(w->Campo(0));
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(1));
    w->Campo(1)->setText("Otra descripción");
    w->Actualizar_Click();
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "AR", "Descripcion").toString(),
              QStringLiteral("Otra descripción"));
    EXPECT_EQ(codigo(), "AR");
}

TEST_F(Tipos, CancelarNoEscribeNadaYVuelveALaFila) {
    // AU is the row shown before adding, and Cancelar must return to it without inserting QQ.
    w->Direc_Click(2);
    w->anyadir_registro();
    w->Campo(0)->setText("QQ");
    w->Cancelar()->click();
    EXPECT_EQ(codigo(), "AU");
    EXPECT_FALSE(w->editando());
    EXPECT_FALSE(w->Fram_Editar()->isHidden());
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Tipos_De_Componentes} WHERE {Tipos_De_Componentes.Codigo} = 'QQ'"), 0);

    w->modificar_registro();
    w->Campo(1)->setText("No se guarda");
    w->Cancelar_Click();
    // Cancelling a change puts back the stored description in the box.
    EXPECT_EQ(w->Campo(1)->text(), QStringLiteral("Unidad auxiliar"));
    // A later change of another row does not write the dropped edit.
    w->Direc_Click(2);
    w->modificar_registro();
    w->Actualizar_Click();
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "AU", "Descripcion").toString(),
              QStringLiteral("Unidad auxiliar"));
}

TEST_F(Tipos, UnTipoEnUsoNoSeBorra) {
    // M is a type that the delete refuses as in use. Even after the Yes, the question is followed
    // by the in-use message, and the row stays shown with the delete notice.
    irA("M");
    prompts.answer(Button::Yes);
    w->borrar_registro();
    // Two calls: the confirmation question first, then the refusal message.
    ASSERT_EQ(prompts.calls().size(), 2);
    const prompts::PromptCall& q = prompts.calls()[0];
    EXPECT_EQ(q.text, textos::kPreguntaBorrar);
    EXPECT_EQ(q.title, QStringLiteral("Tipos de Componentes"));
    EXPECT_EQ(q.buttons, prompts::Buttons::YesNo);
    // The question defaults to No, so a stray Enter would not delete.
    EXPECT_EQ(q.defaultButton, Button::No);
    EXPECT_EQ(q.icon, prompts::Icon::Question);
    EXPECT_EQ(prompts.messages(), QStringList{textos::kTipoEnUso});
    EXPECT_EQ(estado(), textos::kBorrar);
    EXPECT_EQ(codigo(), "M");
    EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Tipos_De_Componentes} WHERE {Tipos_De_Componentes.Codigo} = 'M'"), 1);
}

TEST_F(Tipos, ContestarNoDejaLaFilaYElTextoBorrar) {
    // N is a new type, so it can be deleted. Answering No keeps it, shows no message, and leaves
    // the delete notice.
    nuevoTipo("N");
    irA("N");
    prompts.answer(Button::No);
    w->borrar_registro();
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(estado(), textos::kBorrar);
    EXPECT_EQ(codigo(), "N");
}

TEST_F(Tipos, BorrarMuestraLaFilaSiguienteOLaUltima) {
    // N sorts between MR and T, and ZZ after TR, so the two deletes show the row after and then
    // the new last row.
    nuevoTipo("N");    // between MR and T
    nuevoTipo("ZZ");   // the last one
    const int antes = filas();
    irA("N");
    prompts.answer(Button::Yes);
    w->borrar_registro();
    EXPECT_EQ(codigo(), "T");
    EXPECT_EQ(estado(), "");
    // Deleting the last row shows the new last one, TR, with the end notice.
    w->Direc_Click(3);
    prompts.answer(Button::Yes);
    w->borrar_registro();
    EXPECT_EQ(codigo(), "TR");
    EXPECT_EQ(estado(), textos::kFinal);
    EXPECT_EQ(filas(), antes - 2);
    EXPECT_EQ(prompts.messages(), QStringList());
}

TEST_F(Tipos, BuscarAlSalirDelCodigo) {
    activar(w.get());
    // AU is shown before the search so that a failed search visibly brings it back.
    w->Direc_Click(2);   // AU
    // Find mode clears the code box and puts the focus in it.
    w->Encontrar()->click();
    EXPECT_TRUE(w->buscando());
    EXPECT_EQ(codigo(), "");
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(0));

    // A code no row has: the message, and the row shown before comes back.
    escribir(w->Campo(0), "QQ");
    // Return leaves the code box, which triggers the search.
    tecla(w->Campo(0), Qt::Key_Return);
    EXPECT_EQ(prompts.messages(), QStringList{textos::kNoEncontrado});
    EXPECT_EQ(codigo(), "AU");
    EXPECT_FALSE(w->buscando());
    // Browsing, Tab passes the guarded fields by: the focus goes on to the navigation.
    EXPECT_EQ(QApplication::focusWidget(), w->Direc(0));
    // Leaving the code box again does not search again.
    enfocar(w->Campo(0));
    enfocar(w->Modificar());
    // Still one message: leaving the box outside find mode ran no second search.
    EXPECT_EQ(prompts.messages().size(), 1);

    // A code that exists, in another letter case.
    w->Encontrar()->click();
    // The search ignores letter case: "mr" finds MR.
    escribir(w->Campo(0), "mr");
    tecla(w->Campo(0), Qt::Key_Return);
    EXPECT_EQ(codigo(), "MR");
    EXPECT_EQ(prompts.messages().size(), 1);
    // The navigation works in find mode.
    w->Encontrar()->click();
    w->Direc_Click(3);
    EXPECT_EQ(codigo(), "TR");
}

TEST_F(Tipos, TeclasDeLaVentana) {
    activar(w.get());
    // Focusing the code box needs the active window set just before.
    enfocar(w->Campo(0));
    // Browsing: the editing keys do nothing, typed characters go through.
    w->Campo(0)->setCursorPosition(2);
    tecla(w->Campo(0), Qt::Key_Left);
    EXPECT_EQ(w->Campo(0)->cursorPosition(), 2);
    tecla(w->Campo(0), Qt::Key_Delete);
    escribir(w->Campo(0), "x");
    EXPECT_EQ(codigo(), "ARx");

    // Editing: Enter moves to the next field, the editing keys work, Esc cancels.
    w->anyadir_registro();
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(0));
    // While editing, Return acts as a move to the next field instead of a save.
    tecla(w->Campo(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(1));
    escribir(w->Campo(1), "ab");
    // After "ab" the cursor is at 2, and Left now works, moving it to 1.
    tecla(w->Campo(1), Qt::Key_Left);
    EXPECT_EQ(w->Campo(1)->cursorPosition(), 1);
    // Esc cancels the add and shows AR again, but leaves the window open.
    tecla(w->Campo(1), Qt::Key_Escape);
    EXPECT_FALSE(w->anyadiendo());
    EXPECT_EQ(codigo(), "AR");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Tipos, LasPistasYLasGuardasDeFoco) {
    activar(w.get());
    // Browsing: a flag sends the focus to the code box without its hint.
    enfocar(w->Logico(1));
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(0));
    EXPECT_EQ(prompts::textoEstado(), textos::kPistaCodigoTipo);
    enfocar(w->Campo(1));
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(0));

    w->modificar_registro();
    EXPECT_EQ(prompts::textoEstado(), textos::kPistaDescripcionTipo);
    // The flag hints end in a space, and the comparison is exact.
    const QString pistas[3] = {QStringLiteral("¿Puede llevar contadores Monofásicos el Tipo de Componente? "),
                               QStringLiteral("¿Puede llevar contadores Trifásicos el Tipo de Componente? "),
                               QStringLiteral("¿Incluye reloj el Tipo de Componente? ")};
    for (int i = 0; i < 3; ++i) {
        enfocar(w->Logico(i));
        EXPECT_EQ(QApplication::focusWidget(), w->Logico(i));
        EXPECT_EQ(prompts::textoEstado(), pistas[i]);
    }
    // The file-name box is hidden until the picture's double click, so it is shown before it is
    // focused.
    w->Picture1_DblClick();
    enfocar(w->Campo8());
    EXPECT_EQ(prompts::textoEstado(),
              QStringLiteral("Introduzca el nombre del Fichero del Símbolo del Componente. ^^Mirar Ficheros."));
}

TEST_F(Tipos, ElSelectorDeSimbolos) {
    // The picture's double click shows and hides the file-name box, in any mode.
    const int alto = w->Picture1()->height();
    w->Picture1_DblClick();
    EXPECT_FALSE(w->Campo8()->isHidden());
    // The design measures 600, 1095, 1445 and 2175 are converted by sheet::aPixeles for this
    // window. Showing the box moves the picture down to 600 and shrinks it to 1095. Hiding it
    // gives back a height of 1445.
    EXPECT_EQ(w->Picture1()->y(), sheet::aPixeles(600, w.get(), true));
    EXPECT_EQ(w->Picture1()->height(), sheet::aPixeles(1095, w.get(), true));
    EXPECT_NE(w->Picture1()->height(), alto);
    w->Picture1_DblClick();
    EXPECT_TRUE(w->Campo8()->isHidden());
    EXPECT_EQ(w->Picture1()->height(), sheet::aPixeles(1445, w.get(), true));
    EXPECT_EQ(w->Picture1()->width(), sheet::aPixeles(2175, w.get()));

    // The file-name box's double click lists the folder only while editing.
    w->Picture1_DblClick();
    // While browsing, the double click on the name box lists nothing.
    dobleClic(w->Campo8());
    EXPECT_TRUE(w->File1()->isHidden());
    w->modificar_registro();
    // While changing, the list appears in place of the picture and holds only names ending in .BMP
    // in any letter case, the test data's TIPO_M.BMP and QZ.BMP among them.
    dobleClic(w->Campo8());
    ASSERT_FALSE(w->File1()->isHidden());
    EXPECT_TRUE(w->Picture1()->isHidden());
    QStringList lista;
    for (int i = 0; i < w->File1()->count(); ++i) lista << w->File1()->item(i)->text();
    EXPECT_TRUE(lista.contains("TIPO_M.BMP"));
    EXPECT_TRUE(lista.contains("QZ.BMP"));
    for (const QString& f : lista) EXPECT_TRUE(f.endsWith(".BMP", Qt::CaseInsensitive)) << f;

    // Choosing a file: its bare name, the list hidden, the picture loaded.
    w->File1()->setCurrentRow(lista.indexOf("SL315_2K.BMP"));
    w->File1_DblClick();
    EXPECT_EQ(w->Campo8()->text(), "SL315_2K.BMP");
    EXPECT_TRUE(w->File1()->isHidden());
    EXPECT_FALSE(w->Picture1()->isHidden());
    EXPECT_TRUE(catalogue::tieneImagen(w->Picture1()));
    w->Actualizar_Click();
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "AR", "Directorio").toString(), "SL315_2K.BMP");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The keyboard reaches every control. While browsing Tab passes the guarded fields by (they
// would send the focus back to the code box) and reaches the buttons, the code box and the
// navigation; while editing, every field, the picture and the file name; the symbol is chosen
// with the space bar, F4, the arrows and Enter.
// The file list shows the symbols in alphabetical order as the program sorts every name it
// lists, by the database's Spanish collation: a name beginning with an accented letter stands
// with its letter, "ñ" right after "n", small letters and capitals together.
TEST_F(Tipos, LaListaDeFicherosVaEnOrdenAlfabetico) {
    // The expected order: accented initials sort with their letter, ñ after n, and letter case is
    // ignored.
    const QStringList enOrden{"abeto.bmp", "Árbol.BMP", "ébano.bmp", "Nube.bmp", "ñandú.bmp",
                              "Ñu.BMP",    "Útil.bmp",  "zeta.bmp"};
    for (const QString& nombre : enOrden) {
        // Empty files are enough: only the names are listed and compared.
        QFile f(app.carpetaBmp() + "/" + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nombre;
    }
    w->modificar_registro();
    w->Campo8_DblClick();
    ASSERT_FALSE(w->File1()->isHidden());
    QStringList nuestros;
    // Keeps only these eight names, in the list's order, so other symbols in the folder do not
    // disturb the comparison.
    for (int i = 0; i < w->File1()->count(); ++i)
        if (enOrden.contains(w->File1()->item(i)->text())) nuestros << w->File1()->item(i)->text();
    EXPECT_EQ(nuestros, enOrden);
}

TEST_F(Tipos, SeUsaEnteraConElTeclado) {
    using testing_support::recorrerConTab;
    using testing_support::teclear;
    activar(w.get());
    // From Anyadir, ten Tabs go round the browse-mode cycle and come back to Anyadir. The guarded
    // flags and the description are passed by.
    const QList<QWidget*> examinando = {w->Modificar(), w->Encontrar(), w->Borrar(), w->Salir(), w->Campo(0),
                                        w->Direc(0),    w->Direc(1),    w->Direc(2), w->Direc(3), w->Anyadir()};
    EXPECT_EQ(recorrerConTab(w->Anyadir(), examinando.size()), examinando);
    // The reverse cycle is the same list read backwards without its last element, then Anyadir:
    // Direc(3), Direc(2), …, Modificar, Anyadir.
    QList<QWidget*> alReves(examinando.rbegin() + 1, examinando.rend());
    alReves << w->Anyadir();
    EXPECT_EQ(recorrerConTab(w->Anyadir(), alReves.size(), true), alReves);

    // The navigation from the keyboard.
    w->Direc(2)->setFocus();
    // The space bar presses the focused button: Next from AR shows AU.
    teclear(Qt::Key_Space, " ");
    EXPECT_EQ(codigo(), "AU");

    w->Modificar()->setFocus();
    teclear(Qt::Key_Space, " ");
    ASSERT_TRUE(w->modificando());
    EXPECT_EQ(QApplication::focusWidget(), w->Campo(1));
    // While editing, the cycle includes the description, the flags and the picture, but not the
    // code box.
    const QList<QWidget*> editando = {w->Cancelar(), w->Campo(1), w->Logico(0), w->Logico(1), w->Logico(2),
                                      w->Picture1(), w->Direc(0), w->Direc(1),  w->Direc(2),  w->Direc(3),
                                      w->Actualizar()};
    EXPECT_EQ(recorrerConTab(w->Actualizar(), editando.size()), editando);
    QList<QWidget*> editandoAlReves(editando.rbegin() + 1, editando.rend());
    editandoAlReves << w->Actualizar();
    EXPECT_EQ(recorrerConTab(w->Actualizar(), editandoAlReves.size(), true), editandoAlReves);

    // The symbol: the picture shows the file name, F4 opens the file list, Enter chooses.
    w->Picture1()->setFocus();
    // The space bar on the picture shows the name box. Shift+Tab from the picture reaches it.
    teclear(Qt::Key_Space, " ");
    ASSERT_FALSE(w->Campo8()->isHidden());
    teclear(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), w->Campo8());
    teclear(Qt::Key_F4);
    ASSERT_FALSE(w->File1()->isHidden());
    ASSERT_EQ(QApplication::focusWidget(), w->File1());
    QStringList lista;
    for (int i = 0; i < w->File1()->count(); ++i) lista << w->File1()->item(i)->text();
    // Presses Down once per entry before SL315_2K.BMP, reaching it from the first entry of the
    // list.
    for (int i = 0; i < lista.indexOf("SL315_2K.BMP"); ++i) teclear(Qt::Key_Down);
    teclear(Qt::Key_Return);
    EXPECT_EQ(w->Campo8()->text(), "SL315_2K.BMP");
    EXPECT_TRUE(w->File1()->isHidden());
    EXPECT_TRUE(catalogue::tieneImagen(w->Picture1()));
    // After Enter chooses the file, the focus returns to the name box. The A shortcut then saves
    // the change to AU.
    EXPECT_EQ(QApplication::focusWidget(), w->Campo8());
    atajo(w->Campo8(), Qt::Key_A);
    EXPECT_FALSE(w->modificando());
    EXPECT_EQ(campo(base(), "Tipos_De_Componentes", "Codigo", "AU", "Directorio").toString(), "SL315_2K.BMP");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Tipos, NombresDeSimboloQueNoSirven) {
    // A file with the right extension but text content, to make the picture load fail.
    QFile roto(app.carpetaBmp() + "/ROTO.BMP");
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("esto no es un mapa de bits");
    roto.close();
    w->modificar_registro();
    struct Caso {
        QString nombre;
        bool mensaje;
    };
    const Caso casos[] = {
        {"NOHAY.BMP", false},      // missing: no picture, no message
        {"tipo_t.bmp", false},     // another letter case finds the file
        {"ROTO.BMP", true},        // not a picture
        {"../Vane.mdb", true},     // not a bare name: never looked for outside "BMP"
        {"   ", false},            // blank: no picture
    };
    // Only tipo_t.bmp shows a picture. ROTO.BMP and the path outside the folder raise the graphic
    // error; the missing name and the blank name raise nothing.
    for (const Caso& c : casos) {
        prompts.clear();
        w->Campo8()->setText(c.nombre);
        w->Campo8_LostFocus();
        EXPECT_EQ(prompts.messages(), c.mensaje ? QStringList{textos::kErrorGrafico} : QStringList()) << c.nombre;
        EXPECT_EQ(catalogue::tieneImagen(w->Picture1()), c.nombre == "tipo_t.bmp") << c.nombre;
    }
    // Browsing, leaving the box does nothing.
    w->Cancelar_Click();
    w->Campo8()->setText("ROTO.BMP");
    prompts.clear();
    w->Campo8_LostFocus();
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Tipos, UnaFilaSinFicheroNoMuestraImagenNiMensaje) {
    // A stored name with no file behind it is shown in the box without a picture or a prompt when
    // the row is displayed.
    base().exec("UPDATE {Tipos_De_Componentes} SET {Tipos_De_Componentes:Directorio} = 'NOHAY.BMP' "
                "WHERE {Tipos_De_Componentes.Codigo} = 'AU'");
    w->Direc_Click(2);
    EXPECT_EQ(w->Campo8()->text(), "NOHAY.BMP");
    EXPECT_FALSE(catalogue::tieneImagen(w->Picture1()));
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(Tipos, MostrarOtraFilaCierraLaListaDeFicheros) {
    w->modificar_registro();
    w->Picture1_DblClick();
    w->Campo8_DblClick();
    ASSERT_FALSE(w->File1()->isHidden());
    // Cancelling redisplays the row, and that closes the file list and shows the picture again.
    w->Cancelar_Click();
    EXPECT_TRUE(w->File1()->isHidden());
    EXPECT_FALSE(w->Picture1()->isHidden());
}

TEST_F(Tipos, AlCerrarGuardaLaColocacionYQuitaLaMarca) {
    // The main window's mark for this window is set by hand, so that closing has something to
    // clear.
    app.principal().ponerMarca(board::VentanaPrincipal::Marca::Tipos, true);
    activar(w.get());
    w->Salir()->click();
    EXPECT_FALSE(app.principal().marca(board::VentanaPrincipal::Marca::Tipos));
    EXPECT_EQ(prompts::textoEstado(), textos::kListo);
    // After closing, the window no longer holds its table.
    EXPECT_EQ(w->tabla(), nullptr);
    const auto fila = base().selectOne("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?",
                                       {"Tipos De Componentes"});
    ASSERT_TRUE(fila);
    EXPECT_FALSE(fila->isNull("Izquierda"));
    // The saved width is the window's width converted back to twips. Estado 0 is stored with the
    // left position, which loading had left null.
    EXPECT_EQ(fila->integer("Anchura"), sheet::aTwips(w->geometry().width(), w.get()));
    EXPECT_EQ(fila->integer("Estado"), 0);
}

// A type code is stored in upper case, however it was typed, so that every reader finds it.
TEST_F(Tipos, ElCodigoDeUnTipoNuevoSeGuardaEnMayusculas) {
    struct Caso {
        const char* tecleado;
        bool conRaton;
        const char* guardado;
    } casos[] = {{"xq", false, "XQ"}, {"Zm", true, "ZM"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        activar(w.get());
        // Each case ends outside add mode, so the next case's click on Anyadir starts a fresh add.
        testing_support::clic(w->Anyadir());
        ASSERT_TRUE(w->anyadiendo());
        ASSERT_TRUE(w->Campo(0)->hasFocus());
        escribir(w->Campo(0), c.tecleado);
        // Return moves to the description, which is then where the typing goes.
        tecla(w->Campo(0), Qt::Key_Return);
        escribir(QApplication::focusWidget(), "Tipo nuevo");
        if (c.conRaton)
            testing_support::clic(w->Actualizar());
        else
            testing_support::atajo(QApplication::focusWidget(), Qt::Key_A);
        EXPECT_FALSE(w->anyadiendo());
        // COLLATE BINARY makes the match case-sensitive, so it counts only the upper-case code,
        // e.g. "XQ" and not "xq".
        EXPECT_EQ(contar(base(), "SELECT count(*) FROM {Tipos_De_Componentes} WHERE {Tipos_De_Componentes.Codigo} = ? "
                                 "COLLATE BINARY",
                         {QString::fromLatin1(c.guardado)}),
                  1);
    }
}
