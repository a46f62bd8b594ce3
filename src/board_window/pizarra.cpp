#include "board_window/pizarra.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QDateTime>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "board/column_edges.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "board_window/colores.h"
#include "board_window/cuadro_texto.h"
#include "board_window/herramientas.h"
#include "board_window/marcos_pizarra.h"
#include "board_window/servicios.h"
#include "board_window/textos.h"
#include "database/colocacion_qt.h"
#include "database/layout.h"
#include "database/placement.h"
#include "design/disenyo.h"
#include "platform/db/database.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "platform/text/formato.h"
#include "printing/marcos_datos.h"

namespace board_window {

namespace {

using pasos::saltando;

// The frame of a box that shows no picture, and the pixel sizes its code is written in.
const QColor kGrisMarco(96, 96, 96);
constexpr int kPixelesCodigoMinimo = 6;
constexpr int kPixelesCodigoMaximo = 13;

}  // namespace

// ---- key codes ----

int codigoTecla(const QKeyEvent* e) {
    const int k = e->key();
    const bool teclado_numerico = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;   // 65 .. 90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return teclado_numerico ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int mascaraShift(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

int botonDe(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

namespace {

int botonesDe(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

// Puts a board's own company, names and zoom into the program state for one operation on a
// board that is not the active one, and gives the active board's values back afterwards.
class DatosDeLaPizarra {
public:
    explicit DatosDeLaPizarra(Pizarra& p) : p_(p) {
        if (p.estaActiva()) return;
        auto& e = p.estado();
        antes_ = DatosPropios{e.cia, e.nom_archivo(), e.nom_archiold, e.escalar, e.escalar_old};
        restaurar_ = true;
        p.ponerDatosEnPaleta();
    }
    ~DatosDeLaPizarra() {
        if (!restaurar_) return;
        try {
            auto& e = p_.estado();
            p_.paleta().ponerCia(antes_.cia);
            p_.paleta().ponerNomArchivo(antes_.nom_archivo);
            e.nom_archiold = antes_.nom_archiold;
            e.escalar = antes_.escalar;
            e.escalar_old = antes_.escalar_old;
        } catch (...) {
        }
    }
    DatosDeLaPizarra(const DatosDeLaPizarra&) = delete;
    DatosDeLaPizarra& operator=(const DatosDeLaPizarra&) = delete;

private:
    Pizarra& p_;
    DatosPropios antes_;
    bool restaurar_ = false;
};

}  // namespace

// ---- ConmutadoresVentana ----

void ConmutadoresVentana::poner_automatico(bool encendido) { app_.opciones().ponerAutomatico(0, encendido); }

void ConmutadoresVentana::poner_btn_centrar(bool encendido) { app_.principal().ponerBtnCentrar(encendido); }

// ---- LienzoPizarra ----

LienzoPizarra::LienzoPizarra(Pizarra& pizarra) : QWidget(nullptr), pizarra_(pizarra) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

QPixmap LienzoPizarra::imagen(const QString& ruta) const {
    auto it = imagenes_.find(ruta);
    if (it != imagenes_.end()) return *it;
    QPixmap p;
    QImageReader lector(ruta);
    const QImage img = lector.read();
    if (!img.isNull()) p = QPixmap::fromImage(img);
    imagenes_.insert(ruta, p);
    return p;
}

std::vector<int> LienzoPizarra::ordenDeDibujo() const {
    const board::BoardModel& m = pizarra_.modelo_;
    std::vector<int> conImagen, marcos;
    for (int i : m.indices_imagen()) {
        const board::Caja& c = m.imagen(i);
        if (!c.visible) continue;
        (c.tiene_imagen() && !imagen(c.imagen).isNull() ? conImagen : marcos).push_back(i);
    }
    conImagen.insert(conImagen.end(), marcos.begin(), marcos.end());
    return conImagen;
}

int LienzoPizarra::cajaEn(const QPoint& punto) const {
    const board::BoardModel& m = pizarra_.modelo_;
    const auto indices = ordenDeDibujo();
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        const board::Caja& c = m.imagen(*it);
        const QRectF r = pizarra_.enPixeles(c.left, c.top, c.width, c.height);
        if (r.contains(QPointF(punto) + QPointF(0.5, 0.5))) return *it;
    }
    return 0;
}

QPixmap LienzoPizarra::escalada(const QString& ruta, const QPixmap& pm, const QSize& tamanyo) {
    const QString clave = QStringLiteral("%1|%2x%3").arg(ruta).arg(tamanyo.width()).arg(tamanyo.height());
    auto it = escaladas_.find(clave);
    if (it == escaladas_.end()) {
        const QImage origen = pm.toImage();
        QImage img = origen.scaled(tamanyo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaled down, the symbol's thin outer lines would melt into its inside: its outer rows
        // and columns are scaled on their own and laid on the box's outer pixels.
        const int w = tamanyo.width(), h = tamanyo.height();
        const int ow = origen.width(), oh = origen.height();
        if (w > 2 && h > 2 && ow > 2 && oh > 2) {
            const auto borde = [&](const QRect& de, const QSize& a) {
                return origen.copy(de).scaled(a, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            };
            QPainter q(&img);
            q.setCompositionMode(QPainter::CompositionMode_Source);
            q.drawImage(0, 0, borde(QRect(0, 0, ow, 1), QSize(w, 1)));
            q.drawImage(0, h - 1, borde(QRect(0, oh - 1, ow, 1), QSize(w, 1)));
            q.drawImage(0, 0, borde(QRect(0, 0, 1, oh), QSize(1, h)));
            q.drawImage(w - 1, 0, borde(QRect(ow - 1, 0, 1, oh), QSize(1, h)));
        }
        it = escaladas_.insert(clave, QPixmap::fromImage(img));
    }
    return *it;
}

// The pixels a box covers: its edges rounded to the nearest pixel boundary.
QRect LienzoPizarra::enPixeles(const QRectF& r) {
    return QRect(QPoint(qRound(r.left()), qRound(r.top())), QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

void LienzoPizarra::marcoConCodigo(QPainter& p, const QRectF& r, const QString& codigo) {
    const QRect px = enPixeles(r);
    p.save();
    p.setPen(QPen(kGrisMarco, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (px.width() > 2 && px.height() > 2) {
        // The code as large as the box lets it stand inside its frame, up to the board's usual
        // text size; in a box too small even for the least size it is cut with "…", as the
        // printed sheet cuts it, so that it shows how it begins.
        const QRect dentro = px.adjusted(1, 1, -1, -1);
        QFont f = font();
        int tamanyo = std::clamp(dentro.height() - 2, kPixelesCodigoMinimo, kPixelesCodigoMaximo);
        for (;; --tamanyo) {
            f.setPixelSize(tamanyo);
            if (tamanyo <= kPixelesCodigoMinimo || QFontMetricsF(f).horizontalAdvance(codigo) <= dentro.width() - 2) break;
        }
        p.setFont(f);
        p.setPen(Qt::black);
        p.setClipRect(dentro);
        const QString texto = QFontMetricsF(f).elidedText(codigo, Qt::ElideRight, dentro.width() - 2);
        p.drawText(dentro, Qt::AlignCenter | Qt::TextSingleLine, texto.isEmpty() ? codigo : texto);
    }
    p.restore();
}

void LienzoPizarra::pintar(QPainter& p, const QRect& zona) {
    const board::BoardModel& m = pizarra_.modelo_;
    const double fx = pizarra_.pxPorMmX();
    const double fy = pizarra_.pxPorMmY();
    p.fillRect(QRect(QPoint(0, 0), size()), palette().color(QPalette::Window));
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i : ordenDeDibujo()) {
        const board::Caja& c = m.imagen(i);
        const QRectF r = pizarra_.enPixeles(c.left, c.top, c.width, c.height);
        const QPixmap pm = c.tiene_imagen() ? imagen(c.imagen) : QPixmap();
        if (pm.isNull()) {
            marcoConCodigo(p, r, c.tag);
        } else {
            // The picture is scaled to whole pixels, so that its outer lines land on the
            // box's first and last rows and columns at every zoom instead of falling
            // between two rows.
            const QRect px = enPixeles(r);
            const QSize vista = parentWidget() ? parentWidget()->size() : size();
            if (px.width() > vista.width() || px.height() > vista.height()) {
                // A box larger than the view: only the part being painted, from the part
                // of the picture that falls there, so that no picture is ever made larger
                // than what shows.
                const QRect parte = px & zona;
                const double sx = double(pm.width()) / px.width(), sy = double(pm.height()) / px.height();
                if (!parte.isEmpty())
                    p.drawPixmap(QRectF(parte), pm,
                                 QRectF((parte.left() - px.left()) * sx, (parte.top() - px.top()) * sy,
                                        parte.width() * sx, parte.height() * sy));
            } else if (!px.isEmpty()) {
                p.drawPixmap(px.topLeft(), escalada(c.imagen, pm, px.size()));
            }
        }
        if (c.borde) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    if (m.marco_dibujado) {
        // The outline inverts what lies under it, as the board's pen does.
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(pizarra_.enPixeles(m.marco_x, m.marco_y, m.ancho_sel, m.alto_sel));
        p.restore();
    }
    if (pizarra_.arrastre_) {
        // The element dragged, drawn as an outline where it would be dropped.
        const Arrastrado& a = *pizarra_.arrastre_;
        double ancho = 0, alto = 0;
        if (a.tipo == Arrastrado::Tipo::Caja && m.existe_imagen(a.indice)) {
            ancho = m.imagen(a.indice).width;
            alto = m.imagen(a.indice).height;
        } else if (a.tipo == Arrastrado::Tipo::Anotacion && m.existe_texto(a.indice)) {
            ancho = m.texto(a.indice).width;
            alto = m.texto(a.indice).height;
        } else if (a.tipo == Arrastrado::Tipo::MarcoDatos) {
            ancho = pizarra_.marcoDatos()->width() / fx;
            alto = pizarra_.marcoDatos()->height() / fy;
        }
        const QPointF esquina(pizarra_.punto_arrastre_.x() - m.desplaz_x * fx,
                              pizarra_.punto_arrastre_.y() - m.desplaz_y * fy);
        p.save();
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(esquina, QSizeF(ancho * fx, alto * fy)));
        p.restore();
    }
}

void LienzoPizarra::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    pintar(p, e->rect());
}

void LienzoPizarra::mousePressEvent(QMouseEvent* e) {
    pizarra_.ponerUltimoPuntoGlobal(e->globalPosition().toPoint());
    const QPoint punto = e->position().toPoint();
    const int indice = cajaEn(punto);
    const int boton = botonDe(e->button());
    const int shift = mascaraShift(e->modifiers());
    pulsada_ = indice;
    primera_pulsada_ = indice;
    Herramientas& h = pizarra_.herramientas();
    if (indice > 0) {
        const board::Caja& c = pizarra_.modelo_.imagen(indice);
        const QPointF esquina = pizarra_.enPixeles(c.left, c.top);
        const double x_px = punto.x() - esquina.x();
        const double y_px = punto.y() - esquina.y();
        const double x = x_px * sheet::twipsPorPixel(this);
        const double y = y_px * sheet::twipsPorPixel(this, true);
        h.Imagen_MouseDown(pizarra_, indice, boton, shift, x, y);
    } else {
        // The window system tells every move of the mouse before a press where it moved to;
        // here a press may come without one (the first after a pop-up menu closed, which took
        // the moves meanwhile). The board takes the point from the move: a new annotation
        // goes where the board was clicked.
        if (ultimo_movimiento_ != punto) moverA(punto, 0, shift);
        const QPointF mm = pizarra_.enMilimetros(punto);
        h.Form_MouseDown(pizarra_, boton, shift, mm.x(), mm.y());
    }
    pizarra_.refrescar();
}

void LienzoPizarra::mouseReleaseEvent(QMouseEvent* e) {
    if (pizarra_.arrastre_) {
        // A press that began a drag gives no click.
        pulsada_ = -1;
        pizarra_.terminarArrastre(e->globalPosition().toPoint());
        return;
    }
    const int indice = cajaEn(e->position().toPoint());
    const int pulsada = pulsada_;
    pulsada_ = -1;
    if (e->button() != Qt::LeftButton || indice != pulsada) return;
    // The board may be gone after the click (nothing of it is touched afterwards).
    QPointer<Pizarra> viva(&pizarra_);
    if (indice > 0)
        pizarra_.herramientas().Imagen_Click(pizarra_, indice);
    else
        pizarra_.herramientas().Form_Click(pizarra_);
    if (viva) pizarra_.refrescar();
}

void LienzoPizarra::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // The click of the first press may have moved the selected box under the mouse: the
    // double click belongs to what that press hit.
    const int indice = primera_pulsada_ >= 0 ? primera_pulsada_ : cajaEn(e->position().toPoint());
    // The release that ends a double click gives no second click.
    pulsada_ = -1;
    primera_pulsada_ = -1;
    QPointer<Pizarra> viva(&pizarra_);
    if (indice > 0)
        pizarra_.herramientas().Imagen_DblClick(pizarra_, indice);
    else
        pizarra_.herramientas().Form_DblClick(pizarra_);
    if (viva) pizarra_.refrescar();
}

void LienzoPizarra::mouseMoveEvent(QMouseEvent* e) {
    if (pizarra_.arrastre_) {
        pizarra_.moverArrastre(e->globalPosition().toPoint());
        return;
    }
    moverA(e->position().toPoint(), botonesDe(e->buttons()), mascaraShift(e->modifiers()));
    pizarra_.refrescar();
}

void LienzoPizarra::moverA(const QPoint& punto, int botones, int shift) {
    ultimo_movimiento_ = punto;
    const int indice = cajaEn(punto);
    if (indice > 0) {
        pizarra_.herramientas().Imagen_MouseMove(pizarra_, indice, botones, shift);
    } else {
        const QPointF mm = pizarra_.enMilimetros(punto);
        pizarra_.herramientas().Form_MouseMove(pizarra_, botones, shift, mm.x(), mm.y());
    }
}

// ---- Pizarra ----

Pizarra::Pizarra(board::Aplicacion& app, const ServiciosPizarra& servicios, Herramientas& herramientas,
                 QWidget* parent)
    : QWidget(parent), app_(app), servicios_(servicios), herramientas_(herramientas), conmutadores_(app) {
    setWindowTitle(modelo_.caption);
    setProperty("Tag", kTagPizarra);
    setAcceptDrops(true);
    setBackgroundRole(QPalette::Window);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Window);
    // The focus that comes to the board goes to its drawing surface, which takes the board's
    // keys, not to the scroll area around it.
    scroll_->setFocusPolicy(Qt::NoFocus);
    lienzo_ = new LienzoPizarra(*this);
    scroll_->setWidget(lienzo_);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(scroll_);
    setFocusProxy(lienzo_);
    // The board sees the keys before its controls.
    lienzo_->installEventFilter(this);

    // The column and row under the mouse, in the board's upper-left corner.
    poner_xy_ = new QLabel(this);
    poner_xy_->setObjectName(QStringLiteral("Poner_Xy"));
    poner_xy_->setAutoFillBackground(true);
    poner_xy_->setContentsMargins(3, 1, 3, 1);
    poner_xy_->move(2, 2);
    poner_xy_->hide();
    poner_xy_->raise();

    // The printing frames, on the drawing surface; the data frame is dragged by the board.
    marcos_ = std::make_unique<MarcosPizarra>(lienzo_);
    marcos_->frame3()->installEventFilter(this);

    // The keys of a document window: Ctrl+F4 closes the board, Ctrl+F6 and Ctrl+Shift+F6 go
    // to the next and the previous board; the menu key and Shift+F10 open the board's pop-up
    // menu, as a right click does.
    auto tecla = [this](std::initializer_list<QKeySequence> teclas, std::function<void()> manejador) {
        auto* a = new QAction(this);
        a->setShortcuts(QList<QKeySequence>(teclas));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [this, manejador = std::move(manejador)] {
            if (!cerrada_) manejador();
        });
        addAction(a);
        return a;
    };
    cerrar_con_tecla_ = tecla({QKeySequence(Qt::CTRL | Qt::Key_F4)}, [this] { cerrar(); });
    tecla({QKeySequence(Qt::CTRL | Qt::Key_F6)}, [this] { activarOtra(1); });
    tecla({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)}, [this] { activarOtra(-1); });
    tecla({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}, [this] { menuDesdeTeclado(); });
}

void Pizarra::activarOtra(int paso) {
    const QList<board::VentanaPizarra*> lista = principal().pizarras();
    const qsizetype aqui = lista.indexOf(this);
    if (aqui < 0 || lista.size() < 2) return;
    principal().activarPizarra(lista[(aqui + paso + lista.size()) % lista.size()]);
}

void Pizarra::menuDesdeTeclado() {
    // The part of the surface in view.
    const QRect vista(QPoint(scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()),
                      scroll_->viewport()->size());
    const QRect dentro = vista.adjusted(4, 4, -4, -4);
    // Clear of the column and row read-out in the corner.
    QPoint punto = dentro.topLeft() + QPoint(0, poner_xy_->sizeHint().height() + 4);
    if (modelo_.elemento_sel > 0 && modelo_.existe_imagen(modelo_.elemento_sel)) {
        // At the selected box, or as near it as the view goes.
        const board::Caja& c = modelo_.imagen(modelo_.elemento_sel);
        const QPoint centro = enPixeles(c.left, c.top, c.width, c.height).center().toPoint();
        punto = QPoint(std::clamp(centro.x(), dentro.left(), std::max(dentro.left(), dentro.right())),
                       std::clamp(centro.y(), dentro.top(), std::max(dentro.top(), dentro.bottom())));
    }
    // The menu opens at a point of the board as a right click there opens it: the point is the
    // board's mouse point, where a new annotation goes.
    lienzo_->moverA(punto, 0, 0);
    ponerUltimoPuntoGlobal(lienzo_->mapToGlobal(punto));
    refrescar();
    principal().mostrarContext1(lienzo_->mapToGlobal(punto));
    // Opened from the keyboard, the menu starts on its first entry, as a menu of the menu bar
    // opened by its letter does: the user sees at once where the arrow keys and Enter act.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                menu->setActiveAction(a);
                break;
            }
    }
}

Pizarra::~Pizarra() {
    // The editors of the annotations go while the board is whole; their focus changes then
    // reach no tool.
    cerrada_ = true;
    cuadros_.clear();
    delete scroll_;
    scroll_ = nullptr;
    lienzo_ = nullptr;
}

board::EstadoPrograma& Pizarra::estado() { return app_.estado(); }
db::Database& Pizarra::base() { return app_.base_datos(); }
board::VentanaPrincipal& Pizarra::principal() { return app_.principal(); }
board::Paleta& Pizarra::paleta() { return app_.opciones(); }

bool Pizarra::estaActiva() const { return !cerrada_ && app_.principal().pizarraActiva() == this; }

double Pizarra::pxPorMmX() const { return std::max(1, logicalDpiX()) / 25.4; }
double Pizarra::pxPorMmY() const { return std::max(1, logicalDpiY()) / 25.4; }

QPointF Pizarra::enPixeles(double x, double y) const {
    return QPointF(origen_.x() + x * pxPorMmX(), origen_.y() + y * pxPorMmY());
}

QRectF Pizarra::enPixeles(double left, double top, double width, double height) const {
    return QRectF(enPixeles(left, top), QSizeF(width * pxPorMmX(), height * pxPorMmY()));
}

QPointF Pizarra::enMilimetros(const QPointF& punto) const {
    return QPointF((punto.x() - origen_.x()) / pxPorMmX(), (punto.y() - origen_.y()) / pxPorMmY());
}

QMdiSubWindow* Pizarra::subventana() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void Pizarra::ponerCaption(const QString& caption) {
    modelo_.caption = caption;
    setWindowTitle(caption);
}

// ---- own state ----

void Pizarra::tomarDatosDePaleta() {
    const auto& e = estado();
    propios_ = DatosPropios{e.cia, e.nom_archivo(), e.nom_archiold, e.escalar, e.escalar_old};
    modelo_.compania = e.cia;
}

void Pizarra::tomarZoomDePaleta() {
    // The writers of a zoom leave the previous zoom equal to the new one once it is applied.
    propios_.escalar = estado().escalar;
    propios_.escalar_old = estado().escalar;
}

void Pizarra::ponerDatosEnPaleta() {
    auto& e = estado();
    paleta().ponerCia(propios_.cia);
    paleta().ponerNomArchivo(propios_.nom_archivo);
    e.nom_archiold = propios_.nom_archiold;
    e.escalar = propios_.escalar;
    e.escalar_old = propios_.escalar_old;
}

// ---- opening ----

void Pizarra::Form_Load() {
    auto& e = estado();
    auto& pr = principal();
    modelo_.preparar_apertura();
    mostrarBotonesAlinear(!e.automatico[0]);

    // Without the user's row the title keeps its design text.
    pasos::leyendo([&] {
        const auto filas = base().rows(QString::fromLatin1(database::tables::usuario));
        if (!filas.isEmpty())
            modelo_.titulo = QStringLiteral("KORVENTAL ") + filas.first().text(QStringLiteral("usuario")) +
                             QStringLiteral(" (Proyecto SELVANE)");
    });

    if (!e.nom_archivo().isEmpty()) {
        ponerCaption(e.nom_archivo());
    } else {
        const QDateTime ahora = QDateTime::currentDateTime();
        const QString nombre = kPrefijoProyecto + text::fecha(ahora) + QLatin1Char(' ') + ahora.toString(QStringLiteral("H:mm:ss"));
        ponerCaption(nombre);
        paleta().ponerNomArchivo(nombre);
    }

    {
        prompts::CursorEspera reloj;
        pr.habilitarCompVariables(true);
        prompts::mensaje_estado(kCargandoPizarra, -1);
        modelo_.control_sel = 0;
        modelo_.elemento_sel = 0;
        e.origen_text[1] = QStringLiteral("0");
        e.origen_text[2] = QStringLiteral("0");
        pr.ponerTextoZoom(QStringLiteral("100"));
    }

    actualizarMedidas();
    tomarDatosDePaleta();
    cargada_ = true;
    refrescar();
}

// ---- activation ----

void Pizarra::seguirActivacion() {
    QMdiSubWindow* sub = subventana();
    if (!sub) return;
    QMdiArea* area = sub->mdiArea();
    if (!area || area == area_) return;
    area_ = area;
    // The child window closes itself on Ctrl+F4 while the focus is in it; the board's own key
    // would take the same key at the same time, which then closes nothing.
    for (QAction* a : sub->actions()) {
        if (a != cerrar_con_tecla_ && a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4))) {
            delete cerrar_con_tecla_;
            cerrar_con_tecla_ = nullptr;
            break;
        }
    }
    // The board's keys also while the focus is on its child window's frame.
    sub->addActions(actions());
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // Losing the whole main window (another top-level window active) is no change of the
        // active board.
        if (!w || cerrada_) return;
        if (w == subventana())
            activar();
        else
            desactivar();
    });
}

void Pizarra::activar() {
    if (activa_ || cerrada_) return;
    activa_ = true;
    Form_Activate();
    refrescar();
}

void Pizarra::desactivar() {
    if (!activa_) return;
    activa_ = false;
    Form_Deactivate();
    refrescar();
}

void Pizarra::Form_Activate() {
    auto& e = estado();
    auto& pr = principal();
    ponerDatosEnPaleta();
    e.nombre_proyecto = caption();
    pr.habilitarCompVariables(true);
    if (!modelo_.primera_activacion) prompts::mensaje_estado(kEstadoPizarra);
    modelo_.primera_activacion = false;
    if (modelo_.label4 == kFalso)
        paleta().ponerAutomatico(0, false);
    else if (modelo_.label4 == kVerdadero)
        paleta().ponerAutomatico(0, true);
    mostrarBotonesAlinear(!e.automatico[0]);
    pr.ponerTextoZoom(modelo_.v_zoom);
    pr.ponerBtnCentrar(true);
    pr.ponerBtnCentrar(false);
    pr.ponerBtnCentrar(true);
    paleta().ponerMosOcu(true);
    vaciar_seleccion_multiple();
}

void Pizarra::deseleccionar() {
    if (modelo_.elemento_sel <= 0) return;
    modelo_.elemento_sel = 0;
    saltando([&] { modelo_.imagen(modelo_.control_sel).borde = false; });
    saltando([&] { herramientas_.dibujar_marco(*this); });
    modelo_.marcar_cambio();
}

void Pizarra::Form_Deactivate() {
    deseleccionar();
    // The multi-selection holds boxes of the active board only, and it is emptied when the
    // next board is activated; the boxes of the board left lose their mark now, so that no
    // stale mark stays on it.
    for (int i : modelo_.indices_imagen()) modelo_.imagen(i).borde = false;
    modelo_.marcar_cambio();
}

void Pizarra::vaciar_seleccion_multiple() {
    auto& e = estado();
    for (int k = 0; k < board::kSeleccionMaxima; ++k) {
        const int i = e.lista_seleccion[k];
        if (i > 0 && modelo_.existe_imagen(i)) modelo_.imagen(i).borde = false;
        e.lista_seleccion[k] = 0;
    }
    e.num_seleccion = 0;
    modelo_.marcar_cambio();
}

// The palette's switch is set without its click: the click would lay the board out again
// (command 5), and a board just loaded stands where it was saved.
void Pizarra::seguirLabel4() {
    if (modelo_.label4 == kFalso)
        paleta().ponerAutomaticoSinClic(0, false);
    else if (modelo_.label4 == kVerdadero)
        paleta().ponerAutomaticoSinClic(0, true);
    mostrarBotonesAlinear(!estado().automatico[0]);
}

void Pizarra::mostrarBotonesAlinear(bool visibles) {
    for (int b : kBotonesAlinear) principal().ponerBotonVisible(b, visibles);
}

// ---- resizing ----

void Pizarra::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (cargada_ && !cerrada_) Form_Resize();
}

// The board's inner size: the whole window, which the scroll area fills without a frame.
void Pizarra::actualizarMedidas() {
    const QSize v = size();
    modelo_.ancho_interior = v.width() / pxPorMmX();
    modelo_.alto_interior = v.height() / pxPorMmY();
}

void Pizarra::Form_Resize() {
    actualizarMedidas();
    // The boxes placed again for the new size, and the column edges found again from them,
    // as every arrangement of the board leaves them.
    saltando([&] {
        if (!imprimiendo_ && estaActiva() && modelo_.rejilla.num_columnas > 0) orden_ordenar();
    });
    refrescar();
}

// ---- closing ----

bool Pizarra::Form_QueryUnload() {
    if (modelo_.salir == kVerdadero) return true;
    modelo_.salir = kVerdadero;
    if (modelo_.guardado) return true;

    // Named: the board was last loaded or saved under the name it bears.
    const bool nombrado = propios_.nom_archiold == propios_.nom_archivo &&
                          QString::compare(propios_.nom_archivo, QStringLiteral(" "), Qt::CaseSensitive) > 0;
    const prompts::Button r = prompts::current().ask(kGuardarCambios, caption(), prompts::Buttons::YesNoCancel,
                                                     prompts::Button::Yes, prompts::Icon::Question);
    if (r == prompts::Button::Cancel) {
        modelo_.salir = kFalso;
        return false;
    }
    if (r != prompts::Button::Yes) return true;
    if (nombrado) {
        if (servicios_.grabar_al_cerrar || servicios_.cargar_grabar_proyecto) {
            DatosDeLaPizarra datos(*this);
            bool guardado = false;
            try {
                guardado = servicios_.grabar_al_cerrar ? servicios_.grabar_al_cerrar(*this)
                                                       : servicios_.cargar_grabar_proyecto(*this, 2);
            } catch (const std::exception& ex) {
                prompts::aviso(kErrorPrefijo + board::textoFallo(ex));
            }
            modelo_.guardado = guardado;
            // A board whose save failed stays open, so that its design is not lost; the store
            // has said why.
            if (!guardado) {
                modelo_.salir = kFalso;
                return false;
            }
        }
        return true;
    }
    // Unnamed: the save dialog finishes the close; it acts on the active board, so this
    // board becomes the active one first.
    if (!estaActiva()) principal().activarPizarra(this);
    if (servicios_.grabar_sn) servicios_.grabar_sn(*this);
    return false;
}

void Pizarra::Form_Unload() {
    auto& e = estado();
    saltando([&] { principal().habilitarCompVariables(false); });
    if (e.rs_configuracion) {
        QWidget* w = subventana() ? static_cast<QWidget*>(subventana()) : static_cast<QWidget*>(this);
        database::ColocacionQt posicion(*w);
        saltando([&] { database::guardarPosicion(*e.rs_configuracion, caption(), posicion); });
    }
    prompts::mensaje_estado(QString());
}

void Pizarra::closeEvent(QCloseEvent* ev) {
    if (cerrada_) {
        ev->accept();
        return;
    }
    if (!Form_QueryUnload()) {
        ev->ignore();
        return;
    }
    Form_Unload();
    cerrada_ = true;
    activa_ = false;
    ev->accept();
    emit cerrada(this);
}

bool Pizarra::cerrar() {
    if (cerrada_) return true;
    if (QMdiSubWindow* sub = subventana()) {
        sub->close();
        return cerrada_;
    }
    close();
    return cerrada_;
}

// ---- palette and technical data ----

void Pizarra::mostrar_opciones() {
    modelo_.paleta_abierta = true;
    if (modelo_.elemento_sel > 0) {
        // The selected box's column as the palette's column commands number it: its column of
        // the grid on an automatic board, its column in sight on a board laid out by hand.
        int columna = 0;
        saltando([&] { columna = board::columna_de_caja(modelo_, estado(), modelo_.elemento_sel); });
        if (columna > 0) estado().origen_text[1] = QString::number(columna);
    }
    deseleccionar();
    paleta().mostrar();
}

void Pizarra::form_dblclick() {
    const bool silencioso = modelo_.actuar == orden::Datos;
    // The figures handed to the cost listing are always this board's own; the palette's mark
    // only swallows a real double click.
    if (!silencioso && modelo_.paleta_abierta) {
        modelo_.paleta_abierta = false;
        return;
    }
    if (servicios_.datos_tecnicos) servicios_.datos_tecnicos(*this, silencioso);
    if (silencioso) escribirActuar(orden::Nada);
    modelo_.elemento_sel = 0;
    herramientas_.dibujar_marco(*this);
    modelo_.marcar_cambio();
}

// ---- hidden buttons ----

void Pizarra::pulsarCommand(int n) {
    if (n < 1 || n > 13) return;
    QPointer<Pizarra> viva(this);
    if (n == 1)
        mostrar_opciones();
    else
        herramientas_.Command_Click(*this, n);
    if (viva) refrescar();
}

// ---- the command channel ----

void Pizarra::escribirActuar(const QString& texto) {
    if (texto == modelo_.actuar) return;
    modelo_.actuar = texto;
    QPointer<Pizarra> viva(this);
    Actuar_Change();
    if (viva) refrescar();
}

void Pizarra::Actuar_Change() {
    const QString t = modelo_.actuar;
    bool estado_al_final = true;
    try {
        if (t == orden::Disenyar) {
            estado_al_final = orden_disenyar();
        } else if (t == orden::Cargar) {
            estado_al_final = orden_cargar();
        } else if (t == orden::Grabar) {
            orden_grabar();
        } else if (t == orden::Imprimir) {
            if (servicios_.imprimir_esquema) servicios_.imprimir_esquema(*this);
        } else if (t == orden::Ordenar) {
            orden_ordenar();
        } else if (t == orden::Listado) {
            if (servicios_.preparar_listado) servicios_.preparar_listado(*this);
        } else if (t == orden::BorrarColumna) {
            herramientas_.borrar_columna_pizarra(*this);
        } else if (t == orden::CopiarColumna) {
            herramientas_.copiar_columna_pizarra(*this);
            tomarZoomDePaleta();
        } else if (t == orden::Insertar) {
            herramientas_.insertar_elemento(*this);
        } else if (t == orden::Zoom) {
            orden_zoom();
        } else if (t == orden::Marco) {
            herramientas_.dibujar_marco(*this);
        } else if (t == orden::Datos) {
            form_dblclick();
        } else if (t == orden::CerrarPaleta) {
            modelo_.paleta_abierta = false;
        }
    } catch (const std::exception& ex) {
        // A command that fails unexpectedly ends there, with the failure's text.
        prompts::aviso(kErrorPrefijo + board::textoFallo(ex));
        return;
    }
    if (estado_al_final) prompts::mensaje_estado(kEstadoPizarra);
}

bool Pizarra::orden_disenyar() {
    auto& e = estado();
    tomarDatosDePaleta();   // the company and names the design dialog wrote for this board
    modelo_.guardado = true;
    e.escalar = QStringLiteral("100");
    e.escalar_old = QStringLiteral("100");
    bool disenyado = false;
    try {
        disenyado = servicios_.disenyo_automatico
                        ? servicios_.disenyo_automatico(*this)
                        : design::disenyo_automatico(modelo_, e, base(), conmutadores_);
    } catch (const std::exception& ex) {
        prompts::aviso(kErrorPrefijo + board::textoFallo(ex));
        disenyado = false;
    }
    if (!disenyado) {
        cerrar();
        return false;
    }
    if (!e.automatico[0]) {
        paleta().ponerAutomatico(0, true);
        paleta().ponerAutomatico(0, false);
    }
    modelo_.guardado = false;
    tomarDatosDePaleta();
    return true;
}

bool Pizarra::orden_cargar() {
    auto& e = estado();
    tomarDatosDePaleta();   // the project's company and names, written for this board
    const auto compania = base().selectOne(
        QStringLiteral("SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = ?"), {e.cia});
    if (!compania) {
        prompts::aviso(kNoEncuentroCompania);
        cerrar();
        return false;
    }
    if (servicios_.cargar_grabar_proyecto) modelo_.guardado = servicios_.cargar_grabar_proyecto(*this, 1);
    tomarDatosDePaleta();
    // The board was made and activated before the load set its layout flag: the palette and
    // the toolbar take the flag now, as an activation would.
    if (estaActiva()) seguirLabel4();
    return true;
}

void Pizarra::orden_grabar() {
    tomarDatosDePaleta();   // the name the save dialog wrote for this board
    if (servicios_.cargar_grabar_proyecto) modelo_.guardado = servicios_.cargar_grabar_proyecto(*this, 2);
}

void Pizarra::orden_ordenar() {
    board::ordenar_cajas(modelo_, estado());
    board::calcular_limites_columna(modelo_, estado());
}

void Pizarra::orden_zoom() {
    board::calcular_limites_columna(modelo_, estado());
    board::aplicar_zoom(modelo_, estado(), base(), conmutadores_);
    tomarZoomDePaleta();
}

// ---- keys ----

bool Pizarra::eventFilter(QObject* objeto, QEvent* evento) {
    if (marcos_ && objeto == marcos_->frame3()) return eventoMarcoDatos(evento);
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int codigo = codigoTecla(tecla);
        const int shift = mascaraShift(tecla->modifiers());
        QPointer<Pizarra> viva(this);
        const QVariant indice = objeto->property("indiceCuadro");
        if (indice.isValid()) {
            // A key typed into an annotation is the annotation's: it never reaches the
            // commands that copy or delete the selected box.
            herramientas_.Text1_KeyDown(*this, indice.toInt(), codigo, shift);
        } else if (objeto == lienzo_) {
            herramientas_.Form_KeyDown(*this, codigo, shift);
        }
        if (viva) refrescar();
        return false;
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- drawing ----

void Pizarra::sincronizarAnotaciones() {
    const auto indices = modelo_.indices_texto();
    // Editors of annotations that are gone; the focus of one goes back to the board first.
    for (auto& [i, editor] : cuadros_) {
        if ((!modelo_.existe_texto(i) || !modelo_.texto(i).visible) && editor->hasFocus())
            lienzo_->setFocus(Qt::OtherFocusReason);
    }
    for (auto it = cuadros_.begin(); it != cuadros_.end();) {
        if (!modelo_.existe_texto(it->first) || !modelo_.texto(it->first).visible) {
            it->second->deleteLater();
            it->second->hide();
            it = cuadros_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i : indices) {
        board::Anotacion& a = modelo_.texto(i);
        if (!a.visible) continue;
        CuadroTexto*& editor = cuadros_[i];
        if (!editor) {
            editor = new CuadroTexto(i, *this, lienzo_);
            editor->installEventFilter(this);
        }
        editor->ponerMarcoTamanyo(a.marco_tamanyo);
        editor->setGeometry(enPixeles(a.left, a.top, a.width, a.height).toRect());
        QFont f(a.fuente);
        f.setPointSizeF(a.tamanyo > 0 ? a.tamanyo : 10);
        f.setBold(a.negrita);
        f.setItalic(a.cursiva);
        if (editor->font() != f) editor->setFont(f);
        QPalette pal = editor->palette();
        pal.setColor(QPalette::Base, colorDe(a.color_fondo, palette()));
        pal.setColor(QPalette::Text, colorDe(a.color_texto, palette()));
        editor->setPalette(pal);
        editor->ponerTexto(a.texto);
        editor->show();
    }
}

// The part of the board its shown boxes and annotations take, millimetres, with the board's
// origin in it.
QRectF Pizarra::extension() const {
    double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    auto incluir = [&](double left, double top, double width, double height) {
        izquierda = std::min(izquierda, left);
        arriba = std::min(arriba, top);
        derecha = std::max(derecha, left + width);
        abajo = std::max(abajo, top + height);
    };
    for (int i : modelo_.indices_imagen()) {
        const board::Caja& c = modelo_.imagen(i);
        if (c.visible) incluir(c.left, c.top, c.width, c.height);
    }
    for (int i : modelo_.indices_texto()) {
        const board::Anotacion& a = modelo_.texto(i);
        if (a.visible) incluir(a.left, a.top, a.width, a.height);
    }
    return QRectF(QPointF(izquierda, arriba), QPointF(derecha, abajo));
}

void Pizarra::colocarOrigen() {
    const QRectF e = extension();
    const QPoint nuevo(int(std::ceil(-e.left() * pxPorMmX())), int(std::ceil(-e.top() * pxPorMmY())));
    if (nuevo == origen_) return;
    const QPoint d = nuevo - origen_;
    origen_ = nuevo;
    marcos_->desplazar(d);
    desplazar_vista_ += d;
}

void Pizarra::refrescar() {
    if (cerrada_) return;
    // A refresh asked for while one runs (an annotation's focus moving as its editor goes)
    // runs once more at its end.
    if (refrescando_) {
        otra_vez_ = true;
        return;
    }
    refrescando_ = true;
    do {
        otra_vez_ = false;
        colocarOrigen();
        sincronizarAnotaciones();
    } while (otra_vez_ && !cerrada_);
    refrescando_ = false;
    // The surface holds every element, and the board from its origin over the whole window
    // (what the scroll bars leave of it): a bar needed one way brings no bar the other way by
    // itself, and the view can stay on the part of the board it showed.
    const QRectF e = extension();
    const QPointF abajo_derecha = enPixeles(e.right(), e.bottom());
    const QSize contenido(int(std::ceil(abajo_derecha.x())) + 1, int(std::ceil(abajo_derecha.y())) + 1);
    const QSize v = size();
    const int barra = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    bool vertical = contenido.height() > v.height() || origen_.y() > 0;
    const bool horizontal = contenido.width() > v.width() - (vertical ? barra : 0) || origen_.x() > 0;
    if (horizontal) vertical = vertical || contenido.height() > v.height() - barra;
    const QSize tamanyo(std::max(contenido.width(), origen_.x() + v.width() - (vertical ? barra : 0)),
                        std::max(contenido.height(), origen_.y() + v.height() - (horizontal ? barra : 0)));
    if (lienzo_->size() != tamanyo) lienzo_->resize(tamanyo);
    if (!desplazar_vista_.isNull()) {
        // The origin moved on the surface: the view follows it, so that the part of the board
        // shown stays where it was and what was added above or left of it lies beyond the
        // scroll bars.
        QScrollBar* h = scroll_->horizontalScrollBar();
        QScrollBar* w = scroll_->verticalScrollBar();
        h->setValue(h->value() + desplazar_vista_.x());
        w->setValue(w->value() + desplazar_vista_.y());
        desplazar_vista_ = QPoint();
    }
    lienzo_->update();
}

QImage Pizarra::dibujo() {
    refrescar();
    QImage img(lienzo_->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    lienzo_->render(&img);
    return img;
}

QPlainTextEdit* Pizarra::cuadroTexto(int indice) const {
    auto it = cuadros_.find(indice);
    return it == cuadros_.end() ? nullptr : it->second;
}

// ---- drags ----

void Pizarra::empezarArrastre(const Arrastrado& origen) {
    arrastre_ = origen;
    punto_arrastre_ = lienzo_->mapFromGlobal(ultimo_global_);
    lienzo_->update();
}

void Pizarra::moverArrastre(const QPoint& global) {
    if (!arrastre_) return;
    punto_arrastre_ = lienzo_->mapFromGlobal(global);
    lienzo_->update();
}

void Pizarra::terminarArrastre(const QPoint& global) {
    if (!arrastre_) return;
    const Arrastrado origen = *arrastre_;
    arrastre_.reset();
    lienzo_->update();
    // On a board laid out by hand a box dragged is judged by the place it would take, whatever
    // lies under the mouse: over its own old place (a short drag), over another box or an
    // annotation, it goes there when it fits and is refused with a word when it does not; let
    // go outside the board's window it stays where it was, and the user is told.
    const bool caja_a_mano = origen.tipo == Arrastrado::Tipo::Caja && !estado().automatico[0];
    const QPoint punto = lienzo_->mapFromGlobal(global);
    if (!rect().contains(mapFromGlobal(global)) || !lienzo_->rect().contains(punto)) {
        if (caja_a_mano) prompts::aviso(kCajaNoCabe);
        return;
    }
    // The printing frames lie over everything else: the data frame takes the drop itself, the
    // other frames take none.
    if (QWidget* frame = marcos_->frameEn(punto)) {
        if (frame != marcos_->frame3()) return;
        QPointer<Pizarra> viva(this);
        const QPointF mm = enMilimetros(punto);
        herramientas_.Frame3_DragDrop(*this, origen, mm.x(), mm.y());
        if (viva) refrescar();
        return;
    }
    // Otherwise only the empty board takes the drop: not a box, not an annotation.
    if (!caja_a_mano) {
        if (lienzo_->cajaEn(punto) > 0) return;
        for (const auto& [i, editor] : cuadros_)
            if (!editor->isHidden() && editor->geometry().contains(punto)) return;
    }
    QPointer<Pizarra> viva(this);
    const QPointF mm = enMilimetros(punto);
    herramientas_.Form_DragDrop(*this, origen, mm.x(), mm.y());
    if (viva) refrescar();
}

// ---- read-out ----

void Pizarra::ponerLecturaXy(const QString& texto) {
    poner_xy_->setText(texto);
    poner_xy_->adjustSize();
    poner_xy_->setVisible(!texto.isEmpty() && !xy_oculta_);
    poner_xy_->raise();
}

QString Pizarra::lecturaXy() const { return poner_xy_->text(); }

// ---- the printing frames ----

void Pizarra::mostrar_marcos(const printing::MarcosDatos& marcos) {
    marcos_->mostrar(marcos, pxPorMmX(), pxPorMmY(), origen_, sitio_frame3_);
    ponerImprimiendo(marcos.imprimiendo());
}

void Pizarra::borrar_dibujo() {
    modelo_.marco_dibujado = false;
    lienzo_->update();
}

void Pizarra::dibujo_persistente(bool) {}

void Pizarra::poner_xy_visible(bool visible) {
    xy_oculta_ = !visible;
    poner_xy_->setVisible(visible && !poner_xy_->text().isEmpty());
}

QWidget* Pizarra::marcoDatos() const { return marcos_->frame3(); }

void Pizarra::moverMarcoDatos(double left, double top) {
    sitio_frame3_ = QPointF(left, top);
    marcos_->frame3()->move(enPixeles(left, top).toPoint());
}

// A press on the data frame begins its drag; the moves and the release that follow come to
// the frame too, and go on as the other drags of the board do.
bool Pizarra::eventoMarcoDatos(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(evento);
        ponerUltimoPuntoGlobal(e->globalPosition().toPoint());
        QPointer<Pizarra> viva(this);
        herramientas_.Frame3_MouseDown(*this, botonDe(e->button()), mascaraShift(e->modifiers()),
                                       e->position().x() / pxPorMmX(), e->position().y() / pxPorMmY());
        if (viva) refrescar();
        return true;
    }
    case QEvent::MouseMove:
        if (arrastre_) moverArrastre(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (arrastre_) terminarArrastre(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return true;
    default: return false;
    }
}

}  // namespace board_window
