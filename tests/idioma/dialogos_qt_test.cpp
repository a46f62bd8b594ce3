// Qt's own dialogs speak Spanish and write Spanish dates on a system set to another language.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "common/eventos.h"
#include "common/fixture.h"
#include "common/partes_fuente.h"
#include "platform/prompts/dialogo_fuente.h"
#include "platform/prompts/qt_prompts.h"

namespace {

// Removes the '&' that marks a keyboard shortcut, so a caption such as "&Sí" compares equal to
// "Sí".
QString sinAtajo(QString t) { return t.remove(QLatin1Char('&')); }

TEST(DialogosQt, BotonesDeUnMensajeEnEspanyol) {
    // Four standard buttons whose captions come from Qt's translations, so each must read in
    // Spanish on a system set to another language.
    QMessageBox caja(QMessageBox::Question, QStringLiteral("VORTELIN"), QStringLiteral("¿Grabar?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    const struct {
        QMessageBox::StandardButton boton;
        const char* texto;
    } casos[] = {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancelar"},
                 {QMessageBox::Ok, "Aceptar"}};
    // All four buttons were passed to the constructor, so button() finds each of them.
    for (const auto& c : casos)
        EXPECT_EQ(sinAtajo(caja.button(c.boton)->text()).toStdString(), c.texto);
}

TEST(DialogosQt, ListaDeFicherosConCabecerasTiposYFechasEnEspanyol) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder and a file give the list one row of each kind: the folder for the type column and
    // the file for the date column.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Proyectos")));
    QFile f(dir.filePath(QStringLiteral("Vane.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush();
    // A fixed modification time lets the date column's text be compared exactly: day, month,
    // two-digit year, and the hour without a leading zero.
    const QDateTime fecha(QDate(2026, 12, 14), QTime(9, 46));
    ASSERT_TRUE(f.setFileTime(fecha, QFileDevice::FileModificationTime));
    f.close();

    QFileDialog dialogo(nullptr, QStringLiteral("Abrir"), dir.path());
    // Only Qt's own widget dialog has the child named "treeView"; with a native dialog, findChild
    // would find nothing.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // Detail view is the one that shows the name, size, type and date columns whose headings are
    // checked below.
    dialogo.setViewMode(QFileDialog::Detail);
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr);
    QAbstractItemModel* modelo = vista->model();
    QStringList cabeceras;
    for (int c = 0; c < modelo->columnCount(); ++c) cabeceras << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabeceras, QStringList({QStringLiteral("Nombre"), QStringLiteral("Tamaño"), QStringLiteral("Tipo"),
                                      QStringLiteral("Última modificación")}));

    // The folder is read in the background.
    testing_support::hasta([&] { return modelo->rowCount(vista->rootIndex()) >= 2; });
    ASSERT_EQ(modelo->rowCount(vista->rootIndex()), 2);
    QMap<QString, QStringList> filas;
    // Rows are keyed by their name column so the test does not depend on whether the folder or the
    // file comes first.
    for (int r = 0; r < 2; ++r) {
        QStringList fila;
        for (int c = 0; c < modelo->columnCount(); ++c)
            fila << modelo->index(r, c, vista->rootIndex()).data().toString();
        filas.insert(fila.first(), fila);
    }
    // Column 2 is the type and column 3 is the date, in the heading order checked above.
    EXPECT_EQ(filas.value(QStringLiteral("Proyectos")).value(2).toStdString(), "Carpeta");
    EXPECT_EQ(filas.value(QStringLiteral("Vane.mdb")).value(3).toStdString(), "14/12/26 9:46");
}

TEST(DialogosQt, EstilosDeLetraEnEspanyol) {
    QFontDialog dialogo(QFont(QStringLiteral("Sans Serif")));
    // Qt's widget dialog is forced so that its list views exist as children.
    dialogo.setOption(QFontDialog::DontUseNativeDialog);
    dialogo.setCurrentFont(QFont(QStringLiteral("Sans Serif")));
    QStringList estilos;
    // Collects the strings of every list backed by a QStringListModel, which covers the family,
    // style and size lists. The style names can then be searched without knowing which list holds
    // them.
    for (QListView* lista : dialogo.findChildren<QListView*>())
        if (auto* m = qobject_cast<QStringListModel*>(lista->model())) estilos += m->stringList();
    EXPECT_TRUE(estilos.contains(QStringLiteral("Cursiva"))) << estilos.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(estilos.contains(QStringLiteral("Oblicua"))) << estilos.join(QLatin1Char(',')).toStdString();
    // The English name must not appear beside the Spanish ones.
    EXPECT_FALSE(estilos.contains(QStringLiteral("Italic")));
}

// The annotations' font dialog speaks Spanish throughout: Qt's captions, the writing systems,
// the buttons, and the style names, which come from the font files in English.
TEST(DialogosQt, ElDialogoDeFuenteEnEspanyol) {
    // A bold 10-point font. The checks at the end expect it back as "Negrita" and "10".
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPointSize(10);
    fuente.setBold(true);
    prompts::DialogoFuente dialogo(fuente, QColor(Qt::black), {});
    // Uses isVisibleTo the dialog, so widgets the dialog hides are left out even though the dialog
    // itself is never shown.
    auto visibles = [&](auto* w) { return w->isVisibleTo(&dialogo); };

    QStringList textos;
    for (QLabel* l : dialogo.findChildren<QLabel*>())
        if (visibles(l)) textos << sinAtajo(l->text());
    for (QGroupBox* g : dialogo.findChildren<QGroupBox*>())
        if (visibles(g)) textos << g->title();
    for (QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
        if (visibles(b) && !b->text().isEmpty()) textos << sinAtajo(b->text());
    // Sorted so the expected list does not depend on the order in which findChildren returns the
    // widgets.
    textos.sort();
    EXPECT_EQ(textos, QStringList({QStringLiteral("Aceptar"), QStringLiteral("Cancelar"), QStringLiteral("Color:"),
                                   QStringLiteral("Efectos"), QStringLiteral("Estilo del tipo de letra"),
                                   QStringLiteral("Muestra"), QStringLiteral("Sistema de escritura"),
                                   QStringLiteral("Subrayado"), QStringLiteral("Tachado"), QStringLiteral("Tamaño"),
                                   QStringLiteral("Tipo de letra")}))
        << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Fuente"));

    // findChild returns the first combo box found, which the test takes to be the writing-system
    // box.
    auto* escrituras = dialogo.findChild<QComboBox*>();
    ASSERT_NE(escrituras, nullptr);
    QStringList sistemas;
    for (int i = 0; i < escrituras->count(); ++i) sistemas << escrituras->itemText(i);
    // The full list in the dialog's own order, joined into one string so a mismatch shows every
    // name at once.
    EXPECT_EQ(sistemas.join(QLatin1Char('|')).toStdString(),
              "Cualquiera|Latín|Griego|Cirílico|Armenio|Hebreo|Árabe|Siríaco|Thaana|Devanagari|Bengalí|Gurmukhi|"
              "Guyaratí|Oriya|Tamil|Telugu|Canarés|Malabar|Cingalés|Tailandés|Lao|Tibetano|Birmano|Georgiano|Jemer|"
              "Chino Simplificado|Chino Tradicional|Japonés|Coreano|Vietnamita|Símbolo|Ogam|Rúnico|N'Ko");

    // partesDeFuente finds the family, style and size fields, the style list and the sample.
    // completas() reports whether all were found, and the reads below rely on that.
    const testing_support::PartesDeFuente partes = testing_support::partesDeFuente(dialogo);
    ASSERT_TRUE(partes.completas());
    EXPECT_EQ(partes.familia->text(), QStringLiteral("Liberation Sans"));
    // The bold font shows its style as "Negrita", although the font file names that style in
    // English.
    EXPECT_EQ(partes.estilo->text(), QStringLiteral("Negrita"));
    EXPECT_EQ(partes.tamanyo->text(), QStringLiteral("10"));
    QStringList estilos;
    for (int i = 0; i < partes.estilos->model()->rowCount(); ++i)
        estilos << partes.estilos->model()->index(i, 0).data().toString();
    estilos.sort();
    // All four styles of the family, sorted because only the names are checked, not their order.
    EXPECT_EQ(estilos, QStringList({QStringLiteral("Cursiva"), QStringLiteral("Negrita"),
                                    QStringLiteral("Negrita cursiva"), QStringLiteral("Normal")}));
    // The sample is drawn in the opened font: bold and upright.
    EXPECT_TRUE(partes.muestra->font().bold());
    EXPECT_FALSE(partes.muestra->font().italic());
}

}  // namespace

namespace {

// Runs `paso` on each box the program shows modally while `mostrar` runs, until `paso`
// answers true.
void mientrasSeMuestra(const std::function<void()>& mostrar, const std::function<bool(QWidget*)>& paso) {
    // Polls every 10 ms. The timer keeps firing while mostrar sits in the modal box's own event
    // loop, which is how paso reaches a box that blocks the caller.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // activeModalWidget gives the modal box currently on top, or null between boxes, in which
        // case the tick is skipped.
        if (QWidget* caja = QApplication::activeModalWidget())
            if (paso(caja)) vigia.stop();
    });
    vigia.start();
    // mostrar returns only when the box closes, so paso has to close it or arrange for it to be
    // closed.
    mostrar();
}

}  // namespace

TEST(DialogosQt, LaColumnaTamanyoMuestraCadaTamanyoEntero) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("exp.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file of 123000 bytes, so the size column holds a size text several characters long.
    f.write(QByteArray(123000, 'x'));
    f.close();

    // Real Qt boxes, shown modally the same way the program shows them.
    prompts::QtPrompts cajas;
    QString tamanyo;
    int ancho = 0, necesario = 0;
    mientrasSeMuestra([&] { cajas.openFile(QStringLiteral("Abrir"), dir.path(), QStringLiteral("MDB (*.mdb)")); },
                      [&](QWidget* caja) {
                          auto* dialogo = qobject_cast<QFileDialog*>(caja);
                          auto* vista = dialogo ? dialogo->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
                          if (!vista) return false;
                          // The folder holds one file, so row 0 is that file and column 1 is its
                          // size.
                          const QModelIndex fila = vista->model()->index(0, 1, vista->rootIndex());
                          if (!fila.isValid()) return false;   // the folder is read in the background
                          tamanyo = fila.data().toString();
                          ancho = vista->header()->sectionSize(1);
                          // The width needed is the text's advance plus a focus-frame margin and
                          // one pixel on each side. For a 60-pixel text and a margin of 2, that is
                          // 60 + 2 × (2 + 1) = 66 pixels.
                          const int margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista);
                          necesario = vista->fontMetrics().horizontalAdvance(tamanyo) + 2 * (margen + 1);
                          // Rejecting ends openFile, which lets mientrasSeMuestra return.
                          dialogo->reject();
                          return true;
                      });
    ASSERT_FALSE(tamanyo.isEmpty());
    EXPECT_GE(ancho, necesario) << tamanyo.toStdString();
}

// Every column of the file list reads whole at the size the dialog opens with, in the open and
// the save dialog alike (the program's database, PDF and text file dialogs): each heading and
// each entry fits its column, and the columns fit the list without scrolling sideways. The
// folder holds a database ("base de datos JET") and a folder.
TEST(DialogosQt, CadaColumnaDeLaListaDeFicherosSeLeeEntera) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder and a file, so the list is expected to hold two rows.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Proyectos")));
    QFile f(dir.filePath(QStringLiteral("exp.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(123000, 'x'));
    f.close();

    // The same checks run on the open box and on the save box, each called through the Prompts
    // interface.
    const std::pair<const char*, std::function<void(prompts::Prompts&)>> dialogos[] = {
        {"abrir", [&](prompts::Prompts& p) { p.openFile(QStringLiteral("Abrir"), dir.path(), QStringLiteral("MDB (*.mdb)")); }},
        {"guardar", [&](prompts::Prompts& p) {
             p.saveFile(QStringLiteral("Guardar"), dir.path(), QStringLiteral("MDB (*.mdb)"), true);
         }},
    };
    for (const auto& [nombre, mostrar] : dialogos) {
        SCOPED_TRACE(nombre);
        prompts::QtPrompts cajas;
        QStringList cortadas;
        int filas = 0;
        // A deadline for the wait. Once it has passed, the checks run anyway, so a folder that is
        // never read fails the test instead of stalling it.
        const QDeadlineTimer plazo(testing_support::kLimiteDeEspera);
        mientrasSeMuestra([&] { mostrar(cajas); },
                          [&](QWidget* caja) {
                              auto* dialogo = qobject_cast<QFileDialog*>(caja);
                              auto* vista = dialogo ? dialogo->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
                              if (!vista) return false;
                              // The folder is read in the background, the types after the names.
                              QAbstractItemModel* m = vista->model();
                              const QModelIndex raiz = vista->rootIndex();
                              filas = m->rowCount(raiz);
                              // The folder counts as read when both rows exist and each has its
                              // type column filled.
                              bool leido = filas == 2;
                              for (int r = 0; leido && r < filas; ++r)
                                  leido = !m->index(r, 2, raiz).data().toString().isEmpty();
                              if (!leido && !plazo.hasExpired()) return false;
                              EXPECT_TRUE(leido) << "the folder was not read";
                              // Lets pending layout work finish, so the column widths measured are
                              // the ones the dialog settles on.
                              QApplication::processEvents();
                              QHeaderView* cabecera = vista->header();
                              int total = 0;
                              for (int c = 0; c < cabecera->count(); ++c) {
                                  const QString titulo = m->headerData(c, Qt::Horizontal).toString();
                                  // A section narrower than its heading's size hint cuts the
                                  // heading, which is recorded by its title.
                                  if (cabecera->sectionSize(c) < cabecera->sectionSizeHint(c)) cortadas << titulo;
                                  for (int r = 0; r < filas; ++r) {
                                      const QModelIndex i = m->index(r, c, raiz);
                                      // A cell whose size hint is wider than its column cuts that
                                      // entry. The recorded text names both the column and the
                                      // entry.
                                      if (cabecera->sectionSize(c) < vista->sizeHintForIndex(i).width())
                                          cortadas << titulo + ": " + i.data().toString();
                                  }
                                  total += cabecera->sectionSize(c);
                              }
                              // Columns that together are wider than the visible area would need
                              // sideways scrolling.
                              if (total > vista->viewport()->width()) cortadas << QStringLiteral("desplazamiento lateral");
                              dialogo->reject();
                              return true;
                          });
        EXPECT_EQ(filas, 2);
        EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join(" | ").toStdString();
    }
}

// The save dialog asks before an existing file is chosen only where the file is replaced.
TEST(DialogosQt, ElegirUnFicheroQueExisteSoloPreguntaSiSeReemplaza) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existente = dir.filePath(QStringLiteral("exp.mdb"));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // Tries both values of the replace flag against the same existing file.
    for (const bool reemplaza : {true, false}) {
        SCOPED_TRACE(reemplaza);
        prompts::QtPrompts cajas;
        QStringList preguntas;
        bool elegido = false;
        QString respuesta;
        mientrasSeMuestra(
            [&] {
                // Called through the Prompts interface with the flag under test. Its return value
                // is the path chosen.
                respuesta = static_cast<prompts::Prompts&>(cajas).saveFile(
                    QStringLiteral("Introduzca el Destino de la Base de Datos (*.MDB)"), dir.path(),
                    QStringLiteral("MDB (*.mdb)"), reemplaza);
            },
            [&](QWidget* caja) {
                // The replace question, when it appears, is recorded and answered Yes, or accepted
                // if it has no Yes button, so the save can go through.
                if (auto* pregunta = qobject_cast<QMessageBox*>(caja)) {
                    preguntas << pregunta->text();
                    pregunta->button(QMessageBox::Yes) ? pregunta->button(QMessageBox::Yes)->click()
                                                        : pregunta->accept();
                    return true;
                }
                auto* dialogo = qobject_cast<QFileDialog*>(caja);
                auto* nombre = dialogo ? dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                // elegido makes sure the name is typed only once. The false returned below keeps
                // the timer running, so a question that comes after the accept is still answered.
                if (nombre && !elegido) {
                    elegido = true;
                    // The name typed into the box, as a user does: the dialog's selectFile leaves
                    // the box alone once it has the focus, and the dialog would then open the
                    // folder instead of choosing the file.
                    nombre->setText(QFileInfo(existente).fileName());
                    // Queued, so accept runs after this tick returns rather than inside the
                    // timer's slot.
                    QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
                }
                return false;
            });
        // With either flag, the chosen path is the existing file.
        EXPECT_EQ(respuesta, existente);
        EXPECT_EQ(preguntas.size(), reemplaza ? 1 : 0) << preguntas.join("|").toStdString();
    }
}

// The program's questions are answered by the underlined letter of a button, with or without
// Alt, as well as by Enter (the default button) and Escape.
TEST(DialogosQt, LaLetraSubrayadaContestaLaPregunta) {
    using prompts::Button;
    using prompts::Buttons;
    // S and N pick their button whatever the default is, and Alt+S works like S. Enter picks the
    // default, Escape gives Cancel even when Yes is the default, and R gives Retry.
    const struct {
        const char* caso;
        Buttons botones;
        Button porDefecto;
        int tecla;
        Qt::KeyboardModifiers modificadores;
        Button respuesta;
    } casos[] = {
        {"S", Buttons::YesNo, Button::No, Qt::Key_S, Qt::NoModifier, Button::Yes},
        {"N", Buttons::YesNo, Button::Yes, Qt::Key_N, Qt::NoModifier, Button::No},
        {"Alt+S", Buttons::YesNo, Button::No, Qt::Key_S, Qt::AltModifier, Button::Yes},
        {"N con Cancelar", Buttons::YesNoCancel, Button::Yes, Qt::Key_N, Qt::NoModifier, Button::No},
        {"Intro", Buttons::YesNo, Button::No, Qt::Key_Return, Qt::NoModifier, Button::No},
        {"Escape", Buttons::YesNoCancel, Button::Yes, Qt::Key_Escape, Qt::NoModifier, Button::Cancel},
        {"R", Buttons::RetryCancel, Button::Cancel, Qt::Key_R, Qt::NoModifier, Button::Retry},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        prompts::QtPrompts cajas;
        // Starts at Ok, a value that no case expects.
        Button respuesta = Button::Ok;
        bool pulsada = false;
        mientrasSeMuestra(
            [&] {
                respuesta = static_cast<prompts::Prompts&>(cajas).ask(QStringLiteral("¿Seguro?"),
                                                                      QStringLiteral("VORTELIN"), c.botones,
                                                                      c.porDefecto);
            },
            [&](QWidget* caja) {
                // An Alt shortcut reaches only the active window: wait until the box is it.
                if (pulsada || !caja->isActiveWindow()) return false;
                pulsada = true;
                // The key goes to the widget with focus, or to the box itself when none has it, as
                // a typed key would.
                QWidget* foco = caja->focusWidget() ? caja->focusWidget() : caja;
                // A press and then a release, the pair that a real key gives.
                for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent e(tipo, c.tecla, c.modificadores);
                    QApplication::sendEvent(foco, &e);
                }
                // A box the key did not answer is closed in the end, which the checks then tell.
                QTimer::singleShot(testing_support::kLimiteDeEspera, caja, [caja] { caja->close(); });
                return true;
            });
        EXPECT_EQ(int(respuesta), int(c.respuesta));
    }
}

namespace {

// Every box of the program shows its title whole: it is at least as wide as its title written
// in bold (as title bars write it) with room for the window's icon, its close box and the
// bar's margins: about six lines' height.
TEST(DialogosQt, CadaCajaMuestraSuTituloEntero) {
    // The same width check runs on a message box, a question and an input box.
    const std::pair<const char*, std::function<void(prompts::Prompts&, const QString&)>> cajas[] = {
        {"message", [](prompts::Prompts& p, const QString& t) { p.message(QStringLiteral("Columna Inexistente"), t); }},
        {"question",
         [](prompts::Prompts& p, const QString& t) {
             p.ask(QStringLiteral("¿Borrar?"), t, prompts::Buttons::YesNo, prompts::Button::No, prompts::Icon::Question);
         }},
        {"input", [](prompts::Prompts& p, const QString& t) { p.input(QStringLiteral("Nombre"), t, QString()); }},
    };
    // A short title and a long one. With the long one, the box has to grow to fit its title.
    for (const QString titulo : {QStringLiteral("VORTELIN"), QStringLiteral("Exportar Proyectos SELVANE")})
        for (const auto& [nombre, mostrar] : cajas) {
            SCOPED_TRACE(titulo.toStdString() + ", " + nombre);
            prompts::QtPrompts qt;
            int ancho = 0, necesario = 0;
            mientrasSeMuestra([&] { mostrar(qt, titulo); },
                              [&](QWidget* caja) {
                                  // Waits until the box is visible, so the width measured is the
                                  // one shown.
                                  if (!caja->isVisible()) return false;
                                  // Lets the box finish resizing before it is measured.
                                  QApplication::processEvents();
                                  QFont negrita = caja->font();
                                  negrita.setBold(true);
                                  const QFontMetrics medidas(negrita);
                                  // Six line heights of the bold font stand for the icon, the
                                  // close box and the margins. With a 16-pixel line, that is 96
                                  // pixels beyond the title's advance.
                                  necesario = medidas.horizontalAdvance(titulo) + 6 * medidas.height();
                                  ancho = caja->width();
                                  // Rejecting a QDialog closes it, which lets mostrar return.
                                  if (auto* d = qobject_cast<QDialog*>(caja)) d->reject();
                                  return true;
                              });
            EXPECT_GE(ancho, necesario);
        }
}

}  // namespace
