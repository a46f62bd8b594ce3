/*
 * Base dialog of the catalogue maintenance windows. It browses an open recordset (rs_) and
 * switches between browse mode (Fram_Editar, Borrar, Salir) and edit mode (Fram_Actualizar), while
 * the flags of var_ vary details per window. Adding, modifying, finding and cancelling each run
 * their steps in a fixed order. Steps that may fail are wrapped in saltando or try, so that one
 * failing step skips only itself. The flags anyadiendo_, modificando_ and buscando_, plus
 * marcador_ (the key of the row to come back to), carry state between the steps. An event filter
 * on the tab-order widgets routes keys, focus and double clicks, and saves and deletes run inside
 * db::Transaction.
 */
#include "catalogue/mantenimiento.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "board/program_state.h"
#include "catalogue/textos.h"
#include "database/colocacion_qt.h"
#include "database/placement.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "platform/pantalla/borde.h"

namespace catalogue {

Mantenimiento::Mantenimiento(board::Aplicacion& app, const Variante& variante, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app),
      var_(variante) {
    pantalla::bordeFijo(*this);
    framEditar_ = new QFrame(this);
    framEditar_->setObjectName(QStringLiteral("Fram_Editar"));
    anyadir_ = boton(QStringLiteral("&Añadir"), framEditar_);
    modificar_ = boton(QStringLiteral("&Modificar"), framEditar_);
    encontrar_ = boton(QStringLiteral("&Encontrar"), framEditar_);
    framActualizar_ = new QFrame(this);
    framActualizar_->setObjectName(QStringLiteral("Fram_Actualizar"));
    actualizar_ = boton(QStringLiteral("&Actualizar"), framActualizar_);
    cancelar_ = boton(QStringLiteral("&Cancelar"), framActualizar_);
    // The window opens browsing, so only the editing frame is visible.
    framActualizar_->hide();
    borrar_ = boton(QStringLiteral("&Borrar"), this);
    salir_ = boton(QStringLiteral("&Salir"), this);
    // Button index i means 0 first, 1 previous, 2 next and 3 last, as Direc_Click reads it.
    const QString flechas[4] = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")};
    for (int i = 0; i < 4; ++i) {
        direc_[i] = boton(flechas[i], this);
        connect(direc_[i], &QPushButton::clicked, this, [this, i] { Direc_Click(i); });
    }
    estado_ = new QLabel(this);
    estado_->setAlignment(Qt::AlignCenter);
    campo8_ = new QLineEdit(this);
    // The file-name box and the bitmap list start hidden. A double click on the picture shows the
    // box, and a double click on the box shows the list.
    campo8_->hide();
    file1_ = new QListWidget(this);
    file1_->hide();
    picture1_ = new QLabel(this);
    picture1_->setScaledContents(true);
    picture1_->setFrameShape(QFrame::Box);
    // The picture takes the keyboard too, while editing, when the bitmap is chosen: the space
    // bar does what its double click does, and its frame thickens while it has the focus.
    picture1_->setFocusPolicy(Qt::StrongFocus);
    // The picture joins camposDeEdicion_, which cambiar_modo switches with the mode like the other
    // fields.
    camposDeEdicion_.anyadir(picture1_);

    connect(anyadir_, &QPushButton::clicked, this, [this] {
        // This variant hides Salir and Borrar before the append starts.
        if (var_.anyadirOcultaBotones) {
            salir_->hide();
            borrar_->hide();
        }
        anyadir_registro();
    });
    connect(modificar_, &QPushButton::clicked, this, [this] { modificar_registro(); });
    connect(encontrar_, &QPushButton::clicked, this, [this] { Encontrar_Click(); });
    connect(actualizar_, &QPushButton::clicked, this, [this] { Actualizar_Click(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
    connect(borrar_, &QPushButton::clicked, this, [this] { borrar_registro(); });
    connect(salir_, &QPushButton::clicked, this, [this] { Salir_Click(); });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        file1_->setCurrentItem(item);
        File1_DblClick();
    });

    // Esc is the way out the window shows: "&Cancelar" while a record is edited, "&Salir"
    // while browsing.
    pantalla::escapePulsa(*this, {cancelar_, salir_});
    pantalla::focoVisibleAlAbrir(*this);
}

Mantenimiento::~Mantenimiento() = default;

// An index outside 0 to 3 answers nullptr.
QPushButton* Mantenimiento::Direc(int index) const { return index >= 0 && index < 4 ? direc_[index] : nullptr; }

db::Recordset& Mantenimiento::rs() const {
    // With no table open, every rs() call throws. This is what makes the steps wrapped in saltando
    // skip quietly on a closed table.
    if (!rs_) throw db::Error(db::ErrorCode::NoCurrentRow, QStringLiteral("La tabla está cerrada."));
    return *rs_;
}

void Mantenimiento::abrirTabla(const QString& tabla, const QString& indice) {
    rs_ = app_.base_datos().openTable(tabla, indice);
}

void Mantenimiento::cerrarTabla() { rs_.reset(); }

// The key values come from the fields of the recordset's current index, in index order. With no
// index definition the key is empty, and volverA then does nothing.
QVariantList Mantenimiento::claveActual() const {
    const db::Record fila = rs().current();
    QVariantList clave;
    if (const db::IndexDef* indice = rs().table().index(rs().index()))
        for (const QString& campo : indice->fields) clave << fila.value(campo);
    return clave;
}

// Any exception from current(), whether no row or a closed table, counts as no current row.
bool Mantenimiento::hayFilaActual() const {
    try {
        rs().current();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Mantenimiento::volverA(const QVariantList& clave) {
    // An empty key never seeks and answers false.
    if (clave.isEmpty()) return false;
    return rs().seek(QStringLiteral("="), clave);
}

// ---------------------------------------------------------------------------------------
// Steps

void Mantenimiento::Direc_Click(int index) {
    // Navigation is ignored while a record is being edited.
    if (editando() || index < 0 || index > 3) return;
    enum { Ninguna, Principio, Final } marca = Ninguna;
    switch (index) {
    case 0:
        saltando([&] { rs().moveFirst(); });
        marca = Principio;
        break;
    case 1:
        // The move and the BOF check run as separate steps, so a failing move still lets the check
        // run. On the first row, "<" reaches BOF, returns to the first row and shows kPrincipio.
        saltando([&] { rs().movePrevious(); });
        saltando([&] {
            if (rs().bof()) {
                marca = Principio;
                rs().moveFirst();
            }
        });
        break;
    case 2:
        saltando([&] { rs().moveNext(); });
        saltando([&] {
            if (rs().eof()) {
                marca = Final;
                rs().moveLast();
            }
        });
        break;
    case 3:
        saltando([&] { rs().moveLast(); });
        marca = Final;
        break;
    }
    // The status text is set even when loading the fields fails.
    saltando([&] { cargar_campos(); });
    estado_->setText(marca == Principio ? textos::kPrincipio : marca == Final ? textos::kFinal : QString());
}

void Mantenimiento::cambiar_modo(bool examinar) {
    // Each visibility change is its own step, so one failure leaves the others done.
    camposDeEdicion_.editando(!examinar);
    saltando([&] { framEditar_->setVisible(examinar); });
    saltando([&] { framActualizar_->setVisible(!examinar); });
    if (var_.imagenEnCambiarModo) saltando([&] { picture1_->show(); });
    // Leaving edit mode always drops the editing flags and the status text.
    if (examinar) {
        modificando_ = false;
        anyadiendo_ = false;
        estado_->clear();
    }
    if (var_.borrarSalirAparte) {
        saltando([&] { borrar_->setVisible(examinar); });
        saltando([&] { salir_->setVisible(examinar); });
    }
}

void Mantenimiento::anyadir_registro() {
    try {
        // The marker is taken only on a non-empty table, so Cancelar can return to the row that
        // was shown.
        if (var_.marcadorAlAnyadir && rs().recordCount() > 0) marcador_ = claveActual();
        cambiar_modo(false);
        anyadiendo_ = true;
        estado_->setText(textos::kAnyadiendo);
        valoresNuevos();
        cajaCodigo()->setFocus();
    } catch (const std::exception&) {
        prompts::aviso(textos::kErrorAnyadiendo);
        // The window returns to browsing only if cambiar_modo(false) had already hidden the
        // editing frame.
        if (framEditar_->isHidden()) cambiar_modo(true);
        anyadiendo_ = false;
        if (var_.cargarTrasFalloAnyadir) saltando([&] { cargar_campos(); });
    }
}

void Mantenimiento::modificar_registro() {
    try {
        // edit() comes first. If it throws, no flag or mode has changed yet, and the catch cancels
        // any half-opened edit.
        rs().edit();
        modificando_ = true;
        marcador_ = claveActual();
        cargar_campos();
        cambiar_modo(false);
        estado_->setText(textos::kModificando);
        if (var_.focoAlModificar) cajaDescripcion()->setFocus();
    } catch (const std::exception&) {
        prompts::aviso(textos::kErrorModificando);
        if (framEditar_->isHidden()) cambiar_modo(true);
        modificando_ = false;
        saltando([&] { rs().cancel(); });
    }
}

void Mantenimiento::borrar_registro() {
    // With no current row, nothing is asked.
    if (!hayFilaActual()) return;
    estado_->setText(textos::kBorrar);
    try {
        const prompts::Button r = prompts::current().ask(textos::kPreguntaBorrar, tituloBorrar(), prompts::Buttons::YesNo,
                                                         prompts::Button::No, prompts::Icon::Question);
        // Any answer but Yes, or an eliminar that declines, leaves the record in place and the
        // status showing kBorrar.
        if (r != prompts::Button::Yes) return;
        if (!eliminar()) return;
    } catch (const std::exception&) {
        prompts::aviso(textos::kNoPuedoBorrar);
        return;
    }
    // After a delete the window moves on. At the end, the next-row step falls back to the last
    // row.
    Direc_Click(2);
}

void Mantenimiento::Cancelar_Click() {
    // Nothing typed is written: the open edit or append is dropped.
    saltando([&] { rs().cancel(); });
    // The window returns to the marker only after a cancelled append, since a cancelled edit stays
    // on its own row.
    if (var_.volverMarcadorAlCancelar && anyadiendo_ && !marcador_.isEmpty()) saltando([&] { volverA(marcador_); });
    saltando([&] { cargar_campos(); });
    cambiar_modo(true);
}

void Mantenimiento::Encontrar_Click() {
    cajaCodigo()->setFocus();
    // While buscando_ is set, Form_KeyDown lets keys into the fields, and the code or description
    // box losing the focus runs buscarCodigo.
    buscando_ = true;
    limpiar_campos();
}

void Mantenimiento::buscarCodigo() {
    buscando_ = false;
    // The current key is saved before the seek, so a failed search returns to the row shown before
    // it.
    saltando([&] { marcador_ = claveActual(); });
    bool hallado = false;
    // The seek uses the typed code on the current index, for example "=" with {"AB12"}.
    saltando([&] { hallado = rs().seek(QStringLiteral("="), {cajaCodigo()->text()}); });
    if (!hallado) {
        saltando([&] { volverA(marcador_); });
        prompts::aviso(textos::kNoEncontrado);
    }
    saltando([&] { cargar_campos(); });
}

void Mantenimiento::Salir_Click() { close(); }

// ---------------------------------------------------------------------------------------
// Bitmap chooser

void Mantenimiento::colocarImagen(bool conNombre) {
    // With the name box shown, the picture starts at 600 twips from the top and takes the
    // variant's shorter or taller height. Without the box it starts at 240. The list always gets
    // the same rectangle.
    const QRect g(picture1_->x(), sheet::aPixeles(conNombre ? 600 : 240, this, true),
                  sheet::aPixeles(var_.anchoImagen, this),
                  sheet::aPixeles(conNombre ? var_.altoConNombre : var_.altoSinNombre, this, true));
    picture1_->setGeometry(g);
    file1_->setGeometry(g);
}

void Mantenimiento::Picture1_DblClick() {
    const bool mostrar = campo8_->isHidden();
    campo8_->setVisible(mostrar);
    colocarImagen(mostrar);
}

void Mantenimiento::Campo8_DblClick() {
    if (!editando()) return;
    // A second double click while the list is open closes it again.
    if (!file1_->isHidden()) {
        ocultarFile1();
        return;
    }
    try {
        const QStringList ficheros = ficherosBmp(app_.estado().ruta_app);
        file1_->clear();
        file1_->addItems(ficheros);
        // The list takes the picture's place, and the picture is hidden until a choice or
        // ocultarFile1.
        file1_->setGeometry(picture1_->geometry());
        picture1_->hide();
        file1_->show();
    } catch (const std::exception& e) {
        // A missing BMP folder reaches here as std::runtime_error and is shown as "Error "
        // followed by its text.
        prompts::aviso(QStringLiteral("Error ") + textoError(e));
    }
}

void Mantenimiento::File1_DblClick() {
    QListWidgetItem* item = file1_->currentItem();
    if (!item) return;
    campo8_->setText(item->text());
    // A blank entry leaves the list open.
    if (enBlanco(campo8_->text())) return;
    ocultarFile1();
    cargarGrafico(campo8_->text());
}

void Mantenimiento::Campo8_LostFocus() {
    if (!editando()) return;
    // A blank name clears the picture with no warning.
    if (!enBlanco(campo8_->text()))
        cargarGrafico(campo8_->text());
    else
        borrarImagen(picture1_);
}

void Mantenimiento::cargarGrafico(const QString& nombre) {
    const Imagen r = cargarImagen(picture1_, app_.estado().ruta_app, nombre);
    // Only an invalid name or an unreadable file is reported. A blank name or a missing file just
    // clears the picture.
    if (r == Imagen::NombreIncorrecto || r == Imagen::Ilegible) prompts::aviso(textos::kErrorGrafico);
}

Imagen Mantenimiento::mostrarImagenFila(const QString& nombre) {
    // A row's picture is shown without any warning, and the result is left to the caller.
    return cargarImagen(picture1_, app_.estado().ruta_app, nombre);
}

void Mantenimiento::ocultarFile1() {
    if (file1_->isHidden()) return;
    file1_->hide();
    picture1_->show();
}

// ---------------------------------------------------------------------------------------
// Keys, focus and closing

void Mantenimiento::pista(const QString& texto) { prompts::mensaje_estado(texto, 0); }

void Mantenimiento::enviarTab() { focusNextChild(); }

void Mantenimiento::pasarDeLargo() {
    // The field is skipped in the direction the focus came from: Shift+Tab continues backwards.
    if (razonFoco_ == Qt::BacktabFocusReason)
        focusPreviousChild();
    else
        focusNextChild();
}

void Mantenimiento::vigilar(QWidget* w) {
    if (w) w->installEventFilter(this);
}

void Mantenimiento::soloAlEditar(std::initializer_list<QWidget*> campos) {
    for (QWidget* w : campos) camposDeEdicion_.anyadir(w);
}

void Mantenimiento::ordenDeTabulacion(std::initializer_list<QWidget*> orden) {
    pantalla::ordenDeTabulacion(orden);
    // Every widget in the tab order gets this dialog's event filter.
    for (QWidget* w : orden) vigilar(w);
}

bool Mantenimiento::Form_KeyDown(QKeyEvent* tecla) {
    // Ctrl and Alt combinations pass untouched, whatever the mode.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int k = tecla->key();
    // Enter moves to the next field in every mode, including while editing.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        enviarTab();
        return true;
    }
    // While editing, appending or searching, every other key reaches the field.
    if (modificando_ || anyadiendo_ || buscando_) return false;
    // Browsing: moving between fields and typed characters go through; the editing keys
    // (Delete, the arrows, Home, End, ...) do nothing in a field. A list or a button takes
    // its keys: the arrows move through a list.
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return false;
    QWidget* foco = QApplication::focusWidget();
    // Widgets other than line edits and combo boxes keep all their keys.
    if (!qobject_cast<QLineEdit*>(foco) && !qobject_cast<QComboBox*>(foco)) return false;
    const QString texto = tecla->text();
    // Printable characters and backspace pass. Other keys with text, and keys with no text, are
    // swallowed.
    if (!texto.isEmpty() && (texto.at(0).isPrint() || texto.at(0) == QChar('\b'))) return false;
    return true;
}

void Mantenimiento::alPerderFoco(QWidget* w) {
    if (w == campo8_) Campo8_LostFocus();
    if (buscando_ && (w == cajaCodigo() || w == cajaDescripcion())) buscarCodigo();
}

bool Mantenimiento::eventFilter(QObject* o, QEvent* e) {
    // After closing, the filter adds nothing of its own.
    if (descargado_) return QDialog::eventFilter(o, e);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        if (teclaDeControl(w, static_cast<QKeyEvent*>(e))) return true;
        if (Form_KeyDown(static_cast<QKeyEvent*>(e))) return true;
        break;
    case QEvent::FocusIn: {
        auto* f = static_cast<QFocusEvent*>(e);
        if (w == picture1_) picture1_->setLineWidth(2);
        // Focus returning from a popup is ignored. So is the window being reactivated onto the
        // widget that last had the focus, so alGanarFoco does not run twice for one visit.
        if (f->reason() == Qt::PopupFocusReason) break;
        if (f->reason() == Qt::ActiveWindowFocusReason && w == ultimoFoco_) break;
        ultimoFoco_ = w;
        razonFoco_ = f->reason();
        alGanarFoco(w);
        break;
    }
    case QEvent::FocusOut:
        if (w == picture1_) picture1_->setLineWidth(1);
        // A system focus change skips the lost-focus work but still restores the picture's thin
        // frame.
        if (focoDeSistema(static_cast<QFocusEvent*>(e))) break;
        alPerderFoco(w);
        break;
    case QEvent::MouseButtonDblClick:
        if (w == picture1_)
            Picture1_DblClick();
        else if (w == campo8_)
            Campo8_DblClick();
        else
            alDobleClic(w);
        break;
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

bool Mantenimiento::teclaDeControl(QWidget* w, QKeyEvent* tecla) {
    // The keypad flag is dropped so that keypad Enter counts as Enter with no modifier.
    const Qt::KeyboardModifiers mod = tecla->modifiers() & ~Qt::KeypadModifier;
    const int k = tecla->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (w == file1_ && mod == Qt::NoModifier && (enter || k == Qt::Key_Space)) {
        // The file list's choice; the focus goes back to the file name.
        File1_DblClick();
        // The focus returns to the name box only when the choice closed the list and the box is
        // showing.
        if (file1_->isHidden() && !campo8_->isHidden()) campo8_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (w == campo8_ && ((k == Qt::Key_F4 && mod == Qt::NoModifier) || (k == Qt::Key_Down && mod == Qt::AltModifier))) {
        Campo8_DblClick();
        if (!file1_->isHidden()) {
            // With no selection, the first row is selected so the arrow keys start at the top.
            if (!file1_->currentItem() && file1_->count() > 0) file1_->setCurrentRow(0);
            file1_->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    if (k == Qt::Key_Space && mod == Qt::NoModifier) {
        if (w == picture1_) {
            Picture1_DblClick();
            return true;
        }
        // The space bar on a grid acts as its double click.
        if (qobject_cast<QTableWidget*>(w)) {
            alDobleClic(w);
            return true;
        }
    }
    return false;
}

void Mantenimiento::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the dialog itself get the same browsing rules as the fields.
    if (!descargado_ && Form_KeyDown(e)) return;
    // Esc is the window's way-out key (escapePulsa); the dialog's own Esc would only hide it.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void Mantenimiento::closeEvent(QCloseEvent* e) {
    if (!descargado_) {
        // descargado_ is set before Form_Unload, so the unload runs once and the filter ignores
        // events raised while it runs.
        descargado_ = true;
        Form_Unload();
    }
    QDialog::closeEvent(e);
}

void Mantenimiento::descargarConColocacion(board::VentanaPrincipal::Marca marca) {
    // Each step is skipped alone if it fails, and the status always returns to kListo.
    saltando([&] { cerrarTabla(); });
    saltando([&] { app_.principal().ponerMarca(marca, false); });
    saltando([&] {
        // The window position is saved only while the configuration recordset is open, keyed by
        // the window title.
        if (db::Recordset* conf = app_.estado().rs_configuracion) {
            database::ColocacionQt colocacion(*this);
            database::guardarPosicion(*conf, windowTitle(), colocacion);
        }
    });
    prompts::mensaje_estado(textos::kListo, 0);
}

// ---- what the windows' saves and deletes share ----

void Mantenimiento::rechazar(const QString& mensaje, QWidget* foco) {
    prompts::aviso(mensaje);
    foco->setFocus();
}

void Mantenimiento::empezarEscritura() {
    // An append opens a new row. A modify reuses an edit that is already open.
    if (anyadiendo_)
        rs().addNew();
    else if (!rs().editing())
        rs().edit();
}

bool Mantenimiento::guardarConLineas(const std::function<void(db::Database&)>& escribir) {
    db::Database& base = app_.base_datos();
    QVariantList antes;
    // The key is taken before writing, so the window can return to its row if a failure leaves it
    // with none.
    saltando([&] { antes = claveActual(); });
    try {
        db::Transaction transaccion(base);
        empezarEscritura();
        escribir(base);
        // commit is reached only when both the opening of the write and the caller's writes
        // succeed. An exception jumps past it.
        transaccion.commit();
    } catch (const std::exception&) {
        saltando([&] {
            // The window seeks back only when no current row remains.
            if (!hayFilaActual()) volverA(antes);
        });
        prompts::aviso(textos::kReintente);
        (anyadiendo_ ? cajaCodigo() : cajaDescripcion())->setFocus();
        return false;
    }
    return true;
}

bool Mantenimiento::borrarConLineas(bool (*enUso)(db::Database&, const QString&), const QString& mensajeEnUso,
                                    OperacionLineas borrarLineas, const QString& bloqueo) {
    db::Database& base = app_.base_datos();
    const QString codigo = rs().text(QStringLiteral("Codigo"));
    // The in-use test runs before any write. When it holds, nothing is deleted.
    if (enUso(base, codigo)) {
        prompts::aviso(mensajeEnUso);
        return false;
    }
    const QVariantList clave = claveActual();
    try {
        db::Transaction transaccion(base);
        // The lines go first, then the row, both inside the same transaction.
        borrarLineas(base, codigo);
        rs().remove();
        transaccion.commit();
    } catch (const std::exception&) {
        saltando([&] { volverA(clave); });
        prompts::aviso(bloqueo);
        return false;
    }
    return true;
}

// ---- the list of a row's acceptance lines ----

void Mantenimiento::cabeceraLineas(QTableWidget* grid, const std::array<int, 3>& anchos,
                                   const std::array<QString, 3>& titulos) {
    grid->setColumnCount(3);
    for (int c = 0; c < 3; ++c) {
        grid->setColumnWidth(c, sheet::aPixeles(anchos[c], this));
        auto* cab = new QTableWidgetItem(titulos[c]);
        cab->setTextAlignment(Qt::AlignCenter);
        grid->setHorizontalHeaderItem(c, cab);
    }
}

void Mantenimiento::llenarLineas(QTableWidget* grid, const std::function<void(const AnyadirLinea&)>& filas) {
    // Signals stay blocked while the grid is rebuilt, so no cell-change handler runs on
    // half-filled rows.
    QSignalBlocker bloqueo(grid);
    grid->setRowCount(0);
    const AnyadirLinea anyadir = [grid](const QString& a, const QString& b, const QString& c) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        grid->setItem(r, 0, new QTableWidgetItem(a));
        grid->setItem(r, 1, new QTableWidgetItem(b));
        grid->setItem(r, 2, new QTableWidgetItem(c));
    };
    try {
        filas(anyadir);
    } catch (...) {
        // Lines read in part are not shown as if they were all.
        grid->setRowCount(0);
        // On failure the grid shows only the trailing blank row, and the exception goes on to the
        // caller.
        anyadir(QString(), QString(), QString());
        throw;
    }
    // Every filled grid ends with one blank row.
    anyadir(QString(), QString(), QString());
}

void Mantenimiento::cambiarOpcionLinea(QTableWidget* grid,
                                       const std::function<CambioLinea(const QString&)>& cambiar) {
    const int fila = grid->currentRow();
    // Only a cell of column 1, the value column, reacts.
    if (fila < 0 || grid->currentColumn() != 1) return;
    grid->setCurrentCell(fila, 0);
    // Missing cells are created, so reading or writing a cell's text never meets a null item.
    auto celda = [grid, fila](int c) {
        QTableWidgetItem* item = grid->item(fila, c);
        if (!item) {
            item = new QTableWidgetItem;
            grid->setItem(fila, c, item);
        }
        return item;
    };
    try {
        const CambioLinea cambio = cambiar(celda(0)->text());
        if (!cambio.hayLinea) {
            // A pair with no line shows 0.
            celda(1)->setText(QStringLiteral("0"));
        } else if (cambio.rechazo != Rechazo::Ninguno) {
            prompts::aviso(cambio.rechazo == Rechazo::Recomendado ? textos::kNoCambiarRecomendado
                                                                  : textos::kNoCambiarSoloOtro);
            // On a refusal, the current cell goes back to the value column so the user stays on
            // the line.
            grid->setCurrentCell(fila, 1);
            grid->setFocus();
        } else {
            celda(1)->setText(QString::number(cambio.valor));
        }
    } catch (const std::exception&) {
        // On a database failure the cell keeps its old text.
        prompts::aviso(textos::kNoActualizar);
    }
}

}  // namespace catalogue
