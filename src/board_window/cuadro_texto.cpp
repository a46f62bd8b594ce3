#include "board_window/cuadro_texto.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

#include "board/board_model.h"
#include "board_window/herramientas.h"
#include "board_window/pizarra.h"
#include "platform/sheet/sheet.h"
#include "platform/text/lineas.h"

namespace board_window {

namespace {

// Window deactivation and pop-up menus move no focus between the board's controls.
bool cambioDeVentana(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }

}  // namespace

CuadroTexto::CuadroTexto(int indice, Pizarra& pizarra, QWidget* padre)
    : QPlainTextEdit(padre), indice_(indice), pizarra_(pizarra) {
    setProperty("indiceCuadro", indice);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A plain multi-line box: the text wraps at its width, without scroll bars.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        board::BoardModel& m = pizarra_.modelo();
        if (!m.existe_texto(indice_)) return;
        // The editor holds its lines apart by LF; the annotation keeps them apart by CR LF.
        // A text the editor shows as the annotation holds it is no change, whatever breaks
        // the stored text uses.
        const QString texto = toPlainText();
        if (textoParaEditor(m.texto(indice_).texto) == texto) return;
        // Typed by the user: the board has changed.
        m.texto(indice_).texto = text::conSaltosCrLf(texto);
        m.guardado = false;
        m.marcar_cambio();
    });
}

QString CuadroTexto::textoParaEditor(const QString& texto) { return text::conSaltosLf(texto); }

void CuadroTexto::ponerTexto(const QString& texto) {
    const QString mostrado = textoParaEditor(texto);
    if (toPlainText() != mostrado) setPlainText(mostrado);
}

void CuadroTexto::ponerMarcoTamanyo(bool marco) {
    if (marco == marco_) return;
    marco_ = marco;
    if (marco) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(kAnchoMarco);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        bordes_ = 0;
        unsetCursor();
    }
}

int CuadroTexto::bordesEn(const QPoint& p) const {
    if (!marco_) return 0;
    int b = 0;
    if (p.x() < kAnchoMarco) b |= 1;
    if (p.x() >= width() - kAnchoMarco) b |= 2;
    if (p.y() < kAnchoMarco) b |= 4;
    if (p.y() >= height() - kAnchoMarco) b |= 8;
    return b;
}

void CuadroTexto::redimensionar(const QPoint& global) {
    const QPoint d = global - inicio_global_;
    QRect r = inicio_;
    const int minimo = 2 * kAnchoMarco + 4;
    if (bordes_ & 1) r.setLeft(std::min(inicio_.left() + d.x(), inicio_.right() - minimo));
    if (bordes_ & 2) r.setRight(std::max(inicio_.right() + d.x(), inicio_.left() + minimo));
    if (bordes_ & 4) r.setTop(std::min(inicio_.top() + d.y(), inicio_.bottom() - minimo));
    if (bordes_ & 8) r.setBottom(std::max(inicio_.bottom() + d.y(), inicio_.top() + minimo));
    setGeometry(r);
    // The size chosen through the border is the annotation's, in board millimetres.
    board::BoardModel& m = pizarra_.modelo();
    if (!m.existe_texto(indice_)) return;
    board::Anotacion& a = m.texto(indice_);
    const QPointF esquina = pizarra_.enMilimetros(r.topLeft());
    a.left = esquina.x();
    a.top = esquina.y();
    a.width = r.width() / pizarra_.pxPorMmX();
    a.height = r.height() / pizarra_.pxPorMmY();
    m.guardado = false;
    m.marcar_cambio();
}

// Mouse events on the sizing border itself (the frame around the text).
bool CuadroTexto::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        const int b = bordesEn(m->position().toPoint());
        if (b != 0 && m->button() == Qt::LeftButton) {
            bordes_ = b;
            inicio_global_ = m->globalPosition().toPoint();
            inicio_ = geometry();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (bordes_ != 0) {
            redimensionar(m->globalPosition().toPoint());
            return true;
        }
        const int b = bordesEn(m->position().toPoint());
        if (b == 0)
            unsetCursor();
        else if (b == 1 || b == 2)
            setCursor(Qt::SizeHorCursor);
        else if (b == 4 || b == 8)
            setCursor(Qt::SizeVerCursor);
        else if (b == (1 | 4) || b == (2 | 8))
            setCursor(Qt::SizeFDiagCursor);
        else
            setCursor(Qt::SizeBDiagCursor);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (bordes_ != 0) {
            redimensionar(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            bordes_ = 0;
            pizarra_.refrescar();
            return true;
        }
        break;
    default: break;
    }
    return QPlainTextEdit::event(e);
}

void CuadroTexto::pulsar(QMouseEvent* e) {
    // The press point inside the annotation, in twips as the annotation's events give it.
    const QPoint punto = viewport()->mapTo(this, e->position().toPoint());
    const double x = punto.x() * sheet::twipsPorPixel(this);
    const double y = punto.y() * sheet::twipsPorPixel(this, true);
    pizarra_.ponerUltimoPuntoGlobal(e->globalPosition().toPoint());
    pizarra_.herramientas().Text1_MouseDown(pizarra_, indice_, botonDe(e->button()), mascaraShift(e->modifiers()), x,
                                            y);
    pizarra_.refrescar();
}

void CuadroTexto::mousePressEvent(QMouseEvent* e) {
    QPlainTextEdit::mousePressEvent(e);
    pulsar(e);
}

// The second press of a double click presses the annotation again; the double click itself
// does nothing more.
void CuadroTexto::mouseDoubleClickEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseDoubleClickEvent(e);
    pulsar(e);
}

void CuadroTexto::mouseMoveEvent(QMouseEvent* e) {
    if (pizarra_.arrastre()) {
        // While it is dragged the annotation selects no text.
        pizarra_.moverArrastre(e->globalPosition().toPoint());
        return;
    }
    QPlainTextEdit::mouseMoveEvent(e);
}

void CuadroTexto::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (pizarra_.arrastre()) pizarra_.terminarArrastre(e->globalPosition().toPoint());
}

void CuadroTexto::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    if (cambioDeVentana(e->reason()) || pizarra_.estaCerrada()) return;
    pizarra_.herramientas().Text1_GotFocus(pizarra_, indice_);
    pizarra_.refrescar();
}

void CuadroTexto::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    if (cambioDeVentana(e->reason()) || pizarra_.estaCerrada()) return;
    pizarra_.herramientas().Text1_LostFocus(pizarra_, indice_);
    pizarra_.refrescar();
}

void CuadroTexto::keyPressEvent(QKeyEvent* e) {
    QPlainTextEdit::keyPressEvent(e);
    e->accept();
}

}  // namespace board_window
