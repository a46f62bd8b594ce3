/*
 * Keeps Qt's Spanish qtbase translator installed for the object's lifetime.
 */
#include "common/catalogo_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace testing_support {

CatalogoQtEspanyol::CatalogoQtEspanyol() {
    // Installing is tried only after a successful load; the destructor removes the translator only
    // when both steps succeeded.
    instalado_ = traductor_.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&traductor_);
}

CatalogoQtEspanyol::~CatalogoQtEspanyol() {
    if (instalado_) QCoreApplication::removeTranslator(&traductor_);
}

}  // namespace testing_support
