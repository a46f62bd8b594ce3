#pragma once
// Value codes the layout's fields carry, and the small rules that go with them.

#include <QString>

namespace db {
class Record;
}

namespace database {

// Component type codes (Componentes.Tipo_Componente).
namespace tipo {
inline const QString Mono = "M";            // box of single-phase meters
inline const QString Tri = "T";             // box of three-phase meters
inline const QString MonoTri = "TM";        // a few single- and three-phase meters together
inline const QString MonoReloj = "MR";      // single-phase meters with the column's clock
inline const QString TriReloj = "TR";       // three-phase meters with the column's clock
inline const QString ActReactiva = "AR";    // active/reactive meter unit
inline const QString Bornes = "B";          // terminal unit, on top of every meter column
inline const QString Fusibles = "F";        // fuse unit, below the meters of its column
inline const QString Auxiliar = "AU";       // auxiliary unit
inline const QString DobleTarifa = "DT";    // double-tariff unit
}  // namespace tipo

// Type codes compare as the database compares texts, without regard to letter case, so that
// a type stored in lower case (as older versions let it be typed) means the same everywhere.
// Every reader compares a component's type through here.
bool esTipo(const QString& tipoComponente, const QString& codigo);
// A type code as the types and components windows store it: in upper case, as the codes above.
QString codigoTipo(const QString& tecleado);

// Boxes that carry the column's clock.
bool esReloj(const QString& tipoComponente);

// Acceptance of a component by a company (Componentes_Lineas.Opcion).
enum Opcion : int { NoAceptado = 0, Recomendado = 1, Aceptado = 2 };
// The word the grids' hint gives each value ("No Aceptado", "Recomendado", "Aceptado").
QString nombreOpcion(int opcion);
// What the element information box says of a value; anything but 1 and 2 is unsupported.
QString textoOpcion(int opcion);

// Selection flags of the work tables ImpExp_Project and Instalar_SELVANE.
inline const QString Si = QStringLiteral("Sí");
inline const QString No = QStringLiteral("No");
// A click toggles a flag: "No" or an empty (or blank) value becomes "Sí", anything else "No".
QString alternarActiva(const QString& activa);

// The factory user name and the factory row of Instalar_SELVANE.
inline const QString UsuarioFabrica = QStringLiteral("KORVENTAL");

// The tag a window writes into every work-table row it fills: "Us_" and a random whole
// number below 10,000,000 written without leading zeros ("Us_" alone for 0).
QString nuevaEtiquetaTrabajo();
QString etiquetaTrabajo(int numero);

// Height a column's boxes may take for a company: Alt_Max_Columna - Alt_Min_Suelo +
// Tol_Contador, empty fields counting as 0. `company` is a Companyias_Electricas row.
int alturaUtilColumna(const db::Record& company);
// Alt_Max_Columna - Alt_Min_Suelo: where the design's estimate of columns starts.
int alturaMaximaSinTolerancia(const db::Record& company);

}  // namespace database
