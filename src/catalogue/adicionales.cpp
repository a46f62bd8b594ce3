/*
 * Edits the additional components table in a fixed-size dialog. Five text boxes and a cost box
 * show the current record of a recordset opened in reference order. A grid holds one row of
 * formula cells per electrical company, read from and written to the Formulas table through the
 * record's COMP_ID. Form_Load opens the tables and builds the grid, then cargar_campos fills the
 * controls; the arrow buttons, Encontrar and Borrar move the recordset and reload. Modificar and
 * Añadir switch to editing, which swaps the button frames and lets the grid and cost box take
 * input, and actualiza_Click writes the record and replaces its formula rows in one transaction.
 */
#include "catalogue/adicionales.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

#include "board/aplicacion.h"
#include "catalogue/comun.h"
#include "catalogue/listacompo.h"
#include "catalogue/textos.h"
#include "database/layout.h"
#include "platform/cajas/cajas.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/prompts/prompts.h"
#include "platform/sheet/sheet.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"
#include "platform/pantalla/borde.h"

namespace catalogue {

namespace {

// The most recently constructed dialog; QPointer turns it null if that dialog is deleted, and the
// destructor clears it only while it still names that dialog.
QPointer<frmComp_Adicionales> g_instancia;

const QString kTabla = QString::fromLatin1(database::tables::Componentes_Adicionales);
// Index the record table is opened on, so the recordset walks records in reference order and
// Encontrar's seek compares Text1 against it.
const QString kReferencia = QStringLiteral("Referencia interna");
// Key shared by a record and its formula rows: cargar_campos selects Formulas by it, and
// actualiza_Click deletes and reinserts them by it.
const QString kClave = QStringLiteral("COMP_ID");

// The record's fields shown in Text1 to Text5.
const QString kCamposTexto[5] = {QStringLiteral("Referencia interna"), QStringLiteral("Referencia cliente"),
                                 QStringLiteral("Descripción"), QStringLiteral("Tipo"), QStringLiteral("Unidad")};

// The characters a formula cell takes from the keyboard.
const QString kTeclasFormula = QStringLiteral("0123456789HhCc,+-");

}  // namespace

// Formula fields in grid order: field k fills column k + 2, so these 17 names line up with columns
// 2 to 18 of cabeceras.
const QStringList& frmComp_Adicionales::camposFormula() {
    static const QStringList campos{"Monofasicos", "Trifasicos", "Act_Reactiva", "Caja",  "Altura", "Columna",
                                    "Reloj",       "Comp1",      "Cant1",        "Comp2", "Cant2",  "Comp3",
                                    "Cant3",       "Comp4",      "Cant4",        "Comp5", "Cant5"};
    return campos;
}

// Header text for every grid column: code, company name, then the formula fields in
// camposFormula's order.
const QStringList& frmComp_Adicionales::cabeceras() {
    static const QStringList c{QStringLiteral("Código"),     QStringLiteral("Cia. Elétrica"), QStringLiteral("Monofásicos"),
                               QStringLiteral("Trifásicos"), QStringLiteral("Act./Reac."),    QStringLiteral("Cajas"),
                               QStringLiteral("Altura"),     QStringLiteral("Columnas"),      QStringLiteral("Relojes"),
                               QStringLiteral("Comp. 1"),    QStringLiteral("Cantidad 1"),    QStringLiteral("Comp. 2"),
                               QStringLiteral("Cantidad 2"), QStringLiteral("Comp. 3"),       QStringLiteral("Cantidad 3"),
                               QStringLiteral("Comp. 4"),    QStringLiteral("Cantidad 4"),    QStringLiteral("Comp. 5"),
                               QStringLiteral("Cantidad 5")};
    return c;
}

// Columns 9, 11, 13, 15 and 17 show Comp1 to Comp5 (camposFormula indexes 7, 9, 11, 13, 15); a
// click on them while editing opens the component picker.
bool frmComp_Adicionales::columnaComponente(int columna) {
    return columna == 9 || columna == 11 || columna == 13 || columna == 15 || columna == 17;
}

// Picks a COMP_ID used by neither table, so a new record never meets formula rows left under an
// old key. Keys stay within 1 to 32767: with used keys {3, 7} the answer is 8; once 32767 is taken
// the lowest gap is used, and nullopt means every key is taken.
std::optional<int> frmComp_Adicionales::nuevaClave(db::Database& base) {
    QSet<int> usadas;
    for (const db::Record& r : base.select(QStringLiteral("SELECT {Componentes Adicionales.COMP_ID} AS c FROM "
                                                          "{Componentes Adicionales} UNION SELECT {Formulas.COMP_ID} "
                                                          "FROM {Formulas} WHERE {Formulas.COMP_ID} IS NOT NULL")))
        usadas.insert(r.integer(QStringLiteral("c")));
    int mayor = 0;
    for (int v : usadas) mayor = std::max(mayor, v);
    // With no keys in either table mayor stays 0 and the first key handed out is 1.
    if (mayor < 32767) return mayor + 1;
    for (int v = 1; v <= 32767; ++v)
        if (!usadas.contains(v)) return v;
    return std::nullopt;
}

// Builds every control at fixed positions through sitio; nothing is read from the database here,
// so Form_Load must run before the window shows a record.
frmComp_Adicionales::frmComp_Adicionales(board::Aplicacion& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
    g_instancia = this;
    setWindowTitle(textos::kCaptionAdicionales);
    pantalla::bordeFijo(*this);
    setFixedSize(sheet::aPixeles(8025, this), sheet::aPixeles(3960, this, true));

    QLabel* banda = bandaTitulo(textos::kBannerAdicionales, this);
    banda->setObjectName(QStringLiteral("Panel3D1"));
    sitio(banda, 120, 120, 7785, 435);

    framEditar_ = new QFrame(this);
    framEditar_->setFrameShape(QFrame::StyledPanel);
    sitio(framEditar_, 120, 600, 7785, 555);
    modificar_ = boton(QStringLiteral("&Modificar"), framEditar_);
    encontrar_ = boton(QStringLiteral("&Encontrar"), framEditar_);
    anyadir_ = boton(QStringLiteral("&Añadir"), framEditar_);
    borrar_ = boton(QStringLiteral("&Borrar"), framEditar_);
    salir_ = boton(QStringLiteral("&Salir"), framEditar_);
    sitio(modificar_, 120, 90, 1335, 375);
    sitio(encontrar_, 1560, 90, 1335, 375);
    sitio(anyadir_, 3000, 90, 1335, 375);
    sitio(borrar_, 4440, 90, 1335, 375);
    sitio(salir_, 6360, 90, 1335, 375);
    // Occupies the same rectangle as framEditar_ and starts hidden; modoEdicion keeps exactly one
    // of the two visible.
    framActualizar_ = new QFrame(this);
    framActualizar_->setFrameShape(QFrame::StyledPanel);
    sitio(framActualizar_, 120, 600, 7785, 555);
    actualiza_ = boton(QStringLiteral("&Actualizar"), framActualizar_);
    cancelar_ = boton(QStringLiteral("&Cancelar"), framActualizar_);
    sitio(actualiza_, 120, 90, 1335, 375);
    sitio(cancelar_, 1560, 90, 1335, 375);
    framActualizar_->hide();

    const QString etiquetas[5] = {QStringLiteral("Referencia:"), QStringLiteral("Referencia cliente:"),
                                  QStringLiteral("Descripición:"), QStringLiteral("Tipo:"), QStringLiteral("Unidad:")};
    // Maximum lengths of Text1 to Text5; each box refuses longer text as it is typed.
    const int largos[5] = {12, 12, 50, 50, 3};
    // "Referencia cliente:" starts a little further left than in the old design, so that in
    // today's fonts it ends before its box.
    const QRect sitiosEtiqueta[5] = {QRect(120, 1320, 1380, 285), QRect(3360, 1320, 1740, 285),
                                     QRect(120, 1740, 1380, 285), QRect(120, 2160, 1380, 285),
                                     QRect(5280, 2160, 900, 285)};
    const QRect sitiosCaja[5] = {QRect(1560, 1280, 1695, 315), QRect(5160, 1280, 1695, 315),
                                 QRect(1560, 1700, 6345, 315), QRect(1560, 2120, 3495, 315),
                                 QRect(6240, 2120, 615, 315)};
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLabel(etiquetas[i], this);
        sitio(e, sitiosEtiqueta[i].x(), sitiosEtiqueta[i].y(), sitiosEtiqueta[i].width(), sitiosEtiqueta[i].height());
        text_[i] = new QLineEdit(this);
        text_[i]->setMaxLength(largos[i]);
        sitio(text_[i], sitiosCaja[i].x(), sitiosCaja[i].y(), sitiosCaja[i].width(), sitiosCaja[i].height());
    }
    // The description is shown but cannot be typed into; actualiza_Click still writes back
    // whatever it shows.
    text_[2]->setEnabled(false);
    sitio(new QLabel(QStringLiteral("Coste:"), this), 120, 2580, 1380, 285);
    maskedEdit1_ = new QLineEdit(this);
    // CajaImporte takes over the cost box's display and reading of amounts, using the Coste
    // field's kind from the table layout.
    coste_ = std::make_unique<cajas::CajaImporte>(
        maskedEdit1_, database::campoDe(database::tables::Componentes_Adicionales, QStringLiteral("Coste")).kind);
    maskedEdit1_->setAlignment(Qt::AlignRight);
    sitio(maskedEdit1_, 1560, 2540, 1695, 315);
    // The cost box grows to the right to show an amount whole, as far as the description box
    // above it reaches (the quantity's panel beside it is never shown).
    cajas::crecerConElTexto(maskedEdit1_, text_[2]);
    panel3d7_ = new QFrame(this);
    panel3d7_->setObjectName(QStringLiteral("Panel3D7"));
    sitio(panel3d7_, 3480, 2500, 2055, 395);
    maskedEdit2_ = new QLineEdit(panel3d7_);
    sitio(maskedEdit2_, 60, 40, 1935, 315);
    panel3d7_->hide();

    estado_ = new QLabel(this);
    estado_->setFrameShape(QFrame::Panel);
    estado_->setAlignment(Qt::AlignCenter);
    sitio(estado_, 120, 3060, 7785, 435);
    const QString flechas[4] = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
    const int xs[4] = {60, 600, 6690, 7230};
    for (int i = 0; i < 4; ++i) {
        direc_[i] = boton(flechas[i], estado_);
        sitio(direc_[i], xs[i], 60, 495, 315);
        // Index 0 to 3 means first, previous, next and last record.
        connect(direc_[i], &QPushButton::clicked, this, [this, i] { Direc_Click(i); });
    }

    // The formula grid's frame lies hidden below the window's lower edge.
    frame3d1_ = new QGroupBox(QStringLiteral("Cantidad / Cia. Eléctrica"), this);
    frame3d1_->setObjectName(QStringLiteral("Frame3D1"));
    sitio(frame3d1_, 120, 4080, 7695, 3000);
    grid_ = new QTableWidget(frame3d1_);
    sitio(grid_, 120, 240, kAnchoRejilla, 2640);
    // Tab leaves the grid; the arrows move through its cells.
    grid_->setTabKeyNavigation(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    frame3d1_->hide();

    connect(modificar_, &QPushButton::clicked, this, [this] { Modificar_Click(); });
    connect(encontrar_, &QPushButton::clicked, this, [this] { Encontrar_Click(); });
    connect(anyadir_, &QPushButton::clicked, this, [this] { Anyadir_Click(); });
    connect(borrar_, &QPushButton::clicked, this, [this] { Borrar_Click(); });
    connect(salir_, &QPushButton::clicked, this, [this] { Salir_Click(); });
    connect(actualiza_, &QPushButton::clicked, this, [this] { actualiza_Click(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
    // The grid numbers rows from 0, while GridCantidad_Click, celda and the row loops number them
    // from 1.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int fila, int columna) { GridCantidad_Click(fila + 1, columna); });

    // The controls stand in the Tab order as the window shows them, top to bottom and left to
    // right: the buttons, the fields, the navigation buttons. While browsing, the guarded
    // fields are left out of it, so that the keyboard reaches the navigation.
    for (QWidget* w : {static_cast<QWidget*>(text_[1]), static_cast<QWidget*>(text_[2]),
                       static_cast<QWidget*>(text_[3]), static_cast<QWidget*>(text_[4]),
                       static_cast<QWidget*>(maskedEdit1_), static_cast<QWidget*>(maskedEdit2_),
                       static_cast<QWidget*>(grid_)}) {
        // Text1 is left out of this list: while browsing it stays typeable, so Encontrar can look
        // up the reference entered there.
        w->installEventFilter(this);
        camposDeEdicion_.anyadir(w);
    }

    // Esc is the way out the window shows: "&Cancelar" while editing, "&Salir" while browsing.
    pantalla::escapePulsa(*this, {cancelar_, salir_});
    pantalla::focoVisibleAlAbrir(*this);
}

frmComp_Adicionales::~frmComp_Adicionales() {
    // A newer dialog may already have replaced the pointer, so it is cleared only when it still
    // names this one.
    if (g_instancia == this) g_instancia = nullptr;
}

frmComp_Adicionales* frmComp_Adicionales::instancia() { return g_instancia.data(); }

// Numbered from 1 like the controls Text1 to Text5; any other index gives nullptr.
QLineEdit* frmComp_Adicionales::Text(int index) const { return index >= 1 && index <= 5 ? text_[index - 1] : nullptr; }
// Numbered from 0: 0 is first, 3 is last; anything else gives nullptr.
QPushButton* frmComp_Adicionales::Direc(int index) const { return index >= 0 && index < 4 ? direc_[index] : nullptr; }

// fila counts from 1; a cell without an item reads as an empty string.
QString frmComp_Adicionales::celda(int fila, int columna) const {
    const QTableWidgetItem* item = grid_->item(fila - 1, columna);
    return item ? item->text() : QString();
}

// ---------------------------------------------------------------------------------------
// Loading

void frmComp_Adicionales::Form_Load() {
    // Clears minimized and maximized so the fixed-size window opens in its normal state.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    editando_ = false;
    db::Database& base = app_.base_datos();
    // Records come in reference order; the three recordsets are kept until closeEvent releases
    // them.
    rs_ = base.openTable(kTabla, kReferencia);
    formulas_ = base.openTable(database::tables::Formulas);
    companyias_ = base.openTable(database::tables::Companyias_Electricas, QStringLiteral("PrimaryKey"));

    // No grid signal fires while columns, rows and items are rebuilt.
    QSignalBlocker bloqueo(grid_);
    grid_->setColumnCount(kColumnas);
    grid_->setRowCount(1);
    // Column widths in sheet units: the code column takes an eighth of the grid, the name column
    // two fifths, each formula column a sixth; a grid 6000 wide would give 750, 2400 and 1000.
    const int anchos[3] = {static_cast<int>(text::redondear(kAnchoRejilla / 8.0)),
                           static_cast<int>(text::redondear(kAnchoRejilla / 2.5)),
                           static_cast<int>(text::redondear(kAnchoRejilla / 6.0))};
    for (int c = 0; c < kColumnas; ++c) {
        grid_->setColumnWidth(c, sheet::aPixeles(c == 0 ? anchos[0] : c == 1 ? anchos[1] : anchos[2], this));
        auto* cab = new QTableWidgetItem(cabeceras().at(c));
        cab->setTextAlignment(c >= 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        grid_->setHorizontalHeaderItem(c, cab);
    }
    // One row per company, in code order; with no company the single row stays empty.
    n_ = 1;
    db::Recordset& cias = *companyias_;
    int fila = 0;
    // Each company fills one row with its code (enabled but not selectable or editable) and its
    // name; insertRow adds the rows after the first, which setRowCount already made.
    for (cias.moveFirst(); !cias.eof(); cias.moveNext()) {
        if (fila > 0) grid_->insertRow(fila);
        auto* codigo = new QTableWidgetItem(cias.text(QStringLiteral("Codigo")));
        codigo->setFlags(Qt::ItemIsEnabled);
        grid_->setItem(fila, 0, codigo);
        grid_->setItem(fila, 1, new QTableWidgetItem(cias.text(QStringLiteral("Descripcion"))));
        ++fila;
    }
    // n_ is the number of grid rows and never below 1, so every later loop over rows 1 to n_ finds
    // a row.
    n_ = std::max(1, fila);
    // Every formula cell gets an item now; celdasEnBlanco and cargar_campos call setText on them
    // without checking for null.
    for (int r = 0; r < n_; ++r)
        for (int c = 2; c < kColumnas; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
    // With an empty table the controls stay as built and no record is current.
    if (rs_->recordCount() > 0) {
        rs_->moveFirst();
        cargar_campos();
    }
}

void frmComp_Adicionales::mostrarCoste(const QVariant& coste) { coste_->mostrar(coste); }

void frmComp_Adicionales::celdasEnBlanco(int fila) {
    // Each formula cell of the row, counted from 1, is set to a single space rather than emptied.
    for (int c = 2; c < kColumnas; ++c) grid_->item(fila - 1, c)->setText(QStringLiteral(" "));
}

void frmComp_Adicionales::cargar_campos() {
    if (!rs_) return;
    db::Recordset& rs = *rs_;
    // Past either end there is nothing to show, and the controls keep what they held.
    if (!rs.hasCurrent()) return;
    for (int i = 0; i < 5; ++i) text_[i]->setText(rs.text(kCamposTexto[i]));
    mostrarCoste(rs.value(QStringLiteral("Coste")));
    // Formulas that cannot be read whole are said so and none is shown: the rows stay empty.
    QVector<db::Record> filas;
    pasos::leyendo([&] {
        filas = app_.base_datos().select(
            QStringLiteral("SELECT * FROM {Formulas} WHERE {Formulas.COMP_ID} = ? ORDER BY rowid"), {rs.value(kClave)});
    });
    // Each grid row takes the formula row whose Ref_CiaEle equals the row's company code; the
    // first match wins, and a company with no formula row gets blank cells.
    for (int r = 1; r <= n_; ++r) {
        const QString compania = celda(r, 0);
        const db::Record* hallada = nullptr;
        for (const db::Record& f : filas)
            if (f.text(QStringLiteral("Ref_CiaEle")) == compania) {
                hallada = &f;
                break;
            }
        if (!hallada) {
            celdasEnBlanco(r);
            continue;
        }
        // Column c shows field c - 2, so column 9 shows Comp1 and column 18 shows Cant5.
        for (int c = 2; c < kColumnas; ++c) grid_->item(r - 1, c)->setText(hallada->text(camposFormula().at(c - 2)));
    }
}

// What the window shows when its table holds no record.
void frmComp_Adicionales::limpiar() {
    for (QLineEdit* t : text_) t->clear();
    mostrarCoste(QVariant());
    for (int r = 1; r <= n_; ++r) celdasEnBlanco(r);
}

// Reads the key of the current record; the caller must make sure there is one.
int frmComp_Adicionales::claveActual() const { return rs_->integer(kClave); }

// Walks from the first record to find the key; when it returns false the recordset is left past
// its end.
bool frmComp_Adicionales::volverA(int clave) {
    db::Recordset& rs = *rs_;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.integer(kClave) == clave) return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// Commands

void frmComp_Adicionales::modoEdicion(bool editar) {
    camposDeEdicion_.editando(editar);
    framEditar_->setVisible(!editar);
    framActualizar_->setVisible(editar);
    // editando_ is the flag every handler checks before it accepts input or moves the recordset.
    editando_ = editar;
}

void frmComp_Adicionales::Modificar_Click() {
    // With no record there is nothing to change.
    if (!rs_ || !rs_->hasCurrent()) return;
    modoEdicion(true);
}

void frmComp_Adicionales::Cancelar_Click() { modoEdicion(false); }

// Clearing the flag before close leaves any unsaved change in the boxes and grid unwritten.
void frmComp_Adicionales::Salir_Click() {
    editando_ = false;
    close();
}

void frmComp_Adicionales::Direc_Click(int index) {
    // Navigation does nothing while editing, so the shown record cannot change under an unsaved
    // edit.
    if (editando_ || !rs_ || index < 0 || index > 3) return;
    db::Recordset& rs = *rs_;
    // Stays empty unless an end was reached, so an ordinary step clears the status label.
    QString marca;
    switch (index) {
    case 0:
        rs.moveFirst();
        marca = textos::kPrincipio;
        break;
    case 1:
        if (rs.hasCurrent()) rs.movePrevious();
        if (rs.bof()) {
            rs.moveFirst();
            marca = textos::kPrincipio;
        }
        break;
    case 2:
        if (rs.hasCurrent()) rs.moveNext();
        if (rs.eof()) {
            rs.moveLast();
            marca = textos::kFinal;
        }
        break;
    case 3:
        rs.moveLast();
        marca = textos::kFinal;
        break;
    }
    // The controls reload only when the move ended on a record.
    if (!rs.eof()) cargar_campos();
    estado_->setText(marca);
}

void frmComp_Adicionales::Encontrar_Click() {
    if (!rs_) return;
    db::Recordset& rs = *rs_;
    if (!rs.hasCurrent()) return;
    // Kept so that a failed seek can put the cursor back on the record still shown.
    const int antes = claveActual();
    if (rs.seek(QStringLiteral("="), {text_[0]->text()}))
        cargar_campos();
    else
        volverA(antes);   // no message, nothing reloaded: the record shown stays the current one
}

void frmComp_Adicionales::Anyadir_Click() {
    if (!rs_ || editando_) return;
    db::Database& base = app_.base_datos();
    try {
        // The key is chosen first; the record goes in with only COMP_ID set and every other field
        // empty.
        const std::optional<int> clave = nuevaClave(base);
        if (!clave) {
            prompts::aviso(textos::kSinClaveLibre);
            return;
        }
        db::Record nuevo;
        nuevo.set(kClave, *clave);
        base.insert(kTabla, nuevo);
        // The new record, without a reference, stands first in reference order.
        if (!volverA(*clave)) rs_->moveFirst();
        cargar_campos();
        // Editing opens at once so the blank record can be filled; Cancelar leaves the empty
        // record in the table.
        modoEdicion(true);
    } catch (const std::exception&) {
        prompts::aviso(textos::kErrorAnyadiendo);
    }
}

void frmComp_Adicionales::Borrar_Click() {
    if (!rs_) return;
    db::Recordset& rs = *rs_;
    if (!rs.hasCurrent()) return;
    // No is the default, so only an explicit Yes deletes.
    const prompts::Button r = prompts::current().ask(textos::kPreguntaBorrar, textos::kTituloVariables,
                                                     prompts::Buttons::YesNo, prompts::Button::No, prompts::Icon::Question);
    if (r != prompts::Button::Yes) return;
    try {
        rs.remove();
    } catch (const std::exception&) {
        // On failure the cursor is not moved and the fields keep showing the record.
        prompts::aviso(textos::kNoPuedoBorrar);
        return;
    }
    // After a delete the first record is shown, or every control is cleared when the table is now
    // empty.
    rs.moveFirst();
    if (rs.hasCurrent())
        cargar_campos();
    else
        limpiar();
}

void frmComp_Adicionales::actualiza_Click() {
    if (!rs_) return;
    db::Recordset& rs = *rs_;
    // With no current record there is nothing to write, and editing simply ends.
    if (!rs.hasCurrent()) {
        modoEdicion(false);
        return;
    }
    // A formula cell longer than its field is refused before anything is written.
    for (int r = 1; r <= n_; ++r)
        for (int c = 2; c < kColumnas; ++c)
            if (celda(r, c).size() > kLargoFormula) {
                prompts::aviso(textos::kCeldaLarga.arg(celda(r, 0), cabeceras().at(c)));
                grid_->setCurrentCell(r - 1, c);
                return;
            }
    // The amount typed, also when it is still being typed, or the stored one when the box
    // still shows it unchanged.
    const std::optional<QVariant> valorCoste = coste_->importe();
    if (!valorCoste) {
        prompts::aviso(coste_->rechazoDelImporte());
        maskedEdit1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Database& base = app_.base_datos();
    try {
        // The record and its formula rows are one unit of work.
        db::Transaction transaccion(base);
        const QVariant clave = rs.value(kClave);
        rs.edit();
        for (int i = 0; i < 5; ++i) rs.set(kCamposTexto[i], textoGuardado(text_[i]->text()));
        rs.set(QStringLiteral("Coste"), *valorCoste);
        rs.update();
        // Formulas are replaced, not updated: every row under this key is deleted, then one row
        // per grid row is inserted, blank ones included, so a successful save leaves exactly n_
        // formula rows for the record.
        base.exec(QStringLiteral("DELETE FROM {Formulas} WHERE {Formulas.COMP_ID} = ?"), {clave});
        for (int r = 1; r <= n_; ++r) {
            db::Record fila;
            for (int c = 2; c < kColumnas; ++c) fila.set(camposFormula().at(c - 2), textoGuardado(celda(r, c)));
            fila.set(kClave, clave);
            fila.set(QStringLiteral("Ref_CiaEle"), textoGuardado(celda(r, 0)));
            base.insert(database::tables::Formulas, fila);
        }
        transaccion.commit();
    } catch (const std::exception&) {
        // On any failure the recordset's pending edit is cancelled and editing mode stays on, so
        // the same input can be saved again.
        saltando([&] { rs.cancel(); });
        prompts::aviso(textos::kReintente);
        return;
    }
    modoEdicion(false);
}

// ---------------------------------------------------------------------------------------
// The formula grid

void frmComp_Adicionales::GridCantidad_Click(int fila, int columna) {
    // Outside editing, a click in the grid sends the focus to Modificar instead.
    if (!editando_) {
        modificar_->setFocus();
        return;
    }
    // fila counts from 1 here, because the cellClicked connection adds 1.
    if (fila < 1 || fila > n_ || columna < 0 || columna >= kColumnas) return;
    grid_->setCurrentCell(fila - 1, columna);
    // listacompo::cargar may give nullptr, and then no picker opens.
    if (columnaComponente(columna))
        if (listacompo* picker = listacompo::cargar(app_)) picker->mostrar();
}

void frmComp_Adicionales::GridCantidad_KeyPress(QKeyEvent* tecla) {
    if (!editando_) {
        modificar_->setFocus();
        return;
    }
    QTableWidgetItem* item = grid_->currentItem();
    if (!item) return;
    // Cells change only through these keys, since the grid has no edit triggers; Backspace removes
    // the last character and does nothing on an empty cell.
    if (tecla->key() == Qt::Key_Backspace) {
        QString t = item->text();
        if (!t.isEmpty()) {
            t.chop(1);
            item->setText(t);
        }
        return;
    }
    const QString t = tecla->text();
    // Any other key appends its character only when it is a digit, H, h, C, c, comma, plus or
    // minus; typing 2 then h into an empty cell gives "2h".
    if (t.size() == 1 && kTeclasFormula.contains(t.at(0))) item->setText(item->text() + t);
}

// Writes into the grid's current cell, creating its item when missing; does nothing when no cell
// is current.
void frmComp_Adicionales::ponerCeldaActual(const QString& texto) {
    const int r = grid_->currentRow();
    const int c = grid_->currentColumn();
    if (r < 0 || c < 0) return;
    QTableWidgetItem* item = grid_->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        grid_->setItem(r, c, item);
    }
    item->setText(texto);
}

// ---------------------------------------------------------------------------------------
// The cost box

void frmComp_Adicionales::MaskedEdit1_GotFocus() {
    // Outside editing the cost box hands its focus to Modificar at once.
    if (!editando_) {
        modificar_->setFocus();
        return;
    }
    coste_->entrar();
}

void frmComp_Adicionales::MaskedEdit1_LostFocus() {
    // Leaving the box outside editing does nothing.
    if (editando_) coste_->salir();
}

// ---------------------------------------------------------------------------------------
// Events

bool frmComp_Adicionales::eventFilter(QObject* o, QEvent* e) {
    // After closeEvent has run, every event passes through untouched.
    if (descargado_) return QDialog::eventFilter(o, e);
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        // Moving keys move between cells while editing; every other key is the grid's own.
        if (editando_ && tecla->text().isEmpty() && tecla->key() != Qt::Key_Backspace) return false;
        GridCantidad_KeyPress(tecla);
        // Text keys and Backspace are consumed here, so the grid never starts its own editing or
        // keyboard search.
        return true;
    }
    if (o == maskedEdit1_) {
        // Its keys are the cost box's own.
        if (e->type() == QEvent::FocusIn && !focoDeSistema(static_cast<QFocusEvent*>(e))) MaskedEdit1_GotFocus();
        if (e->type() == QEvent::FocusOut && !focoDeSistema(static_cast<QFocusEvent*>(e))) MaskedEdit1_LostFocus();
        return QDialog::eventFilter(o, e);
    }
    // Any other filtered widget that takes focus while browsing passes it on to Modificar; the
    // grid is excluded so its clicks and arrow keys still reach it.
    if (e->type() == QEvent::FocusIn && !focoDeSistema(static_cast<QFocusEvent*>(e)) && !editando_ &&
        o != grid_)
        modificar_->setFocus();
    return QDialog::eventFilter(o, e);
}

void frmComp_Adicionales::keyPressEvent(QKeyEvent* e) {
    // Enter means nothing here, and Esc is the window's way-out key (escapePulsa): neither
    // reaches the dialog's own handling, which would press a default button or only hide it.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void frmComp_Adicionales::closeEvent(QCloseEvent* e) {
    if (!descargado_) {
        // The flag makes this teardown run once, however many times the dialog is closed.
        descargado_ = true;
        // The component picker is hidden with the dialog, and the recordsets are released even
        // though the dialog object itself lives on.
        if (listacompo* picker = listacompo::instancia()) picker->hide();
        rs_.reset();
        formulas_.reset();
        companyias_.reset();
    }
    QDialog::closeEvent(e);
}

}  // namespace catalogue
