#pragma once
// The catalogue import: a whole catalogue database file merged into the main database, table
// by table, each field copied by its position in the row (the order of fields is part of the
// layout), with the main window's progress bar showing that work goes on.

#include <QPointer>
#include <QString>
#include <functional>

class QLabel;
class QProgressBar;

namespace db {
class Database;
}

namespace database {

inline const QString kImportacionCancelada = QStringLiteral("Operación cancelada por el usuario");
inline const QString kImportacionTerminada =
    QStringLiteral("El proceso de importación de la base de datos ha finalizado con éxito");
// The program's own open database chosen as the source.
inline const QString kOrigenEsLaBase =
    QStringLiteral("No se puede importar la base de datos del programa sobre sí misma. Elija otra base de datos.");
// Added below the error's text when an import fails: it has been undone whole.
inline const QString kImportacionDeshecha = QStringLiteral("La base de datos no se ha modificado.");

// The progress bar runs from 0 to 10000, 5 a source row; it starts again from 0 once full.
inline constexpr int kMaximoBarra = 10000;
inline constexpr int kPasoBarra = 5;

// What the import shows in the main window: its progress bar (which lies over the status
// label) and the status label itself, written as it is (an empty text leaves it empty).
class SalidaImportacion {
public:
    virtual ~SalidaImportacion() = default;
    virtual void mostrarBarra(bool visible) = 0;
    virtual int valorBarra() const = 0;
    virtual void ponerValorBarra(int valor) = 0;
    virtual void ponerEstado(const QString& texto) = 0;
};

// The main window's own bar and label. Sets the bar's range to 0..10000.
class SalidaImportacionQt : public SalidaImportacion {
public:
    SalidaImportacionQt(QProgressBar* barra, QLabel* estado);
    void mostrarBarra(bool visible) override;
    int valorBarra() const override;
    void ponerValorBarra(int valor) override;
    void ponerEstado(const QString& texto) override;

private:
    QPointer<QProgressBar> barra_;
    QPointer<QLabel> estado_;
};

// Merges the catalogue of the database file at `rutaOrigen` (opened on its own, only read,
// never created) into `destino`:
//   1 Companyias_Electricas by Codigo: a new row takes fields 1-18, a found one 2-18; fields
//     19 and 20 go straight, or crossed when exactly one of the two files names its field 19
//     "Directorio" (letter case included);
//   2 Componentes by Codigo: all 10 fields, or 2-10 but Codigo_QZ;
//   3 Componentes Adicionales by COMP_ID (a number): all 8, or 3, 5, 6 and 8;
//   4 Componentes_Lineas by Codigo and Companyia: all 3, or Opcion;
//   5 Tipos_De_Componentes by Codigo: 1-5 (Directorio stays empty), or 2-5;
//   6 Configuracion_Forms by Formulario: a missing row whole, a found one untouched;
//   7 Formulas by COMP_ID (a number) and Ref_CiaEle: a found row takes fields 1-17 (the
//     formulas), so that an imported formula is the one the cost listing takes; a new one all
//     19. The source's rows of one component and company take the stored ones in turn, in
//     stored order, and those left over are appended: a second import adds nothing;
//   then usuario is left holding one row "KORVENTAL".
// Key fields are never rewritten; text keys compare as the file compares them (without regard
// to letter case). The merge takes time in step with the rows of the two files.
// `paso` runs before each source row of tables 1 to 7.
//
// The main database itself is refused as the source (db::Error, nothing changed).
// The source is read whole and checked first (every table there, with the fields the merge
// reads), and the merge runs in one transaction: on any failure (a file that cannot be
// opened, a missing table, too few fields, a value that does not fit its field) db::Error is
// thrown and `destino` is left as it was.
void importarCatalogo(db::Database& destino, const QString& rutaOrigen, const std::function<void()>& paso = {});

// The menu entry "&Importar la base de datos": shows the progress bar, asks for the file
// (pedir_fichero_mdb, empty folder, mode 3), merges it into `destino` and says how it went.
// Cancelling says "Operación cancelada por el usuario" and changes nothing. In every case
// the bar is hidden and the status label left empty at the end.
void importar_Click(db::Database& destino, SalidaImportacion& salida);

// The same for the running program: `app` is the program's board::Aplicacion (or anything
// that answers base_datos() the same way); the import works on its open main database.
template <class App>
    requires requires(App& a) { a.base_datos(); a.estado(); }
void importar_Click(App& app, SalidaImportacion& salida) {
    importar_Click(app.base_datos(), salida);
}

}  // namespace database
