#pragma once
// The board's printing frames on the screen: the title block `Frame2`, the technical-data
// frame `Frame3` with its measures frame `Frame4`, and the measures frame `Frame5` of a board
// drawn by hand. They are children of the board's drawing surface, so that they lie on the
// board in its own scale, and they stay hidden but while the board prints. They show what
// printing::MarcosDatos holds: captions and texts, places (the frames on the board in board
// millimetres, the controls inside a frame in twips), font sizes and what is visible.
//
// Each widget bears the name of the control it stands for ("Frame3", "Label2",
// "Label3(1)", "Datos_Tecnicos(10)", "alt", ...). A press on `Frame3` or on anything inside it
// reaches `Frame3` itself, which the board drags; the other frames take presses and do
// nothing with them.

#include <QPoint>
#include <QPointF>
#include <map>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QWidget;

namespace printing {
class MarcosDatos;
struct ControlMarco;
struct Marco;
}  // namespace printing

namespace board_window {

class MarcosPizarra {
public:
    // The frames, hidden, on the drawing surface `superficie`.
    explicit MarcosPizarra(QWidget* superficie);

    // Shows the frames as `marcos` holds them, at the board's scale (pixels per board
    // millimetre), the board's origin at the pixel `origen` of the surface. `sitioFrame3`,
    // when set, is where the user has left `Frame3` on the board (millimetres); it stands
    // instead of the frame's place in `marcos`.
    void mostrar(const printing::MarcosDatos& marcos, double pxPorMmX, double pxPorMmY, const QPointF& origen,
                 const std::optional<QPointF>& sitioFrame3);
    // The board's origin moved on the surface by `d` pixels: the frames on the board follow.
    void desplazar(const QPoint& d);

    QWidget* frame3() const;
    // The shown frame under a point of the drawing surface, nullptr when there is none.
    QWidget* frameEn(const QPoint& punto) const;

private:
    QLabel* control(QWidget* padre, const QString& nombre);
    void colocar(QLabel* etiqueta, const printing::ControlMarco& c);
    void colocar(QWidget* frame, const printing::Marco& m, double fx, double fy, const QPointF& origen);

    QFrame* frame2_;
    QGroupBox* frame3_;
    QGroupBox* frame4_;
    QGroupBox* frame5_;
    QLabel* label2_;
    std::map<int, QLabel*> label3_;
    std::map<int, QLabel*> datos_;
    QLabel* etiqueta_alt_;
    QLabel* etiqueta_anc_;
    QLabel* alt_;
    QLabel* anc_;
};

}  // namespace board_window
