/*
 * Builds the board's printing frames as child widgets of a drawing surface and lays them out from
 * a printing::MarcosDatos. The constructor creates everything hidden, with Frame4 nested inside
 * Frame3, and one mouse-transparent label per control, kept in maps keyed by control index.
 * mostrar places the three outer frames in surface pixels from board millimetres, then places
 * Frame4 and every label from twips, and finally shows and raises the frames marked visible.
 * desplazar and frameEn touch only Frame2, Frame3 and Frame5, because Frame4 moves with its
 * parent.
 */
#include "board_window/marcos_pizarra.h"

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <cmath>

#include "platform/sheet/sheet.h"
#include "printing/marcos_datos.h"

namespace board_window {

namespace {

// Text colour of Label2 and Datos_Tecnicos(10), set through their WindowText palette role in the
// constructor.
const QColor kRojo(255, 0, 0);

void ponerTamanyo(QWidget* w, double puntos, bool negrita) {
    QFont f = w->font();
    // A size of zero or less falls back to 8.25 points, so a control stored without a size keeps a
    // usable font.
    f.setPointSizeF(puntos > 0 ? puntos : 8.25);
    f.setBold(negrita);
    w->setFont(f);
}

// A place inside a frame, in whole twips.
QRect enTwips(double left, double top, double ancho, double alto) {
    // Each value is rounded to the nearest integer, halves away from zero: a left of 120.5 gives
    // 121.
    return QRect(int(std::lround(left)), int(std::lround(top)), int(std::lround(ancho)), int(std::lround(alto)));
}

// A frame: opaque, so that the boxes under it do not show through.
void prepararFrame(QWidget* frame, const QString& nombre) {
    frame->setObjectName(nombre);
    frame->setAutoFillBackground(true);
    // Stays hidden until mostrar shows the frames the data marks visible.
    frame->hide();
}

}  // namespace

MarcosPizarra::MarcosPizarra(QWidget* superficie) {
    frame2_ = new QFrame(superficie);
    frame2_->setFrameShape(QFrame::Box);
    prepararFrame(frame2_, QStringLiteral("Frame2"));
    frame3_ = new QGroupBox(superficie);
    prepararFrame(frame3_, QStringLiteral("Frame3"));
    // As a child of Frame3, Frame4's geometry is relative to Frame3, and it moves whenever Frame3
    // is dragged or shifted.
    frame4_ = new QGroupBox(frame3_);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    // Not hidden here: Frame4 is seen only while Frame3 is, and mostrar sets its own visibility
    // from frame4.visible.
    frame4_->setAutoFillBackground(true);
    frame5_ = new QGroupBox(superficie);
    prepararFrame(frame5_, QStringLiteral("Frame5"));
    QFont arial = frame5_->font();
    // Frame5's labels inherit this family. colocar later changes only their size and weight.
    arial.setFamily(sheet::familiaReal(QStringLiteral("Arial")));
    arial.setPointSizeF(8.25);
    arial.setBold(true);
    frame5_->setFont(arial);

    // The title frame and the measures frame of a board drawn by hand keep their presses.
    frame2_->setAttribute(Qt::WA_NoMousePropagation);
    frame5_->setAttribute(Qt::WA_NoMousePropagation);
    // Everything inside the data frame lets its presses through to the frame, which is dragged.
    frame4_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label2_ = control(frame2_, QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    // The maps hold only the indices created here, and mostrar asks MarcosDatos for exactly these.
    for (int i : {0, 7}) label3_[i] = control(frame2_, QStringLiteral("Label3(%1)").arg(i));
    for (int i : {0, 1}) datos_[i] = control(frame2_, QStringLiteral("Datos_Tecnicos(%1)").arg(i));
    for (int i : {1, 2, 3}) label3_[i] = control(frame3_, QStringLiteral("Label3(%1)").arg(i));
    for (int i : {2, 3, 4, 10, 11}) datos_[i] = control(frame3_, QStringLiteral("Datos_Tecnicos(%1)").arg(i));
    datos_[10]->setWordWrap(true);
    datos_[10]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    datos_[11]->setAlignment(Qt::AlignCenter);
    for (int i : {5, 6}) label3_[i] = control(frame4_, QStringLiteral("Label3(%1)").arg(i));
    for (int i : {6, 7}) datos_[i] = control(frame4_, QStringLiteral("Datos_Tecnicos(%1)").arg(i));
    etiqueta_alt_ = control(frame5_, QStringLiteral("etiqueta_alt"));
    etiqueta_anc_ = control(frame5_, QStringLiteral("etiqueta_anc"));
    alt_ = control(frame5_, QStringLiteral("alt"));
    anc_ = control(frame5_, QStringLiteral("anc"));

    for (QLabel* rojo : {label2_, datos_[10]}) {
        QPalette p = rojo->palette();
        p.setColor(QPalette::WindowText, kRojo);
        rojo->setPalette(p);
    }
}

// Each label is owned by its parent frame and deleted with it. Being mouse-transparent, it passes
// every press to that frame.
QLabel* MarcosPizarra::control(QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QWidget* MarcosPizarra::frame3() const { return frame3_; }

QWidget* MarcosPizarra::frameEn(const QPoint& punto) const {
    // Frame3 is tested first, so where it overlaps another frame, the frame the board drags wins.
    // The point is in surface coordinates, the same ones geometry() uses.
    for (QWidget* f : {static_cast<QWidget*>(frame3_), static_cast<QWidget*>(frame2_), static_cast<QWidget*>(frame5_)})
        if (!f->isHidden() && f->geometry().contains(punto)) return f;
    return nullptr;
}

void MarcosPizarra::colocar(QLabel* etiqueta, const printing::ControlMarco& c) {
    etiqueta->setText(c.texto);
    ponerTamanyo(etiqueta, c.tamanyo, c.negrita);
    const QRect twips = enTwips(c.left, c.top, c.ancho, c.alto);
    // A width or height of zero or less means the label is sized to its text, and only the
    // top-left of the twips rectangle is used.
    if (c.ancho > 0 && c.alto > 0) {
        etiqueta->setGeometry(sheet::aPixeles(twips, etiqueta));
    } else {
        // A caption sized to its text.
        etiqueta->adjustSize();
        etiqueta->move(sheet::aPixeles(twips, etiqueta).topLeft());
    }
    etiqueta->setVisible(c.visible);
}

void MarcosPizarra::colocar(QWidget* frame, const printing::Marco& m, double fx, double fy, const QPointF& origen) {
    // Example: origen (10,20), fx = fy = 2, left 5, top 7.5, ancho 100, alto 50 gives the
    // rectangle (20,35,200,100).
    frame->setGeometry(QRectF(origen.x() + m.left * fx, origen.y() + m.top * fy, m.ancho * fx, m.alto * fy).toRect());
}

void MarcosPizarra::desplazar(const QPoint& d) {
    for (QWidget* frame : {static_cast<QWidget*>(frame2_), static_cast<QWidget*>(frame3_), static_cast<QWidget*>(frame5_)})
        frame->move(frame->pos() + d);
}

void MarcosPizarra::mostrar(const printing::MarcosDatos& marcos, double pxPorMmX, double pxPorMmY, const QPointF& origen,
                            const std::optional<QPointF>& sitioFrame3) {
    // The frames on the board, in board millimetres.
    colocar(frame2_, marcos.frame2, pxPorMmX, pxPorMmY, origen);
    // A copy, so that the user's place replaces only left and top while the size still comes from
    // marcos.
    printing::Marco datos = marcos.frame3;
    if (sitioFrame3) {
        datos.left = sitioFrame3->x();
        datos.top = sitioFrame3->y();
    }
    colocar(frame3_, datos, pxPorMmX, pxPorMmY, origen);
    colocar(frame5_, marcos.frame5, pxPorMmX, pxPorMmY, origen);
    frame3_->setTitle(marcos.frame3.caption);
    frame5_->setTitle(marcos.frame5.caption);
    // Only the point size changes and the current bold flag is kept. Frame5 keeps the 8.25-point
    // bold font from the constructor.
    ponerTamanyo(frame3_, marcos.frame3.tamanyo, frame3_->font().bold());

    // The measures frame inside the data frame, in twips.
    frame4_->setTitle(marcos.frame4.caption);
    ponerTamanyo(frame4_, marcos.frame4.tamanyo, frame4_->font().bold());
    const printing::Marco& f4 = marcos.frame4;
    // These twips are relative to Frame3, Frame4's parent.
    frame4_->setGeometry(sheet::aPixeles(enTwips(f4.left, f4.top, f4.ancho, f4.alto), frame4_));
    frame4_->setVisible(marcos.frame4.visible);

    colocar(label2_, marcos.label2);
    for (auto& [i, l] : label3_) colocar(l, marcos.label3(i));
    for (auto& [i, d] : datos_) colocar(d, marcos.datos_tecnicos(i));
    colocar(etiqueta_alt_, marcos.etiqueta_alt);
    colocar(etiqueta_anc_, marcos.etiqueta_anc);
    colocar(alt_, marcos.alt);
    colocar(anc_, marcos.anc);

    // Shown above the boxes and the annotations.
    const std::pair<QWidget*, bool> frames[] = {
        {frame2_, marcos.frame2.visible}, {frame3_, marcos.frame3.visible}, {frame5_, marcos.frame5.visible}};
    // Raised in the order Frame2, Frame3, Frame5, so where visible frames overlap, Frame5 ends on
    // top.
    for (const auto& [frame, visible] : frames) {
        frame->setVisible(visible);
        if (visible) frame->raise();
    }
}

}  // namespace board_window
