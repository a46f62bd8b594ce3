#pragma once
// Work of the start-up that Qt would do on first need, done ahead on a thread of its own
// while the main thread makes the application object and the main window:
// - the system's font configuration (some tens of files and the font caches), read while the
//   application object is being made;
// - once that object exists, the font list and the fall-back fonts of the application's
//   font, plain and bold; the SQLite driver, which the database open loads; the image readers,
//   which Qt loads at its first picture read by name, and the splash's logo of the program's
//   folder, which the splash shows once the main window has been painted.
// Nothing changes but when the work is done: Qt finds it done and uses it as if it had done
// it itself. Each of these is thread-safe in Qt and in the font library.

#include <future>
#include <thread>

namespace shell {

class Precarga {
public:
    // Starts with the font configuration; made before the application object.
    Precarga();
    // Waits for the work to end.
    ~Precarga();
    Precarga(const Precarga&) = delete;
    Precarga& operator=(const Precarga&) = delete;

    // To be called once the application object exists and before the first widget measures
    // a text: waits for the font configuration (so that Qt does not read it a second time
    // beside this one) and lets the thread go on with the rest.
    void conAplicacion();

    // Waits for all the work to end; to be called before the application object goes.
    void esperar();

private:
    std::promise<void> aplicacion_;
    std::promise<void> configuracionLista_;
    std::future<void> configuracion_;
    std::thread hilo_;
    bool avisada_ = false;
};

}  // namespace shell
