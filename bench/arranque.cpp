// The start-up of the whole program against its floor, a program that only makes a
// QApplication and shows an empty QMainWindow maximised, as the program shows its main window.
// Each start is timed from the start of the process in two ways: from outside, until the X
// server shows (exposes) its main window, as a user sees it come (vigia_x.h); and from inside,
// until the window's first paint is done (avisar_al_pintar.cpp). The resident memory of each is
// read at that first paint and again from outside 0.3 s after the window was shown, once what
// the start-up leaves for after its first paint has run. Measured on an X server (Xvfb with
// openbox, started here on a free display) and under the offscreen platform (no server: only
// the times from inside, and the memory 0.3 s after the first paint), on the sample database
// and on a large one (10,000 stored projects, a catalogue 100 times the sample's).
//
// Each figure is the median of rounds that run the program and its floor one after the
// other, in turns, in this one process: a change of load on the shared machine reaches both
// and not their ratio. The program has no switch of its own for this: the module is preloaded,
// and the bench ends each process once it has read it.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "avisos_plataforma.h"
#include "board/catalogo.h"
#include "database/layout.h"
#include "escenarios.h"
#include "medidas.h"
#include "projects/filas_proyecto.h"
#include "vigia_x.h"

namespace {

namespace tablas = database::tables;

constexpr int kRondasPorDefecto = 21;
constexpr int kProyectosBaseGrande = 10000;
constexpr int kVecesCatalogo = 100;
constexpr double kMetaTiempo = 1.25;
constexpr double kMetaMemoria = 1.5;
// How long after its window is shown a process is left to settle before its memory is read.
constexpr long long kAsentarseNs = 300'000'000;

// A folder with the program, its database and pictures, its user known (the first start
// would ask for a name).
class Programa : public bench::Muestra {
public:
    Programa() {
        base().exec(QStringLiteral("UPDATE {usuario} SET {usuario:usuario} = ?"), {QStringLiteral("Banco")});
        if (!QFile::copy(QStringLiteral(VORTELIN_PROGRAMA), ejecutable())) throw std::runtime_error("no copy of the program");
    }
    QString ejecutable() const { return fichero(QStringLiteral("vortelin")); }
};

// The same with a large database: the catalogue grown to 100 times the sample's components
// (each accepted by every company) and 10,000 projects, each a typical board.
class ProgramaGrande : public Programa {
public:
    ProgramaGrande() {
        db::Database& b = base();
        bench::ampliar_catalogo(b, kVecesCatalogo * b.rowCount(tablas::Componentes));
        board::EstadoPrograma e = estado(QStringLiteral("ENX"));
        board::BoardModel p = bench::pizarra_para(QStringLiteral("11"), QStringLiteral("4"), QStringLiteral("1"));
        bench::disenyar(p, e, b);
        const projects::DatosGrabacion datos{QStringLiteral("proyecto"), QStringLiteral("ENX"), QStringLiteral("100"),
                                             QDateTime(QDate(2026, 1, 2), QTime(3, 4))};
        board::ComponentesPorCodigo buscar(b);
        const std::vector<projects::FilaProyecto> filas = projects::pizarra_a_filas(p, datos, std::ref(buscar));
        db::Transaction t(b);
        db::Insercion poner(b, tablas::Project, projects::campos_fila());
        for (int n = 1; n <= kProyectosBaseGrande; ++n) {
            const QString nombre = QStringLiteral("Proyecto %1").arg(n, 5, 10, QLatin1Char('0'));
            for (const projects::FilaProyecto& f : filas) {
                auto v = projects::valores_fila(f);
                v[projects::kCampoNombre] = nombre;
                poner.add(v);
            }
        }
        t.commit();
    }
};

// An X server of the run's own, on the first free display (Xvfb chooses it), which does not
// reset between clients, with a window manager (openbox) so that a main window is maximised
// as on a desktop.
class ServidorX {
public:
    ServidorX() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            return;
        xvfb_.setStandardErrorFile(QProcess::nullDevice());
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        bool ok = false;
        const int n = lineaQueEmpieza(xvfb_, QByteArray()).trimmed().toInt(&ok);
        if (!ok) return;
        const QString display = QStringLiteral(":%1").arg(n);
        // Openbox runs its start-up command once it manages the screen: the sign to go on.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("DISPLAY"), display);
        gestor_.setProcessEnvironment(entorno);
        gestor_.setStandardErrorFile(QProcess::nullDevice());
        gestor_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                  QStringLiteral("echo gestor-listo")});
        if (lineaQueEmpieza(gestor_, "gestor-listo").isEmpty()) return;
        display_ = display;
    }
    ~ServidorX() {
        for (QProcess* p : {&gestor_, &xvfb_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished(5000);
        }
    }
    // Empty when there is no X server.
    QString display() const { return display_; }

private:
    // The first line of the process's output that starts with `inicio`; empty when none
    // comes within ten seconds.
    static QByteArray lineaQueEmpieza(QProcess& p, const QByteArray& inicio) {
        if (!p.waitForStarted(10000)) return {};
        for (;;) {
            while (!p.canReadLine())
                if (!p.waitForReadyRead(10000)) return {};
            const QByteArray linea = p.readLine();
            if (linea.startsWith(inicio)) return linea;
        }
    }

    QProcess xvfb_, gestor_;
    QString display_;
};

// What one start gives: the moments (ms from the start of the process) at which the X server
// showed its main window (none offscreen) and its first paint was done, and its resident
// memory then and 0.3 s after it was shown (MiB).
struct Medida {
    std::optional<double> msMostrada;
    double msPintada = 0;
    double mibPintada = 0;
    double mibAsentada = 0;
};

// One start, until its memory has been read 0.3 s after its window was shown: shown as the X
// server tells `vigia` when there is one, else when its first paint is done. Nothing when the
// program ended before or did not show its window within a minute.
std::optional<Medida> arrancar(const QString& programa, const QProcessEnvironment& entorno, bench::VigiaX* vigia) {
    QProcess proceso;
    proceso.setProcessEnvironment(entorno);
    proceso.setProcessChannelMode(QProcess::SeparateChannels);
    proceso.setReadChannel(QProcess::StandardOutput);
    proceso.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop bucle;
    QTimer plazo, asentarse;
    plazo.setSingleShot(true);
    asentarse.setSingleShot(true);
    std::optional<long long> mostrada, pintada;
    long long kibPintada = -1, kibAsentada = -1;
    bool acabado = false;
    // The memory is read once the window is shown and 0.3 s have passed.
    const auto esperarAsentarse = [&](long long desde) {
        asentarse.start(int(std::max<long long>(0, (desde + kAsentarseNs - bench::ahoraNs()) / 1'000'000)));
    };
    QObject::connect(&asentarse, &QTimer::timeout, &bucle, [&] {
        kibAsentada = bench::memoriaResidenteKib(proceso.processId());
        bucle.quit();
    });
    QObject::connect(&plazo, &QTimer::timeout, &bucle, &QEventLoop::quit);
    QObject::connect(&proceso, &QProcess::finished, &bucle, [&] {
        acabado = true;
        bucle.quit();
    });
    QByteArray salida;
    QObject::connect(&proceso, &QProcess::readyReadStandardOutput, &bucle, [&] {
        salida += proceso.readAllStandardOutput();
        const QList<QByteArray> campos = salida.trimmed().split(' ');
        if (pintada || !salida.endsWith('\n') || campos.size() != 2) return;
        pintada = campos[0].toLongLong();
        kibPintada = campos[1].toLongLong();
        if (!vigia) esperarAsentarse(*pintada);
    });
    std::unique_ptr<QSocketNotifier> aviso;
    if (vigia) {
        aviso = std::make_unique<QSocketNotifier>(vigia->descriptor(), QSocketNotifier::Read);
        QObject::connect(aviso.get(), &QSocketNotifier::activated, &bucle, [&] {
            if (const auto m = vigia->atender(); m && !mostrada) {
                mostrada = *m;
                esperarAsentarse(*mostrada);
            }
        });
    }

    const long long inicio = bench::ahoraNs();
    proceso.start(programa, {});
    if (!proceso.waitForStarted(10000)) return std::nullopt;
    if (vigia) vigia->empezar(proceso.processId());
    plazo.start(60000);
    bucle.exec();
    const bool acabadoSolo = acabado;
    proceso.kill();
    proceso.waitForFinished(10000);
    if (vigia) vigia->atender();  // the closing window's events belong to this start
    if (acabadoSolo || !pintada || kibPintada < 0 || kibAsentada < 0 || (vigia && !mostrada)) return std::nullopt;
    Medida m;
    if (mostrada) m.msMostrada = (*mostrada - inicio) / 1e6;
    m.msPintada = (*pintada - inicio) / 1e6;
    m.mibPintada = kibPintada / 1024.0;
    m.mibAsentada = kibAsentada / 1024.0;
    return m;
}

// Where a start runs: the platform and the display, a configuration and runtime folder of
// its own (the single-instance lock lies there, so another copy on the machine cannot count).
QProcessEnvironment entornoDe(const QString& carpeta, const QString& display) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VORTELIN_AVISAR_AL_PINTAR));
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), carpeta);
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), carpeta);
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty()) {
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.remove(QStringLiteral("DISPLAY"));
    } else {
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        e.insert(QStringLiteral("DISPLAY"), display);
    }
    return e;
}

// The figures of the rounds of one program, and their medians.
struct Figuras {
    std::vector<double> msMostrada, msPintada, mibPintada, mibAsentada;
    void anotar(const Medida& m) {
        if (m.msMostrada) msMostrada.push_back(*m.msMostrada);
        msPintada.push_back(m.msPintada);
        mibPintada.push_back(m.mibPintada);
        mibAsentada.push_back(m.mibAsentada);
    }
};

// Rounds of the program and its floor in turns (the one that goes first alternates), after
// one start of each that is not counted (it fills the system's caches).
std::optional<std::pair<Figuras, Figuras>> medir(const QString& programa, const QString& display, int rondas) {
    QTemporaryDir carpeta;
    QFile::setPermissions(carpeta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QProcessEnvironment entorno = entornoDe(carpeta.path(), display);
    const QString suelo = QStringLiteral(VORTELIN_VENTANA_VACIA);
    std::optional<bench::VigiaX> vigia;
    if (!display.isEmpty()) {
        vigia.emplace(display);
        if (!vigia->valido()) return std::nullopt;
    }
    bench::VigiaX* v = vigia ? &*vigia : nullptr;
    if (!arrancar(programa, entorno, v) || !arrancar(suelo, entorno, v)) return std::nullopt;
    Figuras delPrograma, delSuelo;
    for (int r = 0; r < rondas; ++r) {
        for (int vez = 0; vez < 2; ++vez) {
            const bool esSuelo = (vez == 0) == (r % 2 == 0);
            const std::optional<Medida> m = arrancar(esSuelo ? suelo : programa, entorno, v);
            if (!m) return std::nullopt;
            (esSuelo ? delSuelo : delPrograma).anotar(*m);
        }
    }
    return std::make_pair(delPrograma, delSuelo);
}

// One figure of a case beside its floor's, their ratio and the goal for it.
void linea(const QString& caso, const QString& que, double x, double suelo, const QString& unidad, double meta) {
    const QString fila = QStringLiteral("  %1 %2 %3 %4 %5 %6 %7")
                             .arg(caso.leftJustified(24), que.leftJustified(18))
                             .arg(QStringLiteral("%1 %2").arg(x, 0, 'f', 1).arg(unidad), 12)
                             .arg(QStringLiteral("%1 %2").arg(suelo, 0, 'f', 1).arg(unidad), 14)
                             .arg(x / suelo, 6, 'f', 2)
                             .arg(meta, 5, 'f', 2)
                             .arg(x / suelo <= meta ? QStringLiteral("  cumple") : QStringLiteral("  no cumple"));
    std::printf("%s\n", qPrintable(fila));
}

// The machine's load average over 1, 5 and 15 minutes.
QString cargaMedia() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Copies the files of `origen` and of its folders into `destino`, made anew.
bool copiarCarpeta(const QString& origen, const QString& destino) {
    QDir(destino).removeRecursively();
    if (!QDir().mkpath(destino)) return false;
    const QDir o(origen), d(destino);
    for (const QFileInfo& f : o.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const bool bien = f.isDir() ? copiarCarpeta(f.filePath(), d.filePath(f.fileName()))
                                    : QFile::copy(f.filePath(), d.filePath(f.fileName()));
        if (!bien) return false;
    }
    return true;
}

// The value of the argument --nombre=valor; empty when it is not given.
QByteArray argumento(int argc, char** argv, const QByteArray& nombre) {
    const QByteArray prefijo = "--" + nombre + "=";
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith(prefijo)) return a.mid(prefijo.size());
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir ejecucion;
    bench::prepararPlataforma(ejecucion);
    QApplication app(argc, argv);
    // --rondas=N: rounds of each figure; --solo=TEXTO: only the cases whose name holds it.
    const QByteArray pedidas = argumento(argc, argv, "rondas");
    const int rondas = pedidas.isEmpty() ? kRondasPorDefecto : std::max(1, pedidas.toInt());
    const QString solo = QString::fromUtf8(argumento(argc, argv, "solo"));

    Programa muestra;
    ProgramaGrande grande;
    // --preparar=CARPETA: the two folders copied there ("muestra", "grande"), to start and
    // profile by hand; nothing is timed.
    const QString preparar = QString::fromLocal8Bit(argumento(argc, argv, "preparar"));
    if (!preparar.isEmpty()) {
        const bool hecho = copiarCarpeta(muestra.ruta(), QDir(preparar).filePath(QStringLiteral("muestra"))) &&
                           copiarCarpeta(grande.ruta(), QDir(preparar).filePath(QStringLiteral("grande")));
        return hecho ? 0 : 1;
    }
    ServidorX x;
    if (x.display().isEmpty()) std::printf("Xvfb u openbox no están disponibles: sólo las cifras sin servidor X.\n");

    struct Caso {
        QString nombre;
        const Programa* programa;
        QString display;
    };
    std::vector<Caso> casos;
    if (!x.display().isEmpty()) {
        casos.push_back({QStringLiteral("Xvfb, muestra"), &muestra, x.display()});
        casos.push_back({QStringLiteral("Xvfb, base grande"), &grande, x.display()});
    }
    casos.push_back({QStringLiteral("offscreen, muestra"), &muestra, QString()});
    casos.push_back({QStringLiteral("offscreen, base grande"), &grande, QString()});

    std::printf("\nArranque frente a una ventana vacía de Qt mostrada maximizada (medianas de %d rondas\n"
                "alternadas; la base grande: %d proyectos y el catálogo %d veces el de muestra):\n"
                "  mostrada:     desde el inicio del proceso hasta que el servidor X muestra la ventana principal\n"
                "                (visto desde fuera, por un cliente X del banco)\n"
                "  pintada:      hasta que la ventana principal se ha pintado por primera vez (dentro del proceso)\n"
                "  mem. pintada: memoria residente en ese momento\n"
                "  mem. a 0,3 s: memoria residente 0,3 s después de mostrarse (sin servidor X: de pintarse)\n",
                rondas, kProyectosBaseGrande, kVecesCatalogo);
    std::printf("(carga media de la máquina al empezar: %s)\n", qPrintable(cargaMedia()));
    std::printf("%s\n", qPrintable(QStringLiteral("  %1 %2 %3 %4 %5 %6")
                                      .arg(QStringLiteral("caso").leftJustified(24), QString().leftJustified(18))
                                      .arg(QStringLiteral("programa"), 12)
                                      .arg(QStringLiteral("ventana vacía"), 14)
                                      .arg(QStringLiteral("razón"), 6)
                                      .arg(QStringLiteral("meta"), 5)));
    int fallos = 0;
    for (const Caso& c : casos) {
        if (!c.nombre.contains(solo)) continue;
        const auto r = medir(c.programa->ejecutable(), c.display, rondas);
        if (!r) {
            std::printf("  %-24s el programa no llegó a mostrar su ventana principal\n", qPrintable(c.nombre));
            ++fallos;
            continue;
        }
        const Figuras& p = r->first;
        const Figuras& f = r->second;
        const auto med = [](const std::vector<double>& v) { return bench::mediana(v); };
        if (!p.msMostrada.empty())
            linea(c.nombre, QStringLiteral("mostrada"), med(p.msMostrada), med(f.msMostrada), QStringLiteral("ms"), kMetaTiempo);
        linea(c.nombre, QStringLiteral("pintada"), med(p.msPintada), med(f.msPintada), QStringLiteral("ms"), kMetaTiempo);
        linea(c.nombre, QStringLiteral("mem. pintada"), med(p.mibPintada), med(f.mibPintada), QStringLiteral("MiB"), kMetaMemoria);
        linea(c.nombre, QStringLiteral("mem. a 0,3 s"), med(p.mibAsentada), med(f.mibAsentada), QStringLiteral("MiB"), kMetaMemoria);
        std::fflush(stdout);
    }
    std::printf("(carga media de la máquina al acabar: %s)\n", qPrintable(cargaMedia()));
    return fallos == 0 ? 0 : 1;
}
