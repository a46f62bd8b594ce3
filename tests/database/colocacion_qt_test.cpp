// The placement rules on real Qt windows: what a window stores on closing gives the next
// window of that caption the same place, size and state, for a top-level window and for a
// child window of a work area, whatever state it closed in.

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

#include "common/fixture.h"
#include "database/colocacion_qt.h"
#include "database/layout.h"
#include "database/placement.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/pantalla/borde.h"
#include "platform/sheet/sheet.h"

using database::ColocacionQt;
using testing_support::TempFolder;

namespace {

const QString kCaption = QStringLiteral("Gestor de Proyectos");
const QPoint kEsquina(120, 90);
const QSize kTamanyo(300, 200);

// A window to place: a dialog of its own, or a child window in the work area of a main window.
class Ventanas {
public:
    explicit Ventanas(bool enArea) {
        if (!enArea) return;
        principal_ = std::make_unique<QMainWindow>();
        area_ = new QMdiArea;
        principal_->setCentralWidget(area_);
        principal_->resize(900, 700);
        principal_->show();
    }
    // A new window, shown at the given place and size.
    QWidget* nueva(bool colocar) {
        QWidget* w = nullptr;
        if (area_) {
            w = area_->addSubWindow(new QWidget);
        } else {
            dialogos_.push_back(std::make_unique<QDialog>());
            w = dialogos_.back().get();
        }
        if (colocar) {
            w->move(kEsquina);
            w->resize(kTamanyo);
        }
        w->show();
        QApplication::processEvents();
        return w;
    }
    void estado(QWidget* w, int e) {
        if (e == 1) w->showMinimized();
        if (e == 2) w->showMaximized();
        QApplication::processEvents();
    }

private:
    std::unique_ptr<QMainWindow> principal_;
    QMdiArea* area_ = nullptr;
    std::vector<std::unique_ptr<QDialog>> dialogos_;
};

class ColocacionQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::makeEmptyDatabase(folder.file("Vane.mdb"));
        base = db::Database::open(folder.file("Vane.mdb"), database::layout());
        rs = base->openTable("Configuracion_Forms", "PrimaryKey");
        base->insert("Configuracion_Forms", db::Record({"Formulario"}, {kCaption}));
    }
    std::optional<db::Record> fila() {
        return base->selectOne("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?",
                               {kCaption});
    }

    TempFolder folder;
    std::unique_ptr<db::Database> base;
    std::unique_ptr<db::Recordset> rs;
};

}  // namespace

TEST_F(ColocacionQtTest, WhatAWindowStoresGivesTheNextOneItsPlaceSizeAndState) {
    struct Caso {
        const char* nombre;
        bool enArea;
        int estado;
    };
    const Caso casos[] = {
        {"dialog, normal", false, 0},      {"dialog, maximised", false, 2}, {"dialog, minimised", false, 1},
        {"child window, normal", true, 0}, {"child window, maximised", true, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ventanas ventanas(c.enArea);
        QWidget* primera = ventanas.nueva(true);
        ASSERT_EQ(primera->pos(), kEsquina);
        ventanas.estado(primera, c.estado);

        {
            ColocacionQt colocacion(*primera);
            ASSERT_TRUE(database::guardarPosicion(*rs, kCaption, colocacion));
        }
        QApplication::processEvents();
        // Left normal, as it was before the state changed.
        EXPECT_FALSE(primera->isMaximized() || primera->isMinimized());
        EXPECT_EQ(primera->pos(), kEsquina);
        EXPECT_EQ(primera->size(), kTamanyo);
        const auto r = fila();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->integer("Estado"), c.estado);
        EXPECT_EQ(r->integer("Izquierda"), sheet::aTwips(kEsquina.x(), primera));
        EXPECT_EQ(r->integer("Arriba"), sheet::aTwips(kEsquina.y(), primera, true));
        EXPECT_EQ(r->integer("Anchura"), sheet::aTwips(kTamanyo.width(), primera));
        EXPECT_EQ(r->integer("Altura"), sheet::aTwips(kTamanyo.height(), primera, true));

        // The next window of the caption, in its own place, takes the stored one.
        QWidget* segunda = ventanas.nueva(false);
        {
            ColocacionQt colocacion(*segunda);
            database::restaurarPosicion(*rs, kCaption, colocacion);
        }
        QApplication::processEvents();
        EXPECT_EQ(ColocacionQt(*segunda).windowState(), c.estado);
        if (c.estado != 0) {
            segunda->showNormal();
            QApplication::processEvents();
        }
        EXPECT_EQ(segunda->pos(), kEsquina);
        EXPECT_EQ(segunda->size(), kTamanyo);

        // Stored again unchanged, the row stays as it was: nothing creeps from one opening to
        // the next.
        const auto antes = fila();
        ventanas.estado(segunda, c.estado);
        {
            ColocacionQt colocacion(*segunda);
            database::guardarPosicion(*rs, kCaption, colocacion);
        }
        EXPECT_EQ(fila()->values(), antes->values());
    }
}

TEST_F(ColocacionQtTest, ARowWithoutASizeMovesTheWindowAndKeepsItsSize) {
    base->exec("UPDATE {Configuracion_Forms} SET {Configuracion_Forms:Izquierda} = 1500, "
               "{Configuracion_Forms:Arriba} = 750, {Configuracion_Forms:Anchura} = 0, "
               "{Configuracion_Forms:Altura} = 0, {Configuracion_Forms:Estado} = 0");
    Ventanas ventanas(false);
    QWidget* w = ventanas.nueva(true);
    ColocacionQt colocacion(*w);
    database::restaurarPosicion(*rs, kCaption, colocacion);
    QApplication::processEvents();
    EXPECT_EQ(w->pos(), QPoint(sheet::aPixeles(1500, w), sheet::aPixeles(750, w, true)));
    EXPECT_EQ(w->size(), kTamanyo);
}

TEST_F(ColocacionQtTest, TheMainWindowHidesBeforeItsPlacementIsStored) {
    Ventanas ventanas(false);
    QWidget* w = ventanas.nueva(true);
    ventanas.estado(w, 2);
    ColocacionQt colocacion(*w);
    ASSERT_TRUE(database::guardarPosicion(*rs, kCaption, colocacion, true));
    EXPECT_FALSE(w->isVisible());
    const auto r = fila();
    EXPECT_EQ(r->integer("Estado"), 2);
    EXPECT_EQ(r->integer("Izquierda"), sheet::aTwips(kEsquina.x(), w));
    EXPECT_EQ(r->integer("Anchura"), sheet::aTwips(kTamanyo.width(), w));
}

// Each opening makes a new window, places it from the row, shows it and stores it again on
// closing, as the save dialog does: any number of openings leave the row as it was.
TEST_F(ColocacionQtTest, OpeningAndClosingAWindowWithoutMovingItLeavesItsRowUnchanged) {
    const struct {
        const char* nombre;
        int estado;
        bool bordeFijo;
    } casos[] = {
        {"restored normal", 0, false},
        {"restored maximised before it is first shown", 2, false},
        {"fixed border, a row that says maximised", 2, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        base->exec("UPDATE {Configuracion_Forms} SET {Configuracion_Forms:Izquierda} = 1800, "
                   "{Configuracion_Forms:Arriba} = 1350, {Configuracion_Forms:Anchura} = 4500, "
                   "{Configuracion_Forms:Altura} = 3000, {Configuracion_Forms:Estado} = ?",
                   {c.estado});
        // A fixed-border window takes no maximised state: it is stored as normal.
        const int estadoGuardado = c.bordeFijo ? 0 : c.estado;
        for (int vez = 1; vez <= 3; ++vez) {
            SCOPED_TRACE(vez);
            QDialog ventana;
            if (c.bordeFijo) pantalla::bordeFijo(ventana);
            {
                ColocacionQt colocacion(ventana);
                database::restaurarPosicion(*rs, kCaption, colocacion);
            }
            ventana.show();
            QApplication::processEvents();
            EXPECT_EQ(ventana.isMaximized(), estadoGuardado == 2);
            {
                ColocacionQt colocacion(ventana);
                database::guardarPosicion(*rs, kCaption, colocacion);
            }
            const auto r = fila();
            EXPECT_EQ(r->integer("Izquierda"), 1800);
            EXPECT_EQ(r->integer("Arriba"), 1350);
            EXPECT_EQ(r->integer("Anchura"), 4500);
            EXPECT_EQ(r->integer("Altura"), 3000);
            EXPECT_EQ(r->integer("Estado"), estadoGuardado);
        }
    }
}

TEST_F(ColocacionQtTest, NoPlaceStoredOrRestoredPutsAWindowOffTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Empty when the window's corner lies on the screen, else where it lies.
    auto enPantalla = [&](const QRect& marco) {
        if (area.contains(marco.topLeft())) return std::string();
        return QStringLiteral("%1,%2").arg(marco.left()).arg(marco.top()).toStdString();
    };
    // Rows left by earlier versions, above, left of and beyond the screen.
    const QPoint filas[] = {{0, -285}, {-3000, 1350}, {30000, 30000}};
    for (const QPoint& f : filas) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(f.x()).arg(f.y()).toStdString());
        base->exec("UPDATE {Configuracion_Forms} SET {Configuracion_Forms:Izquierda} = ?, "
                   "{Configuracion_Forms:Arriba} = ?, {Configuracion_Forms:Anchura} = 4500, "
                   "{Configuracion_Forms:Altura} = 3000, {Configuracion_Forms:Estado} = 0",
                   {f.x(), f.y()});
        QDialog ventana;
        {
            ColocacionQt colocacion(ventana);
            database::restaurarPosicion(*rs, kCaption, colocacion);
        }
        ventana.show();
        QApplication::processEvents();
        EXPECT_EQ(enPantalla(ventana.frameGeometry()), "");
    }

    // A main window shown maximised from the start, its place followed from its making.
    QMainWindow principal;
    ColocacionQt::seguir(principal);
    principal.showMaximized();
    QApplication::processEvents();
    {
        ColocacionQt colocacion(principal);
        ASSERT_TRUE(database::guardarPosicion(*rs, kCaption, colocacion, true));
    }
    const auto r = fila();
    EXPECT_EQ(r->integer("Estado"), 2);
    EXPECT_EQ(enPantalla(QRect(sheet::aPixeles(r->integer("Izquierda"), &principal),
                               sheet::aPixeles(r->integer("Arriba"), &principal, true), 1, 1)),
              "");
}
