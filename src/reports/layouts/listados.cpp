#include "reports/layouts/listados.h"

#include <cfloat>
#include <cmath>

#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/text/formato.h"
#include "reports/listado_costes.h"

namespace reports {

using report::Align;
using report::Column;
using report::Layout;
using report::SortKey;

namespace {

bool vacio(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The field of a cost line that holds its quantity as it prints (cantidadImpresa).
const QString kCampoCantidad = QStringLiteral("Cantidad_Impresa");

QString siNo(const QVariant& v) {
    if (vacio(v)) return database::No;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? database::Si : database::No;
    return v.toDouble() != 0.0 ? database::Si : database::No;
}

// A cost line prints its quantity as the figures it holds and its unit cost with its
// decimals up to four, rounded as every listing rounds a cost; its amount is the printed
// quantity times the printed cost, worked out exactly and rounded to the cent with halves
// away from zero, as a calculator gives it. Whoever multiplies the figures of a line finds
// its amount, a quantity that is not 0 never prints as 0, and the listing's sums are the
// exact sums of the printed amounts. The listing, its PDF and its export all print by this
// rule.
//
// The figures a quantity holds depend on where it comes from, which its value alone does not
// tell: the formulas work out an additional component's quantity in single precision, so it
// prints as the seven significant figures a single holds (3,93, never 3,9299998), while a
// count of boxes and a variable component's quantity are doubles and print every figure they
// hold (8388607,5 is 8388607,5, not the 8388608 of a single).

// The figures a quantity holds, whatever carries it: an exact decimal as it is, a number of
// single precision as a single, any other number as a double.
text::Decimal cifrasCantidad(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<text::Decimal>()) return v.value<text::Decimal>();
    if (v.typeId() == QMetaType::Float) return text::cifrasSencillo(v.value<float>());
    return text::cifrasPropias(v.toDouble());
}

// A quantity with its figures, with or without thousands separators.
QString textoCantidadCon(const QVariant& v, bool agrupada) {
    if (vacio(v)) return {};
    return text::formatoPropio(cifrasCantidad(v), agrupada);
}

// A quantity in the text file: no grouping, so that "1.234" cannot be taken for a fraction.
QString cantidadExportada(const QVariant& v) { return textoCantidadCon(v, false); }

// The quantity a cost line prints, by its group: the work table keeps every quantity in a
// double, and a formula's one, which is a single, is read back as the single it is.
QVariant cantidadImpresa(const db::Record& fila) {
    const QVariant cantidad = fila.value(QStringLiteral("N_Conta_Monofasicos"));
    if (vacio(cantidad)) return {};
    const double x = cantidad.toDouble();
    const bool deFormula = fila.text(QStringLiteral("Grupo_componente")) == kGrupoAdicionales;
    if (deFormula && std::isfinite(x) && std::fabs(x) <= FLT_MAX && double(float(x)) == x)
        return text::cifrasSencillo(float(x)).variante();
    return text::cifrasPropias(x).variante();
}
// The number a line's cost prints as (as textoPrecio writes it).
text::Decimal costeImpreso(double x) { return text::Decimal::deDouble(x).redondeado(text::kDecimalesPrecio); }

// The characters a text field of the program's tables holds.
int tamanyo(const char* tabla, const QString& campo) { return database::campoDe(tabla, campo).size; }

Column columna(const QString& cabecera, const QString& campo, Align alineacion,
               std::function<QString(const QVariant&)> formato = {}, bool sumada = false) {
    Column c;
    c.header = cabecera;
    c.field = campo;
    c.align = alineacion;
    c.format = std::move(formato);
    c.summed = sumada;
    return c;
}

// A code or short text, never broken: the column holds the whole field.
Column texto(const QString& cabecera, const char* tabla, const QString& campo) {
    Column c = columna(cabecera, campo, Align::Left);
    c.chars = tamanyo(tabla, campo);
    return c;
}
// A long text (a description), broken over lines where the paper is too narrow.
Column largo(const QString& cabecera, const char* tabla, const QString& campo, const QString& campoTabla = {}) {
    Column c = columna(cabecera, campo, Align::Left);
    c.chars = tamanyo(tabla, campoTabla.isEmpty() ? campo : campoTabla);
    c.wraps = true;
    return c;
}
Column marca(const QString& cabecera, const QString& campo) { return columna(cabecera, campo, Align::Center, siNo); }
Column entero(const QString& cabecera, const QString& campo) {
    return columna(cabecera, campo, Align::Right, textoEntero);
}
Column importe(const QString& cabecera, const QString& campo, bool sumada = false) {
    return columna(cabecera, campo, Align::Right, textoImporte, sumada);
}
Column precio(const QString& cabecera, const QString& campo) {
    return columna(cabecera, campo, Align::Right, textoPrecio);
}

// A unit of a company with its mandatory mark.
QString unidad(const db::Record& r, const QString& campoUnidad, const QString& campoObligatorio) {
    const QString codigo = r.text(campoUnidad).trimmed();
    if (codigo.isEmpty()) return {};
    return r.yes(campoObligatorio) ? codigo + QStringLiteral(" (Oblig.)") : codigo;
}

Layout companyias() {
    Layout l;
    l.fileName = informe::Companyias;
    l.title = QStringLiteral("Listado de Compañías Eléctricas");
    l.table = database::tables::Companyias_Electricas;
    l.read = [](db::Database& d) {
        QVector<db::Record> filas = d.rows(database::tables::Companyias_Electricas);
        for (db::Record& r : filas) {
            r.set(QStringLiteral("Unidad_Bornes"), unidad(r, QStringLiteral("U_Bornes_Reco"), QStringLiteral("P_Bornes_Reco")));
            r.set(QStringLiteral("Unidad_Fusibles"),
                  unidad(r, QStringLiteral("U_Fusibles_Reco"), QStringLiteral("P_Fusibles_Reco")));
            r.set(QStringLiteral("Unidad_Auxiliar"),
                  unidad(r, QStringLiteral("U_Auxiliar_Reco"), QStringLiteral("P_Auxiliar_Reco")));
        }
        return filas;
    };
    const char* t = database::tables::Companyias_Electricas;
    // A unit is its code, then "(Oblig.)" on a line of its own where the paper is narrow.
    l.columns = {texto(QStringLiteral("Código"), t, QStringLiteral("Codigo")),
                 largo(QStringLiteral("Descripción"), t, QStringLiteral("Descripcion")),
                 largo(QStringLiteral("Bornes"), t, QStringLiteral("Unidad_Bornes"), QStringLiteral("U_Bornes_Reco")),
                 largo(QStringLiteral("Fusibles"), t, QStringLiteral("Unidad_Fusibles"), QStringLiteral("U_Fusibles_Reco")),
                 largo(QStringLiteral("Auxiliar"), t, QStringLiteral("Unidad_Auxiliar"), QStringLiteral("U_Auxiliar_Reco")),
                 marca(QStringLiteral("Mezclar"), QStringLiteral("P_Mo_y_Tri_Juntos")),
                 marca(QStringLiteral("Tri./A.R."), QStringLiteral("P_TriAr_Juntos")),
                 marca(QStringLiteral("Reloj"), QStringLiteral("Incluir_Reloj")),
                 marca(QStringLiteral("D. Tarifa"), QStringLiteral("Incluir_Uni_doble_Tarifa")),
                 marca(QStringLiteral("U. Aux."), QStringLiteral("Incluir_Uni_Auxiliar")),
                 marca(QStringLiteral("Mono."), QStringLiteral("P_Num_Mono")),
                 marca(QStringLiteral("Tri."), QStringLiteral("P_Num_Tri")),
                 marca(QStringLiteral("A./R."), QStringLiteral("P_Uni_Act_Rea")),
                 entero(QStringLiteral("Alt. Máx."), QStringLiteral("Alt_Max_Columna")),
                 entero(QStringLiteral("Alt. Mín."), QStringLiteral("Alt_Min_Suelo")),
                 entero(QStringLiteral("Tol."), QStringLiteral("Tol_Contador"))};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    return l;
}

Layout componentes() {
    Layout l;
    l.fileName = informe::Componentes;
    l.title = QStringLiteral("Listado de Componentes");
    l.table = database::tables::Componentes;
    l.read = [](db::Database& d) { return d.rows(database::tables::Componentes); };
    const char* t = database::tables::Componentes;
    l.columns = {texto(QStringLiteral("Código"), t, QStringLiteral("Codigo")),
                 largo(QStringLiteral("Descripción"), t, QStringLiteral("Descripcion")),
                 texto(QStringLiteral("Tipo"), t, QStringLiteral("Tipo_Componente")),
                 entero(QStringLiteral("Nº Mono."), QStringLiteral("N_Conta_Monofasicos")),
                 entero(QStringLiteral("Nº Tri."), QStringLiteral("N_Conta_Trifasicos")),
                 texto(QStringLiteral("Cód. QZ"), t, QStringLiteral("Codigo_QZ")),
                 entero(QStringLiteral("Altura"), QStringLiteral("Altura")),
                 entero(QStringLiteral("Anchura"), QStringLiteral("Anchura")),
                 precio(QStringLiteral("Coste"), QStringLiteral("Coste"))};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    return l;
}

Layout componentesCompanyia() {
    Layout l;
    l.fileName = informe::ComponentesCompanyia;
    l.title = QStringLiteral("Listado de Componentes por Compañía Eléctrica");
    l.table = database::tables::Imprimir_Empresas;
    l.read = [](db::Database& d) {
        QVector<db::Record> filas = d.rows(database::tables::Imprimir_Empresas);
        for (db::Record& r : filas)
            r.set(QStringLiteral("Aceptacion"), database::nombreOpcion(r.integer(QStringLiteral("Opcion"))));
        return filas;
    };
    l.heading = [](const report::ReportData& datos) {
        QStringList lineas;
        if (!datos.rows.isEmpty())
            lineas << QStringLiteral("Compañía Eléctrica: ") +
                          datos.rows.first().text(QStringLiteral("Companyias_Electricas_Descripcion"));
        return lineas;
    };
    const char* t = database::tables::Imprimir_Empresas;
    l.columns = {texto(QStringLiteral("Código"), t, QStringLiteral("Codigo")),
                 largo(QStringLiteral("Descripción"), t, QStringLiteral("Componentes_Descripcion")),
                 texto(QStringLiteral("Tipo"), t, QStringLiteral("Tipo_Componente")),
                 entero(QStringLiteral("Nº Mono."), QStringLiteral("N_Conta_Monofasicos")),
                 entero(QStringLiteral("Nº Tri."), QStringLiteral("N_Conta_Trifasicos")),
                 texto(QStringLiteral("Cód. QZ"), t, QStringLiteral("Codigo_QZ")),
                 precio(QStringLiteral("Coste"), QStringLiteral("Coste")),
                 columna(QStringLiteral("Aceptación"), QStringLiteral("Aceptacion"), Align::Left)};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    return l;
}

Layout tiposComponentes() {
    Layout l;
    l.fileName = informe::TiposComponentes;
    l.title = QStringLiteral("Listado de Tipos de Componentes");
    l.table = database::tables::Tipos_De_Componentes;
    l.read = [](db::Database& d) { return d.rows(database::tables::Tipos_De_Componentes); };
    const char* t = database::tables::Tipos_De_Componentes;
    l.columns = {texto(QStringLiteral("Código"), t, QStringLiteral("Codigo")),
                 largo(QStringLiteral("Descripción"), t, QStringLiteral("Descripcion")),
                 marca(QStringLiteral("Pedir Monofásicos"), QStringLiteral("P_Conta_Monofasicos")),
                 marca(QStringLiteral("Pedir Trifásicos"), QStringLiteral("P_Conta_Trifasicos")),
                 marca(QStringLiteral("Incluye Reloj"), QStringLiteral("N_De_Relojes"))};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    return l;
}

Layout adicionales() {
    Layout l;
    l.fileName = informe::Adicionales;
    l.title = QStringLiteral("Listado de Componentes Adicionales");
    l.table = database::tables::Componentes_Adicionales;
    l.read = [](db::Database& d) { return d.rows(database::tables::Componentes_Adicionales); };
    const char* t = database::tables::Componentes_Adicionales;
    l.columns = {texto(QStringLiteral("Ref. Interna"), t, QStringLiteral("Referencia interna")),
                 texto(QStringLiteral("Ref. Cliente"), t, QStringLiteral("Referencia cliente")),
                 largo(QStringLiteral("Descripción"), t, QStringLiteral("Descripción")),
                 largo(QStringLiteral("Tipo"), t, QStringLiteral("Tipo")),
                 texto(QStringLiteral("Unidad"), t, QStringLiteral("Unidad")),
                 precio(QStringLiteral("Coste"), QStringLiteral("Coste"))};
    l.sort = {SortKey{QStringLiteral("Referencia interna"), true}};
    return l;
}

// The cost listing's rows, each with its amount as it prints (the printed quantity times the
// printed cost, in whole cents, as an exact decimal), so that the sums of a group and of the
// listing are the exact sums of the amounts the lines show.
QVector<db::Record> filasCostes(db::Database& d) {
    QVector<db::Record> filas = d.rows(database::tables::Imprimir_Empresas);
    for (db::Record& r : filas) {
        const QVariant cantidad = cantidadImpresa(r);
        const text::Decimal importe = text::Decimal::deVariante(cantidad) * costeImpreso(r.number(QStringLiteral("Coste")));
        r.set(kCampoCantidad, cantidad);
        r.set(QStringLiteral("Importe"), importe.redondeado(2).variante());
    }
    return filas;
}

Layout costes() {
    Layout l;
    l.fileName = informe::Costes;
    l.title = QStringLiteral("Listado de Costes");
    l.table = database::tables::Imprimir_Empresas;
    l.read = filasCostes;
    l.heading = [](const report::ReportData& datos) {
        QStringList lineas;
        const QString proyecto = datos.formula(kFormulaProyecto);
        if (!proyecto.isEmpty()) lineas << proyecto;
        if (!datos.rows.isEmpty())
            lineas << QStringLiteral("Compañía Eléctrica: ") +
                          datos.rows.first().text(QStringLiteral("Companyias_Electricas_Descripcion"));
        return lineas;
    };
    l.notes = [](const report::ReportData& datos) {
        return datos.formula(kFormulaSinContar).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const char* t = database::tables::Imprimir_Empresas;
    l.columns = {texto(QStringLiteral("Código"), t, QStringLiteral("Codigo")),
                 texto(QStringLiteral("Cód. QZ"), t, QStringLiteral("Codigo_QZ")),
                 largo(QStringLiteral("Descripción"), t, QStringLiteral("Componentes_Descripcion")),
                 columna(QStringLiteral("Cantidad"), kCampoCantidad, Align::Right, textoCantidad),
                 precio(QStringLiteral("Coste"), QStringLiteral("Coste")),
                 importe(QStringLiteral("Importe"), QStringLiteral("Importe"), true)};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    l.groupField = QStringLiteral("Grupo_componente");
    l.groupFooter = [](const QVariant& grupo) { return QStringLiteral("Total ") + grupo.toString(); };
    l.grandTotal = true;
    l.grandTotalLabel = QStringLiteral("Total General");
    return l;
}

Layout costesExportacion() {
    Layout l = costes();
    l.fileName = informe::CostesExportacion;
    const char* t = database::tables::Imprimir_Empresas;
    l.textColumns = {texto(QStringLiteral("Grupo"), t, QStringLiteral("Grupo_componente")),
                     texto(QStringLiteral("Código"), t, QStringLiteral("Codigo")),
                     texto(QStringLiteral("Cód. QZ"), t, QStringLiteral("Codigo_QZ")),
                     texto(QStringLiteral("Descripción"), t, QStringLiteral("Componentes_Descripcion")),
                     texto(QStringLiteral("Unidad"), t, QStringLiteral("Unidad")),
                     columna(QStringLiteral("Cantidad"), kCampoCantidad, Align::Right, cantidadExportada),
                     precio(QStringLiteral("Coste"), QStringLiteral("Coste")),
                     importe(QStringLiteral("Importe"), QStringLiteral("Importe"))};
    return l;
}

}  // namespace

QString textoImporte(const QVariant& valor) { return text::formatoImporte(valor); }

QString textoCantidad(const QVariant& valor) { return textoCantidadCon(valor, true); }

QString textoPrecio(const QVariant& valor) {
    return vacio(valor) ? text::formatoImporte(valor) : text::formato(valor, text::kPrecio);
}

QString textoEntero(const QVariant& valor) {
    if (vacio(valor)) return {};
    return text::formato(valor.toDouble(), text::kEnteroAgrupado);
}

void registrarListados(report::Registry& registro) {
    registro.add(companyias());
    registro.add(componentes());
    registro.add(componentesCompanyia());
    registro.add(tiposComponentes());
    registro.add(adicionales());
    registro.add(costes());
    registro.add(costesExportacion());
}

report::Selection seleccionEtiqueta(const QString& etiqueta) {
    return report::Selection{database::tables::Imprimir_Empresas, QStringLiteral("Usuario"), etiqueta};
}

}  // namespace reports
