#pragma once
// What the board procedures take from the catalogue: a component's row found by its code, the
// picture file a component names, and a new box made from a component's row.

#include <QHash>
#include <QString>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/record.h"

namespace db {
class Database;
}

namespace board {

class BoardModel;
class EstadoPrograma;

// The row of table Componentes whose Codigo is `codigo` (without regard to letter case);
// nothing when there is none.
std::optional<db::Record> buscar_componente(const db::Database& base, const QString& codigo);
// The same, throwing Fallo when there is none.
db::Record componente(const db::Database& base, const QString& codigo);

// The rows of buscar_componente, each code looked up once: for work that names the same few
// components over many boxes or rows. A look-up that throws is not kept.
class ComponentesPorCodigo {
public:
    explicit ComponentesPorCodigo(const db::Database& base) : base_(base) {}
    const std::optional<db::Record>& operator()(const QString& codigo);

private:
    const db::Database& base_;
    QHash<QString, std::optional<db::Record>> vistos_;
};

// One user action's reading of the catalogue: while it lives, each component row, company
// row and acceptance row is read once from the database (db::Lectura) and each picture file
// is looked up and checked once, however many boxes name it. Nested readings share the
// outermost one.
class LecturaCatalogo {
public:
    explicit LecturaCatalogo(const db::Database& base);
    ~LecturaCatalogo();
    LecturaCatalogo(const LecturaCatalogo&) = delete;
    LecturaCatalogo& operator=(const LecturaCatalogo&) = delete;

private:
    db::Lectura lectura_;
};

// The picture of a component: the file named `directorio` in the folder "BMP" of the
// application folder, as a bare name only. Throws Fallo when the name is not a bare file name,
// when the file is missing or when it holds no picture that can be shown.
QString imagen_componente(const QString& ruta_app, const QString& directorio);

// Makes a new box from a row of Componentes: the first free index of the board, hidden, at
// the template's place, with the component's picture and code, and its height and width at the
// previous zoom (a_escala_anterior of Altura and Anchura). Answers the new index. Nothing is
// created when the picture cannot be loaded (Fallo). The caller writes the index into the grid.
int crear_caja(BoardModel& pizarra, EstadoPrograma& estado, const db::Record& componente);

}  // namespace board
