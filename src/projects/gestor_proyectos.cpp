#include "projects/gestor_proyectos.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "board/aplicacion.h"
#include "board/program_state.h"
#include "database/codes.h"
#include "database/colocacion_qt.h"
#include "database/fichero_mdb.h"
#include "platform/db/database.h"
#include "platform/files/carpeta_temporal.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "projects/almacen.h"
#include "projects/base_exportacion.h"
#include "projects/copia_proyectos.h"
#include "platform/pantalla/rotulos.h"
#include "platform/pantalla/teclado.h"
#include "platform/pantalla/borde.h"

namespace projects {

const QString Project::kCaption = QStringLiteral("Gestor de Proyectos");
const QString Project::kNoEncontrado = QStringLiteral("Proyecto no Encotrado.");
const QString Project::kErrorCarga = QStringLiteral("Ha habido un error.");
const QString Project::kSinPizarraNueva =
    QStringLiteral("No se ha podido crear una pizarra nueva para abrir el Proyecto.");
const QString Project::kCabecera = QStringLiteral("Código de Proyecto");
const QString Project::kCabeceraExp = QStringLiteral("Exp.");

namespace {

QPointer<Project> g_instancia;

}  // namespace

Project::Project(board::Aplicacion& app, QWidget* parent)
    : QDialog(parent), app_(app) {
    g_instancia = this;
    setWindowTitle(kCaption);
    pantalla::bordeFijo(*this);
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.25);
    fuente.setBold(true);
    setFont(fuente);
    setFixedSize(sheet::aPixeles(7620, this), sheet::aPixeles(6390, this, true));
    auto px = [this](int x, int y, int w, int h) { return sheet::aPixeles(QRect(x, y, w, h), this); };

    // The name box starts where its caption ends in today's fonts; its right edge stays in
    // line with the list's.
    label2_ = new QLabel(QStringLiteral("&Nombre del proyecto"), this);
    label2_->setGeometry(px(360, 450, 2160, 525));
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text1_ = new QLineEdit(this);
    text1_->setGeometry(px(2520, 420, 3945, 285));
    text1_->installEventFilter(this);
    label2_->setBuddy(text1_);
    label3_ = new QLabel(QStringLiteral("Seleccione los proyectos que desee exportar"), this);
    label3_->setGeometry(px(600, 360, 5865, 645));
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label3_->hide();

    grid1_ = new QTableWidget(this);
    grid1_->setGeometry(px(600, 840, 5895, 3255));
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid1_->verticalHeader()->hide();
    // Tab leaves the list for the buttons; the arrow keys move in it.
    grid1_->setTabKeyNavigation(false);
    grid1_->installEventFilter(this);
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Grid1_DblClick(); });
    connect(grid1_, &QTableWidget::currentCellChanged, this,
            [this](int, int columna, int, int) { Grid1_RowColChange(columna); });
    connect(grid1_, &QTableWidget::cellClicked, this, [this](int, int) { Grid1_Click(); });

    frame0_ = new QFrame(this);
    frame0_->setFrameShape(QFrame::Panel);
    frame0_->setFrameShadow(QFrame::Raised);
    frame0_->setGeometry(px(630, 4230, 5895, 1215));
    // Each button shown answers to Alt and its underlined letter, as the name box does to its
    // caption's; the buttons never shown have none.
    const QString textos[4] = {QStringLiteral("&Abrir"), QStringLiteral("&Borrar"), QStringLiteral("Archivo"),
                               QStringLiteral("&Cancelar")};
    const QRect sitios[4] = {QRect(240, 330, 1575, 585), QRect(2160, 330, 1545, 615), QRect(1770, 120, 855, 255),
                             QRect(4050, 330, 1575, 615)};
    for (int i = 0; i < 4; ++i) {
        botones_[i] = new QPushButton(textos[i], frame0_);
        botones_[i]->setGeometry(sheet::aPixeles(sitios[i], this));
        connect(botones_[i], &QPushButton::clicked, this, [this, i] { Command3D1_Click(i); });
    }
    botones_[2]->hide();
    // Enter presses the button that has the focus; from the name box or the list, "Abrir".
    botones_[0]->setDefault(true);

    // The frame of the export and import faces, hidden on the open face.
    frame1_ = new QFrame(this);
    frame1_->setFrameShape(QFrame::Panel);
    frame1_->setFrameShadow(QFrame::Raised);
    frame1_->setGeometry(px(1200, 4800, 5865, 1215));
    frame1_->hide();
    const QString textos1[5] = {QStringLiteral("Exportar"), QStringLiteral("Importar"), QStringLiteral("&exportar"),
                                QStringLiteral("&Cancelar"), QStringLiteral("&Importar")};
    const QRect sitios1[5] = {QRect(4440, 450, 975, 255), QRect(4860, 600, 975, 255), QRect(1170, 300, 1545, 465),
                              QRect(2760, 300, 1575, 465), QRect(1170, 300, 1545, 465)};
    for (int i = 4; i <= 8; ++i) {
        botones_[i] = new QPushButton(textos1[i - 4], frame1_);
        botones_[i]->setGeometry(sheet::aPixeles(sitios1[i - 4], this));
        connect(botones_[i], &QPushButton::clicked, this, [this, i] { Command3D1_Click(i); });
    }
    // "Exportar" and the small "Importar" are never shown.
    botones_[4]->hide();
    botones_[5]->hide();
    exportar_ = new QPushButton(QStringLiteral("exportar"), frame1_);
    exportar_->setGeometry(px(4260, 150, 1395, 285));
    exportar_->setAutoDefault(false);
    exportar_->hide();
    connect(exportar_, &QPushButton::clicked, this, [this] { pedirDestino(database::DestinoExportacion); });
    // The path of the other database, kept but never shown.
    text2_ = new QLineEdit(frame1_);
    text2_->setGeometry(px(330, 840, 5175, 285));
    text2_->hide();
    text2_->installEventFilter(this);
    label1_ = new QLabel(frame1_);
    label1_->setGeometry(px(2850, 390, 1575, 255));
    label1_->hide();

    // Entries the main window presses for an export or an import; never shown.
    export_ = new QPushButton(QStringLiteral("Command1"), this);
    export_->hide();
    connect(export_, &QPushButton::clicked, this, [this] { export_Click(); });
    import_ = new QPushButton(QStringLiteral("Command1"), this);
    import_->hide();
    connect(import_, &QPushButton::clicked, this, [this] { import_Click(); });

    // The window shows where its focus is from its opening: the name box on the open face, the
    // list on the export and import faces.
    pantalla::focoVisibleAlAbrir(*this);
}

Project::~Project() {
    if (g_instancia == this) g_instancia = nullptr;
}

Project* Project::instancia() { return g_instancia.data(); }

Project* Project::cargar(board::Aplicacion& app) {
    if (g_instancia) return g_instancia.data();
    auto* p = new Project(app, app.principal().ventana());
    p->setAttribute(Qt::WA_DeleteOnClose, true);
    pantalla::rotulosALaMedida(*p);
    if (!p->Form_Load()) {
        p->close();
        return nullptr;
    }
    return p;
}

QPushButton* Project::Command3D1(int index) const { return index >= 0 && index < 9 ? botones_[index] : nullptr; }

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
    if (modo == 2) {
        llenarSeleccion();
        return;
    }
    if (modo != 1) return;
    QStringList nombres;
    try {
        nombres = nombres_proyectos(app_.base_datos());
    } catch (const db::Error& e) {
        // The list stays with its header and its empty row.
        pasos::avisarLectura(e);
    }
    QSignalBlocker bloqueo(grid1_);
    grid1_->clear();
    grid1_->setColumnCount(1);
    grid1_->setHorizontalHeaderLabels({kCabecera});
    grid1_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid1_->setColumnWidth(0, sheet::aPixeles(5040, this));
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
    if (o == grid1_ && e->type() == QEvent::KeyPress) {
        // From the keyboard: Enter takes the current name as a double click does (and goes on
        // to the default button), Space marks the current project as a click in "Exp." does.
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) Grid1_DblClick();
        if (tecla == Qt::Key_Space && grid1_->currentColumn() == 1) {
            Grid1_Click();
            return true;
        }
    }
    if (o == text1_ && e->type() == QEvent::FocusIn) Text1_GotFocus();
    if (o == text2_ && e->type() == QEvent::FocusIn)
        prompts::mensaje_estado(QStringLiteral("Introduzca un nombre de base de datos válido (*.MDB)"), 0);
    if (o == text2_ && e->type() == QEvent::MouseButtonDblClick) Text2_DblClick();
    return QDialog::eventFilter(o, e);
}

void Project::Command3D1_Click(int index) {
    switch (index) {
    case 0: abrir(); break;
    case 1: borrar(); break;
    case 2:
        // "Archivo": the export face's frames and the main database's projects.
        exportando_ = true;
        frame0_->hide();
        frame1_->show();
        llenar_rejilla(2);
        break;
    case 3: close(); break;
    case 4: pedirDestino(database::DestinoExportacion); break;
    case 5: pedirDestino(database::ImportarProyectos); break;
    case 6: exportar(); break;
    case 7: close(); break;
    case 8:
        copiar_proyectos();
        close();
        break;
    default: break;
    }
}

QString Project::conExtension(const QString& ruta) {
    return ruta.contains(QLatin1Char('.')) ? ruta : ruta + QStringLiteral(".MDB");
}

void Project::llenarSeleccion() {
    label1_->setText(exportando_ ? QStringLiteral("Exportar") : QStringLiteral("Importar"));
    db::Database& base = app_.base_datos();
    // The names of the source: the main database when exporting, the chosen file when
    // importing. A source that cannot be read gives an empty list, and says why.
    QStringList nombres;
    try {
        if (exportando_) {
            nombres = nombres_distintos(base);
        } else {
            const auto otra = abrir_base_proyectos(text2_->text());
            nombres = nombres_distintos(*otra);
        }
    } catch (const db::Error& e) {
        nombres.clear();
        pasos::avisarLectura(e);
    }
    QVector<QPair<QString, QString>> filas;
    try {
        llenar_seleccion(base, usuario_temporal_, nombres);
        filas = filas_seleccion(base, usuario_temporal_);
    } catch (const db::Error& e) {
        // The list stays with its header and its empty row.
        pasos::avisarLectura(e);
    }

    QSignalBlocker bloqueo(grid1_);
    grid1_->clear();
    grid1_->setColumnCount(2);
    grid1_->setHorizontalHeaderLabels({kCabecera, kCabeceraExp});
    grid1_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid1_->setColumnWidth(0, sheet::aPixeles(4540, this));
    grid1_->setColumnWidth(1, sheet::aPixeles(500, this));
    grid1_->setRowCount(0);
    for (const auto& [nombre, activa] : filas) {
        // The variable-component rows are kept in the work table but never offered.
        if (es_nombre_variables(nombre)) continue;
        const int fila = grid1_->rowCount();
        grid1_->insertRow(fila);
        grid1_->setItem(fila, 0, new QTableWidgetItem(nombre));
        grid1_->setItem(fila, 1, new QTableWidgetItem(activa));
    }
    const int ultima = grid1_->rowCount();
    grid1_->insertRow(ultima);
    grid1_->setItem(ultima, 0, new QTableWidgetItem(QString()));
    grid1_->setItem(ultima, 1, new QTableWidgetItem(QString()));
    grid1_->setCurrentCell(0, 0);
}

void Project::Grid1_Click() {
    if (grid1_->columnCount() < 2 || grid1_->currentColumn() != 1) return;
    const int fila = grid1_->currentRow();
    const QTableWidgetItem* celda = grid1_->item(fila, 0);
    const QString nombre = celda ? celda->text() : QString();
    try {
        const auto nuevo = alternar_seleccion(app_.base_datos(), usuario_temporal_, nombre);
        if (!nuevo) return;
        if (QTableWidgetItem* exp = grid1_->item(fila, 1)) exp->setText(*nuevo);
        else grid1_->setItem(fila, 1, new QTableWidgetItem(*nuevo));
    } catch (const db::Error&) {
        prompts::aviso(kNoPuedeActualizar);
    }
}

void Project::mostrarCaraExportar() {
    label2_->hide();
    text1_->hide();
    label3_->show();
    botones_[6]->show();
    botones_[8]->hide();
    show();
    raise();
    activateWindow();
}

void Project::export_Click() {
    frame0_->hide();
    frame1_->show();
    exportando_ = true;
    llenar_rejilla(2);
    mostrarCaraExportar();
}

void Project::import_Click() {
    // A window loaded only for this press goes again when nothing is to be imported.
    const bool mostrada = isVisible();
    auto terminar = [this, mostrada] {
        if (!mostrada) close();
    };
    int modo = database::ImportarProyectos;
    QString ruta = database::pedir_fichero_mdb(text2_->text(), modo);
    if (ruta.isEmpty()) {
        prompts::aviso(kNoHaEspecificado);
        terminar();
        return;
    }
    ruta = conExtension(ruta);
    if (es_la_misma_base(app_.base_datos(), ruta)) {
        prompts::aviso(kMismaBase);
        terminar();
        return;
    }
    // The file must be a project database that this import can read; opening never makes one.
    try {
        const auto otra = abrir_base_proyectos(ruta);
        comprobar_tabla_proyectos(*otra, false, app_.estado().tipo_importacion);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoHaHabidoError + e.text());
        terminar();
        return;
    }
    text2_->setText(ruta);
    exportando_ = false;
    frame0_->hide();
    frame1_->show();
    llenar_rejilla(2);
    label2_->hide();
    text1_->hide();
    label3_->hide();
    botones_[6]->hide();
    botones_[8]->show();
    show();
    raise();
    activateWindow();
}

void Project::exportar() {
    app_.estado().tipo_importacion = kGeneracionCompleta;
    int modo = database::DestinoExportacion;
    const QString ruta = database::pedir_fichero_mdb(text2_->text(), modo);
    if (ruta.isEmpty()) return;
    text2_->setText(conExtension(ruta));
    exportando_ = true;
    copiar_proyectos();
    close();
}

void Project::pedirDestino(int modo) {
    // The never-shown buttons "Exportar", "Importar" and `exportar`: choose the other file and
    // list the projects of the source.
    int m = modo;
    const QString ruta = database::pedir_fichero_mdb(text2_->text(), m);
    if (ruta.isEmpty()) return;
    text2_->setText(conExtension(ruta));
    exportando_ = modo == database::DestinoExportacion;
    llenar_rejilla(2);
}

void Project::Text2_DblClick() {
    int modo = exportando_ ? database::DestinoExportacion : database::ImportarProyectos;
    text2_->setText(database::pedir_fichero_mdb(QString(), modo));
}

void Project::copiar_proyectos() {
    const QString operacion = exportando_ ? QStringLiteral("Exportar.") : QStringLiteral("Importar.");
    const QString cancelada = exportando_ ? QStringLiteral("Exportación") : QStringLiteral("Importación");
    db::Database& principal = app_.base_datos();
    const int tipo = app_.estado().tipo_importacion;

    QStringList marcados;
    try {
        marcados = proyectos_marcados(principal, usuario_temporal_);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoHaHabidoError + e.text());
        return;
    }
    if (marcados.isEmpty()) {
        prompts::aviso(kIndicarProyecto + operacion);
        return;
    }

    const QString ruta = text2_->text();
    // Copying a database onto itself would delete the projects it is about to copy.
    if (es_la_misma_base(principal, ruta)) {
        prompts::aviso(kMismaBase);
        return;
    }
    // The temporary folders that exports killed while they worked there left, with a copy of
    // the projects in each, go at every export and import (a folder another export at work
    // holds stays).
    files::quitarCarpetasTemporalesAbandonadas();
    // An export to a path where nothing is, not even a link, writes into a new file under its
    // working name, which gets the path's name only once it holds the projects.
    std::unique_ptr<BaseExportacionNueva> nueva;
    std::unique_ptr<db::Database> abierta;
    db::Database* otra = nullptr;
    try {
        if (exportando_ && !QFileInfo::exists(ruta) && !QFileInfo(ruta).isSymLink()) {
            nueva = std::make_unique<BaseExportacionNueva>(ruta);
            otra = &nueva->base();
        } else {
            abierta = abrir_base_proyectos(ruta, exportando_ ? db::Database::Mode::Shared : db::Database::Mode::ReadOnly);
            otra = abierta.get();
        }
        comprobar_tabla_proyectos(exportando_ ? principal : *otra, false, tipo);
        comprobar_tabla_proyectos(exportando_ ? *otra : principal, true, tipo);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoHaHabidoError + e.text());
        return;
    }
    db::Database& origen = exportando_ ? principal : *otra;
    db::Database& destino = exportando_ ? *otra : principal;

    prompts::mensaje_estado(kProcesando, -1);
    const auto preguntar = [](const QString& nombre) {
        return prompts::current().ask(pregunta_sobrescribir(nombre), kTituloSobrescribir, prompts::Buttons::YesNoCancel,
                                      prompts::Button::No, prompts::Icon::Question);
    };
    QString mensaje;
    try {
        const FinCopia fin = copiar_proyectos_marcados(origen, destino, marcados, tipo, preguntar);
        if (nueva && !nueva->poner())
            throw db::Error(db::ErrorCode::Other,
                            QStringLiteral("El archivo '%1' apareció mientras se exportaba y no se ha tocado.")
                                .arg(QDir::toNativeSeparators(ruta)));
        mensaje = fin == FinCopia::Cancelada ? kSeHaCancelado + cancelada : kOperacionRealizada;
    } catch (const db::Error& e) {
        // A disk that fills up is named by the folder it holds, where the export was writing.
        const db::Error dicho = !exportando_ ? e : nueva ? nueva->enSuCarpeta(e) : en_la_carpeta_de(e, ruta);
        mensaje = kPrefijoHaHabidoError + dicho.text() + QLatin1Char('\n') + kNingunoCopiado;
    }
    // The other file is closed, and what the export made on the way (its working file, its
    // temporary folder) gone, before the user reads how it ended.
    nueva.reset();
    abierta.reset();
    prompts::aviso(mensaje);
}

std::optional<db::Record> Project::buscarProyecto(const QString& nombre) {
    std::optional<db::Record> fila;
    try {
        fila = primera_fila(app_.base_datos(), nombre);
    } catch (const db::Error& e) {
        prompts::aviso(kPrefijoError + e.text());
        return std::nullopt;
    }
    if (!fila) prompts::aviso(kNoEncontrado);
    return fila;
}

void Project::abrir() {
    const QString tecleado = text1_->text();
    const std::optional<db::Record> fila = buscarProyecto(tecleado);
    if (!fila) return;

    board::VentanaPrincipal& principal = app_.principal();
    const QList<board::VentanaPizarra*> abiertas = principal.pizarras();
    // A new board, empty: no design runs for it, so the design dialog's values say nothing.
    board::VentanaPizarra* nueva = app_.pizarra_para_proyecto();
    // Only a board made now may take the project: never one the user was working on.
    if (!nueva || abiertas.contains(nueva) || !principal.pizarras().contains(nueva)) {
        prompts::aviso(kSinPizarraNueva);
        return;
    }

    const QString nombre = fila->text(QStringLiteral("Nombre"));
    board::EstadoPrograma& estado = app_.estado();
    app_.opciones().ponerNomArchivo(nombre);
    estado.nom_archiold = nombre;
    if (!fila->isNull(QStringLiteral("Empresa"))) app_.opciones().ponerCia(fila->text(QStringLiteral("Empresa")));
    nueva->escribirActuar(QStringLiteral("2"));
    // The load may have closed the board (its company missing).
    if (principal.pizarras().contains(nueva)) {
        nueva->ponerCaption(tecleado);
        // The board was activated under its temporary name; the name the program works with
        // (saving, variable components, cost listing) follows the caption it has now.
        if (principal.pizarraActiva() == nueva) estado.nombre_proyecto = nueva->caption();
    }
    close();
}

void Project::borrar() {
    const QString nombre = text1_->text();
    if (!buscarProyecto(nombre)) return;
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
        database::ColocacionQt w(*this);
        database::guardarPosicion(*rs, kCaption, w);
    }
    prompts::mensaje_estado(QStringLiteral("Listo"), 0);
}

}  // namespace projects
