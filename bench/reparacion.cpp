// The start-up's repair of a damaged "Vane.mdb" of about 8.5 MB: the sample catalogue grown
// with components and with projects of long annotations, then pages of rows and of indexes
// zeroed or overwritten here and there, as a failing disk leaves a file. Each run repairs a fresh copy of
// that file; the goal is under 5 s.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <stdexcept>

#include "board/board_model.h"
#include "escenarios.h"
#include "projects/almacen.h"
#include "shell/reparacion.h"

namespace {

constexpr qint64 kTamanyo = 8'500'000;
constexpr int kPaginasDanyadas = 24;

// A board of `anotaciones` annotations of about 1,000 characters of users' text: every 50
// characters take a project row.
board::BoardModel pizarraDeTextos(int anotaciones, int semilla) {
    board::BoardModel m;
    for (int i = 1; i <= anotaciones; ++i) {
        board::Anotacion& a = m.crear_texto(i);
        a.texto = bench::texto_usuario(semilla * board::kAnotaciones + i, 900 + (i * 37 + semilla) % 200);
        m.cuadros_usados(i) = 1;
    }
    return m;
}

// The damaged file, made once for the whole run.
class BaseDanyada {
public:
    BaseDanyada() {
        {
            bench::Muestra m;
            db::Database& b = m.base();
            bench::ampliar_catalogo(b, 3000);
            for (int n = 0; QFileInfo(m.fichero(QStringLiteral("Vane.mdb"))).size() < kTamanyo; ++n) {
                const projects::DatosGrabacion datos{QStringLiteral("Proyecto %1").arg(n), QStringLiteral("ENX"),
                                                     QStringLiteral("100"),
                                                     QDateTime(QDate(2026, 1, 2), QTime(3, 4))};
                if (!projects::grabar_proyecto(b, pizarraDeTextos(200, n), datos))
                    throw std::runtime_error("the project could not be saved");
            }
            if (!QFile::copy(m.fichero(QStringLiteral("Vane.mdb")), plantilla()))
                throw std::runtime_error("the file could not be copied");
        }
        // Damaged pages spread over the file, the first (the list of tables) spared.
        QFile f(plantilla());
        if (!f.open(QIODevice::ReadWrite)) throw std::runtime_error("the file cannot be damaged");
        const QByteArray cabecera = f.read(18);
        const qint64 pagina = (quint8(cabecera[16]) << 8) | quint8(cabecera[17]), paginas = f.size() / pagina;
        // Every other damaged page holds bytes that look random rather than zeros.
        QRandomGenerator azar(20261214);
        QByteArray bytes(pagina, '\0');
        for (int i = 1; i <= kPaginasDanyadas; ++i) {
            if (i % 2 == 0) azar.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            f.seek((paginas * i / (kPaginasDanyadas + 1)) * pagina);
            f.write(i % 2 == 0 ? bytes : QByteArray(pagina, '\0'));
        }
        tamanyo_ = f.size();
    }

    QString plantilla() const { return dir_.filePath(QStringLiteral("plantilla.mdb")); }
    qint64 tamanyo() const { return tamanyo_; }

private:
    QTemporaryDir dir_;
    qint64 tamanyo_ = 0;
};

void RepararBase(benchmark::State& s) {
    static const BaseDanyada danyada;
    QTemporaryDir carpeta;
    const QDir dir(carpeta.path());
    int filas = 0;
    for (auto _ : s) {
        s.PauseTiming();
        for (const QString& n : {shell::kNombreBase, shell::kNombreCopia, shell::kNombreRespaldo}) QFile::remove(dir.filePath(n));
        QFile::copy(danyada.plantilla(), dir.filePath(shell::kNombreBase));
        s.ResumeTiming();
        const shell::ResultadoReparacion r = shell::reparar_base(carpeta.path());
        if (!r.reparada) {
            s.SkipWithError(r.porque.toStdString().c_str());
            break;
        }
        filas = r.filas;
    }
    s.counters["MB"] = double(danyada.tamanyo()) / 1e6;
    s.counters["filas"] = filas;
}
BENCHMARK(RepararBase)->Unit(benchmark::kMillisecond);

}  // namespace
