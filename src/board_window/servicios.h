#pragma once
// What the board window and the palette call of the folders written beside this one: the
// project store and the save dialog, the board printout and the technical data, the listing
// work tables, and the automatic design. The program's wiring fills these in; a service left
// empty does nothing (the command that would use it then runs without it).

#include <functional>

namespace board_window {

class Pizarra;

struct ServiciosPizarra {
    // Board command 1: the automatic design of the board (true when it was designed). Left
    // empty, the board runs design::disenyo_automatico.
    std::function<bool(Pizarra&)> disenyo_automatico;

    // Board commands 2 (mode 1, load the project named in the palette) and 3 (mode 2, save
    // the board under that name), and the save of the close question. Answers the store's
    // success, which becomes the board's saved flag.
    std::function<bool(Pizarra&, int modo)> cargar_grabar_proyecto;

    // The close question of a named design, answered Yes: the board saved under its own name
    // (nothing carried from another name). Left empty, cargar_grabar_proyecto in mode 2 runs.
    std::function<bool(Pizarra&)> grabar_al_cerrar;

    // The close question of a design that has no name yet, answered Yes: the save dialog,
    // shown not modal; it finishes the close itself.
    std::function<void(Pizarra&)> grabar_sn;

    // The palette's "Archivar": the save dialog, shown modally.
    std::function<void()> archivar;

    // Board command 4: the one-sheet printout of the board.
    std::function<void(Pizarra&)> imprimir_esquema;

    // Board command 6: the listing work tables of the board.
    std::function<void(Pizarra&)> preparar_listado;

    // The technical data of the board: shown in a box after a double click on the empty
    // board, or, `silencioso` (board command 99), only stored into the program's figures
    // for the cost listing. The board itself then writes "0" into its command box (silent
    // form) and drops its selection.
    std::function<void(Pizarra&, bool silencioso)> datos_tecnicos;
};

}  // namespace board_window
