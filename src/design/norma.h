#pragma once
// The company's norm applied to a board, and the panel's measures.
//
// - comprobar_norma, mode 1: walks the board column by column, each column from its bottom box
//   to its top box, and answers true when the board keeps every rule of the current company
//   (the palette's `cia`), or false with the text of the first rule broken. A box whose
//   component the catalogue lacks, or cannot give, breaks the rule that every box be found
//   ("Elemento columna: 2 fila : 1 no encontrado."): every rule reads the boxes' components,
//   and a box that cannot be read may be the very one that keeps or breaks a rule, so no board
//   holding one is judged within the norm.
// - comprobar_norma, mode 2: the clock redistribution the automatic placement runs once it has
//   dealt its boxes out: one clock box of a column holding several changes places (component
//   and picture) with a box of a column holding none.
// - falta_doble_tarifa: the company wants a double-tariff unit and the board has none.
// - medidas_centralizacion: overall height and width of the panel in millimetres, from the
//   catalogue sizes of its boxes.
//
// All of them read the catalogue (Componentes), the acceptance rows (Componentes_Lineas) and
// the company (Companyias_Electricas) by key, with bound values only. Sizes are always the
// catalogue's, never those drawn on the board, but for a box whose component the catalogue
// lacks, which has no other. Only mode 2 changes the board.

#include <QString>
#include <optional>

#include "platform/db/record.h"

namespace db {
class Database;
}  // namespace db

namespace board {
class BoardModel;
class EstadoPrograma;
}  // namespace board

namespace design {

// Texts of the rules, in the order the check tests them. Rule 2 names the cell; see
// texto_no_encontrado.
inline const QString kNoRecomendado = QStringLiteral("Elemento no recomendado en está compañia.");
inline const QString kFaltaFusibles = QStringLiteral("Falta unidad de fusibles");
inline const QString kSobrepasaAltura = QStringLiteral("Sobrepasa altura máxima");
inline const QString kMonoYTriJuntos = QStringLiteral("No puede haber monofásico y trifásicos juntos");
inline const QString kFaltaAR = QStringLiteral("Falta A/R");
inline const QString kMasDeUnReloj = QStringLiteral("Más de un reloj por columna.");
inline const QString kProhibidoReloj = QStringLiteral("Prohibido reloj.");
inline const QString kFaltaFusiblesYBornes = QStringLiteral("Falta unidad de fusibles y bornes.");
inline const QString kUltimoNoBornes = QStringLiteral("Ultimo elemento no es unidad de bornes.");
inline const QString kFaltaRelojColumna =
    QStringLiteral("Se necesita un reloj por columna antes de la unidad de bornes.");
inline const QString kFaltaAuxiliar = QStringLiteral("Falta unidad auxiliar");
inline const QString kFaltaDobleTarifa = QStringLiteral("Falta unidad de doble tarifa");

// "Elemento columna: " c " fila :" r " no encontrado.", each number written as the runtime's
// Str writes it (a blank before it).
QString texto_no_encontrado(int columna, int fila);

// Height a column's body may take for a company: Alt_Max_Columna - Alt_Min_Suelo +
// Tol_Contador. Throws board::Fallo when one of the three is empty or the result leaves the
// 16-bit range.
int altura_util(const db::Record& compania);

// The company row whose Codigo is `codigo`; nothing when there is none.
std::optional<db::Record> buscar_compania(const db::Database& base, const QString& codigo);

// Mode 1: the norm check (texto is written only when a rule is broken; a company that is not
// found answers false and leaves it alone). Mode 2: the clock redistribution, always false.
// Any other mode does nothing and answers false.
bool comprobar_norma(board::BoardModel& pizarra, board::EstadoPrograma& estado, const db::Database& base,
                     QString& texto, int modo);

// True when the current company requires a double-tariff unit and no box of the board is one.
// False when the company is not found, does not require it, a box is one, or a box's component
// cannot be read.
bool falta_doble_tarifa(const board::BoardModel& pizarra, const board::EstadoPrograma& estado,
                        const db::Database& base);

// True with `alto` the larger of the value passed in and the tallest column (every box
// counted), plus the company's Alt_Min_Suelo when the company is found, and `ancho` the larger
// of the value passed in and the widest row (rows aligned by their number from the bottom).
// A box whose component the catalogue lacks counts with its own size
// (board::LongitudesCatalogo). False with both 0 when a size is empty (or such a box's own
// size cannot be told: the board gives no scale and its zoom is none a box is drawn at) or a
// sum leaves the 16-bit range.
bool medidas_centralizacion(const board::BoardModel& pizarra, const board::EstadoPrograma& estado,
                            const db::Database& base, int& alto, int& ancho);

}  // namespace design
