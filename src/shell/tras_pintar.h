#pragma once
// Steps of the start-up put off until the main window has been painted for the first time, so
// that what the user first sees waits for none of them: the window system shows the window
// (exposes it) and Qt paints it. They run in the order they were added, in one queued call once
// that first paint is done; a step added after it is queued at once.
// A window that is never painted runs none of them: a step that must happen all the same is
// also run by whatever needs its work first.

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace shell {

class TrasPintar : public QObject {
public:
    // Made as a child of `ventana`, it goes with it.
    explicit TrasPintar(QWidget& ventana);

    void agregar(std::function<void()> paso);
    // The window has been painted at least once.
    bool pintada() const { return pintada_; }
    // Steps wait to run.
    bool pendiente() const { return !pasos_.empty(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void lanzar();

    QWidget& ventana_;
    std::vector<std::function<void()>> pasos_;
    bool pintada_ = false;
};

}  // namespace shell
