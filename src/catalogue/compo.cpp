/*
 * Runs the components window: the constructor lays out every control in the units `sitio` takes,
 * `Form_Load` opens the types, companies, components and lines tables, and `cargar_campos` shows
 * the current component's row and fills the company list from one joined query. `Actualizar_Click`
 * checks the boxes in a fixed order and writes the row through `guardarConLineas`, while
 * `eliminar` hands deletion to `borrarConLineas`. The focus handlers switch the whole-number boxes
 * between plain and grouped text, and while the window is not editing they send the focus away
 * from the locked fields. The recordsets `companyias_`, `lineas_` and `tipos_`, the main table
 * behind `rs()`, and the `modificando_` and `anyadiendo_` flags are state shared by all the
 * handlers.
 */
#include "catalogue/compo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "board/program_state.h"
#include "catalogue/lineas.h"
#include "catalogue/textos.h"
#include "database/codes.h"
#include "database/layout.h"
#include "platform/cajas/cajas.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"

namespace catalogue {

namespace {

// The base-class options for this window: every behaviour flag is off, and the picture sizes match
// `picture1_`, which is placed at 2895 by 1815 further down.
Mantenimiento::Variante variante() {
    Mantenimiento::Variante v;
    v.marcadorAlAnyadir = false;
    v.cargarTrasFalloAnyadir = false;
    v.focoAlModificar = false;
    v.imagenEnCambiarModo = false;
    v.borrarSalirAparte = false;
    v.volverMarcadorAlCancelar = false;
    v.anchoImagen = 2895;
    v.altoConNombre = 1455;
    v.altoSinNombre = 1815;
    return v;
}

// The number boxes by index: the column each shows and the hint while editing.
const char* const kColumnas[5] = {"Anchura", "N_Conta_Monofasicos", "Coste", "Altura", "N_Conta_Trifasicos"};

}  // namespace

Compo::Compo(board::Aplicacion& app, QWidget* parent) : Mantenimiento(app, variante(), parent) {
    setWindowTitle(textos::kCaptionCompo);
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.25);
    fuente.setBold(true);
    setFont(fuente);
    // The fixed size uses the same units as every `sitio` call; `sheet::aPixeles` turns them into
    // pixels, and the extra `true` marks the vertical measure.
    setFixedSize(sheet::aPixeles(8220, this), sheet::aPixeles(6225, this, true));

    sitio(bandaTitulo(textos::kCaptionCompo, this), 120, 120, 7980, 435);

    // The browse panel holds "&Borrar" and "&Salir" too; the edit panel lies on the same spot.
    sitio(framEditar_, 120, 600, 7980, 615);
    sitio(framActualizar_, 120, 600, 7980, 615);
    for (QFrame* f : {framEditar_, framActualizar_}) f->setFrameShape(QFrame::StyledPanel);
    borrar_->setParent(framEditar_);
    salir_->setParent(framEditar_);
    sitio(modificar_, 120, 120, 1335, 375);
    sitio(encontrar_, 1560, 120, 1335, 375);
    sitio(anyadir_, 3000, 120, 1335, 375);
    sitio(borrar_, 4440, 120, 1335, 375);
    sitio(salir_, 6480, 120, 1335, 375);
    sitio(actualizar_, 120, 120, 1335, 375);
    sitio(cancelar_, 1560, 120, 1335, 375);
    // Both buttons stay in the tab order and keep working, but they start hidden.
    anyadir_->hide();
    borrar_->hide();

    sitio(new QLabel(QStringLiteral("Código"), this), 120, 1360, 900, 285);
    campo0_[0] = new QLineEdit(this);
    campo0_[0]->setMaxLength(12);
    sitio(campo0_[0], 1080, 1320, 1455, 315);
    campo0_[1] = new QLineEdit(this);
    campo0_[1]->setMaxLength(50);
    sitio(campo0_[1], 2640, 1320, 5460, 315);
    sitio(new QLabel(QStringLiteral("Cód. QZ"), this), 120, 1780, 900, 285);
    campo0_[2] = new QLineEdit(this);
    campo0_[2]->setMaxLength(9);
    sitio(campo0_[2], 1080, 1740, 1455, 315);
    // The captions of both columns of fields need more room than the old design gave them in
    // today's fonts: each column's boxes stand kMasIzquierda or kMasDerecha twips further
    // right, and its captions are that much wider.
    constexpr int kMasIzquierda = 180;
    constexpr int kMasDerecha = 240;
    sitio(new QLabel(QStringLiteral("Tipo Componente"), this), 2760, 1780, 1455 + kMasDerecha, 285);
    combo1_ = new QComboBox(this);
    combo1_->setEditable(true);
    // The list holds the database's types alone: a text typed into the box is not added to it.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    sitio(combo1_, 4260 + kMasDerecha, 1740, 1095, 315);
    // These three start disabled; the code box stays enabled so that "&Encontrar" can read a typed
    // code while browsing.
    for (QWidget* w : {static_cast<QWidget*>(campo0_[1]), static_cast<QWidget*>(campo0_[2]),
                       static_cast<QWidget*>(combo1_)})
        w->setEnabled(false);

    // The number boxes; the count boxes lie over the sunken frames Panel3D6 and Panel3D9.
    panel3d6_ = new QFrame(this);
    panel3d6_->setFrameShape(QFrame::Panel);
    panel3d6_->setFrameShadow(QFrame::Sunken);
    sitio(panel3d6_, 1380 + kMasIzquierda, 2540, 975, 395);
    panel3d9_ = new QFrame(this);
    panel3d9_->setFrameShape(QFrame::Panel);
    panel3d9_->setFrameShadow(QFrame::Sunken);
    sitio(panel3d9_, 4200 + kMasDerecha, 2540, 975, 395);
    // Each whole-number box takes every value its field holds, and nothing else: what it does
    // not take is refused with the message of the box's own check.
    const QString rechazos[5] = {textos::kAnchuraMal, textos::kMonoMal, QString(), textos::kAlturaMal, textos::kTriMal};
    // `esEntero` is false only for index 2, so the cost box gets no whole-number check, and its
    // empty entry in `rechazos` is never read.
    for (int i = 0; i < 5; ++i) {
        campo_[i] = new QLineEdit(this);
        campo_[i]->setAlignment(Qt::AlignRight);
        if (esEntero(i)) {
            // The bounds come from the kind of the `Componentes` column, so the box takes the
            // whole range the schema allows; the narrower limits on width and the meter counts are
            // applied only when saving.
            const db::Range rango =
                *db::rangeOf(database::campoDe(database::tables::Componentes, QString::fromLatin1(kColumnas[i])).kind);
            new cajas::CajaEntera(campo_[i], rango.min, rango.max, rechazos[i]);
        }
    }
    sitio(new QLabel(QStringLiteral("Anchura (mm)"), this), 120, 2200, 1260 + kMasIzquierda, 285);
    sitio(campo_[0], 1440 + kMasIzquierda, 2160, 855, 315);
    sitio(new QLabel(QStringLiteral("Altura (mm)"), this), 2760, 2200, 1380 + kMasDerecha, 285);
    sitio(campo_[3], 4260 + kMasDerecha, 2160, 855, 315);
    label3_ = new QLabel(QStringLiteral("Nº Monofásicos"), this);
    sitio(label3_, 120, 2620, 1260 + kMasIzquierda, 285);
    sitio(campo_[1], 1440 + kMasIzquierda, 2580, 855, 315);
    label4_ = new QLabel(QStringLiteral("Nº Trifásicos"), this);
    sitio(label4_, 2760, 2620, 1380 + kMasDerecha, 285);
    label4_->hide();
    sitio(campo_[4], 4260 + kMasDerecha, 2580, 855, 315);
    sitio(new QLabel(QStringLiteral("Coste"), this), 120, 3040, 1260 + kMasIzquierda, 285);
    sitio(campo_[2], 1440 + kMasIzquierda, 3000, 1455, 315);
    // The cost box keeps its own amount handling, built from the kind of the `Coste` column;
    // `coste_` owns that helper, and the helper is what the focus handlers and the save call.
    coste_ = std::make_unique<cajas::CajaImporte>(
        campo_[2], database::campoDe(database::tables::Componentes, QStringLiteral("Coste")).kind);
    // Alone on its row, the cost box grows to the right to show an amount whole, as far as the
    // description box above it reaches.
    cajas::crecerConElTexto(campo_[2], campo0_[1]);

    auto* empresas = new QGroupBox(textos::kCaptionCias, this);
    sitio(empresas, 120, 3420, 4980, 2220);
    grid1_ = new QTableWidget(empresas);
    sitio(grid1_, 60, 240, 4860, 1920);
    // Tab leaves the list; the arrows move through it.
    grid1_->setTabKeyNavigation(false);
    // The list is read-only; the only change made to it is through a double click, which goes to
    // `Grid1_DblClick`.
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid1_->verticalHeader()->hide();
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Grid1_DblClick(); });
    connect(grid1_, &QTableWidget::currentCellChanged, this,
            [this](int, int columna, int, int) { Grid1_RowColChange(columna); });

    auto* dibujo = new QGroupBox(QStringLiteral("Dibujo del Componente"), this);
    dibujo->setObjectName(QStringLiteral("Frame3D2"));
    sitio(dibujo, 5160, 3420, 3015, 2220);
    campo8_->setParent(dibujo);
    sitio(campo8_, 60, 240, 2895, 315);
    campo8_->hide();
    picture1_->setParent(dibujo);
    sitio(picture1_, 60, 240, 2895, 1815);
    file1_->setParent(dibujo);
    // `file1_` takes exactly the picture's place and stays hidden until it is needed.
    file1_->setGeometry(picture1_->geometry());
    file1_->hide();

    // The status panel holds the four navigation buttons.
    estado_->setFrameShape(QFrame::Panel);
    sitio(estado_, 120, 5700, 7980, 435);
    for (int i = 0; i < 4; ++i) direc_[i]->setParent(estado_);
    sitio(direc_[0], 60, 60, 495, 315);
    sitio(direc_[1], 600, 60, 495, 315);
    sitio(direc_[2], 6885, 60, 495, 315);
    sitio(direc_[3], 7425, 60, 495, 315);

    // Tab order, which Enter follows: as the window shows its controls, top to bottom and
    // left to right.
    ordenDeTabulacion({modificar_, encontrar_, anyadir_, borrar_, salir_, actualizar_, cancelar_, campo0_[0],
                       campo0_[1], campo0_[2], combo1_, campo_[0], campo_[3], campo_[1], campo_[4], campo_[2],
                       grid1_, campo8_, picture1_, file1_, direc_[0], direc_[1], direc_[2], direc_[3]});
    // The code box is missing from this list because it must stay usable while browsing, where it
    // serves "&Encontrar".
    soloAlEditar({campo0_[1], campo0_[2], combo1_, campo_[0], campo_[3], campo_[1], campo_[4], campo_[2], campo8_});
    // An editable combo sends its mouse events to its inner line edit, so `eventFilter` watches
    // that line edit to catch a double click on the type.
    if (combo1_->lineEdit()) combo1_->lineEdit()->installEventFilter(this);
}

Compo::~Compo() = default;

// Any index outside 0 to 2 gives `nullptr` rather than reading outside the array; `Campo` does the
// same for 0 to 4.
QLineEdit* Compo::Campo0(int index) const { return index >= 0 && index < 3 ? campo0_[index] : nullptr; }
QLineEdit* Compo::Campo(int index) const { return index >= 0 && index < 5 ? campo_[index] : nullptr; }
QWidget* Compo::cajaDescripcion() const { return campo0_[1]; }
QString Compo::tituloBorrar() const { return textos::kTituloTipos; }

// Gives -1 for any widget that is not one of the five number boxes; the focus handlers use this to
// tell those boxes from the rest.
int Compo::indiceCampo(const QWidget* w) const {
    for (int i = 0; i < 5; ++i)
        if (w == campo_[i]) return i;
    return -1;
}

double Compo::numero(int index) const {
    if (index < 0 || index >= 5) return 0;
    // Grouping dots are removed before reading, so "1.234" is read as 1234; the cost box goes
    // through `numeroComa` instead and gives 0 when its text does not read as a number.
    if (esEntero(index)) return text::val(campo_[index]->text().remove(QChar('.')));
    return text::numeroComa(campo_[index]->text()).value_or(0);
}

void Compo::ponerEntero(int index, const QVariant& valor) {
    // A null or invalid stored value is shown as 0.
    const long long n = valor.isNull() || !valor.isValid() ? 0 : valor.toLongLong();
    QLineEdit* caja = campo_[index];
    // Typed as figures alone; shown grouped ("-32.768") once left. Either way whole.
    caja->setText(caja->hasFocus() ? QString::number(n) : text::formato(static_cast<double>(n), text::kEnteroAgrupado));
}

// Only the count boxes are shown here; callers that also need the captions show `label3_` and
// `label4_` themselves.
void Compo::mostrarCuentas() {
    campo_[1]->show();
    campo_[4]->show();
}

void Compo::Form_Load() {
    // The -1 keeps the loading text up for the whole load, and the call at the end clears it.
    prompts::mensaje_estado(textos::kCargandoCompo, -1);
    db::Database& base = app_.base_datos();
    tipos_ = base.openTable(database::tables::Tipos_De_Componentes, QStringLiteral("PrimaryKey"));
    // `tipos_` is opened before this call because the type list is filled while the window loads.
    Combo1_DblClick();
    cabeceraLineas(grid1_, {500, 200, 4200}, {QStringLiteral("Emp."), QStringLiteral("O"), textos::kCaptionCias});
    companyias_ = base.openTable(database::tables::Companyias_Electricas, QStringLiteral("PrimaryKey"));
    abrirTabla(database::tables::Componentes, QStringLiteral("PrimaryKey"));
    lineas_ = base.openTable(database::tables::Componentes_Lineas, QStringLiteral("PrimaryKey"));
    modificando_ = false;
    anyadiendo_ = false;
    // This runs only after every table is open, because `llenarRejilla` does nothing while
    // `lineas_` or `companyias_` is still unset.
    Direc_Click(0);
    // Loaded: the loading text does not outlast the load.
    prompts::mensaje_estado(QString(), 0);
}

void Compo::Combo1_DblClick() {
    // The text already in the box is kept: the blocker stops `clear` and `addItems` from sending
    // signals, and the index is set to -1 before the old text is put back, so a refill never
    // selects the first type on its own.
    pasos::leyendo([&] {
        const QString texto = combo1_->currentText();
        QSignalBlocker bloqueo(combo1_);
        combo1_->clear();
        const auto filas = app_.base_datos().select(
            QStringLiteral("SELECT {Tipos_De_Componentes.Codigo}, {Tipos_De_Componentes.Descripcion} "
                           "FROM {Tipos_De_Componentes} ORDER BY {Tipos_De_Componentes.Codigo}"));
        // The database gives the types sorted, by its Spanish collation: the list keeps that order.
        QStringList codigos;
        // The list holds only the type codes, even though the query also reads their descriptions.
        for (const db::Record& f : filas) codigos << f.text(QStringLiteral("Codigo"));
        combo1_->addItems(codigos);
        combo1_->setCurrentIndex(-1);
        combo1_->setEditText(texto);
    });
}

void Compo::cargar_campos() {
    if (!hayFilaActual()) {
        limpiar_campos();
        return;
    }
    // Each field is read on its own, so one column that fails to read shows a warning and the
    // remaining fields still load.
    auto conAviso = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            prompts::aviso(QStringLiteral("Error ") + textoError(e));
        }
    };
    const char* const textosFila[3] = {"Codigo", "Descripcion", "Codigo_QZ"};
    for (int i = 0; i < 3; ++i) conAviso([&] { campo0_[i]->setText(rs().text(QString::fromLatin1(textosFila[i]))); });
    // The whole-number boxes are filled in the order they appear on screen: width, height,
    // single-phase, three-phase.
    for (int i : {0, 3, 1, 4}) conAviso([&] { ponerEntero(i, rs().value(QString::fromLatin1(kColumnas[i]))); });
    conAviso([&] { campo8_->setText(rs().text(QStringLiteral("Directorio"))); });
    conAviso([&] { coste_->mostrar(rs().value(QStringLiteral("Coste"))); });
    conAviso([&] {
        QSignalBlocker bloqueo(combo1_);
        combo1_->setEditText(rs().text(QStringLiteral("Tipo_Componente")));
    });
    conAviso([&] {
        if (mostrarImagenFila(rs().text(QStringLiteral("Directorio"))) == Imagen::Ilegible)
            prompts::aviso(QStringLiteral("Error ") + textos::kImagenNoValida);
    });
    estado_->clear();
    ocultarFile1();
    // If the type's check hid either count box, both boxes and both captions come back for the
    // newly loaded row.
    if (campo_[1]->isHidden() || campo_[4]->isHidden()) {
        mostrarCuentas();
        label3_->show();
        label4_->show();
    }
    // The company list is filled last, from the code stored in the row rather than the code typed
    // in the box.
    conAviso([&] { llenarRejilla(rs().text(QStringLiteral("Codigo"))); });
}

// How every company rates the component, in company-code order, then one empty row: the
// component's lines whose company exists, read with their companies in one statement, so
// that a move costs the same however many lines and companies the catalogue holds.
void Compo::llenarRejilla(const QString& componente) {
    if (!lineas_ || !companyias_) return;
    // Each value as the tables give it to the window.
    const db::FieldDef* campos[3] = {lineas_->table().field(QStringLiteral("Companyia")),
                                     lineas_->table().field(QStringLiteral("Opcion")),
                                     companyias_->table().field(QStringLiteral("Descripcion"))};
    // The inner join leaves out any line whose company no longer exists; ordering by `rowid` after
    // the company keeps repeated lines for the same company in the order they were stored.
    llenarLineas(grid1_, [&](const AnyadirLinea& anyadirFila) {
        db::Consulta filas(
            app_.base_datos(),
            QStringLiteral("SELECT {Componentes_Lineas.Companyia}, {Componentes_Lineas.Opcion}, "
                           "{Companyias_Electricas.Descripcion} FROM {Componentes_Lineas} INNER JOIN "
                           "{Companyias_Electricas} ON {Companyias_Electricas.Codigo} = {Componentes_Lineas.Companyia} "
                           "WHERE {Componentes_Lineas.Codigo} = ? ORDER BY {Componentes_Lineas.Codigo}, "
                           "{Componentes_Lineas.Companyia}, {Componentes_Lineas}.rowid"),
            {componente});
        const auto texto = [&](int i) {
            // Each value is converted through its own field definition, and a null comes out as an
            // empty cell.
            const QVariant leido = db::Database::fromStored(*campos[i], filas.value(i));
            return leido.isNull() ? QString() : leido.toString();
        };
        while (filas.next()) anyadirFila(texto(0), texto(1), texto(2));
    });
}

void Compo::limpiar_campos() {
    // Each step is wrapped in `saltando`, so a failure while clearing one box does not stop the
    // rest from being cleared.
    for (QLineEdit* c : campo0_) saltando([&] { c->clear(); });
    for (int i : {0, 3, 1, 4}) saltando([&] { campo_[i]->clear(); });
    saltando([&] { campo8_->clear(); });
    saltando([&] {
        QSignalBlocker bloqueo(combo1_);
        combo1_->setEditText(QString());
    });
    saltando([&] { coste_->ponerTexto(QStringLiteral("0")); });
    borrarImagen(picture1_);
    estado_->clear();
    ocultarFile1();
    mostrarCuentas();
    label3_->show();
    label4_->show();
    // The blocker keeps the status-line hint from changing while the list is reset to a single
    // empty row.
    QSignalBlocker bloqueo(grid1_);
    grid1_->setRowCount(0);
    grid1_->setRowCount(1);
}

// The defaults for a new component are a width of 660, zero for height and both counts, and a cost
// of 0. A height of 0 makes the save ask whether to store it. The list is left with no rows, not
// the one empty row that `limpiar_campos` leaves.
void Compo::valoresNuevos() {
    for (QLineEdit* c : campo0_) c->clear();
    campo_[0]->setText(QStringLiteral("660"));
    for (int i : {1, 3, 4}) campo_[i]->setText(QStringLiteral("0"));
    coste_->ponerTexto(QStringLiteral("0"));
    campo8_->clear();
    {
        QSignalBlocker bloqueo(combo1_);
        combo1_->setEditText(QString());
    }
    borrarImagen(picture1_);
    QSignalBlocker bloqueo(grid1_);
    grid1_->setRowCount(0);
}

void Compo::Encontrar_Click() {
    campo0_[0]->setFocus();
    buscando_ = false;
    // The current key is saved so that a failed search can return to the same row.
    saltando([&] { marcador_ = claveActual(); });
    bool hallado = false;
    // Only an exact match on the typed code counts as found.
    saltando([&] { hallado = rs().seek(QStringLiteral("="), {campo0_[0]->text()}); });
    if (!hallado) {
        saltando([&] { volverA(marcador_); });
        prompts::aviso(textos::kNoEncontrado);
    }
    // Whether the search succeeds or fails, the boxes are cleared and reloaded from the row the
    // table now stands on.
    limpiar_campos();
    cargar_campos();
}

void Compo::Actualizar_Click() {
    if (descargado_) return;
    if (enBlanco(campo0_[0]->text())) return rechazar(textos::kFaltaCodigoCompo, campo0_[0]);
    if (enBlanco(campo0_[1]->text())) return rechazar(textos::kFaltaDescripcionCompo, campo0_[1]);
    if (enBlanco(campo0_[2]->text())) return rechazar(textos::kFaltaQz, campo0_[2]);
    const QString tipo = combo1_->currentText();
    bool hayTipo = false;
    // The seek also positions `tipos_` on the typed type, and the `yes` reads below depend on that
    // position to get that type's meter flags.
    saltando([&] { hayTipo = tipos_->seek(QStringLiteral("="), {tipo}); });
    if (!hayTipo || enBlanco(tipo)) return rechazar(textos::kTipoMal, combo1_);
    bool pideMono = false, pideTri = false;
    saltando([&] { pideMono = tipos_->yes(QStringLiteral("P_Conta_Monofasicos")); });
    saltando([&] { pideTri = tipos_->yes(QStringLiteral("P_Conta_Trifasicos")); });
    const double anchura = numero(0);
    // The width must lie above 0 and at most 1000, so 0 and 1001 are both refused.
    if (!(anchura > 0 && anchura <= 1000)) return rechazar(textos::kAnchuraMal, campo_[0]);
    const double mono = numero(1);
    // A count is checked only when its type asks for one: the type may ask for 1 to 4 single-phase
    // meters and 1 to 3 three-phase meters.
    if (pideMono && !(mono > 0 && mono <= 4)) {
        mostrarCuentas();
        return rechazar(textos::kMonoMal, campo_[1]);
    }
    const double tri = numero(4);
    if (pideTri && !(tri > 0 && tri <= 3)) {
        mostrarCuentas();
        return rechazar(textos::kTriMal, campo_[4]);
    }
    const double altura = numero(3);
    // A height that is 0 or below, or above 800, is not refused outright: the user is asked, and
    // for 1200 the question ends in "1.200 ?"; answering Yes stores it anyway.
    if (altura <= 0 || altura > 800) {
        // The question names the height that will be stored, as the box shows it once left.
        const QString alturaGuardada = text::formato(double(text::redondearEntero(altura)), text::kEnteroAgrupado);
        const prompts::Button r = prompts::current().ask(textos::kPreguntaAltura + alturaGuardada + QStringLiteral(" ?"),
                                                         textos::kTituloTipos, prompts::Buttons::YesNo,
                                                         prompts::Button::No, prompts::Icon::Question);
        if (r != prompts::Button::Yes) return rechazar(textos::kAlturaMal, campo_[3]);
    }

    // The amount typed, also when it is still being typed, or the stored one when the box
    // still shows it unchanged; one that reads as no amount is refused with the cost box's
    // message saying why.
    const std::optional<QVariant> coste = coste_->importe();
    // A null optional means the cost box could not give an amount, and `rechazoDelImporte`
    // supplies the reason shown to the user.
    if (!coste) return rechazar(coste_->rechazoDelImporte(), campo_[2]);

    // A new component and its lines are one unit of work.
    const bool guardado = guardarConLineas([&](db::Database& base) {
        // The code of a stored row is never changed.
        if (anyadiendo_) rs().set(QStringLiteral("Codigo"), textoGuardado(campo0_[0]->text()));
        rs().set(QStringLiteral("Descripcion"), textoGuardado(campo0_[1]->text()));
        // Cutting to 9 characters matches the length limit of the box; the symbol path is cut to
        // 250.
        rs().set(QStringLiteral("Codigo_QZ"), textoGuardado(campo0_[2]->text().left(9)));
        rs().set(QStringLiteral("Anchura"), text::redondearEntero(anchura));
        rs().set(QStringLiteral("Altura"), text::redondearEntero(altura));
        // A count the type does not ask for is stored as 0, whatever its box shows.
        rs().set(QStringLiteral("N_Conta_Monofasicos"), pideMono ? text::redondearEntero(mono) : 0);
        rs().set(QStringLiteral("N_Conta_Trifasicos"), pideTri ? text::redondearEntero(tri) : 0);
        rs().set(QStringLiteral("Directorio"), textoGuardado(campo8_->text().left(250)));
        rs().set(QStringLiteral("Coste"), *coste);
        // The row stores `codigoTipo(tipo)`, not the raw text from the combo box.
        rs().set(QStringLiteral("Tipo_Componente"), textoGuardado(database::codigoTipo(tipo)));
        rs().update();
        if (anyadiendo_) {
            // After `update`, the table is moved back onto the new code so that the lines are
            // created for the code exactly as it was stored.
            rs().seek(QStringLiteral("="), {campo0_[0]->text()});
            lineasComponenteNuevo(base, rs().text(QStringLiteral("Codigo")));
        }
    });
    // A failed save stays in editing mode with both count boxes visible; a successful one reloads
    // the row and goes back to browsing.
    if (!guardado) {
        mostrarCuentas();
        return;
    }
    cargar_campos();
    cambiar_modo(true);
}

bool Compo::eliminar() {
    // Deletion is refused with `kCompoAceptado` when `componenteAceptado` holds;
    // `borrarLineasComponente` removes the lines, and `kBloqueoCompo` is the message for a lock.
    return borrarConLineas(componenteAceptado, textos::kCompoAceptado, borrarLineasComponente, textos::kBloqueoCompo);
}

void Compo::Form_Unload() {
    // Each table is closed in its own `saltando`, so one close that fails does not leave the
    // others open.
    saltando([&] { companyias_.reset(); });
    saltando([&] { cerrarTabla(); });
    saltando([&] { lineas_.reset(); });
    saltando([&] { tipos_.reset(); });
    // Clears the main window's components mark.
    saltando([&] { app_.principal().ponerMarca(board::VentanaPrincipal::Marca::Componentes, false); });
    prompts::mensaje_estado(textos::kListoBlanco, 0);
}

void Compo::Combo1_LostFocus() {
    if (!tipos_) return;
    const QString texto = combo1_->currentText();
    bool hallado = false;
    saltando([&] { hallado = tipos_->seek(QStringLiteral("="), {texto}); });
    // When the text is neither a known type nor blank, nothing is changed. A blank type shows both
    // count boxes; a known type shows only the boxes it asks for. This method never hides a box.
    if (!hallado && !enBlanco(texto)) return;
    bool mono = true, tri = true;
    if (hallado) {
        saltando([&] { mono = tipos_->yes(QStringLiteral("P_Conta_Monofasicos")); });
        saltando([&] { tri = tipos_->yes(QStringLiteral("P_Conta_Trifasicos")); });
    }
    if (mono) {
        campo_[1]->show();
        label3_->show();
    }
    if (tri) {
        campo_[4]->show();
        label4_->show();
    }
}

void Compo::Coste_GotFocus() { coste_->entrar(); }

void Compo::Coste_LostFocus() { coste_->salir(); }

void Compo::Grid1_DblClick() {
    // The change goes to the line of the current component's stored code and the company on the
    // chosen row.
    cambiarOpcionLinea(grid1_, [this](const QString& compania) {
        return cambiarLinea(app_.base_datos(), rs().text(QStringLiteral("Codigo")), compania);
    });
}

void Compo::Grid1_RowColChange(int columna) {
    switch (columna) {
    case 0: pista(textos::kPistaRejillaCompoCodigo); break;
    case 1: pista(textos::kPistaOpcion); break;
    case 2: pista(textos::kPistaRejillaCompoDescripcion); break;
    default: break;
    }
}

void Compo::alGanarFoco(QWidget* w) {
    // The code box shows its hint, but while a stored row is being modified the focus moves on
    // past it, because that code is never rewritten.
    if (w == campo0_[0]) {
        pista(textos::kPistaCodigoCompo);
        if (modificando_) pasarDeLargo();
        return;
    }
    if (w == campo0_[1] || w == campo0_[2]) {
        // While browsing, the locked boxes pass the focus to "&Modificar"; a click on the type box
        // passes it to the width box.
        if (!editando())
            modificar_->setFocus();
        else
            pista(w == campo0_[1] ? textos::kPistaDescripcionCompo : textos::kPistaQz);
        return;
    }
    if (w == combo1_) {
        if (!editando())
            campo_[0]->setFocus();
        else
            pista(textos::kPistaTipoCompo);
        return;
    }
    const int i = indiceCampo(w);
    if (i >= 0) {
        if (!editando()) {
            modificar_->setFocus();
            return;
        }
        // Entering a count box brings back both count boxes.
        if (i == 1 || i == 4) mostrarCuentas();
        if (i == 2)
            Coste_GotFocus();
        else
            ponerEntero(i, static_cast<long long>(numero(i)));
        static const QString pistas[5] = {textos::kPistaAnchura, textos::kPistaMono, textos::kPistaCoste,
                                          textos::kPistaAltura, textos::kPistaTri};
        pista(pistas[i]);
        return;
    }
    if (w == campo8_) {
        if (!editando())
            campo0_[0]->setFocus();
        else
            pista(textos::kPistaSimbolo);
    }
}

void Compo::alPerderFoco(QWidget* w) {
    const int i = indiceCampo(w);
    if (i == 2) {
        // The cost box is left through its helper only while editing, but the whole-number boxes
        // are regrouped every time they lose the focus.
        if (editando()) Coste_LostFocus();
    } else if (i >= 0) {
        // A whole-number box shows its value grouped again once left.
        ponerEntero(i, static_cast<long long>(numero(i)));
    }
    // The type is checked only while editing, and this happens before the base class handles the
    // focus loss.
    if (w == combo1_ && editando()) Combo1_LostFocus();
    Mantenimiento::alPerderFoco(w);
}

void Compo::alDobleClic(QWidget* w) {
    if (w == combo1_) Combo1_DblClick();
    // A double click on either the type box or the list runs the same action as its own
    // double-click handler.
    if (w == grid1_) Grid1_DblClick();
}

bool Compo::eventFilter(QObject* o, QEvent* e) {
    if (!descargado_ && combo1_ && o == combo1_->lineEdit()) {
        if (e->type() == QEvent::MouseButtonDblClick) Combo1_DblClick();
        // Returning false lets the line edit still handle the double click itself; once the window
        // is unloaded, its events are passed on to the base class instead.
        return false;
    }
    return Mantenimiento::eventFilter(o, e);
}

}  // namespace catalogue
