/*
 * A single component picker is kept in g_picker. cargar creates it hidden and fills the list once
 * from the Componentes table. mostrar shows it application-modal. A click writes the code into the
 * additional-components window's current cell, when that window is open, and hides the picker.
 * descargar closes the table and destroys the window, and clears g_picker first so that nothing
 * reaches a picker being torn down.
 */
#include "catalogue/listacompo.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "board/aplicacion.h"
#include "catalogue/adicionales.h"
#include "catalogue/comun.h"
#include "catalogue/textos.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sheet/sheet.h"
#include "platform/pantalla/borde.h"
#include "platform/pantalla/teclado.h"

namespace catalogue {

namespace {
// QPointer turns null by itself if the dialog is destroyed by any other path, so instancia never
// answers a dead window.
QPointer<listacompo> g_picker;
}

listacompo::listacompo(board::Aplicacion& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app) {
    setWindowTitle(textos::kCaptionListacompo);
    pantalla::bordeFijo(*this, pantalla::Cierre::Sin);
    setFixedSize(sheet::aPixeles(2295, this), sheet::aPixeles(4050, this, true));
    list1_ = new QListWidget(this);
    sitio(list1_, 60, 60, 2175, 3375);
    // Sorting is off so the list keeps the table's stored order.
    list1_->setSortingEnabled(false);
    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar_->setAutoDefault(false);
    sitio(cancelar_, 480, 3540, 1335, 375);
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(list1_->row(item)); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
    pantalla::escapePulsa(*this, {cancelar_});
    pantalla::focoVisibleAlAbrir(*this);
}

listacompo::~listacompo() {
    // The pointer is cleared only when it still names this dialog.
    if (g_picker == this) g_picker = nullptr;
}

listacompo* listacompo::instancia() { return g_picker.data(); }

listacompo* listacompo::cargar(board::Aplicacion& app) {
    // A second call returns the existing picker, and the app argument is then not used.
    if (g_picker) return g_picker.data();
    auto* p = new listacompo(app, app.principal().ventana());
    g_picker = p;
    p->move(sheet::aPixeles(2295, p), sheet::aPixeles(1635, p, true));
    p->Form_Load();
    // The picker stays hidden until mostrar is called.
    p->hide();
    return p;
}

void listacompo::descargar() {
    if (!g_picker) return;
    listacompo* p = g_picker.data();
    // Because the pointer is cleared before Form_Unload and delete, instancia answers nullptr
    // during the unload, and the destructor's test finds nothing to clear.
    g_picker = nullptr;
    p->Form_Unload();
    delete p;
}

void listacompo::Form_Load() {
    componentes_ = app_.base_datos().openTable(database::tables::Componentes);
    list1_->clear();
    db::Recordset& rs = *componentes_;
    // An empty table leaves the list empty without moving the recordset.
    if (rs.recordCount() == 0) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) list1_->addItem(rs.text(QStringLiteral("Codigo")));
}

void listacompo::Form_Unload() { componentes_.reset(); }

void listacompo::mostrar() {
    // Modality is set at each showing, before show(), which is where Qt applies it.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void listacompo::List1_Click(int index) {
    QListWidgetItem* item = list1_->item(index);
    // A row outside the list gives a null item and does nothing.
    if (!item) return;
    list1_->setCurrentItem(item);
    if (frmComp_Adicionales* ventana = frmComp_Adicionales::instancia())
        ventana->ponerCeldaActual(item->text().left(kLargoCodigo));
    hide();
}

void listacompo::Cancelar_Click() { hide(); }

}  // namespace catalogue
