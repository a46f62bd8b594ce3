#pragma once
// Stand-ins for the program's windows, for the tests of the folders whose code reaches them
// through board/aplicacion.h: a main window that keeps what is written into it, a palette
// and a listings dialog that do nothing. A test derives from them where it needs more.

#include <QList>
#include <QWidget>
#include <map>

#include "board/aplicacion.h"

namespace testing_support {

// A main window that keeps its boards (the last one activated is the active one), the zoom
// and component texts, the centre switch, the visible buttons and the menus' check marks.
class PrincipalSimple : public board::VentanaPrincipal {
public:
    board::VentanaPizarra* pizarraActiva() override { return activa_; }
    QList<board::VentanaPizarra*> pizarras() override { return pizarras_; }
    void anyadirPizarra(board::VentanaPizarra* p) override { pizarras_.append(p); }
    void activarPizarra(board::VentanaPizarra* p) override { activa_ = p; }
    // A board that has gone: the last one left becomes the active one when it was.
    void quitarPizarra(board::VentanaPizarra* p) {
        pizarras_.removeAll(p);
        if (activa_ == p) activa_ = pizarras_.isEmpty() ? nullptr : pizarras_.last();
    }

    QString textoZoom() const override { return zoom_; }
    void ponerTextoZoom(const QString& t) override { zoom_ = t; }
    void lstZoom_Click() override {}
    QString textoComponente() const override { return componente_; }
    void ponerTextoComponente(const QString& t) override { componente_ = t; }
    bool btnCentrar() const override { return centrar_; }
    void ponerBtnCentrar(bool e) override { centrar_ = e; }
    void ponerBotonVisible(int b, bool v) override { botones_[b] = v; }
    bool botonVisible(int b) const override {
        const auto it = botones_.find(b);
        return it != botones_.end() && it->second;
    }
    void habilitarCompVariables(bool) override {}
    void ponerMarca(Marca m, bool marcada) override { marcas_[m] = marcada; }
    bool marca(Marca m) const override {
        const auto it = marcas_.find(m);
        return it != marcas_.end() && it->second;
    }
    QWidget* ventana() override { return &widget_; }

private:
    board::VentanaPizarra* activa_ = nullptr;
    QList<board::VentanaPizarra*> pizarras_;
    QString zoom_;
    QString componente_;
    bool centrar_ = false;
    std::map<int, bool> botones_;
    std::map<Marca, bool> marcas_;
    QWidget widget_;
};

// A palette whose writes go nowhere.
class PaletaMuda : public board::Paleta {
public:
    void ponerAutomatico(int, bool) override {}
    void ponerAutomaticoSinClic(int, bool) override {}
    void ponerCia(const QString&) override {}
    void ponerNomArchivo(const QString&) override {}
    void ponerMosOcu(bool) override {}
    void mostrar() override {}
    void ocultar() override {}
};

// A listings dialog whose work-table label is "Us_1"; its writes go nowhere.
class ListadosMudos : public board::Listados {
public:
    void escribirLblprint(const QString&) override {}
    void ponerTxtcia(const QString&) override {}
    QString etiqueta() const override { return QStringLiteral("Us_1"); }
    void mostrar() override {}
};

}  // namespace testing_support
