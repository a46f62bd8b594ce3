/*
 * Reads and writes the acceptance lines through db::Database, with table and field names written
 * in braces inside the statements. unidad(k) supplies each unit slot's field names, type code and
 * texts; aplicarUnidad and rechazoDe both work from it. New companies and components get their
 * lines from INSERT ... SELECT over the other table. cambiarLinea reads the line, then the
 * component and company rows, tests the refusals, and only then writes the next value. The count
 * queries answer the deletion tests, and the two DELETE helpers run inside the caller's
 * transaction.
 */
#include "catalogue/lineas.h"

#include "database/codes.h"
#include "platform/db/database.h"

namespace catalogue {

const Unidad& unidad(int k) {
    static const Unidad unidades[kUnidades] = {
        {QStringLiteral("U_Bornes_Reco"), QStringLiteral("P_Bornes_Reco"), QStringLiteral("B"),
         QStringLiteral("de Bornes para esta Compañía Eléctrica."),
         QStringLiteral("Introduzca una Unidad de Bornes Válida"),
         QStringLiteral("¿Introduzca la Unidad de Bornes Recomendada / Obligatoria?"),
         QStringLiteral("¿Es obligatoria la Unidad de Bornes o es opcional?")},
        {QStringLiteral("U_Auxiliar_Reco"), QStringLiteral("P_Auxiliar_Reco"), QStringLiteral("AU"),
         QStringLiteral("Auxiliares para esta Compañía Eléctrica."),
         QStringLiteral("Introduzca una Unidad Auxiliar Válida"),
         QStringLiteral("¿Introduzca la Unidad Auxiliar Recomendada / Obligatoria?"),
         QStringLiteral("¿Es obligatoria la Unidad Auxiliar o es opcional?")},
        {QStringLiteral("U_Fusibles_Reco"), QStringLiteral("P_Fusibles_Reco"), QStringLiteral("F"),
         QStringLiteral("de Fusibles para esta Compañía Eléctrica."),
         QStringLiteral("Introduzca una Unidad de Fusibles Válida"),
         QStringLiteral("¿Introduzca la Unidad de Fusibles Recomendada / Obligatoria?"),
         QStringLiteral("¿Es obligatoria la Unidad de Fusibles o es opcional?")},
    };
    // The index is clamped, never read past the array: k = -1 gives slot 0, and k = 5 gives slot
    // 2.
    return unidades[k < 0 ? 0 : k >= kUnidades ? kUnidades - 1 : k];
}

void lineasCompaniaNueva(db::Database& base, const QString& compania) {
    // The company code is the single bound parameter, and every row of Componentes contributes one
    // line with Opcion 0. ORDER BY fixes the order of insertion.
    base.execMany(QStringLiteral("INSERT INTO {Componentes_Lineas} ({Componentes_Lineas:Codigo}, "
                                 "{Componentes_Lineas:Companyia}, {Componentes_Lineas:Opcion}) "
                                 "SELECT {Componentes.Codigo}, ?, 0 FROM {Componentes} ORDER BY {Componentes.Codigo}"),
                  {compania});
}

void lineasComponenteNuevo(db::Database& base, const QString& componente) {
    base.execMany(QStringLiteral("INSERT INTO {Componentes_Lineas} ({Componentes_Lineas:Companyia}, "
                                 "{Componentes_Lineas:Codigo}, {Componentes_Lineas:Opcion}) "
                                 "SELECT {Companyias_Electricas.Codigo}, ?, 0 FROM {Companyias_Electricas} "
                                 "ORDER BY {Companyias_Electricas.Codigo}"),
                  {componente});
}

void aplicarUnidad(db::Database& base, const QString& compania, int k, const QString& codigoUnidad, bool obligatoria) {
    const QString codigo = codigoUnidad.trimmed();
    // A blank code returns before any statement runs, so even a mandatory flag zeroes no lines.
    if (codigo.isEmpty()) return;
    // The lines zeroed include the unit's own line, which the steps below then set to 1.
    if (obligatoria)
        base.execMany(QStringLiteral("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = 0 "
                                     "WHERE {Componentes_Lineas.Companyia} = ? AND {Componentes_Lineas.Codigo} IN "
                                     "(SELECT {Componentes.Codigo} FROM {Componentes} "
                                     "WHERE {Componentes.Tipo_Componente} = ?)"),
                      {compania, unidad(k).tipo});
    // The lookup uses the trimmed code, so a code typed with surrounding blanks still finds its
    // line.
    const auto linea = base.selectOne(QStringLiteral("SELECT {Componentes_Lineas.Opcion} FROM {Componentes_Lineas} "
                                                     "WHERE {Componentes_Lineas.Codigo} = ? "
                                                     "AND {Componentes_Lineas.Companyia} = ?"),
                                      {codigo, compania});
    // With no line for the pair, one is inserted already at 1, and nothing more is needed.
    if (!linea) {
        db::Record nueva;
        nueva.set(QStringLiteral("Codigo"), codigo);
        nueva.set(QStringLiteral("Companyia"), compania);
        nueva.set(QStringLiteral("Opcion"), 1);
        base.insert(QStringLiteral("Componentes_Lineas"), nueva);
        return;
    }
    // The update is written only when the value is not already 1, and a Null Opcion counts as not
    // 1.
    if (linea->isNull(QStringLiteral("Opcion")) || linea->integer(QStringLiteral("Opcion")) != 1)
        base.exec(QStringLiteral("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = 1 "
                                 "WHERE {Componentes_Lineas.Codigo} = ? AND {Componentes_Lineas.Companyia} = ?"),
                  {codigo, compania});
}

int siguienteOpcion(const QVariant& opcion) {
    // Null or invalid counts as 0. Examples: 0 gives 1, 1 gives 2, 2 gives 3 and then 0, and 7
    // gives 0.
    const int actual = opcion.isNull() || !opcion.isValid() ? 0 : opcion.toInt();
    const int siguiente = actual + 1;
    return siguiente > 2 ? 0 : siguiente;
}

namespace {

// The refusal for a component facing a company, both as stored. The unit codes are compared
// exactly, letter case included; an empty unit names no component.
Rechazo rechazoDe(const db::Record& componente, const db::Record& compania) {
    const QString codigo = componente.text(QStringLiteral("Codigo"));
    // The component's code named in any slot of the company wins first. Recomendado is therefore
    // answered even when a mandatory type would also refuse.
    for (int k = 0; k < kUnidades; ++k) {
        const QString u = compania.text(unidad(k).campoCodigo);
        if (!u.isEmpty() && u == codigo) return Rechazo::Recomendado;
    }
    const QString tipo = componente.text(QStringLiteral("Tipo_Componente"));
    // A component whose type matches a slot that the company flags as mandatory cannot be changed
    // by hand.
    for (int k = 0; k < kUnidades; ++k)
        if (database::esTipo(tipo, unidad(k).tipo) && compania.yes(unidad(k).campoObligatorio)) return Rechazo::SoloOtro;
    return Rechazo::Ninguno;
}

}  // namespace

CambioLinea cambiarLinea(db::Database& base, const QString& componente, const QString& compania) {
    CambioLinea r;
    // With a blank code or company, the default is answered: no line, no refusal, value 0, and
    // nothing is read.
    if (componente.trimmed().isEmpty() || compania.trimmed().isEmpty()) return r;
    const auto linea = base.selectOne(QStringLiteral("SELECT {Componentes_Lineas.Opcion} FROM {Componentes_Lineas} "
                                                     "WHERE {Componentes_Lineas.Codigo} = ? "
                                                     "AND {Componentes_Lineas.Companyia} = ?"),
                                      {componente, compania});
    // With a missing line, hayLinea stays false and nothing is written.
    if (!linea) return r;
    r.hayLinea = true;
    const auto fichaComponente =
        base.selectOne(QStringLiteral("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {componente});
    const auto fichaCompania = base.selectOne(
        QStringLiteral("SELECT * FROM {Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = ?"), {compania});
    // The refusal tests run only when both rows are found. Otherwise the line simply steps on.
    if (fichaComponente && fichaCompania) {
        r.rechazo = rechazoDe(*fichaComponente, *fichaCompania);
        if (r.rechazo != Rechazo::Ninguno) return r;
    }
    // Example: a stored 2 writes 0, and a stored Null writes 1.
    r.valor = siguienteOpcion(linea->value(QStringLiteral("Opcion")));
    base.exec(QStringLiteral("UPDATE {Componentes_Lineas} SET {Componentes_Lineas:Opcion} = ? "
                             "WHERE {Componentes_Lineas.Codigo} = ? AND {Componentes_Lineas.Companyia} = ?"),
              {r.valor, componente, compania});
    return r;
}

bool companiaConRecomendados(db::Database& base, const QString& compania) {
    return base
               .scalar(QStringLiteral("SELECT count(*) FROM {Componentes_Lineas} "
                                      "WHERE {Componentes_Lineas.Companyia} = ? AND {Componentes_Lineas.Opcion} = 1"),
                       {compania})
               .toInt() > 0;
}

bool componenteAceptado(db::Database& base, const QString& componente) {
    // Opcion > 0 counts both recommended (1) and accepted (2) lines.
    return base
               .scalar(QStringLiteral("SELECT count(*) FROM {Componentes_Lineas} "
                                      "WHERE {Componentes_Lineas.Codigo} = ? AND {Componentes_Lineas.Opcion} > 0"),
                       {componente})
               .toInt() > 0;
}

void borrarLineasCompania(db::Database& base, const QString& compania) {
    // Every line of the company is removed, whatever its Opcion.
    base.exec(QStringLiteral("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Companyia} = ?"), {compania});
}

void borrarLineasComponente(db::Database& base, const QString& componente) {
    base.exec(QStringLiteral("DELETE FROM {Componentes_Lineas} WHERE {Componentes_Lineas.Codigo} = ?"), {componente});
}

}  // namespace catalogue
