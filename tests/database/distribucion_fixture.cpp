/*
 * Builds the small catalogue rows that the distribution and import tests read, plus helpers that
 * reshape the layout or read a database back as text. The file-local builders each write one row,
 * with fixed filler values around the few arguments a test varies. llenarCatalogo calls them in a
 * set order, so the stored order that columna and volcado report follows that order.
 * esquemaCambiado hands a copy of the layout's tables to a callback, which uses tablaDe to reach
 * the table it edits. volcado and columna turn rows into text so that whole files or single
 * columns can be compared with plain string lists.
 */
#include "distribucion_fixture.h"

#include "database/layout.h"

namespace distribucion {

namespace {

// Names and values are paired by position, so both lists must have the same length and order.
db::Record fila(const QStringList& nombres, const QVariantList& valores) { return db::Record(nombres, valores); }

// Every company gets the same flags and sizes. Only the code, the description and the Directorio
// logo vary, so tests tell companies apart by those three.
void companyia(db::Database& b, const QString& codigo, const QString& descripcion, const QString& logo) {
    b.insert("Companyias_Electricas",
             fila({"Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco",
                   "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj",
                   "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo",
                   "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "Directorio", "P_TriAr_Juntos"},
                  {codigo, descripcion, "B1", "F1", "", true, false, false, true, true, false, false, 1800, 400, 50,
                   true, true, false, logo, false}));
}

// Several values are derived from the code: "C1" gets description "Caja C1", Codigo_QZ "QZC1" and
// Directorio "C1.BMP". Every component has the same counts, sizes and cost 12.5.
void componente(db::Database& b, const QString& codigo, const QString& tipo) {
    b.insert("Componentes", fila({"Codigo", "Descripcion", "Tipo_Componente", "N_Conta_Monofasicos",
                                  "N_Conta_Trifasicos", "Codigo_QZ", "Directorio", "Altura", "Anchura", "Coste"},
                                 {codigo, "Caja " + codigo, tipo, 4, 0, "QZ" + codigo, codigo + ".BMP", 300, 250, 12.5}));
}

// Each line written here differs in Opcion (2, 1, 2, 0 in llenarCatalogo), so a merge that touches
// only that field shows up.
void linea(db::Database& b, const QString& codigo, const QString& cia, int opcion) {
    b.insert("Componentes_Lineas", fila({"Codigo", "Companyia", "Opcion"}, {codigo, cia, opcion}));
}

void proyecto(db::Database& b, const QString& nombre, int linea, const QString& cia) {
    b.insert("Project", fila({"Nombre", "Linea", "Empresa", "Codigo", "Pos_x", "Pos_y", "Fecha"},
                             {nombre, linea, cia, "C1", 10 * linea, 20, QDateTime(QDate(2001, 5, 3), QTime(10, 30))}));
}

}  // namespace

// "C3" gets no line, so no company accepts it. The project names differ in letter case and in what
// precedes "SLSL", so a test can see which ones a copy keeps.
void llenarCatalogo(db::Database& b) {
    companyia(b, "AAA", "Compañía A", "a.bmp");
    companyia(b, "BBB", "Compañía B", "b.bmp");
    companyia(b, "CCC", "Compañía C", "");
    componente(b, "C1", "M");
    componente(b, "C2", "T");
    componente(b, "C3", "B");
    componente(b, "C4", "M");
    linea(b, "C1", "AAA", 2);
    linea(b, "C1", "BBB", 1);
    linea(b, "C2", "CCC", 2);
    linea(b, "C4", "BBB", 0);
    b.insert("Formulas", fila({"Monofasicos", "Caja", "COMP_ID", "Ref_CiaEle"}, {"1", "2", 1, "AAA"}));
    b.insert("Formulas", fila({"Monofasicos", "Caja", "COMP_ID", "Ref_CiaEle"}, {"3c", "", 2, "CCC"}));
    b.insert("Componentes Adicionales",
             fila({"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Tipo", "Unidad", "Cantidad",
                   "Coste"},
                  {1, "RI1", "RC1", "Cable", "Material", "m", 2, 1.5}));
    b.insert("Componentes Adicionales",
             fila({"COMP_ID", "Referencia interna", "Referencia cliente", "Descripción", "Tipo", "Unidad", "Cantidad",
                   "Coste"},
                  {2, "RI2", "RC2", "Tornillo", "Material", "u", 8, 0.1}));
    b.insert("Tipos_De_Componentes",
             fila({"Codigo", "Descripcion", "P_Conta_Monofasicos", "P_Conta_Trifasicos", "N_De_Relojes", "Directorio"},
                  {"M", "Monofásicos", true, false, false, "m.bmp"}));
    b.insert("Tipos_De_Componentes",
             fila({"Codigo", "Descripcion", "P_Conta_Monofasicos", "P_Conta_Trifasicos", "N_De_Relojes", "Directorio"},
                  {"T", "Trifásicos", false, true, false, "t.bmp"}));
    proyecto(b, "SLSL uno", 1, "AAA");
    proyecto(b, "SLSL uno", 2, "AAA");
    proyecto(b, "slsl dos", 1, "AAA");
    proyecto(b, "xSLSL", 1, "AAA");
    proyecto(b, "Otro", 1, "AAA");
    proyecto(b, "SLSL tres", 1, "BBB");
    proyecto(b, "SLSL cuatro", 1, "CCC");
    // A single user row "Pepe" lets a test tell the main database's user row from the factory one
    // written into a new file.
    b.insert("usuario", fila({"usuario"}, {"Pepe"}));
}

// The activa text is stored as given, and Descripcion is always an empty string rather than null.
void seleccion(db::Database& b, const QString& etiqueta, const QString& codigo, const QString& activa) {
    b.insert("Instalar_SELVANE", fila({"Usuario", "Codigo", "Descripcion", "Activa"}, {etiqueta, codigo, "", activa}));
}

// Matches with db::sameName rather than ==. An unknown name throws runtime_error, so a mistyped
// table stops the test instead of silently changing nothing.
db::TableDef& tablaDe(QVector<db::TableDef>& tablas, const QString& nombre) {
    for (auto& t : tablas)
        if (db::sameName(t.name, nombre)) return t;
    throw std::runtime_error("tabla desconocida");
}

// The callback edits a copy of the layout's tables, so layout() itself stays as it was for every
// other test.
db::Schema esquemaCambiado(const std::function<void(QVector<db::TableDef>&)>& cambio) {
    QVector<db::TableDef> tablas = database::layout().tables();
    cambio(tablas);
    return db::Schema(tablas);
}

// Walks the tables in layout order and their rows in stored order. A null value prints as
// "<nulo>", so a null and an empty text stay distinct in the dump.
QStringList volcado(const db::Database& base) {
    QStringList out;
    for (const auto& t : database::layout().tables()) {
        for (const auto& r : base.rows(t.name)) {
            QStringList valores;
            for (const auto& v : r.values()) valores << (v.isNull() ? QStringLiteral("<nulo>") : v.toString());
            out << t.name + ": " + valores.join(" | ");
        }
    }
    return out;
}

QStringList columna(const db::Database& base, const QString& tabla, const QString& campo) {
    QStringList out;
    for (const auto& r : base.rows(tabla)) out << r.text(campo);
    return out;
}

}  // namespace distribucion
