#pragma once
// The editor of one annotation (`Text1`) on the board's drawing surface. It shows the
// annotation's text, font and colours at its place and size, and turns its events into the
// board's annotation tools: a press makes it the current annotation and begins a drag (the
// board's drop moves it), focus in and out show and disable the annotation buttons of the
// toolbar, and its sizing border, shown while it is worked on, resizes it.
//
// Every key typed into it stays with it: none goes on to the board's drawing surface, where
// the board's own key tools would take it.

#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>

namespace board_window {

class Pizarra;

class CuadroTexto : public QPlainTextEdit {
public:
    CuadroTexto(int indice, Pizarra& pizarra, QWidget* padre);

    int indice() const { return indice_; }
    // Shows the annotation's text (its lines apart by CR LF, or as older texts hold them);
    // a text already shown is left as it is, cursor and all. What the user types goes into
    // the annotation with its lines apart by CR LF and marks the board changed.
    void ponerTexto(const QString& texto);
    // The annotation's text as the editor holds it: each break a line feed alone.
    static QString textoParaEditor(const QString& texto);
    // Shows or takes away the sizing border.
    void ponerMarcoTamanyo(bool marco);
    bool marcoTamanyo() const { return marco_; }
    // Width of the sizing border, pixels.
    static constexpr int kAnchoMarco = 5;

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The press inside the text: the annotation's press, in twips from its corner.
    void pulsar(QMouseEvent* e);
    // Edges of the sizing border under a point of this widget (1 left, 2 right, 4 top,
    // 8 bottom); 0 inside.
    int bordesEn(const QPoint& punto) const;
    void redimensionar(const QPoint& global);

    int indice_;
    Pizarra& pizarra_;
    bool marco_ = false;
    int bordes_ = 0;          // edges being dragged while resizing
    QPoint inicio_global_;    // where the resizing began
    QRect inicio_;            // the geometry then
};

}  // namespace board_window
