// The whole start from the splash's load to the shown main window, the ways a start ends,
// leaving the program, and the splash and about box themselves.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

#include "common/archivos_hostiles.h"
#include "common/eventos.h"
#include "common/fixture.h"
#include "common/foco.h"
#include "common/prompts_con_accion.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/carpeta_temporal.h"
#include "platform/files/files.h"
#include "platform/ini/ini.h"
#include "platform/prompts/qt_prompts.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/sheet/printers.h"
#include "platform/sheet/sheet.h"
#include "reparacion_cortada.h"
#include "sample.h"
#include "shell/acerca_de.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/dibujos.h"
#include "shell/intro.h"
#include "shell/panel_imagen.h"
#include "shell/principal.h"
#include "shell/ventana_reparacion.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_test;
using testing_support::TempFolder;

namespace {

class AplicacionTest : public ::testing::Test {
protected:
    AplicacionTest() : paleta(app.estado()) {
        baseDeMuestra(carpeta.file("Vane.mdb"));
        ventanas().paleta = &paleta;
        ventanas().opciones.descargar = [this] { registro << "Opciones.descargar"; };
        ventanas().listados = &listados;
        ventanas().imprimir.cargar = [this] { registro << "Imprimir.cargar"; };
        ventanas().imprimir.descargar = [this] { registro << "Imprimir.descargar"; };
        ventanas().listacompo.cargar = [this] { registro << "listacompo.cargar"; };
        ventanas().listacompo.descargar = [this] { registro << "listacompo.descargar"; };
    }

    Ventanas& ventanas() { return app.ventanas(); }
    Principal& principal() { return app.ventanaPrincipal(); }

    AplicacionVortelin::Opciones opciones() const {
        AplicacionVortelin::Opciones o;
        o.carpetaAplicacion = carpeta.path();
        o.rutaBloqueo = otros.file("vortelin.lock");
        o.ficheroIni = otros.file("vortelin.ini");
        o.carpetaTemporal = otros.path();
        return o;
    }

    std::optional<db::Record> filaPrincipal() {
        auto d = db::Database::open(carpeta.file("Vane.mdb"), database::layout());
        return d->selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms:Formulario} = ?"),
                            {QStringLiteral("VORTELIN")});
    }

    // What the repair's window looks like each time the start lets the window system work,
    // while `iniciar` runs on a damaged database.
    struct Vista {
        bool visible, principalVisible;
        QString titulo, texto;
        int valor, maximo;
    };
    QList<Vista> iniciarMirandoLaReparacion() {
        QList<Vista> vistas;
        QTimer mirar;
        mirar.setInterval(0);
        QObject::connect(&mirar, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* v = qobject_cast<VentanaReparacion*>(w);
                if (!v) continue;
                // The user's attempt to close it, from its title bar or with Alt+F4.
                v->close();
                vistas << Vista{v->isVisible(), principal().isVisible(), v->windowTitle(), v->texto()->text(),
                                v->barra()->value(), v->barra()->maximum()};
            }
        });
        mirar.start();
        if (app.iniciar(opciones())) hastaTrasPintar(app);
        mirar.stop();
        return vistas;
    }

    // The repair's window was shown from its start, under its text (alone when the repair comes
    // before the main window shows), stayed there when asked to close, and is gone.
    static void ventanaDeReparacionVista(const QList<Vista>& vistas, bool antesDeLaPrincipal) {
        ASSERT_FALSE(vistas.isEmpty());
        EXPECT_LE(vistas.first().valor, 0);
        for (const Vista& v : vistas) {
            EXPECT_TRUE(v.visible);
            if (antesDeLaPrincipal) {
                EXPECT_FALSE(v.principalVisible);
            }
            EXPECT_EQ(v.titulo, QStringLiteral("VORTELIN"));
            EXPECT_EQ(v.texto, QStringLiteral("Reparando la base de datos ..."));
        }
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<VentanaReparacion*>(w), nullptr);
    }

    TempFolder carpeta;   // the application folder
    TempFolder otros;     // the lock, the ini file and the temporary folders
    prompts::ScriptedPrompts prompts_;
    AplicacionVortelin app;
    PaletaFalsa paleta;
    ListadosFalsos listados;
    QStringList registro;
};

}  // namespace

TEST_F(AplicacionTest, StartShowsTheMainWindowReadyAndTheSplashOverIt) {
    sample::drawBitmaps(carpeta.file("BMP"));
    sheet::ponerOrientacion(2);
    const int hilos = QThreadPool::globalInstance()->maxThreadCount();

    ASSERT_TRUE(app.iniciar(opciones()));

    EXPECT_EQ(app.fin(), FinCarga::Seguir);
    EXPECT_TRUE(prompts_.calls().isEmpty());
    EXPECT_EQ(paleta.llamadas, QStringList({"Automatico(0)=1", "Automatico(1)=1", "ocultar"}));
    EXPECT_EQ(registro, QStringList({"listacompo.cargar", "Imprimir.cargar"}));
    EXPECT_TRUE(principal().isVisible());
    EXPECT_TRUE(principal().isMaximized());
    // The splash shows over the main window once that has been painted.
    EXPECT_FALSE(app.trasPintar().pintada());
    hastaTrasPintar(app);
    EXPECT_TRUE(app.intro().isVisible());
    EXPECT_TRUE(principal().isVisible());
    // Qt's painting threads, held to one for the first paint, are all there again.
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), hilos);
    EXPECT_FALSE(app.intro().Panel3D1()->encima().isNull());   // the logo file is there
    EXPECT_EQ(principal().cMsg()->text(), QStringLiteral("Listo"));
    EXPECT_TRUE(principal().btnCentrar());
    EXPECT_EQ(principal().lstComponentes()->count(), app.base_datos().rowCount(database::tables::Componentes));
    EXPECT_EQ(principal().lstZoom()->count(), 11);
    EXPECT_EQ(principal().mn_list_cia().size(), app.base_datos().rowCount(database::tables::Companyias_Electricas));
    EXPECT_TRUE(principal().accion("Mn_Instalar")->isVisible());
    EXPECT_FALSE(principal().accion("mnuCompVariables")->isEnabled());
    EXPECT_EQ(app.estado().edicion_completa, 1);
    EXPECT_EQ(app.estado().orientacion_vertical, 1);
    EXPECT_EQ(sheet::orientacion(), 1);
    EXPECT_EQ(ini::leer_ini(opciones().ficheroIni, "clientes", "contador"), QStringLiteral("0"));
    EXPECT_EQ(&app.principal(), static_cast<board::VentanaPrincipal*>(&principal()));
    EXPECT_EQ(&app.opciones(), static_cast<board::Paleta*>(&paleta));
    EXPECT_EQ(&app.imprimir(), static_cast<board::Listados*>(&listados));
}

// The toolbar's component list is a sorted one: it lists every code in the alphabetical order
// of the database's Spanish collation, whatever the order the table keeps them in, so that
// codes beginning with "Á", "É", "Ñ" or "ñ" stand with their letters, not after "Z", and small
// letters and capitals go together.
TEST_F(AplicacionTest, TheComponentListSortsTheCodesAsTheDatabaseDoes) {
    const QStringList enOrden{"ab3", "ÁBACO", "AZUL", "B1",  "b2",  "ÉL",  "EZ",     "NA",  "NZ1", "ñ",
                              "ÑA1", "ña2",   "OA1",  "sl1", "SL2", "ÚLTIMA", "uña", "UÑAS", "zeta"};
    // Stored in the order a comparison of the characters' codes gives, backwards.
    QStringList guardados = enOrden;
    std::sort(guardados.begin(), guardados.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) > 0; });
    QStringList enLaBase;
    {
        auto d = db::Database::open(carpeta.file("Vane.mdb"), database::layout());
        d->exec(QStringLiteral("DELETE FROM {Componentes}"));
        for (const QString& codigo : guardados)
            d->insert("Componentes", db::Record({"Codigo", "Descripcion", "Tipo_Componente"},
                                                {codigo, QStringLiteral("Caja de prueba"), QStringLiteral("M")}));
        for (const db::Record& r :
             d->select(QStringLiteral("SELECT {Componentes.Codigo} FROM {Componentes} ORDER BY {Componentes.Codigo}")))
            enLaBase << r.value(0).toString();
    }
    ASSERT_EQ(enLaBase, enOrden);

    ASSERT_TRUE(app.iniciar(opciones()));
    hastaTrasPintar(app);
    QStringList mostrados;
    for (int i = 0; i < principal().lstComponentes()->count(); ++i) mostrados << principal().lstComponentes()->itemText(i);
    EXPECT_EQ(mostrados, enOrden);
}

TEST_F(AplicacionTest, DamagedDatabaseIsRepairedUnderAProgressWindow) {
    // Damage the load does not read: the check of the whole file finds it once the main window
    // has been painted, and the repair shows its window over it.
    danyarPagina(carpeta.file("Vane.mdb"), QStringLiteral("Componentes_Lineas.Segundo"));

    const QList<Vista> vistas = iniciarMirandoLaReparacion();

    ASSERT_EQ(app.fin(), FinCarga::Seguir);
    ASSERT_NO_FATAL_FAILURE(ventanaDeReparacionVista(vistas, false));
    // The bar moves forward only, and is full when the repair ends.
    for (int i = 1; i < vistas.size(); ++i)
        if (vistas[i - 1].maximo > 0) {
            EXPECT_GE(vistas[i].valor, vistas[i - 1].valor);
        }
    EXPECT_GT(vistas.last().maximo, 0);
    EXPECT_EQ(vistas.last().valor, vistas.last().maximo);
    EXPECT_TRUE(principal().isVisible());
    EXPECT_TRUE(app.base_datos().quickCheck());
    EXPECT_TRUE(QFileInfo::exists(carpeta.file("Vane.BAK")));
}

TEST_F(AplicacionTest, RepairThatCannotBeMadeTakesItsProgressWindowAwayBeforeTheMessage) {
    QFile texto(carpeta.file("Vane.mdb"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    texto.write("esto no es una base de datos, sino un texto cualquiera que ocupa el archivo");
    texto.close();

    testing_support::PromptsConAccion avisos;
    int ventanasAlAvisar = -1;
    avisos.al_avisar = [&] {
        ventanasAlAvisar = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) ventanasAlAvisar += qobject_cast<VentanaReparacion*>(w) != nullptr;
    };

    const QList<Vista> vistas = iniciarMirandoLaReparacion();

    EXPECT_EQ(app.fin(), FinCarga::Error);
    ASSERT_NO_FATAL_FAILURE(ventanaDeReparacionVista(vistas, true));
    ASSERT_EQ(avisos.messages().size(), 1);
    EXPECT_TRUE(avisos.messages()[0].contains(QStringLiteral("no es una base de datos")));
    EXPECT_EQ(ventanasAlAvisar, 0);
}

// The whole program started on a database that cannot be written says what happens, and only
// that. Sound, the database is opened for reading only: the notice comes once the main window
// has been painted and the check of the whole file has run, before the splash. Damaged where
// only that check looks, it cannot be repaired: the one message says so and the program ends.
struct BaseCerrada {
    const char* nombre;
    bool danyada;
};
class BaseCerradaTest : public AplicacionTest, public ::testing::WithParamInterface<BaseCerrada> {};

TEST_P(BaseCerradaTest, TheStartSaysOnlyWhatHappensToADatabaseThatCannotBeWritten) {
    const QString base = carpeta.file("Vane.mdb");
    if (GetParam().danyada) danyarPagina(base, QStringLiteral("Componentes_Lineas.Segundo"));
    testing_support::PromptsConAccion avisos;
    // When each message comes: whether the main window had been painted, and the splash shown.
    QList<std::pair<bool, bool>> momentos;
    avisos.al_avisar = [&] {
        bool intro = false;
        for (QWidget* w : QApplication::topLevelWidgets()) intro = intro || (qobject_cast<Intro*>(w) && w->isVisible());
        momentos << std::pair(app.trasPintar().pintada(), intro);
    };
    {
        testing_support::SinEscritura cerrada(base);
        if (!cerrada.valido()) GTEST_SKIP() << "no read-only file can be made here";
        ASSERT_TRUE(app.iniciar(opciones()));
        // Damaged, the check after the paint ends the program's event loop, as main() runs it.
        if (GetParam().danyada)
            EXPECT_EQ(hastaElFin(), 1);
        else
            hastaTrasPintar(app);
    }

    ASSERT_EQ(momentos.size(), 1) << avisos.messages().join(" | ").toStdString();
    EXPECT_EQ(momentos[0], std::pair(true, false));
    if (GetParam().danyada) {
        EXPECT_EQ(app.fin(), FinCarga::Error);
        EXPECT_EQ(avisos.messages(),
                  QStringList{QStringLiteral("Ha habido un Error : El archivo de base de datos '%1' está dañado y no se "
                                             "puede reparar mientras sea de sólo lectura (no se puede escribir en él o "
                                             "en su carpeta); se deja como estaba.")
                                  .arg(QFileInfo(base).canonicalFilePath())});
        EXPECT_TRUE(principal().descargado());
        EXPECT_FALSE(QFileInfo::exists(carpeta.file("Vane.BAK")));
    } else {
        EXPECT_EQ(app.fin(), FinCarga::Seguir);
        EXPECT_EQ(avisos.messages(), QStringList{kAvisoSoloLectura});
        EXPECT_TRUE(app.base_datos().readOnly());
        EXPECT_TRUE(app.intro().isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, BaseCerradaTest,
                         ::testing::Values(BaseCerrada{"Sound", false}, BaseCerrada{"Damaged", true}),
                         [](const ::testing::TestParamInfo<BaseCerrada>& i) { return std::string(i.param.nombre); });

TEST_F(AplicacionTest, SplashWithoutLogoShowsItsBuiltInPicture) {
    ASSERT_TRUE(app.iniciar(opciones()));
    hastaTrasPintar(app);
    Intro& intro = app.intro();
    EXPECT_TRUE(intro.Panel3D1()->encima().isNull());
    EXPECT_TRUE(intro.Panel3D1()->fondoIncorporado());
    EXPECT_FALSE(intro.Panel3D1()->fondo().isNull());
    EXPECT_EQ(intro.Panel3D2()->text(), QStringLiteral("VORTELIN VERSIÓN  2006"));
    EXPECT_EQ(intro.Command1()->text(), QStringLiteral("Aceptar"));
    intro.Command1()->click();
    EXPECT_FALSE(intro.isVisible());
    EXPECT_TRUE(principal().isVisible());
}

TEST_F(AplicacionTest, LeavingAskedAndAnsweredYesStoresThePlacementAndClosesTheOwnedWindows) {
    ASSERT_TRUE(app.iniciar(opciones()));
    hastaTrasPintar(app);
    registro.clear();

    prompts_.answer(prompts::Button::No);
    principal().mn_Salir2_Click();
    EXPECT_TRUE(principal().isVisible());
    EXPECT_TRUE(registro.isEmpty());

    prompts_.answer(prompts::Button::Yes);
    principal().mn_Salir2_Click();

    ASSERT_EQ(prompts_.calls().size(), 2);
    const auto& pregunta = prompts_.calls()[0];
    EXPECT_EQ(pregunta.text, QStringLiteral("¿ Desea cerrar el programa VORTELIN ?"));
    EXPECT_EQ(pregunta.title, QStringLiteral("VORTELIN"));
    EXPECT_EQ(pregunta.buttons, prompts::Buttons::YesNo);
    EXPECT_EQ(pregunta.defaultButton, prompts::Button::Yes);
    EXPECT_EQ(pregunta.icon, prompts::Icon::Question);
    EXPECT_FALSE(principal().isVisible());
    EXPECT_EQ(registro, QStringList({"Opciones.descargar", "Imprimir.descargar", "listacompo.descargar"}));
    EXPECT_EQ(app.estado().rs_configuracion, nullptr);
    // The splash, never dismissed, goes with the program.
    EXPECT_FALSE(app.intro().isVisible());

    app.sesion().base.reset();
    const auto fila = filaPrincipal();
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->integer("Estado"), 2);
    EXPECT_GT(fila->integer("Anchura"), 0);
    EXPECT_GT(fila->integer("Altura"), 0);
}

TEST_F(AplicacionTest, TheProgramEndsWithItsMainWindowWhateverWindowsAreLeftOpen) {
    ASSERT_TRUE(app.iniciar(opciones()));
    hastaTrasPintar(app);
    // A window of the program made without an owner, as a listing's preview is.
    QPointer<QWidget> suelta = new QWidget;
    suelta->setAttribute(Qt::WA_DeleteOnClose);
    suelta->show();
    // The event loop ends by itself when the last window closes.
    QTimer::singleShot(0, qApp, [&] {
        prompts_.answer(prompts::Button::Yes);
        principal().mn_Salir2_Click();
    });
    EXPECT_EQ(hastaElFin(), 0);
    EXPECT_FALSE(app.intro().isVisible());
    EXPECT_TRUE(suelta.isNull());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}

TEST_F(AplicacionTest, BoardsAreAllAskedBeforeAnyClosesAndOneRefusalClosesNone) {
    ASSERT_TRUE(app.iniciar(opciones()));
    registro.clear();
    PizarraFalsa a(QStringLiteral("proyecto A")), b(QStringLiteral("proyecto B"));
    a.alPreguntar = [&] {
        registro << "A.preguntar";
        a.modelo().salir = QStringLiteral("Verdadero");
    };
    b.alPreguntar = [&] { registro << "B.preguntar"; };
    a.alCerrar = [&] { registro << "A.cerrar"; };
    b.alCerrar = [&] { registro << "B.cerrar"; };
    a.modelo().salir = QStringLiteral("Falso");
    b.aceptaCerrar = false;
    principal().anyadirPizarra(&a);
    principal().anyadirPizarra(&b);

    EXPECT_FALSE(principal().close());
    EXPECT_TRUE(principal().isVisible());
    EXPECT_FALSE(principal().descargado());
    EXPECT_EQ(registro, QStringList({"A.preguntar", "B.preguntar"}));
    // The board that had agreed asks again at the next close.
    EXPECT_EQ(a.modelo().salir, QStringLiteral("Falso"));
    EXPECT_NE(app.estado().rs_configuracion, nullptr);

    // The window system's close asks no question of its own.
    registro.clear();
    b.aceptaCerrar = true;
    EXPECT_TRUE(principal().close());
    EXPECT_TRUE(prompts_.questions().isEmpty());
    EXPECT_EQ(registro, QStringList({"A.preguntar", "B.preguntar", "A.cerrar", "B.cerrar", "Opciones.descargar",
                                     "Imprimir.descargar", "listacompo.descargar"}));
}

// Exports killed while they worked in a temporary folder of their own left those folders, with
// copies of the projects: the start clears them once the main window shows, and leaves the
// folder of an export another copy of the program has going on. A start that ends clears
// nothing.
TEST_F(AplicacionTest, TheStartClearsTheTemporaryFoldersOfKilledExportsButNoneInUse) {
    const auto dejada = [this](const char* nombre) {
        const QString c = otros.file(QString::fromLatin1(nombre));
        EXPECT_TRUE(QDir().mkpath(c));
        QFile f(QDir(c).filePath(QStringLiteral("exportacion.mdb")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("proyectos");
        return c;
    };
    const QString cortada1 = dejada("VORTELIN-aB3xY9"), cortada2 = dejada("VORTELIN-000000");
    files::CarpetaTemporal enCurso(otros.path());
    ASSERT_TRUE(enCurso.valida());

    {
        InstanciaUnica otra;
        ASSERT_TRUE(otra.adquirir(opciones().rutaBloqueo));
        AplicacionVortelin segunda;
        EXPECT_FALSE(segunda.iniciar(opciones()));
        EXPECT_TRUE(QFileInfo::exists(cortada1));
    }

    ASSERT_TRUE(app.iniciar(opciones()));
    EXPECT_TRUE(QFileInfo::exists(cortada1));
    hastaTrasPintar(app);
    EXPECT_FALSE(QFileInfo::exists(cortada1));
    EXPECT_FALSE(QFileInfo::exists(cortada2));
    EXPECT_TRUE(QFileInfo(enCurso.ruta()).isDir());
    EXPECT_TRUE(prompts_.messages().contains(QStringLiteral("Sólo puede ejecutar una instancia del Sistema Selvane a la vez.")));
    EXPECT_TRUE(principal().close());
}

TEST_F(AplicacionTest, SecondInstanceEndsAfterItsMessageStoringNothing) {
    InstanciaUnica otra;
    ASSERT_TRUE(otra.adquirir(opciones().rutaBloqueo));
    const auto antes = filaPrincipal();

    EXPECT_FALSE(app.iniciar(opciones()));

    EXPECT_EQ(app.fin(), FinCarga::OtraInstancia);
    EXPECT_EQ(app.codigoSalida(), 1);
    EXPECT_EQ(prompts_.messages(), QStringList{QStringLiteral("Sólo puede ejecutar una instancia del Sistema Selvane a la vez.")});
    EXPECT_FALSE(principal().isVisible());
    EXPECT_FALSE(app.intro().isVisible());
    // The unload ran and found nothing to store; only the palette, loaded by the splash, closed.
    EXPECT_TRUE(principal().descargado());
    EXPECT_EQ(registro, QStringList{"Opciones.descargar"});
    EXPECT_EQ(filaPrincipal()->values(), antes->values());
}

TEST_F(AplicacionTest, EmptyUserNameEndsAtOnceWithoutAnyUnload) {
    QFile::remove(carpeta.file("Vane.mdb"));
    baseDeMuestra(carpeta.file("Vane.mdb"), QStringLiteral("KORVENTAL"));
    prompts_.answerText(QString());

    EXPECT_FALSE(app.iniciar(opciones()));

    EXPECT_EQ(app.fin(), FinCarga::SinUsuario);
    EXPECT_EQ(app.codigoSalida(), 0);
    EXPECT_TRUE(prompts_.messages().isEmpty());
    EXPECT_FALSE(principal().descargado());
    EXPECT_TRUE(registro.isEmpty());
    EXPECT_EQ(app.sesion().base, nullptr);
    EXPECT_FALSE(principal().isVisible());
}

TEST_F(AplicacionTest, FailedStartRunsTheUnloadAfterTheGeneralMessage) {
    QFile::remove(carpeta.file("Vane.mdb"));
    TempFolder vacia;
    CarpetaActual actual(vacia.path());

    EXPECT_FALSE(app.iniciar(opciones()));

    EXPECT_EQ(app.fin(), FinCarga::Error);
    ASSERT_EQ(prompts_.messages().size(), 1);
    EXPECT_TRUE(prompts_.messages()[0].startsWith(QStringLiteral("Ha habido un Error : ")));
    EXPECT_TRUE(principal().descargado());
    EXPECT_EQ(registro, QStringList{"Opciones.descargar"});
    EXPECT_THROW(app.base_datos(), db::Error);
}

TEST_F(AplicacionTest, DamageFoundOnceTheMainWindowIsPaintedIsRepairedAndTheStartGoesOn) {
    // Damage the load does not read: the check of the whole file finds it after the paint.
    danyarPagina(carpeta.file("Vane.mdb"), QStringLiteral("Componentes_Lineas.Segundo"));
    ASSERT_TRUE(app.iniciar(opciones()));
    EXPECT_FALSE(QFileInfo::exists(carpeta.file("Vane.BAK")));

    hastaTrasPintar(app);

    EXPECT_EQ(app.fin(), FinCarga::Seguir);
    EXPECT_EQ(prompts_.texts(prompts::PromptCall::Kind::Beep).size(), 1);
    EXPECT_TRUE(prompts_.messages().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(carpeta.file("Vane.BAK")));
    EXPECT_TRUE(app.base_datos().quickCheck());
    EXPECT_NE(app.estado().rs_configuracion, nullptr);
    EXPECT_EQ(principal().cMsg()->text(), QStringLiteral("Listo"));
    // The lists come from the repaired file, each once.
    EXPECT_EQ(principal().lstComponentes()->count(), app.base_datos().rowCount(database::tables::Componentes));
    EXPECT_EQ(principal().lstZoom()->count(), 11);
    EXPECT_EQ(principal().mn_list_cia().size(), app.base_datos().rowCount(database::tables::Companyias_Electricas));
    EXPECT_TRUE(principal().isVisible());
    EXPECT_TRUE(app.intro().isVisible());
}

TEST_F(AplicacionTest, DamageFoundOnceTheMainWindowIsPaintedThatCannotBeRepairedEndsTheProgram) {
    danyarPagina(carpeta.file("Vane.mdb"), QStringLiteral("Componentes_Lineas.Segundo"));
    // A folder where the repair puts its copy keeps the repair from being made.
    ASSERT_TRUE(QDir(carpeta.path()).mkpath(QStringLiteral("VaneNew.mdb/dentro")));
    ASSERT_TRUE(app.iniciar(opciones()));
    registro.clear();

    EXPECT_EQ(hastaElFin(), 1);

    EXPECT_EQ(app.fin(), FinCarga::Error);
    ASSERT_EQ(prompts_.messages().size(), 1);
    EXPECT_TRUE(prompts_.messages()[0].startsWith(QStringLiteral("Ha habido un Error : ")));
    EXPECT_TRUE(principal().descargado());
    EXPECT_EQ(registro, QStringList({"Opciones.descargar", "Imprimir.descargar", "listacompo.descargar"}));
    EXPECT_FALSE(app.intro().isVisible());
    EXPECT_FALSE(QFileInfo::exists(carpeta.file("Vane.BAK")));
}

// Every finished repair leaves the damaged file behind as "Vane.BAK", and a later repair cut
// short by a kill leaves its working copy "VaneNew.mdb" too (and, cut late, the file it was
// repairing as the backup). At every moment of a repair "Vane.mdb" was there, so a start that
// finds none was not left so by a repair: the user moved the file away. Neither the backup,
// not even when it is the file the cut repair had just set aside, nor the working copy takes
// its place: the start goes on as for any missing file, opens the database the user works
// with in the current folder, says nothing, and leaves every file of the application folder
// as it was.
namespace {

struct Corte {
    const char* nombre;
    int antesDelFinal;   // the report the later repair is killed at, counted back from its last;
                         // 0: half way through its copy of the rows; -1: no later repair
};

void PrintTo(const Corte& c, std::ostream* os) { *os << c.nombre; }

class ReparacionCortadaTest : public AplicacionTest, public ::testing::WithParamInterface<Corte> {};

}  // namespace

TEST_P(ReparacionCortadaTest, WhatRepairsLeftIsNotPutInPlaceOfAMovedDatabaseAndTheCurrentFoldersIsOpened) {
    const QString base = carpeta.file("Vane.mdb");
    const QString danyada = QStringLiteral("Componentes_Lineas.Segundo");
    danyarPagina(base, danyada);
    const ResultadoReparacion anterior = reparar_base(carpeta.path());
    ASSERT_TRUE(anterior.reparada) << anterior.porque.toStdString();

    if (GetParam().antesDelFinal >= 0) {
        // The repaired file damaged in its turn; its repair counted out on a copy, then cut short.
        danyarPagina(base, danyada);
        int pasos = 0;
        {
            TempFolder ensayo;
            ASSERT_TRUE(QFile::copy(base, ensayo.file("Vane.mdb")));
            Pasos cuenta;
            ASSERT_TRUE(reparar_base(ensayo.path(), &cuenta).reparada);
            pasos = cuenta.n;
        }
        ASSERT_GT(pasos, 8);
        const int paso = GetParam().antesDelFinal > 0 ? pasos - GetParam().antesDelFinal : pasos / 2;
        ASSERT_NO_FATAL_FAILURE(repararHastaMorir(carpeta.path(), paso));
        ASSERT_TRUE(QFileInfo::exists(base));
        ASSERT_TRUE(QFileInfo::exists(carpeta.file("VaneNew.mdb")));
    }
    ASSERT_TRUE(QFileInfo::exists(carpeta.file("Vane.BAK")));

    // The user moves "Vane.mdb" out of the application folder and works on another database.
    TempFolder apartada, trabajo;
    ASSERT_TRUE(QFile::rename(base, apartada.file("Vane.mdb")));
    baseDeMuestra(trabajo.file("Vane.mdb"), QStringLiteral("Trabajo de hoy"));
    const QMap<QString, QByteArray> antes = archivosConSusBytes(carpeta.path());
    CarpetaActual actual(trabajo.path());

    ASSERT_TRUE(app.iniciar(opciones()));
    hastaTrasPintar(app);

    EXPECT_EQ(app.fin(), FinCarga::Seguir);
    EXPECT_TRUE(prompts_.calls().isEmpty()) << prompts_.messages().join(" | ").toStdString();
    EXPECT_TRUE(app.estado().ruta_app.isEmpty());
    EXPECT_EQ(QFileInfo(app.base_datos().path()).canonicalFilePath(),
              QFileInfo(trabajo.file("Vane.mdb")).canonicalFilePath());
    EXPECT_EQ(app.base_datos().rows(database::tables::usuario).value(0).text(QStringLiteral("usuario")),
              QStringLiteral("Trabajo de hoy"));
    const QMap<QString, QByteArray> despues = archivosConSusBytes(carpeta.path());
    EXPECT_EQ(despues.keys(), antes.keys());
    EXPECT_TRUE(despues == antes) << "a file of the application folder changed";
}

INSTANTIATE_TEST_SUITE_P(Cortes, ReparacionCortadaTest,
                         ::testing::Values(Corte{"NoLaterRepair", -1}, Corte{"CutWhileItCopiesTheRows", 0},
                                           Corte{"CutWithItsCopyWholeAndOnTheDisk", 3},
                                           Corte{"CutWithTheDamagedFileAlreadyItsBackup", 2}),
                         [](const ::testing::TestParamInfo<Corte>& i) { return std::string(i.param.nombre); });

// A "Vane.mdb" whose last write was cut off, its journal beside it, cannot be put back as it
// was where nothing can be written: the start ends with the words the import of that file
// gives, on what to do, and leaves both files as they are.
TEST_F(AplicacionTest, DatabaseLeftHalfWrittenInAFolderThatCannotBeWrittenEndsSayingWhatToDo) {
    const QString base = carpeta.file("Vane.mdb");
    baseAMedioEscribir(base);
    const QByteArray bytes = leerFichero(base), diario = leerFichero(base + "-journal");
    const QString ruta = QFileInfo(base).absoluteFilePath();
    QString textoImportacion;
    {
        testing_support::SinEscritura cerrada(carpeta.path());
        if (!cerrada.valido()) GTEST_SKIP() << "no read-only folder can be made here";

        EXPECT_FALSE(app.iniciar(opciones()));

        // The same file read as an import source is read.
        try {
            db::Database::open(ruta, database::layout(), db::Database::Mode::ReadOnly);
            ADD_FAILURE() << "the import read the half-written file";
        } catch (const db::Error& e) {
            textoImportacion = e.text();
        }
    }
    EXPECT_EQ(app.fin(), FinCarga::Error);
    ASSERT_EQ(prompts_.messages().size(), 1);
    EXPECT_EQ(prompts_.messages()[0],
              QStringLiteral("Ha habido un Error : El archivo '%1' no se terminó de guardar y no se puede recuperar "
                             "donde está: cópielo, junto con 'Vane.mdb-journal', a una carpeta en la que se pueda "
                             "escribir.")
                  .arg(ruta));
    EXPECT_EQ(prompts_.messages()[0], QStringLiteral("Ha habido un Error : ") + textoImportacion);
    EXPECT_TRUE(principal().descargado());
    EXPECT_EQ(leerFichero(base), bytes);
    EXPECT_EQ(leerFichero(base + "-journal"), diario);
    EXPECT_EQ(testing_support::archivosDe(carpeta.path()), QStringList({"Vane.mdb", "Vane.mdb-journal"}));
}

TEST_F(AplicacionTest, WithoutPluggedWindowsThePalettesStateStillFollowsTheStart) {
    ventanas() = Ventanas{};
    ASSERT_TRUE(app.iniciar(opciones()));
    EXPECT_EQ(app.estado().automatico, (std::array<bool, 2>{true, true}));
    EXPECT_TRUE(principal().btnCentrar());
    app.opciones().ponerNomArchivo(QStringLiteral("obra"));
    EXPECT_EQ(app.estado().nom_archivo(), QStringLiteral("obra"));
    EXPECT_EQ(app.entrada_Aceptar_Click(), nullptr);
    principal().mn_listado_click(1);   // no listings dialog: nothing runs
}

// ---------------------------------------------------------------------------------------
// The about box

namespace {

class AcercaDeTest : public ::testing::Test {
protected:
    AcercaDeTest() {
        baseDeMuestra(carpeta.file("Vane.mdb"));
        base = db::Database::open(carpeta.file("Vane.mdb"), database::layout());
        rs = base->openTable(database::tables::Configuracion_Forms, "PrimaryKey");
        estado.ruta_app = carpeta.path();
        estado.rs_configuracion = rs.get();
    }

    // The about box's placement row, at 15, 15.
    void ponerFila() {
        base->exec(QStringLiteral("INSERT INTO {Configuracion_Forms} ({Configuracion_Forms:Formulario}, "
                                  "{Configuracion_Forms:Izquierda}, {Configuracion_Forms:Arriba}) "
                                  "VALUES ('Vortelin 2', 15, 15)"));
    }

    std::optional<db::Record> fila() {
        return base->selectOne(QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE "
                                              "{Configuracion_Forms:Formulario} = ?"),
                               {QStringLiteral("Vortelin 2")});
    }

    TempFolder carpeta;
    prompts::ScriptedPrompts prompts_;
    EstadoGrabado lineaEstado;
    std::unique_ptr<db::Database> base;
    std::unique_ptr<db::Recordset> rs;
    board::EstadoPrograma estado;
};

}  // namespace

TEST_F(AcercaDeTest, PictureIsTheLogoOrNothing) {
    Acerca_De sinLogo(estado);
    EXPECT_EQ(sinLogo.windowTitle(), QStringLiteral("Vortelin 2"));
    EXPECT_EQ(sinLogo.Command3D1()->text(), QStringLiteral("Aceptar"));
    EXPECT_TRUE(sinLogo.Imagen()->fondoIncorporado());   // the built-in picture until the load
    sinLogo.Form_Load();
    EXPECT_TRUE(sinLogo.Imagen()->fondo().isNull());

    QDir(carpeta.path()).mkdir("BMP");
    escribirFichero(carpeta.file("BMP/qz.bmp"), "no es un mapa de bits");
    Acerca_De ilegible(estado);
    ilegible.Form_Load();
    EXPECT_TRUE(ilegible.Imagen()->fondoIncorporado());

    sample::drawBitmaps(carpeta.file("BMP"));
    QFile::remove(carpeta.file("BMP/qz.bmp"));
    Acerca_De conLogo(estado);
    conLogo.Form_Load();
    QPixmap logo(files::rutaBmp(carpeta.path(), "QZ.BMP"));
    EXPECT_FALSE(conLogo.Imagen()->fondoIncorporado());
    EXPECT_EQ(conLogo.Imagen()->fondo().size(), logo.size());
}

TEST_F(AcercaDeTest, ClosingStoresOnlyThePositionOfAnExistingRow) {
    base->exec(QStringLiteral("INSERT INTO {Configuracion_Forms} ({Configuracion_Forms:Formulario}, "
                              "{Configuracion_Forms:Izquierda}, {Configuracion_Forms:Arriba}, "
                              "{Configuracion_Forms:Altura}, {Configuracion_Forms:Anchura}, "
                              "{Configuracion_Forms:Estado}) VALUES ('Vortelin 2', 1, 2, 3, 4, 1)"));
    Acerca_De caja(estado);
    caja.Form_Load();
    caja.show();
    QApplication::processEvents();
    caja.move(300, 200);
    QApplication::processEvents();
    const QPoint esquina = caja.frameGeometry().topLeft();

    caja.Command3D1()->click();

    EXPECT_FALSE(caja.isVisible());
    const auto r = fila();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->integer("Izquierda"), sheet::aTwips(esquina.x(), &caja));
    EXPECT_EQ(r->integer("Arriba"), sheet::aTwips(esquina.y(), &caja, true));
    EXPECT_EQ(r->integer("Altura"), 3);
    EXPECT_EQ(r->integer("Anchura"), 4);
    EXPECT_EQ(r->integer("Estado"), 1);
    EXPECT_EQ(lineaEstado.textos.last(), QStringLiteral("Listo"));
}

TEST_F(AcercaDeTest, ClosingWithoutItsRowChangesNoTable) {
    const auto antes = base->rows(database::tables::Configuracion_Forms);
    Acerca_De caja(estado);
    caja.Form_Load();
    caja.show();
    caja.Command3D1_Click();
    const auto despues = base->rows(database::tables::Configuracion_Forms);
    ASSERT_EQ(despues.size(), antes.size());
    for (int i = 0; i < antes.size(); ++i) EXPECT_EQ(despues[i].values(), antes[i].values());
    EXPECT_FALSE(fila().has_value());
    EXPECT_EQ(lineaEstado.textos.last(), QStringLiteral("Listo"));
}

TEST_F(AcercaDeTest, OpensCentredAndClosesOnlyThroughItsButton) {
    ponerFila();
    Acerca_De caja(estado);
    caja.Form_Load();
    caja.show();
    QApplication::processEvents();
    const QRect pantalla = caja.screen()->availableGeometry();
    const QRect marco = caja.frameGeometry();
    EXPECT_LE(std::abs(marco.center().x() - pantalla.center().x()), 1);
    EXPECT_LE(std::abs(marco.center().y() - pantalla.center().y()), 1);
    EXPECT_FALSE(caja.windowFlags() & Qt::WindowCloseButtonHint);

    caja.reject();
    EXPECT_TRUE(caja.isVisible());
    EXPECT_FALSE(caja.close());
    EXPECT_TRUE(caja.isVisible());
    caja.Command3D1_Click();
    EXPECT_FALSE(caja.isVisible());
}

// From the keyboard the box opens with its focus shown on "Aceptar", and Escape presses it:
// the box closes through its button, storing its position and writing "Listo".
TEST_F(AcercaDeTest, OpensWithItsFocusShownAndEscapePressesAceptar) {
    ponerFila();
    Acerca_De caja(estado);
    caja.Form_Load();
    caja.show();
    QApplication::setActiveWindow(&caja);
    QApplication::processEvents();
    EXPECT_EQ(testing_support::focoVisible(caja), caja.Command3D1());
    lineaEstado.textos.clear();
    testing_support::tecla(&caja, Qt::Key_Escape);
    EXPECT_FALSE(caja.isVisible());
    EXPECT_EQ(lineaEstado.textos, QStringList{QStringLiteral("Listo")});
    const auto r = fila();
    ASSERT_TRUE(r.has_value());
    EXPECT_NE(r->integer("Izquierda"), 15) << "the position is stored";
}

TEST_F(AplicacionTest, AMessageShownWhileNoWindowOfTheProgramIsActiveShowsTheProgramsIcon) {
    ASSERT_TRUE(app.iniciar(opciones()));
    QApplication::setActiveWindow(nullptr);
    prompts::QtPrompts cajas;
    QImage visto;
    QTimer::singleShot(0, qApp, [&] {
        if (QWidget* caja = QApplication::activeModalWidget()) {
            visto = caja->windowIcon().pixmap(16, 16).toImage();
            caja->close();
        }
    });
    static_cast<prompts::Prompts&>(cajas).message(
        QStringLiteral("No encuentro alguno de los elementos que necesito. Por favor Revise los datos"));
    ASSERT_FALSE(visto.isNull());
    EXPECT_EQ(visto, iconoPrograma().pixmap(16, 16).toImage());
}
