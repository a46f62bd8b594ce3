#include "reports/layouts/listados.h"

#include <cmath>

#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/text/formato.h"

namespace reports {

using report::Align;
using report::Column;
using report::Layout;
using report::SortKey;

namespace {

bool vacio(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString siNo(const QVariant& v) {
    if (vacio(v)) return database::No;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? database::Si : database::No;
    return v.toDouble() != 0.0 ? database::Si : database::No;
}

// A quantity has a fraction when it does not round to a whole number at two decimals.
bool conFraccion(double x) { return std::fabs(x - std::round(x)) >= 0.005; }

// A quantity in the text file: no grouping, so that "1.234" cannot be taken for a fraction.
QString cantidadExportada(const QVariant& v) {
    if (vacio(v)) return {};
    const double x = v.toDouble();
    return text::formato(x, conFraccion(x) ? QStringLiteral("0.00") : QStringLiteral("0"));
}

Column texto(const QString& cabecera, const QString& campo, double ancho) {
    return Column{cabecera, campo, ancho, Align::Left, {}, false};
}
Column marca(const QString& cabecera, const QString& campo, double ancho) {
    return Column{cabecera, campo, ancho, Align::Center, siNo, false};
}
Column entero(const QString& cabecera, const QString& campo, double ancho) {
    return Column{cabecera, campo, ancho, Align::Right, textoEntero, false};
}
Column importe(const QString& cabecera, const QString& campo, double ancho, bool sumada = false) {
    return Column{cabecera, campo, ancho, Align::Right, textoImporte, sumada};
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
    l.columns = {texto(QStringLiteral("Código"), QStringLiteral("Codigo"), 14),
                 texto(QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 50),
                 texto(QStringLiteral("Bornes"), QStringLiteral("Unidad_Bornes"), 28),
                 texto(QStringLiteral("Fusibles"), QStringLiteral("Unidad_Fusibles"), 28),
                 texto(QStringLiteral("Auxiliar"), QStringLiteral("Unidad_Auxiliar"), 28),
                 marca(QStringLiteral("Mezclar"), QStringLiteral("P_Mo_y_Tri_Juntos"), 14),
                 marca(QStringLiteral("Tri./A.R."), QStringLiteral("P_TriAr_Juntos"), 15),
                 marca(QStringLiteral("Reloj"), QStringLiteral("Incluir_Reloj"), 11),
                 marca(QStringLiteral("D. Tarifa"), QStringLiteral("Incluir_Uni_doble_Tarifa"), 15),
                 marca(QStringLiteral("U. Aux."), QStringLiteral("Incluir_Uni_Auxiliar"), 13),
                 marca(QStringLiteral("Mono."), QStringLiteral("P_Num_Mono"), 11),
                 marca(QStringLiteral("Tri."), QStringLiteral("P_Num_Tri"), 9),
                 marca(QStringLiteral("A./R."), QStringLiteral("P_Uni_Act_Rea"), 10),
                 entero(QStringLiteral("Alt. Máx."), QStringLiteral("Alt_Max_Columna"), 17),
                 entero(QStringLiteral("Alt. Mín."), QStringLiteral("Alt_Min_Suelo"), 17),
                 entero(QStringLiteral("Tol."), QStringLiteral("Tol_Contador"), 11)};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    return l;
}

Layout componentes() {
    Layout l;
    l.fileName = informe::Componentes;
    l.title = QStringLiteral("Listado de Componentes");
    l.table = database::tables::Componentes;
    l.read = [](db::Database& d) { return d.rows(database::tables::Componentes); };
    l.columns = {texto(QStringLiteral("Código"), QStringLiteral("Codigo"), 24),
                 texto(QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 86),
                 texto(QStringLiteral("Tipo"), QStringLiteral("Tipo_Componente"), 10),
                 entero(QStringLiteral("Nº Mono."), QStringLiteral("N_Conta_Monofasicos"), 17),
                 entero(QStringLiteral("Nº Tri."), QStringLiteral("N_Conta_Trifasicos"), 15),
                 texto(QStringLiteral("Cód. QZ"), QStringLiteral("Codigo_QZ"), 20),
                 entero(QStringLiteral("Altura"), QStringLiteral("Altura"), 15),
                 entero(QStringLiteral("Anchura"), QStringLiteral("Anchura"), 17),
                 importe(QStringLiteral("Coste"), QStringLiteral("Coste"), 20)};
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
    l.columns = {texto(QStringLiteral("Código"), QStringLiteral("Codigo"), 24),
                 texto(QStringLiteral("Descripción"), QStringLiteral("Componentes_Descripcion"), 86),
                 texto(QStringLiteral("Tipo"), QStringLiteral("Tipo_Componente"), 10),
                 entero(QStringLiteral("Nº Mono."), QStringLiteral("N_Conta_Monofasicos"), 17),
                 entero(QStringLiteral("Nº Tri."), QStringLiteral("N_Conta_Trifasicos"), 15),
                 texto(QStringLiteral("Cód. QZ"), QStringLiteral("Codigo_QZ"), 20),
                 importe(QStringLiteral("Coste"), QStringLiteral("Coste"), 20),
                 texto(QStringLiteral("Aceptación"), QStringLiteral("Aceptacion"), 26)};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    return l;
}

Layout tiposComponentes() {
    Layout l;
    l.fileName = informe::TiposComponentes;
    l.title = QStringLiteral("Listado de Tipos de Componentes");
    l.table = database::tables::Tipos_De_Componentes;
    l.read = [](db::Database& d) { return d.rows(database::tables::Tipos_De_Componentes); };
    l.columns = {texto(QStringLiteral("Código"), QStringLiteral("Codigo"), 16),
                 texto(QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 80),
                 marca(QStringLiteral("Pedir Monofásicos"), QStringLiteral("P_Conta_Monofasicos"), 30),
                 marca(QStringLiteral("Pedir Trifásicos"), QStringLiteral("P_Conta_Trifasicos"), 28),
                 marca(QStringLiteral("Incluye Reloj"), QStringLiteral("N_De_Relojes"), 24)};
    l.sort = {SortKey{QStringLiteral("Codigo"), true}};
    return l;
}

Layout adicionales() {
    Layout l;
    l.fileName = informe::Adicionales;
    l.title = QStringLiteral("Listado de Componentes Adicionales");
    l.table = database::tables::Componentes_Adicionales;
    l.read = [](db::Database& d) { return d.rows(database::tables::Componentes_Adicionales); };
    l.columns = {texto(QStringLiteral("Ref. Interna"), QStringLiteral("Referencia interna"), 25),
                 texto(QStringLiteral("Ref. Cliente"), QStringLiteral("Referencia cliente"), 25),
                 texto(QStringLiteral("Descripción"), QStringLiteral("Descripción"), 86),
                 texto(QStringLiteral("Tipo"), QStringLiteral("Tipo"), 45),
                 texto(QStringLiteral("Unidad"), QStringLiteral("Unidad"), 15),
                 importe(QStringLiteral("Coste"), QStringLiteral("Coste"), 20)};
    l.sort = {SortKey{QStringLiteral("Referencia interna"), true}};
    return l;
}

// The cost listing's rows, each with its amount.
QVector<db::Record> filasCostes(db::Database& d) {
    QVector<db::Record> filas = d.rows(database::tables::Imprimir_Empresas);
    for (db::Record& r : filas)
        r.set(QStringLiteral("Importe"),
              r.number(QStringLiteral("N_Conta_Monofasicos")) * r.number(QStringLiteral("Coste")));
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
    l.columns = {texto(QStringLiteral("Código"), QStringLiteral("Codigo"), 24),
                 texto(QStringLiteral("Cód. QZ"), QStringLiteral("Codigo_QZ"), 20),
                 texto(QStringLiteral("Descripción"), QStringLiteral("Componentes_Descripcion"), 86),
                 Column{QStringLiteral("Cantidad"), QStringLiteral("N_Conta_Monofasicos"), 20, Align::Right,
                        textoCantidad, false},
                 importe(QStringLiteral("Coste"), QStringLiteral("Coste"), 22),
                 importe(QStringLiteral("Importe"), QStringLiteral("Importe"), 26, true)};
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
    l.textColumns = {texto(QStringLiteral("Grupo"), QStringLiteral("Grupo_componente"), 25),
                     texto(QStringLiteral("Código"), QStringLiteral("Codigo"), 24),
                     texto(QStringLiteral("Cód. QZ"), QStringLiteral("Codigo_QZ"), 20),
                     texto(QStringLiteral("Descripción"), QStringLiteral("Componentes_Descripcion"), 62),
                     texto(QStringLiteral("Unidad"), QStringLiteral("Unidad"), 12),
                     Column{QStringLiteral("Cantidad"), QStringLiteral("N_Conta_Monofasicos"), 20, Align::Right,
                            cantidadExportada, false},
                     importe(QStringLiteral("Coste"), QStringLiteral("Coste"), 22),
                     importe(QStringLiteral("Importe"), QStringLiteral("Importe"), 26)};
    return l;
}

}  // namespace

QString textoImporte(const QVariant& valor) { return text::formatoImporte(valor); }

QString textoCantidad(const QVariant& valor) {
    if (vacio(valor)) return {};
    const double x = valor.toDouble();
    return text::formato(x, conFraccion(x) ? QStringLiteral("#,##0.00") : text::kEnteroAgrupado);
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
