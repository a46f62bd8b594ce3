#pragma once
// The splash window `Intro`: the program's banner, its picture with the manufacturer's logo
// above it, a credit line and "Aceptar". It shows over the main window once the start-up has
// run, with its focus shown on "Aceptar", is not modal, and closes only through its "Aceptar"
// (which Enter, Space and Escape press). The steps of its load that start the program are
// AplicacionVortelin::iniciar's.

#include <QWidget>

class QLabel;
class QPushButton;

namespace shell {

class PanelImagen;

inline const QString kBanner = QStringLiteral("VORTELIN VERSIÓN  2006");

class Intro : public QWidget {
    Q_OBJECT
public:
    explicit Intro(QWidget* parent = nullptr);

    // Centred on the screen.
    void centrar();
    // The logo "BMP/QZ.BMP" under `rutaApp` into `Image1`; without it `Image1` is cleared and
    // the built-in picture shows.
    void cargarLogo(const QString& rutaApp);

    void Command1_Click();

    QLabel* Panel3D2() const { return banner_; }
    PanelImagen* Panel3D1() const { return imagenes_; }
    QLabel* Panel3D4() const { return credito_; }
    QPushButton* Command1() const { return ok_; }

private:
    QLabel* banner_;
    PanelImagen* imagenes_;
    QLabel* credito_;
    QPushButton* ok_;
};

}  // namespace shell
