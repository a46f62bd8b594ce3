// Window placement in Configuracion_Forms: store on closing, restore on opening, row
// creation and position-only store, worked with a window stand-in that records what is
// done to it.

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "common/fixture.h"
#include "database/layout.h"
#include "database/placement.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

using namespace database;
using testing_support::TempFolder;

namespace {

// Reported bounds while maximised (state 2) and while in any other non-normal state. The tests
// expect neither to reach the row, only the normal bounds.
const QRect kPantallaCompleta(-60, -60, 19320, 14520);
const QRect kIcono(0, 13000, 2400, 400);

// A window as the placement rules see it: a state, the bounds it has while normal, and
// other bounds while minimised or maximised, as the window system reports them then.
class VentanaFalsa : public PlacementWindow {
public:
    // Defaults to the normal state with normal bounds 100,200,3000,4000. Several expected rows
    // rely on these defaults.
    explicit VentanaFalsa(int estado = 0, QRect normal = QRect(100, 200, 3000, 4000)) : estado(estado), normal(normal) {}

    // Every call is logged to pasos so tests can assert the exact order of reads and writes.
    int windowState() const override {
        pasos << "estado?";
        return estado;
    }
    void setWindowState(int s) override {
        pasos << QString("estado=%1").arg(s);
        estado = s;
    }
    // Gives the normal bounds only in state 0. This is why the code under test must make the
    // window normal before reading them.
    QRect boundsTwips() const override {
        pasos << "limites?";
        return estado == 0 ? normal : estado == 2 ? kPantallaCompleta : kIcono;
    }
    // Replaces the normal bounds whatever the current state is.
    void setBoundsTwips(const QRect& r) override {
        pasos << QString("limites=%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
        normal = r;
    }
    // Only logs the call; the state and bounds are unchanged.
    void hideWindow() override { pasos << "ocultar"; }

    int estado;
    QRect normal;
    // Mutable so the const getters can log too.
    mutable QStringList pasos;
};

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::makeEmptyDatabase(folder.file("Vane.mdb"));
        base = db::Database::open(folder.file("Vane.mdb"), layout());
        // Opened as the windows name it, with a trailing blank.
        rs = base->openTable("Configuracion_Forms ", "PrimaryKey");
    }

    // The value order differs from the table's column order. For example, fila(c, {1, 2, 3, 4, 0})
    // stores Anchura 3 and Altura 4. An empty list leaves the row with its caption only.
    void fila(const QString& caption, const QVariantList& valores) {
        // Izquierda, Arriba, Anchura, Altura, Estado, as many as given.
        const QStringList columnas{"Izquierda", "Arriba", "Anchura", "Altura", "Estado"};
        db::Record r({"Formulario"}, {caption});
        for (int i = 0; i < valores.size(); ++i) r.set(columnas[i], valores[i]);
        base->insert("Configuracion_Forms", r);
    }
    // Izquierda, Arriba, Anchura, Altura, Estado of the caption's row, "-" for an empty one.
    std::string leida(const QString& caption) {
        const auto r = base->selectOne(
            "SELECT {Configuracion_Forms:Izquierda}, {Configuracion_Forms:Arriba}, {Configuracion_Forms:Anchura}, "
            "{Configuracion_Forms:Altura}, {Configuracion_Forms:Estado} FROM {Configuracion_Forms} "
            "WHERE {Configuracion_Forms.Formulario} = ?",
            {caption});
        // No matching row gives "sin fila", so a missing row can be told apart from an empty one.
        if (!r) return "sin fila";
        QStringList t;
        for (const auto& x : r->values()) t << (x.isNull() ? QString("-") : x.toString());
        return t.join(",").toStdString();
    }
    int filas() { return base->rowCount("Configuracion_Forms"); }

    TempFolder folder;
    // Declared before rs, so the recordset is destroyed before the database it came from.
    std::unique_ptr<db::Database> base;
    std::unique_ptr<db::Recordset> rs;
};

// A row holding its caption alone.
const std::string kSoloCaption = "-,-,-,-,-";

// Builds the expected text in leida's order: left, top, width, height, state.
std::string v(int izquierda, int arriba, int anchura, int altura, int estado) {
    return QString("%1,%2,%3,%4,%5").arg(izquierda).arg(arriba).arg(anchura).arg(altura).arg(estado).toStdString();
}

std::string en(const QStringList& p) { return p.join(" ").toStdString(); }

}  // namespace

// With no row, closing returns false, adds no row, and neither reads nor changes the state. The
// position-only store adds no row either.
TEST_F(PlacementTest, WithoutARowClosingStoresNothingAndLeavesTheWindowAlone) {
    VentanaFalsa w(2);
    EXPECT_FALSE(guardarPosicion(*rs, "VORTELIN", w));
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(w.estado, 2);
    EXPECT_FALSE(w.pasos.contains("estado=0"));
    guardarSoloPosicion(*rs, "Vortelin 2", w);
    EXPECT_EQ(filas(), 0);
}

// A normal window is only read. A minimised or maximised one is set normal before its bounds are
// read, yet the row keeps the original state.
TEST_F(PlacementTest, ClosingStoresTheStateAndTheNormalBoundsAndLeavesTheWindowNormal) {
    const struct {
        int estado;
        const char* pasos;
    } casos[] = {
        {0, "estado? limites?"},
        {1, "estado? estado=0 limites?"},
        {2, "estado? estado=0 limites?"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        // Cleared for each case so that filas() counts only this case's row.
        base->exec("DELETE FROM {Configuracion_Forms}");
        fila("Gestor de Proyectos", {1, 2, 3, 4, 0});
        VentanaFalsa w(c.estado, QRect(120, 240, 6000, 4500));
        EXPECT_TRUE(guardarPosicion(*rs, "Gestor de Proyectos", w));
        EXPECT_EQ(leida("Gestor de Proyectos"), v(120, 240, 6000, 4500, c.estado));
        EXPECT_EQ(w.estado, 0);
        EXPECT_EQ(en(w.pasos), c.pasos);
        EXPECT_EQ(filas(), 1);
    }
}

TEST_F(PlacementTest, TheMainWindowHidesBeforeItsStateIsRead) {
    fila("VORTELIN", {0, 0, 0, 0, 0});
    VentanaFalsa w(2);
    // The fourth argument makes the window hide before anything else. The stored bounds are the
    // default normal ones, with state 2.
    EXPECT_TRUE(guardarPosicion(*rs, "VORTELIN", w, true));
    EXPECT_EQ(en(w.pasos), "ocultar estado? estado=0 limites?");
    EXPECT_EQ(leida("VORTELIN"), v(100, 200, 3000, 4000, 2));
}

TEST_F(PlacementTest, CaptionsAreFoundWithoutRegardToCaseAndBoardsOfOneNameShareTheRow) {
    fila("SLSL Bloque A", {0, 0, 0, 0, 0});
    VentanaFalsa primero(0, QRect(10, 20, 30, 40));
    VentanaFalsa segundo(1, QRect(50, 60, 70, 80));
    EXPECT_TRUE(guardarPosicion(*rs, "SLSL Bloque A", primero));
    // "slsl bloque a" finds the row of "SLSL Bloque A", so the second store overwrites the first
    // and the row count stays 1.
    EXPECT_TRUE(guardarPosicion(*rs, "slsl bloque a", segundo));
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(leida("SLSL Bloque A"), v(50, 60, 70, 80, 1));
    // A board still captioned with its date finds no row unless one has that caption.
    VentanaFalsa nuevo;
    EXPECT_FALSE(guardarPosicion(*rs, "proyecto 05/03/2024 09:07:00", nuevo));
}

TEST_F(PlacementTest, BoundsBeyondTheIntegerColumnsAreStoredAtTheirLimits) {
    fila("Instalar", {0, 0, 0, 0, 0});
    // -40000 is stored as -32768, 40000 and 50000 as 32767, and 100 unchanged: the Integer range
    // the layout test enforces.
    VentanaFalsa w(0, QRect(-40000, 40000, 50000, 100));
    EXPECT_TRUE(guardarPosicion(*rs, "Instalar", w));
    EXPECT_EQ(leida("Instalar"), v(-32768, 32767, 32767, 100, 0));
}

TEST_F(PlacementTest, SaveDialogFirstOpeningAddsItsRowAndShowsMaximisedThenRestores) {
    const QString caption = "Proyecto Selvane (Archivar Pizarra)";
    VentanaFalsa primera(0, QRect(500, 600, 7000, 5000));
    // With no row, opening adds a caption-only row and only sets the window maximised; no bounds
    // are applied.
    restaurarPosicion(*rs, caption, primera);
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(leida(caption), kSoloCaption);
    EXPECT_EQ(en(primera.pasos), "estado=2");

    // Closed maximised: state 2 and the bounds it had while normal.
    EXPECT_TRUE(guardarPosicion(*rs, caption, primera));
    EXPECT_EQ(leida(caption), v(500, 600, 7000, 5000, 2));

    // The next opening sets left, top, width and height, then the state.
    VentanaFalsa segunda(0, QRect(0, 0, 100, 100));
    // Bounds are applied before the state, so they land as the normal bounds.
    restaurarPosicion(*rs, caption, segunda);
    EXPECT_EQ(en(segunda.pasos), "limites=500,600,7000,5000 estado=2");
    EXPECT_EQ(filas(), 1);

    // Closed normal somewhere else, reopened normal there.
    segunda.estado = 0;
    segunda.normal = QRect(1, 2, 3000, 2000);
    EXPECT_TRUE(guardarPosicion(*rs, caption, segunda));
    VentanaFalsa tercera;
    restaurarPosicion(*rs, caption, tercera);
    EXPECT_EQ(en(tercera.pasos), "limites=1,2,3000,2000 estado=0");
}

TEST_F(PlacementTest, RestoringARowNeverStoredKeepsTheWindowAsDesigned) {
    const QString caption = "Proyecto Selvane (Archivar Pizarra)";
    fila(caption, {});
    VentanaFalsa w(0, QRect(10, 20, 30, 40));
    // A caption-only row leads to no call on the window at all.
    restaurarPosicion(*rs, caption, w);
    EXPECT_EQ(en(w.pasos), "");
    EXPECT_EQ(w.normal, QRect(10, 20, 30, 40));
}

TEST_F(PlacementTest, RowCreationAddsTheCaptionOnceAndRestoresNothing) {
    // Creating a row for a caption that differs only in letter case adds nothing.
    crearFilaPosicion(*rs, "Tipos De Componentes");
    crearFilaPosicion(*rs, "tipos de componentes");
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(leida("Tipos De Componentes"), kSoloCaption);
    // Then closing stores into it.
    VentanaFalsa w(1);
    EXPECT_TRUE(guardarPosicion(*rs, "Tipos De Componentes", w));
    EXPECT_EQ(leida("Tipos De Componentes"), v(100, 200, 3000, 4000, 1));
}

TEST_F(PlacementTest, PositionStoreWritesLeftAndTopOnly) {
    fila("Vortelin 2", {1, 2, 3, 4, 2});
    VentanaFalsa w(0, QRect(700, 800, 900, 1000));
    // Only left and top change; width 3, height 4 and state 2 are kept. The state is never read or
    // set.
    guardarSoloPosicion(*rs, "Vortelin 2", w);
    EXPECT_EQ(leida("Vortelin 2"), v(700, 800, 3, 4, 2));
    EXPECT_FALSE(w.pasos.contains("estado?"));
    EXPECT_EQ(w.estado, 0);
}
