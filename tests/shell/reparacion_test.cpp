// The repair of a damaged "Vane.mdb" on its own: what it keeps, in which order, and what it
// leaves behind when it cannot be made.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "common/archivos_hostiles.h"
#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "shell/reparacion.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_test;
using testing_support::TempFolder;

namespace {

// Writes into the `fila`-th row (from 0, in stored order) of `tabla` a value its field cannot
// hold, as another tool or an older program may have left it: the layout's own checks are
// switched off for this connection.
void escribirFueraDeMedida(const QString& ruta, const QString& tabla, int fila, const QString& campo, const QVariant& valor) {
    const QString nombre = QStringLiteral("fuera_de_medida");
    {
        QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        con.setDatabaseName(ruta);
        ASSERT_TRUE(db::openConnection(con));
        QSqlQuery q(con);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT rowid FROM %1 ORDER BY rowid "
                                             "LIMIT 1 OFFSET %3)")
                                  .arg(db::quoteName(tabla), db::quoteName(campo))
                                  .arg(fila)));
        q.addBindValue(valor);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_EQ(q.numRowsAffected(), 1);
        q.finish();
        con.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

// Every report of a repair's progress.
struct AvanceGrabado : AvanceReparacion {
    void avance(int hecho, int total) override { pasos << qMakePair(hecho, total); }
    QList<QPair<int, int>> pasos;
};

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

// The repaired database is readable and writable by those who could read and write the damaged
// one, and by nobody else: a database kept from other users stays kept from them.
TEST(Reparacion, TheRepairedDatabaseKeepsThePermissionsOfTheDamagedOne) {
    for (const QFile::Permissions permisos :
         {QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner),
          QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup),
          QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                             QFile::ReadOther | QFile::WriteOther)}) {
        SCOPED_TRACE(permisos.toInt());
        TempFolder carpeta;
        const QString ruta = carpeta.file("Vane.mdb");
        baseDeMuestra(ruta);
        danyarPagina(ruta, QStringLiteral("Componentes.PrimaryKey"));
        ASSERT_TRUE(QFile::setPermissions(ruta, permisos));

        const ResultadoReparacion r = reparar_base(carpeta.path());

        ASSERT_TRUE(r.reparada) << r.porque.toStdString();
        // The owner's permissions show under the user's too (Qt reads them for this process).
        const QFile::Permissions propias = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        EXPECT_EQ(QFile::permissions(ruta) & propias, permisos);
    }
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
        anyadirFilasDeProyectos(ruta, 600);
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

// Rows whose values break their fields' sizes or ranges are rows SQLite reads: each is kept,
// its values cut to the field, and the tables where that happened are named.
TEST(Reparacion, ReadableRowsWithValuesBeyondTheirFieldsAreKeptWithTheValuesCut) {
    const QString diezMegas(10 * 1024 * 1024, QLatin1Char('x'));
    struct Caso {
        const char* que;
        const char* tabla;
        int fila;
        const char* campo;
        QVariant escrito;
        QVariant reparado;   // as the program reads the field
    } casos[] = {
        {"a text of 10 MB", "Componentes", 0, "Descripcion", diezMegas, QString(50, QLatin1Char('x'))},
        {"a key longer than its field, cut by characters, not bytes", "Componentes", 1, "Codigo",
         QStringLiteral("SL31ñññññññññññ"), QStringLiteral("SL31ññññññññ")},
        {"a number in a text field, longer than the field", "Componentes_Lineas", 0, "Companyia", 123456,
         QStringLiteral("123")},
        {"a whole number beyond the upper limit", "Companyias_Electricas", 0, "Alt_Max_Columna", 1000000000000LL, 32767},
        {"a whole number beyond the lower limit", "Companyias_Electricas", 1, "Alt_Min_Suelo",
         qlonglong(-9000000000000000000LL), -32768},
        {"an extreme number of floating point", "Formulas", 0, "COMP_ID", 1e300, 32767},
        {"a byte over 255", "Componentes_Lineas", 1, "Opcion", 300, 255},
        {"a byte below 0", "Componentes", 2, "N_Conta_Monofasicos", -5, 0},
        {"a text that is no number in a number field", "Configuracion_Forms", 0, "Izquierda", QStringLiteral("abc"),
         QVariant()},
    };
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseDeMuestra(ruta);
    QMap<QString, int> filas;
    {
        auto d = db::Database::open(ruta, database::layout());
        for (const auto& t : database::layout().tables()) filas[t.name] = d->rowCount(t.name);
    }
    for (const Caso& c : casos) escribirFueraDeMedida(ruta, c.tabla, c.fila, c.campo, c.escrito);
    // The file's check finds the values: the start-up takes it for a damaged file.
    EXPECT_THROW(db::Database::open(ruta, database::layout()), db::Error);

    const ResultadoReparacion r = reparar_base(carpeta.path());

    ASSERT_TRUE(r.reparada) << r.porque.toStdString();
    EXPECT_TRUE(r.tablasIncompletas.isEmpty()) << r.tablasIncompletas.join(", ").toStdString();
    EXPECT_EQ(r.tablasRecortadas, QStringList({"Companyias_Electricas", "Componentes", "Componentes_Lineas",
                                               "Configuracion_Forms", "Formulas"}));
    auto d = db::Database::open(ruta, database::layout());
    for (auto it = filas.cbegin(); it != filas.cend(); ++it) EXPECT_EQ(d->rowCount(it.key()), it.value()) << it.key().toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(d->rows(c.tabla).value(c.fila).value(c.campo), c.reparado);
    }
}

// A row the layout refuses for its key, here a second component of one code in a file whose
// key index is gone, cannot be written: it is lost, and its table is named as one that lost
// rows, never counted as copied.
TEST(Reparacion, ARowRefusedForItsKeyIsLostAndItsTableNamed) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseDeMuestra(ruta);
    const auto antes = contenido(ruta);
    {
        const QString nombre = QStringLiteral("clave_repetida");
        {
            QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            con.setDatabaseName(ruta);
            ASSERT_TRUE(db::openConnection(con));
            QSqlQuery q(con);
            ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX \"Componentes.PrimaryKey\""))) << q.lastError().text().toStdString();
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Componentes SELECT * FROM Componentes WHERE Codigo = 'SL315/2K'")))
                << q.lastError().text().toStdString();
            ASSERT_EQ(q.numRowsAffected(), 1);
            q.finish();
            con.close();
        }
        QSqlDatabase::removeDatabase(nombre);
    }

    const ResultadoReparacion r = reparar_base(carpeta.path());

    ASSERT_TRUE(r.reparada) << r.porque.toStdString();
    EXPECT_EQ(r.tablasIncompletas, QStringList{QStringLiteral("Componentes")});
    const auto despues = contenido(ruta);
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        mismasFilas(despues[it.key()], it.value());
    }
}

TEST(Reparacion, TheMessageNamesTheTablesAndWhereTheBackupIsKept) {
    const QString respaldo = QStringLiteral(" El archivo anterior se conserva como '/datos/obras/Vane.BAK'.");
    struct Caso {
        QStringList perdidas, recortadas;
        QString mensaje;
    } casos[] = {
        {{"Formulas"}, {},
         QStringLiteral("La base de datos estaba dañada y se ha reparado, pero se han perdido filas de la tabla "
                        "Formulas.") + respaldo},
        {{"Componentes", "Formulas", "Project"}, {},
         QStringLiteral("La base de datos estaba dañada y se ha reparado, pero se han perdido filas de las tablas "
                        "Componentes, Formulas y Project.") + respaldo},
        {{}, {"Componentes"},
         QStringLiteral("La base de datos estaba dañada y se ha reparado, pero en la tabla Componentes había valores "
                        "que no cabían en sus campos y se han recortado a la medida de cada campo.") + respaldo},
        {{"Project"}, {"Componentes", "Formulas"},
         QStringLiteral("La base de datos estaba dañada y se ha reparado, pero se han perdido filas de la tabla "
                        "Project, y en las tablas Componentes y Formulas había valores que no cabían en sus campos y "
                        "se han recortado a la medida de cada campo.") + respaldo},
        {{}, {}, QString()},
    };
    for (const Caso& c : casos) {
        ResultadoReparacion r;
        r.reparada = true;
        r.respaldo = QStringLiteral("/datos/obras/Vane.BAK");
        r.tablasIncompletas = c.perdidas;
        r.tablasRecortadas = c.recortadas;
        EXPECT_EQ(mensajeReparacion(r), c.mensaje);
    }
}

TEST(Reparacion, ProgressGoesFromNothingToTheWholeAsTheRepairWorks) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseDeMuestra(ruta);
    // Enough rows for the bar to move while they are copied.
    anyadirFilasDeProyectos(ruta, 3000);
    danyarPagina(ruta, QStringLiteral("Project.PrimaryKey"));
    AvanceGrabado avance;

    ASSERT_TRUE(reparar_base(carpeta.path(), &avance).reparada);

    ASSERT_GT(avance.pasos.size(), 5);
    EXPECT_EQ(avance.pasos.first().first, 0);
    const int total = avance.pasos.first().second;
    EXPECT_GT(total, 0);
    for (int i = 0; i < avance.pasos.size(); ++i) {
        EXPECT_EQ(avance.pasos[i].second, total);
        if (i > 0) {
            EXPECT_GE(avance.pasos[i].first, avance.pasos[i - 1].first);
        }
    }
    EXPECT_EQ(avance.pasos.last().first, total);
    // The copy of the rows moves the bar step by step, not at once.
    int dentro = 0;
    for (const auto& p : avance.pasos) dentro += p.first > 0 && p.first < total / 2;
    EXPECT_GE(dentro, 3);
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

// A database that cannot be written, the file itself or the folder the repair would work in,
// is one the user keeps as it is: the repair writes nothing, not even over what an earlier
// repair left, and says why. Through a link, the file the link leads to and its folder are the
// ones that count.
TEST(Reparacion, AReadOnlyDatabaseIsLeftExactlyAsItWasAndTheAnswerSaysWhy) {
    struct Caso {
        const char* nombre;
        bool enlace;         // "Vane.mdb" is a link to the file in another folder
        bool carpeta;        // the file's folder cannot be written, rather than the file
    } casos[] = {
        {"the file cannot be written", false, false},
        {"its folder cannot be written", false, true},
        {"a link to a file that cannot be written", true, false},
        {"a link to a file in a folder that cannot be written", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder app, datos;
        const QString archivo = c.enlace ? datos.file("obra.mdb") : app.file("Vane.mdb");
        baseDeMuestra(archivo);
        danyarPagina(archivo, QStringLiteral("Componentes_Lineas.Segundo"));
        if (c.enlace) enlazar(archivo, app.file("Vane.mdb"));
        const QDir junto = QFileInfo(archivo).dir();
        escribirFichero(junto.filePath("VaneNew.mdb"), "copia de una reparación anterior");
        escribirFichero(junto.filePath("Vane.BAK"), "respaldo anterior");
        const auto antesApp = archivosConSusBytes(app.path()), antesDatos = archivosConSusBytes(datos.path());

        ResultadoReparacion r;
        {
            testing_support::SinEscritura cerrado(c.carpeta ? junto.path() : archivo);
            if (!cerrado.valido()) GTEST_SKIP() << "no read-only file or folder can be made here";
            r = reparar_base(app.path());
        }

        EXPECT_FALSE(r.reparada);
        EXPECT_EQ(r.porque, QStringLiteral("El archivo de base de datos '%1' está dañado y no se puede reparar mientras "
                                           "sea de sólo lectura (no se puede escribir en él o en su carpeta); se deja "
                                           "como estaba.")
                                .arg(QFileInfo(archivo).canonicalFilePath()));
        EXPECT_TRUE(archivosConSusBytes(app.path()) == antesApp);
        EXPECT_TRUE(archivosConSusBytes(datos.path()) == antesDatos);
        if (c.enlace) {
            EXPECT_EQ(textoEnlace(app.file("Vane.mdb")), archivo);
        }
    }
}

// A repair that cannot be made names the file of its own that stood in the way, and the
// database it leaves as it was, by their whole paths: they lie beside the file repaired, which
// a link may put in any folder. A folder where the repair would make its working copy, or its
// backup, is in the way.
TEST(Reparacion, ARepairThatCannotBeMadeNamesItsFilesWhereTheyLie) {
    struct Caso {
        const char* estorbo;   // the name the folder in the way takes
        QString inicio, fin;   // what the answer begins and ends with; %1 the database, %2 the folder in the way
    } casos[] = {
        {"VaneNew.mdb", QStringLiteral("No se pudo hacer la copia reparada '%2' ("),
         QStringLiteral("); se deja '%1' como estaba.")},
        {"Vane.BAK", QStringLiteral("No se puede guardar '%1' como '%2'; se deja como estaba."), QString()},
    };
    for (const Caso& c : casos) {
        for (const bool enlace : {false, true}) {
            SCOPED_TRACE(std::string(c.estorbo) + (enlace ? ", behind a link" : ""));
            TempFolder app, datos;
            const QString archivo = enlace ? datos.file("obra.mdb") : app.file("Vane.mdb");
            baseDeMuestra(archivo);
            danyarPagina(archivo, QStringLiteral("Componentes.PrimaryKey"));
            if (enlace) enlazar(archivo, app.file("Vane.mdb"));
            const QDir junto = QFileInfo(archivo).dir();
            ASSERT_TRUE(junto.mkpath(QStringLiteral("%1/dentro").arg(c.estorbo)));
            const auto antesApp = archivosConSusBytes(app.path()), antesDatos = archivosConSusBytes(datos.path());

            const ResultadoReparacion r = reparar_base(app.path());

            EXPECT_FALSE(r.reparada);
            const QString base = QDir::toNativeSeparators(QFileInfo(archivo).canonicalFilePath());
            const QString estorbo = QDir::toNativeSeparators(QDir(QFileInfo(archivo).canonicalPath()).filePath(c.estorbo));
            const auto poner = [&](QString texto) {
                return texto.replace(QStringLiteral("%1"), base).replace(QStringLiteral("%2"), estorbo);
            };
            EXPECT_TRUE(r.porque.startsWith(poner(c.inicio))) << r.porque.toStdString();
            EXPECT_TRUE(r.porque.endsWith(poner(c.fin))) << r.porque.toStdString();
            EXPECT_TRUE(archivosConSusBytes(app.path()) == antesApp);
            EXPECT_TRUE(archivosConSusBytes(datos.path()) == antesDatos);
        }
    }
}

// "Vane.mdb" may be a symbolic link to the database elsewhere: the repair works on the file
// the link leads to, through any number of links, keeping its backup and its working copy
// beside that file, so that the last step stays one rename within one folder. Every link
// stays as it was and leads to the repaired database.
TEST(Reparacion, ThroughALinkTheFileItLeadsToIsRepairedBesideItAndTheLinkStays) {
    struct Caso {
        const char* nombre;
        QString enlace;       // the text of "Vane.mdb"; "%1" stands for the root folder
        QString intermedio;   // the text of a link "otra/paso.mdb" on the way, when there is one
    } casos[] = {
        {"an absolute link", QStringLiteral("%1/datos/obra.mdb"), {}},
        {"a relative link", QStringLiteral("../datos/obra.mdb"), {}},
        {"a link to a link", QStringLiteral("../otra/paso.mdb"), QStringLiteral("../datos/obra.mdb")},
    };
    const auto entradas = [](const QString& carpeta) {
        return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder raiz;
        for (const char* f : {"app", "datos", "otra"}) ASSERT_TRUE(QDir(raiz.path()).mkdir(f));
        const QString app = raiz.file("app"), datos = raiz.file("datos"), otra = raiz.file("otra");
        const QString archivo = QDir(datos).filePath("obra.mdb");
        baseDeMuestra(archivo);
        const auto antes = contenido(archivo);
        danyarPagina(archivo, QStringLiteral("Componentes.PrimaryKey"));
        const QByteArray danyado = leerFichero(archivo);
        const QString texto = c.enlace.contains("%1") ? c.enlace.arg(raiz.path()) : c.enlace;
        enlazar(texto, QDir(app).filePath("Vane.mdb"));
        if (!c.intermedio.isEmpty()) enlazar(c.intermedio, QDir(otra).filePath("paso.mdb"));

        const ResultadoReparacion r = reparar_base(app);

        ASSERT_TRUE(r.reparada) << r.porque.toStdString();
        EXPECT_EQ(entradas(app), QStringList{"Vane.mdb"});
        EXPECT_EQ(textoEnlace(QDir(app).filePath("Vane.mdb")), texto);
        EXPECT_EQ(entradas(otra), c.intermedio.isEmpty() ? QStringList() : QStringList{"paso.mdb"});
        if (!c.intermedio.isEmpty()) {
            EXPECT_EQ(textoEnlace(QDir(otra).filePath("paso.mdb")), c.intermedio);
        }
        EXPECT_EQ(entradas(datos), QStringList({"Vane.BAK", "obra.mdb"}));
        EXPECT_EQ(r.respaldo, QDir(QFileInfo(datos).canonicalFilePath()).filePath("Vane.BAK"));
        EXPECT_EQ(textoEnlace(archivo), QString());
        EXPECT_EQ(leerFichero(QDir(datos).filePath("Vane.BAK")), danyado);
        // The program opens the repaired database through the link, and finds every row.
        const auto despues = contenido(QDir(app).filePath("Vane.mdb"));
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            mismasFilas(despues[it.key()], it.value());
        }
    }
}

// A link that leads to a file bearing one of the names the repair gives its own files beside
// the database (as a user who opens the backup through "Vane.mdb"): that file would be
// deleted, or put over itself as its own backup. It is left as it is, and the answer says why.
TEST(Reparacion, ALinkToAFileBearingOneOfTheRepairsOwnNamesIsLeftAsItWas) {
    for (const char* nombre : {"Vane.BAK", "vane.bak", "VaneNew.mdb"}) {
        SCOPED_TRACE(nombre);
        TempFolder app;
        const QString archivo = app.file(nombre);
        baseDeMuestra(archivo);
        danyarPagina(archivo, QStringLiteral("Componentes_Lineas.Segundo"));
        enlazar(nombre, app.file("Vane.mdb"));
        const auto antes = archivosConSusBytes(app.path());

        const ResultadoReparacion r = reparar_base(app.path());

        EXPECT_FALSE(r.reparada);
        EXPECT_EQ(r.porque, QStringLiteral("El archivo de base de datos '%1' lleva el nombre de la copia o del respaldo "
                                           "de una reparación y no se puede reparar ahí; se deja como estaba.")
                                .arg(QFileInfo(archivo).canonicalFilePath()));
        EXPECT_TRUE(archivosConSusBytes(app.path()) == antes);
        EXPECT_EQ(textoEnlace(app.file("Vane.mdb")), QString::fromLatin1(nombre));
    }
}
