#include "board_window/opciones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "board_window/servicios.h"
#include "board_window/textos.h"
#include "database/colocacion_qt.h"
#include "platform/cajas/cajas.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "platform/text/formato.h"
#include "platform/text/numeros.h"
#include "platform/pantalla/colocar.h"
#include "platform/pantalla/borde.h"
#include "platform/pantalla/teclado.h"

namespace board_window {

namespace {

using pasos::saltando;

// A value of a placement row that must be there for the step that reads it.
QVariant valorDe(db::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    if (!v.isValid() || v.isNull()) throw board::Fallo(QStringLiteral("Uso no válido de Null"));
    return v;
}

// Watches the whole program for one of its windows taking the activation.
class VigiaActivacion : public QObject {
public:
    VigiaActivacion(QObject* parent, std::function<void(const QWidget*)> alActivarse)
        : QObject(parent), al_activarse_(std::move(alActivarse)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::WindowActivate && objeto->isWidgetType()) {
            const auto* w = static_cast<const QWidget*>(objeto);
            if (w->isWindow()) al_activarse_(w);
        }
        return false;
    }

private:
    std::function<void(const QWidget*)> al_activarse_;
};

const QColor kRojo(255, 0, 0);
const QColor kVerde(0, 255, 0);
const QColor kAmarillo(255, 255, 0);

}  // namespace

// ---- Mancha ----

Mancha::Mancha(QWidget* parent) : QWidget(parent), color_(kRojo) { setFixedSize(14, 14); }

void Mancha::ponerColor(const QColor& c) {
    color_ = c;
    update();
}

void Mancha::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(color_);
    p.setBrush(color_);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

// ---- Opciones ----

Opciones::Opciones(board::Aplicacion& app, const ServiciosPizarra& servicios, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      app_(app),
      servicios_(servicios) {
    setWindowTitle(kCaptionOpciones);
    pantalla::bordeFijo(*this);
    setObjectName(QStringLiteral("Opciones"));

    auto* principal = new QVBoxLayout(this);

    // Commands and switches. Each button and switch answers to Alt and the letter its caption
    // underlines, which no other control of the palette takes.
    auto* ordenes = new QGroupBox(this);
    auto* go = new QGridLayout(ordenes);
    auto* archivar = new QPushButton(QStringLiteral("&Archivar"), ordenes);
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), ordenes);
    auto* salir = new QPushButton(QStringLiteral("&Salir"), ordenes);
    auto* copiar = new QPushButton(QStringLiteral("C&opiar"), ordenes);
    auto* borrar = new QPushButton(QStringLiteral("&Borrar"), ordenes);
    auto* insertar = new QPushButton(QStringLiteral("I&nsertar"), ordenes);
    archivar->setObjectName(QStringLiteral("Boton_Archivar"));
    imprimir->setObjectName(QStringLiteral("Imp_Pizarra"));
    salir->setObjectName(QStringLiteral("Boton_Cancel"));
    copiar->setObjectName(QStringLiteral("Copiar"));
    borrar->setObjectName(QStringLiteral("Borrar"));
    insertar->setObjectName(QStringLiteral("Insertar"));
    auto_ = new QCheckBox(QStringLiteral("A&uto"), ordenes);
    centrar_ = new QCheckBox(QStringLiteral("C&entrar"), ordenes);
    auto_->setObjectName(QStringLiteral("Automatico0"));
    centrar_->setObjectName(QStringLiteral("Automatico1"));
    go->addWidget(archivar, 0, 0);
    go->addWidget(imprimir, 0, 1);
    go->addWidget(salir, 0, 2);
    go->addWidget(auto_, 0, 3);
    go->addWidget(copiar, 1, 0);
    go->addWidget(borrar, 1, 1);
    go->addWidget(insertar, 1, 2);
    go->addWidget(centrar_, 1, 3);
    principal->addWidget(ordenes);

    // Columns.
    auto* columnas = new QGroupBox(this);
    auto* gc = new QHBoxLayout(columnas);
    origen_label1_ = new QLabel(QStringLiteral("Columna"), columnas);
    origen1_ = new QLineEdit(columnas);
    origen_label2_ = new QLabel(QStringLiteral("Columna"), columnas);
    origen2_ = new QLineEdit(columnas);
    origen1_->setObjectName(QStringLiteral("Origen_Text1"));
    origen2_->setObjectName(QStringLiteral("Origen_Text2"));
    origen_label2_->setObjectName(QStringLiteral("Origen_Label2"));
    // A column is a whole number of at most two figures: anything else typed there is refused
    // at once with a message that names the box and says why.
    const QString rechazosColumna[] = {kOrigenSoloCifras, kDestinoSoloCifras};
    const QString rechazosCifrasColumna[] = {kOrigenDosCifras, kDestinoDosCifras};
    QLineEdit* cajasColumna[] = {origen1_, origen2_};
    for (int i = 0; i < 2; ++i) {
        cajasColumna[i]->setMaxLength(2);
        cajasColumna[i]->setFixedWidth(40);
        new cajas::CajaEntera(cajasColumna[i], 2, rechazosColumna[i], QString(), rechazosCifrasColumna[i]);
    }
    gc->addWidget(origen_label1_);
    gc->addWidget(origen1_);
    gc->addStretch();
    gc->addWidget(origen_label2_);
    gc->addWidget(origen2_);
    principal->addWidget(columnas);

    // Zoom and components.
    auto* zoom = new QGroupBox(this);
    auto* gz = new QVBoxLayout(zoom);
    auto* fila_zoom = new QHBoxLayout;
    auto* boton_zoom = new QPushButton(QStringLiteral("&Zoom"), zoom);
    boton_zoom->setObjectName(QStringLiteral("Boton_Zoom"));
    escalar_ = new QLineEdit(zoom);
    escalar_->setObjectName(QStringLiteral("Escalar"));
    escalar_->setMaxLength(3);
    escalar_->setAlignment(Qt::AlignRight);
    escalar_->setFixedWidth(50);
    // A zoom is a whole percent of at most three figures: anything else typed is refused at
    // once with a message saying so, as in the toolbar's zoom box.
    new cajas::CajaEntera(escalar_, 3, kZoomSoloCifras, QString(), kZoomTresCifras);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin_arriba_ = new QToolButton(zoom);
    spin_abajo_ = new QToolButton(zoom);
    spin_arriba_->setArrowType(Qt::UpArrow);
    spin_abajo_->setArrowType(Qt::DownArrow);
    spin_arriba_->setObjectName(QStringLiteral("Spin1Arriba"));
    spin_abajo_->setObjectName(QStringLiteral("Spin1Abajo"));
    for (QToolButton* b : {spin_arriba_, spin_abajo_}) b->setFixedSize(18, 11);
    spin->addWidget(spin_arriba_);
    spin->addWidget(spin_abajo_);
    shape1_ = new Mancha(zoom);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->hide();
    cod_elemento_ = new QLabel(zoom);
    cod_elemento_->setObjectName(QStringLiteral("Cod_Elemento"));
    cod_elemento_->setMinimumWidth(100);
    fila_zoom->addWidget(boton_zoom);
    fila_zoom->addWidget(escalar_);
    fila_zoom->addLayout(spin);
    fila_zoom->addStretch();
    fila_zoom->addWidget(shape1_);
    fila_zoom->addWidget(cod_elemento_);
    gz->addLayout(fila_zoom);
    grid_ = new QTableWidget(zoom);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    grid_->setColumnCount(3);
    // Tab leaves the list for the next control; the arrow keys choose its rows (eventFilter).
    grid_->setTabKeyNavigation(false);
    gz->addWidget(grid_);
    principal->addWidget(zoom);

    // Component information.
    auto* info = new QGroupBox(this);
    auto* gi = new QHBoxLayout(info);
    picture1_ = new QLabel(info);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setScaledContents(true);
    picture1_->setFixedSize(90, 70);
    picture1_->setFrameShape(QFrame::Box);
    gi->addWidget(picture1_);
    auto* datos = new QGridLayout;
    const QString nombres[3] = {QStringLiteral("Altura"), QStringLiteral("Anchura"), QStringLiteral("Precio")};
    for (int i = 0; i < 3; ++i) {
        auto* etiqueta = new QLabel(nombres[i], info);
        etiqueta->setAutoFillBackground(true);
        QPalette pal = etiqueta->palette();
        pal.setColor(QPalette::Window, QColor(192, 192, 192));
        etiqueta->setPalette(pal);
        paneles_[i] = new QLabel(QStringLiteral("0"), info);
        paneles_[i]->setObjectName(QStringLiteral("Panel3D2_%1").arg(i));
        paneles_[i]->setFrameShape(QFrame::Panel);
        paneles_[i]->setFrameShadow(QFrame::Sunken);
        paneles_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        paneles_[i]->setMinimumWidth(80);
        datos->addWidget(etiqueta, i, 0);
        datos->addWidget(paneles_[i], i, 1);
    }
    gi->addLayout(datos);
    principal->addWidget(info);

    auto* cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("Command1"));
    principal->addWidget(cerrar, 0, Qt::AlignRight);

    // Tab follows the controls as they stand on the screen, left to right and top to bottom.
    pantalla::ordenDeTabulacion({archivar, imprimir, salir, auto_, copiar, borrar, insertar, centrar_, origen1_,
                                 origen2_, boton_zoom, escalar_, spin_arriba_, spin_abajo_, grid_, cerrar});

    ajustarTamanyo();

    // Handlers.
    connect(auto_, &QCheckBox::clicked, this, [this](bool v) {
        estado().automatico[0] = v;
        Automatico_Click(0);
    });
    connect(centrar_, &QCheckBox::clicked, this, [this](bool v) {
        estado().automatico[1] = v;
        Automatico_Click(1);
    });
    connect(borrar, &QPushButton::clicked, this, &Opciones::Borrar_Click);
    connect(copiar, &QPushButton::clicked, this, &Opciones::Copiar_Click);
    connect(insertar, &QPushButton::clicked, this, &Opciones::Insertar_Click);
    connect(boton_zoom, &QPushButton::clicked, this, &Opciones::Boton_Zoom_Click);
    connect(spin_arriba_, &QToolButton::clicked, this, &Opciones::Spin1_SpinUp);
    connect(spin_abajo_, &QToolButton::clicked, this, &Opciones::Spin1_SpinDown);
    connect(cerrar, &QPushButton::clicked, this, &Opciones::Command1_Click);
    connect(salir, &QPushButton::clicked, this, &Opciones::Boton_Cancel_Click);
    connect(archivar, &QPushButton::clicked, this, &Opciones::Boton_Archivar_Click);
    connect(imprimir, &QPushButton::clicked, this, &Opciones::Imp_Pizarra_Click);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { Grid1_DblClick(fila); });
    connect(escalar_, &QLineEdit::textEdited, this, &Opciones::tomarZoomDeLaCaja);
    connect(origen1_, &QLineEdit::textEdited, this, [this](const QString& t) { estado().origen_text[1] = t; });
    connect(origen2_, &QLineEdit::textEdited, this, [this](const QString& t) { estado().origen_text[2] = t; });

    // Keys are seen by the window before its controls; focus hints and the component label.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Each showing draws the focus mark at once, on the control that had the focus when the
    // palette last hid (the first of the Tab order the first time).
    pantalla::focoVisibleAlAbrir(*this);

    limpiarComponente();
}

Opciones::~Opciones() = default;

board::EstadoPrograma& Opciones::estado() { return app_.estado(); }

board::VentanaPizarra* Opciones::activa() { return app_.principal().pizarraActiva(); }

void Opciones::enviar(const QString& orden) {
    board::VentanaPizarra* p = activa();
    if (!p) return;
    p->escribirActuar(orden::Nada);
    // The first write may have closed or changed the active board.
    if (activa() == p) p->escribirActuar(orden);
}

// ---- load and unload ----

void Opciones::Form_Load() {
    ignorar_clics_ = true;
    db::Recordset* rs = estado().rs_configuracion;
    if (!rs) return;   // the placement table is not open yet: nothing is read or added
    bool encontrada = true;
    bool probada = false;
    try {
        if (rs->index().isEmpty()) rs->setIndex(QStringLiteral("PrimaryKey"));
        encontrada = rs->seek(QStringLiteral("="), {kCaptionOpciones});
        probada = true;
    } catch (const std::exception&) {
        // When the test itself fails, the steps of a found row are tried one by one.
    }
    if (encontrada || !probada) {
        saltando([&] {
            const int x = valorDe(*rs, QStringLiteral("Izquierda")).toInt();
            const int y = valorDe(*rs, QStringLiteral("Arriba")).toInt();
            move(sheet::aPixeles(x, this), sheet::aPixeles(y, this, true));
            posicionada_ = true;
        });
        saltando([&] { ponerAutomatico(0, valorDe(*rs, QStringLiteral("Altura")).toInt() != 0); });
        saltando([&] { ponerAutomatico(1, valorDe(*rs, QStringLiteral("Centrar")).toInt() != 0); });
        saltando([&] {
            // A stored zoom that no box could be drawn with is not taken, as an empty one.
            const QString zoom = QString::number(valorDe(*rs, QStringLiteral("Anchura")).toInt());
            if (!board::zoom_valido(zoom)) throw board::Fallo(QStringLiteral("No coinciden los tipos"));
            estado().escalar = zoom;
        });
        estado().escalar_old = estado().escalar;
        saltando([&] { ponerMosOcu(valorDe(*rs, QStringLiteral("Estado")).toInt() != 0); });
    } else {
        saltando([&] {
            rs->addNew();
            rs->set(QStringLiteral("Formulario"), kCaptionOpciones);
            rs->update();
        });
        if (rs->editing()) rs->cancel();
        estado().escalar = QStringLiteral("100");
        estado().escalar_old = QStringLiteral("100");
    }
    refrescarControles();
}

void Opciones::cargarComoAntes(bool ignorarClics) {
    ignorar_clics_ = ignorarClics;
    refrescarControles();
}

void Opciones::Form_Unload() {
    db::Recordset* rs = estado().rs_configuracion;
    if (rs) {
        bool encontrada = false;
        saltando([&] {
            if (rs->index().isEmpty()) rs->setIndex(QStringLiteral("PrimaryKey"));
            encontrada = rs->seek(QStringLiteral("="), {kCaptionOpciones});
        });
        if (encontrada) {
            const auto& e = estado();
            saltando([&] { rs->edit(); });
            if (mostrada_) {
                // Where it stood, on the screen, as every window's place is stored.
                const QPoint lugar = database::ColocacionQt(*this).boundsTwips().topLeft();
                saltando([&] { rs->set(QStringLiteral("Izquierda"), lugar.x()); });
                saltando([&] { rs->set(QStringLiteral("Arriba"), lugar.y()); });
            }
            saltando([&] { rs->set(QStringLiteral("Altura"), e.automatico[0] ? -1 : 0); });
            saltando([&] { rs->set(QStringLiteral("Centrar"), e.automatico[1] ? -1 : 0); });
            saltando([&] {
                // An empty zoom box, or one that is not a number, leaves the zoom stored.
                double z = 0;
                if (!board::es_numero(e.escalar, &z) || !board::zoom_valido(e.escalar))
                    throw board::Fallo(QStringLiteral("No coinciden los tipos"));
                rs->set(QStringLiteral("Anchura"), int(std::lround(z)));
            });
            saltando([&] { rs->set(QStringLiteral("Estado"), e.mos_ocu ? 1 : 0); });
            saltando([&] { rs->update(); });
            if (rs->editing()) rs->cancel();
        }
    }
    descargando_ = true;
    close();
}

// ---- board::Paleta ----

void Opciones::ponerAutomatico(int i, bool encendido) {
    if (i != 0 && i != 1) return;
    auto& e = estado();
    if (e.automatico[i] == encendido) {
        refrescarControles();
        return;
    }
    e.automatico[i] = encendido;
    refrescarControles();
    Automatico_Click(i);
}

void Opciones::ponerAutomaticoSinClic(int i, bool encendido) {
    if (i != 0 && i != 1) return;
    estado().automatico[i] = encendido;
    refrescarControles();
}

void Opciones::ponerCia(const QString& codigo) {
    estado().cia = codigo;
    if (codigo != cia_cargada_) {
        cargar_componentes();
        cia_cargada_ = codigo;
    }
}

void Opciones::ponerNomArchivo(const QString& nombre) { estado().poner_nom_archivo(nombre); }

void Opciones::ponerMosOcu(bool encendido) {
    auto& e = estado();
    if (e.mos_ocu == encendido) return;
    // The outline switch is set on again by its own change, as every board activation does:
    // once on, nothing switches it off.
    e.mos_ocu = true;
    if (!app_.principal().pizarras().isEmpty()) enviar(orden::Marco);
}

void Opciones::mostrar() {
    refrescarControles();
    if (!posicionada_) {
        pantalla::centrarSobrePrincipal(*this);
        posicionada_ = true;
    }
    show();
    raise();
    activateWindow();
    Form_Activate();
}

void Opciones::ocultar() { hide(); }

// ---- switches ----

void Opciones::Automatico_Click(int i) {
    if (ignorar_clics_) {
        if (i == 1) ignorar_clics_ = false;
        return;
    }
    auto& e = estado();
    auto& pr = app_.principal();
    board::VentanaPizarra* p = activa();
    if (i == 0) {
        const bool encendido = e.automatico[0];
        if (p) p->modelo().label4 = encendido ? kVerdadero : kFalso;
        for (int b : kBotonesAlinear) pr.ponerBotonVisible(b, false);
        if (!encendido)
            for (int b : kBotonesAlinear) pr.ponerBotonVisible(b, true);
        prompts::mensaje_estado(encendido ? kRedibujar : kNoRedibujar);
    } else {
        const bool encendido = e.automatico[1];
        pr.ponerBtnCentrar(encendido);
        prompts::mensaje_estado(encendido ? kCentrar : kNoCentrar);
    }
    enviar(orden::Ordenar);
}

// ---- columns ----

void Opciones::Origen_Text_LostFocus(int i) {
    if (i != 1 && i != 2) return;
    QString& t = estado().origen_text[i];
    const double v = text::val(t);
    if (v == 0) t = QStringLiteral("0");
    t = board::texto_de(v);
    refrescarControles();
}

void Opciones::ponerDestinoVisible(bool visible) {
    origen2_->setVisible(visible);
    origen_label2_->setVisible(visible);
}

bool Opciones::destinoVisible() const { return !origen2_->isHidden() && !origen_label2_->isHidden(); }

void Opciones::copiarOrigenAPizarra() {
    if (board::VentanaPizarra* p = activa()) {
        p->modelo().origen_text[1] = estado().origen_text[1];
        p->modelo().origen_text[2] = estado().origen_text[2];
    }
}

void Opciones::Borrar_Click() {
    auto& e = estado();
    if (text::val(e.origen_text[1]) <= 1) e.origen_text[1] = QStringLiteral("1");
    e.origen_text[2] = QStringLiteral("0");
    refrescarControles();
    copiarOrigenAPizarra();
    ponerDestinoVisible(false);
    enviar(orden::BorrarColumna);
    ponerDestinoVisible(true);
}

void Opciones::Copiar_Click() {
    // The copy flag is the board's own business: it holds only while the board copies the
    // column (and the zoom that the copy runs keeps the sizes), so a later zoom rescales.
    auto& e = estado();
    if (text::val(e.origen_text[1]) <= 1) e.origen_text[1] = QStringLiteral("1");
    if (text::val(e.origen_text[2]) <= 1) e.origen_text[2] = QStringLiteral("1");
    refrescarControles();
    copiarOrigenAPizarra();
    enviar(orden::CopiarColumna);
}

void Opciones::Insertar_Click() {
    const QString codigo = codElemento();
    if (codigo.isEmpty()) {
        prompts::aviso(kEspecifiqueCaja);
        return;
    }
    auto& e = estado();
    if (board::VentanaPizarra* p = activa()) p->modelo().imagen(0).tag = codigo;
    if (text::val(e.origen_text[1]) <= 0) e.origen_text[1] = QStringLiteral("0");
    e.origen_text[2] = QStringLiteral("0");
    refrescarControles();
    copiarOrigenAPizarra();
    ponerDestinoVisible(false);
    enviar(orden::Insertar);
    ponerDestinoVisible(true);
}

// ---- zoom ----

void Opciones::tomarZoomDeLaCaja(const QString& texto) {
    // The box may show a zoom on its way (emptied, a first digit, a spin step down to 10): the
    // palette holds it only once boxes can be drawn with it, so neither a column copy nor the settings
    // row nor a project ever takes a zoom of 10 or less.
    if (!texto.isEmpty() && board::zoom_valido(texto)) estado().escalar = texto;
}

void Opciones::Spin1_SpinUp() {
    const double v = text::val(escalar_->text());
    if (v >= 200)
        escalar_->setText(QStringLiteral("200"));
    else if (v <= 0)
        escalar_->setText(QStringLiteral("1"));
    else
        escalar_->setText(board::texto_de(v + 1));
    tomarZoomDeLaCaja(escalar_->text());
}

void Opciones::Spin1_SpinDown() {
    double v = text::val(escalar_->text());
    if (v <= 0) {
        escalar_->setText(QStringLiteral("0"));
    } else {
        if (v >= 200) v = 200;
        escalar_->setText(board::texto_de(v - 1));
    }
    tomarZoomDeLaCaja(escalar_->text());
}

void Opciones::Boton_Zoom_Click() {
    auto& e = estado();
    // A zoom of 10 or less would draw every box with no size (or a negative one). The box
    // shows again the zoom the palette holds.
    if (!board::zoom_valido(escalar_->text()) || !board::zoom_valido(e.escalar)) {
        prompts::aviso(kZoomDemasiadoPequenyo);
        if (board::zoom_valido(e.escalar)) refrescarControles();
        return;
    }
    if (e.escalar != e.escalar_old) {
        if (board::VentanaPizarra* p = activa()) {
            p->escribirActuar(orden::Nada);
            p->modelo().v_zoom_old = e.escalar_old;
            p->modelo().v_zoom = e.escalar;
            p->escribirActuar(orden::Zoom);
        }
        e.escalar_old = e.escalar;
    }
    app_.principal().ponerTextoZoom(e.escalar);
    refrescarControles();
}

// ---- components ----

void Opciones::mostrarImagen(const QString& ruta) {
    QPixmap pm;
    if (!ruta.isEmpty()) {
        QImageReader lector(ruta);
        const QImage img = lector.read();
        if (!img.isNull()) pm = QPixmap::fromImage(img);
    }
    picture1_->setPixmap(pm);
    tiene_imagen_ = !pm.isNull();
}

void Opciones::limpiarComponente() {
    cod_elemento_->clear();
    shape1_->hide();
    mostrarImagen(files::rutaBmp(estado().ruta_app, kLogoFabricante));
    for (QLabel* l : paneles_) l->setText(QStringLiteral("0"));
}

void Opciones::cargar_componentes() {
    limpiarComponente();
    grid_->setColumnCount(3);
    grid_->setHorizontalHeaderLabels({QStringLiteral("TC"), QStringLiteral("Código"), QStringLiteral("Descripción")});
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->setColumnWidth(0, sheet::aPixeles(375, this));
    grid_->setColumnWidth(1, sheet::aPixeles(1350, this));
    grid_->setColumnWidth(2, sheet::aPixeles(3800, this));
    grid_->setRowCount(0);
    // A list that cannot be read whole is said so and stays cut to its header.
    pasos::leyendo([&] {
        const auto filas = app_.base_datos().select(
            QStringLiteral("SELECT {Componentes_Lineas.Codigo} AS Codigo, {Componentes.Descripcion} AS Descripcion, "
                           "{Componentes.Tipo_Componente} AS Tipo_Componente "
                           "FROM {Componentes_Lineas} INNER JOIN {Componentes} "
                           "ON {Componentes_Lineas.Codigo} = {Componentes.Codigo} "
                           "WHERE {Componentes_Lineas.Companyia} = ? "
                           "ORDER BY {Componentes.Tipo_Componente}, {Componentes_Lineas.Codigo}"),
            {estado().cia});
        grid_->setRowCount(filas.size() + 1);
        for (int r = 0; r < filas.size(); ++r) {
            grid_->setItem(r, 0, new QTableWidgetItem(filas[r].text(QStringLiteral("Tipo_Componente"))));
            grid_->setItem(r, 1, new QTableWidgetItem(filas[r].text(QStringLiteral("Codigo"))));
            grid_->setItem(r, 2, new QTableWidgetItem(filas[r].text(QStringLiteral("Descripcion"))));
        }
        for (int c = 0; c < 3; ++c) grid_->setItem(filas.size(), c, new QTableWidgetItem(QString()));
    });
    // A column narrower than its heading or its longest text widens to show it whole.
    int ancho = 2 * grid_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    for (int c = 0; c < 3; ++c) {
        const int disenyo = grid_->columnWidth(c);
        grid_->resizeColumnToContents(c);
        grid_->setColumnWidth(c, std::max(disenyo, grid_->columnWidth(c)));
        ancho += grid_->columnWidth(c);
    }
    // The list shows its columns whole, beside its scroll bar: the palette widens to hold it.
    grid_->setMinimumWidth(ancho);
    ajustarTamanyo();
}

void Opciones::Grid1_DblClick(int fila) {
    try {
        const QTableWidgetItem* item = grid_->item(fila, 1);
        const QString codigo = item ? item->text() : QString();
        const db::Database& base = app_.base_datos();
        const auto linea = base.selectOne(QStringLiteral("SELECT * FROM {Componentes_Lineas} WHERE "
                                                         "{Componentes_Lineas.Codigo} = ? AND {Componentes_Lineas.Companyia} = ?"),
                                          {codigo, estado().cia});
        const auto componente = board::buscar_componente(base, codigo);
        if (!linea || !componente) {
            limpiarComponente();
            return;
        }
        cod_elemento_->setText(linea->text(QStringLiteral("Codigo")));
        switch (linea->integer(QStringLiteral("Opcion"))) {
        case 0: shape1_->ponerColor(kRojo); break;
        case 1: shape1_->ponerColor(kVerde); break;
        case 2: shape1_->ponerColor(kAmarillo); break;
        default: break;
        }
        shape1_->show();
        const QString ruta = files::rutaBmp(estado().ruta_app, componente->text(QStringLiteral("Directorio")));
        if (!ruta.isEmpty()) {
            QImageReader lector(ruta);
            const QImage img = lector.read();
            if (img.isNull())
                throw board::Fallo(QStringLiteral("Imagen no válida: ") +
                                   componente->text(QStringLiteral("Directorio")).trimmed());
            picture1_->setPixmap(QPixmap::fromImage(img));
            tiene_imagen_ = true;
        } else {
            // Without its picture the component cannot be inserted from here.
            picture1_->setPixmap(QPixmap());
            tiene_imagen_ = false;
            cod_elemento_->clear();
            prompts::current().beep();
        }
        paneles_[0]->setText(text::formato(componente->value(QStringLiteral("Altura")), text::kCifraCatalogo));
        paneles_[1]->setText(text::formato(componente->value(QStringLiteral("Anchura")), text::kCifraCatalogo));
        paneles_[2]->setText(text::formato(componente->value(QStringLiteral("Coste")), text::kCifraCatalogo));
    } catch (const std::exception& ex) {
        prompts::aviso(kHaHabidoError + board::textoFallo(ex));
    }
}

void Opciones::Cod_Elemento_Click() { limpiarComponente(); }

void Opciones::Cod_Elemento_DblClick() { cargar_componentes(); }

QString Opciones::codElemento() const { return cod_elemento_->text(); }
bool Opciones::aceptacionVisible() const { return !shape1_->isHidden(); }
QColor Opciones::colorAceptacion() const { return shape1_->color(); }
bool Opciones::tieneImagen() const { return tiene_imagen_; }
QString Opciones::panel(int i) const { return i >= 0 && i < 3 ? paneles_[i]->text() : QString(); }

// ---- closing and leaving ----

void Opciones::Command1_Click() {
    estado().copiando = false;
    enviar(orden::CerrarPaleta);
    hide();
}

void Opciones::perderActivacion() {
    esperarOtraVentana(false);
    if (isHidden()) return;
    enviar(orden::CerrarPaleta);
    hide();
}

void Opciones::Boton_Cancel_Click() {
    if (board::VentanaPizarra* p = activa()) {
        QWidget* w = p->ventana();
        if (w) {
            w->activateWindow();
            w->setFocus();
        }
    }
    perderActivacion();
}

void Opciones::abrirTrasDejarla(const std::function<void()>& abrir) {
    // The window opened takes the activation from the palette, whose leaving tells the board
    // (command 100, which writes the board's mode on the status line). The palette leaves
    // first, so that the texts the window opened writes as it loads and comes to the front
    // are the ones left on the status line, whatever order the window system tells of the
    // change in.
    perderActivacion();
    abrir();
}

void Opciones::Boton_Archivar_Click() {
    abrirTrasDejarla([this] {
        if (servicios_.archivar) servicios_.archivar();
    });
}

void Opciones::Imp_Pizarra_Click() {
    abrirTrasDejarla([this] { app_.imprimir().mostrar(); });
}

void Opciones::Form_Activate() {
    auto& pr = app_.principal();
    if (pr.textoComponente().isEmpty()) pr.ponerTextoComponente(kComponentePorDefecto);
}

void Opciones::refrescarControles() {
    const auto& e = estado();
    auto_->setChecked(e.automatico[0]);
    centrar_->setChecked(e.automatico[1]);
    if (escalar_->text() != e.escalar) escalar_->setText(e.escalar);
    if (origen1_->text() != e.origen_text[1]) origen1_->setText(e.origen_text[1]);
    if (origen2_->text() != e.origen_text[2]) origen2_->setText(e.origen_text[2]);
}

// ---- events ----

namespace {

bool esIntro(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The keys that move through the rows of the component list.
bool mueveFila(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

}  // namespace

QAbstractButton* Opciones::botonDeAtajo(const QKeyEvent* k) const {
    if (k->modifiers() != Qt::AltModifier) return nullptr;
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(this) || !b->isEnabled()) continue;
        if (QKeySequence::mnemonic(b->text()).matches(QKeySequence(k->keyCombination())) == QKeySequence::ExactMatch)
            return b;
    }
    return nullptr;
}

bool Opciones::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::ShortcutOverride: {
        // The palette's own accelerators ("&Cerrar") come before the main window's menus while
        // the palette has the focus: the key is kept as a key press for the palette.
        auto* k = static_cast<QKeyEvent*>(evento);
        if (botonDeAtajo(k)) {
            k->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (QAbstractButton* b = botonDeAtajo(k)) {
            b->setFocus(Qt::ShortcutFocusReason);
            b->animateClick();
            return true;
        }
        if (objeto == grid_ && esIntro(k)) {
            // Enter in the component list inserts the component chosen there.
            Insertar_Click();
            return true;
        }
        if (esIntro(k)) {
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            perderActivacion();
            return true;
        }
        if (objeto == grid_ && mueveFila(k) && k->modifiers() == Qt::NoModifier) {
            // The list moves to its row, which is then chosen as a double click chooses it.
            const int antes = grid_->currentRow();
            static_cast<QObject*>(grid_)->event(k);
            if (grid_->currentRow() >= 0 && grid_->currentRow() != antes) Grid1_DblClick(grid_->currentRow());
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (objeto == auto_) prompts::mensaje_estado(kAyudaAuto);
        if (objeto == origen1_) prompts::mensaje_estado(kAyudaOrigen);
        if (objeto == origen2_) prompts::mensaje_estado(kAyudaDestino);
        break;
    case QEvent::FocusOut:
        // Its context menu opening, or a message of the palette's own (a refused key), leaves
        // the box being typed in.
        if (objeto == origen1_ && cajas::dejaLaCaja(static_cast<QFocusEvent*>(evento), origen1_))
            Origen_Text_LostFocus(1);
        if (objeto == origen2_ && cajas::dejaLaCaja(static_cast<QFocusEvent*>(evento), origen2_))
            Origen_Text_LostFocus(2);
        break;
    case QEvent::MouseButtonPress:
        if (objeto == cod_elemento_) Cod_Elemento_Click();
        break;
    case QEvent::MouseButtonDblClick:
        if (objeto == cod_elemento_) {
            Cod_Elemento_DblClick();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Fixed frame of 5670 x 5745 twips, or what the controls need in the letters in use when that
// is more.
void Opciones::ajustarTamanyo() {
    const QSize disenyo(sheet::aPixeles(5670, this), sheet::aPixeles(5745, this, true));
    // Measured afresh also before the window is first shown, when its controls do not yet
    // pass a change of their size on to the layouts that hold them.
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    setFixedSize(disenyo.expandedTo(layout() ? layout()->totalSizeHint() : sizeHint()));
}

bool Opciones::ventanaPropiaActiva() const {
    const QWidget* activa = QApplication::activeWindow();
    return activa && activa != this && esDeLaPaleta(activa);
}

bool Opciones::event(QEvent* e) {
    // Other letters need another size.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::Show) ajustarTamanyo();
    if (e->type() == QEvent::Show) {
        mostrada_ = true;
        // To the window manager a dialog of the main window rather than a tool window, which
        // some managers pass over when a message shown over it closes: the activation then
        // goes back to the palette, as it does to every other window, and not to the main
        // window. Said once the window exists, before it is first mapped.
        setAttribute(Qt::WA_X11NetWmWindowTypeDialog);
    }
    if (e->type() == QEvent::WindowActivate) {
        esperarOtraVentana(false);
        Form_Activate();
    }
    if (e->type() == QEvent::Hide) esperarOtraVentana(false);
    // The palette's own messages and questions (parented to it) come and go over it: only
    // another window of the program taking the activation makes the palette leave. While no
    // window of the program is active (the window manager holds the keyboard as the palette
    // is dragged by its title bar, or another program is in front), the palette stays, and
    // leaves when a window of the program other than its own takes the activation.
    if (e->type() == QEvent::WindowDeactivate && !descargando_ && !ventanaPropiaActiva()) {
        if (QApplication::activeWindow())
            perderActivacion();
        else if (isVisible())
            esperarOtraVentana(true);
    }
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
        // Keys that reach the window itself: as its controls take them.
        if (eventFilter(this, e)) return true;
    }
    return QWidget::event(e);
}

void Opciones::esperarOtraVentana(bool esperar) {
    if (esperar == esperando_otra_) return;
    esperando_otra_ = esperar;
    if (!esperar) {
        qApp->removeEventFilter(vigia_);
        return;
    }
    if (!vigia_)
        vigia_ = new VigiaActivacion(this, [this](const QWidget* w) {
            // Another window of the program takes the activation the palette lost to none.
            if (esperando_otra_ && !esDeLaPaleta(w)) perderActivacion();
        });
    qApp->installEventFilter(vigia_);
}

bool Opciones::esDeLaPaleta(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void Opciones::closeEvent(QCloseEvent* e) {
    if (descargando_) {
        e->accept();
        return;
    }
    // The close box hides the palette; it goes only at shut-down.
    e->ignore();
    perderActivacion();
}

}  // namespace board_window
