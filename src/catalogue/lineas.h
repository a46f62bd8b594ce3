#pragma once
// The acceptance lines (`Componentes_Lineas`, one per component and company, `Opcion` 0 not
// accepted, 1 recommended, 2 accepted) and every change the catalogue windows make to them:
// the lines of a new company or component, a company's recommended and mandatory units applied
// to its lines, the double click of the acceptance grids, and the tests and statements of the
// deletion of a company or a component. No widgets here; the windows call these.
//
// Every value reaches SQL as a bound parameter, so a code holding an apostrophe is as good as
// any other.

#include <QString>
#include <QVariant>

namespace db {
class Database;
}

namespace catalogue {

// A unit slot of a company: 0 terminals, 1 auxiliary, 2 fuses (the windows' order).
struct Unidad {
    QString campoCodigo;        // U_Bornes_Reco, U_Auxiliar_Reco, U_Fusibles_Reco
    QString campoObligatorio;   // P_Bornes_Reco, P_Auxiliar_Reco, P_Fusibles_Reco
    QString tipo;               // "B", "AU", "F"
    QString finalPregunta;      // the ending of the confirmation question
    QString rechazo;            // the save's refusal when no component has the code
    QString pista;              // the status-line hint of its box
    QString pistaObligatoria;   // the hint of its mandatory flag
};
inline constexpr int kUnidades = 3;
const Unidad& unidad(int k);

// One line per component, Opcion 0, for a new company; a pair that has a line keeps it.
void lineasCompaniaNueva(db::Database& base, const QString& compania);
// One line per company, Opcion 0, for a new component; a pair that has a line keeps it.
void lineasComponenteNuevo(db::Database& base, const QString& componente);

// Applies a company's unit of slot `k` to its lines: when the unit is mandatory, every line of
// the company whose component has the slot's type becomes 0; then the unit's own line becomes 1,
// added when missing. A blank unit changes nothing.
void aplicarUnidad(db::Database& base, const QString& compania, int k, const QString& codigoUnidad, bool obligatoria);

// Why the acceptance grids refuse to change a line.
enum class Rechazo {
    Ninguno,
    Recomendado,   // the company names the component as one of its units
    SoloOtro       // the company makes the unit of the component's type mandatory
};

// The value a line takes at a double click: one more than the stored one (Null counts 0),
// and 0 after 2 or for any value above 2.
int siguienteOpcion(const QVariant& opcion);

// What a double click on the line (componente, compania) did.
struct CambioLinea {
    bool hayLinea = false;            // the line exists
    Rechazo rechazo = Rechazo::Ninguno;
    int valor = 0;                    // the value written (or 0 when there is no line)
};
// Steps the line through 0, 1, 2, 0 unless refused. The refusal tests read the stored
// component and company rows and are skipped when either is missing. Throws db::Error when the
// database fails.
CambioLinea cambiarLinea(db::Database& base, const QString& componente, const QString& compania);

// A company with a line at 1 is not deleted; a component with a line above 0 is not deleted.
bool companiaConRecomendados(db::Database& base, const QString& compania);
bool componenteAceptado(db::Database& base, const QString& componente);
// The lines of a company or of a component, deleted (inside the caller's transaction).
void borrarLineasCompania(db::Database& base, const QString& compania);
void borrarLineasComponente(db::Database& base, const QString& componente);

}  // namespace catalogue
