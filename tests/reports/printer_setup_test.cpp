// The printer set-up dialog driven offscreen: what it shows on opening, what "Aceptar" and
// "Cancelar" change, and a printer name typed into the box that names no printer.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "board/program_state.h"
#include "common/eventos.h"
#include "common/foco.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/sheet/printers.h"
#include "platform/sheet/system_printers.h"
#include "reports/printer_setup.h"

using prompts::ScriptedPrompts;
using reports::Form1;

namespace {

class ConfigurarImpresora : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts as a run of the program does: default printer, portrait.
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A", "Laser B", "Laser A"}, "Laser B"});
    }
    void TearDown() override { sheet::sustituirListaSistema(std::nullopt); }

    QStringList elementos(const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
        return out;
    }

    ScriptedPrompts prompts;
    board::EstadoPrograma estado;
};

}  // namespace

TEST_F(ConfigurarImpresora, OpensWithThePrintersTheCurrentOneAndTheFlagsOrientation) {
    Form1 f(estado);
    EXPECT_EQ(f.windowTitle(), "Configuración Impresora");
    EXPECT_TRUE(f.isModal());
    EXPECT_EQ(f.Label1()->text(), "CONFIGURACIÓN DE LA IMPRESORA");
    EXPECT_EQ(f.Label2()->text(), "Orientación de la impresión");
    EXPECT_EQ(f.Label3()->text(), "Selección de la impresora");
    EXPECT_EQ(f.Option1(0)->text(), "Vertical");
    EXPECT_EQ(f.Option1(1)->text(), "Horizontal");
    EXPECT_EQ(f.Command1()->text(), "Aceptar");
    EXPECT_EQ(f.Command2()->text(), "Cancelar");
    EXPECT_TRUE(f.Combo1()->isEditable());

    ASSERT_TRUE(f.cargar());
    EXPECT_EQ(elementos(f.Combo1()), QStringList({"Laser A", "Laser B", "Laser A", "Archivo PDF"}));
    EXPECT_EQ(f.Combo1()->currentText(), "Laser B");
    EXPECT_TRUE(f.Option1(0)->isChecked());  // "Vertical" after start-up
    EXPECT_FALSE(f.Option1(1)->isChecked());
    EXPECT_TRUE(prompts.calls().isEmpty());

    estado.orientacion_vertical = 0;
    Form1 g(estado);
    ASSERT_TRUE(g.cargar());
    EXPECT_TRUE(g.Option1(1)->isChecked());
    EXPECT_FALSE(g.Option1(0)->isChecked());
}

TEST_F(ConfigurarImpresora, AceptarAppliesThePrinterAndTheOrientation) {
    struct Caso {
        const char* nombre;
        const char* texto;      // typed or chosen in the box
        int opcion;             // 0 "Vertical", 1 "Horizontal"
        const char* impresora;  // the program's printer afterwards
        int orientacion;        // the printer's orientation afterwards
        int flag;               // orientacion_vertical afterwards
    } casos[] = {
        {"landscape on another printer", "Laser A", 1, "Laser A", 2, 0},
        {"portrait on the PDF printer", "Archivo PDF", 0, "Archivo PDF", 1, 1},
        // The box can be edited: a name of no printer keeps the current printer, and the
        // orientation is applied all the same.
        {"a name of no printer", "Laser C", 1, "Laser B", 2, 0},
        {"letter case counts", "laser a", 1, "Laser B", 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        sheet::sustituirListaSistema(sheet::ListaImpresoras{{"Laser A", "Laser B", "Laser A"}, "Laser B"});
        estado.orientacion_vertical = 1;
        Form1 f(estado);
        ASSERT_TRUE(f.cargar());
        f.Combo1()->setCurrentText(c.texto);
        f.Option1(c.opcion)->click();
        f.Command1()->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(sheet::impresoraActual(), c.impresora);
        EXPECT_EQ(sheet::orientacion(), c.orientacion);
        EXPECT_EQ(estado.orientacion_vertical, c.flag);
    }
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(ConfigurarImpresora, BackToVerticalAfterHorizontal) {
    sheet::ponerOrientacion(2);
    estado.orientacion_vertical = 0;
    Form1 f(estado);
    ASSERT_TRUE(f.cargar());
    f.Option1(0)->click();
    f.Command1()->click();
    EXPECT_EQ(sheet::orientacion(), 1);
    EXPECT_EQ(estado.orientacion_vertical, 1);
    EXPECT_EQ(sheet::impresoraActual(), "Laser B");
}

TEST_F(ConfigurarImpresora, CancelarAndTheCloseBoxChangeNothing) {
    for (bool cerrar : {false, true}) {
        SCOPED_TRACE(cerrar ? "close box" : "Cancelar");
        Form1 f(estado);
        ASSERT_TRUE(f.cargar());
        f.Combo1()->setCurrentText("Laser A");
        f.Option1(1)->click();
        if (cerrar) {
            f.show();
            f.close();
        } else {
            f.Command2()->click();
        }
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_EQ(sheet::impresoraActual(), "Laser B");
        EXPECT_EQ(sheet::orientacion(), 1);
        EXPECT_EQ(estado.orientacion_vertical, 1);
    }
}

TEST_F(ConfigurarImpresora, ShownModallyItWaitsForTheUsersChoice) {
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<Form1*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        visto = f->isVisible();
        f->Combo1()->setCurrentText("Archivo PDF");
        f->Option1(1)->click();
        f->Command1()->click();
    });
    // Should the dialog not be found, it is closed later so the test fails instead of hanging.
    const testing_support::CierreDeSeguridad cierre;
    Form1::mostrar(estado);
    EXPECT_TRUE(visto);
    EXPECT_EQ(sheet::impresoraActual(), "Archivo PDF");
    EXPECT_EQ(estado.orientacion_vertical, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// From the keyboard, as the listings open it: the focus starts on the marked orientation and
// shows; Tab goes as the controls stand (the orientation one stop, then the printer box,
// "Aceptar", "Cancelar" and round again), Shift+Tab back the same way; the arrow keys choose the
// orientation; Esc is "Cancelar" and changes nothing.
TEST_F(ConfigurarImpresora, TheKeyboardFollowsTheScreenAndEscapeCancels) {
    using testing_support::tecla;
    for (const int vertical : {1, 0}) {
        SCOPED_TRACE(vertical ? "Vertical marked" : "Horizontal marked");
        estado.orientacion_vertical = vertical;
        sheet::ponerOrientacion(vertical ? 1 : 2);
        bool recorrido = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<Form1*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            QApplication::setActiveWindow(f);
            QApplication::processEvents();
            QRadioButton* marcada = f->Option1(vertical ? 0 : 1);
            EXPECT_EQ(testing_support::focoVisible(*f), marcada);
            const QList<QWidget*> vuelta{f->Combo1(), f->Command1(), f->Command2(), marcada};
            for (QWidget* esperado : vuelta) EXPECT_EQ(tecla(f, Qt::Key_Tab), esperado) << esperado->objectName().toStdString();
            const QList<QWidget*> atras{f->Command2(), f->Command1(), f->Combo1(), marcada};
            for (QWidget* esperado : atras)
                EXPECT_EQ(tecla(f, Qt::Key_Backtab, Qt::ShiftModifier), esperado) << esperado->objectName().toStdString();

            // The arrows choose the other orientation, which is then the one stop.
            QRadioButton* otra = f->Option1(vertical ? 1 : 0);
            EXPECT_EQ(tecla(f, vertical ? Qt::Key_Right : Qt::Key_Left), otra);
            EXPECT_TRUE(otra->isChecked());
            for (int i = 0; i < 3; ++i) tecla(f, Qt::Key_Tab);
            EXPECT_EQ(tecla(f, Qt::Key_Tab), otra);

            tecla(f, Qt::Key_Escape);
            recorrido = true;
        });
        const testing_support::CierreDeSeguridad cierre;
        Form1::mostrar(estado);
        EXPECT_TRUE(recorrido);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(estado.orientacion_vertical, vertical) << "Esc changed nothing";
        EXPECT_EQ(sheet::orientacion(), vertical ? 1 : 2);
        EXPECT_EQ(sheet::impresoraActual(), "Laser B");
    }
    EXPECT_TRUE(prompts.calls().isEmpty());
}
