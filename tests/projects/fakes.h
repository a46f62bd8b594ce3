#pragma once
// A small running program for the project tests: a sample database, the program state, and
// fake windows (main window, palette, listings dialog, boards) that keep what the project
// windows write into them. A fake board runs board commands "2" and "3" through the project
// store, as the real board does; the fake design dialog makes empty boards.

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "common/fixture.h"
#include "common/ventanas_falsas.h"
#include "platform/db/recordset.h"
#include "projects/filas_proyecto.h"

namespace projects {
// Readable rows in the tests' failure messages.
void PrintTo(const FilaProyecto& f, std::ostream* os);
}  // namespace projects

namespace projects_test {

class AplicacionFalsa;

class PizarraFalsa : public board::VentanaPizarra {
public:
    PizarraFalsa(AplicacionFalsa& app, const QString& caption);

    board::BoardModel& modelo() override { return modelo_; }
    void escribirActuar(const QString& texto) override;
    void pulsarCommand(int) override {}
    QString caption() const override { return modelo_.caption; }
    void ponerCaption(const QString& c) override { modelo_.caption = c; }
    bool cerrar() override;
    QWidget* ventana() override { return &widget_; }

    // The commands run, in order.
    QStringList comandos;
    // What cerrar() answers when the closing flag is not set (the close question's outcome).
    bool cerrar_sin_salir = true;
    bool cerrada = false;

private:
    AplicacionFalsa& app_;
    board::BoardModel modelo_;
    QWidget widget_;
};

class PrincipalFalsa : public testing_support::PrincipalSimple {
public:
    explicit PrincipalFalsa(board::EstadoPrograma& estado) : estado_(estado) {}

    // A board's activation puts its caption into nombre_proyecto, as the board does.
    void activarPizarra(board::VentanaPizarra* p) override {
        PrincipalSimple::activarPizarra(p);
        if (p) estado_.nombre_proyecto = p->caption();
    }

private:
    board::EstadoPrograma& estado_;
};

class PaletaFalsa : public board::Paleta {
public:
    explicit PaletaFalsa(board::EstadoPrograma& estado) : estado_(estado) {}
    void ponerAutomatico(int i, bool e) override { estado_.automatico[i] = e; }
    void ponerAutomaticoSinClic(int i, bool e) override { estado_.automatico[i] = e; }
    void ponerCia(const QString& c) override {
        estado_.cia = c;
        cias << c;
    }
    void ponerNomArchivo(const QString& n) override {
        estado_.poner_nom_archivo(n);
        nombres << n;
    }
    void ponerMosOcu(bool e) override { estado_.mos_ocu = e; }
    void mostrar() override {}
    void ocultar() override {}

    QStringList cias;      // every company written
    QStringList nombres;   // every project name written

private:
    board::EstadoPrograma& estado_;
};

using ListadosFalsa = testing_support::ListadosMudos;

class AplicacionFalsa : public board::Aplicacion {
public:
    AplicacionFalsa();

    db::Database& base_datos() override { return muestra_.db(); }
    board::EstadoPrograma& estado() override { return estado_; }
    board::VentanaPrincipal& principal() override { return principal_; }
    board::Paleta& opciones() override { return paleta_; }
    board::Listados& imprimir() override { return listados_; }
    // Makes an empty board (or what `aceptar` answers, when set), as the design dialog does:
    // the palette's project name emptied, its company set to the first one, no previous name;
    // the board has run the design, command "1".
    board::VentanaPizarra* entrada_Aceptar_Click() override;
    // The same for a project (or what `paraProyecto` answers, when set), without the design.
    board::VentanaPizarra* pizarra_para_proyecto() override;

    // A new open board, made active, captioned `caption`.
    PizarraFalsa& nuevaPizarra(const QString& caption);

    PrincipalFalsa& principalFalsa() { return principal_; }
    PaletaFalsa& paleta() { return paleta_; }
    QString carpeta() const { return muestra_.folder(); }

    std::function<board::VentanaPizarra*()> aceptar;
    int aceptaciones = 0;
    std::function<board::VentanaPizarra*()> paraProyecto;
    int pizarrasProyecto = 0;

private:
    testing_support::SampleDatabase muestra_;
    board::EstadoPrograma estado_;
    PrincipalFalsa principal_;
    PaletaFalsa paleta_;
    ListadosFalsa listados_;
    std::unique_ptr<db::Recordset> rs_configuracion_;
    std::vector<std::unique_ptr<PizarraFalsa>> pizarras_;
};

// ---- small helpers ----

// The moment the example saves are dated with.
inline const QDateTime kMomento(QDate(2024, 3, 5), QTime(9, 7, 0));
// 75 characters: "0123456789" seven times and "abcde".
QString texto75();
// The board of the worked example: column 1 holds a (row 1, "SL270/1K") and b (row 2,
// "SL315/2K"), column 2 holds c ("SLT315/1K"); automatic layout on, 12 meters; the only
// annotation in use is number 3, 75 characters long, in "Times New Roman" 12, colour 255.
// Box indexes are 4, 2 and 7 on purpose: the rows do not keep them.
void llenarEjemplo(board::BoardModel& m);
board::BoardModel ejemplo();
// Name "Bloque A", company "ENX", zoom "80", kMomento.
projects::DatosGrabacion datosEjemplo();
// How many rows a save of the worked example writes.
qsizetype filasEjemplo();

// The rows of a name in Linea order, each as its fifteen values in text ("NULL" for an empty
// field); the date left out when `sinFecha`.
QList<QStringList> volcado(db::Database& base, const QString& nombre, bool sinFecha = false);
// Adds a row to Project with the given fields (others empty).
using Campos = QList<QPair<QString, QVariant>>;
void anyadirFila(db::Database& base, const QString& nombre, int linea, const QString& codigo,
                 const Campos& resto = {});

}  // namespace projects_test
