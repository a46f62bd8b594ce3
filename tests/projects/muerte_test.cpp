// A process killed at any moment of a write leaves "Vane.mdb" whole: the next open finds a
// sound file holding either the state before the interrupted work or the state after it.
// The work runs in a child (this same test program, re-run on a disabled test that loops
// over the work) which the test kills with SIGKILL at random moments, in shared and in
// exclusive use.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

#include "board/board_model.h"
#include "common/fixture.h"
#include "database/codes.h"
#include "database/crear_base.h"
#include "database/importar_catalogo.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/almacen.h"

namespace {

const char* const kVariable = "VORTELIN_TRABAJO_HIJO";
const QString kProyecto = QStringLiteral("Grande");
const QString kEtiqueta = QStringLiteral("muerte");

enum class Obra { Grabar, Borrar, Importar, Distribuir };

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

projects::DatosGrabacion datos() {
    return {kProyecto, QStringLiteral("AAA"), QStringLiteral("100"), QStringLiteral(" 100"), QDateTime::currentDateTime()};
}

void grabar(db::Database& base, int generacion) {
    if (!projects::grabar_proyecto(base, pizarraGrande(generacion), datos()))
        throw std::runtime_error("la grabación ha fallado");
}

int filasProyecto(const db::Database& base) {
    return base.scalar(QStringLiteral("SELECT count(*) FROM {Project} WHERE {Project.Nombre} = ?"), {kProyecto}).toInt();
}

// The child's endless work on one file; the parent kills it.
[[noreturn]] void trabajar(const QString& ruta, db::Database::Mode modo, Obra obra, const QString& origen) {
    prompts::ScriptedPrompts avisos;
    auto base = db::Database::open(ruta, database::layout(), modo);
    // A small page cache makes every save outgrow it, as a large board does with the default
    // one: pages then reach the file before the transaction ends.
    base->exec(QStringLiteral("PRAGMA cache_size=20"));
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
            database::crear_base(*base, QFileInfo(ruta).dir().filePath(QStringLiteral("vane_dist.mdb")), kEtiqueta);
            break;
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
        {"distribuir, compartida", Obra::Distribuir, M::Shared, 1},
        {"distribuir, exclusiva", Obra::Distribuir, M::Exclusive, 1},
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
        {
            auto base = db::Database::open(ruta, database::layout());
            grabar(*base, 1);
            filasB = filasProyecto(*base);
            grabar(*base, 0);
            filasA = filasProyecto(*base);
            for (const db::Record& r : base->rows(database::tables::Companyias_Electricas))
                base->insert(database::tables::Instalar_SELVANE,
                             db::Record({"Usuario", "Codigo", "Descripcion", "Activa"},
                                        {kEtiqueta, r.text("Codigo"), QString(), database::Si}));
            formulas = base->rowCount(database::tables::Formulas);
            componentes = base->rowCount(database::tables::Componentes);
            formulasOrigen = db::Database::open(origen, database::layout())->rowCount(database::tables::Formulas);
        }
        ASSERT_GT(filasA, 2000);
        ASSERT_NE(filasA, filasB);
        ASSERT_GT(formulasOrigen, 0);

        for (int muerte = 0; muerte < c.muertes; ++muerte) {
            QProcess hijo;
            QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
            entorno.insert(kVariable, QStringList({ruta, modoTexto(c.modo), QString::number(int(c.obra)), origen})
                                          .join(QLatin1Char('|')));
            hijo.setProcessEnvironment(entorno);
            hijo.start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=EscrituraDuradera.DISABLED_Hijo", "--gtest_also_run_disabled_tests"});
            ASSERT_TRUE(hijo.waitForStarted(10000));
            QByteArray salida;
            while (!salida.contains("listo") && hijo.state() == QProcess::Running) {
                hijo.waitForReadyRead(200);
                salida += hijo.readAllStandardOutput();
            }
            ASSERT_TRUE(salida.contains("listo")) << salida.toStdString() << hijo.readAllStandardError().toStdString();
            QThread::msleep(150 + azar.bounded(700));
            ASSERT_EQ(hijo.state(), QProcess::Running) << "the work stopped on its own: "
                                                        << hijo.readAllStandardOutput().toStdString();
            ::kill(pid_t(hijo.processId()), SIGKILL);
            ASSERT_TRUE(hijo.waitForFinished(10000));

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
            case Obra::Distribuir:
                EXPECT_EQ(base->rowCount(database::tables::Componentes), componentes);
                EXPECT_EQ(filasProyecto(*base), filasA);
                break;
            }
        }
    }
}
