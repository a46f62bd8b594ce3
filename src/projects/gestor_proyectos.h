#pragma once
// The project manager "Gestor de Proyectos": a modeless window over the main window that lists
// the stored projects, opens one on a new board ("Abrir") and deletes one ("Borrar"). There is
// only ever one instance; it is loaded on its first use and deletes itself when it closes.
//
// The window has three faces on one set of controls: the open face built here (name label and
// box, the list, the frame Frame3D1(0) with "Abrir", "Borrar" and "Cancelar") and the export and
// import faces, whose frame Frame3D1(1), text Label3 and hidden entry buttons `export` and
// `import` stand ready here for the work that fills them.
//
// Opening a project never touches a board that was open before: the project goes onto the new
// board the design dialog makes for it, and when none can be made the manager says so and stops.
// Deleting a project deletes its variable components with it, in one transaction.
//
// Closing the window runs its unload (menu mark cleared, work-table rows of its tag deleted,
// placement stored, status line "Listo"); a window destroyed without being closed (its owner
// gone) runs nothing, so the shut-down closes it first (cerrar_gestor in ventanas.h).

#include <QDialog>
#include <QString>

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
    // Refills the list: modo 1 the project names (with the header and one empty row at the
    // end). Other values leave the list as it is (the export and import faces fill theirs).
    void llenar_rejilla(int modo);
    // Buttons: 0 "Abrir", 1 "Borrar", 3 "Cancelar".
    void Command3D1_Click(int index);
    void Grid1_DblClick();
    void Grid1_RowColChange(int columna);
    void Text1_GotFocus();

    // The work-table tag of this window (rows of ImpExp_Project).
    QString usuario_temporal() const { return usuario_temporal_; }

    QLabel* Label2() const { return label2_; }
    QLineEdit* Text1() const { return text1_; }
    QLabel* Label3() const { return label3_; }
    QTableWidget* Grid1() const { return grid1_; }
    QFrame* Frame3D1(int index) const { return index == 0 ? frame0_ : index == 1 ? frame1_ : nullptr; }
    // Buttons 0 to 3 of the open frame (2 "Archivo" is never shown); nullptr for the others.
    QPushButton* Command3D1(int index) const;
    QPushButton* botonExport() const { return export_; }
    QPushButton* botonImport() const { return import_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override { close(); }

private:
    void abrir();
    void borrar();
    void Form_Unload();

    board::Aplicacion& app_;
    QString usuario_temporal_;
    QLabel* label2_;
    QLineEdit* text1_;
    QLabel* label3_;
    QTableWidget* grid1_;
    QFrame* frame0_;
    QFrame* frame1_;
    QPushButton* botones_[4];
    QPushButton* export_;
    QPushButton* import_;
    bool descargado_ = false;
};

}  // namespace projects
