/*
 * The window that maintains the component types: one row of `Tipos_De_Componentes` at a time, with
 * a code, a description, three yes/no columns and a bitmap file name. The constructor places every
 * control in twips with `sitio`, sets the Tab order and marks which fields only editing reaches.
 * Form_Load opens the table on its primary key and shows the first row. cargar_campos,
 * limpiar_campos and valoresNuevos fill the fields from the row, empty them or set the new row's
 * defaults. Actualizar_Click writes them back, eliminar refuses a type that components still use,
 * and alGanarFoco gives the hints and keeps browsing out of the guarded fields.
 */
#include "catalogue/tcompo.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "board/program_state.h"
#include "catalogue/textos.h"
#include "database/codes.h"
#include "database/layout.h"
#include "database/placement.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"

namespace catalogue {

namespace {

// Only `anyadirOcultaBotones` departs from the defaults; the three chooser sizes set here are the
// same as the defaults.
Mantenimiento::Variante variante() {
    Mantenimiento::Variante v;
    v.anyadirOcultaBotones = true;
    v.anchoImagen = 2175;
    v.altoConNombre = 1095;
    v.altoSinNombre = 1445;
    return v;
}

// The column names behind the three check boxes, in the order of `logico_` and of their captions;
// cargar_campos and Actualizar_Click both index them with the same `i`.
const char* const kCampos[3] = {"P_Conta_Monofasicos", "P_Conta_Trifasicos", "N_De_Relojes"};

}  // namespace

TCompo::TCompo(board::Aplicacion& app, QWidget* parent) : Mantenimiento(app, variante(), parent) {
    setWindowTitle(textos::kCaptionTipos);
    setFixedSize(sheet::aPixeles(7770, this), sheet::aPixeles(4395, this, true));

    // Button panels, the edit panel on the same spot as the browse panel.
    sitio(framEditar_, 120, 120, 5280, 615);
    sitio(framActualizar_, 120, 120, 5280, 615);
    for (QFrame* f : {framEditar_, framActualizar_}) f->setFrameShape(QFrame::StyledPanel);
    sitio(anyadir_, 120, 120, 1575, 375);
    sitio(modificar_, 1800, 120, 1575, 375);
    sitio(encontrar_, 3480, 120, 1575, 375);
    sitio(actualizar_, 120, 120, 1575, 375);
    sitio(cancelar_, 1800, 120, 1575, 375);
    // "&Borrar" and "&Salir" start at 5520, past the panels' right edge at 120 + 5280 = 5400,
    // which is what `borrarSalirAparte` expects.
    sitio(borrar_, 5520, 240, 1035, 375);
    sitio(salir_, 6600, 240, 1035, 375);

    sitio(bandaTitulo(textos::kCaptionTipos, this), 120, 840, 7530, 435);

    auto* etiquetaCodigo = new QLabel(QStringLiteral("Código"), this);
    sitio(etiquetaCodigo, 120, 1440, 735, 285);
    campo_[0] = new QLineEdit(this);
    // The code takes at most 3 characters and the description at most 50.
    campo_[0]->setMaxLength(3);
    sitio(campo_[0], 900, 1400, 735, 315);
    campo_[1] = new QLineEdit(this);
    campo_[1]->setMaxLength(50);
    sitio(campo_[1], 1740, 1400, 5910, 315);

    const QString etiquetas[3] = {QStringLiteral("Pedir Monofásicos"), QStringLiteral("Pedir Trifásicos"),
                                  QStringLiteral("Incluye Reloj")};
    for (int i = 0; i < 3; ++i) {
        logico_[i] = new QCheckBox(etiquetas[i], this);
        sitio(logico_[i], 360, 1980 + i * 480, 3000, 315);
    }

    // The symbol frame: the file name above the picture, the file list on the picture's spot.
    auto* simbolo = new QFrame(this);
    simbolo->setFrameShape(QFrame::StyledPanel);
    sitio(simbolo, 5280, 1800, 2415, 2175);
    // The file name box, the picture and the file list move into the symbol frame. The list covers
    // the same rectangle as the picture, and both the list and the file name box start hidden.
    campo8_->setParent(simbolo);
    sitio(campo8_, 120, 240, 2175, 315);
    campo8_->hide();
    picture1_->setParent(simbolo);
    sitio(picture1_, 120, 240, 2175, 1815);
    file1_->setParent(simbolo);
    sitio(file1_, 120, 240, 2175, 1815);
    file1_->hide();

    sitio(direc_[0], 120, 3960, 495, 315);
    sitio(direc_[1], 660, 3960, 495, 315);
    sitio(estado_, 1260, 3960, 5250, 315);
    estado_->setFrameShape(QFrame::Panel);
    sitio(direc_[2], 6600, 3960, 495, 315);
    sitio(direc_[3], 7140, 3960, 495, 315);

    // Tab order, which Enter follows: as the window shows its controls, top to bottom and
    // left to right.
    ordenDeTabulacion({anyadir_, modificar_, encontrar_, actualizar_, cancelar_, borrar_, salir_, campo_[0],
                       campo_[1], logico_[0], logico_[1], logico_[2], campo8_, picture1_, file1_, direc_[0],
                       direc_[1], direc_[2], direc_[3]});
    // The code box is not on this list, so browsing can still reach it for a find.
    soloAlEditar({campo_[1], logico_[0], logico_[1], logico_[2], campo8_});
}

TCompo::~TCompo() = default;

// An index outside 0..1 (or 0..2 for Logico) gives nullptr.
QLineEdit* TCompo::Campo(int index) const { return index >= 0 && index < 2 ? campo_[index] : nullptr; }
QCheckBox* TCompo::Logico(int index) const { return index >= 0 && index < 3 ? logico_[index] : nullptr; }
QWidget* TCompo::cajaDescripcion() const { return campo_[1]; }
QString TCompo::tituloBorrar() const { return textos::kTituloTipos; }

void TCompo::Form_Load() {
    modificando_ = false;
    anyadiendo_ = false;
    prompts::mensaje_estado(textos::kCargandoTipos, -1);
    // The placement row is only created when the configuration table is open.
    if (db::Recordset* conf = app_.estado().rs_configuracion)
        saltando([&] { database::crearFilaPosicion(*conf, textos::kCaptionTipos); });
    abrirTabla(database::tables::Tipos_De_Componentes, QStringLiteral("PrimaryKey"));
    // The flags were cleared above because Direc_Click does nothing while a record is being
    // edited.
    Direc_Click(0);
}

void TCompo::cargar_campos() {
    saltando([&] { campo_[0]->setText(rs().text(QStringLiteral("Codigo"))); });
    saltando([&] { campo_[1]->setText(rs().text(QStringLiteral("Descripcion"))); });
    for (int i = 0; i < 3; ++i) saltando([&] { logico_[i]->setChecked(rs().yes(QString::fromLatin1(kCampos[i]))); });
    saltando([&] { campo8_->setText(rs().text(QStringLiteral("Directorio"))); });
    saltando([&] { mostrarImagenFila(rs().text(QStringLiteral("Directorio"))); });
    estado_->clear();
    ocultarFile1();
}

void TCompo::limpiar_campos() {
    saltando([&] { campo_[0]->clear(); });
    saltando([&] { campo_[1]->clear(); });
    saltando([&] { campo8_->clear(); });
    for (QCheckBox* c : logico_) saltando([&] { c->setChecked(false); });
    borrarImagen(picture1_);
    estado_->clear();
    ocultarFile1();
}

void TCompo::valoresNuevos() {
    campo_[0]->clear();
    campo_[1]->clear();
    campo8_->clear();
    // A new type starts with all three boxes ticked, whereas limpiar_campos unticks them.
    for (QCheckBox* c : logico_) c->setChecked(true);
    borrarImagen(picture1_);
}

void TCompo::Actualizar_Click() {
    try {
        // While adding this starts a new row; otherwise it edits the current row.
        empezarEscritura();
        // The code of a stored row is never changed.
        if (anyadiendo_) rs().set(QStringLiteral("Codigo"), textoGuardado(database::codigoTipo(campo_[0]->text())));
        rs().set(QStringLiteral("Descripcion"), textoGuardado(campo_[1]->text()));
        rs().set(QStringLiteral("Directorio"), textoGuardado(campo8_->text()));
        for (int i = 0; i < 3; ++i) rs().set(QString::fromLatin1(kCampos[i]), logico_[i]->isChecked());
        rs().update();
        // After an add, the table moves to the new code so that cargar_campos below shows the row
        // that was just stored.
        if (anyadiendo_) rs().seek(QStringLiteral("="), {campo_[0]->text()});
    } catch (const std::exception& e) {
        // A duplicate key gets its own message and any other failure the general one. The return
        // keeps the window in edit mode, with the focus on the field most likely at fault.
        const auto* d = dynamic_cast<const db::Error*>(&e);
        prompts::aviso(d && d->code() == db::ErrorCode::DuplicateKey ? textos::kClaveDuplicada : textos::kHaHabidoError);
        (anyadiendo_ ? campo_[0] : campo_[1])->setFocus();
        return;
    }
    cambiar_modo(true);
    cargar_campos();
}

bool TCompo::eliminar() {
    const QString codigo = rs().text(QStringLiteral("Codigo"));
    // The type counts as in use when any component row has this code as its type; the count
    // decides the refusal.
    const QVariant usados = app_.base_datos().scalar(
        QStringLiteral("SELECT count(*) FROM {Componentes} WHERE {Componentes.Tipo_Componente} = ?"), {codigo});
    if (usados.toInt() > 0) {
        prompts::aviso(textos::kTipoEnUso);
        return false;
    }
    // A failing count or removal throws out of here, and the caller reports it.
    rs().remove();
    return true;
}

// Unloading clears the menu's mark for the types window and stores the placement.
void TCompo::Form_Unload() { descargarConColocacion(board::VentanaPrincipal::Marca::Tipos); }

void TCompo::alGanarFoco(QWidget* w) {
    if (w == campo_[0]) {
        pista(textos::kPistaCodigoTipo);
        // The code of a stored row cannot be changed.
        if (modificando_) pasarDeLargo();
        return;
    }
    if (w == campo_[1]) {
        pista(textos::kPistaDescripcionTipo);
        // While browsing, entering the description sends the focus back to the code box.
        if (!editando()) campo_[0]->setFocus();
        return;
    }
    static const QString pistas[3] = {textos::kPistaMonoTipo, textos::kPistaTriTipo, textos::kPistaRelojTipo};
    for (int i = 0; i < 3; ++i)
        if (w == logico_[i]) {
            // While browsing, a check box gives no hint and sends the focus to the code box; while
            // editing, it shows its own hint.
            if (!editando())
                campo_[0]->setFocus();
            else
                pista(pistas[i]);
            return;
        }
    if (w == campo8_) {
        if (!editando())
            campo_[0]->setFocus();
        else
            pista(textos::kPistaSimbolo);
    }
}

}  // namespace catalogue
