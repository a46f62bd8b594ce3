#include "projects/grabar_sn.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "database/colocacion_qt.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "projects/almacen.h"
#include "platform/pantalla/rotulos.h"
#include "platform/pantalla/borde.h"

namespace projects {

const QString Grabar_SN::kCaption = QStringLiteral("Proyecto Selvane (Archivar Pizarra)");
const QString Grabar_SN::kSinPizarra = QStringLiteral("No tiene ninguna pizarra activa");

namespace {
const QString kVerdadero = QStringLiteral("Verdadero");
const QString kFalso = QStringLiteral("Falso");
}  // namespace

Grabar_SN::Grabar_SN(board::Aplicacion& app, board::VentanaPizarra* pizarra, QWidget* parent)
    : QDialog(parent), app_(app), pizarra_(pizarra) {
    setWindowTitle(kCaption);
    pantalla::bordeFijo(*this, pantalla::Cierre::Sin);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(sheet::aPixeles(5145, this), sheet::aPixeles(1980, this, true));

    frame_ = new QGroupBox(QStringLiteral("Introduzca el Nombre del Proyecto"), this);
    frame_->setGeometry(sheet::aPixeles(QRect(120, 60, 4815, 855), this));
    text1_ = new QLineEdit(frame_);
    text1_->setGeometry(sheet::aPixeles(QRect(240, 360, 4335, 315), this));
    QPalette p = text1_->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::red);
    text1_->setPalette(p);
    text1_->installEventFilter(this);

    // Each button answers to Alt and its underlined letter.
    archivar_ = new QPushButton(QStringLiteral("&Archivar"), this);
    no_ = new QPushButton(QStringLiteral("&No"), this);
    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    archivar_->setGeometry(sheet::aPixeles(QRect(360, 1080, 1335, 495), this));
    no_->setGeometry(sheet::aPixeles(QRect(1905, 1080, 1335, 495), this));
    cancelar_->setGeometry(sheet::aPixeles(QRect(3450, 1080, 1335, 495), this));
    // Enter presses the button that has the focus; from the name box, "&Archivar".
    archivar_->setDefault(true);
    connect(archivar_, &QPushButton::clicked, this, [this] { Opcion_Click(1); });
    connect(no_, &QPushButton::clicked, this, [this] { Opcion_Click(2); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { Opcion_Click(3); });

    Form_Load();
}

Grabar_SN::~Grabar_SN() = default;

Grabar_SN* Grabar_SN::mostrar(board::Aplicacion& app, board::VentanaPizarra* pizarra, bool modal) {
    auto* d = new Grabar_SN(app, pizarra, app.principal().ventana());
    d->setAttribute(Qt::WA_DeleteOnClose, true);
    pantalla::rotulosALaMedida(*d);
    d->Form_Activate();
    if (modal) {
        d->exec();
        return nullptr;
    }
    d->show();
    return d;
}

QPushButton* Grabar_SN::Opcion(int index) const {
    switch (index) {
    case 1: return archivar_;
    case 2: return no_;
    case 3: return cancelar_;
    default: return nullptr;
    }
}

board::VentanaPizarra* Grabar_SN::pizarra() const {
    if (!pizarra_) return nullptr;
    // A board that has closed is no longer among the main window's boards.
    return app_.principal().pizarras().contains(pizarra_) ? pizarra_ : nullptr;
}

void Grabar_SN::Form_Load() {
    prompts::mensaje_estado(QStringLiteral("Cargando el Formulario de Archivar Proyectos"), -1);
    if (db::Recordset* rs = app_.estado().rs_configuracion) {
        database::ColocacionQt w(*this);
        try {
            database::restaurarPosicion(*rs, kCaption, w);
        } catch (const db::Error&) {
            // The dialog still works where its design places it.
        }
    }
    prompts::mensaje_estado(QStringLiteral("Introduzca el Nombre del Proyecto"), 0);
}

QString Grabar_SN::propuesta() const {
    board::VentanaPizarra* p = pizarra();
    if (p && app_.principal().pizarraActiva() != p) return p->caption();
    return app_.estado().nombre_proyecto;
}

void Grabar_SN::Form_Activate() {
    activado_ = true;
    text1_->setText(propuesta());
    app_.estado().nombre_proyecto_anterior = text1_->text();
}

bool Grabar_SN::event(QEvent* e) {
    // Coming back from one of the dialog's own message boxes proposes nothing new; coming back
    // from another window whose project name has changed does.
    if (e->type() == QEvent::WindowActivate && (!activado_ || propuesta() != text1_->text())) Form_Activate();
    return QDialog::event(e);
}

bool Grabar_SN::eventFilter(QObject* o, QEvent* e) {
    // A typed "|" is dropped; a pasted one stays.
    if (o == text1_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->text() == QStringLiteral("|"))
        return true;
    return QDialog::eventFilter(o, e);
}

void Grabar_SN::Opcion_Click(int index) {
    board::EstadoPrograma& estado = app_.estado();
    switch (index) {
    case 1:
        estado.nombre_proyecto = text1_->text();
        archivar();
        break;
    case 2:
        if (board::VentanaPizarra* p = pizarra(); p && p->modelo().salir == kVerdadero) p->cerrar();
        cerrarDialogo();
        break;
    case 3:
        if (board::VentanaPizarra* p = pizarra()) p->modelo().salir = kFalso;
        cerrarDialogo();
        break;
    default: break;
    }
}

void Grabar_SN::archivar() {
    board::EstadoPrograma& estado = app_.estado();
    const QString nombre = text1_->text();
    if (nombre.trimmed().isEmpty()) {
        prompts::aviso(kNecesitaNombre);
        cerrarDialogo();
        return;
    }
    board::VentanaPizarra* p = pizarra();
    if (!p) {
        prompts::aviso(kSinPizarra);
        cerrarDialogo();
        return;
    }
    if (auto motivo = motivo_nombre_no_valido(nombre)) {
        prompts::aviso(*motivo);
        return;
    }

    if (nombre != estado.nom_archiold) {
        bool existe = false;
        try {
            existe = primera_fila(app_.base_datos(), nombre).has_value();
        } catch (const db::Error& e) {
            prompts::aviso(kPrefijoError + e.text());
            return;
        }
        // Replacing another project: its rows go, and so do its variable components, which the
        // save replaces by those of the name proposed (the store carries them in the same
        // transaction). A project replaced by its own board keeps them.
        if (existe && prompts::current().ask(QStringLiteral("El Proyecto Ya Existe. ¿Reemplazarlo?"), nombre,
                                             prompts::Buttons::YesNo, prompts::Button::Yes,
                                             prompts::Icon::Question) != prompts::Button::Yes)
            return;
    }

    const QString archivoAntes = estado.nom_archivo();
    const QString archioldAntes = estado.nom_archiold;
    bool grabado = false;
    try {
        app_.opciones().ponerNomArchivo(nombre);
        estado.nom_archiold = nombre;
        p->modelo().guardado = false;
        p->escribirActuar(QStringLiteral("0"));
        p->escribirActuar(QStringLiteral("3"));
        p = pizarra();
        grabado = p && p->modelo().guardado;
    } catch (const std::exception& e) {
        prompts::aviso(kPrefijoError + board::textoFallo(e));
    }
    if (!grabado) {
        // Nothing was stored under the new name: the names stay as they were and the board stays
        // open (the save has said why).
        if (estado.nom_archivo() != archivoAntes) app_.opciones().ponerNomArchivo(archivoAntes);
        estado.nom_archiold = archioldAntes;
        cerrarDialogo();
        return;
    }
    p->ponerCaption(estado.nom_archivo());
    if (p->modelo().salir == kVerdadero) p->cerrar();
    cerrarDialogo();
}

void Grabar_SN::cerrarDialogo() { close(); }

void Grabar_SN::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void Grabar_SN::Form_Unload() {
    if (descargado_) return;
    descargado_ = true;
    // A board that is still open was not closed: it no longer counts as closing.
    if (board::VentanaPizarra* p = pizarra()) p->modelo().salir = kFalso;
    if (db::Recordset* rs = app_.estado().rs_configuracion) {
        database::ColocacionQt w(*this);
        database::guardarPosicion(*rs, kCaption, w);
    }
    prompts::mensaje_estado(QStringLiteral("Listo "), 0);
}

}  // namespace projects
