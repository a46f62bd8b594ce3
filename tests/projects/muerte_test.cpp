// A process killed at any moment of a write leaves "Vane.mdb" whole: the next open finds a
// sound file holding either the state before the interrupted work or the state after it. So
// does every other file the work writes: the distribution database and a new export database
// are there whole or not at all, and the projects copied by an export or an import are all of
// one copy or all of the one before. The work runs in a child (this same test program, re-run
// on a disabled test that loops over the work) which the test kills with SIGKILL at random
// moments, in shared and in exclusive use.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "common/archivos_hostiles.h"
#include "common/entorno.h"
#include "common/fixture.h"
#include "common/proceso_hijo.h"
#include "database/codes.h"
#include "database/crear_base.h"
#include "database/importar_catalogo.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/almacen.h"
#include "projects/base_exportacion.h"
#include "projects/copia_proyectos.h"

namespace {

const char* const kVariable = "VORTELIN_TRABAJO_HIJO";
const QString kProyecto = QStringLiteral("Grande");
const QString kEtiqueta = QStringLiteral("muerte");

enum class Obra {
    Grabar,
    Borrar,
    Importar,
    Distribuir,
    ExportarProyectos,
    ImportarProyectos,
    CrearExportacion,
    ExportarANueva,
    ExportarAparte
};

// The projects an export or an import copies, all at once.
const QStringList kCopiados = {QStringLiteral("Copia 1"), QStringLiteral("Copia 2"), QStringLiteral("Copia 3"),
                               QStringLiteral("Copia 4")};

// The other files of the work, beside "Vane.mdb": the distribution database; the second main
// database an export copies from in turn with the first; the export destination; the two
// project databases an import copies from in turn.
QString junto(const QString& ruta, const char* nombre) { return QFileInfo(ruta).dir().filePath(QString::fromLatin1(nombre)); }
const char* const kConstruido = "vane_dist.mdb";
const char* const kOtraPrincipal = "Vane1.mdb";
const char* const kExportados = "exportados.mdb";
const char* const kProyectos[] = {"proyectos0.mdb", "proyectos1.mdb"};
// The new file an export makes when the path names none: an empty one, and one that an export
// of projects makes under a name of 250 characters, which leaves no room for a journal beside it.
const char* const kNuevaExportacion = "nueva.mdb";
QString nuevaLarga(const QString& ruta) {
    return QFileInfo(ruta).dir().filePath(QString(246, QLatin1Char('n')) + QStringLiteral(".mdb"));
}
// And one with a short name in a path of 498 bytes, which SQLite cannot open under its working
// name: it is made and filled in a temporary folder of the program's, and copied in whole.
QString nuevaAparte(const QString& ruta) {
    QString carpeta = QFileInfo(QFileInfo(ruta).absolutePath()).canonicalFilePath();
    const int largo = 498 - 1 - 10;
    while (carpeta.toUtf8().size() + 1 + 60 < largo) carpeta += QLatin1Char('/') + QString(59, QLatin1Char('h'));
    carpeta += QLatin1Char('/') + QString(largo - carpeta.toUtf8().size() - 1, QLatin1Char('c'));
    QDir().mkpath(carpeta);
    return QDir(carpeta).filePath(QStringLiteral("salida.mdb"));
}
QString nuevaExportacion(const QString& ruta, Obra obra) {
    return obra == Obra::CrearExportacion ? junto(ruta, kNuevaExportacion)
                                          : obra == Obra::ExportarAparte ? nuevaAparte(ruta) : nuevaLarga(ruta);
}

// Two boards of thousands of rows each (every 50 characters of an annotation take a row),
// told apart by their number of rows.
board::BoardModel pizarraGrande(int generacion) {
    board::BoardModel m;
    const int anotaciones = generacion % 2 == 0 ? 120 : 90;
    for (int i = 1; i <= anotaciones; ++i) {
        board::Anotacion& a = m.crear_texto(i);
        a.texto = QString(QChar(u'a' + generacion % 2)).repeated(1000 + i);
        m.cuadros_usados(i) = 1;
    }
    return m;
}

projects::DatosGrabacion datos(const QString& nombre = kProyecto) {
    return {nombre, QStringLiteral("AAA"), QStringLiteral("100"), QDateTime::currentDateTime()};
}

void grabar(db::Database& base, int generacion, const QString& nombre = kProyecto) {
    if (!projects::grabar_proyecto(base, pizarraGrande(generacion), datos(nombre)))
        throw std::runtime_error("la grabación ha fallado");
}

int filasProyecto(const db::Database& base, const QString& nombre = kProyecto) {
    return base.scalar(QStringLiteral("SELECT count(*) FROM {Project} WHERE {Project.Nombre} = ?"), {nombre}).toInt();
}

// Every marked project copied, replacing the destination's.
void copiarTodos(const db::Database& origen, db::Database& destino) {
    projects::copiar_proyectos_marcados(origen, destino, kCopiados, projects::kGeneracionCompleta,
                                        [](const QString&) { return prompts::Button::Yes; });
}

// A project database holding the copies of `origen`.
void baseDeProyectos(const QString& ruta, const db::Database& origen) {
    projects::crear_base_exportacion(ruta);
    copiarTodos(origen, *projects::abrir_base_proyectos(ruta, db::Database::Mode::Shared));
}

// The child's endless work on one file; the parent kills it.
[[noreturn]] void trabajar(const QString& ruta, db::Database::Mode modo, Obra obra, const QString& origen) {
    prompts::ScriptedPrompts avisos;
    auto base = db::Database::open(ruta, database::layout(), modo);
    // A small page cache makes every save outgrow it, as a large board does with the default
    // one: pages then reach the file before the transaction ends.
    base->exec(QStringLiteral("PRAGMA cache_size=20"));
    // The other files of the project copies, open for the whole work as the copy opens them.
    std::unique_ptr<db::Database> otraPrincipal, exportados, proyectos[2];
    if (obra == Obra::ExportarProyectos) {
        otraPrincipal = db::Database::open(junto(ruta, kOtraPrincipal), database::layout(), modo);
        exportados = projects::abrir_base_proyectos(junto(ruta, kExportados), db::Database::Mode::Shared);
    }
    if (obra == Obra::ImportarProyectos)
        for (int i = 0; i < 2; ++i) proyectos[i] = projects::abrir_base_proyectos(junto(ruta, kProyectos[i]));
    std::printf("listo\n");
    std::fflush(stdout);
    for (int vuelta = 1;; ++vuelta) {
        switch (obra) {
        case Obra::Grabar: grabar(*base, vuelta); break;
        case Obra::Borrar:
            projects::borrar_proyecto(*base, kProyecto);
            grabar(*base, 0);
            break;
        case Obra::Importar: database::importarCatalogo(*base, origen); break;
        case Obra::Distribuir:
            // As the distribution dialog does: the file of the last build goes, a new one is built.
            QFile::remove(junto(ruta, kConstruido));
            database::crear_base(*base, junto(ruta, kConstruido), kEtiqueta);
            break;
        case Obra::ExportarProyectos: copiarTodos(vuelta % 2 ? *otraPrincipal : *base, *exportados); break;
        case Obra::ImportarProyectos: copiarTodos(*proyectos[vuelta % 2], *base); break;
        case Obra::CrearExportacion:
            // An export to a path that names no file, over and over: the file goes, a new one is made.
            QFile::remove(junto(ruta, kNuevaExportacion));
            projects::crear_base_exportacion(junto(ruta, kNuevaExportacion));
            break;
        case Obra::ExportarANueva:
        case Obra::ExportarAparte: {
            // As the project manager exports to a path that names no file.
            const QString destino = nuevaExportacion(ruta, obra);
            QFile::remove(destino);
            projects::BaseExportacionNueva nueva(destino);
            copiarTodos(*base, nueva.base());
            nueva.poner();
            break;
        }
        }
    }
}

struct Caso {
    const char* nombre;
    Obra obra;
    db::Database::Mode modo;
    int muertes;
};

QString modoTexto(db::Database::Mode m) { return m == db::Database::Mode::Exclusive ? "E" : "S"; }

// Runs the work in a child on `ruta`, lets it go on for `espera` milliseconds once it is under
// way, and kills it with SIGKILL.
void matarEnMitad(const QString& ruta, db::Database::Mode modo, Obra obra, const QString& origen, int espera) {
    QProcess hijo;
    QByteArray salida;
    ASSERT_NO_FATAL_FAILURE(testing_support::empezarHijo(
        hijo, salida, "EscrituraDuradera.DISABLED_Hijo", kVariable,
        QStringList({ruta, modoTexto(modo), QString::number(int(obra)), origen}).join(QLatin1Char('|'))));
    QThread::msleep(espera);
    ASSERT_EQ(hijo.state(), QProcess::Running) << "the work stopped on its own: "
                                                << hijo.readAllStandardOutput().toStdString()
                                                << hijo.readAllStandardError().toStdString();
    ::kill(pid_t(hijo.processId()), SIGKILL);
    ASSERT_TRUE(hijo.waitForFinished(10000));
}

}  // namespace

// Run only as the child of the test below.
TEST(EscrituraDuradera, DISABLED_Hijo) {
    const QStringList partes = qEnvironmentVariable(kVariable).split(QLatin1Char('|'));
    ASSERT_EQ(partes.size(), 4);
    trabajar(partes[0], partes[1] == "E" ? db::Database::Mode::Exclusive : db::Database::Mode::Shared,
             Obra(partes[2].toInt()), partes[3]);
}

TEST(EscrituraDuradera, UnaMuerteEnMitadDeUnaEscrituraDejaLaBaseSanaYEnUnEstadoEntero) {
    using M = db::Database::Mode;
    const Caso casos[] = {
        {"grabar, compartida", Obra::Grabar, M::Shared, 3},
        {"grabar, exclusiva", Obra::Grabar, M::Exclusive, 3},
        {"borrar, compartida", Obra::Borrar, M::Shared, 1},
        {"borrar, exclusiva", Obra::Borrar, M::Exclusive, 2},
        {"importar, compartida", Obra::Importar, M::Shared, 1},
        {"importar, exclusiva", Obra::Importar, M::Exclusive, 2},
        {"distribuir, compartida", Obra::Distribuir, M::Shared, 3},
        {"distribuir, exclusiva", Obra::Distribuir, M::Exclusive, 3},
        {"exportar proyectos, compartida", Obra::ExportarProyectos, M::Shared, 3},
        {"exportar proyectos, exclusiva", Obra::ExportarProyectos, M::Exclusive, 3},
        {"importar proyectos, compartida", Obra::ImportarProyectos, M::Shared, 3},
        {"importar proyectos, exclusiva", Obra::ImportarProyectos, M::Exclusive, 3},
    };
    prompts::ScriptedPrompts avisos;
    QRandomGenerator azar(20261214);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        testing_support::TempFolder carpeta;
        const QString ruta = carpeta.file("Vane.mdb");
        const QString origen = carpeta.file("origen.mdb");
        testing_support::makeSampleDatabase(ruta);
        testing_support::makeSampleDatabase(origen);
        int filasA = 0, filasB = 0, formulas = 0, formulasOrigen = 0, componentes = 0;
        QMap<QString, int> filasConstruido;   // rows per table of a whole distribution database
        {
            auto base = db::Database::open(ruta, database::layout());
            grabar(*base, 1);
            filasB = filasProyecto(*base);
            grabar(*base, 0);
            filasA = filasProyecto(*base);
            if (c.obra == Obra::ExportarProyectos || c.obra == Obra::ImportarProyectos) {
                // The copies as "Vane.mdb" holds them (A) and as the other side holds them (B).
                testing_support::makeSampleDatabase(junto(ruta, kOtraPrincipal));
                auto otra = db::Database::open(junto(ruta, kOtraPrincipal), database::layout());
                for (const QString& n : kCopiados) {
                    grabar(*base, 0, n);
                    grabar(*otra, 1, n);
                }
                baseDeProyectos(junto(ruta, kExportados), *base);
                baseDeProyectos(junto(ruta, kProyectos[0]), *base);
                baseDeProyectos(junto(ruta, kProyectos[1]), *otra);
            }
            for (const db::Record& r : base->rows(database::tables::Companyias_Electricas))
                base->insert(database::tables::Instalar_SELVANE,
                             db::Record({"Usuario", "Codigo", "Descripcion", "Activa"},
                                        {kEtiqueta, r.text("Codigo"), QString(), database::Si}));
            formulas = base->rowCount(database::tables::Formulas);
            componentes = base->rowCount(database::tables::Componentes);
            formulasOrigen = db::Database::open(origen, database::layout())->rowCount(database::tables::Formulas);
            if (c.obra == Obra::Distribuir) {
                const QString referencia = carpeta.file("referencia.mdb");
                ASSERT_TRUE(database::crear_base(*base, referencia, kEtiqueta));
                auto hecha = db::Database::open(referencia, database::layout());
                for (const auto& t : database::layout().tables()) filasConstruido[t.name] = hecha->rowCount(t.name);
            }
        }
        ASSERT_GT(filasA, 2000);
        ASSERT_NE(filasA, filasB);
        ASSERT_GT(formulasOrigen, 0);

        for (int muerte = 0; muerte < c.muertes; ++muerte) {
            matarEnMitad(ruta, c.modo, c.obra, origen, 150 + azar.bounded(700));
            if (HasFatalFailure()) return;

            auto base = db::Database::open(ruta, database::layout());
            EXPECT_EQ(base->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            switch (c.obra) {
            case Obra::Grabar:
                EXPECT_TRUE(filasProyecto(*base) == filasA || filasProyecto(*base) == filasB) << filasProyecto(*base);
                break;
            case Obra::Borrar:
                EXPECT_TRUE(filasProyecto(*base) == filasA || filasProyecto(*base) == 0) << filasProyecto(*base);
                break;
            case Obra::Importar:
                EXPECT_EQ((base->rowCount(database::tables::Formulas) - formulas) % formulasOrigen, 0);
                EXPECT_EQ(base->rowCount(database::tables::usuario), 1);
                break;
            case Obra::Distribuir: {
                EXPECT_EQ(base->rowCount(database::tables::Componentes), componentes);
                EXPECT_EQ(filasProyecto(*base), filasA);
                // Gone (the dialog deletes the last build first) or whole, never half-built.
                const QString construido = junto(ruta, kConstruido);
                if (!QFileInfo::exists(construido)) break;
                try {
                    auto hecha = db::Database::open(construido, database::layout(), M::ReadOnly);
                    EXPECT_EQ(hecha->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
                    for (auto it = filasConstruido.cbegin(); it != filasConstruido.cend(); ++it)
                        EXPECT_EQ(hecha->rowCount(it.key()), it.value()) << it.key().toStdString();
                } catch (const db::Error& e) {
                    ADD_FAILURE() << "a half-built distribution database: " << e.text().toStdString();
                }
                break;
            }
            case Obra::CrearExportacion:
            case Obra::ExportarANueva:
            case Obra::ExportarAparte: break;
            case Obra::ExportarProyectos:
            case Obra::ImportarProyectos: {
                // Every copied project of the same copy: all as A or all as B.
                std::unique_ptr<db::Database> exportados;
                if (c.obra == Obra::ExportarProyectos) exportados = projects::abrir_base_proyectos(junto(ruta, kExportados));
                const db::Database& destino = exportados ? *exportados : *base;
                QList<int> filas;
                QString texto;
                for (const QString& n : kCopiados) {
                    filas << filasProyecto(destino, n);
                    texto += QStringLiteral(" %1").arg(filas.last());
                }
                EXPECT_TRUE(filas == QList<int>(kCopiados.size(), filasA) || filas == QList<int>(kCopiados.size(), filasB))
                    << "rows of each project:" << texto.toStdString();
                break;
            }
            }
        }
    }
}

// An export to a path that names no file makes that file whole under another name, with the
// projects it exports, and gives it the path's name in one step: a kill at any moment leaves no
// file there or a whole export database, never an empty or half-made one that would refuse every
// later export to it, nor one with part of the projects. What the kill left under the working
// name is cleared by the next export, and so is the temporary folder of an export killed while
// it worked there.
TEST(EscrituraDuradera, UnaMuerteAlCrearLaBaseDeExportacionNoDejaUnFicheroAMedias) {
    prompts::ScriptedPrompts avisos;
    QRandomGenerator azar(20260115);
    struct Caso {
        const char* que;
        Obra obra;
        int muertes;
        int espera;   // the longest wait before the kill, in milliseconds
    } casos[] = {
        // The creation of an empty file takes a few milliseconds: short waits land all over it.
        {"vacía", Obra::CrearExportacion, 24, 120},
        {"con los proyectos, nombre de 250", Obra::ExportarANueva, 12, 400},
        {"con los proyectos, nombre corto en una ruta de 498", Obra::ExportarAparte, 6, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        testing_support::TempFolder carpeta, temporales;
        // The system's temporary folder of the work and of the exports after it.
        testing_support::ConVariable tmpdir("TMPDIR", QFile::encodeName(temporales.path()));
        const QString ruta = carpeta.file("Vane.mdb");
        const QString nueva = nuevaExportacion(ruta, c.obra);
        const QStringList proyectos = c.obra == Obra::CrearExportacion ? QStringList{kProyecto} : kCopiados;
        testing_support::makeSampleDatabase(ruta);
        int filas = 0;
        {
            auto base = db::Database::open(ruta, database::layout());
            for (const QString& n : proyectos) grabar(*base, 0, n);
            filas = filasProyecto(*base, proyectos.first());
        }
        for (int muerte = 0; muerte < c.muertes; ++muerte) {
            SCOPED_TRACE(muerte);
            matarEnMitad(ruta, db::Database::Mode::Shared, c.obra, QString(), 5 + azar.bounded(c.espera));
            if (HasFatalFailure()) return;

            if (QFileInfo::exists(nueva)) {
                try {
                    const auto hecha = projects::abrir_base_proyectos(nueva, db::Database::Mode::ReadOnly);
                    projects::comprobar_tabla_proyectos(*hecha, true, projects::kGeneracionCompleta);
                    EXPECT_EQ(hecha->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
                    if (c.obra == Obra::CrearExportacion) EXPECT_EQ(hecha->rowCount(QStringLiteral("Project")), 0);
                    else
                        for (const QString& n : proyectos) EXPECT_EQ(filasProyecto(*hecha, n), filas);
                } catch (const db::Error& e) {
                    ADD_FAILURE() << "a half-made export database: " << e.text().toStdString();
                }
            }

            // A later export to the path works, whatever the kill left, and leaves nothing else.
            QFile::remove(nueva);
            try {
                auto base = db::Database::open(ruta, database::layout());
                projects::BaseExportacionNueva exportacion(nueva);
                projects::copiar_proyectos_marcados(*base, exportacion.base(), proyectos, projects::kGeneracionCompleta,
                                                    [](const QString&) { return prompts::Button::Yes; });
                EXPECT_TRUE(exportacion.poner());
                const auto hecha = projects::abrir_base_proyectos(nueva);
                for (const QString& n : proyectos) EXPECT_EQ(filasProyecto(*hecha, n), filas);
            } catch (const db::Error& e) {
                ADD_FAILURE() << "a later export failed: " << e.text().toStdString();
            }
            if (c.obra == Obra::ExportarAparte) {
                EXPECT_EQ(testing_support::archivosDe(QFileInfo(nueva).absolutePath()),
                          QStringList{QFileInfo(nueva).fileName()});
            } else {
                EXPECT_EQ(testing_support::archivosDe(carpeta.path()),
                          QStringList({"Vane.mdb", QFileInfo(nueva).fileName()}));
            }
            // Nothing but the runtime folder Qt makes there for the work.
            EXPECT_EQ(QDir(temporales.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QDir(temporales.path()).entryList({QStringLiteral("runtime-*")}, QDir::Dirs));
            QFile::remove(nueva);
        }
    }
}
