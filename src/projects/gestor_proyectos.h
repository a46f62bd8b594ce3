#pragma once
// The project manager "Gestor de Proyectos": a modeless window over the main window that lists
// the stored projects, opens one on a new board ("Abrir") and deletes one ("Borrar"), and
// exports projects to another database file or imports them from one. There is only ever one
// instance; it is loaded on its first use and deletes itself when it closes.
//
// The window has three faces on one set of controls:
//  - the open face: name label and box, the list of names, the frame Frame3D1(0) with "Abrir",
//    "Borrar" and "Cancelar";
//  - the export face (hidden button `export`, pressed by the main window's "&Exportar"): the
//    text "Seleccione los proyectos que desee exportar", the list of the main database's
//    projects with the column "Exp.", the frame Frame3D1(1) with "exportar" and "Cancelar";
//  - the import face (hidden button `import`, pressed by the two import entries once they have
//    set tipo_importacion): the chosen file's projects with the column "Exp.", and "Importar"
//    and "Cancelar".
// A click in the column "Exp." switches a project between "No" and "Sí"; the marks live in the
// work table ImpExp_Project under the window's tag. The export and the import copy the marked
// projects one by one, asking before a project of the same name is replaced
// (copia_proyectos.h), and the window closes afterwards whatever the copy did.
//
// Opening a project never touches a board that was open before: the project goes onto the new
// board the design dialog makes for it, empty and never designed, so that the opening says only
// what concerns the project; when none can be made the manager says so and stops.
// Deleting a project deletes its variable components with it, in one transaction; so does
// replacing a project by an export or an import, so that the project copied in never takes over
// the variable components of the one it replaced. A database file is never copied onto itself.
//
// From the keyboard: the window opens with its focus shown (the name box on the open face, the
// list on the others); the name box and every button shown answer to Alt and the letter their
// caption underlines; Enter in the name box or the list is "&Abrir"; Escape closes the window.
//
// Closing the window runs its unload (menu mark cleared, work-table rows of its tag deleted,
// placement stored, status line "Listo"); a window destroyed without being closed (its owner
// gone) runs nothing, so the shut-down closes it first (cerrar_gestor in ventanas.h).

#include <QDialog>
#include <QString>
#include <optional>

#include "platform/db/record.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace board {
class Aplicacion;
}

namespace projects {

class Project : public QDialog {
    Q_OBJECT
public:
    static const QString kCaption;             // "Gestor de Proyectos", also its placement key
    static const QString kNoEncontrado;        // "Proyecto no Encotrado."
    static const QString kErrorCarga;          // "Ha habido un error."
    static const QString kSinPizarraNueva;     // no new board could be made for the project
    static const QString kCabecera;            // "Código de Proyecto"
    static const QString kCabeceraExp;         // "Exp."

    explicit Project(board::Aplicacion& app, QWidget* parent = nullptr);
    ~Project() override;

    // The window of the run: the open one, or nullptr.
    static Project* instancia();
    // The open window, loading it (not shown) when needed; nullptr when the load failed (its
    // message has been shown).
    static Project* cargar(board::Aplicacion& app);

    // Loading: status line, work-table tag, the list. False after "Ha habido un error.".
    bool Form_Load();
    // The face that "Recuperar &Proyecto" shows: name label and box and the open frame shown,
    // the export text and frame hidden.
    void ponerCaraAbrir();
    // Refills the list: modo 1 the project names, modo 2 the selection of the export or import
    // face (the names of the main database's or of the chosen file's table Project, each with
    // its mark "No"), both with the header and one empty row at the end. Other values leave the
    // list as it is.
    void llenar_rejilla(int modo);
    // Buttons: 0 "Abrir", 1 "Borrar", 3 "Cancelar" of the open face; 6 "exportar", 8
    // "Importar", 7 "Cancelar" of the export and import faces; 2 "Archivo", 4 "Exportar" and 5
    // "Importar" are never shown.
    void Command3D1_Click(int index);
    void Grid1_DblClick();
    void Grid1_RowColChange(int columna);
    void Text1_GotFocus();
    // A click in the list: in the column "Exp." it switches the current row's project between
    // "No" and "Sí".
    void Grid1_Click();

    // The entries the main window presses (hidden buttons `export` and `import`).
    // Export: the export face with the main database's projects, shown.
    void export_Click();
    // Import: asks for the file to import from; with none, "No Ha especificado la base a
    // importar." and no window; a file that cannot be read as a project database, or the main
    // database itself, is refused with a message and no window. Otherwise the import face with
    // the file's projects, shown.
    void import_Click();
    // The copy of the marked projects, in the direction of the face (exportando), with its
    // messages. The projects are copied all together or not at all.
    void copiar_proyectos();

    // The work-table tag of this window (rows of ImpExp_Project).
    QString usuario_temporal() const { return usuario_temporal_; }

    QLabel* Label2() const { return label2_; }
    QLineEdit* Text1() const { return text1_; }
    QLabel* Label3() const { return label3_; }
    QTableWidget* Grid1() const { return grid1_; }
    QFrame* Frame3D1(int index) const { return index == 0 ? frame0_ : index == 1 ? frame1_ : nullptr; }
    // Buttons 0 to 3 of the open frame and 4 to 8 of the export and import frame; nullptr for
    // the others.
    QPushButton* Command3D1(int index) const;
    QPushButton* botonExport() const { return export_; }
    QPushButton* botonImport() const { return import_; }
    // The never-shown button `exportar`, path box and label of the export and import frame.
    QPushButton* botonExportar() const { return exportar_; }
    QLineEdit* Text2() const { return text2_; }
    QLabel* Label1() const { return label1_; }
    // True on the export face, false on the import face.
    bool exportando() const { return exportando_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override { close(); }

private:
    void abrir();
    void borrar();
    // The first row of the project `nombre`; nothing, once the reason is shown, when there is
    // no such project or the table cannot be read.
    std::optional<db::Record> buscarProyecto(const QString& nombre);
    void Form_Unload();
    void llenarSeleccion();
    void mostrarCaraExportar();
    void exportar();
    void pedirDestino(int modo);
    void Text2_DblClick();

    // The path as the other file's name: ".MDB" added when it holds no ".".
    static QString conExtension(const QString& ruta);

    board::Aplicacion& app_;
    QString usuario_temporal_;
    QLabel* label2_;
    QLineEdit* text1_;
    QLabel* label3_;
    QTableWidget* grid1_;
    QFrame* frame0_;
    QFrame* frame1_;
    QPushButton* botones_[9];
    QPushButton* export_;
    QPushButton* import_;
    QPushButton* exportar_;
    QLineEdit* text2_;
    QLabel* label1_;
    bool exportando_ = false;
    bool descargado_ = false;
};

}  // namespace projects
