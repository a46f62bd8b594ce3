// The board as it is drawn with the tools at work: a selected box with its border, a box of
// the multi-selection, the outline, and an annotation with its text and colours.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>
#include <QPlainTextEdit>

#include "board_window/cuadro_texto.h"

#include "prueba_herramientas.h"

namespace bw_test {
namespace {

using board_window::Pizarra;

class Dibujo : public PruebaHerramientas {};

// Whether a pixel of that colour lies within one pixel of `punto` (the edges of a drawing
// fall on either side of a fractional position).
bool hayCerca(const QImage& img, const QPoint& punto, const QColor& color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.pixelColor(punto + QPoint(dx, dy)) == color) return true;
    return false;
}

TEST_F(Dibujo, SeleccionMarcoYAnotacion) {
    Pizarra* p = pizarra();
    p->resize(700, 520);
    p->Form_Resize();
    const Columnas c = columnas(p, {{"SLF540", "SL540/4K", "SL540/4K", "SLB540"}, {"SLF540", "SL315/2K", "SLB540"}});
    auto& m = p->modelo();
    h().Imagen_MouseDown(*p, c[1][1], 1, 1, 0, 0);   // listed
    h().Imagen_Click(*p, c[0][2]);                   // selected
    moverA(p, 15, 15);
    p->escribirActuar("0");
    p->escribirActuar("11");   // the outline at the mouse point
    ASSERT_TRUE(m.marco_dibujado);
    moverA(p, 100, 20);
    p->pulsarCommand(2);       // an annotation at the mouse point
    board::Anotacion& a = m.texto(1);
    a.texto = QStringLiteral("Acometida\nLínea general");
    a.color_fondo = 0x80FFFF;  // light yellow
    const QImage img = p->dibujo();
    img.save(QDir::temp().filePath(QStringLiteral("pizarra_herramientas.png")));

    const double fx = p->pxPorMmX(), fy = p->pxPorMmY();
    const QColor fondo = p->lienzo()->palette().color(QPalette::Window);
    // The annotation's background inside its frame.
    EXPECT_EQ(img.pixelColor(QPointF((a.left + a.width - 3) * fx, (a.top + a.height - 2) * fy).toPoint()),
              QColor(0xFF, 0xFF, 0x80));
    // The border of the selected box and of the listed one: black on their left edge.
    for (int i : {c[0][2], c[1][1]}) {
        const board::Caja& caja = m.imagen(i);
        EXPECT_TRUE(hayCerca(img, QPointF(caja.left * fx, (caja.top + caja.height / 2) * fy).toPoint(), Qt::black)) << i;
    }
    // The outline inverts the board under it.
    const QPoint borde = QPointF((m.marco_x + m.ancho_sel / 2.0) * fx, m.marco_y * fy).toPoint();
    const QColor invertido(255 - fondo.red(), 255 - fondo.green(), 255 - fondo.blue());
    EXPECT_TRUE(hayCerca(img, borde, invertido));
    EXPECT_EQ(img.pixelColor(borde + QPoint(0, 4)), fondo);
    // Neither box nor outline where nothing was drawn.
    EXPECT_EQ(img.pixelColor(QPointF(5 * fx, 100 * fy).toPoint()), fondo);
}

// An annotation being worked on shows its sizing border; while it is dragged the board draws
// its outline at the pointer.
TEST_F(Dibujo, BordeDeTamanyoYArrastre) {
    Pizarra* p = pizarra();
    p->resize(500, 300);
    moverA(p, 20, 20);
    p->pulsarCommand(2);
    p->modelo().texto(1).texto = QStringLiteral("Nota");
    p->refrescar();
    QPlainTextEdit* e = p->cuadroTexto(1);
    raton(e->viewport(), QEvent::MouseButtonPress, QPoint(10, 5));
    const QPoint hasta = px(p, 60, 50);
    raton(e->viewport(), QEvent::MouseMove, e->viewport()->mapFromGlobal(p->lienzo()->mapToGlobal(hasta)), Qt::LeftButton);
    EXPECT_EQ(e->frameWidth(), board_window::CuadroTexto::kAnchoMarco);
    const QImage img = p->dibujo();
    img.save(QDir::temp().filePath(QStringLiteral("pizarra_arrastre.png")));
    // The dragged outline's left edge, less the grab offset from the pointer.
    const auto& m = p->modelo();
    const QPoint esquina = QPointF(hasta.x() - m.desplaz_x * p->pxPorMmX(), hasta.y() - m.desplaz_y * p->pxPorMmY()).toPoint();
    int oscuros = 0;
    for (int dy = 0; dy < 20; ++dy)
        if (hayCerca(img, esquina + QPoint(0, dy), Qt::black)) ++oscuros;
    EXPECT_GT(oscuros, 5);
    raton(e->viewport(), QEvent::MouseButtonRelease, e->viewport()->mapFromGlobal(p->lienzo()->mapToGlobal(hasta)));
}

// The memory the program holds in its pages, in bytes.
qint64 memoriaResidente() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> campos = f.readAll().split(' ');
    return campos.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// A box many times larger than the view (a tall component at a high zoom) shows its picture
// where it shows, and no picture of the box's whole size is made for it.
TEST_F(Dibujo, UnaCajaMayorQueLaVistaSeDibujaSoloDondeSeVe) {
    QTemporaryDir carpeta;
    QImage roja(20, 20, QImage::Format_RGB32);
    roja.fill(Qt::red);
    const QString fichero = carpeta.filePath(QStringLiteral("roja.bmp"));
    ASSERT_TRUE(roja.save(fichero));
    Pizarra* p = pizarraManual();
    p->resize(400, 300);
    // About 8,300 pixels a side: its whole picture would take some 270 MB.
    const int n = cajaEn(p, 0, 0, 2200, 2200);
    p->modelo().imagen(n).imagen = fichero;
    p->refrescar();
    QWidget* vista = p->lienzo()->parentWidget();
    const qint64 antes = memoriaResidente();
    const QImage img = vista->grab().toImage();
    EXPECT_LT(memoriaResidente() - antes, 64 << 20);
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(Qt::red));
}

}  // namespace
}  // namespace bw_test
