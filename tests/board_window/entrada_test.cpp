// The design dialog: its company list and count rows, the rules of its count boxes and spin
// buttons, and Aceptar_Click, which makes and designs a board, on the sample database.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>

#include "board/board_model.h"
#include "board/conmutadores_modelo.h"
#include "board_window/entrada.h"
#include "board_window/textos.h"
#include "common/eventos.h"
#include "common/prompts_con_accion.h"
#include "common/teclear.h"
#include "design/disenyo.h"
#include "design/seleccion.h"
#include "prueba_ventanas.h"

namespace bw_test {
namespace {

using board_window::Entrada;
using board_window::Pizarra;

// The components of a board's grid, column by column from the bottom.
std::vector<QStringList> etiquetas(const board::BoardModel& m) {
    std::vector<QStringList> r;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c) {
        QStringList col;
        for (int f = 1; f <= m.rejilla.filas_columna(c); ++f) col << m.caja_en(f, c).tag;
        r.push_back(col);
    }
    return r;
}

class EntradaPrueba : public ::testing::Test {
protected:
    void SetUp() override { app.arrancar(); }

    Entrada& dialogo() { return app.ventanas->cargarEntrada(); }

    // Fills the dialog and presses Aceptar.
    Pizarra* disenyar(const QString& cia, const QString& mono, const QString& tri, const QString& ar) {
        return app.disenyar(cia, mono, tri, ar);
    }

    // What the design gives for the same company and counts on a board of its own.
    std::vector<QStringList> referencia(const QString& cia, const QStringList& cuentas) {
        board::BoardModel m;
        board::EstadoPrograma e;
        e.cia = cia;
        e.ruta_app = app.estado_.ruta_app;
        e.escalar = e.escalar_old = QStringLiteral("100");
        e.automatico = {true, true};
        m.elementos = {cuentas[0], cuentas[1], cuentas[2]};
        board::ConmutadoresModelo conmutadores(m, e);
        EXPECT_TRUE(design::disenyo_automatico(m, e, app.muestra.db(), conmutadores));
        return etiquetas(m);
    }

    prompts::ScriptedPrompts prompts;
    LineaEstado linea;
    AppPrueba app;
};

TEST_F(EntradaPrueba, LaListaDeCompaniasVaEnOrdenDeCodigo) {
    linea.textos.clear();
    Entrada& d = dialogo();
    EXPECT_EQ(d.windowTitle(), board_window::kCaptionEntrada);
    EXPECT_EQ(linea.textos.first(), board_window::kCargandoEntrada + prompts::kWaitSuffix);
    QStringList codigos;
    for (int i = 0; i < d.companyia()->count(); ++i) codigos << d.companyia()->itemText(i);
    EXPECT_EQ(codigos, (QStringList{"ENX", "IBX", "NRT", "OLV", "VLT"}));
    EXPECT_EQ(d.companyia()->currentText(), QStringLiteral("ENX"));
    EXPECT_EQ(d.descripcion()->text(), QStringLiteral("Enexa Distribución Eléctrica"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.campo(i)->text(), QStringLiteral("0"));
}

// Every control stays where the form puts it whatever count rows the company hides: a click
// meant for a count box never lands on "Aceptar" (which would design a board).
TEST_F(EntradaPrueba, LosControlesNoSeMuevenAlOcultarseUnaFila) {
    Entrada& d = dialogo();
    d.show();
    const auto posiciones = [&d] {
        std::map<QString, QRect> r;
        for (QWidget* w : d.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && w->parentWidget() == &d)
                r[w->objectName()] = w->geometry();
        r[QStringLiteral("ventana")] = d.rect();
        return r;
    };
    d.companyia()->setEditText(QStringLiteral("ENX"));
    QApplication::processEvents();
    const auto todas = posiciones();
    ASSERT_TRUE(todas.count(QStringLiteral("Aceptar")));
    for (const char* cia : {"OLV", "VLT", "XX", "ENX"}) {
        SCOPED_TRACE(cia);
        d.companyia()->setEditText(QString::fromLatin1(cia));
        QApplication::processEvents();
        for (const auto& [nombre, sitio] : posiciones()) {
            ASSERT_TRUE(todas.count(nombre)) << nombre.toStdString();
            EXPECT_EQ(sitio, todas.at(nombre)) << nombre.toStdString();
        }
    }
    // OLV hides the three-phase row: a click where its box stood does nothing.
    d.companyia()->setEditText(QStringLiteral("OLV"));
    QApplication::processEvents();
    ASSERT_FALSE(d.filaVisible(1));
    const QPoint donde = todas.at(QStringLiteral("Campo1")).center();
    QWidget* bajo = d.childAt(donde);
    EXPECT_TRUE(bajo == nullptr || bajo == &d || bajo->objectName() != QStringLiteral("Aceptar"));
    EXPECT_TRUE(app.principal_.lista.isEmpty());
}

// Each company shows the count rows it asks for; a code not in the table empties the
// description and leaves the rows.
TEST_F(EntradaPrueba, LasFilasDeCuentaSegunLaCompania) {
    const struct {
        QString cia;
        bool filas[3];
        QString descripcion;
    } casos[] = {
        {"OLV", {true, false, true}, "Olivarda Energía"},
        {"VLT", {true, true, false}, "Voltia Suministros"},
        {"ENX", {true, true, true}, "Enexa Distribución Eléctrica"},
        {"olv", {true, false, true}, "Olivarda Energía"},
        {"XX", {true, false, true}, ""},
    };
    Entrada& d = dialogo();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cia.toStdString());
        d.companyia()->setEditText(c.cia);
        EXPECT_EQ(d.descripcion()->text(), c.descripcion);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(d.filaVisible(i), c.filas[i]) << i;
    }
}

TEST_F(EntradaPrueba, AlDejarUnaCuentaQuedaUnNumeroDeCeroADoscientos) {
    const struct {
        QString escrito, queda;
    } casos[] = {{"250", "200"}, {"-3", "0"}, {"", "0"}, {"abc", "0"}, {"12x", "0"},
                 {"12", "12"},   {"200", "200"}, {"0", "0"}, {"201", "200"}};
    Entrada& d = dialogo();
    for (const auto& c : casos) {
        d.campo(1)->setText(c.escrito);
        d.Campo_LostFocus(1);
        EXPECT_EQ(d.campo(1)->text(), c.queda) << c.escrito.toStdString();
    }
    // Entering a count box empties it and shows its hint.
    d.campo(2)->setText(QStringLiteral("7"));
    linea.textos.clear();
    d.Campo_GotFocus(2);
    EXPECT_TRUE(d.campo(2)->text().isEmpty());
    EXPECT_EQ(linea.textos, QStringList{board_window::kAyudaActRea});
}

// A count is a whole number: a decimal mark, an exponent or any other character that is no
// figure is refused as it is typed, with a message that names the box, and the board is
// designed with the counts the boxes show. (Entering a count box empties it: each is entered
// once, by Tab from the one before.)
TEST_F(EntradaPrueba, LasCuentasSoloTomanNumerosEnteros) {
    using testing_support::escribirHastaAviso;
    using testing_support::teclear;
    const struct {
        const char* tecleado;
        const char* aviso;
        const char* queda;
    } casos[] = {
        {"8.5", "Introduzca el Nº de Contadores Monofásicos correctamente: sólo cifras, sin decimales.", "8"},
        {"2e1", "Introduzca el Nº de Contadores Trifásicos correctamente: sólo cifras, sin decimales.", "2"},
        {"1,5", "Introduzca el Nº de Contadores Activa / Reactiva correctamente: sólo cifras, sin decimales.", "1"},
    };
    Entrada& d = dialogo();
    d.show();
    QApplication::setActiveWindow(&d);
    d.companyia()->setEditText(QStringLiteral("ENX"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.filaVisible(i)) << i;
    d.companyia()->setFocus();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(casos[i].tecleado);
        prompts.clear();
        teclear(Qt::Key_Tab, QStringLiteral("\t"));
        ASSERT_EQ(QApplication::focusWidget(), d.campo(i));
        EXPECT_EQ(escribirHastaAviso(QString::fromLatin1(casos[i].tecleado), prompts), true);
        EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(casos[i].aviso)});
        EXPECT_EQ(d.campo(i)->text(), QString::fromLatin1(casos[i].queda));
    }
    teclear(Qt::Key_Tab, QStringLiteral("\t"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.campo(i)->text(), QString::fromLatin1(casos[i].queda)) << i;
    prompts.clear();
    Pizarra* p = d.Aceptar_Click();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->estaCerrada());
    EXPECT_EQ(p->modelo().elementos[0], QStringLiteral("8"));
    EXPECT_EQ(p->modelo().elementos[1], QStringLiteral("2"));
    EXPECT_EQ(p->modelo().elementos[2], QStringLiteral("1"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

// Opening a count box's context menu is not leaving the box: what it holds is not made a count
// from 0 to 200 then, and its "Pegar" pastes where the cursor stands as Ctrl+V does; leaving
// the box makes it one.
TEST_F(EntradaPrueba, ElMenuDeUnaCuentaNoLaDeja) {
    using testing_support::escribirHastaAviso;
    using testing_support::pegarConElMenuHastaAviso;
    using testing_support::teclear;
    const struct {
        const char* tecleado;
        const char* pegado;
        const char* alPegar;
        const char* alSalir;
    } casos[] = {
        {"", "12", "12", "12"},
        {"250", "5", "2505", "200"},
        {"7", "0", "70", "70"},
    };
    Entrada& d = dialogo();
    d.show();
    QApplication::setActiveWindow(&d);
    d.companyia()->setEditText(QStringLiteral("ENX"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        prompts.clear();
        d.companyia()->setFocus();
        teclear(Qt::Key_Tab, QStringLiteral("\t"));
        ASSERT_EQ(QApplication::focusWidget(), d.campo(0));
        EXPECT_FALSE(escribirHastaAviso(QString::fromLatin1(c.tecleado), prompts));
        EXPECT_FALSE(pegarConElMenuHastaAviso(QString::fromLatin1(c.pegado), prompts));
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_EQ(d.campo(0)->text(), QString::fromLatin1(c.alPegar));
        teclear(Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_EQ(d.campo(0)->text(), QString::fromLatin1(c.alSalir));
    }
}

TEST_F(EntradaPrueba, LosSpinDeLasCuentas) {
    const struct {
        QString antes, arriba, abajo;
    } casos[] = {
        {"", "", "0"},       {"200", "200", "199"}, {"201", "200", "199"}, {"0", "1", "0"},
        {"-4", "1", "0"},    {"abc", "0", "0"},     {"7", "8", "6"},       {"199", "200", "198"},
    };
    Entrada& d = dialogo();
    for (const auto& c : casos) {
        d.campo(0)->setText(c.antes);
        d.Spin1_SpinUp(0);
        EXPECT_EQ(d.campo(0)->text(), c.arriba) << c.antes.toStdString();
        d.campo(0)->setText(c.antes);
        d.Spin1_SpinDown(0);
        EXPECT_EQ(d.campo(0)->text(), c.abajo) << c.antes.toStdString();
    }
}

TEST_F(EntradaPrueba, IntroPasaAlControlSiguiente) {
    Entrada& d = dialogo();
    d.show();
    d.campo(0)->setFocus();
    ASSERT_EQ(d.focusWidget(), d.campo(0));
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d.campo(0), &intro);
    EXPECT_NE(d.focusWidget(), d.campo(0));
    EXPECT_TRUE(app.principal_.lista.isEmpty()) << "Enter pressed Aceptar";
    d.hide();
}

// Enter moves on between the controls, so the dialog's buttons and boxes answer to Alt and the
// letter their caption underlines: a count box is entered (and emptied) by its caption's
// letter, "&Aceptar" designs the board with what the boxes show, "&Cancelar" closes.
TEST_F(EntradaPrueba, CadaRotuloYCadaBotonRespondeASuLetra) {
    Entrada& d = dialogo();
    d.show();
    QApplication::setActiveWindow(&d);
    d.companyia()->setCurrentText(QStringLiteral("ENX"));
    d.mostrar_companyia();
    d.companyia()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const struct {
        int letra;
        int caja;
        const char* cuenta;
    } cuentas[] = {{Qt::Key_M, 0, "8"}, {Qt::Key_T, 1, "2"}, {Qt::Key_R, 2, "1"}};
    for (const auto& c : cuentas) {
        SCOPED_TRACE(c.cuenta);
        ASSERT_TRUE(d.filaVisible(c.caja));
        testing_support::atajo(QApplication::focusWidget(), c.letra);
        ASSERT_EQ(QApplication::focusWidget(), d.campo(c.caja));
        EXPECT_TRUE(d.campo(c.caja)->text().isEmpty()) << "entered, the box is emptied";
        d.campo(c.caja)->setText(QString::fromUtf8(c.cuenta));
    }
    testing_support::atajo(QApplication::focusWidget(), Qt::Key_E);
    EXPECT_EQ(QApplication::focusWidget(), d.companyia());

    testing_support::atajo(QApplication::focusWidget(), Qt::Key_A);
    ASSERT_EQ(app.principal_.lista.size(), 1) << "one board designed";
    EXPECT_EQ(app.principal_.lista.first()->modelo().cap_element, QStringLiteral("11"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    // The dialog closed goes once the events of the moment have run.
    QPointer<Entrada> otro = &dialogo();
    otro->show();
    QApplication::setActiveWindow(otro);
    otro->companyia()->setFocus(Qt::TabFocusReason);
    testing_support::atajo(otro->companyia(), Qt::Key_C);
    EXPECT_TRUE(!otro || otro->estaCerrado());
    EXPECT_EQ(app.ventanas->entrada(), nullptr);
    EXPECT_EQ(app.principal_.lista.size(), 1);
}

// A company that is not in the table: the message, no board; the project name has been
// emptied all the same and the dialog stays.
TEST_F(EntradaPrueba, UnaCompaniaQueNoExisteNoHaceNinguna) {
    app.paleta().ponerNomArchivo(QStringLiteral("Anterior"));
    Entrada& d = dialogo();
    EXPECT_EQ(disenyar(QStringLiteral("QQQ"), "1", "1", "1"), nullptr);
    EXPECT_EQ(prompts.messages(), QStringList{board_window::kEspecifiqueCompania});
    EXPECT_TRUE(app.principal_.lista.isEmpty());
    EXPECT_TRUE(app.estado_.nom_archivo().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(d.estaCerrado());
    EXPECT_EQ(app.ventanas->entrada(), &d);
}

// The full road: a new board named after the date and time, the counts handed over, the
// design of the design folder on it, the zoom, automatic layout on, the board shown.
TEST_F(EntradaPrueba, UnDisenyoCompletoDesdeElDialogo) {
    app.principal_.marcas[board::VentanaPrincipal::Marca::Automatico] = true;
    Pizarra* p = disenyar(QStringLiteral("ENX"), "8", "2", "1");
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(p->estaCerrada());
    const auto& m = p->modelo();

    EXPECT_EQ(etiquetas(m), (std::vector<QStringList>{
                                {"SLF540", "SLAR315", "SLT540/2K", "SL540/4K", "SL540/4K", "SLB540"}}));
    EXPECT_EQ(etiquetas(m), referencia(QStringLiteral("ENX"), {"8", "2", "1"}));
    EXPECT_EQ(m.cap_element, QStringLiteral("11"));
    EXPECT_EQ(m.elementos[0], QStringLiteral("8"));
    EXPECT_EQ(m.elementos[1], QStringLiteral("2"));
    EXPECT_EQ(m.elementos[2], QStringLiteral("1"));
    EXPECT_TRUE(p->caption().startsWith(board_window::kPrefijoProyecto));
    EXPECT_EQ(app.estado_.nom_archivo(), p->caption());
    EXPECT_TRUE(app.estado_.nom_archiold.isEmpty());
    EXPECT_EQ(app.estado_.cia, QStringLiteral("ENX"));
    EXPECT_EQ(p->datosPropios().cia, QStringLiteral("ENX"));
    EXPECT_EQ(m.label4, board_window::kVerdadero);
    EXPECT_TRUE(app.estado_.automatico[0]);
    EXPECT_TRUE(app.principal_.centrar);
    EXPECT_FALSE(m.guardado);
    EXPECT_EQ(app.estado_.escalar, QStringLiteral("100"));
    EXPECT_EQ(app.estado_.escalar_old, QStringLiteral("100"));
    EXPECT_EQ(app.principal_.activa, p);
    EXPECT_TRUE(app.estado_.disenyo_previo);
    for (int i : m.indices_imagen()) EXPECT_TRUE(m.imagen(i).visible) << i;

    // The dialog has closed: its mark is cleared and the status line reads "Listo" before the
    // board's own texts.
    Entrada* d = app.ventanas->entrada();
    EXPECT_TRUE(d == nullptr || d->estaCerrado());
    EXPECT_FALSE(app.principal_.marca(board::VentanaPrincipal::Marca::Automatico));
    EXPECT_TRUE(linea.textos.contains(QStringLiteral("Listo")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Closing the freshly designed board asks; it is unnamed.
    prompts.answer(prompts::Button::No);
    EXPECT_TRUE(p->cerrar());
    EXPECT_EQ(prompts.questions(), QStringList{board_window::kGuardarCambios});
}

// Companies that keep meter kinds apart get a column group each; the board is drawn with the
// boxes' bitmaps in their columns.
TEST_F(EntradaPrueba, UnDisenyoDeVariasColumnas) {
    Pizarra* p = disenyar(QStringLiteral("IBX"), "8", "2", "1");
    ASSERT_NE(p, nullptr);
    const auto columnas = etiquetas(p->modelo());
    EXPECT_EQ(columnas, referencia(QStringLiteral("IBX"), {"8", "2", "1"}));
    ASSERT_GE(columnas.size(), 3u);
    for (const QStringList& col : columnas) {
        EXPECT_TRUE(col.first().startsWith(QStringLiteral("SLF"))) << col.join(",").toStdString();
        EXPECT_TRUE(col.last().startsWith(QStringLiteral("SLB"))) << col.join(",").toStdString();
    }
    p->resize(900, 600);
    p->Form_Resize();
    const QImage img = p->dibujo();
    img.save(QDir::temp().filePath(QStringLiteral("pizarra_columnas.png")));
    // The columns stand side by side, left to right, on one bottom line.
    const auto& m = p->modelo();
    double derecha = -1;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c) {
        const board::Caja& abajo = m.caja_en(1, c);
        EXPECT_GE(abajo.left, derecha - 1e-9);
        derecha = abajo.left + abajo.width;
        EXPECT_NEAR(abajo.top + abajo.height, m.caja_en(1, 1).top + m.caja_en(1, 1).height, 1e-6);
    }
}

// Counts the company does not ask for are designed as 0, whatever the box held.
TEST_F(EntradaPrueba, LasCuentasQueLaCompaniaNoPideValenCero) {
    Entrada& d = dialogo();
    Pizarra* p = disenyar(QStringLiteral("OLV"), "10", "5", "1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(d.campo(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(p->modelo().elementos[1], QStringLiteral("0"));
    EXPECT_EQ(p->modelo().cap_element, QStringLiteral("11"));
    EXPECT_EQ(etiquetas(p->modelo()), referencia(QStringLiteral("OLV"), {"10", "0", "1"}));
}

TEST_F(EntradaPrueba, SinContadoresLaPizarraQuedaVacia) {
    Pizarra* p = disenyar(QStringLiteral("ENX"), "0", "0", "0");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->modelo().cap_element, QStringLiteral("0"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p->modelo().elementos[i], QStringLiteral("0"));
    EXPECT_EQ(p->modelo().rejilla.num_columnas, 0);
}

// Called directly while the dialog is closed, Aceptar_Click loads it, designs with the first
// company and counts 0, and closes it without showing it.
TEST_F(EntradaPrueba, LaLlamadaDirectaUsaLosValoresDeLaCarga) {
    ASSERT_EQ(app.ventanas->entrada(), nullptr);
    board::VentanaPizarra* v = app.entrada_Aceptar_Click();
    ASSERT_NE(v, nullptr);
    auto* p = dynamic_cast<Pizarra*>(v);
    EXPECT_EQ(app.estado_.cia, QStringLiteral("ENX"));
    EXPECT_EQ(p->modelo().cap_element, QStringLiteral("0"));
    Entrada* d = app.ventanas->entrada();
    EXPECT_TRUE(d == nullptr || (d->estaCerrado() && !d->isVisible()));
    EXPECT_EQ(app.principal_.lista.size(), 1);
}

// A design that fails leaves an empty board with the same name on screen, automatic layout
// on; it was left saved, so closing it asks nothing.
TEST_F(EntradaPrueba, UnDisenyoFallidoDejaUnaPizarraVaciaConElMismoNombre) {
    QString nombre;
    app.disenyo = [&nombre](Pizarra& p) {
        nombre = p.caption();
        return design::disenyo_automatico(p.modelo(), p.estado(), p.base(), p.conmutadores());
    };
    Pizarra* p = disenyar(QStringLiteral("VLT"), "4", "0", "0");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(prompts.messages().contains(design::kFalloDisenyo));
    ASSERT_EQ(app.principal_.lista.size(), 1);
    EXPECT_EQ(app.principal_.activa, p);
    EXPECT_EQ(p->caption(), nombre);
    EXPECT_EQ(p->modelo().rejilla.num_columnas, 0);
    EXPECT_EQ(p->modelo().label4, board_window::kVerdadero);
    EXPECT_TRUE(app.estado_.automatico[0]);
    EXPECT_EQ(p->datosPropios().cia, QStringLiteral("VLT"));
    EXPECT_EQ(app.estado_.nom_archivo(), nombre);
    prompts.clear();
    EXPECT_TRUE(p->cerrar());
    EXPECT_TRUE(prompts.questions().isEmpty());
}

// The board the project manager opens a project on is made as Aceptar makes one, for the
// dialog's company when it names one, but never designed: whatever the dialog shows (closed,
// so loaded with its first company and counts 0; open with a company and meters; open with a
// code that is no company) the board comes empty and nothing is said, not even when the
// catalogue lacks the company's fuse unit, which Aceptar's design for the same company reports.
// The dialog closes as after Aceptar.
TEST_F(EntradaPrueba, LaPizarraDeUnProyectoSeHaceSinDisenyoYSinDecirNada) {
    // ENX's fuse unit, gone from the catalogue.
    app.muestra.db().exec(QStringLiteral("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = ?"),
                          {QStringLiteral("SLF540")});
    app.muestra.db().exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"),
                          {QStringLiteral("SLF540")});
    int disenyos = 0;
    app.disenyo = [&disenyos](Pizarra& p) {
        ++disenyos;
        return design::disenyo_automatico(p.modelo(), p.estado(), p.base(), p.conmutadores());
    };
    struct Caso {
        const char* que;
        bool abierto;
        QString cia;
        QStringList cuentas;
        QString ciaPaleta;   // the palette's company once the board is made
    } casos[] = {
        {"dialogo cerrado", false, {}, {}, QStringLiteral("ENX")},
        {"dialogo abierto con contadores", true, QStringLiteral("OLV"), {"10", "0", "1"}, QStringLiteral("OLV")},
        {"dialogo abierto con la compania sin fusibles", true, QStringLiteral("ENX"), {"8", "2", "1"},
         QStringLiteral("ENX")},
        // The palette keeps the company it had.
        {"dialogo abierto con un codigo que no es una compania", true, QStringLiteral("ZZZ"), {"4", "0", "0"},
         QStringLiteral("ENX")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        prompts.clear();
        if (c.abierto) {
            app.ventanas->mostrarEntrada();
            Entrada& d = dialogo();
            d.companyia()->setEditText(c.cia);
            for (int i = 0; i < 3; ++i) d.campo(i)->setText(c.cuentas[i]);
        }
        const auto antes = app.principal_.lista.size();

        auto* p = dynamic_cast<Pizarra*>(app.pizarra_para_proyecto());

        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        EXPECT_EQ(disenyos, 0);
        EXPECT_EQ(app.principal_.lista.size(), antes + 1);
        EXPECT_EQ(app.principal_.activa, p);
        EXPECT_FALSE(p->estaCerrada());
        EXPECT_EQ(p->modelo().imagen_maxima(), 0);
        EXPECT_EQ(p->modelo().rejilla.num_columnas, 0);
        EXPECT_EQ(p->modelo().cap_element, QStringLiteral("0"));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p->modelo().elementos[i], QStringLiteral("0"));
        EXPECT_EQ(p->modelo().label4, board_window::kVerdadero);
        EXPECT_TRUE(app.estado_.automatico[0]);
        EXPECT_EQ(app.estado_.cia, c.ciaPaleta);
        EXPECT_EQ(app.estado_.nom_archivo(), p->caption());
        EXPECT_TRUE(app.estado_.nom_archiold.isEmpty());
        Entrada* d = app.ventanas->entrada();
        EXPECT_TRUE(d == nullptr || (d->estaCerrado() && !d->isVisible()));
    }

    // Aceptar with the dialog's first company, as the manager ran it before: its design speaks.
    prompts.clear();
    ASSERT_NE(app.entrada_Aceptar_Click(), nullptr);
    EXPECT_EQ(disenyos, 1);
    EXPECT_TRUE(prompts.messages().contains(
        QStringLiteral("No Encuentro la Unidad de Fusibles para Enexa Distribución Eléctrica.")))
        << prompts.messages().join("|").toStdString();
    EXPECT_TRUE(prompts.messages().contains(design::kFalloDisenyo));
}

// "&Automático" shows the dialog when its mark is set and closes it when cleared.
TEST_F(EntradaPrueba, ElMenuAutomaticoAbreYCierraElDialogo) {
    auto& v = *app.ventanas;
    v.Mn_Automatico_Click();
    EXPECT_TRUE(app.principal_.marca(board::VentanaPrincipal::Marca::Automatico));
    ASSERT_NE(v.entrada(), nullptr);
    EXPECT_TRUE(v.entrada()->isVisible());
    v.Mn_Automatico_Click();
    EXPECT_FALSE(app.principal_.marca(board::VentanaPrincipal::Marca::Automatico));
    EXPECT_TRUE(v.entrada() == nullptr || v.entrada()->estaCerrado());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v.entrada(), nullptr);
    v.Mn_Automatico_Click();
    ASSERT_NE(v.entrada(), nullptr);
    EXPECT_TRUE(v.entrada()->isVisible());
    v.entrada()->Cancelar_Click();
    EXPECT_FALSE(app.principal_.marca(board::VentanaPrincipal::Marca::Automatico));
}

// Closing the dialog stores its placement in the row "Entrada de Datos" when there is one.
TEST_F(EntradaPrueba, AlCerrarseGuardaSuPosicion) {
    app.abrirConfiguracion();
    auto& base = app.muestra.db();
    base.exec(QStringLiteral("INSERT INTO {Configuracion_Forms} ({Configuracion_Forms:Formulario}) VALUES (?)"),
              {board_window::kCaptionEntrada});
    Entrada& d = dialogo();
    d.move(72, 144);
    d.cerrarDialogo();
    const auto fila = base.selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"),
                                     {board_window::kCaptionEntrada});
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer(QStringLiteral("Estado")), 0);
    EXPECT_EQ(fila->integer(QStringLiteral("Izquierda")), qRound(72 * 1440.0 / d.logicalDpiX()));
    EXPECT_EQ(fila->integer(QStringLiteral("Arriba")), qRound(144 * 1440.0 / d.logicalDpiY()));
}

// What can reach the dialog while the first run's failure message is up: its event loop lets
// the accessibility interface press "Aceptar", and the main window may close the dialog.
enum class DuranteElMensaje { LlamadaDirecta, AccionAccesible, DialogoCerrado };

class AceptarDuranteUnMensaje : public ::testing::TestWithParam<DuranteElMensaje> {
protected:
    void SetUp() override { app.arrancar(); }

    // The accessibility interface's press action on a button, and the event loop turned until
    // the press has clicked it.
    static void pulsarAccesible(QPushButton* boton) {
        QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(boton);
        ASSERT_NE(accesible, nullptr);
        ASSERT_NE(accesible->actionInterface(), nullptr);
        accesible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(testing_support::hasta([boton] { return !boton->isDown(); }));
    }

    testing_support::PromptsConAccion prompts;
    LineaEstado linea;
    AppPrueba app;
};

// The design fails (the only fuse unit of the company is refused); while its message is up
// "Aceptar" is pressed again or the dialog goes. One run: each message once, one empty board
// under the first name, nothing touched of a dialog that has gone.
TEST_P(AceptarDuranteUnMensaje, SoloCorreUnaVezYNoTocaLoQueSeHaIdo) {
    Entrada& d = app.ventanas->cargarEntrada();
    d.show();
    auto* aceptar = d.findChild<QPushButton*>(QStringLiteral("Aceptar"));
    ASSERT_NE(aceptar, nullptr);
    QStringList nombres;
    bool dentro = false;
    prompts.al_avisar = [&] {
        if (dentro || nombres.size() > 0) return;
        dentro = true;
        for (auto* p : app.principal_.lista) nombres << p->caption();
        switch (GetParam()) {
        case DuranteElMensaje::LlamadaDirecta: app.ventanas->entrada_Aceptar_Click(); break;
        case DuranteElMensaje::AccionAccesible: pulsarAccesible(aceptar); break;
        case DuranteElMensaje::DialogoCerrado: app.ventanas->Mn_Automatico_Click(); break;
        }
        // The message's own loop deletes what was closed meanwhile.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dentro = false;
    };
    app.principal_.marcas[board::VentanaPrincipal::Marca::Automatico] = true;
    d.companyia()->setEditText(QStringLiteral("VLT"));
    d.campo(0)->setText(QStringLiteral("11"));
    d.campo(1)->setText(QStringLiteral("4"));
    Pizarra* p = d.Aceptar_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(nombres.size(), 1);
    QStringList mensajes = prompts.messages();
    EXPECT_EQ(mensajes.count(design::kErrorFusibles), 1) << mensajes.join(" | ").toStdString();
    EXPECT_EQ(QStringList(mensajes).removeDuplicates(), 0) << mensajes.join(" | ").toStdString();
    ASSERT_EQ(app.principal_.lista.size(), 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(app.principal_.lista.first(), p);
    EXPECT_EQ(p->caption(), nombres.first());
    EXPECT_EQ(p->modelo().rejilla.num_columnas, 0);
    EXPECT_EQ(p->modelo().label4, board_window::kVerdadero);
    EXPECT_EQ(app.principal_.activa, p);
    EXPECT_EQ(app.ventanas->entrada(), nullptr);
    EXPECT_FALSE(app.principal_.marca(board::VentanaPrincipal::Marca::Automatico));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Entrada, AceptarDuranteUnMensaje,
                         ::testing::Values(DuranteElMensaje::LlamadaDirecta, DuranteElMensaje::AccionAccesible,
                                           DuranteElMensaje::DialogoCerrado));

// Every way the user closes the dialog runs its closing steps: the menu mark cleared, the
// placement stored, "Listo" on the status line; the next menu click opens it again.
TEST_F(EntradaPrueba, EscapeCierraComoElDialogoSeCierra) {
    struct Caso {
        const char* nombre;
        std::function<void(Entrada&)> cerrar;
    };
    const std::vector<Caso> casos = {
        {"Escape",
         [](Entrada& d) {
             d.campo(0)->setFocus();
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(d.focusWidget(), &escape);
         }},
        {"espacio en Cancelar",
         [](Entrada& d) {
             auto* cancelar = d.findChild<QPushButton*>(QStringLiteral("Cancelar"));
             cancelar->setFocus();
             QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
             QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
             QApplication::sendEvent(cancelar, &pulsa);
             QApplication::sendEvent(cancelar, &suelta);
         }},
        {"cuadro de cierre", [](Entrada& d) { d.close(); }},
    };
    app.abrirConfiguracion();
    auto& base = app.muestra.db();
    base.exec(QStringLiteral("INSERT INTO {Configuracion_Forms} ({Configuracion_Forms:Formulario}) VALUES (?)"),
              {board_window::kCaptionEntrada});
    auto& v = *app.ventanas;
    int x = 40;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        v.Mn_Automatico_Click();
        ASSERT_NE(v.entrada(), nullptr);
        Entrada& d = *v.entrada();
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        d.move(x += 8, 96);
        caso.cerrar(d);
        EXPECT_TRUE(d.estaCerrado());
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(app.principal_.marca(board::VentanaPrincipal::Marca::Automatico));
        EXPECT_EQ(linea.textos.last(), QStringLiteral("Listo"));
        const auto fila = app.filaConfiguracion(board_window::kCaptionEntrada);
        ASSERT_TRUE(fila.has_value());
        EXPECT_EQ(fila->integer(QStringLiteral("Izquierda")), qRound(x * 1440.0 / d.logicalDpiX()));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(v.entrada(), nullptr);
    }
    // The next menu click opens the dialog again.
    v.Mn_Automatico_Click();
    ASSERT_NE(v.entrada(), nullptr);
    EXPECT_TRUE(v.entrada()->isVisible());
    EXPECT_TRUE(app.principal_.lista.isEmpty());
    v.entrada()->Cancelar_Click();
}

}  // namespace
}  // namespace bw_test
