#pragma once
// What the main window calls to open and close the catalogue windows and to load the picker.
//
//   "&Tipos de Componentes"            mostrar_tipos(app)          not modal, no check mark
//   "&Compañías Eléctricas"  marked    mostrar_cias_ele(app)       modal: returns once closed
//                            unmarked  cerrar_cias_ele()
//   "Com&ponentes SELVANE"   marked    mostrar_compo(app)          not modal
//                            unmarked  cerrar_compo()
//   "Componentes &Adicionales"         mostrar_adicionales(app)    modal: returns once closed
//   start-up                           cargar_listacompo(app)      the picker, loaded hidden
//   shut-down                          cerrar_ventanas_catalogo(), descargar_listacompo()
//
// The main window turns the check marks over; each window clears its own mark when it closes.
// A window that is open already is brought forward instead of being loaded again. A window
// whose load fails says so ("Error " and the failure) and closes.

namespace board {
class Aplicacion;
}

namespace catalogue {

class Compo;
class TCompo;

TCompo* mostrar_tipos(board::Aplicacion& app);
void cerrar_tipos();

void mostrar_cias_ele(board::Aplicacion& app);
void cerrar_cias_ele();

Compo* mostrar_compo(board::Aplicacion& app);
void cerrar_compo();

void mostrar_adicionales(board::Aplicacion& app);
void cerrar_adicionales();

void cargar_listacompo(board::Aplicacion& app);
void descargar_listacompo();

// Closes every catalogue window that is open (their unloads run).
void cerrar_ventanas_catalogo();

}  // namespace catalogue
