#pragma once
// A running program in miniature for the catalogue windows' tests: the sample database in its
// own folder with its bitmaps in "BMP", the program state with the placement recordset open,
// and a main window that keeps its menus' check marks.

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <ostream>

#include "board/aplicacion.h"
#include "board/program_state.h"
#include "common/fixture.h"
#include "common/ventanas_falsas.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

// Readable texts in the tests' failure messages.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

class QKeyEvent;
class QTableWidget;

namespace catalogo_test {

// The main window keeps its menus' check marks.
using PrincipalFalsa = testing_support::PrincipalSimple;
using PaletaFalsa = testing_support::PaletaMuda;
using ListadosFalsa = testing_support::ListadosMudos;

class AplicacionPrueba : public board::Aplicacion {
public:
    AplicacionPrueba();
    ~AplicacionPrueba() override;

    db::Database& base_datos() override { return muestra_.db(); }
    board::EstadoPrograma& estado() override { return estado_; }
    board::VentanaPrincipal& principal() override { return principal_; }
    board::Paleta& opciones() override { return paleta_; }
    board::Listados& imprimir() override { return listados_; }
    board::VentanaPizarra* entrada_Aceptar_Click() override { return nullptr; }

    PrincipalFalsa& principalFalsa() { return principal_; }
    QString carpeta() const { return muestra_.folder(); }
    QString carpetaBmp() const { return muestra_.folder() + QStringLiteral("/BMP"); }

private:
    testing_support::SampleDatabase muestra_;
    board::EstadoPrograma estado_;
    PrincipalFalsa principal_;
    PaletaFalsa paleta_;
    ListadosFalsa listados_;
    std::unique_ptr<db::Recordset> rs_configuracion_;
};

// ---- database helpers ----

// Opcion of the line (componente, compania); an invalid QVariant when the line is missing, a
// null one when its Opcion is null.
QVariant opcion(db::Database& base, const QString& componente, const QString& compania);
// The lines of a company as "code=opcion" in code order ("code=null" for a null Opcion).
QStringList lineasDe(db::Database& base, const QString& compania);
int contar(db::Database& base, const QString& sql, const QVariantList& params = {});
// One field of one row found by its key field.
QVariant campo(db::Database& base, const QString& tabla, const QString& campoClave, const QVariant& clave,
               const QString& campoLeido);
// Makes every statement of the given kind on a table fail from now on ("INSERT", "UPDATE" or
// "DELETE"), as a locked or failing database would.
void hacerFallar(db::Database& base, const QString& tabla, const QString& operacion);

// ---- widget helpers ----

// The texts of column `c` of a list, row by row (an empty text for an empty cell).
QStringList columnaDe(const QTableWidget* lista, int c);

// Shows the window and makes it the active one, so that focus changes reach its fields.
void activar(QWidget* ventana);
// Puts the focus on a field of the active window, as a click or a Tab would.
void enfocar(QWidget* campo);
// Sends a key press (and its text) to a widget.
void tecla(QWidget* w, int key, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier);
// Types the characters of a text one by one into a widget.
void escribir(QWidget* w, const QString& texto);
// Sends a double click to a widget.
void dobleClic(QWidget* w);

}  // namespace catalogo_test
