#pragma once
// A running program in miniature for the listings' tests: a board window that records what
// is written into its command box `Actuar` and answers commands "6" (the listing's board
// fill over its model) and "99" (the technical-data figures, which it takes from the test),
// a main window holding such boards, and the Aplicacion that hands them out.

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "common/ventanas_falsas.h"
#include "platform/db/database.h"
#include "reports/listado_costes.h"

namespace listados_test {

// The figures command "99" leaves for the listing.
struct Figuras {
    int monofasicos = 0;
    int trifasicos = 0;
    int activa_reactiva = 0;
    double altura = 0;
};

class PizarraFalsa : public board::VentanaPizarra {
public:
    PizarraFalsa(db::Database& base, board::EstadoPrograma& estado, std::function<QString()> etiqueta)
        : base_(base), estado_(estado), etiqueta_(std::move(etiqueta)) {}

    // Places a column of boxes, bottom first, as the next column of the board.
    void columna(const QStringList& codigos) {
        board::Rejilla& r = modelo_.rejilla;
        const int c = ++r.num_columnas;
        int fila = 0;
        for (const QString& codigo : codigos) {
            const int i = modelo_.imagen_maxima() + 1;
            modelo_.crear_imagen(i).tag = codigo;
            r.matriz(++fila, c) = i;
        }
        r.filas_columna(c) = fila;
    }

    board::BoardModel& modelo() override { return modelo_; }
    void escribirActuar(const QString& texto) override {
        if (texto == modelo_.actuar) return;
        modelo_.actuar = texto;
        escrituras << texto;
        if (texto == QStringLiteral("6")) reports::preparar_listado(modelo_, base_, etiqueta_());
        if (texto == QStringLiteral("99")) {
            estado_.total_monofasicos = figuras.monofasicos;
            estado_.total_trifasicos = figuras.trifasicos;
            estado_.total_activa_reactiva = figuras.activa_reactiva;
            estado_.altura_total = figuras.altura;
            modelo_.actuar = QStringLiteral("0");
        }
    }
    void pulsarCommand(int) override {}
    QString caption() const override { return modelo_.caption; }
    void ponerCaption(const QString& c) override { modelo_.caption = c; }
    bool cerrar() override { return true; }
    QWidget* ventana() override { return &ventana_; }

    QStringList escrituras;
    Figuras figuras;

private:
    db::Database& base_;
    board::EstadoPrograma& estado_;
    std::function<QString()> etiqueta_;
    board::BoardModel modelo_;
    QWidget ventana_;
};

// The main window holds the boards; the palette does nothing.
using PrincipalFalsa = testing_support::PrincipalSimple;
using PaletaFalsa = testing_support::PaletaMuda;

class AplicacionFalsa : public board::Aplicacion {
public:
    explicit AplicacionFalsa(db::Database& base) : base_(base) { estado_.base_datos = &base; }

    db::Database& base_datos() override { return base_; }
    board::EstadoPrograma& estado() override { return estado_; }
    board::VentanaPrincipal& principal() override { return principal_; }
    board::Paleta& opciones() override { return paleta_; }
    board::Listados& imprimir() override { return *listados; }
    board::VentanaPizarra* entrada_Aceptar_Click() override { return nullptr; }

    // A board of this program, loaded and active.
    PizarraFalsa& nuevaPizarra() {
        pizarras_.push_back(std::make_unique<PizarraFalsa>(base_, estado_, [this] { return listados->etiqueta(); }));
        principal_.anyadirPizarra(pizarras_.back().get());
        principal_.activarPizarra(pizarras_.back().get());
        return *pizarras_.back();
    }

    board::Listados* listados = nullptr;
    PrincipalFalsa principal_;

private:
    db::Database& base_;
    board::EstadoPrograma estado_;
    PaletaFalsa paleta_;
    std::vector<std::unique_ptr<PizarraFalsa>> pizarras_;
};

}  // namespace listados_test
