#pragma once
// The technical-data frames of one board, as data: the title frame `Frame2` (title `Label2`,
// project and company), the data frame `Frame3` (meter counts, verdict, double-tariff note,
// and the measures frame `Frame4`) and `Frame5` (the measures of a board drawn by hand).
// They stay hidden outside the printout, which alone fills them; the board window shows them
// as this data says (see VistaMarcos in imprimir_esquema.h), and the printed sheet takes its
// captions and values from here.
//
// Frames placed on the board (`Frame2`, `Frame3`, `Frame5`) are measured in board
// millimetres; `Frame4` and every label and data box in twips within its frame. A new
// object holds the design state: data boxes reading "Text1", the verdict "FUERA DE NORMA",
// the double-tariff note empty, the frames hidden.

#include <QString>
#include <map>

namespace db {
class Database;
}

namespace board {
class BoardModel;
class EstadoPrograma;
}  // namespace board

namespace printing {

// Twips in a millimetre.
inline constexpr double kTwipsPorMm = 1440.0 / 25.4;

// The texts the filling writes.
inline const QString kSegunNorma = QStringLiteral("SEGÚN NORMA");
inline const QString kFueraDeNorma = QStringLiteral("FUERA DE NORMA: ");
// The verdict box's text until its first filling.
inline const QString kVeredictoInicial = QStringLiteral("FUERA DE NORMA");
inline const QString kFaltaDobleTarifa = QStringLiteral("Falta la Unidad De Doble Tarifa");

// A label or a data box inside a frame.
struct ControlMarco {
    QString texto;            // caption or text
    bool visible = true;
    double left = 0, top = 0;  // twips within its frame
    double ancho = 0, alto = 0;  // twips; 0 for a label sized to its text
    double tamanyo = 8.25;     // font size, points
    bool negrita = false;
    bool operator==(const ControlMarco&) const = default;
};

// A frame.
struct Marco {
    QString caption;
    bool visible = false;
    double left = 0, top = 0, ancho = 0, alto = 0;
    double tamanyo = 8.25;
    bool operator==(const Marco&) const = default;
};

class MarcosDatos {
public:
    MarcosDatos();

    Marco frame2;   // title block, on the board
    Marco frame3;   // "Datos Técnicos", on the board; the user can drag it while shown
    Marco frame4;   // "Medidas (mm)", inside frame3
    Marco frame5;   // "Medidas (mm)" of a board drawn by hand, on the board

    ControlMarco label2;   // the title, in frame2; its caption is the board's `titulo`

    // `Label3(i)`, i in 0..3 and 5..7, and `Datos_Tecnicos(i)`, i in 0..4, 6, 7, 10 and 11.
    // Another index throws board::Fallo.
    ControlMarco& label3(int i);
    const ControlMarco& label3(int i) const;
    ControlMarco& datos_tecnicos(int i);
    const ControlMarco& datos_tecnicos(int i) const;

    // Frame5's two captions and its two values.
    ControlMarco etiqueta_alt;
    ControlMarco etiqueta_anc;
    ControlMarco alt;
    ControlMarco anc;

    // The frames show while the board prints: from the preparation to the end of the restore.
    bool imprimiendo() const { return frame2.visible; }

    bool operator==(const MarcosDatos&) const = default;

private:
    std::map<int, ControlMarco> label3_;
    std::map<int, ControlMarco> datos_;
};

// Fills the data boxes for a printout, in this order: the company name (of the company the
// board's company table stands on, before this run's norm check); the project name (the
// palette's `Nom_Archivo`); the three meter counts; the verdict "SEGÚN NORMA", or
// "FUERA DE NORMA: " and the reason with the double-tariff note "Falta la Unidad De Doble
// Tarifa" when that unit is missing; the overall size by medidas_centralizacion; on a board
// laid out by hand (the palette's "Auto" off) the size measured from the drawing in its
// place. A company that cannot be read (or has an empty name) leaves the company box as it
// was; sizes that cannot be measured read "0".
void rellenar_marcos(MarcosDatos& marcos, board::BoardModel& pizarra, board::EstadoPrograma& estado,
                     const db::Database& base);

// The frames' part of the preparation: frame2 centred across the board's inner width,
// frames and title lines shown, and, on a board drawn by hand, the data frame and the
// company line hidden, the measures lines raised and frame5 shown. The title takes the
// board's `titulo`.
void preparar_marcos(MarcosDatos& marcos, const board::BoardModel& pizarra);

// The frames' part of the restore before the pause: the data frame's size, the font sizes
// 8.25 and the places of the data lines as laid out, frame5 hidden.
void restaurar_marcos(MarcosDatos& marcos);

// The last step of the restore: frame2 and frame3 hidden (the board no longer prints).
void ocultar_marcos(MarcosDatos& marcos);

}  // namespace printing
