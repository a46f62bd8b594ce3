// The catalogue import only reads its source: a file that is not a catalogue of the layout is
// refused in Spanish and keeps every byte, and a sound source is read even where nothing can
// be written (a read-only file, a folder of read-only media) without leaving any file there.

#include <QDir>
#include <gtest/gtest.h>

#include "common/archivos_hostiles.h"
#include "common/fixture.h"
#include "database/importar_catalogo.h"
#include "database/layout.h"
#include "distribucion_fixture.h"
#include "platform/prompts/scripted_prompts.h"

using namespace database;
using testing_support::Hostil;
using testing_support::TempFolder;

namespace {

// A progress sink that shows nothing and keeps only the bar value, so importar_Click can read back
// whatever it set.
class SalidaMuda : public SalidaImportacion {
public:
    void mostrarBarra(bool) override {}
    int valorBarra() const override { return valor; }
    void ponerValorBarra(int v) override { valor = v; }
    void ponerEstado(const QString&) override {}
    int valor = 0;
};

}  // namespace

// Each case makes a fresh main database and a source in a separate folder, then runs the import
// with the source chosen through a scripted answer. A refused source must leave the main
// database's dump unchanged; an accepted one must add component rows.
TEST(ImportarOrigen, UnOrigenHostilSeRechazaYUnoDeSoloLecturaSeLeeSinEscribirNada) {
    struct Caso {
        Hostil clase;
        bool carpetaSinEscritura;
        QString aviso;   // what the message holds
    };
    const Caso casos[] = {
        {Hostil::Vacio, false, QStringLiteral("está vacío: no es una base de datos")},
        {Hostil::Texto, false, QStringLiteral("no es una base de datos")},
        {Hostil::OtraBase, false, QStringLiteral("no es una base de datos de VORTELIN: no tiene la tabla")},
        {Hostil::SoloLectura, false, kImportacionTerminada},
        {Hostil::SoloLectura, true, kImportacionTerminada},
        {Hostil::ConDesencadenadores, false, QStringLiteral("no es una base de datos de VORTELIN: contiene desencadenadores")},
        {Hostil::ConVista, false, QStringLiteral("no es una base de datos de VORTELIN: contiene desencadenadores o vistas")},
    };
    for (const Caso& c : casos) {
        // The trace shows the hostile kind by its enum number, plus the closed-folder note, so a
        // failing case can be told apart from the others.
        SCOPED_TRACE(testing::Message() << int(c.clase) << (c.carpetaSinEscritura ? " en carpeta cerrada" : ""));
        TempFolder principal;
        TempFolder medio;
        testing_support::makeEmptyDatabase(principal.file("Vane.mdb"));
        auto destino = db::Database::open(principal.file("Vane.mdb"), layout());
        const QString origen = medio.file("catalogo.mdb");
        // The fourth argument is the source's folder only in the case whose folder must be
        // unwritable, and an empty string otherwise.
        const testing_support::ArchivoEnPrueba archivo(c.clase, origen, &testing_support::makeSampleDatabase,
                                                       c.carpetaSinEscritura ? medio.path() : QString());
        // GTEST_SKIP returns from the whole test body, so any cases after this one are not run
        // either.
        if (!archivo.valido()) GTEST_SKIP() << "nothing read-only can be made here";
        // Taken before the import, so a refusal can be checked against it byte for byte.
        const QStringList principalAntes = distribucion::volcado(*destino);

        prompts::ScriptedPrompts avisos;
        // Queued before the import so that its file question receives the source path.
        avisos.answerFile(origen);
        SalidaMuda salida;
        importar_Click(*destino, salida);

        // A refusal and the completion notice are each a single message, so any extra prompt fails
        // here.
        ASSERT_EQ(avisos.messages().size(), 1);
        const QString aviso = avisos.messages()[0];
        EXPECT_TRUE(aviso.contains(c.aviso)) << aviso.toStdString();
        // Only the completion notice means the source was accepted.
        if (c.aviso != kImportacionTerminada) {
            EXPECT_EQ(distribucion::volcado(*destino), principalAntes);
        } else {
            EXPECT_GT(destino->rowCount(tables::Componentes), 0);
        }
        // This runs for accepted and refused sources alike, so even a successful read must not
        // change the source.
        archivo.comprobarIntacto();
    }
}
