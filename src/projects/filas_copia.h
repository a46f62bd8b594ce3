#pragma once
// The rows of one project as the project manager's copy (its export and its import,
// copia_proyectos.h) takes them into another table Project.
//
// The export file's table holds less than the main database's (base_exportacion.h): Descripcion
// 50 characters, Tipo 8, Escalar1 a whole number, no Coste. What a box row keeps that such a
// table cannot hold (another program's note in Descripcion, Tipo, Escalar1, Cantidad, Coste),
// and an annotation's font name longer than 8 characters (its "TEXT" row's Tipo) where the
// annotation's own format rows do not keep it (rows an earlier build or another program
// wrote), goes, as the program carries whatever the other columns cannot hold, into the format
// rows that follow the element: a run of its own ahead of the element's own format rows (for
// an annotation, after the rows that continue its text), "FORMATO", "FORMATO1" ... each with
// the next 50 characters of a text of pairs
//     nota=<text>;tipo=<text>;escalar1=<number>;cantidad=<number>;coste=<number>;fin=<n>;
// (only the fields carried, in that order, an annotation's "tipo" alone; in a text "%" is
// written "%25" and ";" "%3B"; n, how many format rows of the element's own follow), which
// ends where a row ends. The element's own format rows follow it, numbered on ("FORMATO2" ...),
// and every row after them takes as many lines more. A copy into a table that holds those
// fields puts them back into the element's row, takes the run away and numbers the rows as
// they were; it puts an annotation's font name its own format rows keep ("fuente") back into
// its row's empty Tipo, as the save writes it there. So a project exported and imported back
// has the rows it had. A copy of the
// program that does not know such runs reads them as format rows of pairs it does not know,
// and passes them over.
//
// A run is put back only where it is whole and well made, carries only what the element's
// kind carries, and the row's own fields it would fill are empty; else the rows stay as they
// are. A value that neither the destination nor the main database's table can hold is not
// carried: the copy refuses it, naming the project and the box.

#include <QString>
#include <QVector>

#include "platform/db/record.h"
#include "platform/db/schema.h"
#include "projects/filas_proyecto.h"

namespace projects {

// Where a row of a project is, for the message of a copy that refuses it: 'El proyecto
// "Alfa", caja SLAR315 (columna 2, fila 3)' for a box row (`buscar` tells a box row that holds
// nothing but a component's code), 'El proyecto "Alfa", línea 6 ("TEXT1")' for another.
QString lugar_de_fila(const FilaProyecto& fila, const BuscarComponente& buscar = {});

// The rows of one project, as read from the source of a copy in Linea order, as they go into a
// table Project laid out as `destino`: what an earlier copy carried in a box's format rows back
// in the box row's fields, then what `destino` cannot hold of a box row carried into them.
// Throws db::Error, after the place of the box (lugar_de_fila), when a project would need more
// lines than a project can have to carry it.
QVector<db::Record> filas_para_copia(const QVector<db::Record>& filas, const db::TableDef& destino,
                                     const BuscarComponente& buscar = {});

}  // namespace projects
