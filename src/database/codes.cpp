/*
 * Implements the rules declared in codes.h as short functions over the values they are given; only
 * nuevaEtiquetaTrabajo draws on shared state, the global random generator.
 */
#include "database/codes.h"

#include <QRandomGenerator>

#include "platform/db/record.h"

namespace database {

bool esTipo(const QString& tipoComponente, const QString& codigo) {
    return tipoComponente.compare(codigo, Qt::CaseInsensitive) == 0;
}

QString codigoTipo(const QString& tecleado) { return tecleado.toUpper(); }

bool esReloj(const QString& t) { return esTipo(t, tipo::MonoReloj) || esTipo(t, tipo::TriReloj); }

QString nombreOpcion(int opcion) {
    switch (opcion) {
    case Recomendado: return "Recomendado";
    case Aceptado: return "Aceptado";
    default: return "No Aceptado";
    }
}

QString textoOpcion(int opcion) {
    switch (opcion) {
    case Recomendado: return "Elemento Recomendado.";
    case Aceptado: return "Elemento Soportado.";
    default: return "Elemento No Soportado.";
    }
}

QString alternarActiva(const QString& activa) {
    const QString a = activa.trimmed();
    // The value is trimmed first, so "No" and "" (or " No ") become "Sí", while "Sí" or any other
    // text becomes "No".
    return (a.isEmpty() || a == No) ? Si : No;
}

QString etiquetaTrabajo(int numero) {
    return numero == 0 ? QStringLiteral("Us_") : QStringLiteral("Us_") + QString::number(numero);
}

// bounded(10000000) yields 0 to 9,999,999.
QString nuevaEtiquetaTrabajo() { return etiquetaTrabajo(static_cast<int>(QRandomGenerator::global()->bounded(10000000))); }

int alturaUtilColumna(const db::Record& c) {
    // Example: 1800, 300 and 50 give 1800 - 300 + 50 = 1550.
    return c.integer("Alt_Max_Columna") - c.integer("Alt_Min_Suelo") + c.integer("Tol_Contador");
}

int alturaMaximaSinTolerancia(const db::Record& c) { return c.integer("Alt_Max_Columna") - c.integer("Alt_Min_Suelo"); }

}  // namespace database
