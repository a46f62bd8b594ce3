#pragma once
// The layouts of the program's listings, registered with the report engine under the
// report file names the listings dialog runs:
//
//   "cias.RPT"        Listado de Compañías Eléctricas: every company with its units (marked
//                     "(Oblig.)" when mandatory), its rules as "Sí"/"No" and its heights
//   "Compo.RPT"       Listado de Componentes: every component with type, meters, article
//                     code, sizes and cost
//   "CiaEle.RPT"      Listado de Componentes por Compañía Eléctrica: the rows of
//                     Imprimir_Empresas (one company's components, copied there by the
//                     listings dialog) with their acceptance, headed by the company
//   "TipCom.RPT"      Listado de Tipos de Componentes: every type with its flags
//   "adiciona.RPT"    Listado de Componentes Adicionales: references, description, type,
//                     unit and cost
//   "PizaLis.RPT"     Listado de Costes: the rows of Imprimir_Empresas in their groups
//                     "1-SELVANE", "2-ADICIONALES" and "3-VARIABLES", with quantity, unit cost
//                     and amount, the sum of each group and the total; headed by the formula
//                     PONER_PROYECTO and the company, and by the boxes the listing could not
//                     count (CAJAS_SIN_CONTAR), also in the text file. A line prints its quantity as the
//                     figures it holds (a formula's single-precision quantity, in group
//                     "2-ADICIONALES", as its seven significant figures; a count of boxes and
//                     a variable component's quantity, doubles, every figure they hold) and
//                     its cost with up to four decimals, and its
//                     amount is the printed quantity times the printed cost, worked out
//                     exactly and rounded to the cent with halves away from zero, so that the
//                     figures of every line agree with a calculator; each sum is the exact sum
//                     of the printed amounts, worked in whole cents
//   "PizaLisexp.RPT"  the same rows for the text file of the export: group, code, article
//                     code, description, unit, quantity, unit cost and amount
//
// The rows of Imprimir_Empresas are those of every tag: the run picks its own with a
// selection (seleccionEtiqueta). Within a listing the rows are sorted by code (the
// additional components by their internal reference). Every listing prints a cost as the
// cost listing does (textoPrecio), with the decimals it has up to four, so that a listing
// never shows a cost shorter than the components window shows it.

#include <QString>

#include "platform/report/layout.h"

namespace reports {

namespace informe {
inline const QString Companyias = QStringLiteral("cias.RPT");
inline const QString Componentes = QStringLiteral("Compo.RPT");
inline const QString ComponentesCompanyia = QStringLiteral("CiaEle.RPT");
inline const QString TiposComponentes = QStringLiteral("TipCom.RPT");
inline const QString Adicionales = QStringLiteral("adiciona.RPT");
inline const QString Costes = QStringLiteral("PizaLis.RPT");
inline const QString CostesExportacion = QStringLiteral("PizaLisexp.RPT");
}  // namespace informe

// The formula of the cost listing that carries the project line ("Proyecto: <name>").
inline const QString kFormulaProyecto = QStringLiteral("PONER_PROYECTO");
// The formula of the cost listing that says which boxes of the board it could not count (see
// texto_sin_contar in listado_costes.h): its lines, parted by line feeds, print under the
// heading on every page and end the export's text file. Empty when every box was counted.
inline const QString kFormulaSinContar = QStringLiteral("CAJAS_SIN_CONTAR");

// Registers the seven layouts (again, harmlessly, when called twice).
void registrarListados(report::Registry& registro = report::generalRegistry());

// The selection of one work-table tag's rows of Imprimir_Empresas.
report::Selection seleccionEtiqueta(const QString& etiqueta);

// How the listings write numbers: an amount "####0.00" ("0,00" when empty; an exact decimal
// with every whole figure it has); a quantity with grouping and the figures it holds: an exact
// decimal as it is, a number of single precision (a float) as a single (0.004f -> "0,004",
// 3.9299998f -> "3,93", 8388607.5f -> "8.388.608"), any other number as a double (3 -> "3",
// 1234.5 -> "1.234,5", 8388607.5 -> "8.388.607,5"); a cost, in every listing, "####0.00##", rounded to the
// four decimals a Currency field keeps, halves away from zero on its figures (0,01275 ->
// "0,0128"; "0,00" when empty); a whole figure (count, height) "#,##0", empty when empty.
QString textoImporte(const QVariant& valor);
QString textoCantidad(const QVariant& valor);
QString textoPrecio(const QVariant& valor);
QString textoEntero(const QVariant& valor);

}  // namespace reports
