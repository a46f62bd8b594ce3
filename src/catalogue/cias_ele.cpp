/*
 * Maintains the electricity companies table in a Mantenimiento window: code, description, three
 * measures in millimetres, eleven yes/no flags, three unit slots (Bornes, Auxiliar, Fusibles) each
 * with a component code and a mandatory box, a logo file, and a grid of the company's rows of
 * Componentes_Lineas. Form_Load opens the company table through the base class, plus Componentes
 * and Componentes_Lineas, fills the unit lists and hands over to Direc_Click(0). cargar_campos
 * shows the current row field by field. Actualizar_Click validates, then writes the company, a new
 * company's lines and each unit slot inside one guardarConLineas unit of work. The focus handlers
 * keep the guarded fields out of reach while browsing.
 */
#include "catalogue/cias_ele.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "board/program_state.h"
#include "catalogue/lineas.h"
#include "catalogue/textos.h"
#include "database/layout.h"
#include "platform/cajas/cajas.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "platform/text/numeros.h"

namespace catalogue {

namespace {

// Settings for the Mantenimiento base: no marker on adding, no reload after a failed add, no
// picture on a mode change, no return to the marker on cancelling. The picture sizes match the
// logo box laid out in the constructor (2415 by 2175 twips).
Mantenimiento::Variante variante() {
    Mantenimiento::Variante v;
    v.marcadorAlAnyadir = false;
    v.cargarTrasFalloAnyadir = false;
    v.imagenEnCambiarModo = false;
    v.volverMarcadorAlCancelar = false;
    v.anchoImagen = 2415;
    v.altoConNombre = 1815;
    v.altoSinNombre = 2175;
    return v;
}

// The flags, by index of `Logico`: column, caption and hint.
struct Bandera {
    // Column of the company table, read by cargar_campos and written by Actualizar_Click.
    const char* campo;
    const char* etiqueta;
    const char* pista;
};
// Entries 7 to 9 have no caption because their boxes sit beside the unit combos. On save their own
// columns are skipped, and unidad(k).campoObligatorio is written instead.
const Bandera kBanderas[11] = {
    {"P_Num_Mono", "Monofásicos", "¿Pedirá la cantidad de contadores monofásicos?"},
    {"P_Num_Tri", "Trifásicos", "¿Pedirá la cantidad de contadores trifásicos?"},
    {"P_Uni_Act_Rea", "Activa / Reactiva", "¿Pedirá la cantidad de contadores Activa / Reactiva?"},
    {"P_Mo_y_Tri_Juntos", "Mezclar Contadores", "¿Se permite colocar contadores diferentes en la misma columna?"},
    {"Incluir_Reloj", "Incluir Reloj", "¿Incluir Reloj en la Columna?"},
    {"Incluir_Uni_doble_Tarifa", "Uni. Doble Tarifa", "¿Permitir unidad de Doble Tarifa?"},
    {"Incluir_Uni_Auxiliar", "Uni. Auxiliar", "¿Es obligatorio incluir una Unidad Auxiliar?"},
    {"P_Bornes_Reco", "", "¿Es obligatoria la Unidad de Bornes o es opcional?"},
    {"P_Auxiliar_Reco", "", "¿Es obligatoria la Unidad Auxiliar o es opcional?"},
    {"P_Fusibles_Reco", "", "¿Es obligatoria la Unidad de Fusibles o es opcional?"},
    {"P_TriAr_Juntos", "Mezclar Trifásicos / Ar.", "¿Permitir Contadores Trifásicos junto a Unidades Activa / Reactiva?"},
};

// Columns of campo_[0..2], in the same order as the range checks in Actualizar_Click.
const char* const kMedidas[3] = {"Alt_Max_Columna", "Alt_Min_Suelo", "Tol_Contador"};
// Figures a measure box takes (the checks allow up to 2000 mm).
constexpr int kCifrasMedida = 4;

// The captions and hints above contain accented UTF-8 literals, so they are converted as UTF-8.
QString u8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

Cias_Ele::Cias_Ele(board::Aplicacion& app, QWidget* parent) : Mantenimiento(app, variante(), parent) {
    setWindowTitle(textos::kCaptionCias);
    // The measures' captions ("Tolerancia Columna" the longest) and their frame's title need
    // more room than the old design's 2100 twips in today's fonts: the left column is
    // kAncho twips wider, and everything to its right stands that much further right.
    constexpr int kAncho = 660;
    // Positions are in twips converted by sheet::aPixeles. The width here is 9105 + 660 = 9765
    // twips.
    setFixedSize(sheet::aPixeles(9105 + kAncho, this), sheet::aPixeles(7065, this, true));
    auto grupo = [&](const QString& titulo, int x, int y, int ancho, int alto) {
        auto* g = new QGroupBox(titulo, this);
        sitio(g, x, y, ancho, alto);
        return g;
    };

    sitio(framEditar_, 120, 120, 5280, 615);
    sitio(framActualizar_, 120, 120, 5280, 615);
    // Both button frames take the same rectangle.
    for (QFrame* f : {framEditar_, framActualizar_}) f->setFrameShape(QFrame::StyledPanel);
    sitio(anyadir_, 120, 120, 1575, 375);
    sitio(modificar_, 1800, 120, 1575, 375);
    sitio(encontrar_, 3480, 120, 1575, 375);
    sitio(actualizar_, 120, 120, 1575, 375);
    sitio(cancelar_, 1800, 120, 1575, 375);
    sitio(borrar_, 5640 + kAncho, 240, 1035, 375);
    sitio(salir_, 6780 + kAncho, 240, 1035, 375);

    sitio(bandaTitulo(textos::kCaptionCias, this), 120, 840, 8865 + kAncho, 435);

    sitio(new QLabel(QStringLiteral("Código"), this), 120, 1440, 735, 285);
    campo0_[0] = new QLineEdit(this);
    campo0_[0]->setMaxLength(3);
    sitio(campo0_[0], 900, 1400, 615, 315);
    campo0_[1] = new QLineEdit(this);
    campo0_[1]->setMaxLength(35);
    sitio(campo0_[1], 1620, 1400, 3360 + kAncho, 315);

    QGroupBox* datos = grupo(QStringLiteral("Datos a Solicitar"), 120, 1800, 2100 + kAncho, 1215);
    QGroupBox* fijas = grupo(QStringLiteral("Condiciones Fijas"), 2280 + kAncho, 1800, 2700, 1935);
    // Indexes of logico_ that go into each group. Flag 10 is placed second in the fixed group,
    // directly under "Mezclar Contadores". Five boxes at 300-twip steps run from y 240 to 1440
    // inside the 1935-high group.
    const int enDatos[3] = {0, 1, 2};
    const int enFijas[5] = {3, 10, 4, 5, 6};
    // All eleven boxes are created on the window and then reparented. Boxes 7 to 9 move into the
    // units group further down.
    for (int i = 0; i < 11; ++i) logico_[i] = new QCheckBox(u8(kBanderas[i].etiqueta), this);
    for (int j = 0; j < 3; ++j) {
        logico_[enDatos[j]]->setParent(datos);
        sitio(logico_[enDatos[j]], 120, 240 + j * 300, 1860 + kAncho, 285);
    }
    for (int j = 0; j < 5; ++j) {
        logico_[enFijas[j]]->setParent(fijas);
        sitio(logico_[enFijas[j]], 120, 240 + j * 300, 2460, 285);
    }

    QGroupBox* medidas = grupo(QStringLiteral("Medidas Obligatorias (mm)"), 120, 3060, 2100 + kAncho, 1275);
    const QString etiquetasMedida[3] = {QStringLiteral("Alt. Máx. Columna"), QStringLiteral("Alt. Min. Suelo "),
                                        QStringLiteral("Tolerancia Columna")};
    // Whole millimetres: digits only, anything else refused with the message of the box's check.
    const QString rechazos[3] = {textos::kAltMaxMal, textos::kAltMinMal, textos::kToleranciaMal};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLabel(etiquetasMedida[i], medidas);
        sitio(e, 120, 270 + i * 330, 1200 + kAncho, 285);
        campo_[i] = new QLineEdit(medidas);
        // Four digits allow at most 9999. The range checks in Actualizar_Click narrow this to
        // 2000, 1000 and 200.
        new cajas::CajaEntera(campo_[i], kCifrasMedida, rechazos[i]);
        campo_[i]->setAlignment(Qt::AlignRight);
        sitio(campo_[i], 1320 + kAncho, 240 + i * 330, 660, 315);
    }

    QGroupBox* unidades =
        grupo(QStringLiteral("Unidades Recomendadas / Obligatorias"), 120, 4380, 4860 + kAncho, 1275);
    const QString etiquetasUnidad[3] = {QStringLiteral("Bornes"), QStringLiteral("Auxiliar"), QStringLiteral("Fusibles ")};
    // One row per unit slot: the code combo, its mandatory box logico_[7 + k], and the obop_ label
    // that ponerObOp fills.
    for (int k = 0; k < kUnidades; ++k) {
        auto* e = new QLabel(etiquetasUnidad[k], unidades);
        sitio(e, 120, 270 + k * 330, 780, 285);
        combo1_[k] = new QComboBox(unidades);
        // A typed code is accepted without being added to the list. Actualizar_Click checks that
        // it exists in Componentes.
        combo1_[k]->setEditable(true);
        combo1_[k]->setInsertPolicy(QComboBox::NoInsert);
        sitio(combo1_[k], 900, 240 + k * 330, 1680, 315);
        logico_[7 + k]->setParent(unidades);
        sitio(logico_[7 + k], 2700, 255 + k * 330, 285, 285);
        obop_[k] = new QLabel(unidades);
        sitio(obop_[k], 3060, 270 + k * 330, 1680, 285);
    }

    // The logo: its file name above the picture, the file list on the picture's spot.
    QGroupBox* anagrama = grupo(QStringLiteral("Anagrama de la Compañía"), 5100 + kAncho, 1320, 3885, 2460);
    campo8_->setParent(anagrama);
    sitio(campo8_, 735, 240, 2415, 315);
    // The file name sits over the top of the picture and stays hidden. The file list file1_ takes
    // the picture's rectangle and is also hidden.
    campo8_->hide();
    picture1_->setParent(anagrama);
    sitio(picture1_, 735, 240, 2415, 2175);
    file1_->setParent(anagrama);
    file1_->setGeometry(picture1_->geometry());
    file1_->hide();

    QGroupBox* electricos = grupo(QStringLiteral("Componentes Eléctricos"), 5100 + kAncho, 3840, 3885, 2700);
    grid1_ = new QTableWidget(electricos);
    sitio(grid1_, 60, 240, 3765, 2400);
    // Tab leaves the list; the arrows move through it.
    grid1_->setTabKeyNavigation(false);
    // Cells are never edited in place. A line's option is changed by double-clicking column 1.
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid1_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid1_->verticalHeader()->hide();
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Grid1_DblClick(); });
    connect(grid1_, &QTableWidget::currentCellChanged, this,
            [this](int, int columna, int, int) { Grid1_RowColChange(columna); });

    sitio(direc_[0], 120, 6660, 495, 315);
    sitio(direc_[1], 660, 6660, 495, 315);
    sitio(estado_, 1260, 6660, 6540 + kAncho, 315);
    estado_->setFrameShape(QFrame::Panel);
    sitio(direc_[2], 7920 + kAncho, 6660, 495, 315);
    sitio(direc_[3], 8460 + kAncho, 6660, 495, 315);

    // Tab order, which Enter follows.
    ordenDeTabulacion({campo0_[0], campo0_[1], logico_[0], logico_[1], logico_[2], logico_[3], logico_[10],
                       logico_[4], logico_[5], logico_[6], combo1_[0], logico_[7], combo1_[1], logico_[8],
                       combo1_[2], logico_[9], campo8_, picture1_, file1_, grid1_, anyadir_, modificar_,
                       encontrar_, actualizar_, cancelar_, borrar_, salir_, direc_[0], direc_[1], direc_[2],
                       direc_[3], campo_[0], campo_[1], campo_[2]});
    // The code box campo0_[0] is not in this list, so it stays reachable while browsing.
    // alGanarFoco sends any other focus back to it.
    soloAlEditar({campo0_[1], campo_[0], campo_[1], campo_[2], combo1_[0], combo1_[1], combo1_[2], campo8_});
    for (QCheckBox* c : logico_) soloAlEditar({c});
}

Cias_Ele::~Cias_Ele() = default;

// Each indexed accessor returns nullptr for an index outside its array.
QLineEdit* Cias_Ele::Campo0(int index) const { return index >= 0 && index < 2 ? campo0_[index] : nullptr; }
QLineEdit* Cias_Ele::Campo(int index) const { return index >= 0 && index < 3 ? campo_[index] : nullptr; }
QComboBox* Cias_Ele::Combo1(int k) const { return k >= 0 && k < kUnidades ? combo1_[k] : nullptr; }
QCheckBox* Cias_Ele::Logico(int index) const { return index >= 0 && index < 11 ? logico_[index] : nullptr; }
QLabel* Cias_Ele::ObOp(int k) const { return k >= 0 && k < kUnidades ? obop_[k] : nullptr; }
QWidget* Cias_Ele::cajaDescripcion() const { return campo0_[1]; }
QString Cias_Ele::tituloBorrar() const { return textos::kCaptionCias; }

// The company table opens through abrirTabla and is reached later through rs(). Componentes is
// opened on its PrimaryKey for lookups by code. Componentes_Lineas is opened on "Segundo", which
// llenarRejilla seeks by company.
void Cias_Ele::Form_Load() {
    prompts::mensaje_estado(textos::kCargandoCias, -1);
    modificando_ = false;
    anyadiendo_ = false;
    db::Database& base = app_.base_datos();
    abrirTabla(database::tables::Companyias_Electricas, QStringLiteral("PrimaryKey"));
    componentes_ = base.openTable(database::tables::Componentes, QStringLiteral("PrimaryKey"));
    lineas_ = base.openTable(database::tables::Componentes_Lineas, QStringLiteral("Segundo"));

    // Three columns: component code, option "O" and description, with widths 1400, 200 and 4200.
    cabeceraLineas(grid1_, {1400, 200, 4200},
                   {QStringLiteral("Código"), QStringLiteral("O"), QStringLiteral("Descripción del Componente")});
    for (int k = 0; k < kUnidades; ++k) llenarListaUnidades(k);
    // Runs last, once the tables and unit lists it may read are ready.
    Direc_Click(0);
}

// Lists the codes of the components whose Tipo_Componente equals unidad(k).tipo, ordered by code.
// The list is left with no selection and an empty edit text. Signals are blocked while filling, so
// no change handler fires.
void Cias_Ele::llenarListaUnidades(int k) {
    saltando([&] { combo1_[k]->clear(); });
    pasos::leyendo([&] {
        const auto filas = app_.base_datos().select(
            QStringLiteral("SELECT {Componentes.Codigo}, {Componentes.Descripcion}, {Componentes.Codigo_QZ} "
                           "FROM {Componentes} WHERE {Componentes.Tipo_Componente} = ? ORDER BY {Componentes.Codigo}"),
            {unidad(k).tipo});
        QSignalBlocker bloqueo(combo1_[k]);
        for (const db::Record& f : filas) combo1_[k]->addItem(f.text(QStringLiteral("Codigo")));
        combo1_[k]->setCurrentIndex(-1);
        combo1_[k]->setEditText(QString());
    });
}

// The label stays empty for a blank slot. Otherwise it reads kObligatorio when box 7 + k is
// checked and kRecomendado when it is not.
void Cias_Ele::ponerObOp(int k) {
    if (enBlanco(combo1_[k]->currentText()))
        obop_[k]->clear();
    else
        obop_[k]->setText(logico_[7 + k]->isChecked() ? textos::kObligatorio : textos::kRecomendado);
}

// Each field is set in its own conAviso call, so a failing column is reported and the later fields
// are still filled.
void Cias_Ele::cargar_campos() {
    if (!hayFilaActual()) {
        limpiar_campos();
        return;
    }
    // A failing step is passed over; a missing or misnamed logo gives no picture and no
    // message, any other failure is reported and the rest of the row is still shown.
    auto conAviso = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            prompts::aviso(QStringLiteral("Error ") + textoError(e));
        }
    };
    auto textoO0 = [this](const char* campo) {
        const QVariant v = rs().value(QString::fromLatin1(campo));
        // A null column is shown as "0"; for example, a null Descripcion shows "0" in the
        // description box.
        return v.isNull() ? QStringLiteral("0") : v.toString();
    };
    conAviso([&] { campo0_[0]->setText(textoO0("Codigo")); });
    conAviso([&] { campo0_[1]->setText(textoO0("Descripcion")); });
    for (int i = 0; i < 3; ++i) conAviso([&] { campo_[i]->setText(textoO0(kMedidas[i])); });
    for (int k = 0; k < kUnidades; ++k)
        conAviso([&] {
            QSignalBlocker bloqueo(combo1_[k]);
            // The stored code is written as edit text with signals blocked. It need not be one of
            // the listed codes.
            combo1_[k]->setEditText(rs().text(unidad(k).campoCodigo));
        });
    for (int i = 0; i < 11; ++i) conAviso([&] { logico_[i]->setChecked(rs().yes(QString::fromLatin1(kBanderas[i].campo))); });
    // Runs after the combos and flags are loaded, because it reads both.
    for (int k = 0; k < kUnidades; ++k) ponerObOp(k);
    conAviso([&] { campo8_->setText(rs().text(QStringLiteral("Directorio"))); });
    conAviso([&] {
        if (mostrarImagenFila(rs().text(QStringLiteral("Directorio"))) == Imagen::Ilegible)
            prompts::aviso(QStringLiteral("Error ") + textos::kImagenNoValida);
    });
    estado_->clear();
    ocultarFile1();
    // The grid comes last, keyed on the company code shown above.
    conAviso([&] { llenarRejilla(rs().text(QStringLiteral("Codigo"))); });
}

// The company's lines: its rows of Componentes_Lineas whose component exists, then one empty row.
void Cias_Ele::llenarRejilla(const QString& compania) {
    // Returns with the grid untouched when either table is not open, as after Form_Unload has
    // reset them.
    if (!lineas_ || !componentes_) return;
    llenarLineas(grid1_, [&](const AnyadirLinea& anyadirFila) {
        db::Recordset& lineas = *lineas_;
        if (!lineas.seek(QStringLiteral("="), {compania})) return;
        // The walk stops at the first row of another company. It therefore depends on the
        // "Segundo" order keeping one company's rows together.
        while (!lineas.eof() &&
               QString::compare(lineas.text(QStringLiteral("Companyia")), compania, Qt::CaseInsensitive) == 0) {
            const QString codigo = lineas.text(QStringLiteral("Codigo"));
            // A line whose component code is not found in Componentes gets no row.
            if (componentes_->seek(QStringLiteral("="), {codigo}))
                anyadirFila(codigo, lineas.text(QStringLiteral("Opcion")),
                            componentes_->text(QStringLiteral("Descripcion")));
            lineas.moveNext();
        }
    });
}

void Cias_Ele::limpiar_campos() {
    for (QLineEdit* c : campo0_) saltando([&] { c->clear(); });
    for (QLineEdit* c : campo_) saltando([&] { c->clear(); });
    for (QComboBox* c : combo1_) {
        QSignalBlocker bloqueo(c);
        c->setEditText(QString());
    }
    for (QCheckBox* c : logico_) c->setChecked(false);
    for (QLabel* l : obop_) l->clear();
    borrarImagen(picture1_);
    estado_->clear();
    ocultarFile1();
    QSignalBlocker bloqueo(grid1_);
    // Clearing to 0 rows and then setting 1 drops every old row and leaves a single empty one.
    grid1_->setRowCount(0);
    grid1_->setRowCount(1);
}

// Defaults for a new company: measures "0", all eleven flags checked, blank unit codes and an
// empty grid. A maximum height of 0 fails the check on save, so it has to be entered.
void Cias_Ele::valoresNuevos() {
    campo0_[0]->clear();
    campo0_[1]->clear();
    campo8_->clear();
    for (QLineEdit* c : campo_) c->setText(QStringLiteral("0"));
    for (QCheckBox* c : logico_) c->setChecked(true);
    for (QComboBox* c : combo1_) {
        QSignalBlocker bloqueo(c);
        c->setEditText(QString());
    }
    for (QLabel* l : obop_) l->clear();
    borrarImagen(picture1_);
    QSignalBlocker bloqueo(grid1_);
    grid1_->setRowCount(0);
}

void Cias_Ele::Actualizar_Click() {
    // Does nothing once the window has been unloaded.
    if (descargado_) return;
    // Each check stops at the first failure. rechazar shows the message for the field that failed,
    // along with that field.
    if (enBlanco(campo0_[0]->text())) return rechazar(textos::kFaltaCodigoCia, campo0_[0]);
    if (enBlanco(campo0_[1]->text())) return rechazar(textos::kFaltaDescripcionCia, campo0_[1]);
    // The measures are whole millimetres: each is checked as it will be stored, so that "0.4"
    // is not let through to be stored as 0.
    auto medida = [this](int i) { return text::redondearEntero(text::val(campo_[i]->text())); };
    const long long altMax = medida(0);
    // Accepted ranges: maximum height 1 to 2000, minimum height 0 to 1000, tolerance 0 to 200.
    if (!(altMax > 0 && altMax <= 2000)) return rechazar(textos::kAltMaxMal, campo_[0]);
    const long long altMin = medida(1);
    if (!(altMin >= 0 && altMin <= 1000)) return rechazar(textos::kAltMinMal, campo_[1]);
    const long long tolerancia = medida(2);
    if (!(tolerancia >= 0 && tolerancia <= 200)) return rechazar(textos::kToleranciaMal, campo_[2]);
    // A non-blank code must be found by a seek on the whole Componentes table, whatever its type.
    // If it is not found, the slot's own rejection message is shown.
    for (int k = 0; k < kUnidades; ++k) {
        const QString u = combo1_[k]->currentText().trimmed();
        if (u.isEmpty()) continue;
        bool existe = false;
        saltando([&] { existe = componentes_->seek(QStringLiteral("="), {u}); });
        if (!existe) return rechazar(unidad(k).rechazo, combo1_[k]);
    }
    // Each slot with a code and a checked mandatory box asks for confirmation. Any answer other
    // than Ok puts the focus on that box and saves nothing.
    for (int k = 0; k < kUnidades; ++k) {
        if (enBlanco(combo1_[k]->currentText()) || !logico_[7 + k]->isChecked()) continue;
        const prompts::Button r = prompts::current().ask(
            textos::kPreguntaUnidades + QStringLiteral("\n ") + unidad(k).finalPregunta, textos::kTituloSelvane,
            prompts::Buttons::OkCancel, prompts::Button::Cancel, prompts::Icon::Question);
        if (r != prompts::Button::Ok) {
            logico_[7 + k]->setFocus();
            return;
        }
    }

    // The company, the lines of a new company and the application of its units are one unit
    // of work: a failure anywhere leaves the database as it was.
    const bool guardado = guardarConLineas([&](db::Database& base) {
        // The code of a stored company is never changed.
        if (anyadiendo_) rs().set(QStringLiteral("Codigo"), textoGuardado(campo0_[0]->text()));
        rs().set(QStringLiteral("Descripcion"), textoGuardado(campo0_[1]->text()));
        rs().set(QStringLiteral("Alt_Max_Columna"), altMax);
        rs().set(QStringLiteral("Alt_Min_Suelo"), altMin);
        rs().set(QStringLiteral("Tol_Contador"), tolerancia);
        // A blank slot is stored as textoGuardado of an empty string.
        for (int k = 0; k < kUnidades; ++k) rs().set(unidad(k).campoCodigo, textoGuardado(combo1_[k]->currentText().trimmed()));
        rs().set(QStringLiteral("Directorio"), textoGuardado(campo8_->text().trimmed()));
        // Flags 7 to 9 are skipped here. A slot's mandatory column is true only when it has a code
        // and its box is checked; Bornes left blank with its box checked stores false.
        for (int i = 0; i < 11; ++i) {
            if (i >= 7 && i <= 9) continue;
            rs().set(QString::fromLatin1(kBanderas[i].campo), logico_[i]->isChecked());
        }
        for (int k = 0; k < kUnidades; ++k)
            rs().set(unidad(k).campoObligatorio, !enBlanco(combo1_[k]->currentText()) && logico_[7 + k]->isChecked());
        rs().update();
        if (anyadiendo_) {
            // Repositions on the new code, then reads back the code as stored to create the new
            // company's lines.
            rs().seek(QStringLiteral("="), {campo0_[0]->text()});
            lineasCompaniaNueva(base, rs().text(QStringLiteral("Codigo")));
        }
        // Runs for new and for modified companies alike.
        for (int k = 0; k < kUnidades; ++k) aplicar_unidad_recomendada(k);
    });
    // A failed save stays in edit mode with the entered values.
    if (!guardado) return;
    cambiar_modo(true);
    cargar_campos();
}

// A blank slot does nothing. Otherwise each attempt runs in its own db::Transaction, committed on
// success. Every failure is reported, and the last of kIntentosUnidad failures is rethrown, so the
// enclosing save in Actualizar_Click fails.
void Cias_Ele::aplicar_unidad_recomendada(int k) {
    const QString u = combo1_[k]->currentText().trimmed();
    if (u.isEmpty()) return;
    db::Database& base = app_.base_datos();
    for (int intento = 1;; ++intento) {
        try {
            // Each attempt starts again from the reset of a mandatory slot.
            db::Transaction intentoSlot(base);
            aplicarUnidad(base, rs().text(QStringLiteral("Codigo")), k, u, rs().yes(unidad(k).campoObligatorio));
            intentoSlot.commit();
            break;
        } catch (const std::exception& e) {
            prompts::aviso(textos::kErrorPrefijo + textoError(e));
            if (intento >= kIntentosUnidad) throw;
        }
    }
    // Puts lineas_ back on "Segundo", which llenarRejilla's seek by company needs.
    saltando([&] { lineas_->setIndex(QStringLiteral("Segundo")); });
}

bool Cias_Ele::eliminar() {
    // Passes borrarConLineas the company's test for recommended units with its message, the
    // routine that deletes the company's lines, and the lock message.
    return borrarConLineas(companiaConRecomendados, textos::kCiaConRecomendados, borrarLineasCompania,
                           textos::kBloqueoCia);
}

void Cias_Ele::Form_Unload() {
    // Closes the two tables this window opened itself before the base unload. llenarRejilla then
    // finds them null and does nothing.
    saltando([&] { componentes_.reset(); });
    saltando([&] { lineas_.reset(); });
    descargarConColocacion(board::VentanaPrincipal::Marca::CiasEle);
}

// An index outside 0..kUnidades-1 is ignored. A blank slot cannot be mandatory, so its box is
// cleared and its label emptied.
void Cias_Ele::Combo1_LostFocus(int k) {
    if (k < 0 || k >= kUnidades) return;
    if (!enBlanco(combo1_[k]->currentText())) return;
    logico_[7 + k]->setChecked(false);
    obop_[k]->clear();
}

void Cias_Ele::Logico_LostFocus(int index) {
    // Acts only while editing, and only for boxes 7 to 9. The box matches unit slot index - 7.
    if (!editando() || index < 7 || index > 9) return;
    const int k = index - 7;
    if (enBlanco(combo1_[k]->currentText()))
        logico_[index]->setChecked(false);
    else
        obop_[k]->setText(logico_[index]->isChecked() ? textos::kObligatorio : textos::kRecomendado);
}

// Acts only on column 1 (the option) of a current row. The callback gets the row's component and
// the shown company's code.
void Cias_Ele::Grid1_DblClick() {
    if (grid1_->currentRow() < 0 || grid1_->currentColumn() != 1) return;
    cambiarOpcionLinea(grid1_, [this](const QString& componente) {
        return cambiarLinea(app_.base_datos(), componente, rs().text(QStringLiteral("Codigo")));
    });
    // Puts lineas_ back on "Segundo" for the next llenarRejilla.
    saltando([&] { lineas_->setIndex(QStringLiteral("Segundo")); });
}

void Cias_Ele::alDobleClic(QWidget* w) {
    if (w == grid1_) Grid1_DblClick();
}

// Shows a hint for columns 0 to 2. Any other column, including -1, shows none.
void Cias_Ele::Grid1_RowColChange(int columna) {
    switch (columna) {
    case 0: pista(textos::kPistaRejillaCiaCodigo); break;
    case 1: pista(textos::kPistaOpcion); break;
    case 2: pista(textos::kPistaRejillaCiaDescripcion); break;
    default: break;
    }
}

void Cias_Ele::alGanarFoco(QWidget* w) {
    if (w == campo0_[0]) {
        pista(textos::kPistaCodigoCia);
        // While modifying, the code of a stored company is not edited, so the focus passes on at
        // once.
        if (modificando_) pasarDeLargo();
        return;
    }
    if (w == campo0_[1]) {
        pista(textos::kPistaDescripcionCia);
        // While browsing, the description sends the focus back to the code box.
        if (!editando()) campo0_[0]->setFocus();
        return;
    }
    QString texto;
    static const QString pistasMedida[3] = {textos::kPistaAltMax, textos::kPistaAltMin, textos::kPistaTolerancia};
    for (int i = 0; i < 3; ++i)
        if (w == campo_[i]) texto = pistasMedida[i];
    for (int k = 0; k < kUnidades; ++k)
        if (w == combo1_[k]) texto = unidad(k).pista;
    for (int i = 0; i < 11; ++i)
        if (w == logico_[i]) texto = u8(kBanderas[i].pista);
    if (w == campo8_) texto = textos::kPistaAnagrama;
    // Widgets without a hint (the grid, buttons, picture, file list) keep the focus in any mode. A
    // guarded field while browsing returns the focus to the code box; while editing it shows its
    // hint.
    if (texto.isEmpty()) return;
    if (!editando())
        campo0_[0]->setFocus();
    else
        pista(texto);
}

// The slot checks run first, then the base handling.
void Cias_Ele::alPerderFoco(QWidget* w) {
    for (int k = 0; k < kUnidades; ++k)
        if (w == combo1_[k]) Combo1_LostFocus(k);
    for (int i = 7; i <= 9; ++i)
        if (w == logico_[i]) Logico_LostFocus(i);
    Mantenimiento::alPerderFoco(w);
}

}  // namespace catalogue
