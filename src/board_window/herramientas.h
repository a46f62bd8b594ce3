#pragma once
// The board's tools: what the mouse and the keys do on a board, what its hidden buttons
// Command2 to Command13 run, and the board commands that edit the boxes (7 delete a column,
// 8 copy a column, 9 insert a box, 11 the outline of the selected box).
//
// The board window turns Qt's events into these calls, in the order the board's events come
// (press, release and click, double click; moves; keys seen by the board before its
// controls; the end of a drag over the empty board). One Herramientas serves every board;
// each call names the board it acts on. A test may derive from this class to watch the
// calls; the program uses it as it is.
//
// What the tools keep:
//  - the selected box of each board (`elemento_sel`, `control_sel`, with the outline size and
//    place) and the program's multi-selection of at most 51 boxes (`lista_seleccion`), both
//    marked on the board by the boxes' thin border;
//  - the board mouse point (`raton_x`, `raton_y`) and the grab offset of the element last
//    pressed (`desplaz_x`, `desplaz_y`);
//  - the current annotation (`cuadro_actual`) and the board on which it was pressed.
// Every edit of boxes or annotations marks the board changed (`guardado` false), so that
// closing it asks whether to save.
//
// Units: a point on the board is in board millimetres from its upper-left corner; a point
// inside a box or an annotation is in twips from its upper-left corner, as the element's own
// events give it. Buttons: 1 left, 2 right, 4 middle. Keys: the key codes of the board's key
// events (13 Enter, 27 Esc, 45 Ins, 46 Del, 65.. letters, 96..105 the number pad's digits);
// shift: 1 Shift, 2 Ctrl, 4 Alt, added.

#include <QObject>
#include <QPointer>
#include <QString>

namespace board {
struct Traslado;
}

namespace board_window {

class Pizarra;

// What a drag carries: a box (`Imagen`), an annotation (`Text1`) of the board, or the
// technical-data frame `Frame3` shown while the board prints (its index is unused).
struct Arrastrado {
    enum class Tipo { Caja, Anotacion, MarcoDatos };
    Tipo tipo = Tipo::Caja;
    int indice = 0;
    bool operator==(const Arrastrado&) const = default;
};

// The window style of an annotation as the tools keep it (`estilo_cuadro`): a plain style,
// with the sizing-border bit added while the annotation is worked on. 0 means no style.
inline constexpr qint32 kEstiloCuadro = 0x1;
inline constexpr qint32 kBordeTamanyo = 0x40000;

class Herramientas {
public:
    virtual ~Herramientas() = default;

    // ---- boxes ----
    // A button goes down on box `indice`. With Shift alone (left button) the box joins the
    // multi-selection. A plain left press empties the multi-selection, selects the box or
    // drops its selection, and begins a drag of the box.
    virtual void Imagen_MouseDown(Pizarra& pizarra, int indice, int boton, int shift, double x, double y);
    // A click on a box that began no drag: selects it, or drops its selection.
    virtual void Imagen_Click(Pizarra& pizarra, int indice);
    // The element information of the box, then the selection is dropped.
    virtual void Imagen_DblClick(Pizarra& pizarra, int indice);
    // The listed boxes get their border back.
    virtual void Imagen_MouseMove(Pizarra& pizarra, int indice, int boton, int shift);

    // ---- the empty board ----
    // The right button opens the main window's board menu at the pointer.
    virtual void Form_MouseDown(Pizarra& pizarra, int boton, int shift, double x, double y);
    // Keeps the last mouse point (`raton_x`, `raton_y`, whole millimetres) and shows the
    // column and row under it.
    virtual void Form_MouseMove(Pizarra& pizarra, int boton, int shift, double x, double y);
    // The click-to-move: the selected box goes to the last mouse point.
    virtual void Form_Click(Pizarra& pizarra);
    // The technical data of the board.
    virtual void Form_DblClick(Pizarra& pizarra);
    // A drag ends over the empty board at (x, y): the element dragged goes there (less its
    // grab offset); with automatic layout on, the selected box moves into the cell there.
    virtual void Form_DragDrop(Pizarra& pizarra, const Arrastrado& origen, double x, double y);

    // ---- the technical-data frame, shown while the board prints ----
    // A button goes down on the frame at (x, y), board millimetres from the frame's corner:
    // that point is kept as the grab offset and the frame begins to be dragged.
    virtual void Frame3_MouseDown(Pizarra& pizarra, int boton, int shift, double x, double y);
    // A drag ends over the frame itself, at (x, y) on the board: the element dragged goes
    // there less its grab offset, and nothing else happens. A box or an annotation moved so
    // marks the board changed.
    virtual void Frame3_DragDrop(Pizarra& pizarra, const Arrastrado& origen, double x, double y);

    // ---- keys ----
    // A key meant for the board's boxes (Esc, C or Ins copy, Del delete); keys typed into an
    // annotation never come here.
    virtual void Form_KeyDown(Pizarra& pizarra, int codigo, int shift);
    // A key typed into annotation `indice` (before the annotation takes it): Enter makes the
    // annotation taller.
    virtual void Text1_KeyDown(Pizarra& pizarra, int indice, int codigo, int shift);

    // ---- annotations ----
    // A button goes down inside annotation `indice`: it becomes the current one, shows its
    // sizing border and begins to be dragged.
    virtual void Text1_MouseDown(Pizarra& pizarra, int indice, int boton, int shift, double x, double y);
    virtual void Text1_GotFocus(Pizarra& pizarra, int indice);
    virtual void Text1_LostFocus(Pizarra& pizarra, int indice);

    // ---- hidden buttons Command2 .. Command13 ----
    virtual void Command_Click(Pizarra& pizarra, int n);

    // ---- board commands that edit the boxes ----
    virtual void borrar_columna_pizarra(Pizarra& pizarra);   // 7
    virtual void copiar_columna_pizarra(Pizarra& pizarra);   // 8
    virtual void insertar_elemento(Pizarra& pizarra);        // 9
    virtual void dibujar_marco(Pizarra& pizarra);            // 11, and every deselection

    // ---- what the tools are made of ----
    // Selecting a box: its border, `elemento_sel`, `control_sel`, the outline's size from
    // the catalogue (a box whose component the catalogue lacks: its own size) and its place
    // reset.
    void seleccionar_caja(Pizarra& pizarra, int indice);
    // Dropping the selection: the box last selected loses its border, `elemento_sel` 0, and
    // the outline goes.
    void soltar_seleccion(Pizarra& pizarra);
    // Every listed box gets its border.
    void marcar_seleccion_multiple(Pizarra& pizarra);
    // The text that the element information shows for box `indice`; for a box whose component
    // the catalogue lacks (or cannot give), its own code, its cell and, as its observation, why
    // the catalogue gives nothing of it.
    QString informacion_caja(Pizarra& pizarra, int indice);

    // The hidden buttons' commands.
    void nuevo_cuadro_texto(Pizarra& pizarra);    // Command2
    void fuente_texto(Pizarra& pizarra);          // Command3
    void color_fondo_texto(Pizarra& pizarra);     // Command4
    void borrar_cuadro_texto(Pizarra& pizarra);   // Command5
    void alinear(Pizarra& pizarra, int n);        // Command6 .. Command9
    void unir(Pizarra& pizarra, int n);           // Command10 .. Command13

    // Gives annotation `indice` the window style (0 changes nothing).
    void cambiar_estilo(Pizarra& pizarra, qint32 estilo, int indice);

private:
    enum class Movimiento { NoEncontrada, Movida, Fallida };
    // Puts the element dragged with its upper-left corner at the drop point (x, y) less the
    // grab offset.
    void mover_arrastrado(Pizarra& pizarra, const Arrastrado& origen, double x, double y);
    // The same on a board laid out by hand, but for a box that would lie there over another,
    // or off the board: it stays where it was, and the answer is false.
    bool dejar_a_mano(Pizarra& pizarra, const Arrastrado& origen, double x, double y);
    // Moves a box into the cell chosen for it at the last mouse point (board::elegir_traslado).
    Movimiento mover_a_celda(Pizarra& pizarra, const board::Traslado& traslado);
    // The keyboard copy and delete of the selected box; false when a message ended them.
    bool copiar_caja(Pizarra& pizarra);
    bool borrar_caja(Pizarra& pizarra);
    void borrar_columna_manual(Pizarra& pizarra);
    void copiar_columna_manual(Pizarra& pizarra);
    // The annotation the font, colour and delete commands act on: the current one, when it
    // was pressed on this board and the board still holds it; 0 otherwise.
    int cuadro_de_trabajo(Pizarra& pizarra) const;
    // Shows the component of box `indice` in the main window's component list. A box whose
    // component the catalogue lacks leaves the list as it was: the list holds the code the next
    // insertion takes, and no box can be made of that code.
    void mostrar_componente(Pizarra& pizarra, int indice);

    // The board on which the current annotation was pressed.
    QPointer<QObject> pizarra_cuadro_actual_;
};

}  // namespace board_window
