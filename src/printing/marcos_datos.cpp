/*
 * Builds the technical-data frames' layout, then fills, shows and resets it around a printout. The
 * constructor puts every frame and box at its design place. rellenar_marcos writes the company,
 * project, meter counts, verdict and size into the data boxes. preparar_marcos shows the frames
 * and reshapes them for a board without meters. restaurar_marcos restores sizes and places, and
 * ocultar_marcos hides frame2 and frame3 last, which ends imprimiendo(). The indexed boxes sit in
 * two maps reached only through label3() and datos_tecnicos(), which throw on any index the
 * constructor did not create.
 */
#include "printing/marcos_datos.h"

#include "board/catalogo.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "design/norma.h"
#include "platform/text/formato.h"
#include "printing/datos_tecnicos.h"

namespace printing {

namespace {

const QString kTextoInicial = QStringLiteral("Text1");

// Converts twips to millimetres: 1440 twips, one inch, gives 25.4.
double mm(double twips) { return twips / kTwipsPorMm; }

// Sizes default to 0, the size of a label that fits its text, with an 8.25-point font, not bold
// and visible.
ControlMarco control(const QString& texto, double left, double top, double ancho = 0, double alto = 0,
                     double tamanyo = 8.25, bool negrita = false, bool visible = true) {
    ControlMarco c;
    c.texto = texto;
    c.left = left;
    c.top = top;
    c.ancho = ancho;
    c.alto = alto;
    c.tamanyo = tamanyo;
    c.negrita = negrita;
    c.visible = visible;
    return c;
}

Marco marco(const QString& caption, double left, double top, double ancho, double alto) {
    Marco m;
    m.caption = caption;
    m.left = left;
    m.top = top;
    m.ancho = ancho;
    m.alto = alto;
    return m;
}

// Uses find rather than operator[], so a missing index never adds an entry to the map; it throws
// board::Fallo naming the index and the family instead.
template <typename Mapa>
auto& elemento(Mapa& mapa, int i, const char* familia) {
    auto it = mapa.find(i);
    if (it == mapa.end())
        throw board::Fallo(QStringLiteral("No existe el elemento %1 de %2.").arg(i).arg(QLatin1String(familia)));
    return it->second;
}

QString cifra(double valor) { return text::formato(valor, text::kCifraCatalogo); }

}  // namespace

MarcosDatos::MarcosDatos() {
    // Frames on the board, from their design places in twips.
    frame2 = marco(QString(), mm(210), mm(90), mm(14173), mm(795));
    // frame2, frame3 and frame5 are given in twips and stored in board millimetres; frame4 keeps
    // its twips because it lies inside frame3.
    frame3 = marco(QStringLiteral("Datos Técnicos"), mm(6360), mm(1020), mm(3495), mm(2220));
    frame4 = marco(QStringLiteral("Medidas (mm)"), 120, 1425, 3330, 690);
    // A Marco starts hidden; frame4 is the only frame made visible here.
    frame4.visible = true;
    frame5 = marco(QStringLiteral("Medidas (mm)"), mm(6480), mm(990), mm(3330), mm(1050));

    label2 = control(QString(), 2430, 120, 8205, 285, 9.75, true);

    // The title frame's lines show only while the board prints.
    label3_[0] = control(QStringLiteral("Proyecto :"), 7530, 450, 0, 0, 9.75, true, false);
    label3_[7] = control(QStringLiteral("Cía. Eléctrica :"), 1530, 420, 0, 0, 9.75, true, false);
    label3_[1] = control(QStringLiteral("Nº Monofásicos :"), 120, 285);
    label3_[3] = control(QStringLiteral("Nº Trifásicos     :"), 120, 499);
    label3_[2] = control(QStringLiteral("Nº  Act. / Rea.  :"), 120, 720);
    label3_[5] = control(QStringLiteral("Altura     :"), 120, 225);
    label3_[6] = control(QStringLiteral("Anchura  :"), 75, 450);

    // The project and company boxes start hidden like their labels until preparar_marcos shows
    // them. Indices 5, 8 and 9 are never created, so asking for them throws.
    datos_[1] = control(kTextoInicial, 8730, 420, 3405, 345, 9.75, false, false);
    datos_[0] = control(kTextoInicial, 3330, 420, 2955, 345, 9.75, false, false);
    datos_[2] = control(kTextoInicial, 1680, 288, 495, 195);
    datos_[3] = control(kTextoInicial, 1680, 480, 495, 195);
    datos_[4] = control(kTextoInicial, 1680, 720, 495, 195);
    datos_[10] = control(kVeredictoInicial, 120, 960, 3135, 480);
    datos_[11] = control(QString(), 120, 1080, 2028, 192);
    datos_[7] = control(kTextoInicial, 2100, 225, 735, 195);
    datos_[6] = control(kTextoInicial, 2100, 480, 735, 165);

    etiqueta_alt = control(QStringLiteral("Altura    :"), 240, 360, 0, 0, 8.25, true);
    etiqueta_anc = control(QStringLiteral("Anchura  :"), 240, 660, 0, 0, 8.25, true);
    alt = control(kTextoInicial, 1920, 360, 735, 285, 9.75, true);
    anc = control(kTextoInicial, 1920, 690, 735, 270, 9.75, true);
}

ControlMarco& MarcosDatos::label3(int i) { return elemento(label3_, i, "Label3"); }
const ControlMarco& MarcosDatos::label3(int i) const { return elemento(label3_, i, "Label3"); }
ControlMarco& MarcosDatos::datos_tecnicos(int i) { return elemento(datos_, i, "Datos_Tecnicos"); }
const ControlMarco& MarcosDatos::datos_tecnicos(int i) const { return elemento(datos_, i, "Datos_Tecnicos"); }

void rellenar_marcos(MarcosDatos& marcos, board::BoardModel& pizarra, board::EstadoPrograma& estado,
                     const db::Database& base) {
    const board::LecturaCatalogo lectura(base);
    // 1. Company: of the company the board's table stands on now, before this run's check.
    if (const auto nombre = descripcion_compania(pizarra, estado, base); nombre && !nombre->isEmpty())
        marcos.datos_tecnicos(0).texto = *nombre;

    // 2. Project.
    marcos.datos_tecnicos(1).texto = estado.nom_archivo();

    // 3. Meters.
    board::TotalesContadores totales;
    // A count that throws partway leaves in totales whatever was counted before the failure, and
    // the filling goes on.
    try {
        board::contar_contadores(base, pizarra, totales);
    } catch (const std::exception&) {
        // What could be counted stands.
    }
    marcos.datos_tecnicos(2).texto = cifra(totales.monofasicos);
    marcos.datos_tecnicos(3).texto = cifra(totales.trifasicos);
    marcos.datos_tecnicos(4).texto = cifra(totales.activa_reactiva);

    // 4. Verdict.
    const Veredicto v = comprobar_veredicto(pizarra, estado, base);
    // A verdict within the norm clears the double-tariff note, so a note left from an earlier
    // filling never shows beside SEGÚN NORMA.
    if (v.segun_norma) {
        marcos.datos_tecnicos(10).texto = kSegunNorma;
        marcos.datos_tecnicos(11).texto.clear();
    } else {
        // The reason follows the prefix directly, as "FUERA DE NORMA: " plus v.razon.
        marcos.datos_tecnicos(10).texto = kFueraDeNorma + v.razon;
        marcos.datos_tecnicos(11).texto = v.falta_doble_tarifa ? kFaltaDobleTarifa : QString();
    }

    // 5. Overall size from the catalogue sizes; sizes that cannot be measured read 0, so that
    //    the sheet never shows the size of an earlier state of the board.
    Medidas m;
    bool medidas = false;
    try {
        medidas = design::medidas_centralizacion(pizarra, estado, base, m.alto, m.ancho);
    } catch (const std::exception&) {
        medidas = false;
    }
    // A false return and an exception both reset m, so a partly written size reads 0 instead of a
    // half-measured value.
    if (!medidas) m = Medidas{};

    // 6. A board laid out by hand is measured from its drawing.
    if (!estado.automatico[0]) m = medir_dibujo(pizarra, base);

    // The width goes to data box 6 and to frame5's anc, and the height to box 7 and alt, so both
    // frames show the same size.
    marcos.datos_tecnicos(6).texto = cifra(m.ancho);
    marcos.anc.texto = cifra(m.ancho);
    marcos.datos_tecnicos(7).texto = cifra(m.alto);
    marcos.alt.texto = cifra(m.alto);
}

void preparar_marcos(MarcosDatos& marcos, const board::BoardModel& pizarra) {
    marcos.label2.texto = pizarra.titulo;
    // Centres frame2 across the board's inner width: with an inner width of 300 and a frame width
    // of 250, left becomes 25.
    marcos.frame2.left = (pizarra.ancho_interior - marcos.frame2.ancho) / 2;
    marcos.frame2.visible = true;
    marcos.frame3.visible = true;
    marcos.frame4.visible = true;
    marcos.label3(7).visible = true;
    marcos.datos_tecnicos(0).visible = true;
    marcos.label3(0).visible = true;
    marcos.datos_tecnicos(1).visible = true;
    // Without meters the data frame hides and the height and width lines move up from tops 225 and
    // 450 to 200 and 350. The company line also hides, and frame5 shows the size instead.
    if (!tiene_contadores(pizarra)) {
        marcos.frame3.visible = false;
        marcos.label3(5).top = 200;
        marcos.label3(6).top = 350;
        marcos.datos_tecnicos(7).top = 200;
        marcos.datos_tecnicos(6).top = 350;
        marcos.label3(7).visible = false;
        marcos.datos_tecnicos(0).visible = false;
        marcos.frame5.visible = true;
    }
}

void restaurar_marcos(MarcosDatos& marcos) {
    // frame3 takes a fixed size in board millimetres here instead of the constructor's converted
    // values.
    marcos.frame3.ancho = 61.647;
    marcos.frame3.alto = 41.275;
    marcos.frame3.tamanyo = 8.25;
    marcos.frame4.tamanyo = 8.25;

    // Each restored line returns to 8.25 points and its given top; left is reset separately, and
    // only for the data boxes.
    auto poner = [](ControlMarco& c, double top) {
        c.tamanyo = 8.25;
        c.top = top;
    };
    poner(marcos.label3(1), 285);
    poner(marcos.label3(3), 525);
    poner(marcos.label3(2), 750);
    poner(marcos.datos_tecnicos(2), 285);
    marcos.datos_tecnicos(2).left = 1680;
    poner(marcos.datos_tecnicos(3), 525);
    marcos.datos_tecnicos(3).left = 1680;
    poner(marcos.datos_tecnicos(4), 750);
    marcos.datos_tecnicos(4).left = 1680;

    // frame4 returns to the constructor's place and size in twips.
    marcos.frame4.left = 120;
    marcos.frame4.top = 1425;
    marcos.frame4.alto = 690;
    marcos.frame4.ancho = 3330;

    poner(marcos.datos_tecnicos(10), 1000);
    poner(marcos.label3(5), 225);
    poner(marcos.label3(6), 450);
    poner(marcos.datos_tecnicos(7), 225);
    marcos.datos_tecnicos(7).left = 2100;
    poner(marcos.datos_tecnicos(6), 450);
    marcos.datos_tecnicos(6).left = 2100;

    // Only frame5 is hidden here. frame2 and frame3 stay shown until ocultar_marcos, so
    // imprimiendo() stays true through the pause.
    marcos.frame5.visible = false;

    marcos.label3(7).tamanyo = 8.25;
    marcos.label2.tamanyo = 8.25;
    marcos.datos_tecnicos(0).tamanyo = 8.25;
    marcos.label3(0).tamanyo = 8.25;
    marcos.datos_tecnicos(1).tamanyo = 8.25;
}

void ocultar_marcos(MarcosDatos& marcos) {
    // Hiding frame2 is what turns imprimiendo() false.
    marcos.frame2.visible = false;
    marcos.frame3.visible = false;
}

}  // namespace printing
