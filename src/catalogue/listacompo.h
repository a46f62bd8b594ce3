#pragma once
// The component picker "Componentes" (`listacompo`): a list of every component code, in the
// table's stored order as it was when the picker loaded. It is loaded hidden once per run by
// the main window's start-up and unloaded at shut-down; the additional-components window's
// formula grid shows it for a component column. Picking a code writes its first 12 characters
// into the grid's current cell and hides the picker; "Cancelar" (or Esc) only hides it.
//
// While shown it is modal over everything, so that it stays usable above the (modal)
// additional-components window.

#include <QDialog>
#include <memory>

class QListWidget;
class QPushButton;

namespace board {
class Aplicacion;
}
namespace db {
class Recordset;
}

namespace catalogue {

class listacompo : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLargoCodigo = 12;

    explicit listacompo(board::Aplicacion& app, QWidget* parent = nullptr);
    ~listacompo() override;

    // The picker of the run, or nullptr when it is not loaded.
    static listacompo* instancia();
    // Loads the picker hidden (once; a loaded picker is answered as it is).
    static listacompo* cargar(board::Aplicacion& app);
    // Unloads the picker: its table is closed and the window destroyed.
    static void descargar();

    QListWidget* List1() const { return list1_; }
    QPushButton* Cancelar() const { return cancelar_; }

    // Shows the picker over the additional-components window.
    void mostrar();
    // A click on the code at `index` of the list.
    void List1_Click(int index);
    void Cancelar_Click();

private:
    void Form_Load();
    void Form_Unload();

    board::Aplicacion& app_;
    std::unique_ptr<db::Recordset> componentes_;
    QListWidget* list1_;
    QPushButton* cancelar_;
};

}  // namespace catalogue
