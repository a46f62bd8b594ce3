#pragma once
// Small catalogues for the distribution database, the distribution dialog and the catalogue
// import: three companies with their component lines, formulas, additional components,
// component types and projects, written row by row so that every case can see what it holds.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/db/database.h"

namespace distribucion {

// Companies "AAA", "BBB" and "CCC". Components: "C1" accepted by AAA and BBB, "C2" by CCC,
// "C4" by BBB, "C3" by nobody. Two formulas, two additional components, two component types.
// Projects (name / line / company): "SLSL uno" 1 and 2 / AAA, "slsl dos" / AAA,
// "xSLSL" / AAA, "Otro" / AAA, "SLSL tres" / BBB, "SLSL cuatro" / CCC.
void llenarCatalogo(db::Database& base);

// A selection row of Instalar_SELVANE.
void seleccion(db::Database& base, const QString& etiqueta, const QString& codigo, const QString& activa);

// The layout with changes made to its tables (renamed, reordered or missing fields, a table
// left out), for files of another layout.
db::Schema esquemaCambiado(const std::function<void(QVector<db::TableDef>&)>& cambio);
db::TableDef& tablaDe(QVector<db::TableDef>& tablas, const QString& nombre);

// Every row of every table of the layout, one line each, to compare a file before and after.
QStringList volcado(const db::Database& base);

// The values of one column of a table, in stored order, as text.
QStringList columna(const db::Database& base, const QString& tabla, const QString& campo);

}  // namespace distribucion
