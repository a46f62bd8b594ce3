#pragma once
// Files that are not what an open expects, for the tests of every place that opens a
// database file: an empty file, a text, an SQLite file of another layout, a sound file that
// cannot be written, and a file of the layout that also holds triggers (which empty every
// table at any write) or a view. Each test checks that the open says so in Spanish and that
// the file keeps every byte.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace testing_support {

enum class Hostil { Vacio, Texto, OtraBase, SoloLectura, ConDesencadenadores, ConVista };

struct ArchivoHostil {
    const char* nombre;
    Hostil clase;
};

// The kinds, for a table of cases.
const QVector<ArchivoHostil>& archivosHostiles();

// Makes the file of that kind at `ruta`; `buena` makes the sound database a read-only copy
// starts from.
void hacerHostil(Hostil clase, const QString& ruta, void (*buena)(const QString&));

QByteArray contenido(const QString& ruta);
// The names in a folder, to see that an open left no file behind.
QStringList archivosDe(const QString& carpeta);

// A file or folder nobody can write, root included, while the object lives (plain
// permissions where they bind, the immutable attribute where they do not). valido() is
// false when this machine cannot make one; the test is then skipped.
class SinEscritura {
public:
    explicit SinEscritura(const QString& ruta);
    ~SinEscritura();
    SinEscritura(const SinEscritura&) = delete;
    SinEscritura& operator=(const SinEscritura&) = delete;
    bool valido() const { return valido_; }

private:
    QString ruta_;
    bool inmutable_ = false;
    bool valido_ = false;
};

// A file of that kind made at `ruta` (sealed against writing when the kind is SoloLectura:
// the file itself, or `carpetaCerrada` when given), with its bytes and its folder's names
// taken, so that a test checks after the open that nothing was written.
class ArchivoEnPrueba {
public:
    ArchivoEnPrueba(Hostil clase, const QString& ruta, void (*buena)(const QString&),
                    const QString& carpetaCerrada = QString());
    // False when a read-only file or folder cannot be made here: the test is skipped.
    bool valido() const { return !sello_ || sello_->valido(); }
    // Checks (with EXPECT) that the file keeps its bytes and its folder holds no new file.
    void comprobarIntacto() const;

private:
    QString ruta_;
    std::unique_ptr<SinEscritura> sello_;
    QByteArray bytes_;
    QStringList archivos_;
};

}  // namespace testing_support
