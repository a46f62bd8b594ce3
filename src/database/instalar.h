#pragma once
// The distribution dialog `Instalar`: the electricity companies with a selection mark each;
// "&Instalar" builds the distribution database for the marked ones and copies it, as
// "VANE.MDB", into the chosen destination, offering to copy "BMP.EXE" beside it.
//
// In place of a list of drive letters the destination is a folder: the list `Drive1` offers
// the mount points of removable media (under /media, /run/media, /mnt or /Volumes) and any
// folder picked with the button beside it. File names on the destination are matched without
// regard to letter case, as on the drives the dialog was made for.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QComboBox;
class QTableWidget;
class QPushButton;
class QToolButton;

namespace db {
class Database;
class Recordset;
}  // namespace db

namespace database {

// Texts of the dialog.
inline const QString kCaptionInstalar = QStringLiteral("Instalar");
inline const QString kTituloInstalarSelvane = QStringLiteral("Instalar SELVANE");
inline const QString kCargandoInstalar = QStringLiteral("Cargando el Formulario de Instalación");
inline const QString kInstalarSeleccionadas = QStringLiteral("Instalar Empresas Seleccionadas ");
inline const QString kNingunaEmpresa = QStringLiteral("No hay ninguna Empresa Eléctrica dada de alta.");
inline const QString kHaHabidoError = QStringLiteral("Ha habido un error.");
inline const QString kNoPuedeActualizar = QStringLiteral("No puede actualizar este registro en este momento.");
inline const QString kNingunaSeleccionada = QStringLiteral("No ha seleccionado ninguna Empresa Eléctrica.");
inline const QString kUltimoDisco = QStringLiteral("Debe Introducir el último disco de instalación en la unidad A ");
inline const QString kReemplazarBase = QStringLiteral("Este disco ya tiene una base de datos. ¿Desea Reemplazarla? ");
inline const QString kProcesoTerminado = QStringLiteral("El proceso ha terminado con éxito");
inline const QString kDestinoEsLaBase =
    QStringLiteral("No se puede copiar la base de datos en esa unidad: sustituiría a la base de datos "
                   "del programa \"Vane.mdb\". Elija otra unidad de destino.");
inline const QString kCreandoBase = QStringLiteral("Creando Base de Datos");
inline const QString kCopiandoBase = QStringLiteral("Copiando la Base de Datos");
// "En el Disco <DESTINO> no está el fichero BMP.EXE" and, on the next line, the question.
QString preguntaBmpExe(const QString& destino);
// "Error : <text>  ¿Reintentar?"
QString preguntaReintentar(const QString& error);

// What the dialog needs of the running program.
struct EntornoInstalar {
    db::Database* base_datos = nullptr;          // the main database
    QString ruta_app;                            // application folder; empty: the current folder
    int modo_actualizar = 0;                     // 0 build and copy; any other value build and check
    db::Recordset* rs_configuracion = nullptr;   // window placements; none: nothing is stored
    QWidget* padre = nullptr;
    std::function<void()> quitarMarca;           // clears the check mark of the menu "&Instalar"
};

class Instalar : public QDialog {
    Q_OBJECT
public:
    explicit Instalar(const EntornoInstalar& entorno);
    ~Instalar() override;

    // The load: the grid, the tag, one selection row per company (all marked "Sí", as are the
    // rows other openings left), the grid filled. False when the dialog has closed again
    // ("No hay ninguna Empresa Eléctrica dada de alta." or "Ha habido un error.").
    bool Form_Load();
    // A click on a cell: in the "Act." column, the line's company toggles between "Sí" and "No".
    void Grid1_Click(int fila, int columna);
    // "&Instalar": build, then copy (or, in update mode, only check the destination).
    void Aceptar_Click();
    // "&Salir".
    void Salir_Click();
    void Drive1_Change() {}

    // The destinations offered, the one chosen, and a folder added to the list and chosen
    // (what the button beside the list does with the folder the user picks).
    QStringList destinos() const;
    QString destino() const;
    void anyadirDestino(const QString& carpeta);
    // Mount points of removable media.
    static QStringList destinosExtraibles();
    // What asks the user for a folder (a folder dialog unless replaced); empty on cancel.
    void ponerElegirCarpeta(std::function<QString(QWidget*)> elegir) { elegirCarpeta_ = std::move(elegir); }

    // The work-table tag of this opening, and the file the build writes ("BMP/vane.mdb" in
    // the application folder).
    const QString& etiqueta() const { return etiqueta_; }
    QString ficheroConstruido() const;
    bool descargado() const { return descargado_; }

    QComboBox* Drive1() const { return drive1_; }
    QToolButton* Examinar() const { return examinar_; }
    QTableWidget* Grid1() const { return grid1_; }
    QPushButton* Aceptar() const { return aceptar_; }
    QPushButton* Salir() const { return salir_; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The unload: selection closed, menu mark cleared, the tag's rows deleted, the
    // placement stored, "Listo". Runs once; each step goes on when the one before fails.
    void Form_Unload();
    void Form_Paint();
    void elegirDestino();
    // Runs a step; when it fails, asks whether to retry. False when the user cancels.
    bool conReintento(const std::function<void()>& paso);

    EntornoInstalar entorno_;
    QString etiqueta_;
    std::unique_ptr<db::Recordset> seleccion_;
    std::function<QString(QWidget*)> elegirCarpeta_;
    bool descargado_ = false;
    bool pintado_ = false;

    QComboBox* drive1_ = nullptr;
    QToolButton* examinar_ = nullptr;
    QTableWidget* grid1_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* salir_ = nullptr;
};

// The menu entries "&Generar base de datos" and "&Actualizar base de datos" (after they set
// `modo_actualizar`): the dialog, modal, when its load succeeds.
void mostrarInstalar(const EntornoInstalar& entorno);

// The same for the running program: `app` is the program's board::Aplicacion (or anything
// that answers base_datos(), estado() and principal().ventana() the same way).
template <class App>
    requires requires(App& a) { a.estado().modo_actualizar; a.principal().ventana(); }
void mostrarInstalar(App& app, std::function<void()> quitarMarca = {}) {
    auto& estado = app.estado();
    EntornoInstalar e;
    e.base_datos = &app.base_datos();
    e.ruta_app = estado.ruta_app;
    e.modo_actualizar = estado.modo_actualizar;
    e.rs_configuracion = estado.rs_configuracion;
    e.padre = app.principal().ventana();
    e.quitarMarca = std::move(quitarMarca);
    mostrarInstalar(e);
}

}  // namespace database
