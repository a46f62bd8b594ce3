#pragma once
// The whole program on the sample database, worked from its windows as a user works them:
// boards designed from "Proyectos" > "Automático", the toolbar's zoom, the palette's "Auto",
// boxes dragged with the mouse, boards closed. The tests of what the user builds on a board
// derive from it.

#include <QString>
#include <functional>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "platform/prompts/scripted_prompts.h"
#include "shell/aplicacion_vortelin.h"
#include "shell/conexiones.h"

class QCheckBox;

namespace board_window {
class Pizarra;
}

namespace shell {
class Principal;
}

namespace shell_test {

// The user at the questions: "Sí" to every question but saving a board as it closes ("No");
// the file dialogs answer `fichero`.
class Usuario : public prompts::ScriptedPrompts {
public:
    QString fichero;

    prompts::Button ask(const QString& texto, const QString& titulo, prompts::Buttons botones,
                        prompts::Button porDefecto, prompts::Icon icono) override;
    QString openFile(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString saveFile(const QString& titulo, const QString& propuesta, const QString& filtro, bool reemplaza) override;
};

class ProgramaDeMuestra : public ::testing::Test {
protected:
    void SetUp() override;

    shell::Principal& principal() { return app.ventanaPrincipal(); }
    // The window manager gives the main window back its activation once a dialog over it has
    // gone, and its events run.
    void alPrincipal();
    board_window::Pizarra* activa();

    // "&Proyectos" > "&Automático": the company and the counts typed, "&Aceptar" pressed.
    board_window::Pizarra* disenyar(int mono, int tri, int ar, const QString& cia = QStringLiteral("ENX"));
    // A zoom picked from the toolbar's list, or typed into its box and Enter pressed when the
    // list has no such zoom.
    void zoom(int z);

    // The palette opened from the active board ("Configuración pizarra ..."), `que` done with
    // its "Auto" box, the palette left with "&Cerrar".
    void conAutoDeLaPaleta(const std::function<void(QCheckBox*)>& que);
    void cambiarAuto();
    bool autoMarcado();

    // The box in row `fila` of column `columna` dragged with the mouse: pressed at its middle
    // and let go `dx`, `dy` millimetres from there.
    void arrastrarCaja(board_window::Pizarra* p, int fila, int columna, double dx, double dy);

    // The board closed; a board whose project is saved asks nothing.
    void cerrar(board_window::Pizarra* p);
    // Every board closed, "No" to saving.
    void cerrarTodas();

    testing_support::TempFolder carpeta, otros;
    Usuario prompts;
    shell::AplicacionVortelin app;
    shell::Conexiones conexiones{app};
};

}  // namespace shell_test
