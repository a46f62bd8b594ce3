#pragma once
// Qt's own Spanish catalogue (qtbase_es), installed for the life of the object as the program
// installs it at start, so that a test sees Qt's dialogs with the texts the user sees.

#include <QTranslator>

namespace testing_support {

class CatalogoQtEspanyol {
public:
    CatalogoQtEspanyol();
    ~CatalogoQtEspanyol();
    CatalogoQtEspanyol(const CatalogoQtEspanyol&) = delete;
    CatalogoQtEspanyol& operator=(const CatalogoQtEspanyol&) = delete;

    // Whether the catalogue was found and installed.
    bool instalado() const { return instalado_; }

private:
    QTranslator traductor_;
    bool instalado_ = false;
};

}  // namespace testing_support
