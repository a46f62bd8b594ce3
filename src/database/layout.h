#pragma once
// The thirteen tables every database file of the program holds, in creation order, with
// their fields (order, kind, size) and indexes; and the one-table layout of a project
// export file, which holds only the project rows.

#include "platform/db/schema.h"

namespace database {

// The main layout ("Vane.mdb" and every file made from it).
const db::Schema& layout();

// A field of the main layout (its kind, its size: what a box or a listing column must fit).
// Throws db::Error for a table or field the layout does not have.
const db::FieldDef& campoDe(const char* tabla, const QString& campo);

// Table names, as the layout spells them.
namespace tables {
inline constexpr const char* Companyias_Electricas = "Companyias_Electricas";
inline constexpr const char* Componentes = "Componentes";
inline constexpr const char* Componentes_Lineas = "Componentes_Lineas";
inline constexpr const char* Configuracion_Forms = "Configuracion_Forms";
inline constexpr const char* Imprimir_Empresas = "Imprimir_Empresas";
inline constexpr const char* Imprimir_Pizarra = "Imprimir_Pizarra";
inline constexpr const char* Project = "Project";
inline constexpr const char* ImpExp_Project = "ImpExp_Project";
inline constexpr const char* Instalar_SELVANE = "Instalar_SELVANE";
inline constexpr const char* Tipos_De_Componentes = "Tipos_De_Componentes";
inline constexpr const char* Formulas = "Formulas";
inline constexpr const char* Componentes_Adicionales = "Componentes Adicionales";
inline constexpr const char* usuario = "usuario";
}  // namespace tables

}  // namespace database
