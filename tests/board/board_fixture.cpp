/*
 * Builds the boards and the catalogue shared by the board tests. A board is filled box by box,
 * with each grid cell set to its box's index and each column's row count set. The catalogue writes
 * an empty database with the program's layout into a temporary folder, adds small pictures and one
 * file that holds no picture, then inserts eight component rows pointing at them. Its program
 * state names that same folder as the application folder.
 */
#include "board_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "database/layout.h"

namespace board_test {

using board::BoardModel;

// Reads columns 1 to num_columnas, each from row 1 up to its own row count, so a board from
// pizarra_regular(2, 2) reads {{1, 2}, {3, 4}}.
Columnas columnas(const BoardModel& pizarra) {
    Columnas r;
    const auto& g = pizarra.rejilla;
    for (int c = 1; c <= g.num_columnas; ++c) {
        std::vector<int> col;
        for (int f = 1; f <= g.filas_columna(c); ++f) col.push_back(g.matriz(f, c));
        r.push_back(col);
    }
    return r;
}

// Indexes run on across columns: a column of two boxes then a column of one give boxes 1 and 2 in
// column 1 and box 3 in column 2; the inner area is always 400 by 200.
BoardModel pizarra_con(std::initializer_list<std::initializer_list<CajaPrueba>> cols) {
    BoardModel p;
    int indice = 0;
    int c = 0;
    for (const auto& col : cols) {
        ++c;
        int f = 0;
        for (const CajaPrueba& cp : col) {
            ++f;
            ++indice;
            board::Caja& caja = p.crear_imagen(indice);
            caja.left = cp.left;
            caja.top = cp.top;
            caja.width = cp.width;
            caja.height = cp.height;
            caja.tag = cp.tag;
            caja.visible = true;
            caja.imagen = QStringLiteral("cm4.bmp");
            p.rejilla.matriz(f, c) = indice;
        }
        p.rejilla.filas_columna(c) = f;
    }
    p.rejilla.num_columnas = c;
    p.ancho_interior = 400;
    p.alto_interior = 200;
    return p;
}

BoardModel pizarra_regular(int n, int filas) {
    BoardModel p;
    int indice = 0;
    for (int c = 1; c <= n; ++c) {
        for (int f = 1; f <= filas; ++f) {
            ++indice;
            board::Caja& caja = p.crear_imagen(indice);
            caja.left = 10 + 20 * (c - 1);
            caja.width = 20;
            caja.height = 10;
            // Row f's top sits 10 f above 195, so with a height of 10, row 1 spans 185 to 195 and
            // each higher row stacks on the one below.
            caja.top = 195 - 10 * f;
            caja.tag = QStringLiteral("CM4");
            caja.visible = true;
            caja.imagen = QStringLiteral("cm4.bmp");
            p.rejilla.matriz(f, c) = indice;
        }
        p.rejilla.filas_columna(c) = filas;
    }
    p.rejilla.num_columnas = n;
    p.ancho_interior = 400;
    p.alto_interior = 200;
    return p;
}

namespace {

void dibujar(const QString& ruta) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::gray);
    img.save(ruta, "BMP");
}

}  // namespace

Catalogo::Catalogo() {
    const QString ruta = carpeta_.file("Vane.mdb");
    testing_support::makeEmptyDatabase(ruta);
    db_ = db::Database::open(ruta, database::layout());
    QDir(carpeta_.path()).mkpath("BMP");
    const QString bmp = carpeta_.file("BMP");
    dibujar(bmp + "/cm4.bmp");
    dibujar(bmp + "/CT2.BMP");   // found without regard to letter case
    dibujar(bmp + "/car.bmp");
    dibujar(bmp + "/cf.bmp");
    // A file under a picture's name that holds plain text, for the ROTO row.
    QFile roto(bmp + "/roto.bmp");
    roto.open(QIODevice::WriteOnly);
    roto.write("esto no es una imagen");
    roto.close();

    struct Fila {
        const char* codigo;
        const char* tipo;
        QVariant mono, tri;
        int alto, ancho;
        const char* dir;
    };
    const Fila filas[] = {
        {"CM4", "M", 4, 0, 500, 250, "cm4.bmp"},    {"CT2", "T", 0, 2, 500, 250, "ct2.bmp"},
        {"CAR", "AR", 0, 0, 300, 250, "car.bmp"},   {"CARMIN", "ar", 0, 0, 300, 250, "car.bmp"},
        {"CF", "F", 0, 0, 540, 540, "cf.bmp"},      {"SINBMP", "B", 0, 0, 100, 250, "nohay.bmp"},
        {"ROTO", "B", 0, 0, 100, 250, "roto.bmp"},  {"NULOS", "M", QVariant(), QVariant(), 500, 250, "cm4.bmp"},
    };
    // Each row fills the same seven columns; only NULOS leaves both counts null.
    for (const Fila& f : filas) {
        db_->insert(database::tables::Componentes,
                    db::Record({"Codigo", "Tipo_Componente", "N_Conta_Monofasicos", "N_Conta_Trifasicos", "Altura",
                                "Anchura", "Directorio"},
                               {f.codigo, f.tipo, f.mono, f.tri, f.alto, f.ancho, f.dir}));
    }
}

board::EstadoPrograma Catalogo::estado() const {
    board::EstadoPrograma e;
    e.ruta_app = carpeta_.path();
    e.escalar = QStringLiteral("100");
    e.escalar_old = QStringLiteral("100");
    return e;
}

}  // namespace board_test
