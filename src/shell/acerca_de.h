#pragma once
// The about box `Acerca_De` ("Vortelin 2"): the product's picture with the manufacturer's
// logo and an "Aceptar" button, the only way to close it (Escape presses it). It always opens
// centred, with its focus shown on the button; on closing it stores its position (left and top
// only) in its row of Configuracion_Forms when that row exists, and shows "Listo".

#include <QDialog>

class QPushButton;

namespace board {
class EstadoPrograma;
}

namespace shell {

class PanelImagen;

inline const QString kCaptionAcercaDe = QStringLiteral("Vortelin 2");

class Acerca_De : public QDialog {
    Q_OBJECT
public:
    explicit Acerca_De(board::EstadoPrograma& estado, QWidget* parent = nullptr);

    // The load: the logo file in place of the built-in picture, or no picture at all when the
    // file is missing; a file that cannot be read leaves the picture as it was.
    void Form_Load();
    // "Aceptar": the unload, then the box closes.
    void Command3D1_Click();
    // The unload: the position stored, "Listo" in the status line.
    void Form_Unload();

    PanelImagen* Imagen() const { return imagen_; }
    QPushButton* Command3D1() const { return aceptar_; }

    // The window system's close does not close the box, nor does the dialog's own rejection:
    // Escape presses "Aceptar", which runs the unload.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    board::EstadoPrograma& estado_;
    PanelImagen* imagen_;
    QPushButton* aceptar_;
    bool cerrando_ = false;
};

}  // namespace shell
