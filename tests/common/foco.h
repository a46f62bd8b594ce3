#pragma once
// Whether a user sees where the keyboard focus of a window stands: the styles draw the focus
// mark of a button, an option or a list only once the window is marked as driven by the
// keyboard, so such a control can hold the focus and show nothing; a box that is typed into
// shows its cursor whenever it holds the focus.

class QWidget;

namespace testing_support {

// The control of `ventana` that holds the keyboard focus, when the window draws it with its
// focus mark; nullptr when nothing in the window shows the focus.
QWidget* focoVisible(const QWidget& ventana);

}  // namespace testing_support
