// The other file of the project import and export: a file that is not a project database is
// refused in Spanish and keeps every byte; an import source is only read, so a read-only one
// serves; an export destination that cannot be written is refused. And the project lists go
// in Spanish order.

#include <gtest/gtest.h>

#include "common/archivos_hostiles.h"
#include "common/fixture.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "projects/almacen.h"
#include "projects/base_exportacion.h"
#include "projects/copia_proyectos.h"

using testing_support::Hostil;
using testing_support::TempFolder;

namespace {

void baseDeProyectos(const QString& ruta) {
    projects::crear_base_exportacion(ruta);
    auto d = db::Database::open(ruta, projects::esquema_exportacion());
    d->insert("Project", db::Record({"Nombre", "Linea", "Codigo"}, {"Obra", 1, "ALINEAR"}));
}

}  // namespace

TEST(ArchivoProyectos, UnArchivoHostilSeRechazaIntactoAlImportarYAlExportar) {
    using M = db::Database::Mode;
    struct Caso {
        Hostil clase;
        M modo;   // ReadOnly: the import's source; Shared: the export's destination
        std::optional<db::ErrorCode> error;
        QString texto;
    };
    const QString sinTabla = QStringLiteral("No se encuentra la tabla 'Project'.");
    const QString codigoPropio = QStringLiteral("no es una base de datos de VORTELIN: contiene desencadenadores o vistas");
    const Caso casos[] = {
        {Hostil::Vacio, M::ReadOnly, db::ErrorCode::WrongFile, QStringLiteral("está vacío")},
        {Hostil::Vacio, M::Shared, db::ErrorCode::WrongFile, QStringLiteral("está vacío")},
        {Hostil::Texto, M::ReadOnly, db::ErrorCode::Damaged, QStringLiteral("no es una base de datos")},
        {Hostil::Texto, M::Shared, db::ErrorCode::Damaged, QStringLiteral("no es una base de datos")},
        {Hostil::OtraBase, M::ReadOnly, db::ErrorCode::UnknownName, sinTabla},
        {Hostil::OtraBase, M::Shared, db::ErrorCode::UnknownName, sinTabla},
        {Hostil::SoloLectura, M::ReadOnly, std::nullopt, QString()},
        {Hostil::SoloLectura, M::Shared, db::ErrorCode::Locked, QStringLiteral("es de sólo lectura")},
        {Hostil::ConDesencadenadores, M::ReadOnly, db::ErrorCode::WrongFile, codigoPropio},
        {Hostil::ConDesencadenadores, M::Shared, db::ErrorCode::WrongFile, codigoPropio},
        {Hostil::ConVista, M::ReadOnly, db::ErrorCode::WrongFile, codigoPropio},
        {Hostil::ConVista, M::Shared, db::ErrorCode::WrongFile, codigoPropio},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.clase) << (c.modo == M::Shared ? " destino" : " origen"));
        TempFolder carpeta;
        const QString ruta = carpeta.file("otra.mdb");
        const testing_support::ArchivoEnPrueba archivo(c.clase, ruta, &baseDeProyectos);
        if (!archivo.valido()) GTEST_SKIP() << "no read-only file can be made here";
        try {
            // The export makes its file only where none exists, then opens it; the import opens.
            if (c.modo == M::Shared) projects::crear_base_exportacion(ruta);
            const auto otra = projects::abrir_base_proyectos(ruta, c.modo);
            EXPECT_FALSE(c.error.has_value()) << "opened";
            EXPECT_EQ(projects::nombres_distintos(*otra), QStringList({"Obra"}));
        } catch (const db::Error& e) {
            ASSERT_TRUE(c.error.has_value()) << e.text().toStdString();
            EXPECT_EQ(e.code(), *c.error) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(c.texto)) << e.text().toStdString();
        }
        archivo.comprobarIntacto();
    }
}

TEST(ArchivoProyectos, LosNombresVanEnOrdenEspanyolSinMirarMayusculas) {
    testing_support::SampleDatabase muestra;
    db::Database& base = muestra.db();
    base.exec("DELETE FROM {Project}");
    for (const char* n : {"Zeta", "obra", "ñu", "Nube", "abeto", "Ábaco"})
        base.insert("Project", db::Record({"Nombre", "Linea"}, {QString::fromUtf8(n), 1}));
    const QStringList esperado = {"Ábaco", "abeto", "Nube", "ñu", "obra", "Zeta"};
    EXPECT_EQ(projects::nombres_proyectos(base), esperado);
    EXPECT_EQ(projects::nombres_distintos(base), esperado);
    // A name that differs only in letter case is the same project for the table.
    EXPECT_THROW(base.insert("Project", db::Record({"Nombre", "Linea"}, {QStringLiteral("ÑU"), 1})), db::Error);
    EXPECT_TRUE(projects::mismo_nombre(QStringLiteral("ÑU"), QStringLiteral("ñu")));
    EXPECT_FALSE(projects::mismo_nombre(QStringLiteral("Ábaco"), QStringLiteral("abaco")));
}
