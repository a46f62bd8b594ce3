#include "shell/principal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "board/board_model.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "board_window/textos.h"
#include "board_window/ventanas.h"
#include "platform/cajas/cajas.h"
#include "platform/db/orden_espanol.h"
#include "platform/prompts/prompts.h"
#include "platform/sheet/sheet.h"
#include "platform/text/numeros.h"
#include "shell/acerca_de.h"
#include "shell/dibujos.h"
#include "shell/ventana_reparacion.h"
#include "shell/ventanas.h"

namespace shell {

namespace {

// Lets the main window's menu keys pass by the text box it watches: a key that is one of the
// menus' (Ctrl+X "Salir" above all) runs its menu entry, as it does wherever else the focus
// is, instead of the box's own editing key of the same name.
class MenuPrimero : public QObject {
public:
    MenuPrimero(QObject* padre, const Principal& principal) : QObject(padre), principal_(principal) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!principal_.esTeclaDeMenu(QKeySequence(k->keyCombination()))) return false;
        e->ignore();   // not the box's: the shortcut goes on to the menu
        return true;
    }

private:
    const Principal& principal_;
};

// Watches a toolbar list and its box alike: the list holds the keyboard for its box and hands
// it the keys itself, so a key may come to either.
void filtrarListaYCaja(QComboBox* lista, QObject* filtro) {
    lista->installEventFilter(filtro);
    lista->lineEdit()->installEventFilter(filtro);
}

// Swallows Enter and Return in the box it watches; `alIntro`, when given, is what they do there.
class SinIntro : public QObject {
public:
    explicit SinIntro(QObject* padre, std::function<void()> alIntro = {})
        : QObject(padre), alIntro_(std::move(alIntro)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                if (alIntro_) alIntro_();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> alIntro_;
};

// Runs a list's command only when the user picks an entry from its open drop-down: a click on
// an entry, or Enter on the entry reached with the arrow keys. QComboBox says `activated` on
// other occasions too: when its box loses the focus holding the text of an entry (a click on
// the board, a menu opened), and when an arrow key or the wheel steps through the closed list.
// None of those is a pick, and none runs the command.
class EleccionDeLista : public QObject {
public:
    EleccionDeLista(QComboBox* lista, std::function<void()> alElegir)
        : QObject(lista), vista_(lista->view()), alElegir_(std::move(alElegir)) {
        // The drop-down installs its own filters on its list when it is made (by view());
        // installed after them, these see each event first.
        vista_->installEventFilter(this);
        vista_->viewport()->installEventFilter(this);
        connect(lista, &QComboBox::activated, this, [this] {
            if (!eleccion_) return;
            eleccion_ = false;
            alElegir_();
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only a release or a key counts; the list and its drop-down also pass their own
        // events through here while they are being destroyed, when neither may be asked
        // anything.
        if (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::KeyPress &&
            e->type() != QEvent::ShortcutOverride)
            return false;
        QAbstractItemView* vista = vista_;
        if (!vista || !vista->isVisible()) return false;
        bool elige = false;
        if (e->type() == QEvent::MouseButtonRelease && o == vista->viewport()) {
            const auto* m = static_cast<QMouseEvent*>(e);
            elige = m->button() == Qt::LeftButton && vista->indexAt(m->position().toPoint()).isValid();
        } else if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) && o == vista) {
            // The drop-down takes Enter as it comes in, as a shortcut override.
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            elige = (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && vista->currentIndex().isValid();
        }
        if (elige) {
            // The drop-down answers this event with `activated` before it returns; whatever it
            // makes of it, the mark lasts no longer.
            eleccion_ = true;
            QTimer::singleShot(0, this, [this] { eleccion_ = false; });
        }
        return false;
    }

private:
    QPointer<QAbstractItemView> vista_;
    std::function<void()> alElegir_;
    bool eleccion_ = false;
};

// Runs `antes` ahead of each click, key or wheel turn that reaches the widget it watches.
class AntesDeUsar : public QObject {
public:
    AntesDeUsar(QObject* parent, std::function<void()> antes) : QObject(parent), antes_(std::move(antes)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: antes_(); break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> antes_;
};

struct Boton {
    int numero;
    const char* consejo;   // tool tip as the toolbar shows it
};

// The toolbar's buttons that carry commands; 1, 2, 7 and 15 are separators.
const Boton kBotones[] = {
    {3, "Nuevo Proyecto"},
    {4, "Abrir proyecto"},
    {5, "Guardar proyecto"},
    {6, "Imprimir"},
    {8, "Cambiar la fuente"},
    {9, "Cambiar el color de fondo"},
    {10, "Borrar el cuadro de texto"},
    {11, "Alinear izquierda"},
    {12, "Alinaer inferiormente"},
    {13, "Alinear superiormente"},
    {14, "alinear derecha"},
    {16, "unir horizontalmente "},
    {17, "Unir verticalmente"},
    {18, "unir horizontalmente "},
    {19, "Unir verticalmente"},
};

const char* nombreMarca(board::VentanaPrincipal::Marca m) {
    using M = board::VentanaPrincipal::Marca;
    switch (m) {
    case M::Automatico: return "Mn_Automatico";
    case M::Proyecto: return "Mn_Project";
    case M::Componentes: return "Mn_Componentes";
    case M::CiasEle: return "Mn_Cias_Ele";
    case M::Tipos: return "Mn_Tipos";
    }
    return "";
}

void llamar(const std::function<void()>& paso) {
    if (paso) paso();
}

// A sorted list's items in alphabetical order: the order of the database's Spanish collation
// (letter case aside, "ñ" after "n", an accented letter with its own), as the database itself
// sorts the codes the list shows.
QStringList ordenadas(QStringList l) {
    db::sortTexts(l);
    return l;
}

}  // namespace

int codigoListado(int entrada) {
    static const int codigos[8] = {0, 1, 3, -1, 6, 4, 5, 7};
    return entrada >= 0 && entrada < 8 ? codigos[entrada] : -1;
}

void Principal::LineaEstado::showStatus(const QString& texto) {
    if (!etiqueta) return;
    etiqueta->setText(texto);
    etiqueta->repaint();
}

Principal::Principal(board::Aplicacion& app, Ventanas& ventanas, QWidget* parent)
    : QMainWindow(parent), app_(app), ventanas_(ventanas), trasPintar_(new TrasPintar(*this)) {
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(kTituloPrograma);

    QWidget* centro = new QWidget(this);
    auto* capas = new QVBoxLayout(centro);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    mdi_ = new QMdiArea(centro);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    // Boards left partly or wholly outside the area (tiled in a larger main window, then the
    // main window made smaller) stay within reach of its scroll bars.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    capas->addWidget(mdi_, 1);
    setCentralWidget(centro);

    crearPanelEstado();
    capas->addWidget(panel3D1_);
    crearToolbar();
    crearMenus();

    linea_.etiqueta = cMsg_;
    prompts::setStatusLine(&linea_);
}

Principal::~Principal() {
    prompts::setStatusLine(nullptr);
    // The boards' windows go with the frame; their bookkeeping here must not outlive it.
    for (QMdiSubWindow* s : mdi_->subWindowList()) s->disconnect(this);
    pizarras_.clear();
}

// ---------------------------------------------------------------------------------------
// Construction

void Principal::crearPanelEstado() {
    panel3D1_ = new QFrame(this);
    panel3D1_->setObjectName(QStringLiteral("Panel3D1"));
    panel3D1_->setFrameShape(QFrame::Panel);
    panel3D1_->setFrameShadow(QFrame::Raised);
    panel3D1_->setFixedHeight(sheet::aPixeles(420, this, true));
    panel3D1_->setAutoFillBackground(true);
    QPalette gris = panel3D1_->palette();
    gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    gris.setColor(QPalette::WindowText, Qt::black);
    panel3D1_->setPalette(gris);
    auto* fila = new QHBoxLayout(panel3D1_);
    fila->setContentsMargins(6, 2, 6, 2);

    cMsg_ = new QLabel(QStringLiteral("Label1"), panel3D1_);
    cMsg_->setObjectName(QStringLiteral("cMsg"));
    QFont negrita = cMsg_->font();
    negrita.setBold(true);
    negrita.setPointSizeF(8.25);
    cMsg_->setFont(negrita);
    fila->addWidget(cMsg_, 1);

    progressBar1_ = new QProgressBar(panel3D1_);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setVisible(false);
    fila->addWidget(progressBar1_);
}

void Principal::crearToolbar() {
    toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setFloatable(false);
    toolbar1_->toggleViewAction()->setVisible(false);
    toolbar1_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar1_->setIconSize(QSize(24, 24));

    auto consejo = [](int b) -> const char* {
        for (const Boton& x : kBotones)
            if (x.numero == b) return x.consejo;
        return nullptr;
    };
    for (int b = 1; b <= 19; ++b) {
        QAction* a = nullptr;
        if (const char* c = consejo(b)) {
            a = toolbar1_->addAction(iconoBoton(b), QString());
            a->setToolTip(QString::fromUtf8(c));
            a->setIconText(QString::fromUtf8(c));
            connect(a, &QAction::triggered, this, [this, b] { protegido([this, b] { Toolbar1_ButtonClick(b); }); });
        } else {
            a = toolbar1_->addSeparator();
        }
        a->setObjectName(QStringLiteral("Toolbar1(%1)").arg(b));
        botones_[b] = a;

        if (b == 7) {
            // The component list, the centre switch and the zoom list stand after button 7.
            lstComponentes_ = new QComboBox(toolbar1_);
            lstComponentes_->setObjectName(QStringLiteral("lstComponentes"));
            lstComponentes_->setEditable(true);
            lstComponentes_->setInsertPolicy(QComboBox::NoInsert);
            lstComponentes_->setFixedWidth(sheet::aPixeles(2040, this));
            // Only a pick from the list inserts its component: the list holds the main
            // window's focus while no board is open, and an Enter landing there (the end of a
            // keystroke meant for a dialog or a menu), or the focus leaving it, must not make a
            // board with a box in it.
            new EleccionDeLista(lstComponentes_, [this] { protegido([this] { lstComponentes_Click(); }); });
            filtrarListaYCaja(lstComponentes_, new SinIntro(lstComponentes_));
            filtrarListaYCaja(lstComponentes_, new MenuPrimero(lstComponentes_, *this));
            // Filled once the main window has been painted, or at its first use before that.
            antesDeUsar(lstComponentes_);
            toolbar1_->addWidget(lstComponentes_);

            btnCentrar_ = new QToolButton(toolbar1_);
            btnCentrar_->setObjectName(QStringLiteral("btnCentrar"));
            btnCentrar_->setCheckable(true);
            btnCentrar_->setIcon(iconoCentrar());
            btnCentrar_->setAutoRaise(true);
            connect(btnCentrar_, &QToolButton::clicked, this,
                    [this](bool valor) { protegido([this, valor] { btnCentrar_Click(valor); }); });
            toolbar1_->addWidget(btnCentrar_);

            lblZoom_ = new QLabel(QStringLiteral("Zoom"), toolbar1_);
            lblZoom_->setObjectName(QStringLiteral("Label1"));
            lblZoom_->setContentsMargins(6, 0, 4, 0);
            toolbar1_->addWidget(lblZoom_);

            lstZoom_ = new QComboBox(toolbar1_);
            lstZoom_->setObjectName(QStringLiteral("lstZoom"));
            lstZoom_->setEditable(true);
            lstZoom_->setInsertPolicy(QComboBox::NoInsert);
            // A zoom is a whole percent of at most three figures: anything else typed is refused
            // at once with a message saying so, as in the palette's zoom box. What is pasted keeps
            // to figures too, after the blank the list's entries begin with.
            (new cajas::CajaEntera(lstZoom_->lineEdit(), 3, board_window::kZoomSoloCifras, QString(),
                                  board_window::kZoomTresCifras))
                ->atenderTambien(lstZoom_);
            lstZoom_->setValidator(cajas::validadorDeCifras(lstZoom_, 3, true));
            lstZoom_->setFixedWidth(sheet::aPixeles(795, this));
            // A pick from the list applies its zoom, and so does Enter on a zoom typed there;
            // leaving the box applies nothing.
            new EleccionDeLista(lstZoom_, [this] { protegido([this] { lstZoom_Click(); }); });
            filtrarListaYCaja(
                lstZoom_, new SinIntro(lstZoom_, [this] { protegido([this] { board_window::lstZoom_Intro(app_); }); }));
            filtrarListaYCaja(lstZoom_, new MenuPrimero(lstZoom_, *this));
            antesDeUsar(lstZoom_);
            toolbar1_->addWidget(lstZoom_);
            toolbar1_->addSeparator();
        }
    }
    for (int b = 8; b <= 19; ++b) botones_[b]->setVisible(false);
}

QAction* Principal::nuevaAccion(QMenu* menu, const QString& nombre, const QString& texto,
                                std::function<void()> manejador) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(nombre);
    acciones_.insert(nombre, a);
    ordenAcciones_ << nombre;
    if (manejador) connect(a, &QAction::triggered, this, [this, m = std::move(manejador)] { protegido(m); });
    return a;
}

void Principal::crearMenus() {
    QMenuBar* barra = menuBar();
    auto menuArriba = [&](const QString& nombre, const QString& texto) {
        QMenu* m = barra->addMenu(texto);
        m->setObjectName(nombre);
        m->menuAction()->setObjectName(nombre);
        acciones_.insert(nombre, m->menuAction());
        ordenAcciones_ << nombre;
        return m;
    };
    // A check-mark entry: Qt turns the mark over by itself before the handler runs; the
    // handler decides, so the mark is first put back as the window last left it.
    auto conMarca = [&](QMenu* menu, const QString& nombre, const QString& texto, Marca marca,
                        void (Principal::*manejador)()) {
        QAction* a = nuevaAccion(menu, nombre, texto, {});
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, marca, manejador] {
            a->setChecked(marcas_[int(marca)]);
            protegido([this, manejador] { (this->*manejador)(); });
        });
        return a;
    };

    QMenu* proyectos = menuArriba(QStringLiteral("Mn_Disenyo"), QStringLiteral("&Proyectos"));
    conMarca(proyectos, QStringLiteral("Mn_Automatico"), QStringLiteral("&Automático"), Marca::Automatico,
             &Principal::Mn_Automatico_Click);
    conMarca(proyectos, QStringLiteral("Mn_Project"), QStringLiteral("Recuperar &Proyecto"), Marca::Proyecto,
             &Principal::Mn_Project_Click);
    nuevaAccion(proyectos, QStringLiteral("mnu_Exportar"), QStringLiteral("&Exportar"), [this] { mnu_Exportar_Click(); });
    nuevaAccion(proyectos, QStringLiteral("mnu_importar"), QStringLiteral("&Importar desde Vortelin 2000"),
                [this] { mnu_importar_Click(); });
    nuevaAccion(proyectos, QStringLiteral("mnu_importar2"), QStringLiteral("&Importar desde Vortelin "),
                [this] { mnu_importar2_Click(); });

    QMenu* trabajos = menuArriba(QStringLiteral("Mn_Trabajos"), QStringLiteral("&Componentes"));
    conMarca(trabajos, QStringLiteral("Mn_Cias_Ele"), QStringLiteral("&Compañías Eléctricas"), Marca::CiasEle,
             &Principal::Mn_Cias_Ele_Click)
        ->setVisible(false);
    conMarca(trabajos, QStringLiteral("Mn_Componentes"), QStringLiteral("Com&ponentes SELVANE"), Marca::Componentes,
             &Principal::Mn_Componentes_Click);
    nuevaAccion(trabajos, QStringLiteral("Mn_Compo_Adicionales"), QStringLiteral("Componentes &Adicionales"),
                [this] { Mn_Compo_Adicionales_Click(); });
    nuevaAccion(trabajos, QStringLiteral("mnuCompVariables"), QStringLiteral("Componentes &Variables"),
                [this] { mnuCompVariables_Click(); })
        ->setEnabled(false);
    // Its window clears a mark on closing, but the entry itself never sets one.
    nuevaAccion(trabajos, QStringLiteral("Mn_Tipos"), QStringLiteral("&Tipos de Componentes"),
                [this] { Mn_Tipos_Click(); })
        ->setVisible(false);

    QMenu* listados = menuArriba(QStringLiteral("mn_listados"), QStringLiteral("&Listados"));
    const QString titulos[8] = {
        QStringLiteral("Listado de compañías &eléctricas"), QStringLiteral("Listado de &componentes"),
        QStringLiteral("Listado de &tipos de componentes"), QStringLiteral("Listado de componentes por compañia"),
        QStringLiteral("Listado de componentes Adicionales"), QStringLiteral("Listado de costes"),
        QStringLiteral("Imprimir"), QStringLiteral("Configurar impresora")};
    for (int i = 0; i < 8; ++i) {
        const QString nombre = QStringLiteral("mn_listado(%1)").arg(i);
        if (i == 3) {
            // The company submenu: opening it is the entry's click, which writes "-1".
            mnListCiaMenu_ = listados->addMenu(titulos[i]);
            mnListCiaMenu_->setObjectName(nombre);
            QAction* a = mnListCiaMenu_->menuAction();
            a->setObjectName(nombre);
            acciones_.insert(nombre, a);
            ordenAcciones_ << nombre;
            connect(mnListCiaMenu_, &QMenu::aboutToShow, this, [this] { protegido([this] { mn_listado_click(3); }); });
            QAction* cia = nuevaAccion(mnListCiaMenu_, QStringLiteral("mn_list_cia(0)"), QStringLiteral("cia"),
                                       [this] { mn_list_cia_Click(0); });
            mnListCia_ << cia;
        } else {
            nuevaAccion(listados, nombre, titulos[i], [this, i] { mn_listado_click(i); });
        }
    }
    for (int i : {0, 2, 3}) acciones_.value(QStringLiteral("mn_listado(%1)").arg(i))->setVisible(false);

    QMenu* instalar = menuArriba(QStringLiteral("Mn_Instalar"), QStringLiteral("&Instalar"));
    instalar->menuAction()->setVisible(false);
    nuevaAccion(instalar, QStringLiteral("mnu_actualizar"), QStringLiteral("&Generar base de datos"),
                [this] { mnu_actualizar_Click(); })
        ->setVisible(false);
    nuevaAccion(instalar, QStringLiteral("mnu_crear"), QStringLiteral("&Actualizar base de datos"),
                [this] { mnu_crear_Click(); })
        ->setVisible(false);
    nuevaAccion(instalar, QStringLiteral("importar"), QStringLiteral("&Importar la base de datos"),
                [this] { importar_Click(); });

    mnVentana_ = menuArriba(QStringLiteral("Mn_Ventana"), QStringLiteral("&Ventana"));
    nuevaAccion(mnVentana_, QStringLiteral("Mn_Cascada"), QStringLiteral("&Cascada"), [this] { Mn_Cascada_Click(); })
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    nuevaAccion(mnVentana_, QStringLiteral("Mn_Mosaico"), QStringLiteral("&Mosaico"), [this] { Mn_Mosaico_Click(); })
        ->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));
    nuevaAccion(mnVentana_, QStringLiteral("Mn_Orgiconos"), QStringLiteral("&Organizar Iconos"),
                [this] { Mn_Orgiconos_Click(); });
    connect(mnVentana_, &QMenu::aboutToShow, this, &Principal::rehacerListaVentanas);

    QMenu* ayuda = menuArriba(QStringLiteral("Menu_Ayuda"), QStringLiteral("A&yuda"));
    ayuda->menuAction()->setVisible(false);
    nuevaAccion(ayuda, QStringLiteral("Ayuda"), QStringLiteral("A&yuda"), {});
    nuevaAccion(ayuda, QStringLiteral("Acerca_deMn"), QStringLiteral("Acerca de ... &SELVANE"),
                [this] { Acerca_deMn_Click(); });

    QMenu* salir = menuArriba(QStringLiteral("mn_Salir"), QStringLiteral("&Salir"));
    nuevaAccion(salir, QStringLiteral("mn_Salir2"), QStringLiteral("&Salir"), [this] { mn_Salir2_Click(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    // The boards' pop-up menu belongs to the main window but never shows in its menu bar.
    context1_ = new QMenu(QStringLiteral("Context1"), this);
    context1_->setObjectName(QStringLiteral("context1"));
    context1_->menuAction()->setObjectName(QStringLiteral("context1"));
    acciones_.insert(QStringLiteral("context1"), context1_->menuAction());
    ordenAcciones_ << QStringLiteral("context1");
    // Each entry answers to its underlined letter while the menu is open.
    nuevaAccion(context1_, QStringLiteral("af_cuadro"), QStringLiteral("&Añadir cuadro de texto"),
                [this] { af_cuadro_Click(); });
    nuevaAccion(context1_, QStringLiteral("config"), QStringLiteral("&Configuración pizarra ..."),
                [this] { config_Click(); });
}

void Principal::rehacerListaVentanas() {
    for (QAction* a : listaVentanas_) {
        mnVentana_->removeAction(a);
        a->deleteLater();
    }
    listaVentanas_.clear();
    const QList<QMdiSubWindow*> lista = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (lista.isEmpty()) return;
    listaVentanas_ << mnVentana_->addSeparator();
    int n = 0;
    for (QMdiSubWindow* s : lista) {
        QAction* a = mnVentana_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(s->windowTitle()));
        a->setCheckable(true);
        a->setChecked(s == mdi_->currentSubWindow());
        QPointer<QMdiSubWindow> destino(s);
        connect(a, &QAction::triggered, this, [this, destino] {
            if (destino) mdi_->setActiveSubWindow(destino);
        });
        listaVentanas_ << a;
    }
}

void Principal::protegido(const std::function<void()>& manejador) {
    try {
        manejador();
    } catch (const std::exception& e) {
        prompts::aviso(QStringLiteral("Error : ") + board::textoFallo(e));
    }
}

// ---------------------------------------------------------------------------------------
// Controls as the other windows reach them

QAction* Principal::accion(const QString& nombre) const { return acciones_.value(nombre, nullptr); }

bool Principal::esTeclaDeMenu(const QKeySequence& tecla) const {
    for (QAction* a : acciones_)
        if (!a->shortcut().isEmpty() && a->shortcut() == tecla && a->isEnabled()) return true;
    return false;
}

QStringList Principal::nombresAcciones() const { return ordenAcciones_; }

QAction* Principal::botonToolbar(int boton) const { return boton >= 1 && boton <= 19 ? botones_[boton] : nullptr; }

QMdiSubWindow* Principal::subventanaDe(board::VentanaPizarra* pizarra) const {
    for (auto it = pizarras_.cbegin(); it != pizarras_.cend(); ++it)
        if (it.value() == pizarra) return it.key();
    return nullptr;
}

board::VentanaPizarra* Principal::pizarraActiva() { return pizarras_.value(mdi_->currentSubWindow(), nullptr); }

QList<board::VentanaPizarra*> Principal::pizarras() {
    QList<board::VentanaPizarra*> out;
    for (QMdiSubWindow* s : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (board::VentanaPizarra* p = pizarras_.value(s, nullptr)) out << p;
    return out;
}

void Principal::anyadirPizarra(board::VentanaPizarra* pizarra) {
    if (!pizarra || subventanaDe(pizarra)) return;
    QMdiSubWindow* s = mdi_->addSubWindow(pizarra->ventana());
    s->setProperty("Tag", kTagPizarra);
    pizarras_.insert(s, pizarra);
    connect(s, &QObject::destroyed, this, [this, s] { pizarras_.remove(s); });
}

void Principal::activarPizarra(board::VentanaPizarra* pizarra) {
    QMdiSubWindow* s = subventanaDe(pizarra);
    if (!s) return;
    if (s->isHidden()) s->show();
    mdi_->setActiveSubWindow(s);
}

QString Principal::textoZoom() const { return lstZoom_->currentText(); }

void Principal::ponerTextoZoom(const QString& texto) { lstZoom_->setEditText(texto); }

QString Principal::textoComponente() const { return lstComponentes_->currentText(); }

void Principal::ponerTextoComponente(const QString& texto) { lstComponentes_->setEditText(texto); }

bool Principal::btnCentrar() const { return btnCentrar_->isChecked(); }

void Principal::ponerBtnCentrar(bool encendido) {
    if (btnCentrar_->isChecked() == encendido) return;
    btnCentrar_->setChecked(encendido);
    btnCentrar_Click(encendido);
}

void Principal::ponerBotonVisible(int boton, bool visible) {
    if (QAction* a = botonToolbar(boton)) a->setVisible(visible);
}

bool Principal::botonVisible(int boton) const {
    const QAction* a = botonToolbar(boton);
    return a && a->isVisible();
}

void Principal::ponerBotonHabilitado(int boton, bool habilitado) {
    if (QAction* a = botonToolbar(boton)) a->setEnabled(habilitado);
}

bool Principal::botonHabilitado(int boton) const {
    const QAction* a = botonToolbar(boton);
    return a && a->isEnabled();
}

void Principal::habilitarCompVariables(bool habilitado) {
    acciones_.value(QStringLiteral("mnuCompVariables"))->setEnabled(habilitado);
}

void Principal::ponerMarca(Marca m, bool marcada) {
    marcas_[int(m)] = marcada;
    if (QAction* a = acciones_.value(QString::fromLatin1(nombreMarca(m)), nullptr)) a->setChecked(marcada);
}

bool Principal::marca(Marca m) const { return marcas_[int(m)]; }

// ---------------------------------------------------------------------------------------
// The load's steps

void Principal::mostrarMenuInstalar() { acciones_.value(QStringLiteral("Mn_Instalar"))->setVisible(true); }

void Principal::ocultarMenusCatalogo() {
    acciones_.value(QStringLiteral("Mn_Cias_Ele"))->setVisible(false);
    acciones_.value(QStringLiteral("Mn_Tipos"))->setVisible(false);
}

std::unique_ptr<AvanceReparacion> Principal::mostrarReparacion() { return std::make_unique<VentanaReparacion>(); }

void Principal::cargarListacompo() { llamar(ventanas_.listacompo.cargar); }

void Principal::ocultarOpciones() {
    if (ventanas_.paleta)
        ventanas_.paleta->ocultar();
    else
        llamar(ventanas_.opciones.ocultar);
}

void Principal::ocultarImprimir() {
    llamar(ventanas_.imprimir.cargar);
    llamar(ventanas_.imprimir.ocultar);
}

void Principal::llenarComponentes(const QStringList& codigos) {
    componentesPendientes_ = codigos;
    llenarListasAlVerlas();
}

void Principal::llenarZoom(const QStringList& elementos) {
    zoomPendiente_ = elementos;
    llenarListasAlVerlas();
}

void Principal::llenarListasAlVerlas() {
    if (trasPintar_->pintada())
        ponerListas();
    else
        trasPintar_->agregar([this] { ponerListas(); });
}

void Principal::antesDeUsar(QComboBox* lista) {
    filtrarListaYCaja(lista, new AntesDeUsar(lista, [this] { ponerListas(); }));
}

void Principal::ponerListas() const {
    // Each list's box keeps its text: filled, a list shows none of its items.
    const auto poner = [](QComboBox* lista, std::optional<QStringList>& pendientes, bool ordenar) {
        if (!pendientes) return;
        const QStringList elementos = std::exchange(pendientes, std::nullopt).value();
        const QString texto = lista->currentText();
        lista->addItems(ordenar ? ordenadas(elementos) : elementos);
        lista->setCurrentIndex(-1);
        lista->setEditText(texto);
    };
    poner(lstComponentes_, componentesPendientes_, true);
    poner(lstZoom_, zoomPendiente_, false);
}

QComboBox* Principal::lstComponentes() const {
    ponerListas();
    return lstComponentes_;
}

QComboBox* Principal::lstZoom() const {
    ponerListas();
    return lstZoom_;
}

void Principal::llenarCompanyias(const QStringList& titulos) {
    for (int i = 0; i < titulos.size(); ++i) {
        if (i < mnListCia_.size()) {
            mnListCia_[i]->setText(titulos[i]);
            continue;
        }
        QAction* a = nuevaAccion(mnListCiaMenu_, QStringLiteral("mn_list_cia(%1)").arg(i), titulos[i],
                                 [this, i] { mn_list_cia_Click(i); });
        mnListCia_ << a;
    }
}

void Principal::vaciarListas() {
    componentesPendientes_.reset();
    zoomPendiente_.reset();
    lstComponentes_->clear();
    lstZoom_->clear();
    // The company submenu keeps only its design item.
    while (mnListCia_.size() > 1) {
        QAction* a = mnListCia_.takeLast();
        acciones_.remove(a->objectName());
        ordenAcciones_.removeAll(a->objectName());
        delete a;
    }
    if (!mnListCia_.isEmpty()) mnListCia_.first()->setText(QStringLiteral("cia"));
}



// ---------------------------------------------------------------------------------------
// Handlers

void Principal::alternarVentana(Marca m, Ventana& v, const std::function<void()>& antesDeMostrar) {
    if (!v.enchufada()) return;
    const bool marcada = !marcas_[int(m)];
    ponerMarca(m, marcada);
    if (marcada) {
        llamar(antesDeMostrar);
        llamar(v.mostrar);
    } else {
        llamar(v.descargar);
    }
}

void Principal::Mn_Automatico_Click() { alternarVentana(Marca::Automatico, ventanas_.entrada); }

void Principal::Mn_Project_Click() {
    alternarVentana(Marca::Proyecto, ventanas_.proyectos, ventanas_.proyectosCaraAbrir);
}

void Principal::mnu_Exportar_Click() { llamar(ventanas_.proyectosExport); }

void Principal::mnu_importar_Click() {
    app_.estado().tipo_importacion = 2;
    llamar(ventanas_.proyectosImport);
}

void Principal::mnu_importar2_Click() {
    app_.estado().tipo_importacion = 1;
    llamar(ventanas_.proyectosImport);
}

void Principal::Mn_Cias_Ele_Click() { alternarVentana(Marca::CiasEle, ventanas_.ciasEle); }

void Principal::Mn_Componentes_Click() { alternarVentana(Marca::Componentes, ventanas_.compo); }

void Principal::Mn_Compo_Adicionales_Click() { llamar(ventanas_.adicionales.mostrar); }

void Principal::mnuCompVariables_Click() { llamar(ventanas_.compVariables.mostrar); }

void Principal::Mn_Tipos_Click() { llamar(ventanas_.tipos.mostrar); }

void Principal::mn_listado_click(int entrada) {
    if (entrada < 0 || entrada > 7) return;
    if (entrada == 5) llamar(ventanas_.prepararExportacion);
    board::Listados& listados = app_.imprimir();
    const int codigo = codigoListado(entrada);
    if (codigo >= 0) listados.escribirLblprint(QString::number(codigo));
    listados.escribirLblprint(QStringLiteral("-1"));
}

void Principal::mn_list_cia_Click(int item) {
    if (item < 0 || item >= mnListCia_.size()) return;
    board::Listados& listados = app_.imprimir();
    listados.ponerTxtcia(mnListCia_[item]->text().left(3));
    listados.escribirLblprint(QStringLiteral("2"));
}

void Principal::mnu_actualizar_Click() {
    app_.estado().modo_actualizar = 0;
    llamar(ventanas_.instalar.mostrar);
}

void Principal::mnu_crear_Click() {
    app_.estado().modo_actualizar = -1;
    llamar(ventanas_.instalar.mostrar);
}

void Principal::importar_Click() { llamar(ventanas_.importarCatalogo); }

void Principal::Mn_Cascada_Click() { mdi_->cascadeSubWindows(); }

// The boards one above the other, each as wide as the frame.
void Principal::Mn_Mosaico_Click() {
    QList<QMdiSubWindow*> lista;
    for (QMdiSubWindow* s : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (s->isVisible() && !s->isMinimized()) lista << s;
    if (lista.isEmpty()) return;
    const QRect area = mdi_->viewport()->rect();
    const int alto = area.height() / lista.size();
    for (int i = 0; i < lista.size(); ++i) {
        QMdiSubWindow* s = lista[i];
        if (s->isMaximized()) s->showNormal();
        const int y = i * alto;
        s->setGeometry(0, y, area.width(), i == lista.size() - 1 ? area.height() - y : alto);
    }
}

// The icons of the minimised boards in a row along the frame's lower edge.
void Principal::Mn_Orgiconos_Click() {
    const QRect area = mdi_->viewport()->rect();
    int x = 0, y = area.height();
    for (QMdiSubWindow* s : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (!s->isMinimized()) continue;
        const QSize t = s->size();
        if (x > 0 && x + t.width() > area.width()) {
            x = 0;
            y -= t.height();
        }
        s->move(x, y - t.height());
        x += t.width();
    }
}

void Principal::Acerca_deMn_Click() {
    Acerca_De caja(app_.estado(), this);
    caja.Form_Load();
    caja.exec();
}

void Principal::mn_Salir2_Click() {
    const prompts::Button r = prompts::current().ask(kPreguntaSalir, kTituloPrograma, prompts::Buttons::YesNo,
                                                     prompts::Button::Yes, prompts::Icon::Question);
    if (r == prompts::Button::Yes) close();
}

void Principal::af_cuadro_Click() { board_window::pulsarEnPizarraActiva(app_, 2); }

void Principal::config_Click() { board_window::pulsarEnPizarraActiva(app_, 1); }

void Principal::Toolbar1_ButtonClick(int boton) {
    switch (boton) {
    case 3: llamar(ventanas_.entrada.mostrar); return;
    case 4: llamar(ventanas_.proyectos.mostrar); return;
    case 5:
        if (app_.estado().nom_archivo().isEmpty())
            prompts::aviso(kNingunaPizarra);
        else
            llamar(ventanas_.grabar.mostrar);
        return;
    case 6: mn_listado_click(6); return;
    default: break;
    }
    const int comando = board_window::commandDeBoton(boton);
    if (comando == 0) return;
    if (board::VentanaPizarra* p = pizarraActiva()) p->pulsarCommand(comando);
}

// The zoom list, the centre switch and the component list drive the boards and the palette:
// the board window's handlers do the work.
void Principal::btnCentrar_Click(bool valor) { board_window::btnCentrar_Click(app_, valor); }

void Principal::lstComponentes_Click() { board_window::lstComponentes_Click(app_); }

void Principal::lstZoom_Click() { board_window::lstZoom_Click(app_); }

void Principal::mostrarContext1(const QPoint& global) { context1_->popup(global); }

// ---------------------------------------------------------------------------------------
// Closing

void Principal::closeEvent(QCloseEvent* e) {
    if (!descargado_) {
        // Every board is asked before any closes: one that is kept open keeps the program and
        // every other board as they were.
        const QList<board::VentanaPizarra*> lista = pizarras();
        if (!pizarrasDejanCerrar(lista)) {
            e->ignore();
            return;
        }
        for (board::VentanaPizarra* p : lista) {
            if (!p->cerrar()) {
                e->ignore();
                return;
            }
        }
        MDIForm_Unload();
    }
    e->accept();
}

bool Principal::pizarrasDejanCerrar(const QList<board::VentanaPizarra*>& lista) {
    QList<QPair<board::VentanaPizarra*, QString>> conformes;
    for (board::VentanaPizarra* p : lista) {
        const QString salirAntes = p->modelo().salir;
        if (!p->preguntarCierre()) {
            // The boards that had agreed take back their closing flag, so that a later close
            // asks them again.
            for (const auto& [conforme, salir] : conformes) conforme->modelo().salir = salir;
            return false;
        }
        conformes.append({p, salirAntes});
    }
    return true;
}

void Principal::MDIForm_Unload() {
    if (descargado_) return;
    descargado_ = true;
    if (alDescargar_) alDescargar_();
}

}  // namespace shell
