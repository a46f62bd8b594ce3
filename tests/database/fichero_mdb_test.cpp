// The database file dialog: title, open or save, filter, initial folder and the mode that
// mode 3 leaves behind, with scripted answers.

#include <gtest/gtest.h>

#include "database/fichero_mdb.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"

using namespace database;
using prompts::PromptCall;

namespace {

// Scripted answers that also keep the filter each file dialog was given.
class Respuestas : public prompts::ScriptedPrompts {
public:
    QString openFile(const QString& title, const QString& folder, const QString& filter) override {
        filtros << filter;
        return ScriptedPrompts::openFile(title, folder, filter);
    }
    QString saveFile(const QString& title, const QString& proposedPath, const QString& filter,
                     bool replaces) override {
        filtros << filter;
        return ScriptedPrompts::saveFile(title, proposedPath, filter, replaces);
    }
    QStringList filtros;
};

TEST(FicheroMdb, EachModeHasItsDialogAndTitle) {
    const struct {
        int modo;
        PromptCall::Kind dialogo;
        const char* titulo;
        int modoDespues;
        bool avisaImportando;
    } casos[] = {
        {1, PromptCall::Kind::OpenFile, "Introduzca la Base de Datos (*.MDB) que desea importar proyectos", 1, false},
        {2, PromptCall::Kind::SaveFile, "Introduzca el Destino de la Base de Datos (*.MDB)", 2, false},
        {3, PromptCall::Kind::OpenFile, "Introduzca la Base de Datos (*.MDB)que desea importar componentes", 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        Respuestas r;
        r.answerFile("/datos/catalogo.mdb");
        prompts::mensaje_estado("antes");
        int modo = c.modo;

        EXPECT_EQ(pedir_fichero_mdb(QString(), modo), "/datos/catalogo.mdb");
        EXPECT_EQ(modo, c.modoDespues);
        ASSERT_EQ(r.calls().size(), 1);
        EXPECT_EQ(r.calls()[0].kind, c.dialogo);
        EXPECT_EQ(r.calls()[0].title, QString::fromUtf8(c.titulo));
        // The export adds to a file that exists: its save dialog asks nothing about one.
        EXPECT_FALSE(r.calls()[0].replaces);
        EXPECT_EQ(r.filtros, QStringList({"MDB (*.mdb *.MDB);;Todos (*.*)"}));
        // Mode 3 writes the status text as it is, with no wait suffix.
        EXPECT_EQ(prompts::textoEstado(),
                  c.avisaImportando ? QString("Importando la base de datos, espere por favor") : QString("antes"));
    }
}

TEST(FicheroMdb, TheFolderIsUsedOnlyWhenItHoldsSomething) {
    const struct {
        const char* carpeta;
        const char* pasada;   // the folder the dialog receives
    } casos[] = {
        {"", ""},
        {"    ", ""},
        {"/datos/proyectos", "/datos/proyectos"},
        {" /datos/con blancos ", " /datos/con blancos "},
    };
    for (int modo : {1, 2}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(QString("%1 '%2'").arg(modo).arg(c.carpeta).toStdString());
            Respuestas r;
            int m = modo;
            const QString carpeta = c.carpeta;
            pedir_fichero_mdb(carpeta, m);
            ASSERT_EQ(r.calls().size(), 1);
            EXPECT_EQ(r.calls()[0].text, QString(c.pasada));
            EXPECT_EQ(carpeta, QString(c.carpeta));
        }
    }
}

TEST(FicheroMdb, CancellingAnswersAnEmptyText) {
    Respuestas r;
    int modo = 1;
    r.answerFile("/datos/primera.mdb");
    EXPECT_EQ(pedir_fichero_mdb(QString(), modo), "/datos/primera.mdb");
    for (int m : {1, 2, 3}) {
        SCOPED_TRACE(m);
        modo = m;
        EXPECT_EQ(pedir_fichero_mdb("/datos", modo), QString());
    }
    // A mode the program does not use shows nothing.
    r.clear();
    modo = 7;
    EXPECT_EQ(pedir_fichero_mdb(QString(), modo), QString());
    EXPECT_TRUE(r.calls().isEmpty());
    EXPECT_EQ(modo, 7);
}

}  // namespace
