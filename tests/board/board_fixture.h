#pragma once
// Small boards and a small catalogue for the board tests.

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

#include "board/board_model.h"
#include "board/program_state.h"
#include "common/fixture.h"
#include "platform/db/database.h"

namespace board_test {

// The grid as lists of box indexes, one list per column in use, rows from the bottom.
using Columnas = std::vector<std::vector<int>>;
Columnas columnas(const board::BoardModel& pizarra);

// A box to put on a test board.
struct CajaPrueba {
    double left, top, width, height;
    QString tag = QStringLiteral("CM4");
};

// A board whose columns hold the given boxes (row 1 first), indexes 1, 2, 3 ... in the order
// given; every box visible with a picture.
board::BoardModel pizarra_con(std::initializer_list<std::initializer_list<CajaPrueba>> cols);

// A board of `n` columns of `filas` boxes each, laid out side by side: column k starts at
// 10 + 20 (k - 1), boxes 20 wide and 10 high, the bottom line at 195.
board::BoardModel pizarra_regular(int n, int filas);

// A catalogue database in a temporary folder that also holds the pictures ("BMP/"):
//   CM4   type M   4 single-phase    500 x 250 mm   cm4.bmp
//   CT2   type T   2 three-phase     500 x 250 mm   ct2.bmp
//   CAR   type AR  active/reactive   300 x 250 mm   car.bmp
//   CARMIN type "ar" (lower case)    300 x 250 mm   car.bmp
//   CF    type F   fuse unit         540 x 540 mm   cf.bmp
//   SINBMP type B  its picture file is missing
//   ROTO  type B  its picture file holds no picture
//   NULOS type M  empty counts       500 x 250 mm   cm4.bmp
class Catalogo {
public:
    Catalogo();
    db::Database& db() { return *db_; }
    QString carpeta() const { return carpeta_.path(); }
    // A program state whose application folder is the catalogue's folder.
    board::EstadoPrograma estado() const;

private:
    testing_support::TempFolder carpeta_;
    std::unique_ptr<db::Database> db_;
};

}  // namespace board_test
