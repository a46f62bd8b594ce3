// The database layer keeps files safe: opening never writes, a file that is not one of the
// layout is refused as it is, writes go through a journal on disk in every mode, what SQLite
// reports comes out in Spanish, and text compares by the Spanish collation.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <sqlite3.h>
#include <gtest/gtest.h>

#include "common/archivos_hostiles.h"
#include "common/fixture.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

using namespace db;
using testing_support::Hostil;
using testing_support::TempFolder;

namespace {

using M = Database::Mode;

Schema capas() {
    Schema s;
    s.add(TableDef{"Componentes",
                   {{"Codigo", Kind::Text, 12, true}, {"Descripcion", Kind::Text, 35}},
                   {{"PrimaryKey", {"Codigo"}, true, true}}});
    return s;
}

void baseBuena(const QString& ruta) {
    auto d = Database::create(ruta, capas());
    d->insert("Componentes", Record({"Codigo", "Descripcion"}, {"ABC", "caja"}));
}

// No SQLite wording, no statement: a text fit for the user.
void esTextoDelPrograma(const QString& texto) {
    EXPECT_FALSE(texto.isEmpty());
    for (const char* ajeno : {"SQLite", "sqlite", "SELECT", "database", "no such", "Unable", "statement", "failed"})
        EXPECT_FALSE(texto.contains(QLatin1String(ajeno))) << texto.toStdString();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Opening leaves the file as it was

TEST(AperturaSinEscritura, UnArchivoQueNoEsDeLaEstructuraSeRechazaIntacto) {
    struct Esperado {
        Hostil clase;
        M modo;
        std::optional<ErrorCode> error;   // nothing: the file opens
        bool soloLectura;
    };
    const Esperado casos[] = {
        {Hostil::Vacio, M::Shared, ErrorCode::WrongFile, false},
        {Hostil::Vacio, M::Exclusive, ErrorCode::WrongFile, false},
        {Hostil::Vacio, M::ReadOnly, ErrorCode::WrongFile, false},
        {Hostil::Texto, M::Shared, ErrorCode::Damaged, false},
        {Hostil::Texto, M::ReadOnly, ErrorCode::Damaged, false},
        {Hostil::OtraBase, M::Shared, ErrorCode::WrongFile, false},
        {Hostil::OtraBase, M::Exclusive, ErrorCode::WrongFile, false},
        {Hostil::OtraBase, M::ReadOnly, ErrorCode::WrongFile, false},
        {Hostil::SoloLectura, M::Shared, ErrorCode::Locked, false},
        {Hostil::SoloLectura, M::Exclusive, std::nullopt, true},
        {Hostil::SoloLectura, M::ReadOnly, std::nullopt, true},
        {Hostil::ConDesencadenadores, M::Shared, ErrorCode::WrongFile, false},
        {Hostil::ConDesencadenadores, M::Exclusive, ErrorCode::WrongFile, false},
        {Hostil::ConDesencadenadores, M::ReadOnly, ErrorCode::WrongFile, false},
        {Hostil::ConVista, M::Shared, ErrorCode::WrongFile, false},
        {Hostil::ConVista, M::Exclusive, ErrorCode::WrongFile, false},
        {Hostil::ConVista, M::ReadOnly, ErrorCode::WrongFile, false},
    };
    for (const Esperado& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.clase) << " modo " << int(c.modo));
        TempFolder carpeta;
        const QString ruta = carpeta.file("Vane.mdb");
        const testing_support::ArchivoEnPrueba archivo(c.clase, ruta, &baseBuena);
        if (!archivo.valido()) GTEST_SKIP() << "no read-only file can be made here";
        try {
            auto d = Database::open(ruta, capas(), c.modo);
            EXPECT_FALSE(c.error.has_value()) << "opened";
            EXPECT_EQ(d->readOnly(), c.soloLectura);
            EXPECT_EQ(d->scalar("SELECT {Componentes.Descripcion} FROM {Componentes} WHERE {Componentes.Codigo} = ?",
                                {"abc"})
                          .toString(),
                      QStringLiteral("caja"));
            try {
                d->insert("Componentes", Record({"Codigo"}, {"NUEVO"}));
                ADD_FAILURE() << "wrote to a read-only file";
            } catch (const Error& e) {
                EXPECT_EQ(e.code(), ErrorCode::ReadOnly);
                esTextoDelPrograma(e.text());
            }
        } catch (const Error& e) {
            ASSERT_TRUE(c.error.has_value()) << e.text().toStdString();
            EXPECT_EQ(e.code(), *c.error) << e.text().toStdString();
            esTextoDelPrograma(e.text());
        }
        archivo.comprobarIntacto();
    }
}

TEST(AperturaSinEscritura, EnUnaCarpetaSinEscrituraSoloSeLeeYNoSeDejaNingunArchivo) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseBuena(ruta);
    const QByteArray antes = testing_support::contenido(ruta);
    testing_support::SinEscritura cerrada(carpeta.path());
    if (!cerrada.valido()) GTEST_SKIP() << "no read-only folder can be made here";

    // An import source is read there as on any other medium.
    {
        auto d = Database::open(ruta, capas(), M::ReadOnly);
        EXPECT_EQ(d->rowCount("Componentes"), 1);
    }
    // Shared use cannot have its journal there.
    try {
        Database::open(ruta, capas(), M::Shared);
        ADD_FAILURE() << "opened for shared use without a journal";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::Locked);
        EXPECT_EQ(e.text(), QStringLiteral("No se puede crear el archivo de bloqueo en la carpeta de la base de datos."));
    }
    // Exclusive use reads only, rather than writing without a journal.
    {
        auto d = Database::open(ruta, capas(), M::Exclusive);
        EXPECT_TRUE(d->readOnly());
        EXPECT_THROW(d->exec("DELETE FROM {Componentes}"), Error);
    }
    EXPECT_EQ(testing_support::archivosDe(carpeta.path()), QStringList({"Vane.mdb"}));
    EXPECT_EQ(testing_support::contenido(ruta), antes);
}

namespace {

// The image a kill leaves in the middle of a write, made in the folder `cortada`: "Vane.mdb"
// with pages of the unfinished transaction in it, and beside it the journal that holds what
// they were.
void hacerImagenCortada(const QString& cortada) {
    TempFolder carpeta;
    baseBuena(carpeta.file("Vane.mdb"));
    auto d = Database::open(carpeta.file("Vane.mdb"), capas(), M::Shared);
    d->exec("PRAGMA cache_size=2");
    Transaction t(*d);
    for (int i = 0; i < 400; ++i)
        d->insert("Componentes", Record({"Codigo", "Descripcion"}, {QString("N%1").arg(i), QString(30, 'x')}));
    ASSERT_GT(QFileInfo(carpeta.file("Vane.mdb-journal")).size(), 0);
    for (const char* f : {"Vane.mdb", "Vane.mdb-journal"})
        ASSERT_TRUE(QFile::copy(carpeta.file(f), QDir(cortada).filePath(f)));
}

}  // namespace

TEST(AperturaSinEscritura, UnArchivoQueQuedoAMedioEscribirSeLeeComoSeGuardoPorUltimaVez) {
    TempFolder cortada;
    ASSERT_NO_FATAL_FAILURE(hacerImagenCortada(cortada.path()));
    // Read as an import source is read, and as the program reads its own file.
    for (M modo : {M::ReadOnly, M::Shared, M::Exclusive}) {
        SCOPED_TRACE(int(modo));
        TempFolder copia;
        for (const char* f : {"Vane.mdb", "Vane.mdb-journal"})
            ASSERT_TRUE(QFile::copy(cortada.file(f), copia.file(f)));
        try {
            auto d = Database::open(copia.file("Vane.mdb"), capas(), modo);
            EXPECT_EQ(d->rowCount("Componentes"), 1);
            EXPECT_EQ(d->scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        } catch (const Error& e) {
            ADD_FAILURE() << e.text().toStdString();
        }
    }
}

TEST(AperturaSinEscritura, UnArchivoQueQuedoAMedioEscribirDondeNoSePuedeEscribirSeRechazaIgualEnCadaUso) {
    TempFolder cortada;
    ASSERT_NO_FATAL_FAILURE(hacerImagenCortada(cortada.path()));
    // Where the file or its folder cannot be written the file cannot be put back as it was:
    // whatever the use asked for, it is refused with the same word on what to do, and it and
    // its journal are left as they are. Opened through a symbolic link in a folder that can be
    // written, the file is found the same way, its journal beside it, and named as it lies.
    for (const bool porEnlace : {false, true}) {
        for (const bool carpetaCerrada : {true, false}) {
            for (M modo : {M::ReadOnly, M::Shared, M::Exclusive}) {
                SCOPED_TRACE(testing::Message() << (carpetaCerrada ? "carpeta" : "archivo") << " sin escritura, modo "
                                                << int(modo) << (porEnlace ? ", por un enlace" : ""));
                TempFolder sinEscritura, carpetaEnlace;
                for (const char* f : {"Vane.mdb", "Vane.mdb-journal"})
                    ASSERT_TRUE(QFile::copy(cortada.file(f), sinEscritura.file(f)));
                const QString ruta = sinEscritura.file("Vane.mdb");
                const QString abierta = porEnlace ? carpetaEnlace.file("enlace.mdb") : ruta;
                if (porEnlace) ASSERT_TRUE(QFile::link(ruta, abierta));
                const QByteArray antes = testing_support::contenido(ruta);
                const QByteArray diario = testing_support::contenido(ruta + "-journal");
                {
                    testing_support::SinEscritura cerrada(carpetaCerrada ? sinEscritura.path() : ruta);
                    if (!cerrada.valido()) GTEST_SKIP() << "no read-only file or folder can be made here";
                    try {
                        Database::open(abierta, capas(), modo);
                        ADD_FAILURE() << "read a file whose last write was cut off without putting it back";
                    } catch (const Error& e) {
                        EXPECT_EQ(e.code(), ErrorCode::Locked);
                        EXPECT_EQ(e.text(), QStringLiteral("El archivo '%1' no se terminó de guardar y no se puede "
                                                           "recuperar donde está: cópielo, junto con "
                                                           "'Vane.mdb-journal', a una carpeta en la que se pueda "
                                                           "escribir.")
                                                .arg(porEnlace ? QFileInfo(ruta).canonicalFilePath() : ruta));
                        esTextoDelPrograma(e.text());
                    }
                }
                EXPECT_EQ(testing_support::contenido(ruta), antes);
                EXPECT_EQ(testing_support::contenido(ruta + "-journal"), diario);
                EXPECT_EQ(testing_support::archivosDe(sinEscritura.path()), QStringList({"Vane.mdb", "Vane.mdb-journal"}));
            }
        }
    }
}

// A file reached through a symbolic link is written where the link leads: its journal lies
// beside the file the link names, so that file and its folder tell whether it can be written,
// whatever the link's own folder allows.
TEST(AperturaSinEscritura, UnEnlaceSeJuzgaPorElArchivoAlQueLlevaYSuCarpeta) {
    // The link's folder cannot be written, the file's can: every use writes.
    {
        TempFolder carpetaEnlace, carpetaArchivo;
        const QString archivo = carpetaArchivo.file("obra.mdb"), enlace = carpetaEnlace.file("Vane.mdb");
        baseBuena(archivo);
        ASSERT_TRUE(QFile::link(archivo, enlace));
        testing_support::SinEscritura cerrada(carpetaEnlace.path());
        if (!cerrada.valido()) GTEST_SKIP() << "no read-only folder can be made here";
        for (M modo : {M::Shared, M::Exclusive}) {
            SCOPED_TRACE(int(modo));
            try {
                auto d = Database::open(enlace, capas(), modo);
                EXPECT_FALSE(d->readOnly());
                d->insert("Componentes", Record({"Codigo", "Descripcion"}, {QString("E%1").arg(int(modo)), "caja"}));
            } catch (const Error& e) {
                ADD_FAILURE() << e.text().toStdString();
            }
        }
        EXPECT_EQ(Database::open(archivo, capas())->rowCount("Componentes"), 3);
    }
    // The file's folder cannot be written, the link's can: shared use is refused, exclusive use
    // reads only, and nothing is left anywhere.
    {
        TempFolder carpetaEnlace, carpetaArchivo;
        const QString archivo = carpetaArchivo.file("obra.mdb"), enlace = carpetaEnlace.file("Vane.mdb");
        baseBuena(archivo);
        ASSERT_TRUE(QFile::link(archivo, enlace));
        const QByteArray antes = testing_support::contenido(archivo);
        {
            testing_support::SinEscritura cerrada(carpetaArchivo.path());
            if (!cerrada.valido()) GTEST_SKIP() << "no read-only folder can be made here";
            try {
                Database::open(enlace, capas(), M::Shared);
                ADD_FAILURE() << "opened for shared use without a journal";
            } catch (const Error& e) {
                EXPECT_EQ(e.code(), ErrorCode::Locked);
            }
            auto d = Database::open(enlace, capas(), M::Exclusive);
            EXPECT_TRUE(d->readOnly());
            EXPECT_THROW(d->exec("DELETE FROM {Componentes}"), Error);
        }
        EXPECT_EQ(testing_support::contenido(archivo), antes);
        EXPECT_EQ(testing_support::archivosDe(carpetaArchivo.path()), QStringList({"obra.mdb"}));
        EXPECT_EQ(testing_support::archivosDe(carpetaEnlace.path()), QStringList({"Vane.mdb"}));
    }
}

TEST(AperturaSinEscritura, CadaModoQueEscribeLlevaSuDiarioEnElDisco) {
    for (M modo : {M::Shared, M::Exclusive}) {
        SCOPED_TRACE(int(modo));
        TempFolder carpeta;
        baseBuena(carpeta.file("Vane.mdb"));
        auto d = Database::open(carpeta.file("Vane.mdb"), capas(), modo);
        EXPECT_EQ(d->scalar("PRAGMA journal_mode").toString(), QStringLiteral("delete"));
        EXPECT_GE(d->scalar("PRAGMA synchronous").toInt(), 1);
        EXPECT_FALSE(d->readOnly());
    }
}

// ---------------------------------------------------------------------------------------
// Nothing of a file runs but its tables

namespace {

sqlite3* manejadorDe(const QSqlDatabase& con) {
    const QVariant h = con.driver()->handle();
    return *static_cast<sqlite3* const*>(h.constData());
}

// Triggers and views off, defensive on, trusted_schema off: what every connection must have.
void comprobarConexionSegura(const QSqlDatabase& con) {
    sqlite3* h = manejadorDe(con);
    ASSERT_NE(h, nullptr);
    const std::pair<int, int> esperados[] = {
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}, {SQLITE_DBCONFIG_ENABLE_VIEW, 0}, {SQLITE_DBCONFIG_DEFENSIVE, 1}};
    for (const auto& [opcion, valor] : esperados) {
        int puesto = -1;
        ASSERT_EQ(sqlite3_db_config(h, opcion, -1, &puesto), SQLITE_OK);
        EXPECT_EQ(puesto, valor) << "option " << opcion;
    }
    QSqlQuery q(con);
    ASSERT_TRUE(q.exec("PRAGMA trusted_schema") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

}  // namespace

TEST(CodigoDelArchivo, CadaConexionApagaDesencadenadoresYVistasYSeDefiende) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseBuena(ruta);
    for (M modo : {M::Shared, M::Exclusive, M::ReadOnly}) {
        SCOPED_TRACE(int(modo));
        comprobarConexionSegura(Database::open(ruta, capas(), modo)->connection());
    }
    comprobarConexionSegura(Database::create(carpeta.file("nueva.mdb"), capas())->connection());
    // A connection of its own, as the repair opens the damaged file.
    {
        QSqlDatabase con = QSqlDatabase::addDatabase("QSQLITE", "conexion_propia");
        con.setDatabaseName(ruta);
        ASSERT_TRUE(openConnection(con));
        comprobarConexionSegura(con);
        con.close();
    }
    QSqlDatabase::removeDatabase("conexion_propia");
}

// A trigger or a view that reaches the file once it is open (another program wrote it) does not
// run on the program's connection: a write keeps every row, the view cannot be read.
TEST(CodigoDelArchivo, UnDesencadenadorLlegadoDespuesDeAbrirNoCorre) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    baseBuena(ruta);
    auto d = Database::open(ruta, capas());
    {
        sqlite3* otro = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &otro), SQLITE_OK);
        for (const char* sql : {"CREATE TRIGGER vaciar AFTER INSERT ON \"Componentes\" BEGIN DELETE FROM \"Componentes\"; END",
                                "CREATE VIEW todo AS SELECT * FROM \"Componentes\""})
            EXPECT_EQ(sqlite3_exec(otro, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(otro);
        sqlite3_close(otro);
    }
    d->insert("Componentes", Record({"Codigo"}, {"NUEVO"}));
    EXPECT_EQ(d->rowCount("Componentes"), 2);
    EXPECT_THROW(d->select("SELECT * FROM todo"), Error);
    // Nor can the program's own statements rewrite the schema behind SQLite's back.
    d->exec("PRAGMA writable_schema=ON");
    EXPECT_THROW(d->exec("UPDATE sqlite_master SET sql = 'CREATE VIEW todo AS SELECT 2' WHERE type = 'view'"), Error);
    d.reset();
    // Opened again, the file is refused for what it holds now.
    try {
        Database::open(ruta, capas());
        ADD_FAILURE() << "opened a file with a trigger";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::WrongFile);
        esTextoDelPrograma(e.text());
    }
}

// ---------------------------------------------------------------------------------------
// What SQLite reports, in Spanish

TEST(ErroresEnEspanyol, CadaInformeDeSQLiteDaSuCodigoYUnTextoDelPrograma) {
    struct Caso {
        const char* texto;
        const char* codigo;
        ErrorCode esperado;
    };
    const Caso casos[] = {
        {"file is not a database", "26", ErrorCode::Damaged},
        {"database disk image is malformed", "11", ErrorCode::Damaged},
        {"database is locked", "5", ErrorCode::Locked},
        {"database table is locked", "6", ErrorCode::Locked},
        {"attempt to write a readonly database", "8", ErrorCode::ReadOnly},
        {"database or disk is full", "13", ErrorCode::DiskFull},
        {"unable to open database file", "14", ErrorCode::Locked},
        {"disk I/O error", "10", ErrorCode::Other},
        {"UNIQUE constraint failed: Componentes.Codigo", "19", ErrorCode::DuplicateKey},
        {"CHECK constraint failed: len_Codigo", "19", ErrorCode::TooLong},
        {"NOT NULL constraint failed: Componentes.Codigo", "19", ErrorCode::Required},
        {"FOREIGN KEY constraint failed", "19", ErrorCode::Other},
        {"no such table: usuario", "1", ErrorCode::UnknownName},
        {"no such column: Altura", "1", ErrorCode::UnknownName},
        {"near \"SELEC\": syntax error", "1", ErrorCode::Other},
        {"something SQLite says that nobody foresaw", "", ErrorCode::Other},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const Error e = translateError(
            QSqlError(QStringLiteral("Unable to execute statement"), QString::fromLatin1(c.texto),
                      QSqlError::StatementError, QString::fromLatin1(c.codigo)));
        EXPECT_EQ(e.code(), c.esperado) << e.text().toStdString();
        esTextoDelPrograma(e.text());
    }
}

// The program runs with Qt's own texts in Spanish: the field is named from SQLite's words
// alone, never with the driver's words stuck to it.
TEST(ErroresEnEspanyol, ElCampoSeNombraConElTextoDelControladorEnEspanyol) {
    const struct {
        const char* sqlite;
        QString esperado;
    } casos[] = {
        {"CHECK constraint failed: len_Descripcion",
         "El campo 'Descripcion' es demasiado pequeño para aceptar la cantidad de datos que intentó agregar."},
        {"CHECK constraint failed: rng_Altura", "Desbordamiento: el valor no cabe en el campo 'Altura'."},
        {"NOT NULL constraint failed: Project.Nombre", "El campo 'Project.Nombre' no puede contener un valor nulo."},
    };
    for (const auto& c : casos) {
        for (const char* controlador : {"Unable to fetch row", "No es posible obtener la fila"}) {
            SCOPED_TRACE(controlador);
            const Error e = translateError(QSqlError(QString::fromUtf8(controlador), QString::fromLatin1(c.sqlite),
                                                     QSqlError::StatementError, QStringLiteral("275")));
            EXPECT_EQ(e.text(), c.esperado);
        }
    }
}

TEST(ErroresEnEspanyol, UnaTablaQueFaltaNoMuestraLaSentencia) {
    TempFolder carpeta;
    baseBuena(carpeta.file("Vane.mdb"));
    auto d = Database::open(carpeta.file("Vane.mdb"), capas());
    try {
        d->select("SELECT rowid FROM \"usuario\" ORDER BY rowid");
        ADD_FAILURE() << "read a missing table";
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), QStringLiteral("No se encuentra la tabla 'usuario'."));
    }
}

// ---------------------------------------------------------------------------------------
// The Spanish collation

TEST(OrdenEspanyol, ComparaSinMirarMayusculasConLaEnyeComoLetraPropia) {
    struct Caso {
        const char* a;
        const char* b;
        int signo;
    };
    const Caso casos[] = {
        {"ña1", "ÑA1", 0},   {"ávi", "ÁVI", 0}, {"abc", "ABC", 0},  {"NZ1", "ÑA1", -1}, {"ÑA1", "OB1", -1},
        {"ÁB1", "AC1", -1},  {"avi", "ávi", -1}, {"ávi", "avz", -1}, {"ZZ1", "ÁB1", 1},  {"ab", "abc", -1},
        {"ÉL", "el", 1},     {"Ü", "u", 1},      {"", "a", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        const int r = compareText(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.signo);
        const int inversa = compareText(QString::fromUtf8(c.b), QString::fromUtf8(c.a));
        EXPECT_EQ((inversa > 0) - (inversa < 0), -c.signo);
    }
}

TEST(OrdenEspanyol, LasBusquedasElIndiceYLaClaveSiguenLaColacion) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    Database::create(ruta, capas());
    auto d = Database::open(ruta, capas());
    for (const char* c : {"ZZ1", "OB1", "ÑA1", "NZ1", "AC1", "ÁB1", "ÁVI"})
        d->insert("Componentes", Record({"Codigo"}, {QString::fromUtf8(c)}));

    QStringList orden;
    for (const Record& r : d->select("SELECT {Componentes.Codigo} FROM {Componentes} ORDER BY {Componentes.Codigo}"))
        orden << r.text("Codigo");
    EXPECT_EQ(orden, QStringList({"ÁB1", "AC1", "ÁVI", "NZ1", "ÑA1", "OB1", "ZZ1"}));

    struct Busca {
        const char* clave;
        const char* halla;   // nullptr: nothing
    };
    const Busca busquedas[] = {{"ña1", "ÑA1"}, {"ávi", "ÁVI"}, {"áb1", "ÁB1"}, {"na1", nullptr}, {"avi", nullptr}};
    auto rs = d->openTable("Componentes", "PrimaryKey");
    for (const Busca& b : busquedas) {
        SCOPED_TRACE(b.clave);
        const bool hallado = rs->seek("=", {QString::fromUtf8(b.clave)});
        EXPECT_EQ(hallado, b.halla != nullptr);
        if (hallado && b.halla) {
            EXPECT_EQ(rs->value("Codigo").toString(), QString::fromUtf8(b.halla));
        }
    }

    for (const char* repetida : {"ña1", "áVi", "zz1"}) {
        SCOPED_TRACE(repetida);
        try {
            d->insert("Componentes", Record({"Codigo"}, {QString::fromUtf8(repetida)}));
            ADD_FAILURE() << "a key stored twice";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::DuplicateKey);
        }
    }
    EXPECT_EQ(d->scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

TEST(OrdenEspanyol, UnArchivoDeLaVersionAnteriorSeAbreYSigueFuncionando) {
    TempFolder carpeta;
    const QString ruta = carpeta.file("Vane.mdb");
    {
        // The file as the previous version made it: SQLite's own NOCASE in every text field.
        QSqlDatabase con = QSqlDatabase::addDatabase("QSQLITE", "version_anterior");
        con.setDatabaseName(ruta);
        ASSERT_TRUE(con.open());
        for (QString sql : capas().createStatements(*capas().table("Componentes"))) {
            sql.replace(QLatin1String(kCollation), QLatin1String(kOldCollation));
            ASSERT_TRUE(QSqlQuery(con).exec(sql)) << sql.toStdString();
        }
        ASSERT_TRUE(QSqlQuery(con).exec("INSERT INTO \"Componentes\" VALUES ('ABC', 'caja')"));
        con.close();
    }
    QSqlDatabase::removeDatabase("version_anterior");

    auto d = Database::open(ruta, capas());
    auto rs = d->openTable("Componentes", "PrimaryKey");
    EXPECT_TRUE(rs->seek("=", {"abc"}));
    d->insert("Componentes", Record({"Codigo"}, {"XYZ"}));
    EXPECT_THROW(d->insert("Componentes", Record({"Codigo"}, {"xyz"})), Error);
    EXPECT_EQ(d->rowCount("Componentes"), 2);
    EXPECT_EQ(d->scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}
