// A process killed at any moment of the start-up's repair leaves "Vane.mdb" in place and
// whole: the damaged file as it was, or the repaired one; and the next start repairs it as if
// nothing had happened. Where "Vane.mdb" is a symbolic link, the link stays as it was and the
// file it leads to is the one kept whole. The repair runs in a child (this same test program,
// re-run on a disabled test) that is killed with SIGKILL: by itself at each report of its
// progress, which it makes between the steps of its work on the files, and by the test at
// random moments of repairs run one after another.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "reparacion_cortada.h"
#include "shell/reparacion.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_test;
using testing_support::TempFolder;

namespace {

void decir(const char* que) {
    std::printf("%s\n", que);
    std::fflush(stdout);
}

// The damaged file put in place of the file `destino` in one step, as a user's disk would hold
// it.
void ponerDanyada(const QString& destino, const QString& plantilla) {
    const QString provisional = QFileInfo(destino).dir().filePath(QStringLiteral(".danyada"));
    QFile::remove(provisional);
    if (!QFile::copy(plantilla, provisional) || !files::reemplazar(provisional, destino))
        throw std::runtime_error("the damaged file could not be put in place");
}

// The file that holds the database "Vane.mdb" of the folder names: that file, or the one its
// link leads to.
QString archivoDe(const QString& carpeta) {
    return QFileInfo(QDir(carpeta).filePath(kNombreBase)).canonicalFilePath();
}

// Where the database lies: "Vane.mdb" in the application folder, or a file in another folder
// that "Vane.mdb" is a relative symbolic link to.
class Disposicion {
public:
    explicit Disposicion(bool conEnlace) : conEnlace_(conEnlace) {
        QDir(raiz_.path()).mkpath(QStringLiteral("app"));
        QDir(raiz_.path()).mkpath(QStringLiteral("datos"));
    }
    QString app() const { return raiz_.file(QStringLiteral("app")); }
    QString datos() const { return conEnlace_ ? raiz_.file(QStringLiteral("datos")) : app(); }
    // The file that holds the database, and the text of the link to it (none without one).
    QString archivo() const { return QDir(datos()).filePath(conEnlace_ ? QStringLiteral("obra.mdb") : kNombreBase); }
    QString enlace() const { return conEnlace_ ? QStringLiteral("../datos/obra.mdb") : QString(); }

    // The damaged database in place, with the backup an earlier repair left beside it.
    void preparar(const QString& plantilla, const QByteArray& respaldoAnterior) const {
        ponerDanyada(archivo(), plantilla);
        if (conEnlace_) enlazar(enlace(), QDir(app()).filePath(kNombreBase));
        escribirFichero(QDir(datos()).filePath(kNombreRespaldo), respaldoAnterior);
    }

private:
    bool conEnlace_;
    TempFolder raiz_;
};

// A sample database with a long table, one page of its rows destroyed: the repair has rows to
// copy for a while, reads around the damage and names a table.
void hacerPlantilla(const QString& ruta) {
    baseDeMuestra(ruta);
    anyadirFilasDeProyectos(ruta, 4000, QString(80, QLatin1Char('d')));
    const HojaDeTabla h = hojaDeTabla(ruta, database::tables::Project, 3);
    anularBytes(ruta, h.inicio, h.inicio + h.tamanyo - 1);
}

}  // namespace

// Run only as the child of the test below.
TEST(ReparacionDuradera, DISABLED_Hijo) {
    const QStringList partes = qEnvironmentVariable(kVariableHijo).split(QLatin1Char('|'));
    ASSERT_EQ(partes.size(), 3);
    const QString carpeta = partes[0], plantilla = partes[1];
    const int paso = partes[2].toInt();
    decir("listo");
    if (paso != kSinFin) {
        MuerteEnPaso muerte(paso);
        reparar_base(carpeta, &muerte);
        decir("terminada");
        return;
    }
    for (;;) {
        ponerDanyada(archivoDe(carpeta), plantilla);
        if (!reparar_base(carpeta).reparada) throw std::runtime_error("the repair failed");
    }
}

TEST(ReparacionDuradera, UnaMuerteEnCualquierMomentoDejaVaneMdbEnteroConElEstadoDeAntesODeDespues) {
    TempFolder modelos;
    const QString plantilla = modelos.file("danyada.mdb");
    hacerPlantilla(plantilla);
    const QByteArray danyada = leerFichero(plantilla);

    // What the repair makes of it, and how many reports it gives on the way.
    QMap<QString, QVector<db::Record>> reparada;
    int pasos = 0;
    {
        TempFolder prueba;
        ponerDanyada(prueba.file(kNombreBase), plantilla);
        Pasos cuenta;
        const ResultadoReparacion r = reparar_base(prueba.path(), &cuenta);
        ASSERT_TRUE(r.reparada) << r.porque.toStdString();
        ASSERT_EQ(r.tablasIncompletas, QStringList{database::tables::Project});
        reparada = contenido(prueba.file(kNombreBase));
        pasos = cuenta.n;
    }
    ASSERT_GT(pasos, 5);

    // The backup an earlier, finished repair left, which the repair replaces.
    const QByteArray respaldoAnterior = "respaldo de una reparación anterior";

    // The file that holds the database is the damaged file or the repaired one, and the backup
    // beside it is the earlier one or the damaged file; a finished repair leaves nothing there
    // but that file and "Vane.BAK". After one repair from the earlier backup, one that has put
    // its backup in place but not its copy still has its working copy there, which tells it
    // from a finished one. A link "Vane.mdb" is there all along, as it was, and nothing else
    // beside it. The next start, finding the file damaged, repairs it whatever the killed
    // repair left behind.
    const auto comprobar = [&](const Disposicion& d, bool unaReparacion) {
        const QString ruta = d.archivo();
        QStringList archivos = QDir(d.datos()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        archivos.removeAll(QStringLiteral(".danyada"));   // the test's own, on its way to the file
        ASSERT_TRUE(QFileInfo::exists(ruta)) << archivos.join(", ").toStdString();
        EXPECT_EQ(textoEnlace(ruta), QString()) << "the file became a link";
        if (!d.enlace().isEmpty()) {
            EXPECT_EQ(textoEnlace(QDir(d.app()).filePath(kNombreBase)), d.enlace());
            EXPECT_EQ(QDir(d.app()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{kNombreBase});
        }
        const QByteArray respaldo = leerFichero(QDir(d.datos()).filePath(kNombreRespaldo));
        EXPECT_TRUE(respaldo == respaldoAnterior || respaldo == danyada);
        if (leerFichero(ruta) != danyada) {
            EXPECT_EQ(respaldo, danyada);
            QStringList terminada({kNombreRespaldo, QFileInfo(ruta).fileName()});
            terminada.sort();
            EXPECT_EQ(archivos, terminada) << "a finished repair left more behind";
        } else if (unaReparacion && respaldo == danyada) {
            EXPECT_TRUE(archivos.contains(kNombreCopia)) << archivos.join(", ").toStdString();
        }
        if (leerFichero(ruta) == danyada) {
            const ResultadoReparacion r = reparar_base(d.app());
            ASSERT_TRUE(r.reparada) << r.porque.toStdString();
            EXPECT_EQ(textoEnlace(QDir(d.app()).filePath(kNombreBase)), d.enlace());
        }
        // Opened as the program opens it, by its name in the application folder.
        const QString comoSeAbre = QDir(d.app()).filePath(kNombreBase);
        {
            auto base = db::Database::open(comoSeAbre, database::layout());
            EXPECT_EQ(base->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
        const auto despues = contenido(comoSeAbre);
        for (auto it = reparada.cbegin(); it != reparada.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            mismasFilas(despues[it.key()], it.value());
        }
    };

    for (const bool conEnlace : {false, true}) {
        SCOPED_TRACE(conEnlace ? "\"Vane.mdb\" a link to the database" : "\"Vane.mdb\" the database");

        // Killed at reports of its progress: at every one from the end of the copy on, between
        // every two steps of the work on the files, and at every fourth while the rows are
        // copied.
        for (int paso = 0; paso < pasos; ++paso) {
            if (paso < pasos - 5 && paso % 4 != 0) continue;
            SCOPED_TRACE(QStringLiteral("muerte en el paso %1 de %2").arg(paso).arg(pasos).toStdString());
            const Disposicion d(conEnlace);
            d.preparar(plantilla, respaldoAnterior);
            ASSERT_NO_FATAL_FAILURE(repararHastaMorir(d.app(), paso));
            comprobar(d, true);
        }

        // Killed at random moments of repairs run one after another.
        QRandomGenerator azar(20261215);
        for (int muerte = 0; muerte < 8; ++muerte) {
            SCOPED_TRACE(QStringLiteral("muerte al azar %1").arg(muerte).toStdString());
            const Disposicion d(conEnlace);
            d.preparar(plantilla, respaldoAnterior);
            Hijo hijo;
            ASSERT_NO_FATAL_FAILURE(empezarHijo(hijo, d.app(), plantilla, kSinFin));
            QThread::msleep(50 + azar.bounded(600));
            ASSERT_EQ(hijo.proceso.state(), QProcess::Running)
                << "the repairs stopped on their own: " << hijo.proceso.readAllStandardError().toStdString();
            ::kill(pid_t(hijo.proceso.processId()), SIGKILL);
            ASSERT_TRUE(hijo.proceso.waitForFinished(10000));
            comprobar(d, false);
        }
    }
}
