#pragma once
// The picture area of the splash and the about box: a built-in picture and, above it, the
// logo file, both stretched over the whole area. Either may be empty.

#include <QPixmap>
#include <QWidget>

namespace shell {

class PanelImagen : public QWidget {
    Q_OBJECT
public:
    explicit PanelImagen(QWidget* parent = nullptr);

    // The built-in picture as `Imagen`, drawn at the area's size.
    void ponerFondoIncorporado();
    void ponerFondo(const QPixmap& imagen);    // `Imagen`
    void ponerEncima(const QPixmap& imagen);   // `Image1`
    // What `Imagen` shows now (the built-in picture at the area's size included).
    QPixmap fondo() const;
    bool fondoIncorporado() const { return incorporado_; }
    const QPixmap& encima() const { return encima_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool incorporado_ = false;
    mutable QPixmap fondo_;
    QPixmap encima_;
};

// The logo "QZ.BMP" of the picture folder under `rutaApp`, or nothing when the file is
// missing or holds no picture.
QPixmap logoFabricante(const QString& rutaApp);
// Reads that logo ahead, on any thread (the start-up's own reading thread); the next
// `logoFabricante` of the same folder takes the picture from there, once, when the file is
// still the one read. Without it, or for another file, `logoFabricante` reads the file.
void adelantarLogo(const QString& rutaApp);

}  // namespace shell
