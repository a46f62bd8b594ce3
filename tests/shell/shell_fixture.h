#pragma once
// Fixtures of the shell's tests: fixture folders with a database, the current folder moved
// for a test, damaged files, and fakes of the windows the main window drives.

#include <QDir>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <ostream>
#include <memory>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "common/fixture.h"
#include "platform/prompts/status.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/arranque.h"

namespace shell_test {

// A sample "Vane.mdb" at `ruta`; `usuario` replaces the factory user name (an invalid
// QVariant: the row holds null; `sinFila`: the table has no row).
void baseDeMuestra(const QString& ruta, const QVariant& usuario = QStringLiteral("Tester"), bool sinFila = false);

// The start of the whole program on a sample "Vane.mdb" with its bitmaps in `carpeta` (the
// application folder); the lock and the ini file go to `otros`, which is also the temporary
// folder whose left-over folders the start clears.
shell::AplicacionVortelin::Opciones programaDeMuestra(const QString& carpeta, const QString& otros);

// Adds `filas` project rows to the file (a hundred lines to a project), so that the table
// lies on many pages; each row's Descripcion holds `descripcion`.
void anyadirFilasDeProyectos(const QString& ruta, int filas, const QString& descripcion = {});

// A sample "Vane.mdb" at `ruta` as a kill leaves it in the middle of a write: pages of an
// unfinished transaction in the file, and beside it "Vane.mdb-journal", which holds what they
// were before it.
void baseAMedioEscribir(const QString& ruta);

// Lets the event loop run until the main window has been painted and the steps put off until
// then have run, as they do right after the main window shows.
void hastaTrasPintar(shell::AplicacionVortelin& app);

// The program's event loop run as its main() runs it, until the program ends it: answers the
// code it ended with. The safety limit of the tests' waits (kLimiteDeEspera) ends the loop with
// `kNoTermino` when the program does not; it goes with the call, so that it cannot end the
// event loops of the tests that follow.
inline constexpr int kNoTermino = 7;
int hastaElFin();

// Overwrites part of the page of a table or index of the file, so that it fails its check.
void danyarPagina(const QString& ruta, const QString& tablaOIndice, bool cabecera = false);

// Writes zeros over the bytes `desde` to `hasta` (both included) of the file.
void anularBytes(const QString& ruta, qint64 desde, qint64 hasta);

// A page of a table stored over several: the `n`-th page of rows (from 0) below the table's
// first page, with the row numbers it holds (`primera` to `ultima`) and its place in the file.
struct HojaDeTabla {
    qint64 inicio = 0, tamanyo = 0;
    qint64 primera = 0, ultima = 0;
};
HojaDeTabla hojaDeTabla(const QString& ruta, const QString& tabla, int n);

// Every row of every table of the layout in the file, in stored order.
QMap<QString, QVector<db::Record>> contenido(const QString& ruta);
// The same rows with the same values, in the same order.
void mismasFilas(const QVector<db::Record>& a, const QVector<db::Record>& b);

QByteArray leerFichero(const QString& ruta);
void escribirFichero(const QString& ruta, const QByteArray& datos);
// Every file of the folder, hidden ones included, by name, with its bytes.
QMap<QString, QByteArray> archivosConSusBytes(const QString& carpeta);

// A symbolic link at `enlace` holding the text `destino`: a path relative to the link's
// folder, or an absolute one.
void enlazar(const QString& destino, const QString& enlace);
// The text the symbolic link at `ruta` holds; empty when `ruta` is no link.
QString textoEnlace(const QString& ruta);

// Moves the current folder for the life of the object.
class CarpetaActual {
public:
    explicit CarpetaActual(const QString& carpeta) : antes_(QDir::currentPath()) { QDir::setCurrent(carpeta); }
    ~CarpetaActual() { QDir::setCurrent(antes_); }

private:
    QString antes_;
};

// Every text the status line shows, in order.
using EstadoGrabado = testing_support::LineaEstado;

// The main window's load as a list of the steps it ran; `fallarEn` names a step that fails.
class CargaGrabada : public shell::CargaPrincipal {
public:
    void mostrarMenuInstalar() override { paso(QStringLiteral("mostrarMenuInstalar")); }
    void ocultarMenusCatalogo() override { paso(QStringLiteral("ocultarMenusCatalogo")); }
    void cargarListacompo() override { paso(QStringLiteral("cargarListacompo")); }
    void ocultarOpciones() override { paso(QStringLiteral("ocultarOpciones")); }
    void ocultarImprimir() override { paso(QStringLiteral("ocultarImprimir")); }
    void llenarComponentes(const QStringList& c) override {
        paso(QStringLiteral("llenarComponentes"));
        componentes = c;
    }
    void llenarCompanyias(const QStringList& t) override {
        paso(QStringLiteral("llenarCompanyias"));
        companyias = t;
    }
    void llenarZoom(const QStringList& e) override {
        paso(QStringLiteral("llenarZoom"));
        zoom = e;
    }
    void ponerBtnCentrar(bool v) override { paso(QStringLiteral("ponerBtnCentrar(%1)").arg(v ? 1 : 0)); }
    void vaciarListas() override {
        paso(QStringLiteral("vaciarListas"));
        componentes.clear();
        companyias.clear();
        zoom.clear();
    }

    QStringList pasos;
    QStringList componentes, companyias, zoom;
    QString fallarEn;

private:
    void paso(const QString& p);
};

// A board window: its model, the texts written into `Actuar`, the buttons pressed.
class PizarraFalsa : public board::VentanaPizarra {
public:
    explicit PizarraFalsa(const QString& caption);
    ~PizarraFalsa() override;

    board::BoardModel& modelo() override { return modelo_; }
    void escribirActuar(const QString& texto) override { actuar << texto; }
    void pulsarCommand(int n) override { comandos << n; }
    QString caption() const override { return caption_; }
    void ponerCaption(const QString& c) override { caption_ = c; }
    bool cerrar() override;
    // The close question: answers aceptaCerrar.
    bool preguntarCierre() override;
    QWidget* ventana() override { return ventana_; }

    QStringList actuar;
    QList<int> comandos;
    bool aceptaCerrar = true;
    int cierres = 0;
    std::function<void()> alCerrar, alPreguntar;

private:
    board::BoardModel modelo_;
    QString caption_;
    QPointer<QWidget> ventana_;
};

class ListadosFalsos : public board::Listados {
public:
    void escribirLblprint(const QString& codigo) override { escrito << QStringLiteral("lblprint=") + codigo; }
    void ponerTxtcia(const QString& codigo) override { escrito << QStringLiteral("txtcia=") + codigo; }
    QString etiqueta() const override { return QStringLiteral("Us_1"); }
    void mostrar() override { escrito << QStringLiteral("mostrar"); }
    QStringList escrito;
};

class PaletaFalsa : public board::Paleta {
public:
    explicit PaletaFalsa(board::EstadoPrograma& estado) : estado_(estado) {}
    void ponerAutomatico(int i, bool v) override {
        llamadas << QStringLiteral("Automatico(%1)=%2").arg(i).arg(v ? 1 : 0);
        estado_.automatico[i] = v;
    }
    void ponerAutomaticoSinClic(int i, bool v) override {
        llamadas << QStringLiteral("AutomaticoSinClic(%1)=%2").arg(i).arg(v ? 1 : 0);
        estado_.automatico[i] = v;
    }
    void ponerCia(const QString& c) override { estado_.cia = c; }
    void ponerNomArchivo(const QString& n) override { estado_.poner_nom_archivo(n); }
    void ponerMosOcu(bool v) override { estado_.mos_ocu = v; }
    void mostrar() override { llamadas << QStringLiteral("mostrar"); }
    void ocultar() override { llamadas << QStringLiteral("ocultar"); }
    QStringList llamadas;

private:
    board::EstadoPrograma& estado_;
};

}  // namespace shell_test
