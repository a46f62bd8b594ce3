// Qt's own dialogs speak Spanish and write Spanish dates on a system set to another language.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

QString sinAtajo(QString t) { return t.remove(QLatin1Char('&')); }

TEST(DialogosQt, BotonesDeUnMensajeEnEspanyol) {
    QMessageBox caja(QMessageBox::Question, QStringLiteral("VORTELIN"), QStringLiteral("¿Grabar?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    const struct {
        QMessageBox::StandardButton boton;
        const char* texto;
    } casos[] = {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancelar"},
                 {QMessageBox::Ok, "Aceptar"}};
    for (const auto& c : casos)
        EXPECT_EQ(sinAtajo(caja.button(c.boton)->text()).toStdString(), c.texto);
}

TEST(DialogosQt, ListaDeFicherosConCabecerasTiposYFechasEnEspanyol) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Proyectos")));
    QFile f(dir.filePath(QStringLiteral("Vane.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush();
    const QDateTime fecha(QDate(2026, 12, 14), QTime(9, 46));
    ASSERT_TRUE(f.setFileTime(fecha, QFileDevice::FileModificationTime));
    f.close();

    QFileDialog dialogo(nullptr, QStringLiteral("Abrir"), dir.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr);
    QAbstractItemModel* modelo = vista->model();
    QStringList cabeceras;
    for (int c = 0; c < modelo->columnCount(); ++c) cabeceras << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabeceras, QStringList({QStringLiteral("Nombre"), QStringLiteral("Tamaño"), QStringLiteral("Tipo"),
                                      QStringLiteral("Última modificación")}));

    // The folder is read in the background.
    QDeadlineTimer plazo(10000);
    while (modelo->rowCount(vista->rootIndex()) < 2 && !plazo.hasExpired()) QApplication::processEvents();
    ASSERT_EQ(modelo->rowCount(vista->rootIndex()), 2);
    QMap<QString, QStringList> filas;
    for (int r = 0; r < 2; ++r) {
        QStringList fila;
        for (int c = 0; c < modelo->columnCount(); ++c)
            fila << modelo->index(r, c, vista->rootIndex()).data().toString();
        filas.insert(fila.first(), fila);
    }
    EXPECT_EQ(filas.value(QStringLiteral("Proyectos")).value(2).toStdString(), "Carpeta");
    EXPECT_EQ(filas.value(QStringLiteral("Vane.mdb")).value(3).toStdString(), "14/12/26 9:46");
}

TEST(DialogosQt, EstilosDeLetraEnEspanyol) {
    QFontDialog dialogo(QFont(QStringLiteral("Sans Serif")));
    dialogo.setOption(QFontDialog::DontUseNativeDialog);
    dialogo.setCurrentFont(QFont(QStringLiteral("Sans Serif")));
    QStringList estilos;
    for (QListView* lista : dialogo.findChildren<QListView*>())
        if (auto* m = qobject_cast<QStringListModel*>(lista->model())) estilos += m->stringList();
    EXPECT_TRUE(estilos.contains(QStringLiteral("Cursiva"))) << estilos.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(estilos.contains(QStringLiteral("Oblicua"))) << estilos.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(estilos.contains(QStringLiteral("Italic")));
}

}  // namespace
