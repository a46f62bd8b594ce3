/*
 * Gives the printing tests a board window and ready boards. The window logs every command text,
 * and its handler runs only on a changed one. Entorno draws the sample pictures into its folder
 * and points the program state there, so boxes find their pictures. Boards come from the automatic
 * designer or are placed by hand box by box; project rows are written straight to the database.
 */
#include "printing_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

#include "board/catalogo.h"
#include "board/conmutadores_modelo.h"
#include "board/layout_ops.h"
#include "design/disenyo.h"
#include "platform/db/database.h"
#include "platform/prompts/status.h"
#include "sample.h"

namespace printing_test {

void PizarraPrueba::escribirActuar(const QString& texto) {
    escritos << texto;
    // Only a text that differs from the last one stored runs the handler, so the same command sent
    // twice in a row reaches the status line once.
    if (texto == modelo_.actuar) return;
    modelo_.actuar = texto;
    prompts::mensaje_estado(QStringLiteral("Opción Insertar / Mover Objetos SELVANE"), 0);
}

Entorno::Entorno() {
    sample::drawBitmaps(QDir(base_.folder()).filePath(QStringLiteral("BMP")));
    estado.ruta_app = base_.folder();
    estado.cia = QStringLiteral("ENX");
    estado.escalar = QStringLiteral("100");
    estado.escalar_old = QStringLiteral("100");
    estado.automatico = {true, false};
    estado.x1 = QStringLiteral("0");
    estado.y1 = QStringLiteral("0");
    estado.nom_archiold.clear();
}

board::BoardModel Entorno::disenyar(int mono, int tri, int ar, double alto, double ancho) {
    board::BoardModel p;
    p.preparar_apertura();
    p.ancho_interior = ancho;
    p.alto_interior = alto;
    p.elementos = {QString::number(mono), QString::number(tri), QString::number(ar)};
    // The meter total is the sum of the counts: 2, 1, 0 gives "3".
    p.cap_element = QString::number(mono + tri + ar);
    p.label4 = QStringLiteral("Verdadero");
    p.compania = estado.cia;
    board::ConmutadoresModelo conmutadores(p, estado);
    // EXPECT rather than ASSERT, so a failed design still returns a board and the test goes on.
    const bool hecho = design::disenyo_automatico(p, estado, db(), conmutadores);
    EXPECT_TRUE(hecho) << "the automatic design failed";
    EXPECT_TRUE(board::ordenar_cajas(p, estado));
    for (int i : p.indices_imagen()) p.imagen(i).visible = true;
    return p;
}

int Entorno::poner_caja(board::BoardModel& p, const QString& codigo, double left, double top, double width,
                        double height) {
    const auto fila = board::buscar_componente(db(), codigo);
    // Takes the lowest unused index: with boxes 1 and 3 present, the new box gets 2.
    int i = 1;
    while (p.existe_imagen(i)) ++i;
    board::Caja& c = p.crear_imagen(i);
    c.tag = codigo;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.visible = true;
    // A code missing from the catalogue still gets a picture, the fixed bitmap.
    c.imagen = fila ? board::imagen_componente(estado.ruta_app, fila->text(QStringLiteral("Directorio")))
                    : board::imagen_componente(estado.ruta_app, QStringLiteral("SL540_4K.BMP"));
    return i;
}

void Entorno::guardar_proyecto(const QString& nombre, const QDateTime& fecha) {
    db().exec(QStringLiteral("INSERT INTO {Project} ({Project:Nombre}, {Project:Linea}, {Project:Empresa}, "
                             "{Project:Fecha}) VALUES (?, 1, ?, ?)"),
              {nombre, estado.cia, fecha.isValid() ? QVariant(db::dateToStored(fecha)) : QVariant()});
}

board::BoardModel pizarra_a_mano(Entorno& e) {
    board::BoardModel p;
    p.preparar_apertura();
    p.ancho_interior = 300;
    p.alto_interior = 150;
    p.cap_element = QStringLiteral("0");
    p.label4 = QStringLiteral("Falso");
    const int a = e.poner_caja(p, QStringLiteral("SL540/4K"), 10, 50, 19.44, 10.8);
    const int b = e.poner_caja(p, QStringLiteral("SLT540/2K"), 29.44, 47.84, 19.44, 12.96);
    // Each box is alone in its column: a in row 1 of column 1, b in row 1 of column 2.
    p.rejilla.matriz(1, 1) = a;
    p.rejilla.filas_columna(1) = 1;
    p.rejilla.matriz(1, 2) = b;
    p.rejilla.filas_columna(2) = 1;
    p.rejilla.num_columnas = 2;
    return p;
}

}  // namespace printing_test
