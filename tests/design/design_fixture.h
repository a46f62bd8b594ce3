#pragma once
// Small catalogues, companies and boards for the norm check and the automatic design.

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "board/board_model.h"
#include "board/program_state.h"
#include "common/fixture.h"
#include "platform/db/database.h"

namespace design_test {

// A component of a test catalogue.
struct Comp {
    QString codigo;
    QString tipo;
    int mono = 0;
    int tri = 0;
    QVariant altura = 300;
    QVariant anchura = 540;
};

// A company of a test catalogue; by default every kind of meter may share a column, no clock,
// no unit required, usable column height 1200 - 300 + 100 = 1000.
struct Cia {
    QString codigo = QStringLiteral("TST");
    QString descripcion = QStringLiteral("Compañía de Prueba");
    QString u_bornes, u_fusibles, u_auxiliar;
    bool p_bornes = false, p_fusibles = false, p_auxiliar = false;
    bool mezclar = true;    // P_Mo_y_Tri_Juntos
    bool tri_ar = false;    // P_TriAr_Juntos
    bool reloj = false;     // Incluir_Reloj
    bool doble = false;     // Incluir_Uni_doble_Tarifa
    bool auxiliar = false;  // Incluir_Uni_Auxiliar
    QVariant alt_max = 1200, alt_min = 300, tol = 100;
};

// An empty database with the ten component types, in a temporary folder that also holds the
// pictures ("BMP/"), which every component added gets.
class Catalogo {
public:
    Catalogo();
    db::Database& db() { return *db_; }
    QString carpeta() const { return carpeta_.path(); }

    // Adds the component with a picture of its own and, when `opcion` is 0 or more, its
    // acceptance row for company `cia`.
    void componente(const Comp& c, int opcion = 2, const QString& cia = QStringLiteral("TST"));
    void compania(const Cia& c);
    void linea(const QString& codigo, const QString& cia, int opcion);
    // Removes the picture of a component, so that loading it fails.
    void quitar_imagen(const QString& codigo);

    // A program state for company `cia` whose application folder is the catalogue's, zoom 100.
    board::EstadoPrograma estado(const QString& cia = QStringLiteral("TST")) const;

private:
    testing_support::TempFolder carpeta_;
    std::unique_ptr<db::Database> db_;
};

// The sample catalogue with its pictures.
class Muestra {
public:
    Muestra();
    db::Database& db() { return base_.db(); }
    board::EstadoPrograma estado(const QString& cia) const;

private:
    testing_support::SampleDatabase base_;
};

// The file name a test component's picture gets.
QString nombre_imagen(const QString& codigo);

// A board whose columns hold boxes of the given components (row 1 first), indexes 1, 2, 3 ...
// in the order given, each 10 x 10 board mm, visible, with a picture named after its code.
board::BoardModel pizarra_de(const std::vector<std::vector<QString>>& columnas);

// The board's columns as component codes and as box indexes, rows from the bottom.
using Etiquetas = std::vector<std::vector<QString>>;
Etiquetas etiquetas(const board::BoardModel& pizarra);
std::vector<std::vector<int>> indices(const board::BoardModel& pizarra);

}  // namespace design_test
