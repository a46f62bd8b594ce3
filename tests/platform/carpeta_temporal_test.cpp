// The program's temporary folders: made in the system's temporary folder and removed with what
// they hold; when they cannot be made, the reason names the temporary folder in Spanish; and
// what works killed left behind is cleared, but never a folder in use, nor one that is not
// certainly the program's.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "common/archivos_hostiles.h"
#include "common/disco_de_prueba.h"
#include "common/entorno.h"
#include "common/fixture.h"
#include "platform/files/carpeta_temporal.h"
#include "platform/files/files.h"

using testing_support::TempFolder;

namespace {

void escribir(const QString& ruta, const QByteArray& bytes = "datos") {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The folder as an export killed while it worked there leaves it: the export file and its
// journal, nobody holding it.
QString dejada(const QString& dentro, const QString& nombre) {
    const QString ruta = QDir(dentro).filePath(nombre);
    EXPECT_TRUE(QDir().mkpath(ruta));
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    escribir(QDir(ruta).filePath(QStringLiteral("exportacion.mdb")));
    escribir(QDir(ruta).filePath(QStringLiteral("exportacion.mdb-journal")));
    return ruta;
}

const char* const kVariableHijo = "VORTELIN_CARPETA_DEL_HIJO";

}  // namespace

TEST(CarpetaTemporal, SeHaceEnLaCarpetaTemporalDelSistemaYSeVaConLoQueTiene) {
    {
        const auto sin = testing_support::ConVariable::sin("TMPDIR");
        EXPECT_EQ(files::carpetaTemporalDelSistema(), QStringLiteral("/tmp"));
    }
    {
        testing_support::ConVariable vacia("TMPDIR", "");
        EXPECT_EQ(files::carpetaTemporalDelSistema(), QStringLiteral("/tmp"));
    }
    {
        // As named, whether it exists or not: never another folder in its place.
        testing_support::ConVariable otra("TMPDIR", "/no/existe/");
        EXPECT_EQ(files::carpetaTemporalDelSistema(), QStringLiteral("/no/existe"));
    }

    TempFolder dentro;
    testing_support::ConVariable suya("TMPDIR", QFile::encodeName(dentro.path()));
    QString ruta;
    {
        files::CarpetaTemporal carpeta;
        ASSERT_TRUE(carpeta.valida()) << carpeta.motivo().toStdString();
        ruta = carpeta.ruta();
        EXPECT_EQ(carpeta.dentro(), dentro.path());
        EXPECT_EQ(QFileInfo(ruta).absolutePath(), QFileInfo(dentro.path()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(ruta).fileName().startsWith(QStringLiteral("VORTELIN-")));
        EXPECT_EQ(QFileInfo(ruta).fileName().size(), 15);
        EXPECT_TRUE(QFileInfo(ruta).isDir());
        // This user's alone.
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(carpeta.archivo(QStringLiteral("exportacion.mdb")), QDir(ruta).filePath("exportacion.mdb"));
        escribir(carpeta.archivo(QStringLiteral("exportacion.mdb")));
        escribir(carpeta.archivo(QStringLiteral("exportacion.mdb-journal")));
        // Two at once are two folders.
        files::CarpetaTemporal otra;
        ASSERT_TRUE(otra.valida());
        EXPECT_NE(otra.ruta(), ruta);
    }
    EXPECT_FALSE(QFileInfo::exists(ruta));
    EXPECT_TRUE(QDir(dentro.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// When no folder can be made, the reason names the temporary folder and says what is wrong with
// it, in Spanish; no folder is made anywhere else in its place.
TEST(CarpetaTemporal, CuandoNoSePuedeHacerDiceQueLePasaALaCarpetaTemporal) {
    TempFolder base;
    const QString noExiste = base.file(QStringLiteral("no_existe"));
    const QString fichero = base.file(QStringLiteral("un_fichero"));
    const QString cerrada = base.file(QStringLiteral("cerrada"));
    const QString soloLectura = base.file(QStringLiteral("solo_lectura"));
    const QString llena = base.file(QStringLiteral("llena"));
    escribir(fichero);
    for (const QString& c : {cerrada, soloLectura, llena}) ASSERT_TRUE(QDir().mkpath(c));
    testing_support::SinEscritura sello(cerrada);
    using Disco = testing_support::DiscoDePrueba;
    Disco discoSoloLectura(soloLectura, Disco::Clase::SoloLectura);
    Disco discoLleno(llena, Disco::Clase::SinArchivos);
    struct Caso {
        const char* que;
        QString dentro;
        QString motivo;
        bool valido;
    } casos[] = {
        {"no existe", noExiste, QStringLiteral("No se encuentra la carpeta temporal '%1'.").arg(noExiste), true},
        {"es un fichero", fichero, QStringLiteral("No se encuentra la carpeta temporal '%1'.").arg(fichero), true},
        {"sin permiso", cerrada, QStringLiteral("No tiene permiso para escribir en la carpeta temporal '%1'.").arg(cerrada),
         sello.valido()},
        {"disco de solo lectura", soloLectura,
         QStringLiteral("No se puede escribir en la carpeta temporal '%1': el disco es de sólo lectura.").arg(soloLectura),
         discoSoloLectura.valido()},
        {"disco lleno", llena, QStringLiteral("No queda espacio en el disco de la carpeta temporal '%1'.").arg(llena),
         discoLleno.valido()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        if (!c.valido) {
            std::printf("this machine cannot make such a folder: the case \"%s\" is left out\n", c.que);
            continue;
        }
        testing_support::ConVariable suya("TMPDIR", QFile::encodeName(c.dentro));
        const QStringList raiz = QDir("/").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        files::CarpetaTemporal carpeta;
        EXPECT_FALSE(carpeta.valida());
        EXPECT_EQ(carpeta.motivo(), c.motivo);
        EXPECT_TRUE(carpeta.ruta().isEmpty());
        EXPECT_EQ(QDir("/").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), raiz);
    }
}

// What is said of a folder a write failed in, by the system's error.
TEST(CarpetaTemporal, LoQueSeDiceDeUnaCarpetaEnQueNoSePudoEscribir) {
    const QString c = QStringLiteral("/media/usb");
    struct Caso {
        int error;
        QString que;
        QString texto;
    } casos[] = {
        {ENOSPC, files::kLaCarpeta, "No queda espacio en el disco de la carpeta '/media/usb'."},
        {EDQUOT, files::kLaCarpetaTemporal, "No queda espacio en el disco de la carpeta temporal '/media/usb'."},
        {EROFS, files::kLaCarpeta, "No se puede escribir en la carpeta '/media/usb': el disco es de sólo lectura."},
        {EACCES, files::kLaCarpeta, "No tiene permiso para escribir en la carpeta '/media/usb'."},
        {EPERM, files::kLaCarpetaTemporal, "No tiene permiso para escribir en la carpeta temporal '/media/usb'."},
        {ENOENT, files::kLaCarpeta, "No se encuentra la carpeta '/media/usb'."},
        {EFBIG, files::kLaCarpeta, "El archivo es demasiado grande para el disco de la carpeta '/media/usb'."},
        {EIO, files::kLaCarpeta, "Error de lectura o escritura en el disco de la carpeta '/media/usb'."},
        {EINVAL, files::kLaCarpeta, "No se puede escribir en la carpeta '/media/usb'."},
    };
    for (const auto& caso : casos) EXPECT_EQ(files::porQueNoSeEscribe(c, caso.error, caso.que), caso.texto);
}

// Run only as the child of the test below: another copy of the program, at work in its
// temporary folder until it is killed.
TEST(CarpetaTemporal, DISABLED_OtraCopiaLaTiene) {
    files::CarpetaTemporal carpeta(qEnvironmentVariable(kVariableHijo));
    ASSERT_TRUE(carpeta.valida());
    escribir(carpeta.archivo(QStringLiteral("exportacion.mdb")));
    std::printf("carpeta=%s\n", qPrintable(QFileInfo(carpeta.ruta()).fileName()));
    std::fflush(stdout);
    QThread::sleep(120);
}

// The folders works killed left go; a folder in use stays, whether this program holds it or
// another program (another copy of it) does, until it is let go; and nothing that is not
// certainly a folder of the program is touched.
TEST(CarpetaTemporal, SeQuitanLasAbandonadasYNingunaEnUso) {
    TempFolder dentro, fuera;
    const QString d = dentro.path();
    const QString abandonada1 = dejada(d, QStringLiteral("VORTELIN-aB3xY9"));
    const QString abandonada2 = dejada(d, QStringLiteral("VORTELIN-000000"));
    const QString vacia = QDir(d).filePath(QStringLiteral("VORTELIN-vAcIa0"));
    ASSERT_TRUE(QDir().mkpath(vacia));

    // In use in this program.
    auto enUso = std::make_unique<files::CarpetaTemporal>(d);
    ASSERT_TRUE(enUso->valida());
    escribir(enUso->archivo(QStringLiteral("exportacion.mdb")));
    const QString propia = enUso->ruta();

    // In use in another copy of the program, which then is killed in the middle of its work.
    QProcess otro;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(kVariableHijo, d);
    otro.setProcessEnvironment(entorno);
    otro.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=CarpetaTemporal.DISABLED_OtraCopiaLaTiene", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(otro.waitForStarted(10000));
    QByteArray salida;
    const auto dicha = [&salida] { return salida.mid(salida.indexOf("carpeta=")).contains('\n'); };
    while (!(salida.contains("carpeta=") && dicha()) && otro.state() == QProcess::Running) {
        otro.waitForReadyRead(200);
        salida += otro.readAllStandardOutput();
    }
    const QByteArray linea = salida.mid(salida.indexOf("carpeta=") + 8);
    const QString deOtro = QString::fromUtf8(linea.left(linea.indexOf('\n')));
    ASSERT_TRUE(deOtro.startsWith(QStringLiteral("VORTELIN-"))) << salida.toStdString();
    const QString deOtroRuta = QDir(d).filePath(deOtro);

    // Not certainly the program's: other names, a link, a folder holding a folder, a folder of
    // another user, a file.
    const QStringList otrosNombres = {"VORTELIN-abc", "VORTELIN-abcdefg", "vortelin-abcdef", "VORTELIN-ab.def",
                                      "OTRO-abcdef", "VORTELIN-"};
    for (const QString& n : otrosNombres) dejada(d, n);
    const QString destinoEnlace = dejada(fuera.path(), QStringLiteral("suya"));
    ASSERT_TRUE(QFile::link(destinoEnlace, QDir(d).filePath(QStringLiteral("VORTELIN-enlace"))));
    const QString conCarpeta = dejada(d, QStringLiteral("VORTELIN-subcar"));
    ASSERT_TRUE(QDir().mkpath(QDir(conCarpeta).filePath(QStringLiteral("dentro"))));
    const QString ajena = dejada(d, QStringLiteral("VORTELIN-ajena0"));
    const bool hayOtroUsuario = ::geteuid() == 0 && ::chown(QFile::encodeName(ajena).constData(), 65534, 65534) == 0;
    escribir(QDir(d).filePath(QStringLiteral("VORTELIN-fichero")));
    escribir(QDir(d).filePath(QStringLiteral("VORTELIN-fiche0")));

    EXPECT_EQ(files::quitarCarpetasTemporalesAbandonadas(d), 3);
    for (const QString& ida : {abandonada1, abandonada2, vacia}) EXPECT_FALSE(QFileInfo::exists(ida)) << ida.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(propia).filePath(QStringLiteral("exportacion.mdb"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(deOtroRuta).filePath(QStringLiteral("exportacion.mdb"))));
    for (const QString& n : otrosNombres)
        EXPECT_TRUE(QFileInfo::exists(QDir(d).filePath(n + QStringLiteral("/exportacion.mdb")))) << n.toStdString();
    EXPECT_TRUE(QFileInfo(QDir(d).filePath(QStringLiteral("VORTELIN-enlace"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QDir(destinoEnlace).filePath(QStringLiteral("exportacion.mdb"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(conCarpeta).filePath(QStringLiteral("exportacion.mdb"))));
    if (hayOtroUsuario) {
        EXPECT_TRUE(QFileInfo::exists(QDir(ajena).filePath(QStringLiteral("exportacion.mdb"))));
    }
    EXPECT_TRUE(QFileInfo(QDir(d).filePath(QStringLiteral("VORTELIN-fiche0"))).isFile());

    // Once let go, by this program or by the other one ended however it ends, they go too.
    enUso.reset();
    EXPECT_FALSE(QFileInfo::exists(propia));
    ::kill(pid_t(otro.processId()), SIGKILL);
    ASSERT_TRUE(otro.waitForFinished(10000));
    EXPECT_TRUE(QFileInfo::exists(QDir(deOtroRuta).filePath(QStringLiteral("exportacion.mdb"))));
    EXPECT_EQ(files::quitarCarpetasTemporalesAbandonadas(d), 1);
    EXPECT_FALSE(QFileInfo::exists(deOtroRuta));
    if (hayOtroUsuario) ::chown(QFile::encodeName(ajena).constData(), 0, 0);
}
