#pragma once
// A watcher of an X server, as a user's eyes on the screen: it sees every top-level window
// that a client makes and tells the moment the server first shows (exposes) a window of a
// given process, mapped with its window manager's frame. It only listens: it changes nothing of
// any window but the events it is sent about it.

#include <QString>
#include <optional>
#include <set>

struct xcb_connection_t;

namespace bench {

class VigiaX {
public:
    // Connects to the server of `display` (":N") and asks for the creation of every top-level
    // window; valido() tells whether it could.
    explicit VigiaX(const QString& display);
    ~VigiaX();
    VigiaX(const VigiaX&) = delete;
    VigiaX& operator=(const VigiaX&) = delete;

    bool valido() const { return c_ != nullptr; }
    // The connection's file descriptor: readable when the server has sent something.
    int descriptor() const;

    // Watches for the next process: the windows of the ones before are forgotten.
    void empezar(long long pid);
    // Handles every event come so far. Answers, once, the moment (bench::ahoraNs) at which the
    // server first exposed a top-level window of the process being watched.
    std::optional<long long> atender();

private:
    void vigilar(unsigned ventana);
    bool esDelProceso(unsigned ventana);

    xcb_connection_t* c_ = nullptr;
    unsigned raiz_ = 0;
    unsigned atomoPid_ = 0;
    long long pid_ = 0;
    bool visto_ = false;
    std::optional<long long> mostrada_;
    std::set<unsigned> ventanas_;  // top-level windows being watched
};

}  // namespace bench
