// The repair of a damaged "Vane.mdb" on its own: what it keeps, in which order, and what it
// leaves behind when it cannot be made.

#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "shell/reparacion.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_test;
using testing_support::TempFolder;

namespace {

QMap<QString, QVector<db::Record>> contenido(const QString& ruta) {
    QMap<QString, QVector<db::Record>> out;
    auto d = db::Database::open(ruta, database::layout());
    for (const auto& t : database::layout().tables()) out[t.name] = d->rows(t.name);
    return out;
}

void mismasFilas(const QVector<db::Record>& a, const QVector<db::Record>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].values(), b[i].values()) << "fila " << i;
}

}  // namespace

TEST(Reparacion, DamagedIndexLosesNoRowAndKeepsTheStoredOrder) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseDeMuestra(ruta);
    const auto antes = contenido(ruta);
    danyarPagina(ruta, QStringLiteral("Componentes.PrimaryKey"));
    EXPECT_THROW(db::Database::open(ruta, database::layout()), db::Error);

    const ResultadoReparacion r = reparar_base(carpeta.path());

    ASSERT_TRUE(r.reparada) << r.porque.toStdString();
    EXPECT_TRUE(r.tablasIncompletas.isEmpty());
    const auto despues = contenido(ruta);
    int total = 0;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        mismasFilas(despues[it.key()], it.value());
        total += it.value().size();
    }
    EXPECT_EQ(r.filas, total);
    // The copy holds the layout's indexes again.
    auto d = db::Database::open(ruta, database::layout());
    auto rs = d->openTable(database::tables::Componentes, "PrimaryKey");
    EXPECT_TRUE(rs->seek("=", {QStringLiteral("SL315/2K")}));
}

TEST(Reparacion, DamagedTablePageKeepsEveryOtherTable) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseDeMuestra(ruta);
    const auto antes = contenido(ruta);
    danyarPagina(ruta, QStringLiteral("Configuracion_Forms"), true);

    const ResultadoReparacion r = reparar_base(carpeta.path());

    ASSERT_TRUE(r.reparada) << r.porque.toStdString();
    EXPECT_EQ(r.tablasIncompletas, QStringList{QStringLiteral("Configuracion_Forms")});
    const auto despues = contenido(ruta);
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        if (it.key() == QStringLiteral("Configuracion_Forms")) continue;
        SCOPED_TRACE(it.key().toStdString());
        mismasFilas(despues[it.key()], it.value());
    }
    EXPECT_TRUE(QFileInfo::exists(carpeta.file("Vane.BAK")));
}

TEST(Reparacion, NothingToRepairLeavesTheFolderAsItWas) {
    TempFolder carpeta;
    ResultadoReparacion r = reparar_base(carpeta.path());
    EXPECT_FALSE(r.reparada);
    EXPECT_EQ(r.porque, QStringLiteral("No se encuentra el archivo 'Vane.mdb'."));

    escribirFichero(carpeta.file("Vane.mdb"), QByteArray(5000, 'z'));
    r = reparar_base(carpeta.path());
    EXPECT_FALSE(r.reparada);
    EXPECT_EQ(leerFichero(carpeta.file("Vane.mdb")), QByteArray(5000, 'z'));
    EXPECT_FALSE(QFileInfo::exists(carpeta.file("Vane.BAK")));
    EXPECT_FALSE(QFileInfo::exists(carpeta.file("VaneNew.mdb")));
}
