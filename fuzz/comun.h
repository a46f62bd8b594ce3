#pragma once
// What every fuzz target shares: the Qt application the readers need, a scratch folder that
// lives as long as the process, the sample database in memory, scripted prompts that answer
// every box, and the check that stops the run when a reader breaks one of its promises.

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/scripted_prompts.h"
#include "sample.h"

namespace fuzz {

// A broken promise: the input that made it is kept by libFuzzer as a crash file.
[[noreturn]] inline void roto(const char* promesa, const QString& detalle = {}) {
    std::fprintf(stderr, "PROMESA ROTA: %s %s\n", promesa, qPrintable(detalle));
    std::abort();
}
#define FUZZ_CHECK(cond, detalle) \
    do {                          \
        if (!(cond)) ::fuzz::roto(#cond, (detalle)); \
    } while (0)

// The application (offscreen, so pictures and fonts work without a display), made once.
inline void arrancarQt(bool grafica) {
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char* argv[] = {nombre, nullptr};
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (grafica)
        new QGuiApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
    // Every box is answered with its default button and nothing is shown.
    static prompts::ScriptedPrompts respuestas;
    prompts::setCurrent(&respuestas);
}

// A folder for the files one target writes, removed when the process ends: in memory (the
// system's shared-memory folder) where there is one, so that writing a database file costs no
// disk and each target runs many inputs a second.
inline const QTemporaryDir& carpeta() {
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        const QFileInfo enMemoria(QStringLiteral("/dev/shm"));
        if (enMemoria.isDir() && enMemoria.isWritable())
            return std::make_unique<QTemporaryDir>(enMemoria.filePath() + QStringLiteral("/vortelin-fuzz-XXXXXX"));
        return std::make_unique<QTemporaryDir>();
    }();
    return *dir;
}

// A database of the program's layout holding the sample catalogue, in memory.
inline std::unique_ptr<db::Database> muestraEnMemoria() { return sample::buildDatabase(QStringLiteral(":memory:")); }

// A text of up to `maximo` UTF-16 code units taken from the input, any value included
// (unpaired surrogates, nulls, line breaks).
inline QString texto(FuzzedDataProvider& datos, size_t maximo = 40) {
    const size_t n = datos.ConsumeIntegralInRange<size_t>(0, maximo);
    QString s;
    s.reserve(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n && datos.remaining_bytes() > 0; ++i) {
        // Mostly characters that matter to the readers, now and then any code unit.
        if (datos.ConsumeBool())
            s.append(QChar(datos.ConsumeIntegral<char16_t>()));
        else
            s.append(QChar(static_cast<char16_t>(datos.ConsumeIntegralInRange<int>(0x20, 0x7e))));
    }
    return s;
}

}  // namespace fuzz
