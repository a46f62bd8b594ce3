#pragma once
// The two choices the automatic design makes from the catalogue of the board's company before
// it places anything:
//
// - seleccionar_unidades settles the board's terminal, fuse, auxiliary and double-tariff units,
//   honouring the units the company names (recommended or mandatory);
// - seleccionar_cajas settles which meter boxes, and how many of each, carry given numbers of
//   single-phase, three-phase and active/reactive meters, with one clock box per column when
//   the company wants clocks, and hands them over in the eleven-slot box table.
//
// Both search the company's candidate list, always preferring a component the company
// recommends (Opcion 1) to one it merely accepts (Opcion 2). Neither writes to the database.

#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "platform/db/record.h"

namespace db {
class Database;
}

namespace board {
class BoardModel;
}

namespace design {

// The company's candidate list (`rs_candidatos`): one row per component that the company
// recommends or accepts (Componentes_Lineas.Opcion above 0) and whose type is in
// Tipos_De_Componentes. A row carries Codigo, Descripcion, Tipo_Componente, Anchura, Altura,
// N_Conta_Monofasicos, N_Conta_Trifasicos, Coste, Codigo_QZ, Directorio, Opcion, the type's
// Descripcion as Des_Tipo_Com and N_De_Relojes. Rows come in component-code order. The
// searches move the current row.
class Candidatos {
public:
    Candidatos() = default;
    explicit Candidatos(QVector<db::Record> filas) : filas_(std::move(filas)) {}

    // The candidates of company `cia`. Throws db::Error when the database cannot be read.
    static Candidatos abrir(const db::Database& base, const QString& cia);

    bool vacio() const { return filas_.isEmpty(); }
    const QVector<db::Record>& filas() const { return filas_; }

    bool hay_actual() const { return actual_ >= 0; }
    // The current row; throws board::Fallo when no search has found one.
    const db::Record& actual() const;
    void poner_actual(int i) { actual_ = i; }

private:
    QVector<db::Record> filas_;
    int actual_ = -1;
};

// Each search makes current the first row of the wanted type with Opcion 1 that meets its
// condition, else the first such row with Opcion 2, and answers whether it found one; when it
// finds none the current row stays where it was.
//   buscar_por_campo: the count field named (N_Conta_Monofasicos or N_Conta_Trifasicos)
//                     equals `numero`;
//   buscar_por_contadores: both counts equal the ones given;
//   buscar_por_tipo: no further condition.
bool buscar_por_campo(Candidatos& candidatos, const QString& tipo, int numero, const QString& campo);
bool buscar_por_contadores(Candidatos& candidatos, const QString& tipo, int monofasicos, int trifasicos);
bool buscar_por_tipo(Candidatos& candidatos, const QString& tipo);

// One slot of the box table: the component code, how many of it, the height and width of one.
struct CajaElegida {
    QString codigo;   // empty: the slot was not used
    int cantidad = 0;
    int altura = 0;
    int anchura = 0;
    bool operator==(const CajaElegida&) const = default;
};

// The box table (`tabla_cajas`), slots 1 to 11, each with a fixed role:
//    1 MR holding 3 single-phase meters      2 MR holding 2      3 MR holding 1
//    4 TR holding 2 three-phase meters       5 TR holding the three-phase meter left
//    6 M holding 4 (or 3) single-phase       7 T holding 3 three-phase
//    8 TM holding exactly the single- and three-phase meters left
//    9 M holding the single-phase meters left   10 T holding the three-phase meters left
//   11 AR, the active/reactive units
class TablaCajas {
public:
    static constexpr int kHuecos = 11;
    // Slot 1..11; throws board::Fallo outside.
    CajaElegida& operator[](int hueco);
    const CajaElegida& operator[](int hueco) const;
    void vaciar() { huecos_.fill(CajaElegida{}); }
    bool operator==(const TablaCajas&) const = default;

private:
    std::array<CajaElegida, kHuecos> huecos_{};
};

// Fills the table for m single-phase, t three-phase and a active/reactive meters, with up to
// `relojes` clock boxes when the company's Incluir_Reloj is set. True when every needed box
// was found, with `altura_total` the sum of quantity x height over the table; false at the
// first needed box the candidates lack, with the slots chosen so far kept and `altura_total`
// 0. Throws board::Fallo when a chosen component has no height.
bool seleccionar_cajas(const db::Record& compania, Candidatos& candidatos, int relojes, int monofasicos,
                       int trifasicos, int activa_reactiva, TablaCajas& tabla, qint32& altura_total);

// Settles the units of the board (unidad_bornes, unidad_fusibles, unidad_auxiliar,
// unidad_doble_tarifa) for company `cia`, each code it settles written at once. False after
// the first failure, whose messages have been shown; codes settled before stay written.
// `compania` receives the company's row when it was found.
bool seleccionar_unidades(board::BoardModel& pizarra, const db::Database& base, const QString& cia,
                          Candidatos& candidatos, std::optional<db::Record>* compania = nullptr);

// Messages of the unit choice.
inline const QString kNoEncuentroCompania = QStringLiteral("No encuentro la Compañía Eléctrica");
inline const QString kNoPuedoCalcular = QStringLiteral("No puedo calcular la centralización");
inline const QString kErrorBornes = QStringLiteral("Error en Unidad de Bornes");
inline const QString kErrorFusibles = QStringLiteral("Error en Unidad de Fusibles");
inline const QString kErrorAuxiliar = QStringLiteral("Error en Unidad Auxiliar");
// "No Encuentro la Unidad de Bornes para " + the company's name + "." and the like.
QString texto_no_encuentro_bornes(const QString& compania);
QString texto_no_encuentro_fusibles(const QString& compania);
QString texto_no_encuentro_auxiliar(const QString& compania);
QString texto_no_encuentro_doble_tarifa(const QString& compania);

}  // namespace design
