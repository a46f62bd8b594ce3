/*
 * An installation dialog that lists the main database's electricity companies, lets the user
 * switch each one on or off, builds a distribution database of those switched on and copies it to
 * a chosen destination folder. Form_Load must run before the dialog is shown: it picks a fresh tag
 * and writes one Instalar_SELVANE row per company under it, and grid clicks then toggle those rows
 * through the open table `seleccion_`. Aceptar_Click hands the tag to crear_base, then only checks
 * the destination (update mode) or copies the built file there. Each file step runs through
 * conReintento, which repeats it while the user answers Retry. Form_Unload runs once, however the
 * dialog closes, and removes the tag's rows.
 */
#include "database/instalar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "database/codes.h"
#include "database/colocacion_qt.h"
#include "database/crear_base.h"
#include "database/layout.h"
#include "database/placement.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/sheet.h"
#include "platform/pantalla/colocar.h"
#include "platform/pantalla/rotulos.h"
#include "platform/pantalla/borde.h"

namespace database {

// The destination is upper-cased inside the text and the question goes on a second line after
// twenty blanks; "/media/usb" reads "En el Disco /MEDIA/USB no está el fichero BMP.EXE".
QString preguntaBmpExe(const QString& destino) {
    return QStringLiteral("En el Disco ") + destino.toUpper() + QStringLiteral(" no está el fichero BMP.EXE") +
           QStringLiteral("\n") + QString(20, QLatin1Char(' ')) + QStringLiteral("¿Desea Copiarlo?");
}

// An error "X" becomes "Error : X  ¿Reintentar?", with two blanks before the question.
QString preguntaReintentar(const QString& error) {
    return QStringLiteral("Error : ") + error + QStringLiteral("  ¿Reintentar?");
}

namespace {

// Names of the files on the destination and in the application folder.
const QString kCopia = QStringLiteral("VANE.MDB");
// The file on the destination that the replace question refers to, and that is deleted when the
// answer is Yes.
const QString kBaseEnDisco = QStringLiteral("VANE.md_");
// In update mode only the presence of this name on the destination is checked; nothing is copied.
const QString kBaseActualizar = QStringLiteral("VANE.mdb");
const QString kBmpExe = QStringLiteral("BMP.EXE");
// The built file, kept in the BMP folder of the application.
const QString kConstruido = QStringLiteral("vane.mdb");

// Caption of the third grid column, the only column whose clicks change anything.
const QString kColumnaActiva = QStringLiteral("Act.");

// A failing step of the build and copy, with its text for the retry question.
class FalloPaso : public std::runtime_error {
public:
    // The QString is kept beside the std::string so that texto() gives back the original text for
    // the retry question.
    explicit FalloPaso(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

// db::Error is tested first, then FalloPaso; any other exception falls back to what(), read in the
// local 8-bit encoding.
QString textoDe(const std::exception& e) {
    if (const auto* d = dynamic_cast<const db::Error*>(&e)) return d->text();
    if (const auto* f = dynamic_cast<const FalloPaso*>(&e)) return f->texto();
    return QString::fromLocal8Bit(e.what());
}

// The destination must be a folder that is there, as a drive must be ready.
void comprobarDestino(const QString& carpeta) {
    // A name of blanks alone counts as no choice; a path that is missing or is not a folder is
    // reported as a drive that is not ready.
    if (carpeta.trimmed().isEmpty()) throw FalloPaso(QStringLiteral("No se ha elegido ninguna unidad de destino."));
    if (!QFileInfo(carpeta).isDir())
        throw FalloPaso(QStringLiteral("La unidad %1 no está preparada.").arg(QDir::toNativeSeparators(carpeta)));
}

// Whether the folder holds a file of that name, in any letter case.
bool hayFichero(const QString& carpeta, const QString& nombre) {
    // The destination is checked first, so a missing folder throws instead of answering false;
    // under conReintento this becomes a retry question.
    comprobarDestino(carpeta);
    const QString p = files::buscar(carpeta, nombre);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

// Deletes every file of that name in the folder, in any letter case.
void borrarFichero(const QString& carpeta, const QString& nombre) {
    // The search is repeated after each removal until nothing matches, so every spelling goes; a
    // removal that fails throws, since the loop would otherwise find the same file forever.
    for (QString p = files::buscar(carpeta, nombre); !p.isEmpty(); p = files::buscar(carpeta, nombre)) {
        if (!QFile::remove(p))
            throw FalloPaso(QStringLiteral("No se puede borrar el fichero %1.").arg(QDir::toNativeSeparators(p)));
    }
}

// Copies a file into the folder under `nombre`, replacing a file of that name in any letter
// case. The copy is made and written to the disk beside it first, and then put over the file
// of that very name in one step, so that a failed or killed copy leaves the old file whole and
// the folder holds the old file or the new one at every instant.
void copiarFichero(const QString& origen, const QString& carpeta, const QString& nombre) {
    comprobarDestino(carpeta);
    const QDir dir(carpeta);
    // The temporary name lies in the destination folder itself, beside the final name.
    const QString provisional = dir.filePath(QStringLiteral(".") + nombre + QStringLiteral(".copia"));
    const QString final = dir.filePath(nombre);
    // Builds the exception without throwing it; the temporary copy is removed first, before the
    // reason is asked for.
    const auto fallo = [&] {
        QFile::remove(provisional);
        // Why, where the folder or the names tell (a folder that cannot be written, above all).
        const QString motivo = files::porQueNoSePuedeCrear(provisional);
        return FalloPaso(QStringLiteral("No se puede copiar el fichero %1 en %2")
                             .arg(QDir::toNativeSeparators(origen), QDir::toNativeSeparators(final)) +
                         (motivo.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motivo));
    };
    // A leftover from an earlier interrupted copy must go, because QFile::copy does not overwrite
    // an existing file.
    QFile::remove(provisional);
    // The copy is flushed to disk before it may replace anything.
    if (!QFile::copy(origen, provisional) || !files::sincronizar(provisional)) throw fallo();
    try {
        // Other spellings of the name go first; the file of this very name is replaced below.
        for (const QString& otra : files::grafias(dir, nombre, QDir::Files | QDir::Hidden))
            if (otra != final && !QFile::remove(otra))
                throw FalloPaso(QStringLiteral("No se puede borrar el fichero %1.").arg(QDir::toNativeSeparators(otra)));
    } catch (...) {
        // If another spelling cannot be deleted, the temporary copy is dropped and the file under
        // the final name stays as it was.
        QFile::remove(provisional);
        throw;
    }
    if (!files::reemplazar(provisional, final)) throw fallo();
}

}  // namespace

// ---- the window ----

Instalar::Instalar(const EntornoInstalar& entorno) : QDialog(entorno.padre), entorno_(entorno) {
    setObjectName(QStringLiteral("Instalar"));
    setWindowTitle(kCaptionInstalar);
    pantalla::bordeFijo(*this);
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(8.25);
    letra.setBold(true);
    setFont(letra);
    // The sizes are in sheet units and converted to pixels for this window.
    setFixedSize(sheet::aPixeles(6270, this), sheet::aPixeles(5370, this, true));

    const auto colocar = [this](QWidget* w, int x, int y, int ancho, int alto) {
        w->setGeometry(sheet::aPixeles(QRect(x, y, ancho, alto), this));
    };

    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    colocar(drive1_, 300, 300, 1965, 315);
    // Every change of the chosen destination, including those made by anyadirDestino, runs
    // Drive1_Change.
    connect(drive1_, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });

    examinar_ = new QToolButton(this);
    examinar_->setObjectName(QStringLiteral("Examinar"));
    examinar_->setText(QStringLiteral("..."));
    examinar_->setToolTip(QStringLiteral("Elegir otra carpeta de destino"));
    colocar(examinar_, 2295, 300, 315, 315);
    connect(examinar_, &QToolButton::clicked, this, [this] { elegirDestino(); });

    grid1_ = new QTableWidget(this);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    colocar(grid1_, 240, 810, 5775, 2895);
    grid1_->verticalHeader()->setVisible(false);
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid1_, &QTableWidget::cellClicked, this, [this](int fila, int columna) { Grid1_Click(fila, columna); });

    aceptar_ = new QPushButton(QStringLiteral("&Instalar"), this);
    aceptar_->setObjectName(QStringLiteral("Aceptar"));
    aceptar_->setAutoDefault(false);
    colocar(aceptar_, 840, 4320, 2295, 375);
    connect(aceptar_, &QPushButton::clicked, this, [this] { Aceptar_Click(); });

    salir_ = new QPushButton(QStringLiteral("&Salir"), this);
    salir_->setObjectName(QStringLiteral("Salir"));
    salir_->setAutoDefault(false);
    colocar(salir_, 3360, 4320, 2295, 375);
    connect(salir_, &QPushButton::clicked, this, [this] { Salir_Click(); });

    setTabOrder(drive1_, examinar_);
    setTabOrder(examinar_, aceptar_);
    setTabOrder(aceptar_, salir_);
    // Tab order: destination list, "...", Instalar, Salir, grid.
    setTabOrder(salir_, grid1_);

    // Held as a function object so the folder chooser can be replaced; on cancel it answers an
    // empty text, which elegirDestino ignores.
    elegirCarpeta_ = [](QWidget* padre) {
        return QFileDialog::getExistingDirectory(padre, QStringLiteral("Seleccione la carpeta de destino"));
    };
}

// Form_Unload is guarded by descargado_, so calling it here after done() changes nothing.
Instalar::~Instalar() { Form_Unload(); }

bool Instalar::Form_Load() {
    prompts::mensaje_estado(kCargandoInstalar, -1);
    try {
        // The grid: three captioned columns, no fixed column.
        grid1_->setColumnCount(3);
        grid1_->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Compañías Eléctricas"), kColumnaActiva});
        grid1_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        grid1_->setColumnWidth(0, sheet::aPixeles(795, this));
        grid1_->setColumnWidth(1, sheet::aPixeles(3765, this));
        grid1_->setColumnWidth(2, sheet::aPixeles(510, this));

        // The destinations; not finding any is no failure.
        try {
            // The first destination found is chosen; an error while listing volumes leaves the
            // list as far as it got.
            for (const QString& d : destinosExtraibles()) anyadirDestino(d);
            if (drive1_->count() > 0) drive1_->setCurrentIndex(0);
        } catch (...) {
        }

        // A fresh tag keeps this dialog's rows apart from rows stored under other tags.
        etiqueta_ = nuevaEtiquetaTrabajo();
        db::Database& base = *entorno_.base_datos;
        // One row per company, "No"; the description is cut to the 30 characters the
        // selection row holds, so that no company is left out of the list.
        base.execMany(QStringLiteral("INSERT INTO {Instalar_SELVANE} ({Instalar_SELVANE:Usuario},"
                                     " {Instalar_SELVANE:Codigo}, {Instalar_SELVANE:Descripcion},"
                                     " {Instalar_SELVANE:Activa})"
                                     " SELECT ?, {Companyias_Electricas.Codigo},"
                                     " substr({Companyias_Electricas.Descripcion}, 1, 30), ?"
                                     " FROM {Companyias_Electricas} ORDER BY {Companyias_Electricas}.rowid"),
                      {etiqueta_, No});
        // Every row of the table is marked, whatever its tag.
        base.exec(QStringLiteral("UPDATE {Instalar_SELVANE} SET {Instalar_SELVANE:Activa} = ?"), {Si});
        // The table is opened on its PrimaryKey index; Grid1_Click seeks it with the tag and the
        // code, in that order.
        seleccion_ = base.openTable(tables::Instalar_SELVANE, QStringLiteral("PrimaryKey"));

        const QVector<db::Record> filas =
            base.select(QStringLiteral("SELECT {Instalar_SELVANE.Codigo}, {Instalar_SELVANE.Descripcion},"
                                       " {Instalar_SELVANE.Activa} FROM {Instalar_SELVANE}"
                                       " WHERE {Instalar_SELVANE.Usuario} = ? ORDER BY {Instalar_SELVANE}.rowid"),
                        {etiqueta_});
        // With no company, the tag's rows are removed and false tells mostrarInstalar not to show
        // the dialog.
        if (filas.isEmpty()) {
            prompts::aviso(kNingunaEmpresa);
            Form_Unload();
            return false;
        }
        // Four companies give five rows; a click on the empty last row finds no code and does
        // nothing.
        grid1_->setRowCount(filas.size() + 1);   // and one empty line at the end
        for (int i = 0; i < filas.size(); ++i)
            for (int c = 0; c < 3; ++c)
                grid1_->setItem(i, c, new QTableWidgetItem(filas[i].value(c).toString()));
        for (int c = 0; c < 3; ++c) grid1_->setItem(filas.size(), c, new QTableWidgetItem(QString()));
    } catch (...) {
        // Any other failure while loading gives the general warning and the same cleanup.
        prompts::aviso(kHaHabidoError);
        Form_Unload();
        return false;
    }
    prompts::mensaje_estado(kInstalarSeleccionadas);
    return true;
}

void Instalar::Grid1_Click(int fila, int columna) {
    // Only clicks on the third column, within the grid's rows, go on.
    if (columna != 2 || fila < 0 || fila >= grid1_->rowCount()) return;
    const QTableWidgetItem* celdaCodigo = grid1_->item(fila, 0);
    const QString codigo = celdaCodigo ? celdaCodigo->text() : QString();
    if (codigo.isEmpty() || !seleccion_) return;
    try {
        // A code with no stored row under this tag is ignored without a message.
        if (!seleccion_->seek(QStringLiteral("="), {etiqueta_, codigo})) return;
        // The new value comes from the stored Activa, not from the cell's text.
        const QString nueva = alternarActiva(seleccion_->text(QStringLiteral("Activa")));
        seleccion_->edit();
        seleccion_->set(QStringLiteral("Activa"), nueva);
        seleccion_->update();
        // The cell is changed only after the stored row has been updated, so the grid shows what
        // is stored.
        if (QTableWidgetItem* celda = grid1_->item(fila, 2))
            celda->setText(nueva);
        else
            grid1_->setItem(fila, 2, new QTableWidgetItem(nueva));
    } catch (...) {
        try {
            // An edit left open by the failure is cancelled, so the table is not left in edit
            // mode.
            if (seleccion_->editing()) seleccion_->cancel();
        } catch (...) {
        }
        prompts::aviso(kNoPuedeActualizar);
    }
}

// Only std::exception is caught; any answer but Retry (the default button) gives false, and
// success gives true.
bool Instalar::conReintento(const std::function<void()>& paso) {
    for (;;) {
        try {
            paso();
            return true;
        } catch (const std::exception& e) {
            const prompts::Button b =
                prompts::current().ask(preguntaReintentar(textoDe(e)), kTituloInstalarSelvane,
                                       prompts::Buttons::RetryCancel, prompts::Button::Retry, prompts::Icon::Question);
            if (b != prompts::Button::Retry) return false;
        }
    }
}

void Instalar::Aceptar_Click() {
    db::Database& base = *entorno_.base_datos;
    bool haySeleccion = false;
    if (!conReintento([&] {
            // The count runs under retry too: a failing query asks the user instead of throwing.
            haySeleccion = base.scalar(QStringLiteral("SELECT count(*) FROM {Instalar_SELVANE}"
                                                      " WHERE {Instalar_SELVANE.Usuario} = ?"
                                                      " AND {Instalar_SELVANE.Activa} = ?"),
                                       {etiqueta_, Si})
                               .toInt() > 0;
        }))
        return;
    if (!haySeleccion) {
        prompts::aviso(kNingunaSeleccionada);
        return;
    }

    // The copy deletes what the destination holds under the copy's names: never the live
    // database, which would leave the program with the one-company file on its next start.
    if (entorno_.modo_actualizar == 0) {
        const QString destinoElegido = destino();
        for (const QString& nombre : {kCopia, kBaseEnDisco})
            if (files::mismoFichero(QDir(destinoElegido).filePath(nombre), base.path())) {
                prompts::aviso(kDestinoEsLaBase);
                return;
            }
    }

    const QString carpetaBmp = files::carpetaBmp(entorno_.ruta_app);
    const QString construido = ficheroConstruido();
    // Removes any earlier build from the BMP folder; its result is used here and ignored where it
    // is called again after the update check and after a cancel.
    const auto borrarConstruido = [&] { return conReintento([&] { borrarFichero(carpetaBmp, kConstruido); }); };
    if (!borrarConstruido()) return;

    prompts::mensaje_estado(kCreandoBase, -1);
    // crear_base has already shown its own message when it fails.
    if (!crear_base(base, construido, etiqueta_)) {
        // The builder has said why; nothing is copied and the selection stays for another try.
        prompts::mensaje_estado(QString());
        return;
    }

    prompts::mensaje_estado(kCopiandoBase, -1);
    const QString destinoElegido = destino();

    // In update mode the dialog stays open and the built file is removed after the check.
    if (entorno_.modo_actualizar != 0) {
        // Update mode: the destination is only checked.
        bool hayBase = false;
        if (!conReintento([&] { hayBase = hayFichero(destinoElegido, kBaseActualizar); })) return;
        if (!hayBase) prompts::aviso(kUltimoDisco);
        borrarConstruido();
        return;
    }

    // The loop ends only when VANE.md_ is absent: Yes deletes it, No checks the destination again
    // and asks once more while it is there, and Cancel removes the built file and stops.
    for (;;) {
        bool hayAnterior = false;
        if (!conReintento([&] { hayAnterior = hayFichero(destinoElegido, kBaseEnDisco); })) return;
        if (!hayAnterior) break;
        const prompts::Button b =
            prompts::current().ask(kReemplazarBase, kTituloInstalarSelvane, prompts::Buttons::YesNoCancel,
                                   prompts::Button::No, prompts::Icon::Question);
        if (b == prompts::Button::Yes) {
            if (!conReintento([&] { borrarFichero(destinoElegido, kBaseEnDisco); })) return;
        } else if (b == prompts::Button::Cancel) {
            borrarConstruido();
            return;
        }
    }

    // The built file is copied under the name VANE.MDB; when the retry is cancelled it stays in
    // the BMP folder until the next Aceptar removes it.
    if (!conReintento([&] { copiarFichero(construido, destinoElegido, kCopia); })) return;

    // BMP.EXE is looked for in the application folder in any letter case and offered only when the
    // destination lacks it.
    const QString bmpExe = files::buscar(entorno_.ruta_app, kBmpExe);
    bool hayEnDestino = false;
    if (!conReintento([&] { hayEnDestino = hayFichero(destinoElegido, kBmpExe); })) return;
    if (!hayEnDestino && !bmpExe.isEmpty() && QFileInfo(bmpExe).isFile()) {
        const prompts::Button b =
            prompts::current().ask(preguntaBmpExe(destinoElegido), kTituloInstalarSelvane, prompts::Buttons::OkCancel,
                                   prompts::Button::Ok, prompts::Icon::None);
        // Cancel only skips this copy; the installation still ends as finished.
        if (b == prompts::Button::Ok && !conReintento([&] { copiarFichero(bmpExe, destinoElegido, kBmpExe); }))
            return;
    }

    prompts::aviso(kProcesoTerminado);
    // done is overridden, so closing here also runs Form_Unload.
    done(QDialog::Accepted);
    prompts::mensaje_estado(QString());
}

void Instalar::Salir_Click() { done(QDialog::Rejected); }

// Every way of closing goes through here, so the cleanup runs whatever path ends the dialog.
void Instalar::done(int resultado) {
    Form_Unload();
    QDialog::done(resultado);
}

void Instalar::Form_Unload() {
    if (descargado_) return;
    descargado_ = true;
    // The open table is closed before the tag's rows are deleted.
    seleccion_.reset();
    // Each step has its own try, so a failing step does not skip the ones after it.
    try {
        if (entorno_.quitarMarca) entorno_.quitarMarca();
    } catch (...) {
    }
    try {
        if (entorno_.base_datos && !etiqueta_.isEmpty())
            entorno_.base_datos->exec(
                QStringLiteral("DELETE FROM {Instalar_SELVANE} WHERE {Instalar_SELVANE.Usuario} = ?"), {etiqueta_});
    } catch (...) {
    }
    try {
        if (entorno_.rs_configuracion) {
            ColocacionQt ventana(*this);
            guardarPosicion(*entorno_.rs_configuracion, kCaptionInstalar, ventana);
        }
    } catch (...) {
    }
    prompts::mensaje_estado(QString());
}

void Instalar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Labels are adjusted, the window centred and Form_Paint run only on the first show.
    if (pintado_) return;
    pintado_ = true;
    pantalla::ajustarRotulos(*this);
    pantalla::centrarSobrePrincipal(*this);
    Form_Paint();
}

// At the first painting the destination list has the focus and its choice moves three
// entries towards the first of the list.
void Instalar::Form_Paint() {
    try {
        drive1_->setFocus();
        // Index 5 becomes 2 and index 1 becomes 0.
        if (drive1_->count() > 0) drive1_->setCurrentIndex(std::max(0, drive1_->currentIndex() - 3));
    } catch (...) {
    }
}

// ---- destinations ----

QStringList Instalar::destinosExtraibles() {
    static const QStringList raices = {QStringLiteral("/media/"), QStringLiteral("/run/media/"),
                                       QStringLiteral("/mnt/"), QStringLiteral("/Volumes/")};
    QStringList out;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Only volumes that are valid, ready and writable, mounted under one of the listed roots,
        // are offered; the list is sorted.
        if (!v.isValid() || !v.isReady() || v.isReadOnly()) continue;
        const QString raiz = v.rootPath();
        for (const QString& r : raices)
            if (raiz.startsWith(r)) {
                out << raiz;
                break;
            }
    }
    out.sort();
    return out;
}

QStringList Instalar::destinos() const {
    QStringList out;
    // Item data holds the cleaned path; the visible text uses native separators.
    for (int i = 0; i < drive1_->count(); ++i) out << drive1_->itemData(i).toString();
    return out;
}

// Empty when the list has no entry.
QString Instalar::destino() const { return drive1_->currentData().toString(); }

void Instalar::anyadirDestino(const QString& carpeta) {
    if (carpeta.trimmed().isEmpty()) return;
    // Cleaning the path makes "/media/usb/" and "/media/usb" one entry; a path already listed is
    // only selected.
    const QString limpia = QDir::cleanPath(carpeta);
    int i = drive1_->findData(limpia);
    if (i < 0) {
        drive1_->addItem(QDir::toNativeSeparators(limpia), limpia);
        i = drive1_->count() - 1;
    }
    drive1_->setCurrentIndex(i);
}

void Instalar::elegirDestino() {
    if (!elegirCarpeta_) return;
    const QString carpeta = elegirCarpeta_(this);
    if (!carpeta.isEmpty()) anyadirDestino(carpeta);
}

// The same folder and name that borrarFichero(carpetaBmp, kConstruido) clears in Aceptar_Click.
QString Instalar::ficheroConstruido() const { return QDir(files::carpetaBmp(entorno_.ruta_app)).filePath(kConstruido); }

// ---- the menu entries ----

void mostrarInstalar(const EntornoInstalar& entorno) {
    Instalar dialogo(entorno);
    // When loading fails the dialog is not shown; its destructor still runs Form_Unload, which
    // does nothing a second time.
    if (!dialogo.Form_Load()) return;
    dialogo.exec();
}

}  // namespace database
