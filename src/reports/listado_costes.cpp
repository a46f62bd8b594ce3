/*
 * Fills, for one tag, the work rows of Imprimir_Empresas from which the cost listing prints. The
 * board fill writes one Imprimir_Pizarra row per occupied cell and then counts each box's
 * catalogue component into one Imprimir_Empresas row per code. construir_listado_costes runs the
 * whole build in a single transaction, in this order: clear the tag's rows, have the board window
 * fill the tables, check there is something to list, set the company, group and totals
 * (preparar_bases), add the formula-driven additional components, then the project's variable
 * lines. Each step runs on its own. A failure goes to `informar`, or is dropped silently during
 * the board fill, and the run carries on.
 */
#include "reports/listado_costes.h"

#include <QDir>
#include <algorithm>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/grid_ops.h"
#include "board/program_state.h"
#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/report/engine.h"

namespace reports {

namespace tablas = database::tables;

namespace {

// Runs one step; a failure is handed to `informar` and the caller goes on.
template <typename F>
void paso(const Informar& informar, F&& f) {
    // Only std::exception is caught here; any other exception leaves the step and reaches the
    // caller.
    try {
        f();
    } catch (const std::exception& e) {
        if (informar) informar(textoDeFallo(e));
    }
}

// Runs one step of the board fill, which reports nothing.
template <typename F>
void pasoCallado(F&& f) {
    // Catches every exception, not only std::exception, so nothing from a step reaches the caller.
    try {
        f();
    } catch (...) {
    }
}

// Builds a TooLong error whose message names the field that could not hold the value.
db::Error demasiadoLargo(const QString& campo) {
    return db::Error(db::ErrorCode::TooLong,
                     QStringLiteral("El campo '%1' es demasiado pequeño para aceptar la cantidad de datos que "
                                    "intentó agregar.")
                         .arg(campo));
}

// The tag's rows of Imprimir_Empresas in stored order. The database compares texts without
// regard to letter case, the tag is compared exactly here.
QVector<db::Record> filasEtiqueta(const db::Database& base, const QString& etiqueta) {
    // The SQL filter only narrows the rows. Because the database ignores letter case, the tag
    // "Ana" also brings back rows of "ANA", and the loop below keeps only the exact matches.
    QVector<db::Record> filas =
        base.select(QStringLiteral("SELECT * FROM {Imprimir_Empresas} WHERE {Imprimir_Empresas.Usuario} = ? "
                                   "ORDER BY rowid"),
                    {etiqueta});
    QVector<db::Record> propias;
    for (const db::Record& r : filas)
        if (r.text(QStringLiteral("Usuario")) == etiqueta) propias << r;
    return propias;
}

// A null cell becomes nullopt, so a formula can tell an absent value from an empty text.
Celda celda(const db::Record& fila, const QString& campo) {
    if (fila.isNull(campo)) return std::nullopt;
    return fila.text(campo);
}

// Copies the formula row into FilaFormula; the five component/quantity pairs come from
// Comp1..Comp5 and Cant1..Cant5 (n = 0 reads Comp1 and Cant1).
FilaFormula leerFormula(const db::Record& r) {
    FilaFormula f;
    f.monofasicos = celda(r, QStringLiteral("Monofasicos"));
    f.trifasicos = celda(r, QStringLiteral("Trifasicos"));
    f.act_reactiva = celda(r, QStringLiteral("Act_Reactiva"));
    f.caja = celda(r, QStringLiteral("Caja"));
    f.altura = celda(r, QStringLiteral("Altura"));
    f.columna = celda(r, QStringLiteral("Columna"));
    f.reloj = celda(r, QStringLiteral("Reloj"));
    for (int n = 0; n < 5; ++n) {
        f.comp[n] = celda(r, QStringLiteral("Comp%1").arg(n + 1));
        f.cant[n] = celda(r, QStringLiteral("Cant%1").arg(n + 1));
    }
    return f;
}

}  // namespace

// An empty application path returns the bare name; otherwise QDir joins the two, so "C:/app" and
// "x.RPT" give "C:/app/x.RPT".
QString ruta_aplicacion(const QString& ruta_app, const QString& nombre) {
    if (ruta_app.isEmpty()) return nombre;
    return QDir(ruta_app).filePath(nombre);
}

// A report engine error gives its own text; any other exception is worded by board::textoFallo.
QString textoDeFallo(const std::exception& e) {
    if (auto* r = dynamic_cast<const report::Error*>(&e)) return r->text();
    return board::textoFallo(e);
}

// ---- FilaNueva ----

FilaNueva::FilaNueva(const db::Database& base, const QString& tabla) : tabla_(tabla), base_(base) {}

// Checks the value against the table's definition before storing it. An unknown field throws
// UnknownName, and a non-null text longer than a sized Text field throws TooLong. The value is
// kept under the definition's own field name, in its stored form.
void FilaNueva::poner(const QString& campo, const QVariant& valor) {
    const db::FieldDef* f = base_.table(tabla_).field(campo);
    if (!f) throw db::Error(db::ErrorCode::UnknownName, QStringLiteral("No se encuentra el campo '%1'.").arg(campo));
    if (f->kind == db::Kind::Text && f->size > 0 && valor.isValid() && !valor.isNull() &&
        valor.toString().size() > f->size)
        throw demasiadoLargo(f->name);
    registro_.set(f->name, db::Database::toStored(*f, valor));
}

// Nothing is written until this point; a field whose poner failed is simply missing from the
// inserted row.
void FilaNueva::guardar(db::Database& base) const { base.insert(tabla_, registro_); }

// ---- board fill ----

void preparar_listado(const board::BoardModel& pizarra, db::Database& base, const QString& etiqueta) {
    // Opening the transaction can fail silently. In that case the writes go ahead without it and
    // the commit at the end is skipped.
    std::optional<db::Transaction> transaccion;
    pasoCallado([&] { transaccion.emplace(base); });

    pasoCallado([&] {
        // Clears the tag's earlier board rows so that a second run does not list every box twice.
        base.exec(QStringLiteral("DELETE FROM {Imprimir_Pizarra} WHERE {Imprimir_Pizarra.Usuario} = ?"), {etiqueta});
    });

    // One row per occupied cell, column by column, the bottom box first.
    const board::Rejilla& rejilla = pizarra.rejilla;
    // Both loops are bounded by the grid's own size and by the board constants, whichever is
    // smaller.
    for (int c = 1; c <= std::min(rejilla.num_columnas, board::kColumnas); ++c) {
        int filas = 0;
        pasoCallado([&] { filas = rejilla.filas_columna(c); });
        for (int r = 1; r <= std::min(filas, board::kFilas); ++r) {
            pasoCallado([&] {
                // A cell whose image index is below 1 is empty and adds no row.
                const int i = rejilla.matriz(r, c);
                if (i < 1) return;
                FilaNueva fila(base, tablas::Imprimir_Pizarra);
                fila.poner(QStringLiteral("Usuario"), etiqueta);
                fila.poner(QStringLiteral("Codigo"), pizarra.imagen(i).tag);
                fila.guardar(base);
            });
        }
    }

    // The board's company, whose description every board row carries.
    QVariant descripcionCompania;
    // The company's description is looked up once. When it is not found, it stays an invalid
    // QVariant and is passed as such to every new row.
    pasoCallado([&] {
        if (auto r = base.selectOne(QStringLiteral("SELECT {Companyias_Electricas.Descripcion} FROM "
                                                   "{Companyias_Electricas} WHERE {Companyias_Electricas.Codigo} = ?"),
                                    {pizarra.compania}))
            descripcionCompania = r->value(0);
    });

    // The board's boxes are never listed in part: a read that fails is said.
    QVector<db::Record> cajas;
    // This read goes through pasos::leyendo rather than pasoCallado, so its failure is not
    // swallowed here.
    pasos::leyendo([&] {
        cajas = base.select(QStringLiteral("SELECT {Imprimir_Pizarra:Usuario}, {Imprimir_Pizarra:Codigo} FROM "
                                           "{Imprimir_Pizarra} WHERE {Imprimir_Pizarra.Usuario} = ? ORDER BY rowid"),
                            {etiqueta});
    });
    for (const db::Record& caja : cajas) {
        // An exact comparison is needed because the SQL comparison ignores case.
        if (caja.text(QStringLiteral("Usuario")) != etiqueta) continue;
        pasoCallado([&] {
            // A box whose code finds no catalogue component adds nothing to the listing.
            const auto componente = board::buscar_componente(base, caja.text(QStringLiteral("Codigo")));
            if (!componente) return;
            const QString codigo = componente->text(QStringLiteral("Codigo"));
            // Only a row of this listing is counted up, never one of another tag.
            const int contadas =
                base.exec(QStringLiteral("UPDATE {Imprimir_Empresas} SET {Imprimir_Empresas:N_Conta_Monofasicos} = "
                                         "{Imprimir_Empresas:N_Conta_Monofasicos} + 1 WHERE rowid = (SELECT rowid FROM "
                                         "{Imprimir_Empresas} WHERE {Imprimir_Empresas.Codigo} = ? AND "
                                         "{Imprimir_Empresas.Usuario} = ? ORDER BY rowid LIMIT 1)"),
                          {codigo, etiqueta});
            // The update touches at most the first of this tag's rows with the component's code.
            // When it counted one, the component was already listed; otherwise a new row starts at
            // 1. Three boxes of one component thus give one row with quantity 3.
            if (contadas > 0) return;
            FilaNueva fila(base, tablas::Imprimir_Empresas);
            // Each field is set in its own swallowed step, so a description that is too long
            // leaves out only that field and the row is still saved.
            auto campo = [&](const QString& nombre, const QVariant& valor) {
                pasoCallado([&] { fila.poner(nombre, valor); });
            };
            campo(QStringLiteral("Companyias_Electricas_Descripcion"), descripcionCompania);
            campo(QStringLiteral("Codigo"), codigo);
            campo(QStringLiteral("Codigo_QZ"), componente->value(QStringLiteral("Codigo_QZ")));
            campo(QStringLiteral("Tipo_Componente"), componente->value(QStringLiteral("Tipo_Componente")));
            campo(QStringLiteral("Coste"), componente->value(QStringLiteral("Coste")));
            campo(QStringLiteral("Usuario"), etiqueta);
            campo(QStringLiteral("N_Conta_Monofasicos"), 1.0);
            campo(QStringLiteral("Componentes_Descripcion"), componente->value(QStringLiteral("Descripcion")));
            fila.guardar(base);
        });
    }

    // Commits only when the transaction was actually opened.
    pasoCallado([&] {
        if (transaccion) transaccion->commit();
    });
}

// Counts the board and joins the lines naming the boxes it could not count with line feeds; the
// result is empty when every box was counted. The LecturaCatalogo object lives for the whole
// count.
QString texto_sin_contar(const db::Database& base, const board::BoardModel& pizarra) {
    const board::LecturaCatalogo lectura(base);
    return board::lineas_sin_contar(board::contar_pizarra(base, pizarra).sin_contar).join(QLatin1Char('\n'));
}

// ---- the listing ----

void borrar_filas(db::Database& base, const QString& etiqueta) {
    // Removes every row of the tag, whatever its group.
    base.exec(QStringLiteral("DELETE FROM {Imprimir_Empresas} WHERE {Imprimir_Empresas.Usuario} = ?"), {etiqueta});
}

// Uses the exact tag match, so rows of a tag that differs only in letter case do not count.
bool hay_filas(const db::Database& base, const QString& etiqueta) { return !filasEtiqueta(base, etiqueta).isEmpty(); }

ListadoCostes preparar_bases(db::Database& base, const board::EstadoPrograma& estado, const QString& compania,
                             const QString& etiqueta, const Informar& informar) {
    ListadoCostes l;
    l.etiqueta = etiqueta;

    // The listing's company is the board's own, found by its code: two companies may share a
    // description, never a code.
    paso(informar, [&] {
        // The description comes from the first of the tag's rows in stored order.
        const auto filas = filasEtiqueta(base, etiqueta);
        if (!filas.isEmpty())
            l.descripcion_listado = filas.first().text(QStringLiteral("Companyias_Electricas_Descripcion"));
    });
    // Set before the company lookup. It is also true when the first row's description is empty.
    const bool sinFilas = l.descripcion_listado.isEmpty();
    paso(informar, [&] {
        const auto r = base.selectOne(QStringLiteral("SELECT {Companyias_Electricas:Codigo}, "
                                                     "{Companyias_Electricas:Descripcion} FROM {Companyias_Electricas} "
                                                     "WHERE {Companyias_Electricas.Codigo} = ?"),
                                      {compania});
        // A missing company is reported and leaves compania_listado unset, which makes
        // calcular_adicionales add nothing.
        if (!r)
            throw db::Error(db::ErrorCode::Other,
                            QStringLiteral("No se encuentra la compañía eléctrica '%1' de la pizarra.").arg(compania));
        l.compania_listado = r->text(QStringLiteral("Codigo"));
        // A board none of whose boxes could be listed gives no row to take the company's
        // description from: the company gives it.
        if (sinFilas) l.descripcion_listado = r->text(QStringLiteral("Descripcion"));
    });

    // Called from construir_listado_costes, this runs before any additional or variable row
    // exists, so only board rows are given kGrupoPizarra; the later rows set their own group.
    paso(informar, [&] {
        base.exec(QStringLiteral("UPDATE {Imprimir_Empresas} SET {Imprimir_Empresas:Grupo_componente} = ? "
                                 "WHERE {Imprimir_Empresas.Usuario} = ?"),
                  {kGrupoPizarra, etiqueta});
    });

    // The totals are copied from the program state, and the height is narrowed to single
    // precision.
    l.bases.total_monofasicos = estado.total_monofasicos;
    l.bases.total_trifasicos = estado.total_trifasicos;
    l.bases.total_activa_reactiva = estado.total_activa_reactiva;
    l.bases.altura_total = static_cast<float>(estado.altura_total);
    paso(informar, [&] {
        // Clock quantities of both kinds are summed, and every non-Auxiliar row adds to the box
        // total. total_columnas is assigned, not summed: Bornes rows of 2 and then 5 leave 5.
        for (const db::Record& r : filasEtiqueta(base, etiqueta)) {
            const QString tipo = r.text(QStringLiteral("Tipo_Componente"));
            const double cantidad = r.number(QStringLiteral("N_Conta_Monofasicos"));
            if (database::esTipo(tipo, database::tipo::MonoReloj)) l.bases.total_relojes += cantidad;
            if (database::esTipo(tipo, database::tipo::TriReloj)) l.bases.total_relojes += cantidad;
            if (database::esTipo(tipo, database::tipo::Bornes)) l.bases.total_columnas = cantidad;
            if (!database::esTipo(tipo, database::tipo::Auxiliar)) l.bases.total_cajas += cantidad;
        }
    });
    return l;
}

void calcular_adicionales(db::Database& base, const ListadoCostes& listado, const Informar& informar) {
    QVector<db::Record> componentes;
    // If the catalogue cannot be read, the list stays empty and no additional row is added.
    paso(informar, [&] { componentes = base.rows(tablas::Componentes_Adicionales); });
    // Without a company there is no formula row to choose (reported when the company was
    // looked for).
    if (!listado.compania_listado) return;
    const QString compania = *listado.compania_listado;

    for (const db::Record& comp : componentes) {
        paso(informar, [&] {
            // Chooses the first formula, in stored order, whose Ref_CiaEle equals the company code
            // exactly. A component without one is not listed.
            const QVector<db::Record> formulas =
                base.select(QStringLiteral("SELECT * FROM {Formulas} WHERE {Formulas.COMP_ID} = ? ORDER BY rowid"),
                            {comp.value(QStringLiteral("COMP_ID"))});
            const db::Record* elegida = nullptr;
            for (const db::Record& f : formulas) {
                if (!f.isNull(QStringLiteral("Ref_CiaEle")) && f.text(QStringLiteral("Ref_CiaEle")) == compania) {
                    elegida = &f;
                    break;
                }
            }
            if (!elegida) return;

            QVector<FilaListada> listadas;
            // The tag's rows are read again for each component, so a formula also sees the
            // additional rows added for earlier components in this loop.
            for (const db::Record& r : filasEtiqueta(base, listado.etiqueta))
                listadas << FilaListada{r.text(QStringLiteral("Codigo")),
                                        r.number(QStringLiteral("N_Conta_Monofasicos"))};

            // An invalid result is reported with its own error text and adds no row.
            const ResultadoFormula resultado = calcular_cantidad(leerFormula(*elegida), listado.bases, listadas);
            if (!resultado.valido()) {
                if (informar) informar(resultado.error);
                return;
            }
            // Only an exact zero is skipped; any other quantity, including a negative one, is
            // listed.
            if (resultado.cantidad == 0.0f) return;

            FilaNueva fila(base, tablas::Imprimir_Empresas);
            auto campo = [&](const QString& nombre, const QVariant& valor) {
                paso(informar, [&] { fila.poner(nombre, valor); });
            };
            campo(QStringLiteral("Usuario"), listado.etiqueta);
            campo(QStringLiteral("Companyias_Electricas_Descripcion"), listado.descripcion_listado);
            campo(QStringLiteral("Grupo_componente"), kGrupoAdicionales);
            // The client reference becomes the listed code and the internal reference goes to
            // Codigo_QZ; no component type is set on these rows.
            campo(QStringLiteral("Codigo"), comp.value(QStringLiteral("Referencia cliente")));
            campo(QStringLiteral("Codigo_QZ"), comp.value(QStringLiteral("Referencia interna")));
            campo(QStringLiteral("Unidad"), comp.value(QStringLiteral("Unidad")));
            campo(QStringLiteral("N_Conta_Monofasicos"), static_cast<double>(resultado.cantidad));
            campo(QStringLiteral("Coste"), comp.value(QStringLiteral("Coste")));
            campo(QStringLiteral("Componentes_Descripcion"), comp.value(QStringLiteral("Descripción")));
            fila.guardar(base);
        });
    }
}

void anyadir_variables(db::Database& base, const ListadoCostes& listado, const QString& nombre_proyecto,
                       const Informar& informar) {
    QVector<db::Record> variables;
    paso(informar, [&] {
        // Variable lines are stored under the project name with "*" in front (project "Obra1" is
        // read as "*Obra1") and are added in Linea order.
        variables = base.select(QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? ORDER BY "
                                               "{Project.Linea}"),
                                {QStringLiteral("*") + nombre_proyecto});
    });
    for (const db::Record& v : variables) {
        paso(informar, [&] {
            FilaNueva fila(base, tablas::Imprimir_Empresas);
            auto campo = [&](const QString& nombre, const QVariant& valor) {
                paso(informar, [&] { fila.poner(nombre, valor); });
            };
            campo(QStringLiteral("Usuario"), listado.etiqueta);
            campo(QStringLiteral("Companyias_Electricas_Descripcion"), listado.descripcion_listado);
            campo(QStringLiteral("Grupo_componente"), kGrupoVariables);
            campo(QStringLiteral("Codigo"), v.value(QStringLiteral("Codigo")));
            // The quantity and cost are copied as the project stores them, with no calculation.
            campo(QStringLiteral("N_Conta_Monofasicos"), v.value(QStringLiteral("Cantidad")));
            campo(QStringLiteral("Coste"), v.value(QStringLiteral("Coste")));
            campo(QStringLiteral("Componentes_Descripcion"), v.value(QStringLiteral("Descripcion")));
            fila.guardar(base);
        });
    }
}

bool construir_listado_costes(db::Database& base, board::EstadoPrograma& estado, board::VentanaPizarra& pizarra,
                              const QString& etiqueta, const Informar& informar) {
    // The whole build shares one transaction, and `terminar` commits it on both ways out.
    std::optional<db::Transaction> transaccion;
    paso(informar, [&] { transaccion.emplace(base); });
    auto terminar = [&] {
        paso(informar, [&] {
            if (transaccion) transaccion->commit();
        });
    };

    // Old rows of the tag go first; the board then fills the tables again with commands "0", "6"
    // and "99".
    paso(informar, [&] { borrar_filas(base, etiqueta); });

    // The board fills the work tables (command 6) and leaves its figures (command 99).
    for (const char* orden : {"0", "6", "99"})
        paso(informar, [&] { pizarra.escribirActuar(QString::fromLatin1(orden)); });

    // A board none of whose boxes the listing can count (their components missing from the
    // catalogue, or no cell for them) still lists what it can, the project's additional and
    // variable components, and names the boxes it could not count; only a board without a box
    // has nothing to list.
    bool hay = false;
    // If this step fails, `hay` stays false and the run ends as if there were nothing to list.
    paso(informar, [&] { hay = hay_filas(base, etiqueta) || !texto_sin_contar(base, pizarra.modelo()).isEmpty(); });
    if (!hay) {
        // Commits before warning kSinElementos and returns false, so the cleared rows stay
        // cleared.
        terminar();
        prompts::aviso(kSinElementos);
        return false;
    }

    QString compania;
    paso(informar, [&] { compania = pizarra.modelo().compania; });
    // The order matters: the additional components need the company code, totals and grouped board
    // rows that preparar_bases sets, and the variable lines come last.
    const ListadoCostes listado = preparar_bases(base, estado, compania, etiqueta, informar);
    calcular_adicionales(base, listado, informar);
    anyadir_variables(base, listado, estado.nombre_proyecto, informar);
    terminar();
    return true;
}

}  // namespace reports
