#include "shell/idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

namespace shell {

namespace {

const QLocale kEspanyol(QLocale::Spanish, QLocale::Spain);

// Texts of Qt's dialogs that Qt's Spanish catalogue does not translate (the file dialog's
// type column) or translates wrongly (a font style); every other text goes on to that
// catalogue.
class TextosQtPendientes : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* /*desambiguacion*/,
                      int /*n*/) const override {
        static const struct {
            const char* contexto;
            const char* texto;
            const char* espanyol;
        } kTextos[] = {
            {"QAbstractFileIconProvider", "Folder", "Carpeta"},
            {"QAbstractFileIconProvider", "File Folder", "Carpeta de archivos"},
            {"QAbstractFileIconProvider", "File", "Archivo"},
            {"QAbstractFileIconProvider", "%1 File", "Archivo %1"},
            {"QAbstractFileIconProvider", "Drive", "Unidad"},
            {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
            {"QAbstractFileIconProvider", "Alias", "Alias"},
            {"QFontDatabase", "Oblique", "Oblicua"},
        };
        if (!contexto || !texto) return {};
        for (const auto& t : kTextos)
            if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(texto, t.texto) == 0)
                return QString::fromUtf8(t.espanyol);
        return {};
    }
};

}  // namespace

void prepararIdioma() {
    // Qt reads the system locale from these variables, LC_ALL first.
    qputenv("LC_ALL", "es_ES.UTF-8");
    qputenv("LANGUAGE", "es_ES:es");
}

void instalarIdioma(QCoreApplication& app) {
    // The C library keeps writing and reading numbers with a point, as files and the
    // database expect; only Qt's own texts follow the Spanish locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(kEspanyol);
    auto* qt = new QTranslator(&app);
    if (qt->load(kEspanyol, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so it is asked first.
    QCoreApplication::installTranslator(new TextosQtPendientes(&app));
}

}  // namespace shell
