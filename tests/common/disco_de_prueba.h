#pragma once
// A disk of its own for one test: a small file system in memory (tmpfs) mounted at a new
// folder, so that a test meets a disk that is full or read-only as a user meets one. Only the
// administrator may mount one; valido() is false where this machine does not let the test do
// it, and the test then says so and leaves the case out.

#include <QString>
#include <functional>

namespace testing_support {

class DiscoDePrueba {
public:
    enum class Clase {
        Lleno,        // every byte taken: no file can grow, though new ones can be made
        SinArchivos,  // empty, but it holds no more files or folders than it has
        SoloLectura,  // mounted read-only, empty
    };
    // Mounts the disk at `carpeta`, an empty folder. `preparar` then makes on it what the test
    // needs (folders, files); a full disk is filled up after that, by one file "relleno" that
    // takes every byte left but `libres` (rounded to the disk's pages), while new files and
    // folders can still be made.
    DiscoDePrueba(const QString& carpeta, Clase clase, const std::function<void()>& preparar = {}, int libres = 0);
    ~DiscoDePrueba();
    DiscoDePrueba(const DiscoDePrueba&) = delete;
    DiscoDePrueba& operator=(const DiscoDePrueba&) = delete;
    bool valido() const { return montado_; }

private:
    QString carpeta_;
    bool montado_ = false;
};

}  // namespace testing_support
