#pragma once
// What the benchmarks work on: the sample catalogue and generated worst cases, each in a
// temporary folder of its own (database "Vane.mdb" and pictures "BMP/"), and the boards the
// timed actions start from.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "board/board_model.h"
#include "board/program_state.h"
#include "platform/db/database.h"

namespace bench {

// A folder holding a database and its pictures, removed with the object.
class Carpeta {
public:
    Carpeta();
    QString ruta() const { return dir_.path(); }
    QString fichero(const QString& nombre) const { return dir_.filePath(nombre); }
    db::Database& base() { return *base_; }
    // The program state of a run on this folder, for `compania`, zoom 100.
    board::EstadoPrograma estado(const QString& compania) const;

protected:
    void abrir();

private:
    QTemporaryDir dir_;
    std::unique_ptr<db::Database> base_;
};

// The sample catalogue with its pictures.
class Muestra : public Carpeta {
public:
    Muestra();
};

// The catalogue of the largest panel the grid holds: company "GRA" (usable column height
// 1400), a fuse and a terminal unit 33 high, active/reactive units and boxes of four
// single-phase meters 99 high. 200 units and 96 meters give 224 boxes: estimated on 14
// columns, retried on 15, placed on 16 columns of 16 rows.
class CatalogoMayor : public Carpeta {
public:
    CatalogoMayor();
    static inline const QString kCompania = QStringLiteral("GRA");
};

// A board as the design dialog hands it over, with the meter counts to design.
board::BoardModel pizarra_para(const QString& mono, const QString& tri, const QString& ar);

// Runs the automatic design; throws when it fails.
void disenyar(board::BoardModel& pizarra, board::EstadoPrograma& estado, db::Database& base);

// A text of `largo` characters as users write them on a board's annotations: Spanish words
// of the trade, with their accents and ñ, in sentences with a capital, commas and full stops,
// now and then a line break (CR LF, as the board's text boxes keep it). The words come in an order drawn from `semilla`, so that texts
// of different seeds differ all along and no run of 50 characters repeats the run before.
QString texto_usuario(int semilla, int largo);

// The largest board: the largest panel designed and laid out (256 boxes, each showing its
// component's picture), with 500 annotations of 2,000 characters of texto_usuario, each of
// its own seed.
board::BoardModel pizarra_mayor(board::EstadoPrograma& estado, db::Database& base);
// The same board with every annotation 2,000 times the letter "x": an extra case, kept to show
// what the texts' contents weigh (no user writes such texts).
board::BoardModel pizarra_mayor_repetida(board::EstadoPrograma& estado, db::Database& base);

// The catalogue of `base` (the sample's) made `veces` times as large: every company, component
// type, component, component line, additional component and formula row copied veces - 1
// times under new keys. Copy k of a component has the lines of its original with copy k of
// each company, and copy k of an additional component the formulas of its original for copy
// k of each company; a copied component keeps its type, picture and formulas' component
// codes, so the copies design, list and cost as the originals do.
void multiplicar_catalogo(db::Database& base, int veces);

// The companies of the catalogue of `base` made `veces` times as many, each copy rating
// every component as its original does: every component then has `veces` times the lines.
void multiplicar_companias(db::Database& base, int veces);

// The sample catalogue made `veces` times as large (1: the sample itself); with `soloCompanias`
// only its companies, each rating every component.
class MuestraPor : public Muestra {
public:
    explicit MuestraPor(int veces, bool soloCompanias = false);
};

// Adds components to the catalogue of `base` until it holds `total`, each accepted by the
// companies of the sample. Their pictures are those of the sample.
void ampliar_catalogo(db::Database& base, int total);

}  // namespace bench
