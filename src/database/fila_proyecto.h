#pragma once
// One row of table Project as plain data: the fifteen fields of the table, each empty (Null)
// or holding the value read or to be written. What the rows of a project mean is read and
// written by the project store (projects/filas_proyecto.h); the board keeps such rows as they
// were read where it must write them back unchanged.

#include <QDateTime>
#include <QString>
#include <optional>

namespace database {

// One row of table Project. An empty optional is an empty (Null) field.
struct FilaProyecto {
    QString nombre;
    int linea = 0;
    std::optional<QString> empresa;
    std::optional<QString> codigo;
    std::optional<int> pos_x;
    std::optional<int> pos_y;
    std::optional<QDateTime> fecha;
    std::optional<int> fila;
    std::optional<int> columna;
    std::optional<int> escalar;
    std::optional<double> escalar1;
    std::optional<QString> descripcion;
    std::optional<QString> tipo;
    std::optional<double> cantidad;
    std::optional<double> coste;

    bool operator==(const FilaProyecto&) const = default;
};

}  // namespace database
