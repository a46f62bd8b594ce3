#pragma once
// One board (one open design) as data, without any widget: the grid of boxes in columns and
// rows, the column edges of a hand-placed board, the boxes themselves (the picture family
// `Imagen`), the text annotations (`Text1`) with the board's in-use marks, and the hidden
// controls and window variables of the board that other code reads and writes.
//
// The grid counts from 1 as the board's procedures do: row 1 is the bottom box of a column,
// column 1 the leftmost. Every access to a cell, a count, an edge, a box or an annotation is
// checked; an index outside the family throws board::Fallo, so no procedure can read or write
// past the arrays whatever the board holds.
//
// The model is a plain value: copying it and assigning the copy back restores a board exactly,
// which is how an operation that fails half-way leaves the board as it found it.

#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "database/fila_proyecto.h"

namespace board {

// A failure of a board procedure, with a Spanish text for the user.
class Fallo : public std::runtime_error {
public:
    explicit Fallo(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

// The text of a failure of any kind (ours, the database layer's, the library's).
QString textoFallo(const std::exception& e);

inline constexpr int kFilas = 16;         // boxes a column can hold
inline constexpr int kColumnas = 16;      // columns a board can hold
inline constexpr int kLimites = 101;      // column edges 0..100
inline constexpr int kAnotaciones = 500;  // annotations 1..500

// What a box opened without its component keeps: the catalogue lengths its size was drawn
// from, so that the box scales with the zoom as every box does and a save keeps them. Whether a
// box's component is missing is the catalogue's to say, now (falta_componente, catalogo.h): a
// box opened without it is counted once the component is back, and a box whose component
// leaves the catalogue while the board is open is left out of the counts from then on.
struct SinComponente {
    // Why the catalogue gives no component for a box's code.
    enum class Motivo { NoEnCatalogo, CatalogoIlegible };
    // The catalogue lengths (Anchura, Altura, whole millimetres) it is drawn from: those its
    // rows keep, or a middling box's where they keep neither lengths nor a size; nothing where
    // they keep a size but not the lengths it was drawn from.
    std::optional<std::pair<int, int>> longitudes;

    bool operator==(const SinComponente&) const = default;
};

// The row a box was stored with, as a box keeps it: read-only, and held once however many
// copies of the board hold the box (every command copies the board to give it back on a
// failure, and a foreign project may hold tens of thousands of boxes). Empty, or a row; two
// are equal when both are empty or their rows are.
class FilaGuardada {
public:
    FilaGuardada() = default;
    FilaGuardada(database::FilaProyecto fila)
        : fila_(std::make_shared<const database::FilaProyecto>(std::move(fila))) {}
    explicit operator bool() const { return fila_ != nullptr; }
    const database::FilaProyecto& operator*() const { return *fila_; }
    const database::FilaProyecto* operator->() const { return fila_.get(); }
    bool operator==(const FilaGuardada& o) const { return fila_ == o.fila_ || (fila_ && o.fila_ && *fila_ == *o.fila_); }

private:
    std::shared_ptr<const database::FilaProyecto> fila_;
};

// The rows a box without a cell keeps, as they were read: read-only, a run of the rows its
// project was read into, which every such box of the board, and every copy of the board, shares
// instead of copying (a foreign project may give tens of thousands of them). Two are equal when
// they hold the same rows.
class FilasLeidas {
public:
    using Filas = std::vector<database::FilaProyecto>;
    FilasLeidas() = default;
    FilasLeidas(std::initializer_list<database::FilaProyecto> filas)
        : FilasLeidas(std::make_shared<const Filas>(filas), 0, filas.size()) {}
    // `cuantas` rows of `todas` from `desde` on.
    FilasLeidas(std::shared_ptr<const Filas> todas, size_t desde, size_t cuantas)
        : todas_(std::move(todas)), desde_(desde), cuantas_(cuantas) {}
    size_t size() const { return cuantas_; }
    bool empty() const { return cuantas_ == 0; }
    const database::FilaProyecto* begin() const { return todas_ ? todas_->data() + desde_ : nullptr; }
    const database::FilaProyecto* end() const { return begin() + cuantas_; }
    const database::FilaProyecto& operator[](size_t k) const { return begin()[k]; }
    const database::FilaProyecto& front() const { return *begin(); }
    bool operator==(const FilasLeidas& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

private:
    std::shared_ptr<const Filas> todas_;
    size_t desde_ = 0;
    size_t cuantas_ = 0;
};

// A box on the board: an element of the picture family `Imagen`. Positions and sizes are board
// millimetres measured from the board's upper-left corner, y downward.
struct Caja {
    QString tag;           // component code (Componentes.Codigo)
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = false;
    QString imagen;        // file of the picture shown; empty: the box shows no picture
    bool borde = false;    // thin border: selected or in the multi-selection
    // Set for a box opened without its component (see SinComponente).
    std::optional<SinComponente> sin_componente;
    // The row a box opened from a project was stored with, whatever its component's state: a
    // save writes back what the board itself does not give of it (a note in Descripcion, Tipo,
    // Cantidad, Coste, Escalar1). A box made on the board has none.
    FilaGuardada fila_guardada;

    bool tiene_imagen() const { return !imagen.isEmpty(); }
    bool operator==(const Caja&) const = default;
};

// A box of the board's project that no cell of the grid can take: a 17th box in a column, a
// 17th column (rows another program made; this program never makes such a box). It belongs to
// its column and is kept with it (Rejilla::sin_celda, BoardModel::columnas_sin_sitio), off the
// board and out of every count, until its column, or the board, has room for it: it then comes
// to the board (sin_celda.h). It keeps the rows it was read from, with the format rows that
// follow its box row (FilasLeidas), which a save writes back while it stays off the board, and
// the box it makes on the board, as the project's opening made it (its code, size, picture, or
// its frame without its component), sized at the board's zoom. Its rows are kept once: the box
// takes the first, its box row, as the row it was stored with when it comes to the board.
struct CajaSinCelda {
    Caja caja;
    FilasLeidas filas;   // its box row, then its format rows

    bool operator==(const CajaSinCelda&) const = default;
};

// The board grid: which box stands in each cell.
class Rejilla {
public:
    Rejilla();

    // Box index in (row, column), 1-based; 0 = no box. Throws Fallo outside 1..16.
    int& matriz(int fila, int columna);
    int matriz(int fila, int columna) const;
    // Boxes in a column, 1-based. Throws Fallo outside 1..16.
    int& filas_columna(int columna);
    int filas_columna(int columna) const;

    // Columns in use; columns 1..num_columnas are in use.
    int num_columnas = 0;

    // The boxes of a column that none of its cells can take, in their order up the column
    // after its 16th box, 1-based column. Throws Fallo outside 1..16. They belong to the
    // column: every procedure that moves a column moves them with it, and a column deleted
    // takes them with it. A column beyond num_columnas holds none, so that a column brought
    // into use never finds another's.
    std::vector<CajaSinCelda>& sin_celda(int columna);
    const std::vector<CajaSinCelda>& sin_celda(int columna) const;

    // Every cell and count 0, no column, no box without a cell.
    void vaciar();

    bool operator==(const Rejilla&) const = default;

private:
    std::array<std::array<int, kColumnas>, kFilas> celdas_{};
    std::array<int, kColumnas> filas_{};
    std::array<std::vector<CajaSinCelda>, kColumnas> sin_celda_{};
};

// Colours are kept as the numbers the project rows store: 0x00BBGGRR for a plain colour, and
// 0x800000nn for the system colour nn (5 the window background, 8 the window text).
inline constexpr qint64 kColorFondoVentana = 0x80000005LL;
inline constexpr qint64 kColorTextoVentana = 0x80000008LL;

// A text annotation: an element of the family `Text1`. A new one takes what it is not given
// from the template (element 0): empty text, the board's bold font, the window colours.
struct Anotacion {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QString texto;
    QString fuente = QStringLiteral("Arial");   // FontName
    double tamanyo = 10;                         // FontSize, points
    bool negrita = true;                         // FontBold
    bool cursiva = false;                        // FontItalic
    qint64 color_texto = kColorTextoVentana;     // ForeColor
    qint64 color_fondo = kColorFondoVentana;     // BackColor
    bool visible = false;
    bool marco_tamanyo = false;                  // shows the sizing border while it is worked on

    bool operator==(const Anotacion&) const = default;
};

class BoardModel {
public:
    BoardModel();

    // ---- grid and column edges ----
    Rejilla rejilla;
    // Column edges of a hand-placed board: entry 0 the left edge of column 1, entry k the right
    // edge of column k. Read and written through limite(), which checks the index.
    std::array<double, kLimites> limites_columna{};
    double& limite(int k);
    double limite(int k) const;

    // ---- boxes (`Imagen`); element 0 is the hidden template and always exists ----
    bool existe_imagen(int i) const;
    // The element; throws Fallo when it does not exist.
    Caja& imagen(int i);
    const Caja& imagen(int i) const;
    // Creates element i (i >= 1): hidden, without a picture, at (0, 0). Throws Fallo when it
    // exists already or i < 1.
    Caja& crear_imagen(int i);
    // Removes element i (i >= 1); throws Fallo when it does not exist.
    void descargar_imagen(int i);
    // The box standing in a cell of the grid; throws Fallo when the cell lies outside the grid
    // or names no box (0, or an index not loaded).
    Caja& caja_en(int fila, int columna);
    const Caja& caja_en(int fila, int columna) const;
    // Highest index in use (0 when only the template is loaded).
    int imagen_maxima() const;
    // The lowest index i >= 1 that holds no box, found without walking the boxes.
    int primera_imagen_libre() const { return imagenes_en_uso_.primero_libre(); }
    // Indexes of the boxes (1 upward), ascending.
    std::vector<int> indices_imagen() const;

    // ---- annotations (`Text1`); element 0 is the template ----
    bool existe_texto(int i) const;
    Anotacion& texto(int i);
    const Anotacion& texto(int i) const;
    // Creates annotation i (1..500) from the template. Throws Fallo when it exists or i is
    // outside 1..500.
    Anotacion& crear_texto(int i);
    void descargar_texto(int i);
    int texto_maximo() const;
    std::vector<int> indices_texto() const;
    // The lowest index i >= 1 that holds no annotation (501 when all 500 do), found without
    // walking the annotations.
    int primer_texto_libre() const { return textos_en_uso_.primero_libre(); }
    // In-use marks of this board's annotations, 1..500 (index 0 unused). Checked access.
    int& cuadros_usados(int i);
    int cuadros_usados(int i) const;

    // ---- the columns of the board's project after its 16th, which the board has no room for,
    // each with its boxes from the bottom up (see CajaSinCelda); none while the board has
    // fewer than 16 columns ----
    std::vector<std::vector<CajaSinCelda>> columnas_sin_sitio;

    // ---- hidden controls of the board (their texts as the other windows write them) ----
    QString actuar = QStringLiteral("Actuar");        // command channel
    QString salir = QStringLiteral("Salir");          // "Verdadero" while a close is under way
    std::array<QString, 3> elementos{QStringLiteral("Elementos"), QStringLiteral("Elementos"),
                                     QStringLiteral("Elementos")};   // counts for the design
    QString cap_element = QStringLiteral("0");         // meter total; "0" for a hand-laid board
    std::array<QString, 3> origen_text{QString(), QStringLiteral("Text2"),
                                       QStringLiteral("Text2")};     // entries 1 and 2 used
    QString label4 = QStringLiteral("Verdadero");      // automatic-layout flag
    QString v_zoom;                                    // zoom of the board, percent
    QString v_zoom_old;                                // zoom before the last change
    QString centrar = QStringLiteral("1");             // centre flag; "Falso" would mean off
    QString caption = QStringLiteral("Pizarra");       // the window's caption
    QString titulo = QStringLiteral("KORVENTAL   (Proyecto SELVANE)");   // title label Label2
    QString compania;                                  // company the board's company table stands on
    double ancho_interior = 0;                         // inner width (ScaleWidth), mm
    double alto_interior = 0;                          // inner height (ScaleHeight), mm

    // ---- window variables ----
    bool guardado = false;           // unchanged since loaded, saved or designed
    bool paleta_abierta = false;     // the palette was opened from this board
    bool primera_activacion = false;
    int elemento_sel = 0;            // selected box, 0 = none
    int control_sel = 0;             // box last selected (its border goes through it)
    int raton_x = 0;                 // last mouse point over the board, whole mm
    int raton_y = 0;
    double desplaz_x = 0;            // grab offset of the element last pressed, mm
    double desplaz_y = 0;
    int marco_x = 0;                 // outline last drawn
    int marco_y = 0;
    bool marco_dibujado = false;
    int alto_sel = 0;                // outline size
    int ancho_sel = 0;
    qint32 estilo_cuadro = 0;        // style of the annotation last pressed
    bool cuadro_borrado = false;     // an annotation was just deleted
    double agarre_x = 0;             // where the technical-data frame was grabbed
    double agarre_y = 0;
    QString unidad_bornes;           // units chosen by the automatic design
    QString unidad_fusibles;
    QString unidad_auxiliar;
    QString unidad_doble_tarifa;

    // The model's part of the board's opening: every annotation mark 0, zoom labels "100",
    // the grid emptied, first activation pending, palette mark off, "Falso" in `salir`, no
    // selection.
    void preparar_apertura();

    // Grows with every change the board procedures make, so that a window can tell when to
    // redraw.
    quint64 revision() const { return revision_; }
    void marcar_cambio() { ++revision_; }

private:
    // The indexes of a family that hold an element, one bit each, kept beside the family's
    // elements: the lowest free index is then found 64 indexes at a time, a handful of steps
    // for a family of hundreds, however its elements come and go.
    class EnUso {
    public:
        void poner(int i);
        void quitar(int i);
        int primero_libre() const;

    private:
        std::vector<quint64> bits_;
    };

    std::map<int, Caja> imagenes_;
    std::map<int, Anotacion> textos_;
    EnUso imagenes_en_uso_;
    EnUso textos_en_uso_;
    std::array<int, kAnotaciones + 1> cuadros_usados_{};
    quint64 revision_ = 0;
};

}  // namespace board
