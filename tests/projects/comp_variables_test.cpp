// The variable components editor: browsing, adding, changing and deleting the rows "*" + the
// project's name, and the rules of its quantity and cost boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "common/eventos.h"
#include "common/teclear.h"
#include "fakes.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/comp_variables.h"
#include "projects/ventanas.h"

using namespace projects_test;
using projects::FrmCompVariables;

namespace {

const QString kCantidadSoloCifras = QStringLiteral("Introduzca la Cantidad correctamente: sólo cifras, sin decimales.");
const QString kCantidadCuatroCifras = QStringLiteral("Introduzca la Cantidad correctamente: cuatro cifras como mucho.");

class CompVariables : public ::testing::Test {
protected:
    void SetUp() override { app.estado().nombre_proyecto = QStringLiteral("Alfa"); }

    db::Database& base() { return app.base_datos(); }

    std::unique_ptr<FrmCompVariables> abrir() {
        auto e = std::make_unique<FrmCompVariables>(app);
        EXPECT_TRUE(e->Form_Load());
        return e;
    }

    // The boxes as they show: reference, description, type, quantity (with its "_"), cost.
    static QStringList cajas(const FrmCompVariables& e) {
        return {e.txtNombre()->text(), e.txtDescripcion()->text(), e.txtTipo()->text(),
                e.MaskedEdit1()->displayText(), e.MaskedEdit2()->text()};
    }

    static bool enEdicion(const FrmCompVariables& e) {
        return e.editando() == -1 && e.FRAM_EDITAR()->isHidden() && !e.FRAM_ACTUALIZAR()->isHidden();
    }
    static bool enConsulta(const FrmCompVariables& e) {
        return e.editando() == 0 && !e.FRAM_EDITAR()->isHidden() && e.FRAM_ACTUALIZAR()->isHidden();
    }

    // Three rows R1, R2, R3 at lines 1, 2 and 3.
    void tresFilas() {
        for (int i = 1; i <= 3; ++i)
            anyadirFila(base(), QStringLiteral("*Alfa"), i, QStringLiteral("R%1").arg(i),
                        {{"Descripcion", QStringLiteral("Desc %1").arg(i)}, {"Tipo", "T"}, {"Cantidad", i}, {"Coste", i * 1.5}});
    }

    // The stored row as Codigo, Descripcion, Tipo, Cantidad, Coste ("NULL" when empty).
    QStringList fila(const QString& nombre, int linea) {
        const auto r = base().selectOne(
            QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? AND {Project.Linea} = ?"), {nombre, linea});
        if (!r) return {QStringLiteral("(no existe)")};
        QStringList v;
        for (const char* c : {"Codigo", "Descripcion", "Tipo", "Cantidad", "Coste"})
            v << (r->isNull(QLatin1String(c)) ? QStringLiteral("NULL") : r->value(QLatin1String(c)).toString());
        return v;
    }

    // Typing into the cost box while editing: the box gets the focus, its prepared text is
    // replaced by what is typed, and the box is left.
    static void escribirCoste(FrmCompVariables& e, const QString& tecleado) {
        e.MaskedEdit2_GotFocus();
        e.MaskedEdit2()->setText(tecleado);
        e.MaskedEdit2_LostFocus();
    }

    // The editor shown and active, editing the one row of the project, reference "R", with
    // the fields given.
    std::unique_ptr<FrmCompVariables> editarUnaFila(const Campos& campos) {
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        // The cost written as another program may leave it, every decimal of it: a row the
        // program adds keeps a Currency's four.
        Campos resto;
        for (const auto& campo : campos)
            if (campo.first != QLatin1String("Coste")) resto << campo;
        anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("R"), resto);
        for (const auto& campo : campos)
            if (campo.first == QLatin1String("Coste"))
                base().exec(QStringLiteral("UPDATE {Project} SET {Project:Coste} = ?"), {campo.second});
        prompts.clear();
        auto e = abrir();
        e->show();
        QApplication::setActiveWindow(e.get());
        testing_support::clic(e->Modificar());
        EXPECT_TRUE(enEdicion(*e));
        return e;
    }

    // "&Actualizar" pressed with the mouse, or by its key with the focus in `foco`.
    static void actualizar(FrmCompVariables& e, QWidget* foco, bool conRaton) {
        if (conRaton)
            testing_support::clic(e.actualiza());
        else
            testing_support::atajo(foco, Qt::Key_A);
    }

    static void tecla(QWidget* w, int key, const QString& texto) {
        QKeyEvent pulsada(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(w, &pulsada);
    }

    prompts::ScriptedPrompts prompts;
    AplicacionFalsa app;
};

}  // namespace

TEST_F(CompVariables, SinComponentes) {
    auto e = abrir();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Componentes Variables"));
    EXPECT_EQ(e->nombreFilas(), QStringLiteral("*Alfa"));
    EXPECT_EQ(cajas(*e), QStringList({"", "", "", "____", ""}));
    EXPECT_TRUE(e->Estado()->text().isEmpty());
    EXPECT_TRUE(enConsulta(*e));
    for (int i = 0; i < 4; ++i) e->Direc(i)->click();
    EXPECT_TRUE(e->Estado()->text().isEmpty());
    EXPECT_EQ(cajas(*e), QStringList({"", "", "", "____", ""}));

    e->Modificar()->click();
    EXPECT_EQ(e->Estado()->text(), QStringLiteral("Fichero Vacio. Añadir elementos."));
    EXPECT_TRUE(enConsulta(*e));
    // "&Borrar" with nothing to delete asks nothing.
    e->Borrar()->click();
    EXPECT_TRUE(prompts.calls().isEmpty());

    e->Anyadir()->click();
    EXPECT_TRUE(enEdicion(*e));
    EXPECT_EQ(e->lineaActual(), 1);
    EXPECT_EQ(cajas(*e), QStringList({" ", " ", " ", "0___", "0,00"}));
    EXPECT_EQ(volcado(base(), QStringLiteral("*Alfa")),
              QList<QStringList>({{"*Alfa", "1", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                   "NULL", "NULL", "NULL", "NULL"}}));
    EXPECT_TRUE(prompts.calls().isEmpty());
}

TEST_F(CompVariables, SoloSeVenLasFilasDelProyecto) {
    anyadirFila(base(), QStringLiteral("*Alfa"), 2, QStringLiteral("MIO"));
    anyadirFila(base(), QStringLiteral("*alfa"), 4, QStringLiteral("MIO2"));
    anyadirFila(base(), QStringLiteral("*Alfa2"), 1, QStringLiteral("OTRO"));
    anyadirFila(base(), QStringLiteral("*Beta"), 1, QStringLiteral("OTRO"));
    anyadirFila(base(), QStringLiteral("Alfa"), 1, QStringLiteral("SL270/1K"));
    anyadirFila(base(), QStringLiteral("Alfa"), 2, QStringLiteral("ALINEAR"));
    anyadirFila(base(), QStringLiteral("Alfa"), 3, QStringLiteral("TEXT"));
    auto e = abrir();
    EXPECT_EQ(e->lineas(), QVector<int>({2, 4}));
    EXPECT_EQ(e->ultima_linea(), 4);
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("MIO"));
    e->Direc(3)->click();
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("MIO2"));
}

TEST_F(CompVariables, MuestraUnaFila) {
    anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("REF1"),
                {{"Descripcion", "Armario"}, {"Tipo", "Caja"}, {"Cantidad", 12}, {"Coste", 1234.5}});
    anyadirFila(base(), QStringLiteral("*Alfa"), 2, QString(), {{"Cantidad", 7.0}, {"Coste", 0.125}});
    auto e = abrir();
    EXPECT_EQ(cajas(*e), QStringList({"REF1", "Armario", "Caja", "12__", "1234,50"}));
    e->Direc(2)->click();
    EXPECT_EQ(cajas(*e), QStringList({" ", " ", " ", "7___", "0,125"}));
}

TEST_F(CompVariables, NumerosDeLinea) {
    for (int l : {1, 2, 5}) anyadirFila(base(), QStringLiteral("*Alfa"), l, QStringLiteral("R%1").arg(l));
    auto e = abrir();
    EXPECT_EQ(e->ultima_linea(), 5);
    e->Anyadir()->click();
    EXPECT_EQ(e->lineaActual(), 6);
    e->Cancelar()->click();
    EXPECT_TRUE(enConsulta(*e));
    e->Anyadir()->click();
    EXPECT_EQ(e->lineaActual(), 7);
    e->Cancelar()->click();
    // A row "&Añadir" made stays stored, with only its name and line.
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 6), QStringList({"NULL", "NULL", "NULL", "NULL", "NULL"}));
    EXPECT_EQ(e->lineas(), QVector<int>({1, 2, 5, 6, 7}));

    // Deleted numbers are not reused while open; a new opening starts from the highest left.
    prompts.answer(prompts::Button::Yes);
    e->Direc(3)->click();
    e->Borrar()->click();
    e->Anyadir()->click();
    EXPECT_EQ(e->lineaActual(), 8);
    e->Cancelar()->click();
    e->Direc(3)->click();
    prompts.answer(prompts::Button::Yes);
    e->Borrar()->click();
    e = abrir();
    EXPECT_EQ(e->ultima_linea(), 6);
}

TEST_F(CompVariables, Navegacion) {
    tresFilas();
    auto e = abrir();
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("R1"));
    struct Paso {
        int boton;
        const char* referencia;
        const char* estado;
    } pasos[] = {
        {3, "R3", "Final de Fichero"}, {2, "R3", "Final de Fichero"}, {1, "R2", ""},
        {0, "R1", "Principio de Fichero"}, {1, "R1", "Principio de Fichero"}, {2, "R2", ""},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.boton);
        e->Direc(p.boton)->click();
        EXPECT_EQ(e->txtNombre()->text(), QString::fromLatin1(p.referencia));
        EXPECT_EQ(e->Estado()->text(), QString::fromUtf8(p.estado));
    }
    // In edit mode the navigation does nothing.
    e->Modificar()->click();
    ASSERT_TRUE(enEdicion(*e));
    for (int i = 0; i < 4; ++i) e->Direc(i)->click();
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("R2"));
    EXPECT_EQ(e->lineaActual(), 2);
    EXPECT_TRUE(e->Estado()->text().isEmpty());
}

TEST_F(CompVariables, ModificarYActualizar) {
    tresFilas();
    auto e = abrir();
    e->Direc(2)->click();
    e->Modificar()->click();
    ASSERT_TRUE(enEdicion(*e));
    // Nothing is written until "&Actualizar".
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 2), QStringList({"R2", "Desc 2", "T", "2", "3"}));
    e->txtNombre()->setText(QStringLiteral("NUEVA"));
    e->txtDescripcion()->setText(QStringLiteral("Cableado"));
    e->txtTipo()->clear();
    e->MaskedEdit1()->setText(QStringLiteral("1234"));
    escribirCoste(*e, QStringLiteral("99.9"));
    e->actualiza()->click();
    EXPECT_TRUE(enConsulta(*e));
    // An emptied box leaves its field empty.
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 2), QStringList({"NUEVA", "Cableado", "NULL", "1234", "99.9"}));
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1), QStringList({"R1", "Desc 1", "T", "1", "1.5"}));

    // "&Cancelar" writes nothing and leaves the boxes as typed.
    e->Modificar()->click();
    e->txtNombre()->setText(QStringLiteral("OTRA"));
    e->Cancelar()->click();
    EXPECT_TRUE(enConsulta(*e));
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("OTRA"));
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 2)[0], QStringLiteral("NUEVA"));
}

// An empty field shows a single blank; left untouched, the reference, the description and the
// type stay empty, as they were.
TEST_F(CompVariables, UnCampoVacioQueNoSeTocaSigueVacio) {
    anyadirFila(base(), QStringLiteral("*Alfa"), 1, QString(), {{"Descripcion", "D"}, {"Cantidad", 12}, {"Coste", 3.5}});
    auto e = abrir();
    EXPECT_EQ(cajas(*e), QStringList({" ", "D", " ", "12__", "3,50"}));
    e->Modificar()->click();
    e->actualiza()->click();
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1), QStringList({"NULL", "D", "NULL", "12", "3.5"}));
}

TEST_F(CompVariables, LaCajaDelCoste) {
    anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("R"), {{"Coste", 12.5}});
    auto e = abrir();
    e->Modificar()->click();

    // Getting the focus: the amount as it shows outside, its decimal comma, all selected.
    e->MaskedEdit2_GotFocus();
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("12,50"));
    EXPECT_EQ(e->MaskedEdit2()->selectedText(), e->MaskedEdit2()->text());
    // Leaving it untouched shows the amount again.
    e->MaskedEdit2_LostFocus();
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("12,50"));

    e->MaskedEdit2()->setText(QStringLiteral("0"));
    e->MaskedEdit2_GotFocus();
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("0,00"));
    e->MaskedEdit2_LostFocus();

    struct Caso {
        const char* tecleado;
        const char* mostrado;
        const char* guardado;
    } casos[] = {
        {"12.5", "12,50", "12.5"},
        {"", "0,00", "0"},
        {"7", "7,00", "7"},
        {"1234.567", "1234,567", "1234.567"},
        {"0.125", "0,125", "0.125"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        e->Modificar()->click();
        escribirCoste(*e, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(e->MaskedEdit2()->text(), QString::fromLatin1(c.mostrado));
        e->actualiza()->click();
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[4], QString::fromLatin1(c.guardado));
    }

    // "&Actualizar" pressed while the amount is still being typed reads it as shown on leaving.
    e->Modificar()->click();
    e->MaskedEdit2_GotFocus();
    e->MaskedEdit2()->setText(QStringLiteral("45.5") + QString(60, QLatin1Char('_')));
    e->actualiza()->click();
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[4], QStringLiteral("45.5"));
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("45,50"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A text of several marks put into the cost box by other means than typing reads as typing
// reads it: points between groups of three are thousands points and the amount shown is the
// amount stored; a text that reads as no amount stays as it is, and "&Actualizar" refuses it
// with the reason, storing nothing.
TEST_F(CompVariables, UnCosteConVariasMarcasSeLeeComoTecleado) {
    const struct {
        const char* puesto;
        const char* mostrado;
        const char* guardado;   // nullptr: refused by the save
    } casos[] = {
        {"1.234.567", "1234567,00", "1234567"},
        {"1.234,5", "1234,50", "1234.5"},
        {"1.2.3", "1.2.3", nullptr},
        {"12.50.", "12.50.", nullptr},
        {"1,234.5", "1,234.5", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puesto);
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("R"), {{"Coste", 2.0}});
        prompts.clear();
        auto e = abrir();
        e->Modificar()->click();
        escribirCoste(*e, QString::fromUtf8(c.puesto));
        EXPECT_EQ(e->MaskedEdit2()->text(), QString::fromUtf8(c.mostrado));
        e->txtNombre()->setText(QStringLiteral("CAMBIO"));
        e->actualiza()->click();
        if (c.guardado) {
            EXPECT_TRUE(prompts.messages().isEmpty());
            EXPECT_TRUE(enConsulta(*e));
            EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[0], QStringLiteral("CAMBIO"));
            EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[4], QString::fromUtf8(c.guardado));
        } else {
            EXPECT_EQ(prompts.messages(), QStringList{testing_support::coste::kMarcas});
            EXPECT_TRUE(enEdicion(*e));
            EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[0], QStringLiteral("R"));
            EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[4], QStringLiteral("2"));
        }
        e->close();
    }
}

// A decimal mark typed alone leaves no amount in the box: "&Actualizar" refuses it with the
// cost box's message for it, and stores nothing until the cost is typed again.
TEST_F(CompVariables, UnCosteSinCifrasSeRechazaConElMensajeDeLaCaja) {
    using testing_support::Entrada;
    auto e = editarUnaFila({{"Cantidad", 1}, {"Coste", 12.5}});
    testing_support::teclearEnCaja(e->MaskedEdit2(), e->MaskedEdit1(), Entrada::Tab, QStringLiteral("."), QString(),
                                   QStringLiteral(","), prompts);
    testing_support::clic(e->actualiza());
    EXPECT_EQ(prompts.messages(), QStringList{testing_support::coste::kSinCifras});
    EXPECT_TRUE(enEdicion(*e));
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[4], QStringLiteral("12.5"));

    prompts.clear();
    testing_support::teclearEnCaja(e->MaskedEdit2(), e->MaskedEdit1(), Entrada::Tab, QStringLiteral("3"), QString(),
                                   QStringLiteral("3,00"), prompts);
    testing_support::clic(e->actualiza());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(enConsulta(*e));
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[4], QStringLiteral("3"));
}

TEST_F(CompVariables, TeclasDelCoste) {
    struct Caso {
        int codigo;
        bool pasa;
    } casos[] = {{'0', true}, {'9', true}, {'.', true}, {8, true}, {',', true}, {'a', false},
                 {'-', false}, {' ', false}, {22, false}};
    auto e = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        int k = c.codigo;
        e->MaskedEdit2_KeyPress(k);
        EXPECT_EQ(k, c.pasa ? c.codigo : 0);
    }

    // Through the box itself.
    anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("R"));
    e = abrir();
    e->Modificar()->click();
    e->MaskedEdit2()->clear();
    tecla(e->MaskedEdit2(), Qt::Key_1, QStringLiteral("1"));
    tecla(e->MaskedEdit2(), Qt::Key_Comma, QStringLiteral(","));
    tecla(e->MaskedEdit2(), Qt::Key_Period, QStringLiteral("."));
    tecla(e->MaskedEdit2(), Qt::Key_A, QStringLiteral("a"));
    tecla(e->MaskedEdit2(), Qt::Key_5, QStringLiteral("5"));
    tecla(e->MaskedEdit2(), Qt::Key_6, QStringLiteral("6"));
    tecla(e->MaskedEdit2(), Qt::Key_Backspace, QStringLiteral("\b"));
    // The point after the decimal comma leaves no amount and is refused, and so is the letter.
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("1,5"));
}

TEST_F(CompVariables, LaCantidad) {
    anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("R"), {{"Cantidad", 55}});
    struct Caso {
        const char* que;
        int posicion;
        const char* tecleado;
        const char* guardado;
    } casos[] = {
        {"un 7 en la primera posicion", 0, "7", "7"},
        {"cuatro cifras", 0, "1234", "1234"},
        {"un 7 solo en la segunda posicion", 1, "7", "7"},
        {"12 tras dos huecos", 2, "12", "12"},
        {"vacia", 0, "", "0"},
    };
    auto e = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        e->Modificar()->click();
        e->MaskedEdit1()->clear();
        e->MaskedEdit1()->setCursorPosition(c.posicion);
        e->MaskedEdit1()->insert(QString::fromLatin1(c.tecleado));
        e->actualiza()->click();
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[3], QString::fromLatin1(c.guardado));
    }
}

// What is typed into the quantity and cost boxes, reached by the mouse or by the keyboard, is
// stored as the boxes show it, whether the save comes by the mouse or by its key.
TEST_F(CompVariables, LasCajasGuardanLoQueMuestran) {
    enum class Entrada { ClicEnMedio, ClicInicio, Tab };
    struct Caso {
        const char* que;
        Entrada entrada;
        const char* cantidad;
        const char* coste;
        bool guardarConRaton;
        QStringList guardado;   // Cantidad, Coste
    } casos[] = {
        {"clic en medio y ratón", Entrada::ClicEnMedio, "12", "3.5", true, {"12", "3.5"}},
        {"clic en medio y Alt+A", Entrada::ClicEnMedio, "12", "3.5", false, {"12", "3.5"}},
        // The figure typed goes in before the 0 shown, as one pasted there does.
        {"clic, Inicio y Alt+A", Entrada::ClicInicio, "7", "0.25", false, {"70", "0.25"}},
        {"Tab y Alt+A", Entrada::Tab, "1234", "1234.567", false, {"1234", "1234.567"}},
        {"Tab sin escribir el coste", Entrada::Tab, "9", "", false, {"9", "2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("R"), {{"Cantidad", 0}, {"Coste", 2.0}});
        auto e = abrir();
        e->show();
        QApplication::setActiveWindow(e.get());
        testing_support::clic(e->Modificar());
        ASSERT_TRUE(enEdicion(*e));

        QLineEdit* cantidad = e->MaskedEdit1();
        QLineEdit* coste = e->MaskedEdit2();
        if (c.entrada == Entrada::Tab) {
            testing_support::clic(e->txtTipo());
            tecla(e->txtTipo(), Qt::Key_Tab, QStringLiteral("\t"));
            ASSERT_TRUE(cantidad->hasFocus());
            // The event loop runs before the next key, and entering has selected all the box
            // shows, which what is typed replaces.
            QApplication::processEvents();
            ASSERT_EQ(cantidad->selectedText(), cantidad->displayText());
        } else {
            testing_support::clic(cantidad, cantidad->rect().center());
            if (c.entrada == Entrada::ClicInicio) tecla(cantidad, Qt::Key_Home, QString());
        }
        for (QChar d : QString::fromLatin1(c.cantidad)) tecla(cantidad, Qt::Key_0 + d.digitValue(), QString(d));

        if (c.entrada == Entrada::Tab) {
            tecla(cantidad, Qt::Key_Tab, QStringLiteral("\t"));
            ASSERT_TRUE(coste->hasFocus());
        } else {
            testing_support::clic(coste, QPoint(2, coste->height() / 2));
        }
        QApplication::processEvents();
        EXPECT_FALSE(coste->text().contains(QLatin1Char('_'))) << coste->text().toStdString();
        for (QChar d : QString::fromLatin1(c.coste))
            tecla(coste, d == QLatin1Char('.') ? int(Qt::Key_Period) : Qt::Key_0 + d.digitValue(), QString(d));

        actualizar(*e, coste, c.guardarConRaton);
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(prompts.messages(), QStringList());
        const QStringList guardado = fila(QStringLiteral("*Alfa"), 1).mid(3);
        EXPECT_EQ(guardado, c.guardado);
        e->close();
    }
}

// Whatever is typed or pasted into the cost box, however the box was entered and over whatever
// part of the amount, the box ends showing one amount, with every figure typed, and that amount
// is stored; what is no amount, or an amount its field cannot keep exactly, is refused at once,
// or by the save when it can still become one, with a message that says why.
TEST_F(CompVariables, CadaImporteTecleadoSeGuardaComoSeMuestra) {
    for (const auto& c : testing_support::casosImporte(testing_support::CampoCoste::Moneda)) {
        SCOPED_TRACE(c.nombre);
        auto e = editarUnaFila({{"Cantidad", 1}, {"Coste", c.antes}});
        testing_support::teclearEnCaja(e->MaskedEdit2(), e->MaskedEdit1(), c.entrada, QString::fromUtf8(c.tecleado),
                                       c.aviso, QString::fromUtf8(c.mostrado), prompts, c.via,
                                       c.avisoAlEntrar);
        prompts.clear();
        testing_support::clic(e->actualiza());
        EXPECT_EQ(prompts.messages(), c.avisoAlGuardar.isEmpty() ? QStringList() : QStringList{c.avisoAlGuardar});
        EXPECT_EQ(enEdicion(*e), !c.avisoAlGuardar.isEmpty());
        EXPECT_DOUBLE_EQ(fila(QStringLiteral("*Alfa"), 1)[4].toDouble(), c.guardado);
        if (!c.avisoAlGuardar.isEmpty()) {
            // The box refused is the one to mend.
            EXPECT_EQ(QApplication::focusWidget(), e->MaskedEdit2());
        }
        e->close();
    }
}

// Saved by its key, the cost box keeps the focus; emptied then, after "&Modificar", by any key
// that takes its text away, it shows "0,00" once saved, the amount stored, as an empty amount
// shows everywhere else.
TEST_F(CompVariables, UnCosteVaciadoSeMuestraComoElCeroQueSeGuarda) {
    for (const auto& c : testing_support::casosVaciado()) {
        SCOPED_TRACE(c.nombre);
        auto e = editarUnaFila({{"Cantidad", 1}, {"Coste", 12.5}});
        QLineEdit* coste = e->MaskedEdit2();
        testing_support::teclearEnCaja(coste, e->MaskedEdit1(), testing_support::Entrada::Tab, "3.5", {}, "3,50",
                                       prompts);
        testing_support::clic(coste);
        testing_support::atajo(coste, Qt::Key_A);
        ASSERT_TRUE(enConsulta(*e));
        ASSERT_TRUE(coste->hasFocus());
        testing_support::atajo(coste, Qt::Key_M);
        ASSERT_TRUE(enEdicion(*e));
        testing_support::vaciar(c);
        EXPECT_EQ(coste->text(), QString());
        actualizar(*e, coste, c.guardarConRaton);
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[4], QStringLiteral("0"));
        EXPECT_EQ(coste->text(), QStringLiteral("0,00"));
        e->close();
    }
}

// A text dropped on the cost box goes in where it falls, as if typed there; one holding what
// the box does not take is refused whole with the box's message.
TEST_F(CompVariables, UnImporteSoltadoEntraComoTecleado) {
    auto e = editarUnaFila({{"Cantidad", 1}, {"Coste", 12.5}});
    QLineEdit* coste = e->MaskedEdit2();
    // Dragged in and let go on the box's right end, after what it holds.
    auto soltar = [coste](const QString& texto) { testing_support::soltarEnCaja(coste, -1, texto); };
    testing_support::entrarEnCaja(coste, e->MaskedEdit1(), testing_support::Entrada::Tab);
    testing_support::teclear(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(coste->text(), QString());
    soltar(QStringLiteral("1.234,5"));
    EXPECT_EQ(coste->text(), QStringLiteral("1234,5"));
    soltar(QStringLiteral("7a"));
    EXPECT_EQ(prompts.messages(), QStringList{testing_support::coste::kCaracter});
    EXPECT_EQ(coste->text(), QStringLiteral("1234,5"));
    testing_support::teclear(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(coste->text(), QStringLiteral("1234,50"));
    testing_support::clic(e->actualiza());
    EXPECT_TRUE(enConsulta(*e));
    EXPECT_DOUBLE_EQ(fila(QStringLiteral("*Alfa"), 1)[4].toDouble(), 1234.5);
}

// A text dropped on the cost box while the user is in another box goes in where it falls in the
// amount shown, as if typed there, or is refused with the reason typing it would give; the box
// shows the amount as on leaving it, and the save stores it.
TEST_F(CompVariables, CadaImporteSoltadoEntraDondeCae) {
    for (const auto& c : testing_support::casosSoltado()) {
        SCOPED_TRACE(c.nombre);
        auto e = editarUnaFila({{"Cantidad", 1}, {"Coste", c.antes}});
        testing_support::clic(e->txtDescripcion());
        ASSERT_TRUE(e->txtDescripcion()->hasFocus());
        testing_support::soltarEnCaja(e->MaskedEdit2(), c.posicion, QString::fromUtf8(c.soltado));
        EXPECT_EQ(prompts.messages(), c.avisos);
        EXPECT_EQ(e->MaskedEdit2()->text(), QString::fromUtf8(c.mostrado));
        prompts.clear();
        testing_support::clic(e->actualiza());
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_DOUBLE_EQ(fila(QStringLiteral("*Alfa"), 1)[4].toDouble(), c.guardado);
        e->close();
    }
}

// The quantity box, showing 270: entered by Tab, by a click or with Ctrl+A, what it shows is
// selected and replaced by what is typed or pasted; a decimal mark, an exponent or a sign is
// refused with a message naming the box and saying it takes figures only, a fifth figure with
// one saying it holds four; a text pasted goes in whole or is refused so, never taken in part;
// the number shown is stored.
TEST_F(CompVariables, LaCantidadGuardaLoQueMuestraORechaza) {
    using testing_support::Entrada;
    using testing_support::Via;
    struct Caso {
        const char* que;
        Entrada entrada;
        Via via;
        const char* tecleado;
        QString aviso;
        const char* mostrado;
        const char* guardado;
    } casos[] = {
        {"Tab", Entrada::Tab, Via::Teclas, "5", {}, "5___", "5"},
        {"un clic", Entrada::Clic, Via::Teclas, "5", {}, "5___", "5"},
        {"Ctrl+A", Entrada::CtrlA, Via::Teclas, "7", {}, "7___", "7"},
        {"decimales", Entrada::Tab, Via::Teclas, "3.5", kCantidadSoloCifras, "3___", "3"},
        {"exponente", Entrada::Clic, Via::Teclas, "1e3", kCantidadSoloCifras, "1___", "1"},
        {"cinco cifras", Entrada::Tab, Via::Teclas, "12345", kCantidadCuatroCifras, "1234", "1234"},
        {"pegada", Entrada::Tab, Via::Pegar, "12", {}, "12__", "12"},
        {"cuatro cifras pegadas", Entrada::Clic, Via::Pegar, "1234", {}, "1234", "1234"},
        {"pegada con coma decimal", Entrada::Tab, Via::Pegar, "12,5", kCantidadSoloCifras, "270_", "270"},
        {"pegada bajo la unidad", Entrada::Clic, Via::Pegar, "0,5", kCantidadSoloCifras, "270_", "270"},
        {"cinco cifras pegadas", Entrada::Tab, Via::Pegar, "12345", kCantidadCuatroCifras, "270_", "270"},
        {"pegada con signo", Entrada::Tab, Via::Pegar, "-3", kCantidadSoloCifras, "270_", "270"},
        {"pegada con exponente", Entrada::CtrlA, Via::Pegar, "1e3", kCantidadSoloCifras, "270_", "270"},
        {"pegada con el menú", Entrada::Tab, Via::Menu, "12", {}, "12__", "12"},
        {"pegada con el menú con coma decimal", Entrada::Clic, Via::Menu, "12,5", kCantidadSoloCifras, "270_", "270"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto e = editarUnaFila({{"Cantidad", 270}, {"Coste", 2.0}});
        EXPECT_EQ(e->MaskedEdit1()->displayText(), QStringLiteral("270_"));
        testing_support::teclearEnCaja(e->MaskedEdit1(), e->txtTipo(), c.entrada, QString::fromLatin1(c.tecleado),
                                       c.aviso, QString::fromLatin1(c.mostrado), prompts, c.via);
        testing_support::clic(e->actualiza());
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[3], QString::fromLatin1(c.guardado));
        e->close();
    }
}

// A text dropped on the quantity box goes in whole where it falls, before the figures after it,
// or after the figures there when it falls beyond them; one it cannot take whole is refused
// with the reason typing it would give, and the box stays as it was. Dropped on a quantity
// shown whole, it replaces it, or is refused and leaves it shown.
TEST_F(CompVariables, UnaCantidadSoltadaEntraEnteraOSeRechaza) {
    struct Caso {
        const char* que;
        double antes;
        const char* soltado;
        bool alPrincipio;   // let go over the first figure, or past the end of the box
        QString aviso;
        const char* mostrado;
        const char* guardado;
    } casos[] = {
        {"tras las cifras", 270, "8", false, {}, "2708", "2708"},
        {"sobre la primera cifra", 270, "5", true, {}, "5270", "5270"},
        {"con coma decimal", 270, "1,5", false, kCantidadSoloCifras, "270_", "270"},
        {"con cifras de más y coma decimal", 270, "12,5", false, kCantidadCuatroCifras, "270_", "270"},
        {"con salto de línea", 270, "5\n", true, {}, "5270", "5270"},
        {"bajo la unidad", 270, "0,5", true, kCantidadSoloCifras, "270_", "270"},
        {"con signo", 270, "-3", false, kCantidadSoloCifras, "270_", "270"},
        {"con exponente", 270, "1e3", false, kCantidadSoloCifras, "270_", "270"},
        {"una cifra de más", 270, "12", false, kCantidadCuatroCifras, "270_", "270"},
        {"sobre una cantidad entera", 8388607.5, "12", true, {}, "12__", "12"},
        {"con coma sobre una cantidad entera", 8388607.5, "1,5", false, kCantidadSoloCifras, "8388607,5",
         "8388607.5"},
        {"cinco cifras sobre una cantidad entera", 8388607.5, "12345", false, kCantidadCuatroCifras, "8388607,5",
         "8388607.5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto e = editarUnaFila({{"Cantidad", c.antes}, {"Coste", 2.0}});
        QLineEdit* cantidad = e->MaskedEdit1();
        testing_support::soltarEnCaja(cantidad, c.alPrincipio ? 0 : -1, QString::fromLatin1(c.soltado));
        EXPECT_EQ(prompts.messages(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
        EXPECT_EQ(cantidad->displayText(), QString::fromLatin1(c.mostrado));
        testing_support::clic(e->actualiza());
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[3], QString::fromLatin1(c.guardado));
        e->close();
    }
}

// What is typed or pasted into the quantity box goes in where the cursor stands, or in place of
// what is selected, the figures after it staying after it, so that the same figures typed or
// pasted give the same quantity; what the box cannot take whole is refused with the reason
// typing it would give (a figure beyond the fourth, then a character that is no figure);
// blanks and line breaks around it are none of it, and nothing pasted changes nothing. Ctrl+V
// and the context menu's "Pegar" alike.
TEST_F(CompVariables, LoTecleadoOPegadoEnLaCantidadEntraDondeEstaElCursor) {
    using testing_support::Via;
    struct Caso {
        const char* que;
        double antes;
        int desde, hasta;   // the selection pasted over; -1: what entering the box selects
        Via via;
        const char* puesto;   // typed or pasted
        QString aviso;
        const char* mostrado;
        const char* guardado;
    } casos[] = {
        {"antes de la primera cifra", 12, 0, 0, Via::Pegar, "34", {}, "3412", "3412"},
        {"antes de la primera cifra con el menú", 12, 0, 0, Via::Menu, "34", {}, "3412", "3412"},
        {"entre las cifras", 12, 1, 1, Via::Pegar, "5", {}, "152_", "152"},
        {"sobre la primera cifra", 12, 0, 1, Via::Pegar, "345", {}, "3452", "3452"},
        {"tras las cifras", 12, 2, 2, Via::Pegar, "34", {}, "1234", "1234"},
        {"en un hueco tras las cifras", 12, 3, 3, Via::Pegar, "7", {}, "127_", "127"},
        {"cifras de más antes de la primera", 12, 0, 0, Via::Pegar, "345", kCantidadCuatroCifras, "12__", "12"},
        {"cifras de más y una letra", 12, 2, 2, Via::Pegar, "345x", kCantidadCuatroCifras, "12__", "12"},
        {"una letra antes de cifras de más", 12, 2, 2, Via::Pegar, "3x45", kCantidadSoloCifras, "12__", "12"},
        {"con salto de línea", 12, 2, 2, Via::Pegar, "34\n", {}, "1234", "1234"},
        {"con blancos alrededor con el menú", 12, 0, 0, Via::Menu, " 9\t", {}, "912_", "912"},
        {"con un blanco dentro", 12, 2, 2, Via::Pegar, "3 4", kCantidadSoloCifras, "12__", "12"},
        {"nada", 12, -1, -1, Via::Pegar, "", {}, "12__", "12"},
        {"solo blancos", 12, 0, 2, Via::Pegar, " \r\n", {}, "12__", "12"},
        {"nada sobre una cantidad entera", 12.5, -1, -1, Via::Pegar, "", {}, "12,5", "12.5"},
        // Typed, the figures go in as pasted; a fifth figure is refused saying the box holds
        // four, the figures typed before it staying.
        {"tecleada antes de la primera cifra", 123, 0, 0, Via::Teclas, "5", {}, "5123", "5123"},
        {"pegada antes de la primera cifra de tres", 123, 0, 0, Via::Pegar, "5", {}, "5123", "5123"},
        {"tecleadas antes de la primera cifra", 12, 0, 0, Via::Teclas, "34", {}, "3412", "3412"},
        {"tecleada entre las cifras", 12, 1, 1, Via::Teclas, "5", {}, "152_", "152"},
        {"tecleadas sobre la primera cifra", 12, 0, 1, Via::Teclas, "345", {}, "3452", "3452"},
        {"tecleada en un hueco tras las cifras", 12, 3, 3, Via::Teclas, "7", {}, "127_", "127"},
        {"tecleada sobre todas", 12, 0, 4, Via::Teclas, "9", {}, "9___", "9"},
        {"una quinta cifra tecleada antes de la primera", 1234, 0, 0, Via::Teclas, "5", kCantidadCuatroCifras, "1234",
         "1234"},
        {"una quinta cifra pegada antes de la primera", 1234, 0, 0, Via::Pegar, "5", kCantidadCuatroCifras, "1234",
         "1234"},
        {"cifras de más tecleadas antes de la primera", 12, 0, 0, Via::Teclas, "345", kCantidadCuatroCifras, "3412",
         "3412"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto e = editarUnaFila({{"Cantidad", c.antes}, {"Coste", 2.0}});
        QLineEdit* cantidad = e->MaskedEdit1();
        testing_support::entrarEnCaja(cantidad, e->txtTipo(), testing_support::Entrada::Tab);
        ASSERT_EQ(QApplication::focusWidget(), cantidad);
        if (c.desde >= 0) cantidad->setSelection(c.desde, c.hasta - c.desde);
        const bool avisado = c.via == Via::Menu    ? testing_support::pegarConElMenuHastaAviso(c.puesto, prompts)
                             : c.via == Via::Pegar ? testing_support::pegarHastaAviso(c.puesto, prompts)
                                                   : testing_support::escribirHastaAviso(c.puesto, prompts);
        EXPECT_EQ(avisado, !c.aviso.isEmpty());
        EXPECT_EQ(prompts.messages(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
        EXPECT_EQ(cantidad->displayText(), QString::fromUtf8(c.mostrado));
        testing_support::clic(e->actualiza());
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[3], QString::fromLatin1(c.guardado));
        e->close();
    }
}

// A stored quantity longer than the box's four places shows whole, its first figure and its
// last one both inside the box.
TEST_F(CompVariables, UnaCantidadLargaSeVeEntera) {
    for (const double cantidad : {8388607.5, 12345.0, 1.00390625, -3.0, 1e20}) {
        SCOPED_TRACE(cantidad);
        auto e = editarUnaFila({{"Cantidad", cantidad}, {"Coste", 2.0}});
        testing_support::seVeEntero(e->MaskedEdit1());
        e->close();
    }
}

// The largest cost the field holds shows whole, stored or typed, and so does one of fifteen
// figures with its decimals, once the box is left.
TEST_F(CompVariables, UnCosteLargoSeVeEntero) {
    for (const double coste : {922337203685477.0, 12345678901.2345}) {
        SCOPED_TRACE(coste);
        auto e = editarUnaFila({{"Cantidad", 1}, {"Coste", coste}});
        testing_support::seVeEntero(e->MaskedEdit2());
        const QString mostrado = e->MaskedEdit2()->text();
        testing_support::teclearEnCaja(e->MaskedEdit2(), e->MaskedEdit1(), testing_support::Entrada::Tab, "7", {},
                                       "7,00", prompts);
        testing_support::teclearEnCaja(e->MaskedEdit2(), e->MaskedEdit1(), testing_support::Entrada::Tab, mostrado,
                                       {}, mostrado, prompts);
        testing_support::seVeEntero(e->MaskedEdit2());
        e->close();
    }
}

// The reference is a code: typed into the box that shows the blank of an empty field, or with
// blanks around it, it is stored without them.
TEST_F(CompVariables, LaReferenciaSeGuardaSinBlancos) {
    struct Caso {
        const char* que;
        bool conTab;
        const char* tecleado;
        const char* guardado;
    } casos[] = {
        {"un clic en el blanco", false, "VAR-1", "VAR-1"},
        {"por Tab", true, "VAR-2", "VAR-2"},
        {"con blancos alrededor", false, "  VAR-3  ", "VAR-3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        anyadirFila(base(), QStringLiteral("*Alfa"), 1, QString(), {{"Cantidad", 1}});
        auto e = abrir();
        e->show();
        QApplication::setActiveWindow(e.get());
        ASSERT_EQ(e->txtNombre()->text(), QStringLiteral(" "));
        testing_support::clic(e->Modificar());
        if (c.conTab)
            testing_support::entrarEnCaja(e->txtNombre(), e->Direc(2), testing_support::Entrada::Tab);
        else
            testing_support::clic(e->txtNombre(), QPoint(e->txtNombre()->width() - 4, e->txtNombre()->height() / 2));
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), e->txtNombre());
        testing_support::escribirHastaAviso(QString::fromLatin1(c.tecleado), prompts);
        testing_support::clic(e->actualiza());
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), 1)[0], QString::fromLatin1(c.guardado));
        e->close();
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The editor is modal: Tab reaches the reference, the buttons and the navigation while
// browsing, and the space bar browses the rows.
TEST_F(CompVariables, SeRecorreConElTeclado) {
    tresFilas();
    auto e = abrir();
    e->show();
    QApplication::setActiveWindow(e.get());
    const QList<QWidget*> orden = {e->Modificar(), e->Encontrar(), e->Anyadir(), e->Borrar(), e->Salir(),
                                   e->Direc(1),    e->Direc(0),    e->Direc(3),  e->Direc(2), e->txtNombre()};
    EXPECT_EQ(testing_support::recorrerConTab(e->txtNombre(), orden.size()), orden);
    e->Direc(3)->setFocus();
    testing_support::teclear(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("R3"));
    EXPECT_EQ(e->Estado()->text(), FrmCompVariables::kFinal);
    e->close();
}

// Escape is the way out the editor shows: while a row is edited it is "&Cancelar" (nothing is
// written, the editor stays, in browse mode), while browsing it is "&Salir".
TEST_F(CompVariables, EscapeCancelaLaEdicionYLuegoSale) {
    tresFilas();
    auto e = abrir();
    e->show();
    QApplication::setActiveWindow(e.get());
    const struct {
        const char* boton;
        int letra;
        bool anyade;
    } ediciones[] = {{"&Modificar", Qt::Key_M, false}, {"&Añadir", Qt::Key_A, true}};
    for (const auto& c : ediciones) {
        SCOPED_TRACE(c.boton);
        const int filas = e->lineas().size();
        testing_support::atajo(e->txtNombre(), c.letra);
        ASSERT_TRUE(enEdicion(*e));
        const std::optional<int> linea = e->lineaActual();
        ASSERT_TRUE(linea.has_value());
        const QStringList guardada = fila(QStringLiteral("*Alfa"), *linea);
        e->txtDescripcion()->setFocus(Qt::TabFocusReason);
        e->txtDescripcion()->setText(QStringLiteral("tecleado"));
        testing_support::tecla(e.get(), Qt::Key_Escape);
        EXPECT_TRUE(e->isVisible()) << "the edit is cancelled, the editor stays";
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(fila(QStringLiteral("*Alfa"), *linea), guardada) << "nothing typed was written";
        // "&Añadir" has stored its row on entering the edit, as it always does.
        EXPECT_EQ(e->lineas().size(), filas + (c.anyade ? 1 : 0));
    }
    testing_support::tecla(e.get(), Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

TEST_F(CompVariables, Borrar) {
    tresFilas();
    auto e = abrir();
    e->Direc(2)->click();

    prompts.answer(prompts::Button::No);
    e->Borrar()->click();
    ASSERT_EQ(prompts.calls().size(), 1);
    const prompts::PromptCall& q = prompts.calls()[0];
    EXPECT_EQ(q.text, QStringLiteral("¿Desea Borrar el Registro Actual?"));
    EXPECT_EQ(q.title, QStringLiteral("Componentes Variables"));
    EXPECT_EQ(q.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, prompts::Button::No);
    EXPECT_EQ(q.icon, prompts::Icon::Question);
    EXPECT_EQ(e->lineas(), QVector<int>({1, 2, 3}));

    // The second of three: the first is shown afterwards.
    prompts.answer(prompts::Button::Yes);
    e->Borrar()->click();
    EXPECT_EQ(e->lineas(), QVector<int>({1, 3}));
    EXPECT_EQ(fila(QStringLiteral("*Alfa"), 2), QStringList{QStringLiteral("(no existe)")});
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("R1"));

    for (int i = 0; i < 2; ++i) {
        prompts.answer(prompts::Button::Yes);
        e->Borrar()->click();
    }
    EXPECT_TRUE(volcado(base(), QStringLiteral("*Alfa")).isEmpty());
    EXPECT_EQ(cajas(*e), QStringList({"", "", "", "____", ""}));
    e->Modificar()->click();
    EXPECT_EQ(e->Estado()->text(), QStringLiteral("Fichero Vacio. Añadir elementos."));
    EXPECT_TRUE(enConsulta(*e));
}

TEST_F(CompVariables, AnyadirQueFalla) {
    struct Caso {
        const char* que;
        QString proyecto;
        int lineaExistente;
        int ultimaDespues;
    } casos[] = {
        // "*" and 30 characters do not fit the name field.
        {"un nombre de 30 caracteres", QString(30, QLatin1Char('N')), 0, 1},
        {"la linea ya en el maximo", QStringLiteral("Alfa"), 32767, 32767},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        prompts.clear();
        app.estado().nombre_proyecto = c.proyecto;
        if (c.lineaExistente) anyadirFila(base(), QStringLiteral("*") + c.proyecto, c.lineaExistente, QStringLiteral("R"));
        auto e = abrir();
        const int antes = base().rowCount(QStringLiteral("Project"));
        e->Anyadir()->click();
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Error insertando el elemento")});
        EXPECT_EQ(base().rowCount(QStringLiteral("Project")), antes);
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(e->ultima_linea(), c.ultimaDespues);
    }
}

TEST_F(CompVariables, UnNombreConApostrofe) {
    app.estado().nombre_proyecto = QStringLiteral("Sant Pere d'Osor");
    anyadirFila(base(), QStringLiteral("*Sant Pere d'Osor"), 1, QStringLiteral("R1"));
    auto e = abrir();
    EXPECT_EQ(e->txtNombre()->text(), QStringLiteral("R1"));
    e->Anyadir()->click();
    e->txtNombre()->setText(QStringLiteral("R2"));
    e->actualiza()->click();
    EXPECT_EQ(fila(QStringLiteral("*Sant Pere d'Osor"), 2)[0], QStringLiteral("R2"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CompVariables, EnConsultaElFocoPasaAModificar) {
    anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("R"), {{"Coste", 2.0}});
    auto e = abrir();
    e->show();
    QApplication::setActiveWindow(e.get());
    for (QLineEdit* caja : {e->txtDescripcion(), e->txtTipo(), e->MaskedEdit1(), e->MaskedEdit2()}) {
        caja->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(e->Modificar()->hasFocus());
    }
    e->txtNombre()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(e->txtNombre()->hasFocus());
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("2,00"));

    // In edit mode the boxes keep the focus; the cost box prepares its text and gives it back
    // formatted when left.
    e->Modificar()->click();
    e->MaskedEdit2()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(e->MaskedEdit2()->hasFocus());
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("2,00"));
    e->txtTipo()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(e->txtTipo()->hasFocus());
    EXPECT_EQ(e->MaskedEdit2()->text(), QStringLiteral("2,00"));
    e->close();
}

TEST_F(CompVariables, LaEntradaDelMenuLoMuestraModal) {
    tresFilas();
    QStringList visto;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* e = qobject_cast<FrmCompVariables*>(w);
            if (!e || !e->isVisible()) continue;
            visto << e->windowTitle() << QString::number(e->isModal()) << e->txtNombre()->text()
                  << QString::number(e->lineas().size());
            e->Salir()->click();
        }
    });
    vigia.start(10);
    projects::mnuCompVariables_Click(app);
    vigia.stop();
    EXPECT_EQ(visto, QStringList({"Componentes Variables", "1", "R1", "3"}));
}

namespace {

// A stored value exactly: "NULL", a text in quotes, or a number with all its figures.
QString exacto(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QString) return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    return QString::number(v.toDouble(), 'g', 17);
}

// A row's Codigo, Descripcion, Tipo, Cantidad and Coste exactly as the database gives them back.
QStringList valoresDe(db::Database& base, int linea) {
    const auto r = base.selectOne(QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? AND {Project.Linea} = ?"),
                                  {QStringLiteral("*Alfa"), linea});
    QStringList v;
    if (!r) return v;
    for (const char* c : {"Codigo", "Descripcion", "Tipo", "Cantidad", "Coste"})
        v << (r->isNull(QLatin1String(c)) ? QStringLiteral("NULL") : exacto(r->value(QLatin1String(c))));
    return v;
}

}  // namespace

// The user changes one text of a row and stores it: every other field is stored exactly as it
// was, whatever the boxes can take: a quantity with decimals, of more than four figures or
// negative (shown whole, not cut to its first digits), an empty field (shown as a blank, or
// as 0 or "0,00", and left empty), a reference with blanks around it, a description longer
// than the box takes by typing (shown whole), a cost with four decimals.
TEST_F(CompVariables, LoQueNoSeCambiaSeGuardaComoEstaba) {
    enum class Cambia { Descripcion, Tipo, Referencia };
    const QString larga = QStringLiteral("Cableado de la centralización desde la caja general de protección hasta el "
                                         "embarrado, con sus bornes");
    ASSERT_GT(larga.size(), 50);
    const struct {
        const char* que;
        QString codigo;
        Campos campos;
        const char* cantidadMostrada;
        Cambia cambia;
    } casos[] = {
        {"cantidad con decimales", "R", {{"Cantidad", 12.5}, {"Coste", 3.5}, {"Tipo", "T"}}, "12,5", Cambia::Descripcion},
        {"cantidad de cinco cifras", "R", {{"Cantidad", 12345.0}, {"Descripcion", "D"}}, "12345", Cambia::Tipo},
        {"cantidad negativa", "R", {{"Cantidad", -3.0}}, "-3", Cambia::Descripcion},
        {"cantidad de milésimas", "R", {{"Cantidad", 0.004}}, "0,004", Cambia::Referencia},
        // A double's every figure, also where a single would hold the same value.
        {"cantidad de precisión doble", "R", {{"Cantidad", 8388607.5}}, "8388607,5", Cambia::Descripcion},
        {"cantidad de ocho decimales", "R", {{"Cantidad", 1.00390625}}, "1,00390625", Cambia::Tipo},
        {"cantidad enorme", "R", {{"Cantidad", 1e20}}, "100000000000000000000", Cambia::Descripcion},
        {"cantidad entera", "R", {{"Cantidad", 12.0}, {"Coste", 1.2346}}, "12__", Cambia::Descripcion},
        {"cantidad de cuatro cifras", "R", {{"Cantidad", 9999.0}}, "9999", Cambia::Descripcion},
        {"todo vacío", QString(), {}, "0___", Cambia::Descripcion},
        {"tipo vacío", "R", {{"Cantidad", 2.0}, {"Descripcion", "D"}}, "2___", Cambia::Descripcion},
        {"referencia con blancos", " R-1 ", {{"Cantidad", 1.0}}, "1___", Cambia::Descripcion},
        {"descripción larga", "R", {{"Cantidad", 1.0}, {"Descripcion", larga}}, "1___", Cambia::Tipo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto e = editarUnaFila({});
        e->close();
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        anyadirFila(base(), QStringLiteral("*Alfa"), 1, c.codigo, c.campos);
        QStringList esperado = valoresDe(base(), 1);
        e = abrir();
        e->show();
        QApplication::setActiveWindow(e.get());
        EXPECT_EQ(e->MaskedEdit1()->displayText(), QString::fromUtf8(c.cantidadMostrada));
        for (const auto& [campo, valor] : c.campos)
            if (campo == QLatin1String("Descripcion")) {
                EXPECT_EQ(e->txtDescripcion()->text(), valor.toString());
            }
        testing_support::clic(e->Modificar());
        ASSERT_TRUE(enEdicion(*e));

        const struct {
            QLineEdit* caja;
            int campo;
        } cambios[] = {{e->txtDescripcion(), 1}, {e->txtTipo(), 2}, {e->txtNombre(), 0}};
        const auto& cambio = cambios[int(c.cambia)];
        testing_support::clic(cambio.caja);
        testing_support::teclear(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        testing_support::escribirHastaAviso(QStringLiteral("Cambiada"), prompts);
        testing_support::clic(e->actualiza());
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        esperado[cambio.campo] = QStringLiteral("\"Cambiada\"");
        EXPECT_EQ(valoresDe(base(), 1), esperado);
        e->close();
    }
}

// A quantity the box cannot take by typing (12,5) is shown whole; what the user types replaces
// all of it, as in a box entered with all it shows selected: a figure typed or pasted goes in
// on the first place, Backspace, Delete or Ctrl+X empties the box, wherever the cursor stood;
// what the box does not take is refused with its message and the quantity stays as stored.
// Leaving the box untouched keeps it.
TEST_F(CompVariables, UnaCantidadQueLaCajaNoTomaSeMuestraEnteraYSeSustituyeEntera) {
    using testing_support::Entrada;
    using testing_support::Via;
    const struct {
        const char* que;
        Entrada entrada;
        int tecla;       // a key that types nothing (Backspace, Delete, Ctrl+X), or 0
        Qt::KeyboardModifiers mod;
        Via via;
        const char* tecleado;
        QString aviso;
        const char* mostrado;
        QVariant guardado;
    } casos[] = {
        {"una cifra por Tab", Entrada::Tab, 0, {}, Via::Teclas, "5", {}, "5___", 5.0},
        {"cifras por un clic", Entrada::Clic, 0, {}, Via::Teclas, "37", {}, "37__", 37.0},
        {"Ctrl+A y una cifra", Entrada::CtrlA, 0, {}, Via::Teclas, "8", {}, "8___", 8.0},
        {"cifras pegadas", Entrada::Tab, 0, {}, Via::Pegar, "64", {}, "64__", 64.0},
        {"pegada con coma decimal", Entrada::Tab, 0, {}, Via::Pegar, "1,5", kCantidadSoloCifras, "12,5", 12.5},
        {"cinco cifras pegadas", Entrada::Clic, 0, {}, Via::Pegar, "12345", kCantidadCuatroCifras, "12,5", 12.5},
        {"cifras pegadas con el menú", Entrada::Tab, 0, {}, Via::Menu, "64", {}, "64__", 64.0},
        {"coma pegada con el menú", Entrada::Clic, 0, {}, Via::Menu, "1,5", kCantidadSoloCifras, "12,5", 12.5},
        {"Retroceso", Entrada::Clic, Qt::Key_Backspace, {}, Via::Teclas, "", {}, "____", 0.0},
        {"Suprimir", Entrada::Tab, Qt::Key_Delete, {}, Via::Teclas, "", {}, "____", 0.0},
        {"Ctrl+X", Entrada::Clic, Qt::Key_X, Qt::ControlModifier, Via::Teclas, "", {}, "____", 0.0},
        {"una letra", Entrada::Clic, 0, {}, Via::Teclas, "a", kCantidadSoloCifras, "12,5", 12.5},
        {"una coma", Entrada::Tab, 0, {}, Via::Teclas, ",", kCantidadSoloCifras, "12,5", 12.5},
        {"un signo", Entrada::Tab, 0, {}, Via::Teclas, "-", kCantidadSoloCifras, "12,5", 12.5},
        {"entrar y salir", Entrada::Tab, 0, {}, Via::Teclas, "", {}, "12,5", 12.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto e = editarUnaFila({{"Cantidad", 12.5}, {"Coste", 2.0}});
        QLineEdit* cantidad = e->MaskedEdit1();
        EXPECT_EQ(cantidad->displayText(), QStringLiteral("12,5"));
        if (c.tecla) {
            testing_support::entrarEnCaja(cantidad, e->txtTipo(), c.entrada);
            ASSERT_EQ(QApplication::focusWidget(), cantidad);
            // Whatever stood where the cursor was, the key empties the box.
            cantidad->setCursorPosition(2);
            testing_support::teclear(c.tecla, QString(), c.mod);
            testing_support::teclear(Qt::Key_Tab, QStringLiteral("\t"));
            EXPECT_EQ(cantidad->displayText(), QString::fromLatin1(c.mostrado));
            EXPECT_TRUE(prompts.messages().isEmpty());
        } else {
            testing_support::teclearEnCaja(cantidad, e->txtTipo(), c.entrada, QString::fromLatin1(c.tecleado),
                                           c.aviso, QString::fromLatin1(c.mostrado), prompts,
                                           c.via);
        }
        testing_support::clic(e->actualiza());
        EXPECT_TRUE(enConsulta(*e));
        EXPECT_EQ(valoresDe(base(), 1).value(3), exacto(c.guardado));
        e->close();
    }
}
