/*
 * Builds the table definitions that every database file of the program is created from, and looks
 * up single fields in them. Small helpers turn a name into a field or index definition of a fixed
 * kind. build() adds the tables one after another, and layout() keeps the result in a
 * function-local static, so every caller shares one Schema. campoDe reads that same Schema, so a
 * table or field added in build() becomes visible to it with no other change.
 */
#include "database/layout.h"

#include "platform/db/error.h"

namespace database {

using db::FieldDef;
using db::IndexDef;
using db::Kind;
using db::TableDef;

namespace {

// Only text fields carry a size; the other helpers pass 0. In every table below, the fields marked
// as key are exactly the ones listed in that table's primary() index.
FieldDef text(const char* n, int size, bool key = false) { return FieldDef{n, Kind::Text, size, key}; }
FieldDef yesno(const char* n) { return FieldDef{n, Kind::YesNo, 0, false}; }
FieldDef byte(const char* n) { return FieldDef{n, Kind::Byte, 0, false}; }
FieldDef integer(const char* n, bool key = false) { return FieldDef{n, Kind::Integer, 0, key}; }
FieldDef dbl(const char* n) { return FieldDef{n, Kind::Double, 0, false}; }
FieldDef currency(const char* n) { return FieldDef{n, Kind::Currency, 0, false}; }
FieldDef datetime(const char* n) { return FieldDef{n, Kind::DateTime, 0, false}; }

// Every primary index gets the name "PrimaryKey", which placement.cpp passes to setIndex before it
// seeks a window caption. secondary() leaves both flags false.
IndexDef primary(QStringList fields) { return IndexDef{"PrimaryKey", fields, true, true}; }
IndexDef secondary(const char* name, QStringList fields) { return IndexDef{name, fields, false, false}; }

db::Schema build() {
    db::Schema s;
    s.add(TableDef{tables::Companyias_Electricas,
                   {text("Codigo", 3, true), text("Descripcion", 35), text("U_Bornes_Reco", 12),
                    text("U_Fusibles_Reco", 12), text("U_Auxiliar_Reco", 12), yesno("P_Bornes_Reco"),
                    yesno("P_Fusibles_Reco"), yesno("P_Auxiliar_Reco"), yesno("P_Mo_y_Tri_Juntos"),
                    yesno("Incluir_Reloj"), yesno("Incluir_Uni_doble_Tarifa"), yesno("Incluir_Uni_Auxiliar"),
                    integer("Alt_Max_Columna"), integer("Alt_Min_Suelo"), integer("Tol_Contador"),
                    yesno("P_Num_Mono"), yesno("P_Num_Tri"), yesno("P_Uni_Act_Rea"), text("Directorio", 255),
                    yesno("P_TriAr_Juntos")},
                   {primary({"Codigo"})}});
    // The secondary index on Codigo_QZ lets components be found by that code as well as by Codigo.
    s.add(TableDef{tables::Componentes,
                   {text("Codigo", 12, true), text("Descripcion", 50), text("Tipo_Componente", 3),
                    byte("N_Conta_Monofasicos"), byte("N_Conta_Trifasicos"), text("Codigo_QZ", 9),
                    text("Directorio", 25), integer("Altura"), integer("Anchura"), dbl("Coste")},
                   {primary({"Codigo"}), secondary("Codigo_QZ", {"Codigo_QZ"})}});
    // The pair (Codigo, Companyia) is the key, so one component appears at most once per company.
    // The index "Segundo" reaches all the rows of one company.
    s.add(TableDef{tables::Componentes_Lineas,
                   {text("Codigo", 12, true), text("Companyia", 3, true), byte("Opcion")},
                   {primary({"Codigo", "Companyia"}), secondary("Segundo", {"Companyia"})}});
    // One row per window caption. The placement code stores twips in these Integer columns after
    // clamping them to the range they hold.
    s.add(TableDef{tables::Configuracion_Forms,
                   {text("Formulario", 80, true), integer("Izquierda"), integer("Arriba"), integer("Altura"),
                    integer("Anchura"), text("Directorio", 25), byte("Estado"), integer("Centrar")},
                   {primary({"Formulario"})}});
    // There is no primary key here, only the index "codigo", so the same component code may occur
    // in several rows.
    s.add(TableDef{tables::Imprimir_Empresas,
                   {text("Companyias_Electricas_Descripcion", 35), byte("Opcion"), text("Codigo", 12),
                    text("Componentes_Descripcion", 50), text("Grupo_componente", 15), text("Tipo_Componente", 2),
                    dbl("N_Conta_Monofasicos"), byte("N_Conta_Trifasicos"), text("Codigo_QZ", 9),
                    text("Directorio", 255), integer("Altura"), integer("Anchura"), text("Unidad", 3),
                    text("Usuario", 50), currency("Coste")},
                   {secondary("codigo", {"Codigo"})}});
    // An empty index list: this table has no index at all, and neither do ImpExp_Project, Formulas
    // and usuario.
    s.add(TableDef{tables::Imprimir_Pizarra, {text("Usuario", 50), text("Codigo", 12)}, {}});
    // Keyed by project name and line number, so each line number occurs once per project.
    s.add(TableDef{tables::Project,
                   {text("Nombre", 30, true), integer("Linea", true), text("Empresa", 3), text("Codigo", 12),
                    integer("Pos_x"), integer("Pos_y"), datetime("Fecha"), integer("Fila"), integer("Columna"),
                    integer("Escalar"), dbl("Escalar1"), text("Descripcion", 255), text("Tipo", 50),
                    dbl("Cantidad"), currency("Coste")},
                   {primary({"Nombre", "Linea"})}});
    s.add(TableDef{tables::ImpExp_Project, {text("Usuario", 50), text("Nombre", 30), text("Activa", 2)}, {}});
    // One selection row per user and company code; the primary key keeps that pair unique.
    s.add(TableDef{tables::Instalar_SELVANE,
                   {text("Usuario", 50, true), text("Codigo", 50, true), text("Descripcion", 30), text("Activa", 2)},
                   {primary({"Usuario", "Codigo"})}});
    s.add(TableDef{tables::Tipos_De_Componentes,
                   {text("Codigo", 3, true), text("Descripcion", 50), yesno("P_Conta_Monofasicos"),
                    yesno("P_Conta_Trifasicos"), yesno("N_De_Relojes"), text("Directorio", 25)},
                   {primary({"Codigo"})}});
    s.add(TableDef{tables::Formulas,
                   {text("Monofasicos", 10), text("Trifasicos", 10), text("Act_Reactiva", 10), text("Caja", 10),
                    text("Altura", 10), text("Columna", 10), text("Reloj", 10), text("Comp1", 10), text("Cant1", 10),
                    text("Comp2", 10), text("Cant2", 10), text("Comp3", 10), text("Cant3", 10), text("Comp4", 10),
                    text("Cant4", 10), text("Comp5", 10), text("Cant5", 10), integer("COMP_ID"),
                    text("Ref_CiaEle", 3)},
                   {}});
    // The table name and two field names contain a space, and one field name contains an accented
    // letter. They must be used exactly as written here.
    s.add(TableDef{tables::Componentes_Adicionales,
                   {integer("COMP_ID", true), text("Referencia interna", 12), text("Referencia cliente", 12),
                    text("Descripción", 50), text("Tipo", 50), text("Unidad", 3), integer("Cantidad"),
                    dbl("Coste")},
                   {primary({"COMP_ID"}), secondary("Referencia interna", {"Referencia interna"})}});
    s.add(TableDef{tables::usuario, {text("usuario", 50)}, {}});
    return s;
}

}  // namespace

// Built on the first call. C++ initialises a function-local static only once, even with concurrent
// first callers, and the reference stays valid until the program ends.
const db::Schema& layout() {
    static const db::Schema s = build();
    return s;
}

// A missing table and a missing field raise the same error, whose text names only the field. For
// example, campoDe("Componentes", "Peso") throws UnknownName with "No se encuentra el campo
// 'Peso'.".
const db::FieldDef& campoDe(const char* tabla, const QString& campo) {
    const db::TableDef* t = layout().table(QString::fromLatin1(tabla));
    const db::FieldDef* f = t ? t->field(campo) : nullptr;
    if (!f) throw db::Error(db::ErrorCode::UnknownName, QStringLiteral("No se encuentra el campo '%1'.").arg(campo));
    return *f;
}

}  // namespace database
