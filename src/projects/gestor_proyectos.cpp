#include "projects/gestor_proyectos.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "database/codes.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "projects/almacen.h"
#include "projects/colocacion_ventana.h"

namespace projects {

const QString Project::kCaption = QStringLiteral("Gestor de Proyectos");
const QString Project::kNoEncontrado = QStringLiteral("Proyecto no Encotrado.");
const QString Project::kErrorCarga = QStringLiteral("Ha habido un error.");
const QString Project::kSinPizarraNueva =
    QStringLiteral("No se ha podido crear una pizarra nueva para abrir el Proyecto.");
const QString Project::kCabecera = QStringLiteral("Código de Proyecto");

namespace {

QPointer<Project> g_instancia;

// Empties a board made for a project: the design dialog may have placed boxes on it when it
// was open with meter counts.
void vaciar(board::BoardModel& m) {
    for (int i : m.indices_imagen()) m.descargar_imagen(i);
    for (int i : m.indices_texto()) m.descargar_texto(i);
    for (int i = 1; i <= board::kAnotaciones; ++i) m.cuadros_usados(i) = 0;
    m.rejilla.vaciar();
    m.elemento_sel = 0;
    m.marcar_cambio();
}

bool vacia(const board::BoardModel& m) {
    return m.imagen_maxima() == 0 && m.texto_maximo() == 0 && m.rejilla.num_columnas == 0;
}

}  // namespace

Project::Project(board::Aplicacion& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
    g_instancia = this;
    setWindowTitle(kCaption);
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.25);
    fuente.setBold(true);
    setFont(fuente);
    setFixedSize(a_pixeles(7620, this), a_pixeles(6390, this));
    auto px = [this](int x, int y, int w, int h) { return a_pixeles(QRect(x, y, w, h), this); };

    label2_ = new QLabel(QStringLiteral("Nombre del proyecto"), this);
    label2_->setGeometry(px(360, 450, 2025, 525));
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text1_ = new QLineEdit(this);
    text1_->setGeometry(px(2280, 420, 4185, 285));
    text1_->installEventFilter(this);
    label3_ = new QLabel(QStringLiteral("Seleccione los proyectos que desee exportar"), this);
    label3_->setGeometry(px(600, 360, 5865, 645));
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label3_->hide();

    grid1_ = new QTableWidget(this);
    grid1_->setGeometry(px(600, 840, 5895, 3255));
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid1_->verticalHeader()->hide();
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Grid1_DblClick(); });
    connect(grid1_, &QTableWidget::currentCellChanged, this,
            [this](int, int columna, int, int) { Grid1_RowColChange(columna); });

    frame0_ = new QFrame(this);
    frame0_->setFrameShape(QFrame::Panel);
    frame0_->setFrameShadow(QFrame::Raised);
    frame0_->setGeometry(px(630, 4230, 5895, 1215));
    const QString textos[4] = {QStringLiteral("Abrir"), QStringLiteral("Borrar"), QStringLiteral("Archivo"),
                               QStringLiteral("Cancelar")};
    const QRect sitios[4] = {QRect(240, 330, 1575, 585), QRect(2160, 330, 1545, 615), QRect(1770, 120, 855, 255),
                             QRect(4050, 330, 1575, 615)};
    for (int i = 0; i < 4; ++i) {
        botones_[i] = new QPushButton(textos[i], frame0_);
        botones_[i]->setGeometry(a_pixeles(sitios[i], this));
        botones_[i]->setAutoDefault(false);
        connect(botones_[i], &QPushButton::clicked, this, [this, i] { Command3D1_Click(i); });
    }
    botones_[2]->hide();

    // The frame of the export and import faces, hidden on the open face.
    frame1_ = new QFrame(this);
    frame1_->setFrameShape(QFrame::Panel);
    frame1_->setFrameShadow(QFrame::Raised);
    frame1_->setGeometry(px(1200, 4800, 5865, 1215));
    frame1_->hide();
    // Entries the main window presses for an export or an import; never shown.
    export_ = new QPushButton(QStringLiteral("Command1"), this);
    export_->hide();
    import_ = new QPushButton(QStringLiteral("Command1"), this);
    import_->hide();
}

Project::~Project() {
    if (g_instancia == this) g_instancia = nullptr;
}

Project* Project::instancia() { return g_instancia.data(); }

Project* Project::cargar(board::Aplicacion& app) {
    if (g_instancia) return g_instancia.data();
    auto* p = new Project(app, app.principal().ventana());
    p->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!p->Form_Load()) {
        p->close();
        return nullptr;
    }
    return p;
}

QPushButton* Project::Command3D1(int index) const { return index >= 0 && index < 4 ? botones_[index] : nullptr; }

bool Project::Form_Load() {
    prompts::mensaje_estado(QStringLiteral("Cargando el Formulario Gestor de Proyectos"), -1);
    try {
        // The table must be there to work on it.
        app_.base_datos().scalar(QStringLiteral("SELECT count(*) FROM {Project}"));
    } catch (const db::Error&) {
        prompts::aviso(kErrorCarga);
        return false;
    }
    usuario_temporal_ = database::nuevaEtiquetaTrabajo();
    llenar_rejilla(1);
    return true;
}

void Project::ponerCaraAbrir() {
    label2_->show();
    text1_->show();
    label3_->hide();
    frame1_->hide();
    frame0_->show();
}

void Project::llenar_rejilla(int modo) {
    if (modo != 1) return;
    QStringList nombres;
    try {
        nombres = nombres_proyectos(app_.base_datos());
    } catch (const db::Error&) {
        // The list stays with its header and its empty row.
    }
    QSignalBlocker bloqueo(grid1_);
    grid1_->clear();
    grid1_->setColumnCount(1);
    grid1_->setHorizontalHeaderLabels({kCabecera});
    grid1_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid1_->setColumnWidth(0, a_pixeles(5040, this));
    grid1_->setRowCount(static_cast<int>(nombres.size()) + 1);
    for (int i = 0; i < nombres.size(); ++i) grid1_->setItem(i, 0, new QTableWidgetItem(nombres[i]));
    grid1_->setItem(static_cast<int>(nombres.size()), 0, new QTableWidgetItem(QString()));
    grid1_->setCurrentCell(0, 0);
}

void Project::Grid1_DblClick() {
    const QTableWidgetItem* item = grid1_->currentItem();
    text1_->setText(item ? item->text() : QString());
}

void Project::Grid1_RowColChange(int columna) {
    if (columna == 0)
        prompts::mensaje_estado(QStringLiteral("Nombre del Proyecto SELVANE."), 0);
    else if (columna == 1)
        prompts::mensaje_estado(
            QStringLiteral("Haga click con el ratón para indicar si desea o no Imp. / Exp. el proyecto. "), 0);
}

void Project::Text1_GotFocus() { prompts::mensaje_estado(QStringLiteral("Nombre del Proyecto a tratar. "), 0); }

bool Project::eventFilter(QObject* o, QEvent* e) {
    if (o == text1_ && e->type() == QEvent::FocusIn) Text1_GotFocus();
    return QDialog::eventFilter(o, e);
}

void Project::Command3D1_Click(int index) {
    switch (index) {
    case 0: abrir(); break;
    case 1: borrar(); break;
    case 3: close(); break;
    default: break;
    }
}

void Project::abrir() {
    const QString tecleado = text1_->text();
    std::optional<db::Record> fila;
    try {
        fila = primera_fila(app_.base_datos(), tecleado);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
        return;
    }
    if (!fila) {
        prompts::aviso(kNoEncontrado);
        return;
    }

    board::VentanaPrincipal& principal = app_.principal();
    const QList<board::VentanaPizarra*> abiertas = principal.pizarras();
    board::VentanaPizarra* nueva = app_.entrada_Aceptar_Click();
    // Only a board made now may take the project: never one the user was working on.
    if (!nueva || abiertas.contains(nueva) || !principal.pizarras().contains(nueva)) {
        prompts::aviso(kSinPizarraNueva);
        return;
    }
    if (!vacia(nueva->modelo())) vaciar(nueva->modelo());

    const QString nombre = fila->text(QStringLiteral("Nombre"));
    board::EstadoPrograma& estado = app_.estado();
    app_.opciones().ponerNomArchivo(nombre);
    estado.nom_archiold = nombre;
    if (!fila->isNull(QStringLiteral("Empresa"))) app_.opciones().ponerCia(fila->text(QStringLiteral("Empresa")));
    nueva->escribirActuar(QStringLiteral("2"));
    // The load may have closed the board (its company missing).
    if (principal.pizarras().contains(nueva)) nueva->ponerCaption(tecleado);
    close();
}

void Project::borrar() {
    const QString nombre = text1_->text();
    std::optional<db::Record> fila;
    try {
        fila = primera_fila(app_.base_datos(), nombre);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
        return;
    }
    if (!fila) {
        prompts::aviso(kNoEncontrado);
        return;
    }
    if (prompts::current().ask(QStringLiteral("¿Desea Borrar el Proyecto Seleccionado?"),
                               QStringLiteral("Proyectos SELVANE"), prompts::Buttons::YesNo, prompts::Button::No,
                               prompts::Icon::Question) != prompts::Button::Yes)
        return;
    try {
        borrar_proyecto(app_.base_datos(), nombre);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
    }
    text1_->clear();
    llenar_rejilla(1);
}

void Project::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void Project::Form_Unload() {
    if (descargado_) return;
    descargado_ = true;
    if (g_instancia == this) g_instancia = nullptr;
    app_.principal().ponerMarca(board::VentanaPrincipal::Marca::Proyecto, false);
    if (!usuario_temporal_.isEmpty()) {
        try {
            app_.base_datos().exec(QStringLiteral("DELETE FROM {ImpExp_Project} WHERE {ImpExp_Project.Usuario} = ?"),
                                   {usuario_temporal_});
        } catch (const db::Error&) {
        }
    }
    if (db::Recordset* rs = app_.estado().rs_configuracion) {
        ColocacionVentana w(*this);
        database::guardarPosicion(*rs, kCaption, w);
    }
    prompts::mensaje_estado(QStringLiteral("Listo"), 0);
}

}  // namespace projects
