// One key of an ini file, read and written with the Windows profile rules: names without
// regard to case, values trimmed and cut to 254 characters, empty answers for anything
// missing, and writes that keep the rest of the file as it was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/fixture.h"
#include "platform/ini/ini.h"

using namespace ini;
using testing_support::TempFolder;

namespace {

// Texts compared as std::string, so that a failure prints them readably.
std::string u(const QString& s) { return s.toStdString(); }

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The user's configuration folder becomes a temporary one for the test.
        hadXdg_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        oldXdg_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config().toUtf8());
    }
    void TearDown() override {
        if (hadXdg_) qputenv("XDG_CONFIG_HOME", oldXdg_);
        else qunsetenv("XDG_CONFIG_HOME");
    }

    QString config() const { return folder.file("config"); }
    QString fichero(const QString& name = "prueba.ini") const { return folder.file(name); }

    static void escribir(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static std::string leer(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    TempFolder folder;

private:
    bool hadXdg_ = false;
    QByteArray oldXdg_;
};

const QByteArray kFichero =
    "; exportaciones de listados\n"
    "[General]\n"
    "idioma=es\n"
    "\n"
    "[clientes]\n"
    "contador=12\n"
    "path=/home/ana/listados/\n"
    "\n"
    "[Otros]\n"
    "contador=99\n";

}  // namespace

TEST_F(IniTest, MissingOrEmptyGivesAnEmptyText) {
    escribir(fichero(), kFichero + "[vacios]\nnada=\nblancos=    \nsolo\n");
    const struct {
        QString file;
        const char* seccion;
        const char* clave;
    } casos[] = {
        {folder.file("no_existe.ini"), "clientes", "contador"},
        {fichero(), "no_hay", "contador"},
        {fichero(), "clientes", "no_hay"},
        {fichero(), "vacios", "nada"},
        {fichero(), "vacios", "blancos"},
        {fichero(), "vacios", "solo"},
        // A key of another section is not found in this one.
        {fichero(), "General", "contador"},
        // Comments are no keys.
        {fichero(), "General", "; exportaciones de listados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.seccion) + "/" + c.clave);
        EXPECT_EQ(u(leer_ini(c.file, c.seccion, c.clave)), "");
    }
}

TEST_F(IniTest, ReadsTheValueOfItsOwnSectionWithoutRegardToCase) {
    escribir(fichero(), kFichero);
    const struct {
        const char* seccion;
        const char* clave;
        const char* valor;
    } casos[] = {
        {"clientes", "contador", "12"}, {"CLIENTES", "Contador", "12"}, {" clientes ", " contador ", "12"},
        {"otros", "CONTADOR", "99"},     {"clientes", "path", "/home/ana/listados/"}, {"general", "idioma", "es"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.seccion) + "/" + c.clave);
        EXPECT_EQ(u(leer_ini(fichero(), c.seccion, c.clave)), c.valor);
    }
}

TEST_F(IniTest, ValueIsTrimmedUnquotedAndFirstOfItsNameWins) {
    escribir(fichero(), "[a]\n  clave  =   valor con blancos  \t\ncita=\"entre comillas\"\nsimple='x'\n"
                        "media=\"sin cerrar\nclave=segunda\n[A]\notra=1\n");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "clave")), "valor con blancos");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "cita")), "entre comillas");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "simple")), "x");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "media")), "\"sin cerrar");
    // Only the first section of a name is looked at, as the profile reader does.
    EXPECT_EQ(u(leer_ini(fichero(), "a", "otra")), "");
}

TEST_F(IniTest, ALongValueComesBackCutTo254Characters) {
    const QString largo = QString(300, QLatin1Char('x')).replace(0, 10, "0123456789");
    escribir_ini(fichero(), "clientes", "path", largo);
    const QString leido = leer_ini(fichero(), "clientes", "path");
    EXPECT_EQ(leido.size(), 254);
    EXPECT_EQ(u(leido), u(largo.left(254)));
    // The whole value is in the file; only the read is cut.
    EXPECT_NE(leer(fichero()).find(largo.toStdString()), std::string::npos);
    // A value of exactly 254 comes back whole.
    escribir_ini(fichero(), "clientes", "path", largo.left(254));
    EXPECT_EQ(u(leer_ini(fichero(), "clientes", "path")), u(largo.left(254)));
}

TEST_F(IniTest, WriteThenReadGivesTheValueBack) {
    escribir_ini(fichero(), "clientes", "contador", "7");
    EXPECT_EQ(u(leer_ini(fichero(), "clientes", "contador")), "7");
    EXPECT_EQ(leer(fichero()), "[clientes]\ncontador=7\n");
    escribir_ini(fichero(), "clientes", "contador", "8");
    EXPECT_EQ(u(leer_ini(fichero(), "clientes", "contador")), "8");
    escribir_ini(fichero(), "clientes", "path", "/home/josé/listados/");
    EXPECT_EQ(u(leer_ini(fichero(), "clientes", "path")), "/home/josé/listados/");
    EXPECT_EQ(leer(fichero()), "[clientes]\ncontador=8\npath=/home/josé/listados/\n");
}

TEST_F(IniTest, WriteReplacesOnlyItsKeyAndKeepsTheRestOfTheFile) {
    escribir(fichero(), kFichero);
    // The key is found whatever its case and keeps the file's spelling.
    escribir_ini(fichero(), "CLIENTES", "Contador", "13");
    EXPECT_EQ(leer(fichero()),
              "; exportaciones de listados\n[General]\nidioma=es\n\n[clientes]\ncontador=13\n"
              "path=/home/ana/listados/\n\n[Otros]\ncontador=99\n");
    // A new key goes at the end of its section, before the blank line.
    escribir_ini(fichero(), "general", "tema", "claro");
    EXPECT_EQ(leer(fichero()),
              "; exportaciones de listados\n[General]\nidioma=es\ntema=claro\n\n[clientes]\ncontador=13\n"
              "path=/home/ana/listados/\n\n[Otros]\ncontador=99\n");
    // A new section goes at the end of the file.
    escribir_ini(fichero(), "nueva", "x", "1");
    EXPECT_EQ(leer(fichero()),
              "; exportaciones de listados\n[General]\nidioma=es\ntema=claro\n\n[clientes]\ncontador=13\n"
              "path=/home/ana/listados/\n\n[Otros]\ncontador=99\n\n[nueva]\nx=1\n");
    EXPECT_EQ(u(leer_ini(fichero(), "otros", "contador")), "99");
}

TEST_F(IniTest, WriteKeepsLineEndingsAndEncodingOfTheFile) {
    escribir(fichero(), "[clientes]\r\ncontador=1\r\n[otros]\r\nsin_salto=1");
    escribir_ini(fichero(), "clientes", "contador", "2");
    EXPECT_EQ(leer(fichero()), "[clientes]\r\ncontador=2\r\n[otros]\r\nsin_salto=1\r\n");

    // A file written in a Windows code page keeps its bytes.
    escribir(fichero("ansi.ini"), "[clientes]\ncompa\xF1\xED" "a=Espa\xF1" "a\ncontador=1\n");
    escribir_ini(fichero("ansi.ini"), "clientes", "contador", "2");
    EXPECT_EQ(leer(fichero("ansi.ini")), std::string("[clientes]\ncompa\xF1\xED" "a=Espa\xF1" "a\ncontador=2\n"));
    EXPECT_EQ(u(leer_ini(fichero("ansi.ini"), "clientes", "compañía")), "España");
    // A value that code page cannot hold turns the file into UTF-8, losing nothing.
    escribir_ini(fichero("ansi.ini"), "clientes", "moneda", "€");
    EXPECT_EQ(leer(fichero("ansi.ini")), std::string("[clientes]\ncompañía=España\ncontador=2\nmoneda=€\n"));
    EXPECT_EQ(u(leer_ini(fichero("ansi.ini"), "clientes", "compañía")), "España");
    EXPECT_EQ(u(leer_ini(fichero("ansi.ini"), "clientes", "moneda")), "€");

    // A leading byte-order mark stays, and the first section is still found.
    escribir(fichero("bom.ini"), "\xEF\xBB\xBF[clientes]\ncontador=1\n");
    EXPECT_EQ(u(leer_ini(fichero("bom.ini"), "clientes", "contador")), "1");
    escribir_ini(fichero("bom.ini"), "clientes", "contador", "2");
    EXPECT_EQ(leer(fichero("bom.ini")), "\xEF\xBB\xBF[clientes]\ncontador=2\n");
}

// A file in a Windows code page whose only byte that UTF-8 cannot read is overwritten: the
// rest of it must not be read differently afterwards (two code-page characters that happen
// to spell one UTF-8 character stay two).
TEST_F(IniTest, AWriteNeverChangesHowTheRestOfACodePageFileReads) {
    escribir(fichero(), "[s]\nk=\xFF\no=\xC3\xB1\n");
    ASSERT_EQ(u(leer_ini(fichero(), "s", "o")), "\u00C3\u00B1");
    escribir_ini(fichero(), "s", "k", "a");
    EXPECT_EQ(u(leer_ini(fichero(), "s", "k")), "a");
    EXPECT_EQ(u(leer_ini(fichero(), "s", "o")), "\u00C3\u00B1");
}

// A carriage return alone ends a line as a line feed does: a write elsewhere, which ends
// the file's last line with the file's own line break, must not turn it into a value's last
// character or take one away.
TEST_F(IniTest, ACarriageReturnAloneEndsALineBeforeAndAfterAWrite) {
    escribir(fichero(), "[a]\nb=uno\r\rc=dos\r");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "b")), "uno");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "c")), "dos");
    escribir_ini(fichero(), "a", "d", "tres");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "b")), "uno");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "c")), "dos");
    EXPECT_EQ(u(leer_ini(fichero(), "a", "d")), "tres");

    // A file of carriage returns only keeps them.
    escribir(fichero("mac.ini"), "[a]\rb=uno\r");
    escribir_ini(fichero("mac.ini"), "a", "b", "dos");
    EXPECT_EQ(leer(fichero("mac.ini")), "[a]\rb=dos\r");
}

TEST_F(IniTest, ALineBreakInANameOrValueWritesNothing) {
    escribir(fichero(), kFichero);
    escribir_ini(fichero(), "clientes", "path", "/tmp/a\n[clientes]\ncontador=0");
    escribir_ini(fichero(), "clientes", "con\rtador", "1");
    escribir_ini(fichero(), "clien\ntes", "contador", "1");
    EXPECT_EQ(leer(fichero()), kFichero.toStdString());
}

TEST_F(IniTest, BareNameLiesInTheUserConfigurationFolder) {
    EXPECT_EQ(u(rutaIni()), u(QDir(config()).filePath("vortelin.ini")));
    EXPECT_EQ(u(rutaFichero("vortelin.ini")), u(rutaIni()));
    EXPECT_EQ(u(rutaFichero(fichero())), u(fichero()));
    EXPECT_EQ(u(rutaFichero("sub/otro.ini")), "sub/otro.ini");

    // The configuration folder does not exist yet: the first write makes it.
    EXPECT_EQ(u(leer_ini("vortelin.ini", "clientes", "contador")), "");
    escribir_ini("vortelin.ini", "clientes", "contador", "7");
    EXPECT_TRUE(QFileInfo::exists(rutaIni()));
    EXPECT_EQ(u(leer_ini("vortelin.ini", "clientes", "contador")), "7");
    EXPECT_EQ(u(leer_ini(rutaIni(), "CLIENTES", "CONTADOR")), "7");
    // Nothing but the file is left in the folder (no temporary copies).
    EXPECT_EQ(u(QDir(config()).entryList(QDir::Files | QDir::Hidden).join("|")), "vortelin.ini");
}

TEST_F(IniTest, AFileThatCannotBeReadIsNotReplaced) {
    escribir(fichero(), kFichero);
    QFile::setPermissions(fichero(), QFileDevice::WriteOwner);
    QFile probe(fichero());
    if (probe.open(QIODevice::ReadOnly)) {
        QFile::setPermissions(fichero(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        GTEST_SKIP() << "permissions do not stop this user from reading";
    }
    escribir_ini(fichero(), "clientes", "contador", "13");
    QFile::setPermissions(fichero(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(leer(fichero()), kFichero.toStdString());
}
