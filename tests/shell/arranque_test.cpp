// The main window's load driven without widgets: the database open with its retry rules,
// the repair, the user name, the steps in their order, and the export counter.

#include <QDir>
#include <QFile>
#include <optional>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "board/program_state.h"
#include "common/archivos_hostiles.h"
#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/ini/ini.h"
#include "platform/prompts/scripted_prompts.h"
#include "shell/arranque.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_test;
using prompts::PromptCall;
using testing_support::TempFolder;

namespace {

class ArranqueTest : public ::testing::Test {
protected:
    ArranqueTest() : actual_(carpetaActual.path()) {}

    QString base() const { return app.file("Vane.mdb"); }
    QString bloqueo() const { return candado.file("vortelin.lock"); }

    FinCarga cargar() {
        Arranque a(estado, sesion, carga);
        if (abridor) a.ponerAbridor(abridor);
        if (reparador) a.ponerReparador(reparador);
        const FinCarga fin = a.cargar(app.path(), bloqueo());
        aperturas = a.aperturas();
        exclusivo = a.exclusivo();
        return fin;
    }

    // The check of the whole file that follows the main window's show.
    FinCarga comprobar() {
        Arranque a(estado, sesion, carga);
        if (abridor) a.ponerAbridor(abridor);
        if (reparador) a.ponerReparador(reparador);
        const FinCarga fin = a.comprobar();
        aperturas = a.aperturas();
        return fin;
    }

    QStringList mensajes() const { return prompts_.messages(); }

    TempFolder app;             // the application folder
    TempFolder carpetaActual;   // the current folder
    TempFolder candado;         // where the single-instance lock lies
    prompts::ScriptedPrompts prompts_;
    EstadoGrabado lineaEstado;
    board::EstadoPrograma estado;
    Sesion sesion;
    CargaGrabada carga;
    Arranque::Abridor abridor;
    Arranque::Reparador reparador;
    int aperturas = 0;
    bool exclusivo = false;

private:
    CarpetaActual actual_;
};

const QStringList kPasosCompletos = {
    QStringLiteral("ocultarMenusCatalogo"), QStringLiteral("mostrarMenuInstalar"), QStringLiteral("cargarListacompo"),
    QStringLiteral("ocultarOpciones"),      QStringLiteral("ocultarImprimir"),     QStringLiteral("llenarComponentes"),
    QStringLiteral("llenarCompanyias"),     QStringLiteral("llenarZoom"),          QStringLiteral("ponerBtnCentrar(1)")};

}  // namespace

// ---------------------------------------------------------------------------------------
// A normal start

TEST_F(ArranqueTest, NormalStartRunsEveryStepInOrderAndLeavesTheRunsResourcesOpen) {
    baseDeMuestra(base(), QStringLiteral("Tester"));
    {
        auto d = db::Database::open(base(), database::layout());
        d->exec(QStringLiteral("INSERT INTO {Imprimir_Empresas} ({Imprimir_Empresas:Usuario}, "
                               "{Imprimir_Empresas:Codigo}) VALUES ('Us_1', 'ENX'), ('Us_2', 'IBX')"));
    }
    estado.automatico = {true, true};

    ASSERT_EQ(cargar(), FinCarga::Seguir);

    EXPECT_EQ(carga.pasos, kPasosCompletos);
    EXPECT_TRUE(prompts_.calls().isEmpty());
    EXPECT_EQ(estado.ruta_app, app.path());
    EXPECT_EQ(estado.edicion_completa, 1);
    ASSERT_NE(sesion.base, nullptr);
    EXPECT_EQ(estado.base_datos, sesion.base.get());
    EXPECT_EQ(sesion.base->mode(), db::Database::Mode::Shared);
    EXPECT_EQ(sesion.base->rowCount(database::tables::Imprimir_Empresas), 0);
    ASSERT_NE(sesion.rs_configuracion, nullptr);
    EXPECT_EQ(estado.rs_configuracion, sesion.rs_configuracion.get());
    EXPECT_EQ(sesion.rs_configuracion->index(), QStringLiteral("PrimaryKey"));
    EXPECT_TRUE(sesion.listacompoCargado);
    EXPECT_TRUE(sesion.imprimirCargado);
    EXPECT_EQ(lineaEstado.textos.last(), QStringLiteral("Listo"));
    EXPECT_EQ(aperturas, 1);
}

TEST_F(ArranqueTest, ListsComeFromTheCatalogueInStoredOrder) {
    baseDeMuestra(base());
    ASSERT_EQ(cargar(), FinCarga::Seguir);

    QStringList codigos, titulos;
    for (const auto& r : sesion.base->rows(database::tables::Componentes)) codigos << r.text("Codigo");
    for (const auto& r : sesion.base->rows(database::tables::Companyias_Electricas))
        titulos << r.text("Codigo") + " " + r.text("Descripcion");
    EXPECT_EQ(carga.componentes, codigos);
    EXPECT_EQ(carga.companyias, titulos);
    EXPECT_EQ(carga.companyias.first(), QStringLiteral("ENX Enexa Distribución Eléctrica"));
    EXPECT_EQ(carga.zoom, QStringList({" 50", " 60", " 70", " 80", " 90", " 100", " 110", " 120", " 130", " 140", " 150"}));
}

TEST_F(ArranqueTest, CentreSwitchFollowsThePalettesCentrar) {
    baseDeMuestra(base());
    estado.automatico = {true, false};
    ASSERT_EQ(cargar(), FinCarga::Seguir);
    EXPECT_EQ(carga.pasos.last(), QStringLiteral("ponerBtnCentrar(0)"));
}

TEST_F(ArranqueTest, EmptyCatalogueTablesFillNoList) {
    struct Caso {
        const char* tabla;
        const char* pasoAusente;
    };
    for (const Caso& c : {Caso{database::tables::Componentes, "llenarComponentes"},
                          Caso{database::tables::Companyias_Electricas, "llenarCompanyias"}}) {
        SCOPED_TRACE(c.tabla);
        QFile::remove(base());
        baseDeMuestra(base());
        {
            auto d = db::Database::open(base(), database::layout());
            d->exec(QStringLiteral("DELETE FROM {%1}").arg(c.tabla));
        }
        carga.pasos.clear();
        sesion.rs_configuracion.reset();
        sesion.base.reset();
        sesion.instancia.soltar();
        ASSERT_EQ(cargar(), FinCarga::Seguir);
        EXPECT_FALSE(carga.pasos.contains(c.pasoAusente));
        EXPECT_TRUE(carga.pasos.contains("llenarZoom"));
    }
}

TEST_F(ArranqueTest, CompanyWithoutDescriptionEndsTheStartWithTheGeneralMessage) {
    baseDeMuestra(base());
    {
        auto d = db::Database::open(base(), database::layout());
        d->exec(QStringLiteral("UPDATE {Companyias_Electricas} SET {Companyias_Electricas:Descripcion} = NULL "
                               "WHERE {Companyias_Electricas:Codigo} = 'IBX'"));
    }
    EXPECT_EQ(cargar(), FinCarga::Error);
    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_TRUE(mensajes()[0].startsWith(kPrefijoError + QStringLiteral("Uso no válido de Null")));
    EXPECT_FALSE(carga.pasos.contains("llenarCompanyias"));
    EXPECT_FALSE(carga.pasos.contains("llenarZoom"));
}

TEST_F(ArranqueTest, FailureInAWindowsLoadTakesTheGeneralPath) {
    baseDeMuestra(base());
    carga.fallarEn = QStringLiteral("ocultarImprimir");
    EXPECT_EQ(cargar(), FinCarga::Error);
    EXPECT_EQ(mensajes(), QStringList{kPrefijoError + QStringLiteral("Fallo de prueba en ocultarImprimir")});
    EXPECT_EQ(prompts_.calls()[0].title, QStringLiteral("VORTELIN"));
    EXPECT_EQ(prompts_.calls()[0].icon, prompts::Icon::None);
    EXPECT_FALSE(carga.pasos.contains("llenarComponentes"));
}

// ---------------------------------------------------------------------------------------
// Where the database is found

TEST_F(ArranqueTest, DatabaseOnlyInTheCurrentFolderIsOpenedOnTheSecondAttempt) {
    baseDeMuestra(carpetaActual.file("Vane.mdb"));
    ASSERT_EQ(cargar(), FinCarga::Seguir);
    EXPECT_EQ(aperturas, 2);
    EXPECT_TRUE(estado.ruta_app.isEmpty());
    EXPECT_EQ(QFileInfo(sesion.base->path()).canonicalFilePath(),
              QFileInfo(carpetaActual.file("Vane.mdb")).canonicalFilePath());
    EXPECT_TRUE(mensajes().isEmpty());
}

TEST_F(ArranqueTest, DatabaseNowhereEndsAfterThreeAttempts) {
    EXPECT_EQ(cargar(), FinCarga::Error);
    EXPECT_EQ(aperturas, 3);
    EXPECT_TRUE(estado.ruta_app.isEmpty());
    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_TRUE(mensajes()[0].startsWith(kPrefijoError + QStringLiteral("No se encuentra el archivo")));
    EXPECT_TRUE(carga.pasos.isEmpty());
    EXPECT_EQ(sesion.base, nullptr);
}

TEST_F(ArranqueTest, DatabaseNameIsMatchedWithoutRegardToLetterCase) {
    baseDeMuestra(app.file("VANE.MDB"));
    ASSERT_EQ(cargar(), FinCarga::Seguir);
    EXPECT_EQ(aperturas, 1);
    EXPECT_EQ(estado.ruta_app, app.path());
}

// ---------------------------------------------------------------------------------------
// Retry rules, driven by an opener that fails as told

namespace {

struct CasoReintento {
    const char* nombre;
    QList<int> errores;        // code of each failing open, in order; then the real open
    FinCarga fin;
    int aperturas;
    bool exclusivo;
    int reparaciones;
};

constexpr int kNoEncontrado = int(db::ErrorCode::FileNotFound);
constexpr int kDanyado = int(db::ErrorCode::Damaged);
constexpr int kBloqueado = int(db::ErrorCode::Locked);
constexpr int kOtro = int(db::ErrorCode::Other);

}  // namespace

TEST_F(ArranqueTest, EachRetryHappensOnceThenTheGeneralMessage) {
    const CasoReintento casos[] = {
        {"lock refused once: exclusive", {kBloqueado}, FinCarga::Seguir, 2, true, 0},
        {"lock refused twice", {kBloqueado, kBloqueado}, FinCarga::Error, 2, true, 0},
        {"damaged once: repaired", {kDanyado}, FinCarga::Seguir, 2, false, 1},
        {"damaged again after the repair", {kDanyado, kDanyado}, FinCarga::Error, 2, false, 1},
        {"lock, then damaged", {kBloqueado, kDanyado}, FinCarga::Seguir, 3, true, 1},
        {"damaged, then lock", {kDanyado, kBloqueado}, FinCarga::Seguir, 3, true, 1},
        {"lock after exclusive and repair", {kBloqueado, kDanyado, kBloqueado}, FinCarga::Error, 3, true, 1},
        {"any other failure", {kOtro}, FinCarga::Error, 1, false, 0},
    };
    baseDeMuestra(base());
    for (const CasoReintento& c : casos) {
        SCOPED_TRACE(c.nombre);
        prompts_.clear();
        carga.pasos.clear();
        sesion.rs_configuracion.reset();
        sesion.base.reset();
        sesion.instancia.soltar();
        estado.ruta_app.clear();
        QList<int> pendientes = c.errores;
        QList<db::Database::Mode> modos;
        int reparaciones = 0;
        abridor = [&](const QString& ruta, db::Database::Mode modo) {
            modos << modo;
            if (!pendientes.isEmpty())
                throw db::Error(db::ErrorCode(pendientes.takeFirst()), QStringLiteral("fallo simulado"));
            return db::Database::open(ruta, database::layout(), modo);
        };
        reparador = [&](const QString& carpeta, AvanceReparacion*) {
            ++reparaciones;
            EXPECT_EQ(carpeta, app.path());
            ResultadoReparacion r;
            r.reparada = true;
            return r;
        };

        EXPECT_EQ(cargar(), c.fin);
        EXPECT_EQ(aperturas, c.aperturas);
        EXPECT_EQ(exclusivo, c.exclusivo);
        EXPECT_EQ(reparaciones, c.reparaciones);
        if (c.fin == FinCarga::Seguir) {
            EXPECT_TRUE(mensajes().isEmpty());
            EXPECT_EQ(modos.last(), c.exclusivo ? db::Database::Mode::Exclusive : db::Database::Mode::Shared);
            EXPECT_EQ(sesion.base->mode(), modos.last());
        } else {
            EXPECT_EQ(mensajes(), QStringList{kPrefijoError + QStringLiteral("fallo simulado")});
        }
    }
}

TEST_F(ArranqueTest, RepairThatFailsEndsTheStartSayingWhy) {
    baseDeMuestra(base());
    abridor = [](const QString&, db::Database::Mode) -> std::unique_ptr<db::Database> {
        throw db::Error(db::ErrorCode::Damaged, QStringLiteral("dañado"));
    };
    reparador = [](const QString&, AvanceReparacion*) {
        ResultadoReparacion r;
        r.porque = QStringLiteral("motivo de la reparación fallida");
        return r;
    };
    EXPECT_EQ(cargar(), FinCarga::Error);
    EXPECT_EQ(aperturas, 1);
    EXPECT_EQ(mensajes(), QStringList{kPrefijoError + QStringLiteral("motivo de la reparación fallida")});
}

// ---------------------------------------------------------------------------------------
// Damaged and locked files on disk

TEST_F(ArranqueTest, DamagedDatabaseIsRepairedKeepingTheOldFileAsBackup) {
    // The load opens the file without reading all of it: damage that the load reads is
    // repaired by the load itself; damage elsewhere is found by the check of the whole file
    // once the main window shows, and repaired then, the load running again on the new file.
    struct Caso {
        const char* nombre;
        const char* pagina;       // the table or index whose page is damaged
        bool hallaLaCarga;        // the load reads that page
    } casos[] = {
        {"damage the load reads", "Configuracion_Forms.PrimaryKey", true},
        {"damage only the whole check finds", "Componentes_Lineas.Segundo", false},
    };
    estado.automatico = {true, true};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        const QString ruta = carpeta.file("Vane.mdb");
        baseDeMuestra(ruta);
        QMap<QString, int> filas;
        {
            auto d = db::Database::open(ruta, database::layout());
            for (const auto& tabla : database::layout().tables()) filas[tabla.name] = d->rowCount(tabla.name);
        }
        danyarPagina(ruta, QString::fromLatin1(c.pagina));
        const QByteArray danyado = leerFichero(ruta);
        escribirFichero(carpeta.file("VaneNew.mdb"), "copia de una reparación anterior");
        escribirFichero(carpeta.file("vane.bak"), "respaldo anterior");
        prompts_.clear();
        lineaEstado.textos.clear();
        carga.pasos.clear();

        Arranque a(estado, sesion, carga);
        ASSERT_EQ(a.cargar(carpeta.path(), bloqueo()), FinCarga::Seguir);
        EXPECT_EQ(a.reparada(), c.hallaLaCarga);
        EXPECT_EQ(a.aperturas(), c.hallaLaCarga ? 2 : 1);
        Arranque despues(estado, sesion, carga);
        ASSERT_EQ(despues.comprobar(), FinCarga::Seguir);
        EXPECT_EQ(despues.reparada(), !c.hallaLaCarga);
        // After the repair the lists are emptied and the load's steps run again, whole, on
        // the new file.
        const qsizetype vaciado = carga.pasos.indexOf(QStringLiteral("vaciarListas"));
        ASSERT_GE(vaciado, 0);
        EXPECT_EQ(carga.pasos.mid(vaciado + 1), kPasosCompletos);
        if (!c.hallaLaCarga) {
            EXPECT_EQ(carga.pasos.first(vaciado), kPasosCompletos);
        }

        EXPECT_TRUE(mensajes().isEmpty());
        EXPECT_EQ(prompts_.texts(PromptCall::Kind::Beep).size(), 1);
        const qsizetype aviso =
            lineaEstado.textos.indexOf(QStringLiteral("Database Corrompida. Intento Reparación, Espere Por Favor ..."));
        ASSERT_GE(aviso, 0);
        ASSERT_GT(lineaEstado.textos.size(), aviso + 1);
        EXPECT_EQ(lineaEstado.textos[aviso + 1], QStringLiteral("Listo"));
        EXPECT_EQ(leerFichero(carpeta.file("Vane.BAK")), danyado);
        EXPECT_FALSE(QFileInfo::exists(carpeta.file("vane.bak")));
        EXPECT_FALSE(QFileInfo::exists(carpeta.file("VaneNew.mdb")));
        ASSERT_NE(sesion.base, nullptr);
        EXPECT_EQ(estado.base_datos, sesion.base.get());
        ASSERT_NE(sesion.rs_configuracion, nullptr);
        EXPECT_EQ(estado.rs_configuracion, sesion.rs_configuracion.get());
        EXPECT_TRUE(sesion.base->quickCheck());
        for (auto it = filas.cbegin(); it != filas.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_EQ(sesion.base->rowCount(it.key()), it.key() == database::tables::Imprimir_Empresas ? 0 : it.value());
        }
        EXPECT_EQ(carga.companyias, titulosCompanyias(*sesion.base));
        EXPECT_EQ(carga.componentes, codigosComponentes(*sesion.base));
        sesion.rs_configuracion.reset();
        sesion.base.reset();
        sesion.instancia.soltar();
    }
}

TEST_F(ArranqueTest, CheckAfterTheShowPassesOverASoundFileAndOneItCannotReadNow) {
    baseDeMuestra(base());
    ASSERT_EQ(cargar(), FinCarga::Seguir);
    const QStringList pasos = carga.pasos;
    db::Database* abierta = sesion.base.get();

    EXPECT_EQ(comprobar(), FinCarga::Seguir);
    EXPECT_EQ(sesion.base.get(), abierta);
    EXPECT_EQ(carga.pasos, pasos);

    // Another user writing the file keeps the check from running: nothing is repaired.
    int reparaciones = 0;
    reparador = [&](const QString&, AvanceReparacion*) {
        ++reparaciones;
        return ResultadoReparacion{};
    };
    auto otro = db::Database::open(base(), database::layout());
    otro->exec(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_EQ(comprobar(), FinCarga::Seguir);
    otro->exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(reparaciones, 0);
    EXPECT_EQ(sesion.base.get(), abierta);
    EXPECT_TRUE(mensajes().isEmpty());
}

TEST_F(ArranqueTest, DamageFoundAfterTheShowThatCannotBeRepairedEndsWithTheGeneralMessage) {
    baseDeMuestra(base());
    ASSERT_EQ(cargar(), FinCarga::Seguir);
    danyarPagina(base(), QStringLiteral("Componentes_Lineas.Segundo"));
    reparador = [](const QString&, AvanceReparacion*) {
        ResultadoReparacion r;
        r.porque = QStringLiteral("motivo de la reparación fallida");
        return r;
    };
    EXPECT_EQ(comprobar(), FinCarga::Error);
    EXPECT_EQ(mensajes(), QStringList{kPrefijoError + QStringLiteral("motivo de la reparación fallida")});
    EXPECT_EQ(sesion.base, nullptr);
    EXPECT_EQ(estado.base_datos, nullptr);
    EXPECT_EQ(estado.rs_configuracion, nullptr);
}

// A repair keeps "Vane.mdb" in place at every instant, so a start that finds none was not left
// so by a repair, whatever a repair left beside it: the backup "Vane.BAK" (of a finished repair,
// or of one cut short) and the working copy "VaneNew.mdb" (whole or half made) are left as they
// are, and the database is looked for in the current folder as for any missing file. Neither
// can be told to be the user's database: the backup and the copy may come from two repairs,
// and even the pair a repair of an earlier version left when killed between its two renames
// (the damaged file as "Vane.BAK", its whole copy) looks the same as a backup and a copy of
// two different repairs.
TEST_F(ArranqueTest, WhatARepairLeftBesideAMissingDatabaseIsLeftAsItIsAndTheCurrentFolderLookedInto) {
    enum class Copia { Ninguna, Entera, AMedias };
    struct Caso {
        const char* nombre;
        const char* respaldo;   // the backup's name as it lies in the folder; none when null
        Copia copia;            // "VaneNew.mdb"
    } casos[] = {
        {"backup only, its name in other letters", "vane.bak", Copia::Ninguna},
        {"backup and whole copy, as an earlier version's repair cut between its renames left them", "Vane.BAK",
         Copia::Entera},
        {"backup and half-made copy", "Vane.BAK", Copia::AMedias},
        {"whole copy only", nullptr, Copia::Entera},
        {"half-made copy only", nullptr, Copia::AMedias},
    };
    TempFolder modelos;
    const QString danyada = modelos.file("danyada.mdb"), entera = modelos.file("entera.mdb");
    baseDeMuestra(danyada);
    danyarPagina(danyada, QStringLiteral("Componentes_Lineas.Segundo"));
    baseDeMuestra(entera, QStringLiteral("Copia"));
    const QByteArray bytesDanyada = leerFichero(danyada), bytesEntera = leerFichero(entera);

    for (const Caso& c : casos) {
        for (const bool enLaActual : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (enLaActual ? ", a database in the current folder" : ", none there"));
            prompts_.clear();
            sesion.rs_configuracion.reset();
            sesion.base.reset();
            estado.base_datos = nullptr;
            estado.rs_configuracion = nullptr;
            sesion.instancia.soltar();
            for (const QString& f : QDir(app.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(app.file(f));
            QFile::remove(carpetaActual.file("Vane.mdb"));
            if (c.respaldo) escribirFichero(app.file(c.respaldo), bytesDanyada);
            if (c.copia != Copia::Ninguna)
                escribirFichero(app.file("VaneNew.mdb"), c.copia == Copia::Entera ? bytesEntera : bytesEntera.left(8192));
            if (enLaActual) baseDeMuestra(carpetaActual.file("Vane.mdb"), QStringLiteral("Trabajo de hoy"));
            const QMap<QString, QByteArray> antes = archivosConSusBytes(app.path());

            if (enLaActual) {
                ASSERT_EQ(cargar(), FinCarga::Seguir) << mensajes().join(" | ").toStdString();
                EXPECT_EQ(aperturas, 2);
                EXPECT_EQ(comprobar(), FinCarga::Seguir);
                EXPECT_TRUE(prompts_.calls().isEmpty()) << mensajes().join(" | ").toStdString();
                EXPECT_TRUE(estado.ruta_app.isEmpty());
                EXPECT_EQ(QFileInfo(sesion.base->path()).canonicalFilePath(),
                          QFileInfo(carpetaActual.file("Vane.mdb")).canonicalFilePath());
                EXPECT_EQ(sesion.base->rows(database::tables::usuario).value(0).text(QStringLiteral("usuario")),
                          QStringLiteral("Trabajo de hoy"));
            } else {
                EXPECT_EQ(cargar(), FinCarga::Error);
                EXPECT_EQ(aperturas, 3);
                ASSERT_EQ(mensajes().size(), 1) << mensajes().join(" | ").toStdString();
                EXPECT_TRUE(mensajes()[0].startsWith(kPrefijoError + QStringLiteral("No se encuentra el archivo")))
                    << mensajes()[0].toStdString();
                EXPECT_TRUE(prompts_.texts(PromptCall::Kind::Beep).isEmpty());
                EXPECT_EQ(sesion.base, nullptr);
            }
            const QMap<QString, QByteArray> despues = archivosConSusBytes(app.path());
            EXPECT_EQ(despues.keys(), antes.keys());
            EXPECT_TRUE(despues == antes) << "a file of the application folder changed";
        }
    }
}

// A repair that lost rows names the tables, and where the damaged file is kept: the backup lies
// beside the file repaired, which is not always beside the program (a "Vane.mdb" that is a link
// to a database elsewhere, a database found in the current folder), so the message gives the
// backup's whole path.
TEST_F(ArranqueTest, RepairThatLostRowsSaysWhichTablesAndWhereTheBackupIsKept) {
    enum class Donde { Programa, Enlace, Actual };
    struct Caso {
        const char* nombre;
        Donde donde;
    } casos[] = {
        {"in the program's folder", Donde::Programa},
        {"behind a link, in another folder", Donde::Enlace},
        {"found in the current folder", Donde::Actual},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder datos;
        for (const TempFolder* f : {&app, &carpetaActual})
            for (const QString& n : QDir(f->path()).entryList(QDir::Files | QDir::System | QDir::Hidden))
                QFile::remove(f->file(n));
        const QString archivo = c.donde == Donde::Programa ? base()
                                : c.donde == Donde::Enlace ? datos.file("obra.mdb")
                                                           : carpetaActual.file("Vane.mdb");
        baseDeMuestra(archivo);
        QMap<QString, int> filas;
        {
            auto d = db::Database::open(archivo, database::layout());
            for (const auto& t : database::layout().tables()) filas[t.name] = d->rowCount(t.name);
        }
        // The companies' rows and the first page of their index are gone.
        anularBytes(archivo, 5000, 9000);
        const QByteArray danyado = leerFichero(archivo);
        if (c.donde == Donde::Enlace) enlazar(archivo, base());
        const QString respaldo = QDir(QFileInfo(archivo).canonicalPath()).filePath(QStringLiteral("Vane.BAK"));
        prompts_.clear();
        sesion.rs_configuracion.reset();
        sesion.base.reset();
        sesion.instancia.soltar();

        ASSERT_EQ(cargar(), FinCarga::Seguir) << mensajes().join(" | ").toStdString();

        EXPECT_EQ(mensajes(), QStringList{QStringLiteral("La base de datos estaba dañada y se ha reparado, pero se han "
                                                         "perdido filas de la tabla Companyias_Electricas. El archivo "
                                                         "anterior se conserva como '%1'.")
                                              .arg(QDir::toNativeSeparators(respaldo))});
        EXPECT_EQ(leerFichero(respaldo), danyado);
        for (auto it = filas.cbegin(); it != filas.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            if (it.key() == database::tables::Companyias_Electricas || it.key() == database::tables::Imprimir_Empresas)
                continue;
            EXPECT_EQ(sesion.base->rowCount(it.key()), it.value());
        }
    }
}

TEST_F(ArranqueTest, FileThatIsNoDatabaseCannotBeRepairedAndStaysAsItWas) {
    const QByteArray texto = "esto no es una base de datos, sino un texto cualquiera que ocupa el archivo";
    escribirFichero(base(), texto);
    escribirFichero(app.file("Vane.BAK"), "respaldo anterior");

    EXPECT_EQ(cargar(), FinCarga::Error);

    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_TRUE(mensajes()[0].startsWith(kPrefijoError));
    EXPECT_TRUE(mensajes()[0].contains(QStringLiteral("no es una base de datos")));
    EXPECT_EQ(leerFichero(base()), texto);
    EXPECT_EQ(leerFichero(app.file("Vane.BAK")), QByteArray("respaldo anterior"));
    EXPECT_FALSE(QFileInfo::exists(app.file("VaneNew.mdb")));
    EXPECT_EQ(sesion.base, nullptr);
    EXPECT_TRUE(carga.pasos.isEmpty());
}

TEST_F(ArranqueTest, FileThatIsNotOneOfOurDatabasesIsRefusedInSpanishAndKeepsItsBytes) {
    using testing_support::Hostil;
    struct Caso {
        Hostil clase;
        FinCarga fin;
        QString mensaje;   // the first message, or what it holds after the prefix
    };
    const Caso casos[] = {
        {Hostil::Vacio, FinCarga::Error, QStringLiteral("está vacío: no es una base de datos")},
        {Hostil::Texto, FinCarga::Error, QStringLiteral("no es una base de datos")},
        {Hostil::OtraBase, FinCarga::Error, QStringLiteral("no es una base de datos de VORTELIN: no tiene la tabla")},
        {Hostil::SoloLectura, FinCarga::Seguir, kAvisoSoloLectura},
        // The start empties the listing rows: a trigger of the file would then take the
        // projects and the catalogue with them.
        {Hostil::ConDesencadenadores, FinCarga::Error, QStringLiteral("no es una base de datos de VORTELIN: contiene desencadenadores o vistas")},
        {Hostil::ConVista, FinCarga::Error, QStringLiteral("no es una base de datos de VORTELIN: contiene desencadenadores o vistas")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.clase));
        prompts_.clear();
        estado.ruta_app = app.path();
        QFile::remove(base());
        const testing_support::ArchivoEnPrueba archivo(c.clase, base(), [](const QString& r) {
            baseDeMuestra(r, QStringLiteral("Tester"));
            db::Database::open(r, database::layout())
                ->insert(database::tables::Imprimir_Empresas, db::Record({"Usuario", "Codigo"}, {"Us_1", "ABC"}));
        });
        if (!archivo.valido()) GTEST_SKIP() << "no read-only file can be made here";

        EXPECT_EQ(cargar(), c.fin) << mensajes().join(" | ").toStdString();
        // The damaged file put back is found, and repaired, by the check that follows the main
        // window's first paint.
        if (c.fin == FinCarga::Seguir) {
            EXPECT_EQ(comprobar(), FinCarga::Seguir) << mensajes().join(" | ").toStdString();
        }

        ASSERT_FALSE(mensajes().isEmpty());
        if (c.fin == FinCarga::Error) {
            EXPECT_TRUE(mensajes()[0].startsWith(kPrefijoError)) << mensajes()[0].toStdString();
            EXPECT_TRUE(mensajes()[0].contains(c.mensaje)) << mensajes()[0].toStdString();
            EXPECT_EQ(sesion.base, nullptr);
        } else {
            EXPECT_EQ(mensajes()[0], c.mensaje);
            ASSERT_NE(sesion.base, nullptr);
            EXPECT_TRUE(sesion.base->readOnly());
        }
        sesion.rs_configuracion.reset();
        sesion.base.reset();
        estado.base_datos = nullptr;
        estado.rs_configuracion = nullptr;
        sesion.instancia.soltar();
        archivo.comprobarIntacto();
    }
}

// A database the user keeps read-only (the file cannot be written, or the folder it lies in)
// is opened for reading only. Found damaged, by the load or by the check after the show, it
// cannot be repaired where it is: the start says so, and that alone (not that the database opens
// for reading, since it does not, nor with a beep and the status line that a repair is under
// way, since none is, nor with the question for a user name that it could not store), and ends,
// as after any failure it does not retry, with nothing open, and every file stays as it was.
TEST_F(ArranqueTest, DamagedReadOnlyDatabaseEndsTheStartSayingOnlyThatItCannotBeRepairedAndStaysAsItWas) {
    struct Caso {
        const char* nombre;
        bool carpeta;         // the folder cannot be written, rather than the file
        const char* pagina;   // the table or index whose page is damaged
        bool hallaLaCarga;    // the load reads that page
        const char* usuario;
    } casos[] = {
        {"file, damage the load reads", false, "Configuracion_Forms.PrimaryKey", true, "Tester"},
        {"file, damage only the whole check finds", false, "Componentes_Lineas.Segundo", false, "Tester"},
        {"folder, damage the load reads", true, "Configuracion_Forms.PrimaryKey", true, "Tester"},
        {"folder, damage only the whole check finds", true, "Componentes_Lineas.Segundo", false, "Tester"},
        {"factory user name, damage the load reads", false, "Configuracion_Forms.PrimaryKey", true, "KORVENTAL"},
        {"factory user name, damage only the whole check finds", true, "Componentes_Lineas.Segundo", false,
         "KORVENTAL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        const QString ruta = carpeta.file("Vane.mdb");
        baseDeMuestra(ruta, QString::fromLatin1(c.usuario));
        danyarPagina(ruta, QString::fromLatin1(c.pagina));
        escribirFichero(carpeta.file("Vane.BAK"), "respaldo anterior");
        const QMap<QString, QByteArray> antes = archivosConSusBytes(carpeta.path());
        prompts_.clear();
        lineaEstado.textos.clear();
        {
            testing_support::SinEscritura cerrado(c.carpeta ? carpeta.path() : ruta);
            if (!cerrado.valido()) GTEST_SKIP() << "no read-only file or folder can be made here";
            Arranque a(estado, sesion, carga);
            FinCarga fin = a.cargar(carpeta.path(), bloqueo());
            if (!c.hallaLaCarga) {
                ASSERT_EQ(fin, FinCarga::Seguir) << mensajes().join(" | ").toStdString();
                EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(" | ").toStdString();
                fin = Arranque(estado, sesion, carga).comprobar();
            }
            EXPECT_EQ(fin, FinCarga::Error);
        }

        EXPECT_EQ(mensajes(), QStringList{kPrefijoError +
                                          QStringLiteral("El archivo de base de datos '%1' está dañado y no se puede "
                                                         "reparar mientras sea de sólo lectura (no se puede escribir en "
                                                         "él o en su carpeta); se deja como estaba.")
                                              .arg(QFileInfo(ruta).canonicalFilePath())});
        // Nothing says a repair is under way: no beep, no repair's status line; nothing asks.
        EXPECT_TRUE(prompts_.texts(PromptCall::Kind::Beep).isEmpty());
        EXPECT_TRUE(prompts_.texts(PromptCall::Kind::Input).isEmpty());
        EXPECT_TRUE(lineaEstado.textos.filter(QStringLiteral("Reparación")).isEmpty())
            << lineaEstado.textos.join(" | ").toStdString();
        EXPECT_EQ(sesion.base, nullptr);
        EXPECT_EQ(estado.base_datos, nullptr);
        EXPECT_EQ(estado.rs_configuracion, nullptr);
        EXPECT_TRUE(archivosConSusBytes(carpeta.path()) == antes) << "a file of the folder changed";
        sesion.instancia.soltar();
    }
}

// A sound database opened for reading only gets its notice once, when the check of the whole
// file after the show has found nothing to say against it (or could not run, the file busy with
// another user): never before, since that check may still find the file damaged. A user name
// still the factory one is not asked for: the answer could not be stored.
TEST_F(ArranqueTest, ReadOnlyDatabaseIsNoticedOnceTheCheckOfTheWholeFileLetsTheStartGoOn) {
    struct Caso {
        const char* nombre;
        bool carpeta;   // the folder cannot be written, rather than the file
        bool ocupada;   // another user writes the file while the check would run
        const char* usuario;
    } casos[] = {
        {"the file cannot be written", false, false, "Tester"},
        {"its folder cannot be written", true, false, "Tester"},
        {"the check cannot run now", false, true, "Tester"},
        {"the file cannot be written, factory user name", false, false, "KORVENTAL"},
        {"the check cannot run now, factory user name", false, true, "KORVENTAL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        const QString ruta = carpeta.file("Vane.mdb");
        baseDeMuestra(ruta, QString::fromLatin1(c.usuario));
        prompts_.clear();
        // The name a question, were one asked, would be answered with.
        prompts_.answerText(QStringLiteral("Ana"));
        // Another user who may write the file: the file stays writable for it, and this start
        // opens it for reading only.
        std::unique_ptr<db::Database> otro;
        if (c.ocupada) {
            otro = db::Database::open(ruta, database::layout());
            abridor = [](const QString& r, db::Database::Mode) {
                return db::Database::open(r, database::layout(), db::Database::Mode::ReadOnly, db::Database::Check::Later);
            };
        }
        {
            std::optional<testing_support::SinEscritura> cerrado;
            if (!c.ocupada) {
                cerrado.emplace(c.carpeta ? carpeta.path() : ruta);
                if (!cerrado->valido()) GTEST_SKIP() << "no read-only file or folder can be made here";
            }
            Arranque a(estado, sesion, carga);
            if (abridor) a.ponerAbridor(abridor);
            ASSERT_EQ(a.cargar(carpeta.path(), bloqueo()), FinCarga::Seguir) << mensajes().join(" | ").toStdString();
            EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join(" | ").toStdString();
            if (otro) otro->exec(QStringLiteral("BEGIN EXCLUSIVE"));
            EXPECT_EQ(Arranque(estado, sesion, carga).comprobar(), FinCarga::Seguir);
            if (otro) otro->exec(QStringLiteral("ROLLBACK"));
        }

        EXPECT_EQ(mensajes(), QStringList{kAvisoSoloLectura});
        EXPECT_TRUE(prompts_.texts(PromptCall::Kind::Input).isEmpty());
        ASSERT_NE(sesion.base, nullptr);
        EXPECT_TRUE(sesion.base->readOnly());
        EXPECT_EQ(sesion.base->rows(database::tables::usuario).value(0).value("usuario"),
                  QVariant(QString::fromLatin1(c.usuario)));
        abridor = nullptr;
        sesion.rs_configuracion.reset();
        sesion.base.reset();
        estado.base_datos = nullptr;
        estado.rs_configuracion = nullptr;
        sesion.instancia.soltar();
    }
}

// "Vane.mdb" a symbolic link to a damaged database in another folder: the start repairs the
// file the link leads to, where it lies, and goes on with it through the link, which stays; the
// next start finds nothing to repair.
TEST_F(ArranqueTest, DamagedDatabaseBehindALinkIsRepairedWhereItLiesAndTheLinkStays) {
    TempFolder datos;
    const QString archivo = datos.file("obra.mdb");
    baseDeMuestra(archivo, QStringLiteral("Obra"));
    danyarPagina(archivo, QStringLiteral("Configuracion_Forms.PrimaryKey"));
    const QByteArray danyado = leerFichero(archivo);
    enlazar(archivo, base());

    ASSERT_EQ(cargar(), FinCarga::Seguir) << mensajes().join(" | ").toStdString();

    EXPECT_EQ(aperturas, 2);
    EXPECT_EQ(prompts_.texts(PromptCall::Kind::Beep).size(), 1);
    EXPECT_EQ(textoEnlace(base()), archivo);
    EXPECT_EQ(QDir(app.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"Vane.mdb"});
    EXPECT_EQ(leerFichero(datos.file("Vane.BAK")), danyado);
    ASSERT_NE(sesion.base, nullptr);
    EXPECT_TRUE(sesion.base->quickCheck());
    EXPECT_EQ(sesion.base->rows(database::tables::usuario).value(0).text(QStringLiteral("usuario")), QStringLiteral("Obra"));

    sesion.rs_configuracion.reset();
    sesion.base.reset();
    sesion.instancia.soltar();
    prompts_.clear();
    ASSERT_EQ(cargar(), FinCarga::Seguir);
    EXPECT_EQ(aperturas, 1);
    EXPECT_EQ(comprobar(), FinCarga::Seguir);
    EXPECT_TRUE(prompts_.calls().isEmpty());
    EXPECT_EQ(textoEnlace(base()), archivo);
}

TEST_F(ArranqueTest, FileLockedByAnotherUserIsTriedExclusiveOnceThenTheMessage) {
    baseDeMuestra(base());
    auto otro = db::Database::open(base(), database::layout(), db::Database::Mode::Exclusive);

    EXPECT_EQ(cargar(), FinCarga::Error);

    EXPECT_EQ(aperturas, 2);
    EXPECT_TRUE(exclusivo);
    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_TRUE(mensajes()[0].startsWith(kPrefijoError + QStringLiteral("No se pudo bloquear el archivo")));
}

// ---------------------------------------------------------------------------------------
// One running copy

TEST_F(ArranqueTest, SecondInstanceIsRefusedAndTouchesNothing) {
    baseDeMuestra(base());
    InstanciaUnica primera;
    ASSERT_TRUE(primera.adquirir(bloqueo()));

    EXPECT_EQ(cargar(), FinCarga::OtraInstancia);
    EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Sólo puede ejecutar una instancia del Sistema Selvane a la vez.")});
    EXPECT_EQ(prompts_.calls()[0].icon, prompts::Icon::None);
    EXPECT_EQ(aperturas, 0);
    EXPECT_EQ(sesion.base, nullptr);
    EXPECT_TRUE(carga.pasos.isEmpty());
    EXPECT_TRUE(primera.adquirida());

    primera.soltar();
    prompts_.clear();
    EXPECT_EQ(cargar(), FinCarga::Seguir);
}

TEST_F(ArranqueTest, LockLeftByACopyThatIsGoneIsTakenOver) {
    baseDeMuestra(base());
    // The lock file of a process that no longer runs.
    escribirFichero(bloqueo(), "4194303\nvortelin\n\n");
    EXPECT_EQ(cargar(), FinCarga::Seguir);
    EXPECT_TRUE(sesion.instancia.adquirida());
}

// ---------------------------------------------------------------------------------------
// The user name

TEST_F(ArranqueTest, UserNameCases) {
    struct Caso {
        const char* nombre;
        QVariant usuario;          // invalid: null
        bool sinFila;
        QStringList respuestas;    // typed answers, in order
        FinCarga fin;
        int preguntas;
        QVariant guardado;         // the row afterwards (ignored without a row)
        bool ocultaMenus;
    };
    const QString largo(51, QLatin1Char('x'));
    const QString justo(50, QLatin1Char('y'));
    const Caso casos[] = {
        {"factory value answered", "KORVENTAL", false, {"Ana"}, FinCarga::Seguir, 1, "Ana", true},
        {"factory value answered empty", "KORVENTAL", false, {""}, FinCarga::SinUsuario, 1, "KORVENTAL", false},
        {"too long, then valid", "KORVENTAL", false, {largo, "Ana"}, FinCarga::Seguir, 2, "Ana", true},
        {"too long, then empty", "KORVENTAL", false, {largo, ""}, FinCarga::SinUsuario, 2, "KORVENTAL", false},
        {"exactly the field's size", "KORVENTAL", false, {justo}, FinCarga::Seguir, 1, justo, true},
        {"already named", "Pepe", false, {}, FinCarga::Seguir, 0, "Pepe", true},
        {"factory value in small letters", "korvental", false, {}, FinCarga::Seguir, 0, "korvental", true},
        {"a single blank", " ", false, {}, FinCarga::Seguir, 0, " ", false},
        {"null", QVariant(), false, {}, FinCarga::Seguir, 0, QVariant(), false},
        {"no row", "", true, {}, FinCarga::Seguir, 0, QVariant(), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(base());
        baseDeMuestra(base(), c.usuario, c.sinFila);
        prompts_.clear();
        carga.pasos.clear();
        sesion.rs_configuracion.reset();
        sesion.base.reset();
        sesion.instancia.soltar();
        for (const QString& r : c.respuestas) prompts_.answerText(r);

        EXPECT_EQ(cargar(), c.fin);

        const QStringList preguntas = prompts_.texts(PromptCall::Kind::Input);
        EXPECT_EQ(preguntas.size(), c.preguntas);
        for (const auto& call : prompts_.calls()) {
            if (call.kind != PromptCall::Kind::Input) continue;
            EXPECT_EQ(call.text, QStringLiteral("Debe introducir un nombre de usuario para VORTELIN "));
            EXPECT_EQ(call.title, QStringLiteral("VORTELIN"));
        }
        const bool largoRechazado = c.respuestas.contains(largo);
        EXPECT_EQ(mensajes(), largoRechazado ? QStringList{mensajeUsuarioLargo(50)} : QStringList{});
        EXPECT_EQ(carga.pasos.contains("ocultarMenusCatalogo"), c.ocultaMenus);
        if (c.fin == FinCarga::SinUsuario) {
            EXPECT_EQ(sesion.base, nullptr);
            EXPECT_EQ(estado.base_datos, nullptr);
            EXPECT_FALSE(carga.pasos.contains("mostrarMenuInstalar"));
        }
        sesion.base.reset();
        sesion.rs_configuracion.reset();
        auto d = db::Database::open(base(), database::layout());
        const auto filas = d->rows(database::tables::usuario);
        if (c.sinFila) {
            EXPECT_TRUE(filas.isEmpty());
        } else {
            ASSERT_EQ(filas.size(), 1);
            EXPECT_EQ(filas[0].value("usuario"), c.guardado);
        }
    }
}

// ---------------------------------------------------------------------------------------
// The export counter of the splash

TEST(ContadorIni, ReadsAWholeNumberAndWritesItBack) {
    struct Caso {
        const char* nombre;
        const char* guardado;     // nullptr: no key
        int contador;
        const char* reescrito;
    };
    const Caso casos[] = {
        {"missing key", nullptr, 0, "0"},     {"empty value", "", 0, "0"},
        {"plain number", "12", 12, "12"},     {"leading zeros", "007", 7, "7"},
        {"negative", "-5", -5, "-5"},         {"not a number", "abc", 0, "0"},
        {"number and text", "12abc", 0, "0"}, {"beyond 16 bits", "40000", 0, "0"},
        {"decimal", "3.5", 0, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TempFolder carpeta;
        const QString ini = carpeta.file("vortelin.ini");
        escribirFichero(ini, "[otra]\nclave=1\n");
        if (c.guardado) ini::escribir_ini(ini, "clientes", "contador", c.guardado);
        board::EstadoPrograma estado;
        estado.contador_exportacion = 99;

        Arranque::leerContador(estado, ini);

        EXPECT_EQ(estado.contador_exportacion, c.contador);
        EXPECT_EQ(ini::leer_ini(ini, "clientes", "contador"), QString::fromLatin1(c.reescrito));
        EXPECT_EQ(ini::leer_ini(ini, "otra", "clave"), QStringLiteral("1"));
    }
}
