// The repair of a damaged "Vane.mdb" on its own: what it keeps, in which order, and what it
// leaves behind when it cannot be made.

#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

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

// Damage that destroys rows: every row that can still be read comes back, in its order; the
// tables that lost rows are named; the damaged file is kept as "Vane.BAK" byte for byte.
TEST(Reparacion, RowsAroundTheDamageAreKeptAndTheTablesThatLostRowsAreNamed) {
    const QString kProject = QStringLiteral("Project");
    struct Caso {
        const char* nombre;
        QString tabla;                                  // the table that loses rows
        std::function<QPair<qint64, qint64>(const QString&)> danyar;   // row numbers lost (first, last)
    } casos[] = {
        {"bytes 5000 to 9000 of the sample zeroed", QStringLiteral("Companyias_Electricas"),
         [](const QString& ruta) {
             anularBytes(ruta, 5000, 9000);
             return QPair<qint64, qint64>(1, std::numeric_limits<qint64>::max());
         }},
        {"a page of rows in the middle of a long table", kProject,
         [&](const QString& ruta) {
             const HojaDeTabla h = hojaDeTabla(ruta, kProject, 1);
             anularBytes(ruta, h.inicio, h.inicio + h.tamanyo - 1);
             return QPair<qint64, qint64>(h.primera, h.ultima);
         }},
        {"a page of rows that reads as empty", kProject,
         [&](const QString& ruta) {
             const HojaDeTabla h = hojaDeTabla(ruta, kProject, 2);
             anularBytes(ruta, h.inicio + 3, h.inicio + 4);   // its count of rows
             return QPair<qint64, qint64>(h.primera, h.ultima);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        const QString ruta = carpeta.file("Vane.mdb");
        baseDeMuestra(ruta);
        {
            // A table long enough to lie on several pages.
            auto d = db::Database::open(ruta, database::layout());
            db::Transaction t(*d);
            for (int i = 0; i < 600; ++i)
                d->insert(kProject, db::Record({"Nombre", "Linea", "Codigo"},
                                               {QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), 1, "SL270/1K"}));
            t.commit();
        }
        auto antes = contenido(ruta);
        QVector<qint64> numeros;
        {
            auto d = db::Database::open(ruta, database::layout());
            for (const auto& r : d->select(QStringLiteral("SELECT rowid AS n FROM {%1} ORDER BY rowid").arg(c.tabla)))
                numeros << r.value(0).toLongLong();
        }
        const auto [primera, ultima] = c.danyar(ruta);
        QVector<db::Record> quedan;
        for (int i = 0; i < numeros.size(); ++i)
            if (numeros[i] < primera || numeros[i] > ultima) quedan << antes[c.tabla][i];
        ASSERT_LT(quedan.size(), antes[c.tabla].size());
        antes[c.tabla] = quedan;
        const QByteArray danyado = leerFichero(ruta);

        const ResultadoReparacion r = reparar_base(carpeta.path());

        ASSERT_TRUE(r.reparada) << r.porque.toStdString();
        EXPECT_EQ(r.tablasIncompletas, QStringList{c.tabla});
        const auto despues = contenido(ruta);
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            mismasFilas(despues[it.key()], it.value());
        }
        EXPECT_EQ(leerFichero(carpeta.file("Vane.BAK")), danyado);
    }
}

TEST(Reparacion, TheMessageNamesTheTablesAndTheBackup) {
    EXPECT_EQ(mensajeReparacion({QStringLiteral("Formulas")}),
              QStringLiteral("La base de datos estaba dañada y se ha reparado, pero se han perdido filas de la tabla "
                             "Formulas. El archivo anterior se conserva como \"Vane.BAK\"."));
    EXPECT_EQ(mensajeReparacion({QStringLiteral("Componentes"), QStringLiteral("Formulas"), QStringLiteral("Project")}),
              QStringLiteral("La base de datos estaba dañada y se ha reparado, pero se han perdido filas de las tablas "
                             "Componentes, Formulas y Project. El archivo anterior se conserva como \"Vane.BAK\"."));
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
