// The entry points the main window calls: modal windows return once closed, modeless ones are
// made once and brought forward, each clears its menu mark when it closes, a failed load says so.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSqlQuery>
#include <QTimer>

#include "catalogo_fixture.h"
#include "common/colocacion.h"
#include "common/eventos.h"
#include "common/foco.h"
#include "catalogue/adicionales.h"
#include "catalogue/cias_ele.h"
#include "catalogue/compo.h"
#include "catalogue/listacompo.h"
#include "catalogue/mantenimiento.h"
#include "catalogue/tcompo.h"
#include "catalogue/ventanas.h"
#include "platform/prompts/scripted_prompts.h"

using namespace catalogo_test;
using Marca = board::VentanaPrincipal::Marca;

namespace {

class Entradas : public ::testing::Test {
protected:
    void TearDown() override {
        catalogue::cerrar_ventanas_catalogo();
        catalogue::descargar_listacompo();
        borrarPendientes();
    }
    static void borrarPendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs `dentro` once the modal window is up, then closes it.
    static void alAbrirse(std::function<void(QWidget*)> dentro) {
        QTimer::singleShot(0, [dentro] {
            QWidget* modal = QApplication::activeModalWidget();
            dentro(modal);
            if (modal) modal->close();
        });
    }

    prompts::ScriptedPrompts prompts;
    AplicacionPrueba app;
};

}  // namespace

TEST_F(Entradas, LasVentanasSinModoSeHacenUnaVez) {
    app.principal().ponerMarca(Marca::Componentes, true);
    catalogue::Compo* c = catalogue::mostrar_compo(app);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isModal());
    EXPECT_EQ(c->Campo0(0)->text(), "SL270/1K");
    c->Direc_Click(2);
    EXPECT_EQ(catalogue::mostrar_compo(app), c);
    EXPECT_EQ(c->Campo0(0)->text(), "SL315/2K");   // not loaded again
    catalogue::cerrar_compo();
    EXPECT_FALSE(app.principal().marca(Marca::Componentes));
    borrarPendientes();
    catalogue::Compo* otra = catalogue::mostrar_compo(app);
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(otra->Campo0(0)->text(), "SL270/1K");

    catalogue::TCompo* t = catalogue::mostrar_tipos(app);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(catalogue::mostrar_tipos(app), t);
    catalogue::cerrar_tipos();
    EXPECT_FALSE(t->isVisible());
}

TEST_F(Entradas, LasVentanasModalesVuelvenAlCerrarse) {
    app.principal().ponerMarca(Marca::CiasEle, true);
    QString titulo;
    alAbrirse([&](QWidget* w) { titulo = w ? w->windowTitle() : QString(); });
    catalogue::mostrar_cias_ele(app);
    EXPECT_EQ(titulo, QStringLiteral("Compañías Eléctricas"));
    EXPECT_FALSE(app.principal().marca(Marca::CiasEle));

    bool instancia = false;
    alAbrirse([&](QWidget* w) {
        titulo = w ? w->windowTitle() : QString();
        instancia = catalogue::frmComp_Adicionales::instancia() == w;
    });
    catalogue::mostrar_adicionales(app);
    EXPECT_EQ(titulo, QStringLiteral("Componentes Adicionales"));
    EXPECT_TRUE(instancia);
    borrarPendientes();
    EXPECT_EQ(catalogue::frmComp_Adicionales::instancia(), nullptr);
}

// Every catalogue window opens over the main window, whole on the screen, even when the main
// window is smaller than the screen and away from its centre.
TEST_F(Entradas, LasVentanasSeAbrenSobreLaVentanaPrincipal) {
    testing_support::PrincipalPequenya principal;
    QWidget* compo = catalogue::mostrar_compo(app);
    ASSERT_NE(compo, nullptr);
    EXPECT_EQ(testing_support::noCentradaSobre(*compo, principal).toStdString(), "");
    QWidget* tipos = catalogue::mostrar_tipos(app);
    ASSERT_NE(tipos, nullptr);
    EXPECT_EQ(testing_support::noCentradaSobre(*tipos, principal).toStdString(), "");
    const std::function<void(board::Aplicacion&)> modales[] = {
        [](board::Aplicacion& a) { catalogue::mostrar_cias_ele(a); },
        [](board::Aplicacion& a) { catalogue::mostrar_adicionales(a); },
    };
    for (const auto& mostrar : modales) {
        QString fallo = QStringLiteral("no se abrió");
        alAbrirse([&](QWidget* w) {
            if (w) fallo = testing_support::noCentradaSobre(*w, principal);
        });
        mostrar(app);
        EXPECT_EQ(fallo.toStdString(), "");
    }
}

TEST_F(Entradas, UnaCargaFallidaLoDiceYCierra) {
    QSqlQuery q(app.base_datos().connection());
    ASSERT_TRUE(q.exec("DROP TABLE \"Tipos_De_Componentes\""));
    app.principal().ponerMarca(Marca::Componentes, true);
    EXPECT_EQ(catalogue::mostrar_compo(app), nullptr);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Error ")) << prompts.messages().first();
    EXPECT_FALSE(app.principal().marca(Marca::Componentes));
    EXPECT_EQ(catalogue::mostrar_tipos(app), nullptr);
    EXPECT_EQ(prompts.messages().size(), 2);
}

TEST_F(Entradas, ElSelectorSeCargaOcultoYSeDescarga) {
    catalogue::cargar_listacompo(app);
    catalogue::listacompo* p = catalogue::listacompo::instancia();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isHidden());
    catalogue::descargar_listacompo();
    EXPECT_EQ(catalogue::listacompo::instancia(), nullptr);
    catalogue::descargar_listacompo();   // a second unload does nothing
}

namespace {

// What a record window tells the test, whichever window it is.
bool enEdicion(QWidget* w) {
    if (auto* m = qobject_cast<catalogue::Mantenimiento*>(w)) return m->editando();
    if (auto* a = qobject_cast<catalogue::frmComp_Adicionales*>(w)) return a->editando();
    return false;
}
bool descargada(QWidget* w) {
    if (auto* m = qobject_cast<catalogue::Mantenimiento*>(w)) return m->tabla() == nullptr;
    if (auto* a = qobject_cast<catalogue::frmComp_Adicionales*>(w)) return a->tabla() == nullptr;
    return false;
}

// A record window as the main window opens it, and the edit a keyboard user begins in it: the
// button's underlined letter, the field then typed into and where the field's value is stored.
struct EdicionConTeclado {
    const char* nombre;
    std::function<void(board::Aplicacion&, const std::function<void(QWidget*)>&)> abrir;
    int letra;   // Alt and this letter begin the edit
    std::function<QLineEdit*(QWidget*)> campo;
    const char* tecleado;
    const char* tabla;
    const char* campoClave;
    const char* clave;   // the row shown at the opening
    const char* columna;
    bool recargaAlCancelar = true;   // the window's cancel shows the stored row again
};

// Opens a modeless window through its entry and hands it over; a modal one is handed over once
// it is up, and closed afterwards if the test left it open.
template <class Mostrar>
auto sinModo(Mostrar mostrar) {
    return [mostrar](board::Aplicacion& app, const std::function<void(QWidget*)>& dentro) {
        QPointer<QWidget> w = mostrar(app);
        dentro(w);
        if (w) w->close();
    };
}
template <class Mostrar>
auto modal(Mostrar mostrar) {
    return [mostrar](board::Aplicacion& app, const std::function<void(QWidget*)>& dentro) {
        QTimer::singleShot(0, [dentro] {
            QPointer<QWidget> w = QApplication::activeModalWidget();
            dentro(w);
            if (w && w->isVisible()) w->close();
        });
        mostrar(app);
    };
}

}  // namespace

// Every record window, opened as the main window opens it, shows where the focus is from its
// opening, and Esc is the way out it shows: while a record is edited "&Cancelar" (what was
// typed goes, nothing is written, the window stays), while browsing "&Salir" (the window
// closes and unloads).
TEST_F(Entradas, EscapeEsLaSalidaQueLaVentanaMuestra) {
    const EdicionConTeclado casos[] = {
        {"tipos, modificar", sinModo([](board::Aplicacion& a) { return static_cast<QWidget*>(catalogue::mostrar_tipos(a)); }),
         Qt::Key_M, [](QWidget* w) { return static_cast<catalogue::TCompo*>(w)->Campo(1); }, "xyz",
         "Tipos_De_Componentes", "Codigo", "AR", "Descripcion"},
        {"tipos, añadir", sinModo([](board::Aplicacion& a) { return static_cast<QWidget*>(catalogue::mostrar_tipos(a)); }),
         Qt::Key_A, [](QWidget* w) { return static_cast<catalogue::TCompo*>(w)->Campo(0); }, "ZZ",
         "Tipos_De_Componentes", "Codigo", "AR", "Codigo"},
        {"compañías, modificar", modal([](board::Aplicacion& a) { catalogue::mostrar_cias_ele(a); }), Qt::Key_M,
         [](QWidget* w) { return static_cast<catalogue::Cias_Ele*>(w)->Campo0(1); }, "xyz", "Companyias_Electricas",
         "Codigo", "ENX", "Descripcion"},
        {"compañías, añadir", modal([](board::Aplicacion& a) { catalogue::mostrar_cias_ele(a); }), Qt::Key_A,
         [](QWidget* w) { return static_cast<catalogue::Cias_Ele*>(w)->Campo0(0); }, "ZZ", "Companyias_Electricas",
         "Codigo", "ENX", "Codigo"},
        {"componentes, modificar", sinModo([](board::Aplicacion& a) { return static_cast<QWidget*>(catalogue::mostrar_compo(a)); }),
         Qt::Key_M, [](QWidget* w) { return static_cast<catalogue::Compo*>(w)->Campo(3); }, "9", "Componentes",
         "Codigo", "SL270/1K", "Altura"},
        {"adicionales, modificar", modal([](board::Aplicacion& a) { catalogue::mostrar_adicionales(a); }), Qt::Key_M,
         [](QWidget* w) { return static_cast<catalogue::frmComp_Adicionales*>(w)->Text(4); }, "xyz",
         "Componentes Adicionales", "Referencia interna", "QZA16101", "Tipo", false},
    };
    for (const EdicionConTeclado& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QVariant guardado = campo(app.base_datos(), c.tabla, c.campoClave, c.clave, c.columna);
        bool recorrida = false;
        c.abrir(app, [&](QWidget* w) {
            ASSERT_NE(w, nullptr);
            activar(w);
            QApplication::processEvents();
            EXPECT_NE(testing_support::focoVisible(*w), nullptr) << "the focus shows from the opening";

            const QString antes = c.campo(w)->text();
            testing_support::atajo(QApplication::focusWidget(), c.letra);
            ASSERT_TRUE(enEdicion(w));
            QLineEdit* caja = c.campo(w);
            enfocar(caja);
            escribir(caja, QString::fromUtf8(c.tecleado));
            const QString tecleado = caja->text();
            ASSERT_NE(tecleado, antes);

            // Editing: Esc is "&Cancelar".
            tecla(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(enEdicion(w));
            EXPECT_EQ(c.campo(w)->text(), c.recargaAlCancelar ? antes : tecleado);
            EXPECT_EQ(campo(app.base_datos(), c.tabla, c.campoClave, c.clave, c.columna), guardado);

            // Browsing: Esc is "&Salir".
            tecla(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
            EXPECT_FALSE(w->isVisible());
            EXPECT_TRUE(descargada(w));
            recorrida = true;
        });
        borrarPendientes();
        EXPECT_TRUE(recorrida);
        const QString sinNuevas = QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE {%1.%2} = ?")
                                      .arg(QString::fromUtf8(c.tabla), QString::fromUtf8(c.campoClave));
        EXPECT_EQ(contar(app.base_datos(), sinNuevas, {QStringLiteral("ZZ")}), 0) << "nothing typed was stored";
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|");
    }
}

// The picker: the focus shows as it comes up, and Esc is its "Cancelar".
TEST_F(Entradas, EscapeEnElSelectorEsCancelar) {
    catalogue::cargar_listacompo(app);
    catalogue::listacompo* p = catalogue::listacompo::instancia();
    ASSERT_NE(p, nullptr);
    p->mostrar();
    activar(p);
    QApplication::processEvents();
    EXPECT_EQ(testing_support::focoVisible(*p), p->List1());
    tecla(p->List1(), Qt::Key_Down);
    tecla(p->List1(), Qt::Key_Escape);
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(catalogue::listacompo::instancia(), p);
}
