#pragma once
// The board's tools: what the mouse and the keys do on a board, what its hidden buttons
// Command2 to Command13 run, and the board commands that edit the boxes (7 delete a column,
// 8 copy a column, 9 insert a box, 11 the outline of the selected box).
//
// The board window turns Qt's events into these calls, in the order the board's events come
// (press, release and click, double click; moves; keys seen by the board before its
// controls). One Herramientas serves every board; each call names the board it acts on.
// The implementations here are the board's plain behaviour; a richer set of tools derives
// from this class and overrides what it adds.
//
// Units: a point on the board is in board millimetres from its upper-left corner; a point
// inside a box is in twips from the box's upper-left corner, as the box's own events give
// it. Buttons: 1 left, 2 right, 4 middle. Keys: the key codes of the board's key events
// (27 Esc, 45 Ins, 46 Del, 65.. letters, 96..105 the number pad's digits); shift: 1 Shift,
// 2 Ctrl, 4 Alt, added.

namespace board_window {

class Pizarra;

class Herramientas {
public:
    virtual ~Herramientas() = default;

    // ---- boxes ----
    virtual void Imagen_MouseDown(Pizarra& pizarra, int indice, int boton, int shift, double x, double y);
    virtual void Imagen_Click(Pizarra& pizarra, int indice);
    virtual void Imagen_DblClick(Pizarra& pizarra, int indice);
    virtual void Imagen_MouseMove(Pizarra& pizarra, int indice, int boton, int shift);

    // ---- the empty board ----
    // The right button opens the main window's board menu at the pointer.
    virtual void Form_MouseDown(Pizarra& pizarra, int boton, int shift, double x, double y);
    // Keeps the last mouse point (`raton_x`, `raton_y`, whole millimetres).
    virtual void Form_MouseMove(Pizarra& pizarra, int boton, int shift, double x, double y);
    virtual void Form_Click(Pizarra& pizarra);
    // The technical data of the board.
    virtual void Form_DblClick(Pizarra& pizarra);

    // ---- keys ----
    // A key meant for the board's boxes; keys typed into an annotation never come here.
    virtual void Form_KeyDown(Pizarra& pizarra, int codigo, int shift);
    // A key typed into annotation `indice` (before the annotation takes it).
    virtual void Text1_KeyDown(Pizarra& pizarra, int indice, int codigo, int shift);

    // ---- hidden buttons Command2 .. Command13 ----
    virtual void Command_Click(Pizarra& pizarra, int n);

    // ---- board commands that edit the boxes ----
    virtual void borrar_columna_pizarra(Pizarra& pizarra);   // 7
    virtual void copiar_columna_pizarra(Pizarra& pizarra);   // 8
    virtual void insertar_elemento(Pizarra& pizarra);        // 9
    virtual void dibujar_marco(Pizarra& pizarra);            // 11, and every deselection
};

}  // namespace board_window
