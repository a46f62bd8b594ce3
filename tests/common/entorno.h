#pragma once
// An environment variable as one test sets it (or takes it away), put back as it was when the
// object goes.

#include <QByteArray>
#include <QtGlobal>

namespace testing_support {

class ConVariable {
public:
    // Sets `nombre` to `valor`.
    ConVariable(const char* nombre, const QByteArray& valor) : ConVariable(nombre) { qputenv(nombre_, valor); }
    // Takes `nombre` away.
    static ConVariable sin(const char* nombre) {
        ConVariable v(nombre);
        qunsetenv(nombre);
        return v;
    }
    ~ConVariable() {
        if (!nombre_) return;
        if (habia_) qputenv(nombre_, antes_);
        else qunsetenv(nombre_);
    }
    ConVariable(ConVariable&& otra) noexcept : nombre_(otra.nombre_), antes_(otra.antes_), habia_(otra.habia_) {
        otra.nombre_ = nullptr;
    }
    ConVariable(const ConVariable&) = delete;
    ConVariable& operator=(const ConVariable&) = delete;
    ConVariable& operator=(ConVariable&&) = delete;

private:
    explicit ConVariable(const char* nombre)
        : nombre_(nombre), antes_(qgetenv(nombre)), habia_(qEnvironmentVariableIsSet(nombre)) {}

    const char* nombre_;
    QByteArray antes_;
    bool habia_;
};

}  // namespace testing_support
