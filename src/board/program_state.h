#pragma once
// The state the whole program shares, in one object that the windows and procedures receive
// by reference: what the options palette keeps in its hidden boxes and switches (company,
// project names, zoom pair, layout origin, layout and outline switches, the column-copy flag)
// and the program-wide variables (application folder, project caption, printout orientation,
// the active board's figures for the cost listing, export settings, column edges of the board
// computed last, multi-selection, current annotation, ...).
//
// The palette's boxes hold texts exactly as the palette shows them: "X1" and "Y1" are no
// numbers until the first origin computation, an empty zoom counts as 100.

#include <QString>
#include <array>

namespace db {
class Database;
class Recordset;
}  // namespace db

namespace board {

inline constexpr int kSeleccionMaxima = 51;   // boxes the multi-selection holds

class EstadoPrograma {
public:
    // ---- kept in the options palette ----
    QString cia = QStringLiteral("Cia");             // current company code
    QString nom_archiold = QStringLiteral("Nom");    // name last loaded or saved; empty for a new design
    QString escalar;                                  // current zoom, percent; empty counts as 100
    QString escalar_old;                              // zoom before the last change; empty counts as 100
    QString x1 = QStringLiteral("X1");                // layout origin, board mm, as text
    QString y1 = QStringLiteral("Y1");
    std::array<QString, 3> origen_text{};             // the palette's column boxes, entries 1 and 2
    std::array<bool, 2> automatico{false, false};     // switches "Auto" (0) and "Centrar" (1)
    bool mos_ocu = false;                             // outline switch
    bool copiando = false;                            // a column copy was started from the palette

    // Current project name. Writing it also writes `nombre_archivo`, as the palette's box does.
    const QString& nom_archivo() const { return nom_archivo_; }
    void poner_nom_archivo(const QString& nombre) {
        nom_archivo_ = nombre;
        nombre_archivo = nombre;
    }

    // ---- program-wide variables ----
    db::Database* base_datos = nullptr;        // the open main database (owned by the main window)
    db::Recordset* rs_configuracion = nullptr; // window placements (owned by the main window)
    QString ruta_app;                          // application folder; empty: the current folder
    QString nombre_proyecto;                   // caption of the board last activated
    QString nombre_proyecto_anterior;          // nombre_proyecto when the save dialog was last activated
    QString nombre_archivo;                    // copy of the palette's project name
    int orientacion_vertical = 1;              // board printout: 1 portrait, 0 landscape
    int total_monofasicos = 0;                 // the active board's figures for the cost listing
    int total_trifasicos = 0;
    int total_activa_reactiva = 0;
    double altura_total = 0;
    int exportar_fichero = 0;                  // answer to the cost-listing export question
    QString fichero_txt;
    QString fichero_bmp;
    QString fichero_jpg;
    int contador_exportacion = 0;
    int tipo_importacion = 0;                  // generation of the project file imported
    int edicion_completa = 0;                  // edit rights of the catalogue windows
    int modo_actualizar = 0;                   // distribution dialog: 0 build and copy, else check only
    bool disenyo_previo = false;               // an automatic design has succeeded in this run

    // Column edges of the board computed last.
    double borde_ultima_columna = 0;           // right edge of its rightmost box
    double num_columnas_manual = 0;            // edges written: columns found plus one

    // Multi-selection: box indexes of the active board in the order they were marked.
    std::array<int, kSeleccionMaxima> lista_seleccion{};
    int num_seleccion = 0;

    // Annotation last pressed on any board, 0 for none.
    int cuadro_actual = 0;

private:
    QString nom_archivo_;
};

// Marks a column copy under way for as long as it lives: `copiando` is set when it is made and
// cleared when it goes, also when the copy fails part-way, so that only the zoom run inside the
// copy keeps the boxes' sizes and every later zoom rescales them.
class CopiaDeColumna {
public:
    explicit CopiaDeColumna(EstadoPrograma& estado) : estado_(estado) { estado_.copiando = true; }
    ~CopiaDeColumna() { estado_.copiando = false; }
    CopiaDeColumna(const CopiaDeColumna&) = delete;
    CopiaDeColumna& operator=(const CopiaDeColumna&) = delete;

private:
    EstadoPrograma& estado_;
};

}  // namespace board
