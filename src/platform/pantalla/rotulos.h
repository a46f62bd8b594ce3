#pragma once
// Captions as wide as their text in the font in use, in windows laid out control by control
// at fixed places: fonts differ from machine to machine, and a caption sized for one font
// is cut or runs into its box in another.

class QWidget;

namespace pantalla {

// Each time `ventana` is shown, each caption (label, check box, option button) that its text
// does not fit is widened to its text; the controls to its right on its row move right as
// much, and the frame or window that holds them grows to keep them. Controls that a layout
// places are left to it.
void rotulosALaMedida(QWidget& ventana);

// The same, once and now.
void ajustarRotulos(QWidget& ventana);

}  // namespace pantalla
