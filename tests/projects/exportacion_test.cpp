// The project manager's export and import faces: the selection list and its column "Exp.", the
// export to a new and to an existing file, the import from files of both generations, and the
// files that are refused.

#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

#include "common/archivos_hostiles.h"
#include "common/disco_de_prueba.h"
#include "common/entorno.h"
#include "common/proceso_hijo.h"
#include "common/prompts_con_accion.h"
#include "database/layout.h"
#include "fakes.h"
#include "platform/db/database.h"
#include "platform/files/carpeta_temporal.h"
#include "platform/prompts/scripted_prompts.h"
#include "platform/prompts/status.h"
#include "projects/almacen.h"
#include "projects/base_exportacion.h"
#include "projects/copia_proyectos.h"
#include "projects/filas_copia.h"
#include "projects/ventanas.h"

using namespace projects_test;
using projects::Project;
using testing_support::TempFolder;

namespace {

const QString kTabla = QStringLiteral("Project");
const QString kExito = QStringLiteral("Operación realizada con éxito.");
const QString kPrefijoError = QStringLiteral("Ha habido un error : ");

// The fields a copy carries, in a fixed order, as text ("NULL" for an empty field).
const QStringList kCamposCopia = {"Nombre", "Linea", "Empresa", "Codigo", "Pos_x", "Pos_y", "Fila",
                                  "Columna", "Escalar", "Descripcion", "Escalar1", "Cantidad"};

QList<QStringList> filas(const db::Database& base, const QString& nombre, const QStringList& campos = kCamposCopia) {
    QList<QStringList> salida;
    for (const auto& r : base.select(QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? "
                                                    "ORDER BY {Project.Linea}"),
                                     {nombre})) {
        QStringList valores;
        for (const QString& c : campos) {
            const QVariant v = r.value(c);
            valores << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        salida << valores;
    }
    return salida;
}

QByteArray contenido(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QDateTime ahoraEnSegundos() {
    QDateTime t = QDateTime::currentDateTime();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

// A project database of the first generation: its table Project without Descripcion,
// Escalar1, Cantidad, Tipo and Coste.
const db::Schema& esquemaAntiguo() {
    static const db::Schema s({db::TableDef{
        QStringLiteral("Project"),
        {db::FieldDef{"Nombre", db::Kind::Text, 30, true}, db::FieldDef{"Linea", db::Kind::Integer, 0, true},
         db::FieldDef{"Empresa", db::Kind::Text, 3}, db::FieldDef{"Codigo", db::Kind::Text, 12},
         db::FieldDef{"Pos_x", db::Kind::Integer}, db::FieldDef{"Pos_y", db::Kind::Integer},
         db::FieldDef{"Fecha", db::Kind::DateTime}, db::FieldDef{"Fila", db::Kind::Integer},
         db::FieldDef{"Columna", db::Kind::Integer}, db::FieldDef{"Escalar", db::Kind::Integer}},
        {db::IndexDef{"PrimaryKey", {"Nombre", "Linea"}, true, true}}}});
    return s;
}

class Exportacion : public ::testing::Test {
protected:
    void SetUp() override {
        guardar(QStringLiteral("Alfa"), QStringLiteral("XYZ"));
        guardar(QStringLiteral("Beta"), QStringLiteral("ENX"));
        anyadirFila(base(), QStringLiteral("*Alfa"), 1, QStringLiteral("VA"),
                    {{"Descripcion", "Obra"}, {"Tipo", "Mano de obra"}, {"Cantidad", 2}, {"Coste", 12.5}});
        // The rows another project manager has in the work table.
        for (const char* n : {"Alfa", "Beta"})
            base().insert(QStringLiteral("ImpExp_Project"),
                          db::Record({"Usuario", "Nombre", "Activa"}, {QStringLiteral("Us_otro"), QString(n),
                                                                       QStringLiteral("Sí")}));
    }
    void TearDown() override { projects::cerrar_gestor(); }

    db::Database& base() { return app.base_datos(); }
    board::EstadoPrograma& estado() { return app.estado(); }

    void guardar(const QString& nombre, const QString& empresa) {
        projects::DatosGrabacion d = datosEjemplo();
        d.nombre = nombre;
        d.empresa = empresa;
        ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), d));
    }

    Project* caraExportar() {
        projects::mnu_Exportar_Click(app);
        return Project::instancia();
    }

    Project* caraImportar(const QString& ruta, int tipo) {
        prompts.answerFile(ruta);
        if (tipo == 2) projects::mnu_importar_Click(app);
        else projects::mnu_importar2_Click(app);
        return Project::instancia();
    }

    // The list as "name|mark" per row.
    static QStringList lista(Project* g) {
        QStringList l;
        for (int r = 0; r < g->Grid1()->rowCount(); ++r) {
            const auto* a = g->Grid1()->item(r, 0);
            const auto* b = g->Grid1()->item(r, 1);
            l << (a ? a->text() : QString()) + QLatin1Char('|') + (b ? b->text() : QString());
        }
        return l;
    }

    static void pulsarCelda(Project* g, int fila, int columna) {
        g->Grid1()->setCurrentCell(fila, columna);
        g->Grid1_Click();
    }

    static void marcar(Project* g, const QString& nombre) {
        for (int r = 0; r < g->Grid1()->rowCount(); ++r)
            if (g->Grid1()->item(r, 0) && g->Grid1()->item(r, 0)->text() == nombre) {
                pulsarCelda(g, r, 1);
                return;
            }
        ADD_FAILURE() << "no listed: " << nombre.toStdString();
    }

    // The selection rows of a tag as "name|mark", in stored order.
    QStringList seleccion(const QString& etiqueta) {
        QStringList l;
        for (const auto& [n, a] : projects::filas_seleccion(base(), etiqueta)) l << n + QLatin1Char('|') + a;
        return l;
    }

    void exportarA(Project* g, const QString& ruta) {
        prompts.answerFile(ruta);
        g->Command3D1(6)->click();
    }

    // An export database at `ruta` holding the given projects' rows.
    void baseExportacion(const QString& ruta, const QList<QPair<QString, QString>>& proyectos) {
        projects::crear_base_exportacion(ruta);
        auto otra = db::Database::open(ruta, projects::esquema_exportacion());
        for (const auto& [nombre, codigo] : proyectos)
            for (int linea = 1; linea <= 2; ++linea)
                otra->insert(kTabla, db::Record({"Nombre", "Linea", "Empresa", "Codigo", "Pos_x", "Fecha",
                                                 "Descripcion", "Escalar1", "Cantidad", "Tipo"},
                                                {nombre, linea, QStringLiteral("ENX"), codigo, 10 * linea,
                                                 QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                                                 QStringLiteral("texto %1").arg(linea), 7, 255, QStringLiteral("Arial")}));
    }

    // A folder inside `otros` whose path is longer than 490 bytes: a file in it with a name of
    // 20 passes SQLite's longest path (504 bytes), though not the system's.
    QString carpetaHonda() {
        QString honda = otros.path();
        while (honda.toUtf8().size() < 490) honda += QLatin1Char('/') + QString(60, QLatin1Char('h'));
        EXPECT_TRUE(QDir().mkpath(honda));
        return honda;
    }

    // A folder inside `dentro` (`otros` by default) whose whole path, links resolved, is `bytes`
    // long.
    QString carpetaDeLargo(int bytes, const QString& dentro = QString()) {
        const QString real = QFileInfo(dentro.isEmpty() ? otros.path() : dentro).canonicalFilePath();
        QString carpeta = real;
        while (carpeta.toUtf8().size() + 1 + 60 < bytes) carpeta += QLatin1Char('/') + QString(59, QLatin1Char('h'));
        carpeta += QLatin1Char('/') + QString(bytes - carpeta.toUtf8().size() - 1, QLatin1Char('c'));
        EXPECT_EQ(carpeta.toUtf8().size(), bytes);
        EXPECT_TRUE(QDir().mkpath(carpeta));
        return carpeta;
    }

    QList<QStringList> todoProject() {
        QList<QStringList> t;
        for (const auto& r : base().rows(kTabla)) {
            QStringList v;
            for (const auto& x : r.values()) v << (x.isNull() ? QStringLiteral("NULL") : x.toString());
            t << v;
        }
        return t;
    }

    // Every entry of a folder, folders included.
    static QStringList entradas(const QString& carpeta) {
        return QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                       QDir::Name);
    }

    testing_support::PromptsConAccion prompts;
    AplicacionFalsa app;
    TempFolder otros;
    // The system's temporary folder of these tests, where an export makes a folder of its own
    // when it needs one.
    TempFolder temporales;
    testing_support::ConVariable tmpdir{"TMPDIR", QFile::encodeName(temporales.path())};
};

}  // namespace

TEST_F(Exportacion, LaCaraDeExportarListaLosProyectosDeLaBasePrincipal) {
    Project* g = caraExportar();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(g->exportando());
    EXPECT_TRUE(g->Frame3D1(0)->isHidden());
    EXPECT_FALSE(g->Frame3D1(1)->isHidden());
    EXPECT_TRUE(g->Label2()->isHidden());
    EXPECT_TRUE(g->Text1()->isHidden());
    EXPECT_FALSE(g->Label3()->isHidden());
    EXPECT_EQ(g->Label3()->text(), QStringLiteral("Seleccione los proyectos que desee exportar"));
    EXPECT_FALSE(g->Command3D1(6)->isHidden());
    EXPECT_EQ(g->Command3D1(6)->text(), QStringLiteral("&exportar"));
    EXPECT_TRUE(g->Command3D1(8)->isHidden());
    for (int i : {2, 4, 5}) EXPECT_TRUE(g->Command3D1(i)->isHidden()) << i;
    EXPECT_TRUE(g->Text2()->isHidden());
    EXPECT_EQ(g->Label1()->text(), QStringLiteral("Exportar"));
    EXPECT_FALSE(app.principal().marca(board::VentanaPrincipal::Marca::Proyecto));

    ASSERT_EQ(g->Grid1()->columnCount(), 2);
    EXPECT_EQ(g->Grid1()->horizontalHeaderItem(0)->text(), QStringLiteral("Código de Proyecto"));
    EXPECT_EQ(g->Grid1()->horizontalHeaderItem(1)->text(), QStringLiteral("Exp."));
    EXPECT_EQ(lista(g), QStringList({"Alfa|No", "Beta|No", "|"}));
    // The variable-component rows are in the work table but not in the list.
    EXPECT_EQ(seleccion(g->usuario_temporal()), QStringList({"*Alfa|No", "Alfa|No", "Beta|No"}));
    EXPECT_EQ(seleccion(QStringLiteral("Us_otro")), QStringList({"Alfa|Sí", "Beta|Sí"}));

    // A second listing replaces the first, marks included.
    marcar(g, QStringLiteral("Beta"));
    g->llenar_rejilla(2);
    EXPECT_EQ(lista(g), QStringList({"Alfa|No", "Beta|No", "|"}));
    EXPECT_EQ(seleccion(g->usuario_temporal()).size(), 3);

    // "Cancelar" of the face closes the window and its selection rows go.
    const QString etiqueta = g->usuario_temporal();
    g->Command3D1(7)->click();
    EXPECT_EQ(Project::instancia(), nullptr);
    EXPECT_TRUE(seleccion(etiqueta).isEmpty());
    EXPECT_EQ(seleccion(QStringLiteral("Us_otro")).size(), 2);
}

TEST_F(Exportacion, LaColumnaExpAlternaLaMarca) {
    Project* g = caraExportar();
    const QString etiqueta = g->usuario_temporal();
    base().exec(QStringLiteral("UPDATE {ImpExp_Project} SET {ImpExp_Project:Activa} = NULL WHERE "
                               "{ImpExp_Project.Usuario} = ? AND {ImpExp_Project.Nombre} = 'Beta'"),
                {etiqueta});
    struct Caso {
        const char* que;
        int fila, columna;
        QStringList lista, seleccion;
    } casos[] = {
        {"un nombre en la columna 0 no cambia", 0, 0, {"Alfa|No", "Beta|No", "|"}, {"*Alfa|No", "Alfa|No", "Beta|"}},
        {"No pasa a Sí", 0, 1, {"Alfa|Sí", "Beta|No", "|"}, {"*Alfa|No", "Alfa|Sí", "Beta|"}},
        {"Sí vuelve a No", 0, 1, {"Alfa|No", "Beta|No", "|"}, {"*Alfa|No", "Alfa|No", "Beta|"}},
        {"un valor vacío pasa a Sí", 1, 1, {"Alfa|No", "Beta|Sí", "|"}, {"*Alfa|No", "Alfa|No", "Beta|Sí"}},
        {"la fila vacía del final no cambia nada", 2, 1, {"Alfa|No", "Beta|Sí", "|"}, {"*Alfa|No", "Alfa|No", "Beta|Sí"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pulsarCelda(g, c.fila, c.columna);
        EXPECT_EQ(lista(g), c.lista);
        EXPECT_EQ(seleccion(etiqueta), c.seleccion);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(seleccion(QStringLiteral("Us_otro")), QStringList({"Alfa|Sí", "Beta|Sí"}));
    EXPECT_EQ(prompts::textoEstado(),
              QStringLiteral("Haga click con el ratón para indicar si desea o no Imp. / Exp. el proyecto. "));
}

TEST_F(Exportacion, UnaMarcaQueNoSePuedeGuardarLoDice) {
    Project* g = caraExportar();
    QSqlQuery q(base().connection());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TEMP TRIGGER no_cambiar BEFORE UPDATE ON \"ImpExp_Project\" "
                                      "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END")));
    pulsarCelda(g, 0, 1);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No puede actualizar este registro en este momento.")});
    EXPECT_EQ(lista(g).first(), QStringLiteral("Alfa|No"));
}

TEST_F(Exportacion, ExportarSinMarcarNadaNoCreaElFichero) {
    Project* g = caraExportar();
    const QString etiqueta = g->usuario_temporal();
    const QString ruta = otros.file(QStringLiteral("salida.mdb"));
    exportarA(g, ruta);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Tiene que indicar algún proyecto para Exportar.")});
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(Project::instancia(), nullptr);
    EXPECT_TRUE(seleccion(etiqueta).isEmpty());
    EXPECT_EQ(seleccion(QStringLiteral("Us_otro")).size(), 2);
}

TEST_F(Exportacion, UnDestinoCanceladoDejaLaCaraAbierta) {
    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    exportarA(g, QString());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(Project::instancia(), g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(lista(g), QStringList({"Alfa|Sí", "Beta|No", "|"}));
    EXPECT_TRUE(QDir(otros.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Exportacion, ExportarAUnFicheroNuevo) {
    QDir(otros.path()).mkdir(QStringLiteral("con.punto"));
    struct Caso {
        const char* elegido;
        const char* creado;
    } casos[] = {
        {"salida.mdb", "salida.mdb"},
        {"salida", "salida.MDB"},
        // A point anywhere in the path: nothing is added.
        {"con.punto/salida", "con.punto/salida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.elegido);
        prompts.clear();
        estado().tipo_importacion = 1;
        Project* g = caraExportar();
        marcar(g, QStringLiteral("Alfa"));
        const QDateTime antes = ahoraEnSegundos();
        exportarA(g, otros.file(QString::fromLatin1(c.elegido)));
        const QDateTime despues = ahoraEnSegundos();

        ASSERT_EQ(prompts.calls().size(), 2);
        EXPECT_EQ(prompts.calls()[0].kind, prompts::PromptCall::Kind::SaveFile);
        EXPECT_EQ(prompts.calls()[0].title, QStringLiteral("Introduzca el Destino de la Base de Datos (*.MDB)"));
        EXPECT_EQ(prompts.messages(), QStringList{kExito});
        EXPECT_EQ(estado().tipo_importacion, 2);
        EXPECT_EQ(Project::instancia(), nullptr);
        EXPECT_EQ(prompts::textoEstado(), QStringLiteral("Listo"));

        const QString ruta = otros.file(QString::fromLatin1(c.creado));
        ASSERT_TRUE(QFile::exists(ruta));
        const auto otra = projects::abrir_base_proyectos(ruta);
        EXPECT_EQ(filas(*otra, QStringLiteral("Alfa")), filas(base(), QStringLiteral("Alfa")));
        EXPECT_EQ(otra->rowCount(kTabla), filas(base(), QStringLiteral("Alfa")).size());
        for (const auto& r : otra->rows(kTabla)) {
            // "Times New Roman" does not fit the file's Tipo of 8 characters; the annotation's
            // format rows carry the name.
            EXPECT_TRUE(r.isNull(QStringLiteral("Tipo")));
            const QDateTime fecha = r.date(QStringLiteral("Fecha"));
            EXPECT_TRUE(fecha >= antes && fecha <= despues) << fecha.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST_F(Exportacion, ExportarAUnFicheroQueYaTieneElProyecto) {
    using B = prompts::Button;
    struct Caso {
        const char* que;
        QList<B> respuestas;
        QString mensaje;
        bool alfaNuevo, betaNuevo;
    } casos[] = {
        {"No y No: nada cambia", {B::No, B::No}, kExito, false, false},
        {"Sí y Sí: se sustituyen enteros", {B::Yes, B::Yes}, kExito, true, true},
        {"Cancelar en el primero: nada copiado", {B::Cancel}, QStringLiteral("Se ha cancelado la Exportación"), false, false},
        {"Sí y luego Cancelar: queda lo copiado", {B::Yes, B::Cancel}, QStringLiteral("Se ha cancelado la Exportación"),
         true, false},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        prompts.clear();
        const QString ruta = otros.file(QStringLiteral("existente%1.mdb").arg(++n));
        // "ALFA" differs from "Alfa" only in letter case: the same project for the key.
        baseExportacion(ruta, {{QStringLiteral("ALFA"), QStringLiteral("VIEJO")},
                               {QStringLiteral("Beta"), QStringLiteral("VIEJO")},
                               {QStringLiteral("Gamma"), QStringLiteral("VIEJO")},
                               {QStringLiteral("*ALFA"), QStringLiteral("VAR")}});
        QList<QStringList> gammaAntes;
        {
            const auto otra = projects::abrir_base_proyectos(ruta);
            gammaAntes = filas(*otra, QStringLiteral("Gamma"));
        }

        Project* g = caraExportar();
        marcar(g, QStringLiteral("Alfa"));
        marcar(g, QStringLiteral("Beta"));
        for (B b : c.respuestas) prompts.answer(b);
        exportarA(g, ruta);

        ASSERT_EQ(prompts.questions().size(), c.respuestas.size());
        const prompts::PromptCall& q = prompts.calls()[1];
        EXPECT_EQ(q.text, QStringLiteral("¿Desea Sobreescribir el proyecto Alfa?"));
        EXPECT_EQ(q.title, QStringLiteral("Exportar Proyectos SELVANE"));
        EXPECT_EQ(q.buttons, prompts::Buttons::YesNoCancel);
        EXPECT_EQ(q.defaultButton, B::No);
        EXPECT_EQ(q.icon, prompts::Icon::Question);
        if (c.respuestas.size() > 1) {
            EXPECT_EQ(prompts.questions()[1], QStringLiteral("¿Desea Sobreescribir el proyecto Beta?"));
        }
        EXPECT_EQ(prompts.messages(), QStringList{c.mensaje});
        EXPECT_EQ(Project::instancia(), nullptr);

        const auto otra = projects::abrir_base_proyectos(ruta);
        const auto alfa = filas(*otra, QStringLiteral("Alfa"), {"Nombre", "Codigo"});
        if (c.alfaNuevo) {
            EXPECT_EQ(filas(*otra, QStringLiteral("Alfa")), filas(base(), QStringLiteral("Alfa")));
        } else {
            EXPECT_EQ(alfa, QList<QStringList>({{"ALFA", "VIEJO"}, {"ALFA", "VIEJO"}}));
        }
        // The destination's own variable components stay, whatever happened to the project:
        // they never travel with an export.
        EXPECT_EQ(filas(*otra, QStringLiteral("*Alfa"), {"Nombre", "Codigo"}),
                  QList<QStringList>({{"*ALFA", "VAR"}, {"*ALFA", "VAR"}}));
        if (c.betaNuevo) {
            EXPECT_EQ(filas(*otra, QStringLiteral("Beta")), filas(base(), QStringLiteral("Beta")));
        } else {
            EXPECT_EQ(filas(*otra, QStringLiteral("Beta"), {"Codigo"}), QList<QStringList>({{"VIEJO"}, {"VIEJO"}}));
        }
        EXPECT_EQ(filas(*otra, QStringLiteral("Gamma")), gammaAntes);
    }
}

// A new file is exported to whatever the length of its name, up to the longest the file system
// takes, and whatever the length of its path, up to the longest SQLite opens (504 bytes): it is
// made and filled under a working name with room for SQLite's journal beside it, and only then
// takes its own; the working name's characters are the program's, and stand in the way of no
// path that the final name fits. Where no file can be made, the message says why; either way the
// folder holds nothing else afterwards, no working file and no journal.
TEST_F(Exportacion, UnFicheroNuevoSeExportaConCualquierNombreQueAdmitaElSistemaOSeDicePorQueNo) {
    const QString cerrada = otros.file(QStringLiteral("cerrada"));
    const QString noExiste = otros.file(QStringLiteral("no_existe"));
    const QString honda = carpetaHonda();
    // Paths of 504 and 498 bytes with names shorter than 24 bytes, and one of 505.
    const QString para504 = carpetaDeLargo(504 - 1 - 10);
    const QString para498 = carpetaDeLargo(498 - 1 - 10);
    const QString para504y23 = carpetaDeLargo(504 - 1 - 23);
    const QString para505 = carpetaDeLargo(505 - 1 - 10);
    ASSERT_TRUE(QDir().mkpath(cerrada));
    const auto nombre = [](int largo) { return QString(largo - 4, QLatin1Char('n')) + QStringLiteral(".mdb"); };
    struct Caso {
        const char* que;
        QString carpeta;
        int largo;
        QString motivo;   // empty: exported
    } casos[] = {
        {"nombre de 240", otros.path(), 240, {}},
        {"nombre de 241", otros.path(), 241, {}},
        {"nombre de 247", otros.path(), 247, {}},
        {"nombre de 250", otros.path(), 250, {}},
        {"nombre de 255", otros.path(), 255, {}},
        {"nombre de 256", otros.path(), 256,
         QStringLiteral("El nombre del archivo es demasiado largo para el sistema de archivos.")},
        {"ruta demasiado larga", honda, 20, QStringLiteral("La ruta del archivo es demasiado larga.")},
        {"nombre corto en una ruta de 504", para504, 10, {}},
        {"nombre corto en una ruta de 498", para498, 10, {}},
        {"nombre de 23 en una ruta de 504", para504y23, 23, {}},
        {"ruta de 505", para505, 10, QStringLiteral("La ruta del archivo es demasiado larga.")},
        {"carpeta sin escritura", cerrada, 20,
         QStringLiteral("No tiene permiso para escribir en la carpeta '%1'.").arg(cerrada)},
        {"carpeta que no existe", noExiste, 20, QStringLiteral("No se encuentra la carpeta '%1'.").arg(noExiste)},
    };
    testing_support::SinEscritura sello(cerrada);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.carpeta == cerrada && !sello.valido()) {
            std::printf("no read-only folder can be made here: the case \"%s\" is left out\n", c.que);
            continue;
        }
        prompts.clear();
        const QString ruta = QDir(c.carpeta).filePath(nombre(c.largo));
        const QStringList antes = testing_support::archivosDe(c.carpeta);
        Project* g = caraExportar();
        marcar(g, QStringLiteral("Alfa"));
        exportarA(g, ruta);
        EXPECT_EQ(Project::instancia(), nullptr);
        if (c.motivo.isEmpty()) {
            EXPECT_EQ(prompts.messages(), QStringList{kExito});
            EXPECT_EQ(testing_support::archivosDe(c.carpeta), QStringList(antes) << nombre(c.largo));
            // The file reads back as an import reads it.
            try {
                const auto otra = projects::abrir_base_proyectos(ruta);
                EXPECT_EQ(filas(*otra, QStringLiteral("Alfa")), filas(base(), QStringLiteral("Alfa")));
            } catch (const db::Error& e) {
                ADD_FAILURE() << e.text().toStdString();
            }
        } else {
            EXPECT_EQ(prompts.messages(),
                      QStringList{kPrefijoError + QStringLiteral("No se pudo crear la base de datos de exportación "
                                                                 "'%1': %2")
                                                      .arg(ruta, c.motivo)});
            EXPECT_EQ(testing_support::archivosDe(c.carpeta), antes);
        }
    }
}

// An export killed while it worked in a temporary folder of its own leaves that folder, with a
// copy of the projects. Every export (to a new file, whether it needs a folder of its own or
// not, and into a file that exists) and every import, through either entry, clears every such
// folder that nothing holds any longer, and leaves none of its own, not even while its closing
// message is up; the folder of an export going on meanwhile (here, in this same program) stays.
TEST_F(Exportacion, CadaExportacionEImportacionQuitaLasCarpetasTemporalesDeLasCortadas) {
    const auto dejada = [this](const QString& nombre) {
        const QString c = temporales.file(nombre);
        EXPECT_TRUE(QDir().mkpath(c));
        for (const char* f : {"exportacion.mdb", "exportacion.mdb-journal"}) {
            QFile archivo(QDir(c).filePath(QString::fromLatin1(f)));
            EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
            archivo.write("proyectos");
        }
        return c;
    };
    files::CarpetaTemporal enCurso;
    ASSERT_TRUE(enCurso.valida());
    QFile(enCurso.archivo(QStringLiteral("exportacion.mdb"))).open(QIODevice::WriteOnly);
    const QString propia = QFileInfo(enCurso.ruta()).fileName();

    const QString existente = otros.file(QStringLiteral("existente.mdb"));
    projects::crear_base_exportacion(existente);
    const QString origen = otros.file(QStringLiteral("origen.mdb"));
    baseExportacion(origen, {{QStringLiteral("Delta"), QStringLiteral("SL270/1K")}});
    enum class Obra { Exportar, Importar, ImportarPrimeraEntrada };
    struct Caso {
        const char* que;
        Obra obra;
        QString ruta;
    } casos[] = {
        {"exportar a un nombre corto en una ruta corta", Obra::Exportar, otros.file(QStringLiteral("salida.mdb"))},
        {"exportar a un nombre corto en una ruta de 498", Obra::Exportar,
         QDir(carpetaDeLargo(498 - 1 - 10)).filePath(QStringLiteral("salida.mdb"))},
        {"exportar a un archivo que ya existe", Obra::Exportar, existente},
        {"importar", Obra::Importar, origen},
        {"importar por la otra entrada", Obra::ImportarPrimeraEntrada, origen},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        prompts.clear();
        projects::borrar_proyecto(base(), QStringLiteral("Delta"));
        dejada(QStringLiteral("VORTELIN-aB3xY9"));
        dejada(QStringLiteral("VORTELIN-000000"));
        QStringList antes = {"VORTELIN-000000", "VORTELIN-aB3xY9", propia};
        antes.sort();
        ASSERT_EQ(entradas(temporales.path()), antes);

        // What the temporary folder holds while the user reads how the copy ended.
        QStringList alAvisar;
        prompts.al_avisar = [&] { alAvisar = entradas(temporales.path()); };
        const QString proyecto = c.obra == Obra::Exportar ? QStringLiteral("Alfa") : QStringLiteral("Delta");
        if (c.obra == Obra::Exportar) {
            Project* g = caraExportar();
            marcar(g, proyecto);
            exportarA(g, c.ruta);
        } else {
            Project* g = caraImportar(c.ruta, c.obra == Obra::Importar ? 2 : 1);
            ASSERT_NE(g, nullptr);
            marcar(g, proyecto);
            g->Command3D1(8)->click();
        }
        prompts.al_avisar = nullptr;

        EXPECT_EQ(prompts.messages(), QStringList{kExito});
        EXPECT_EQ(alAvisar, QStringList{propia});
        EXPECT_EQ(entradas(temporales.path()), QStringList{propia});
        EXPECT_TRUE(QFileInfo::exists(enCurso.archivo(QStringLiteral("exportacion.mdb"))));
        EXPECT_EQ(filas(*projects::abrir_base_proyectos(c.ruta), proyecto), filas(base(), proyecto));
    }
}

// When a disk or the temporary folder stands in the way of an export to a new file, the message
// names the folder at fault and says what is wrong with it, in Spanish: a disk that is full
// where the file is made (beside its name, or in the temporary folder where a short name in a
// path of about 500 bytes is made), where its projects are written or where it is put at last;
// a temporary folder that cannot be written or is not there. Nothing is left behind in either
// folder, and no folder is made anywhere else in place of the temporary one.
TEST_F(Exportacion, UnDiscoOUnaCarpetaTemporalQueFallanSeNombranConSuMotivo) {
    using Disco = testing_support::DiscoDePrueba;
    // A project of thousands of rows (its annotations), that a nearly full disk cannot hold.
    {
        board::BoardModel grande = ejemplo();
        const int primera = grande.texto_maximo() + 1;
        for (int i = primera; i < primera + 100; ++i) {
            board::Anotacion& a = grande.crear_texto(i);
            a.texto = QString(1000, QLatin1Char('g'));
            grande.cuadros_usados(i) = 1;
        }
        projects::DatosGrabacion d = datosEjemplo();
        d.nombre = QStringLiteral("Grande");
        ASSERT_TRUE(projects::grabar_proyecto(base(), grande, d));
    }
    const QString noCopiado = QStringLiteral("\nNo se ha copiado ningún proyecto.");
    const QString noCreada = QStringLiteral("No se pudo crear la base de datos de exportación '%1': ");
    // Where a case's disks are mounted: the destination's folder and the temporary one.
    struct Sitio {
        QString destino, temporal;
        std::vector<std::unique_ptr<Disco>> discos;
        std::unique_ptr<testing_support::SinEscritura> sello;
        bool valido = true;
        void montar(const QString& carpeta, Disco::Clase clase, const std::function<void()>& preparar = {},
                    int libres = 0) {
            EXPECT_TRUE(QDir().mkpath(carpeta));
            discos.push_back(std::make_unique<Disco>(carpeta, clase, preparar, libres));
            valido = valido && discos.back()->valido();
        }
    };
    struct Caso {
        const char* que;
        const char* proyecto;
        std::function<void(Sitio&, const QString& base)> preparar;
        // The reason; whether "No se pudo crear la base de datos de exportación '<ruta>': " comes
        // before it, and "No se ha copiado ningún proyecto." after it.
        std::function<QString(const Sitio&)> motivo;
        bool alCrear;
        bool sigue;
    } casos[] = {
        {"disco lleno al crear el fichero junto a su nombre", "Alfa",
         [](Sitio& s, const QString& b) {
             s.destino = b + QStringLiteral("/lleno");
             s.montar(s.destino, Disco::Clase::Lleno);
         },
         [](const Sitio& s) { return QStringLiteral("No queda espacio en el disco de la carpeta '%1'.").arg(s.destino); },
         true, false},
        {"disco lleno al escribir los proyectos", "Grande",
         [](Sitio& s, const QString& b) {
             s.destino = b + QStringLiteral("/casi_lleno");
             s.montar(s.destino, Disco::Clase::Lleno, {}, 48 * 1024);
         },
         [](const Sitio& s) { return QStringLiteral("No queda espacio en el disco de la carpeta '%1'.").arg(s.destino); },
         false, true},
        {"disco lleno al poner en su sitio el fichero hecho aparte", "Alfa",
         [this](Sitio& s, const QString& b) {
             // A short name in a path of 498 bytes, on the full disk.
             const QString disco = b + QStringLiteral("/l");
             s.montar(disco, Disco::Clase::Lleno, [&] { s.destino = carpetaDeLargo(498 - 1 - 10, disco); });
         },
         [](const Sitio& s) { return QStringLiteral("No queda espacio en el disco de la carpeta '%1'.").arg(s.destino); },
         true, true},
        {"carpeta temporal llena", "Alfa",
         [this](Sitio& s, const QString& b) {
             s.destino = carpetaDeLargo(498 - 1 - 10);
             s.temporal = b + QStringLiteral("/temporal");
             s.montar(s.temporal, Disco::Clase::Lleno);
         },
         [](const Sitio& s) {
             return QStringLiteral("No queda espacio en el disco de la carpeta temporal '%1'.").arg(s.temporal);
         },
         true, false},
        {"carpeta temporal de solo lectura", "Alfa",
         [this](Sitio& s, const QString& b) {
             s.destino = carpetaDeLargo(498 - 1 - 10);
             s.temporal = b + QStringLiteral("/temporal");
             s.montar(s.temporal, Disco::Clase::SoloLectura);
         },
         [](const Sitio& s) {
             return QStringLiteral("No se puede escribir en la carpeta temporal '%1': el disco es de sólo lectura.")
                 .arg(s.temporal);
         },
         true, false},
        {"carpeta temporal sin permiso", "Alfa",
         [this](Sitio& s, const QString& b) {
             s.destino = carpetaDeLargo(498 - 1 - 10);
             s.temporal = b + QStringLiteral("/temporal");
             EXPECT_TRUE(QDir().mkpath(s.temporal));
             s.sello = std::make_unique<testing_support::SinEscritura>(s.temporal);
             s.valido = s.sello->valido();
         },
         [](const Sitio& s) {
             return QStringLiteral("No tiene permiso para escribir en la carpeta temporal '%1'.").arg(s.temporal);
         },
         true, false},
        {"carpeta temporal de ruta demasiado larga para la base de datos", "Alfa",
         [this](Sitio& s, const QString& b) {
             s.destino = carpetaDeLargo(498 - 1 - 10);
             s.temporal = carpetaDeLargo(490, b);
         },
         [](const Sitio& s) {
             return QStringLiteral("La ruta de la carpeta temporal '%1' es demasiado larga.").arg(s.temporal);
         },
         true, false},
        {"carpeta temporal que no existe", "Alfa",
         [this](Sitio& s, const QString& b) {
             s.destino = carpetaDeLargo(498 - 1 - 10);
             s.temporal = b + QStringLiteral("/no_existe");
         },
         [](const Sitio& s) { return QStringLiteral("No se encuentra la carpeta temporal '%1'.").arg(s.temporal); },
         true, false},
    };
    const QStringList raiz = entradas(QStringLiteral("/"));
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        prompts.clear();
        Sitio sitio;
        const QString base = otros.file(QStringLiteral("caso%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(base));
        c.preparar(sitio, base);
        if (!sitio.valido) {
            std::printf("this machine cannot make such a disk or folder: the case \"%s\" is left out\n", c.que);
            continue;
        }
        if (sitio.temporal.isEmpty()) sitio.temporal = temporales.path();
        testing_support::ConVariable suya("TMPDIR", QFile::encodeName(sitio.temporal));
        const QString ruta = QDir(sitio.destino).filePath(QStringLiteral("salida.mdb"));
        const QStringList antes = entradas(sitio.destino);
        const QStringList temporalAntes = entradas(sitio.temporal);

        Project* g = caraExportar();
        marcar(g, QString::fromLatin1(c.proyecto));
        exportarA(g, ruta);

        const QString motivo = c.motivo(sitio);
        const QString esperado = (c.alCrear ? noCreada.arg(ruta) : QString()) + motivo + (c.sigue ? noCopiado : QString());
        EXPECT_EQ(prompts.messages(), QStringList{kPrefijoError + esperado});
        EXPECT_EQ(entradas(sitio.destino), antes);
        EXPECT_EQ(entradas(sitio.temporal), temporalAntes);
        EXPECT_EQ(entradas(QStringLiteral("/")), raiz);
    }
}

// A file that comes to the chosen path while the export fills its new file is neither replaced
// nor written into: the export says so, and nothing else is left in the folder.
TEST_F(Exportacion, UnFicheroQueApareceMientrasSeExportaNoSeToca) {
    const QString ruta = otros.file(QStringLiteral("salida.mdb"));
    // The status line says "Procesando" once the new file is made, before the projects go in.
    struct Intruso : prompts::StatusLine {
        QString ruta;
        void showStatus(const QString& texto) override {
            if (!texto.startsWith(QStringLiteral("Procesando"))) return;
            QFile f(ruta);
            if (f.open(QIODevice::NewOnly)) f.write("de otro programa");
        }
    } intruso;
    intruso.ruta = ruta;
    prompts::setStatusLine(&intruso);
    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    exportarA(g, ruta);
    prompts::setStatusLine(nullptr);

    EXPECT_EQ(prompts.messages(),
              QStringList{kPrefijoError + QStringLiteral("El archivo '%1' apareció mientras se exportaba y no se ha "
                                                         "tocado.\nNo se ha copiado ningún proyecto.")
                                              .arg(ruta)});
    EXPECT_EQ(contenido(ruta), QByteArray("de otro programa"));
    EXPECT_EQ(testing_support::archivosDe(otros.path()), QStringList{QStringLiteral("salida.mdb")});
}

// The export of another copy of the program, run as a child of this test program (this same
// program, on a disabled test): it makes the new file `destino` and holds it, says "listo",
// waits for a line on its input, then writes the project Beta of the main database `base` into
// it and gives it its name.
const char* const kExportacionHija = "VORTELIN_EXPORTACION_HIJA";

TEST(ExportacionSimultanea, DISABLED_Hija) {
    const QStringList partes = qEnvironmentVariable(kExportacionHija).split(QLatin1Char('|'));
    ASSERT_EQ(partes.size(), 2);
    prompts::ScriptedPrompts avisos;
    auto base = db::Database::open(partes[0], database::layout());
    projects::BaseExportacionNueva nueva(partes[1]);
    std::printf("listo\n");
    std::fflush(stdout);
    char linea[16];
    ASSERT_NE(std::fgets(linea, sizeof linea, stdin), nullptr);
    projects::copiar_proyectos_marcados(*base, nueva.base(), {QStringLiteral("Beta")}, projects::kGeneracionCompleta,
                                        [](const QString&) { return prompts::Button::Yes; });
    ASSERT_TRUE(nueva.poner());
    std::printf("hecho\n");
}

// Two exports to one new file at once, in two copies of the program: the second is told that
// another export is making that file, and touches nothing of it; the first goes on and makes it
// whole. Exported again once the first has ended, the second's project goes into that file
// beside the first's, and nothing else is left in the folder.
TEST_F(Exportacion, DosExportacionesAUnMismoArchivoNuevoNoSeEstorban) {
    const QString ruta = otros.file(QStringLiteral("comun.mdb"));
    QProcess hija;
    QByteArray salida;
    ASSERT_NO_FATAL_FAILURE(testing_support::empezarHijo(hija, salida, "ExportacionSimultanea.DISABLED_Hija",
                                                         kExportacionHija, base().path() + QLatin1Char('|') + ruta));
    const QStringList suyos = testing_support::archivosDe(otros.path());
    EXPECT_FALSE(suyos.isEmpty());

    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    exportarA(g, ruta);
    EXPECT_EQ(prompts.messages(), QStringList{kPrefijoError +
                                              QStringLiteral("No se pudo crear la base de datos de exportación '%1': ")
                                                  .arg(ruta) +
                                              projects::kOtraExportacion});
    EXPECT_FALSE(QFileInfo::exists(ruta));
    // The other export's files, as they were.
    EXPECT_EQ(testing_support::archivosDe(otros.path()), suyos);

    hija.write("sigue\n");
    hija.closeWriteChannel();
    ASSERT_TRUE(hija.waitForFinished(60000));
    salida += hija.readAllStandardOutput();
    EXPECT_EQ(hija.exitCode(), 0) << salida.toStdString() << hija.readAllStandardError().toStdString();
    EXPECT_TRUE(salida.contains("hecho")) << salida.toStdString();
    ASSERT_TRUE(QFileInfo::exists(ruta));
    EXPECT_EQ(filas(*projects::abrir_base_proyectos(ruta), QStringLiteral("Beta")), filas(base(), QStringLiteral("Beta")));

    prompts.clear();
    g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    exportarA(g, ruta);
    EXPECT_EQ(prompts.messages(), QStringList{kExito});
    const auto hecha = projects::abrir_base_proyectos(ruta);
    EXPECT_EQ(filas(*hecha, QStringLiteral("Alfa")), filas(base(), QStringLiteral("Alfa")));
    EXPECT_EQ(filas(*hecha, QStringLiteral("Beta")), filas(base(), QStringLiteral("Beta")));
    EXPECT_EQ(testing_support::archivosDe(otros.path()), QStringList{QStringLiteral("comun.mdb")});
}

// A file whose name leaves no room for the journal SQLite writes beside it (it can only have
// been made whole under another name) is read, but an export into it is refused with that
// reason, and the file is left as it was.
TEST_F(Exportacion, UnaExportacionAUnFicheroSinSitioParaSuDiarioDicePorQueNo) {
    const QString ruta = otros.file(QString(246, QLatin1Char('n')) + QStringLiteral(".mdb"));
    baseExportacion(otros.file(QStringLiteral("corto.mdb")), {{QStringLiteral("Delta"), QStringLiteral("SL270/1K")}});
    ASSERT_TRUE(QFile::rename(otros.file(QStringLiteral("corto.mdb")), ruta));
    const QByteArray bytes = contenido(ruta);

    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    exportarA(g, ruta);

    EXPECT_EQ(prompts.messages(),
              QStringList{kPrefijoError + QStringLiteral("No se puede escribir en el archivo '%1': Su nombre es "
                                                         "demasiado largo para el archivo de diario que la base de "
                                                         "datos necesita a su lado para guardar los cambios.")
                                              .arg(ruta)});
    EXPECT_EQ(contenido(ruta), bytes);
    EXPECT_EQ(testing_support::archivosDe(otros.path()), QStringList{QFileInfo(ruta).fileName()});
    // Importing from it reads it where it is.
    prompts.clear();
    g = caraImportar(ruta, 2);
    ASSERT_NE(g, nullptr) << prompts.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lista(g), QStringList({"Delta|No", "|"}));
}

TEST_F(Exportacion, UnaBaseDeExportacionQueNoSeTerminaDeCrearNoQuedaYSeDice) {
    const QString ruta = otros.file(QStringLiteral("salida.mdb"));
    // The file, made under a hidden name beside its own, can be made, but not the journal its
    // table needs: a folder holds the name.
    const QString oculto = otros.file(QStringLiteral(".salida.mdb.nueva"));
    ASSERT_TRUE(QDir().mkpath(oculto + QStringLiteral("-journal")));

    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    exportarA(g, ruta);

    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(kPrefijoError +
                                                 QStringLiteral("No se pudo crear la base de datos de exportación")))
        << prompts.messages()[0].toStdString();
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(QFile::exists(oculto));
}

// The marked projects travel together: a failure at any of them leaves the destination with
// none, and the message says so.
TEST_F(Exportacion, UnFalloAMitadNoDejaCopiadoNingunProyecto) {
    const QString ruta = otros.file(QStringLiteral("existente.mdb"));
    baseExportacion(ruta, {{QStringLiteral("Beta"), QStringLiteral("VIEJO")}});
    // Beta's last row has a text its field in the export database cannot hold.
    base().exec(QStringLiteral("UPDATE {Project} SET {Project:Descripcion} = ? WHERE {Project.Nombre} = 'Beta' AND "
                               "{Project.Linea} = 6"),
                {QString(51, QLatin1Char('x'))});

    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    marcar(g, QStringLiteral("Beta"));
    prompts.answer(prompts::Button::Yes);
    exportarA(g, ruta);

    // The project and the row are named.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(
        kPrefijoError + QStringLiteral("El proyecto \"Beta\", línea 6 (\"FORMATO\"): El campo 'Descripcion'")))
        << prompts.messages()[0].toStdString();
    EXPECT_TRUE(prompts.messages()[0].endsWith(QStringLiteral("\nNo se ha copiado ningún proyecto.")))
        << prompts.messages()[0].toStdString();
    EXPECT_EQ(Project::instancia(), nullptr);
    const auto otra = projects::abrir_base_proyectos(ruta);
    EXPECT_TRUE(filas(*otra, QStringLiteral("Alfa")).isEmpty());
    // Beta is neither lost nor half copied: its old rows are all there.
    EXPECT_EQ(filas(*otra, QStringLiteral("Beta"), {"Codigo", "Linea"}),
              QList<QStringList>({{"VIEJO", "1"}, {"VIEJO", "2"}}));
}

TEST_F(Exportacion, UnProyectoQueYaNoEstaEnElOrigenNoCuestaElDelDestino) {
    const QString ruta = otros.file(QStringLiteral("existente.mdb"));
    baseExportacion(ruta, {{QStringLiteral("Alfa"), QStringLiteral("VIEJO")}});
    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    marcar(g, QStringLiteral("Beta"));
    // Alfa loses its line 1 after it was listed.
    base().exec(QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} = 'Alfa' AND {Project.Linea} = 1"));
    prompts.answer(prompts::Button::Yes);
    exportarA(g, ruta);
    EXPECT_TRUE(prompts.questions().isEmpty());
    EXPECT_EQ(prompts.messages(),
              QStringList{kPrefijoError + QStringLiteral("No se encuentra el proyecto 'Alfa' en la base de datos de origen.\n"
                                                         "No se ha copiado ningún proyecto.")});
    const auto otra = projects::abrir_base_proyectos(ruta);
    EXPECT_EQ(filas(*otra, QStringLiteral("Alfa"), {"Codigo"}), QList<QStringList>({{"VIEJO"}, {"VIEJO"}}));
    // The copy stops at the failing project.
    EXPECT_TRUE(filas(*otra, QStringLiteral("Beta")).isEmpty());
}

TEST_F(Exportacion, UnDestinoQueNoSirveSeRechazaSinTocarNada) {
    struct Caso {
        const char* que;
        std::function<void(const QString&)> preparar;
        QString motivo;
    } casos[] = {
        {"un fichero que no es una base",
         [](const QString& r) {
             QFile f(r);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
         },
         QStringLiteral("El archivo de base de datos está dañado")},
        {"una base sin la tabla Project",
         [](const QString& r) {
             db::Database::create(r, db::Schema({db::TableDef{QStringLiteral("usuario"),
                                                              {db::FieldDef{"usuario", db::Kind::Text, 50}},
                                                              {}}}));
         },
         QStringLiteral("No se encuentra la tabla 'Project'.")},
        {"una base de la primera generacion",
         [](const QString& r) { db::Database::create(r, esquemaAntiguo()); },
         QStringLiteral("No se encuentra el campo 'Descripcion'.")},
        {"una tabla Project sin clave",
         [](const QString& r) {
             db::Schema s = projects::esquema_exportacion();
             db::TableDef t = s.tables().first();
             t.indexes.clear();
             db::Database::create(r, db::Schema({t}));
         },
         QStringLiteral("La tabla 'Project' no tiene la clave principal")},
    };
    const auto antes = todoProject();
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        prompts.clear();
        const QString ruta = otros.file(QStringLiteral("malo%1.mdb").arg(++n));
        c.preparar(ruta);
        const QByteArray bytes = contenido(ruta);
        Project* g = caraExportar();
        marcar(g, QStringLiteral("Alfa"));
        exportarA(g, ruta);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith(kPrefijoError + c.motivo)) << prompts.messages()[0].toStdString();
        EXPECT_EQ(contenido(ruta), bytes);
        EXPECT_EQ(Project::instancia(), nullptr);
    }
    EXPECT_EQ(todoProject(), antes);
}

TEST_F(Exportacion, NoSeExportaALaBaseEnUso) {
    const auto antes = todoProject();
    Project* g = caraExportar();
    marcar(g, QStringLiteral("Alfa"));
    prompts.answer(prompts::Button::Yes);
    exportarA(g, base().path());
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("No puede utilizar la base de datos en uso como origen o destino de los proyectos.")});
    EXPECT_TRUE(prompts.questions().isEmpty());
    EXPECT_EQ(todoProject(), antes);
}

TEST_F(Exportacion, ImportarDeUnaBaseDeExportacion) {
    const QString ruta = otros.file(QStringLiteral("origen.mdb"));
    baseExportacion(ruta, {{QStringLiteral("Delta"), QStringLiteral("SL270/1K")},
                           {QStringLiteral("*Delta"), QStringLiteral("VAR")}});
    const QByteArray bytes = contenido(ruta);
    // Either import entry: the one for files without Descripcion, Escalar1 and Cantidad also
    // carries them from a file that has them.
    for (const int tipo : {2, 1}) {
        SCOPED_TRACE(tipo);
        prompts.clear();
        projects::borrar_proyecto(base(), QStringLiteral("Delta"));
        Project* g = caraImportar(ruta, tipo);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(estado().tipo_importacion, tipo);
        ASSERT_GE(prompts.calls().size(), 1);
        EXPECT_EQ(prompts.calls()[0].kind, prompts::PromptCall::Kind::OpenFile);
        EXPECT_EQ(prompts.calls()[0].title,
                  QStringLiteral("Introduzca la Base de Datos (*.MDB) que desea importar proyectos"));
        EXPECT_TRUE(g->isVisible());
        EXPECT_FALSE(g->exportando());
        EXPECT_EQ(g->Text2()->text(), ruta);
        EXPECT_EQ(g->Label1()->text(), QStringLiteral("Importar"));
        EXPECT_TRUE(g->Frame3D1(0)->isHidden());
        EXPECT_FALSE(g->Frame3D1(1)->isHidden());
        EXPECT_TRUE(g->Label2()->isHidden());
        EXPECT_TRUE(g->Label3()->isHidden());
        EXPECT_TRUE(g->Command3D1(6)->isHidden());
        EXPECT_FALSE(g->Command3D1(8)->isHidden());
        EXPECT_EQ(g->Command3D1(8)->text(), QStringLiteral("&Importar"));
        EXPECT_EQ(lista(g), QStringList({"Delta|No", "|"}));

        marcar(g, QStringLiteral("Delta"));
        const QDateTime antes = ahoraEnSegundos();
        g->Command3D1(8)->click();
        const QDateTime despues = ahoraEnSegundos();

        EXPECT_EQ(prompts.messages(), QStringList{kExito});
        EXPECT_EQ(Project::instancia(), nullptr);
        const auto otra = projects::abrir_base_proyectos(ruta);
        EXPECT_EQ(filas(base(), QStringLiteral("Delta")), filas(*otra, QStringLiteral("Delta")));
        for (const auto& r : base().select(QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = 'Delta'"))) {
            // The font name travels with its annotation.
            EXPECT_EQ(r.value(QStringLiteral("Tipo")), QStringLiteral("Arial"));
            EXPECT_TRUE(r.isNull(QStringLiteral("Coste")));
            const QDateTime fecha = db::dateFromStored(r.value(QStringLiteral("Fecha")));
            EXPECT_TRUE(fecha >= antes && fecha <= despues);
        }
        // Variable-component rows are never listed nor copied.
        EXPECT_TRUE(filas(base(), QStringLiteral("*Delta")).isEmpty());
    }
    // Importing never writes into the file it reads.
    EXPECT_EQ(contenido(ruta), bytes);
}

TEST_F(Exportacion, ImportarDeUnaBaseDeLaPrimeraGeneracion) {
    const QString ruta = otros.file(QStringLiteral("antigua.mdb"));
    {
        auto antigua = db::Database::create(ruta, esquemaAntiguo());
        for (int linea = 1; linea <= 3; ++linea)
            antigua->insert(kTabla, db::Record({"Nombre", "Linea", "Empresa", "Codigo", "Fila", "Columna", "Escalar"},
                                               {QStringLiteral("Viejo"), linea, QStringLiteral("ENX"),
                                                QStringLiteral("SL270/1K"), linea, 1, 80}));
    }
    // Generation 2 asks for fields this file does not have: refused at once, no window.
    Project* g = caraImportar(ruta, 2);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(prompts.messages(), QStringList{kPrefijoError + QStringLiteral("No se encuentra el campo 'Descripcion'.")});
    EXPECT_TRUE(filas(base(), QStringLiteral("Viejo")).isEmpty());

    // Generation 1 reads it.
    prompts.clear();
    g = caraImportar(ruta, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(lista(g), QStringList({"Viejo|No", "|"}));
    marcar(g, QStringLiteral("Viejo"));
    g->Command3D1(8)->click();
    EXPECT_EQ(prompts.messages(), QStringList{kExito});
    EXPECT_EQ(filas(base(), QStringLiteral("Viejo"), {"Nombre", "Linea", "Empresa", "Codigo", "Fila", "Columna",
                                                      "Escalar", "Descripcion"}),
              QList<QStringList>({{"Viejo", "1", "ENX", "SL270/1K", "1", "1", "80", "NULL"},
                                  {"Viejo", "2", "ENX", "SL270/1K", "2", "1", "80", "NULL"},
                                  {"Viejo", "3", "ENX", "SL270/1K", "3", "1", "80", "NULL"}}));
}

// Every row of a project travels, lines below 1 included, and rows open as they were written:
// an annotation imported from a file of the first generation, which keeps neither its colour
// nor its font, is an annotation, never a box.
TEST_F(Exportacion, ImportarDeLaPrimeraGeneracionTraeCadaFilaYSusAnotacionesSonAnotaciones) {
    const QString ruta = otros.file(QStringLiteral("antigua.mdb"));
    {
        auto antigua = db::Database::create(ruta, esquemaAntiguo());
        const auto fila = [&](int linea, const QString& codigo, int x, int y, int r, int c, int escalar) {
            antigua->insert(kTabla, db::Record({"Nombre", "Linea", "Empresa", "Codigo", "Pos_x", "Pos_y", "Fila",
                                                "Columna", "Escalar"},
                                               {QStringLiteral("Viejo"), linea, QStringLiteral("ENX"), codigo, x, y, r,
                                                c, escalar}));
        };
        fila(-1, QStringLiteral("SL315/2K"), 10, 80, 2, 1, 80);
        fila(0, QStringLiteral("SLT315/1K"), 30, 100, 1, 2, 80);
        fila(1, QStringLiteral("SL270/1K"), 10, 100, 1, 1, 80);
        antigua->insert(kTabla, db::Record({"Nombre", "Linea", "Empresa", "Codigo", "Pos_x", "Pos_y", "Fila"},
                                           {QStringLiteral("Viejo"), 2, QStringLiteral("ENX"), QStringLiteral("ALINEAR"),
                                            0, 80, 2}));
        // An annotation at (40, 20), 15 high and 60 wide, in 12 points.
        fila(3, QStringLiteral("TEXT"), 40, 20, 15, 60, 12);
    }
    Project* g = caraImportar(ruta, 1);
    ASSERT_NE(g, nullptr);
    marcar(g, QStringLiteral("Viejo"));
    g->Command3D1(8)->click();
    EXPECT_EQ(prompts.messages(), QStringList{kExito});
    EXPECT_EQ(filas(base(), QStringLiteral("Viejo"), {"Linea", "Codigo"}),
              QList<QStringList>({{"-1", "SL315/2K"}, {"0", "SLT315/1K"}, {"1", "SL270/1K"}, {"2", "ALINEAR"},
                                  {"3", "TEXT"}}));

    prompts.clear();
    board::BoardModel m;
    m.preparar_apertura();
    const auto r = projects::cargar_filas(base(), m, estado(), QStringLiteral("Viejo"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(prompts.calls().isEmpty());
    ASSERT_EQ(m.indices_texto(), std::vector<int>{1});
    EXPECT_EQ(m.texto(1).left, 40);
    EXPECT_EQ(m.texto(1).height, 15);
    EXPECT_EQ(m.texto(1).width, 60);
    EXPECT_EQ(m.texto(1).tamanyo, 12);
    // The boxes, in the cells the order of their numbers gives them.
    ASSERT_EQ(m.rejilla.num_columnas, 2);
    EXPECT_EQ(m.caja_en(1, 1).tag, QStringLiteral("SL270/1K"));
    EXPECT_EQ(m.caja_en(2, 1).tag, QStringLiteral("SL315/2K"));
    EXPECT_EQ(m.caja_en(1, 2).tag, QStringLiteral("SLT315/1K"));
}

TEST_F(Exportacion, ImportarSobreUnProyectoQueYaExiste) {
    const QString ruta = otros.file(QStringLiteral("origen.mdb"));
    baseExportacion(ruta, {{QStringLiteral("alfa"), QStringLiteral("NUEVO")}});
    Project* g = caraImportar(ruta, 2);
    ASSERT_NE(g, nullptr);
    marcar(g, QStringLiteral("alfa"));
    prompts.answer(prompts::Button::Yes);
    g->Command3D1(8)->click();
    EXPECT_EQ(prompts.questions(), QStringList{QStringLiteral("¿Desea Sobreescribir el proyecto alfa?")});
    EXPECT_EQ(prompts.calls()[1].title, QStringLiteral("Exportar Proyectos SELVANE"));
    EXPECT_EQ(prompts.messages(), QStringList{kExito});
    // The project is replaced whole, under the name the file gives it; the variable
    // components typed in here for the project it replaced stay.
    EXPECT_EQ(filas(base(), QStringLiteral("Alfa"), {"Nombre", "Codigo"}),
              QList<QStringList>({{"alfa", "NUEVO"}, {"alfa", "NUEVO"}}));
    EXPECT_EQ(filas(base(), QStringLiteral("*Alfa"), {"Nombre", "Codigo", "Coste"}),
              QList<QStringList>({{"*Alfa", "VA", "12.5"}}));
    EXPECT_EQ(filas(base(), QStringLiteral("Beta")).size(), filasEjemplo());
    EXPECT_EQ(seleccion(QStringLiteral("Us_otro")), QStringList({"Alfa|Sí", "Beta|Sí"}));

    // Cancel on import.
    prompts.clear();
    g = caraImportar(ruta, 2);
    marcar(g, QStringLiteral("alfa"));
    prompts.answer(prompts::Button::Cancel);
    g->Command3D1(8)->click();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Se ha cancelado la Importación")});
}

// An import that fails at its last project (the disk fills up) leaves the main database with
// none of the marked projects: neither those copied before nor the one it replaced is lost.
TEST_F(Exportacion, UnaImportacionQueFallaNoDejaNingunProyectoAMedias) {
    const QString ruta = otros.file(QStringLiteral("origen.mdb"));
    baseExportacion(ruta, {{QStringLiteral("Delta"), QStringLiteral("NUEVO")}, {QStringLiteral("Beta"), QStringLiteral("NUEVO")}});
    const auto antes = todoProject();
    Project* g = caraImportar(ruta, 2);
    ASSERT_NE(g, nullptr);
    marcar(g, QStringLiteral("Beta"));
    marcar(g, QStringLiteral("Delta"));
    QSqlQuery q(base().connection());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TEMP TRIGGER lleno BEFORE INSERT ON \"Project\" WHEN NEW.\"Nombre\" = 'Delta' "
                                      "AND NEW.\"Linea\" = 2 BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")));
    prompts.answer(prompts::Button::Yes);
    g->Command3D1(8)->click();
    EXPECT_EQ(prompts.questions(), QStringList{QStringLiteral("¿Desea Sobreescribir el proyecto Beta?")});
    EXPECT_EQ(prompts.messages(), QStringList{kPrefijoError + QStringLiteral("disco lleno\nNo se ha copiado ningún proyecto.")});
    EXPECT_EQ(todoProject(), antes);
}

TEST_F(Exportacion, UnaFilaDeVariablesMarcadaNoViajaComoProyecto) {
    const QString ruta = otros.file(QStringLiteral("origen.mdb"));
    baseExportacion(ruta, {{QStringLiteral("*Delta"), QStringLiteral("VAR")}});
    Project* g = caraImportar(ruta, 2);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(lista(g), QStringList({"|"}));
    base().exec(QStringLiteral("UPDATE {ImpExp_Project} SET {ImpExp_Project:Activa} = ? WHERE {ImpExp_Project.Usuario} = ?"),
                {QStringLiteral("Sí"), g->usuario_temporal()});
    g->Command3D1(8)->click();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Tiene que indicar algún proyecto para Importar.")});
    EXPECT_TRUE(filas(base(), QStringLiteral("*Delta")).isEmpty());
}

TEST_F(Exportacion, UnOrigenQueNoSirveNoAbreLaVentana) {
    const QString basura = otros.file(QStringLiteral("basura.mdb"));
    {
        QFile f(basura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString sinTabla = otros.file(QStringLiteral("sin_tabla.mdb"));
    testing_support::makeEmptyDatabase(sinTabla);
    {
        auto b = db::Database::open(sinTabla, db::Schema());
        b->exec(QStringLiteral("DROP TABLE \"Project\""));
    }
    const QString noExiste = otros.file(QStringLiteral("no_existe/origen.mdb"));
    const QString nombreLargo = otros.file(QString(252, QLatin1Char('n')) + QStringLiteral(".mdb"));
    const QString rutaLarga = QDir(carpetaHonda()).filePath(QStringLiteral("origen_de_proyectos.mdb"));
    baseExportacion(otros.file(QStringLiteral("corto.mdb")), {{QStringLiteral("Delta"), QStringLiteral("SL270/1K")}});
    ASSERT_TRUE(QFile::rename(otros.file(QStringLiteral("corto.mdb")), rutaLarga));
    struct Caso {
        const char* que;
        QString elegido;
        QString mensaje;
        QString noCreado;
    } casos[] = {
        {"cancelado", QString(), QStringLiteral("No Ha especificado la base a importar."), QString()},
        {"un fichero que no existe", otros.file(QStringLiteral("no_existe")),
         kPrefijoError + QStringLiteral("No se encuentra el archivo '") + otros.file(QStringLiteral("no_existe.MDB")) +
             QStringLiteral("'."),
         otros.file(QStringLiteral("no_existe.MDB"))},
        {"un fichero dañado", basura,
         kPrefijoError + QStringLiteral("El archivo de base de datos está dañado o no es una base de datos."), QString()},
        {"una base sin tabla Project", sinTabla, kPrefijoError + QStringLiteral("No se encuentra la tabla 'Project'."),
         QString()},
        {"la base en uso", base().path(),
         QStringLiteral("No puede utilizar la base de datos en uso como origen o destino de los proyectos."), QString()},
        {"una carpeta que no existe", noExiste,
         kPrefijoError + QStringLiteral("No se encuentra el archivo '%1'.").arg(noExiste), QString()},
        {"un nombre demasiado largo", nombreLargo,
         kPrefijoError + QStringLiteral("No se encuentra el archivo '%1': El nombre del archivo es demasiado largo "
                                        "para el sistema de archivos.")
                             .arg(nombreLargo),
         QString()},
        // A sound export file that SQLite cannot open where it lies.
        {"una ruta demasiado larga", rutaLarga,
         kPrefijoError +
             QStringLiteral("No se puede abrir el archivo '%1': La ruta del archivo es demasiado larga.").arg(rutaLarga),
         QString()},
    };
    const auto antes = todoProject();
    // Both import entries open the file alike.
    for (const int tipo : {2, 1})
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << c.que << ", " << tipo);
            prompts.clear();
            const QByteArray bytes = contenido(c.elegido);
            EXPECT_EQ(caraImportar(c.elegido, tipo), nullptr);
            EXPECT_EQ(prompts.messages(), QStringList{c.mensaje});
            if (!c.noCreado.isEmpty()) {
                EXPECT_FALSE(QFile::exists(c.noCreado));
            }
            if (!c.elegido.isEmpty() && c.elegido != base().path()) {
                EXPECT_EQ(contenido(c.elegido), bytes);
            }
        }
    EXPECT_EQ(todoProject(), antes);

    // A manager already open on its open face stays open and as it was.
    projects::Mn_Project_Click(app, true);
    Project* g = Project::instancia();
    prompts.clear();
    EXPECT_EQ(caraImportar(QString(), 2), g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->Frame3D1(0)->isHidden());
}

TEST_F(Exportacion, LosControlesQueNuncaSeMuestran) {
    const QString ruta = otros.file(QStringLiteral("origen.mdb"));
    baseExportacion(ruta, {{QStringLiteral("Delta"), QStringLiteral("SL270/1K")}});
    Project* g = caraExportar();

    // The small "Importar": a source file, the import direction, the file's projects.
    prompts.answerFile(ruta);
    g->Command3D1(5)->click();
    EXPECT_FALSE(g->exportando());
    EXPECT_EQ(g->Text2()->text(), ruta);
    EXPECT_EQ(lista(g), QStringList({"Delta|No", "|"}));
    EXPECT_EQ(prompts.calls().last().kind, prompts::PromptCall::Kind::OpenFile);

    // "Exportar" and `exportar`: a destination, ".MDB" added, the main database's projects.
    for (QPushButton* b : {g->Command3D1(4), g->botonExportar()}) {
        g->Text2()->clear();
        prompts.answerFile(otros.file(QStringLiteral("destino")));
        b->click();
        EXPECT_TRUE(g->exportando());
        EXPECT_EQ(g->Text2()->text(), otros.file(QStringLiteral("destino.MDB")));
        EXPECT_EQ(lista(g), QStringList({"Alfa|No", "Beta|No", "|"}));
        EXPECT_EQ(prompts.calls().last().kind, prompts::PromptCall::Kind::SaveFile);
    }
    // "Archivo": the export face's frames and the main database's projects.
    g->Command3D1(5)->click();   // cancelled: nothing changes
    EXPECT_TRUE(g->exportando());
    g->Frame3D1(0)->show();
    g->Command3D1(2)->click();
    EXPECT_TRUE(g->Frame3D1(0)->isHidden());
    EXPECT_FALSE(g->Frame3D1(1)->isHidden());
    EXPECT_TRUE(g->exportando());
    // Nothing was copied anywhere.
    EXPECT_FALSE(QFile::exists(otros.file(QStringLiteral("destino.MDB"))));
    EXPECT_TRUE(filas(base(), QStringLiteral("Delta")).isEmpty());
}

namespace {

// A note of another program's box row: 120 characters, with what a text of pairs uses (";",
// "=", "%") and letters of two code units.
QString notaLarga() {
    QString t = QStringLiteral("Reserva; 50% de la obra = ampliación 𝟘𝟙 ñ. ");
    while (t.size() < 120) t += QStringLiteral("Caja de la planta segunda; ");
    return t.left(120);
}

// Rows of a project of another program: two boxes with what the export file's fields cannot
// hold, the second followed by the program's format rows, a box whose note fits, and an
// annotation.
QVector<db::Record> filasAjenas() {
    const QStringList campos = projects::campos_fila();
    QVector<db::Record> filas;
    int linea = 0;
    const auto fila = [&](const QString& codigo, const QList<QPair<QString, QVariant>>& resto) {
        projects::FilaProyecto f;
        f.nombre = QStringLiteral("Ajena");
        f.linea = ++linea;
        f.empresa = QStringLiteral("ENX");
        f.codigo = codigo;
        db::Record r = projects::a_registro(f);
        for (const auto& [campo, valor] : resto) r.set(campo, valor);
        filas << r;
    };
    fila(QStringLiteral("SL270/1K"), {{"Fila", 1}, {"Columna", 1}, {"Pos_x", 10}, {"Pos_y", 100}, {"Escalar", 100},
                                      {"Descripcion", notaLarga()}, {"Tipo", QStringLiteral("Caja de reserva")},
                                      {"Escalar1", 0.75}, {"Cantidad", 2}, {"Coste", 12.5}});
    fila(QStringLiteral("SLAR999"), {{"Fila", 2}, {"Columna", 1}, {"Pos_x", 10}, {"Pos_y", 80}, {"Escalar", 100},
                                     {"Descripcion", QString(255, QLatin1Char('n'))}, {"Coste", 3}});
    fila(QStringLiteral("FORMATO"), {{"Descripcion", QStringLiteral("indice=2;anchura=360;altura=360;ancho=13")}});
    fila(QStringLiteral("FORMATO1"), {{"Descripcion", QStringLiteral(";alto=13")}});
    fila(QStringLiteral("SL315/2K"), {{"Fila", 1}, {"Columna", 2}, {"Pos_x", 40}, {"Pos_y", 100}, {"Escalar", 100},
                                      {"Descripcion", QStringLiteral("Nota corta")}, {"Escalar1", 3}, {"Tipo", "Caja"}});
    fila(QStringLiteral("ALINEAR"), {{"Fila", 2}, {"Pos_x", 0}, {"Pos_y", 100}});
    fila(QStringLiteral("TEXT"), {{"Fila", 15}, {"Columna", 60}, {"Pos_x", 40}, {"Pos_y", 20}, {"Escalar", 12},
                                  {"Descripcion", QStringLiteral("Nota de prueba")}, {"Cantidad", 0}});
    return filas;
}

// The rows as their fifteen fields in text, for comparing.
QList<QStringList> comoTexto(const QVector<db::Record>& filas) {
    QList<QStringList> l;
    for (const db::Record& r : filas) {
        QStringList v;
        for (const QVariant& x : projects::valores_fila(projects::de_registro(r))) v << (x.isNull() ? "NULL" : x.toString());
        l << v;
    }
    return l;
}

}  // namespace

// What a box row keeps that the export file's fields cannot hold (another program's note of
// up to 255 characters, a Tipo over 8, an Escalar1 that is no whole number, the cost the file
// has no field for) goes in a run of format rows right after the box, ahead of its own, every
// row after it a line further; what fits goes as it is. Copied back into a table of the main
// database's layout, the rows are the ones there were.
TEST(FilasCopia, LoQueUnaCajaGuardaViajaEnLasFilasQueLaSiguenYVuelve) {
    const db::TableDef& exportacion = *projects::esquema_exportacion().table(kTabla);
    const db::TableDef& principal = *database::layout().table(kTabla);
    const QVector<db::Record> filas = filasAjenas();

    const QVector<db::Record> exportadas = projects::filas_para_copia(filas, exportacion);
    QStringList codigos;
    int linea = 0;
    for (const db::Record& r : exportadas) {
        codigos << r.text(QStringLiteral("Codigo"));
        EXPECT_EQ(r.integer(QStringLiteral("Linea")), ++linea);
        // Every field fits the export file's.
        EXPECT_LE(r.text(QStringLiteral("Descripcion")).size(), 50);
        EXPECT_LE(r.text(QStringLiteral("Tipo")).size(), 8);
        EXPECT_TRUE(r.isNull(QStringLiteral("Coste")));
    }
    // The runs, 50 characters to a row.
    QString nota120 = notaLarga();
    nota120.replace(QStringLiteral("%"), QStringLiteral("%25")).replace(QStringLiteral(";"), QStringLiteral("%3B"));
    const QString run1 = QStringLiteral("nota=") + nota120 + QStringLiteral(";tipo=Caja de reserva;escalar1=0.75;coste=12.5;fin=0;");
    const QString run2 = QStringLiteral("nota=") + QString(255, QLatin1Char('n')) + QStringLiteral(";coste=3;fin=2;");
    const int nota = int(projects::trozos_texto(run1).size());
    const int larga = int(projects::trozos_texto(run2).size());
    EXPECT_EQ(nota, 4);
    EXPECT_EQ(larga, 6);
    QStringList esperados{"SL270/1K"};
    for (int k = 0; k < nota; ++k) esperados << (k == 0 ? QStringLiteral("FORMATO") : QStringLiteral("FORMATO%1").arg(k));
    esperados << "SLAR999";
    for (int k = 0; k < larga + 2; ++k) esperados << (k == 0 ? QStringLiteral("FORMATO") : QStringLiteral("FORMATO%1").arg(k));
    esperados << "SL315/2K" << "ALINEAR" << "TEXT";
    EXPECT_EQ(codigos, esperados);
    // The first box's run, and what it leaves in the box row.
    QString run;
    for (int k = 1; k <= nota; ++k) run += exportadas[k].text(QStringLiteral("Descripcion"));
    EXPECT_EQ(run, run1);
    EXPECT_TRUE(exportadas[0].isNull(QStringLiteral("Descripcion")));
    EXPECT_TRUE(exportadas[0].isNull(QStringLiteral("Tipo")));
    EXPECT_TRUE(exportadas[0].isNull(QStringLiteral("Escalar1")));
    EXPECT_EQ(exportadas[0].value(QStringLiteral("Cantidad")).toDouble(), 2);
    // The box whose note fits goes as it is.
    EXPECT_EQ(exportadas[nota + larga + 4].text(QStringLiteral("Descripcion")), QStringLiteral("Nota corta"));

    // Back, through a table of the main database's layout; and through the export's again,
    // which carries nothing a second time.
    EXPECT_EQ(comoTexto(projects::filas_para_copia(exportadas, principal)), comoTexto(filas));
    EXPECT_EQ(comoTexto(projects::filas_para_copia(projects::filas_para_copia(exportadas, exportacion), principal)),
              comoTexto(filas));
}

// Runs no copy wrote, or that would fill a field the box row already holds, are left as they
// are; a project that would pass the lines a project can have is refused, naming the box.
TEST(FilasCopia, LoQueNoEsDeUnaCopiaSeQuedaComoEstaYLoQueNoCabeSeNombra) {
    const db::TableDef& exportacion = *projects::esquema_exportacion().table(kTabla);
    const db::TableDef& principal = *database::layout().table(kTabla);
    const auto conRun = [](const QStringList& trozos, const QVariant& descripcionCaja) {
        QVector<db::Record> filas = filasAjenas().mid(4, 1);   // the box of SL315/2K
        filas[0].set(QStringLiteral("Descripcion"), descripcionCaja);
        filas[0].set(QStringLiteral("Tipo"), QVariant());
        filas[0].set(QStringLiteral("Linea"), 1);
        int linea = 1;
        for (const QString& t : trozos) {
            projects::FilaProyecto f;
            f.nombre = QStringLiteral("Ajena");
            f.linea = ++linea;
            f.codigo = linea == 2 ? QStringLiteral("FORMATO") : QStringLiteral("FORMATO%1").arg(linea - 2);
            f.descripcion = t;
            filas << projects::a_registro(f);
        }
        return filas;
    };
    struct Caso {
        const char* nombre;
        QStringList trozos;
        QVariant descripcion;
    } casos[] = {
        {"sin fin", {"nota=algo;"}, {}},
        {"el fin a media fila", {"nota=algo;fin=0;ancho=3"}, {}},
        {"una clave que no es de las llevadas", {"nota=algo;ancho=3;fin=0;"}, {}},
        {"un escape mal hecho", {"nota=50%;fin=0;"}, {}},
        {"una clave dos veces", {"nota=a;nota=b;fin=0;"}, {}},
        {"un numero que no lo es", {"coste=doce;fin=0;"}, {}},
        {"nada llevado", {"fin=0;"}, {}},
        {"mas filas propias que las que siguen", {"nota=algo;fin=1;"}, {}},
        {"filas propias que no son un numero", {"nota=algo;fin=01;", "ancho=3"}, {}},
        {"la caja ya tiene nota", {"nota=otra;fin=0;"}, QStringLiteral("Nota corta")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QVector<db::Record> filas = conRun(caso.trozos, caso.descripcion);
        EXPECT_EQ(comoTexto(projects::filas_para_copia(filas, principal)), comoTexto(filas));
    }
    // A run that is one (over two rows) comes back whole; the box's own format row is numbered
    // as it was, and a row after it that joined the run only in the copy's numbering keeps its
    // number.
    const QVector<db::Record> bien = conRun({"nota=Caja;tipo=Reserva ", "de obra;fin=1;", "ancho=3", "alto=4"}, {});
    const auto puestas = projects::filas_para_copia(bien, principal);
    ASSERT_EQ(puestas.size(), 3);
    EXPECT_EQ(puestas[0].text(QStringLiteral("Descripcion")), QStringLiteral("Caja"));
    EXPECT_EQ(puestas[0].text(QStringLiteral("Tipo")), QStringLiteral("Reserva de obra"));
    EXPECT_EQ(puestas[1].text(QStringLiteral("Codigo")), QStringLiteral("FORMATO"));
    EXPECT_EQ(puestas[1].integer(QStringLiteral("Linea")), 2);
    EXPECT_EQ(puestas[2].text(QStringLiteral("Codigo")), QStringLiteral("FORMATO3"));
    EXPECT_EQ(puestas[2].integer(QStringLiteral("Linea")), 3);

    // The box at the last lines a project can have.
    QVector<db::Record> alFinal = filasAjenas().mid(0, 1);
    alFinal[0].set(QStringLiteral("Linea"), projects::kLineasMaximas - 1);
    try {
        projects::filas_para_copia(alFinal, exportacion);
        ADD_FAILURE() << "no refusal";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.text(), QStringLiteral("El proyecto \"Ajena\", caja SL270/1K (columna 1, fila 1): lo que guarda la "
                                           "caja no cabe en los campos del archivo de destino, y el proyecto no tiene "
                                           "líneas para llevarlo en las filas que la siguen (32767 como mucho)."));
    }
}

// An annotation's font name over the export file's 8 characters that its own format rows do
// not keep goes in a run right after the rows of its text, ahead of its own format row, and
// comes back into its row; a run after an annotation that carries what an annotation's row
// never carries away (a note) is no run of a copy's, and stays as it is.
TEST(FilasCopia, LaFuenteLargaDeUnaAnotacionViajaTrasSuTextoYVuelve) {
    const db::TableDef& exportacion = *projects::esquema_exportacion().table(kTabla);
    const db::TableDef& principal = *database::layout().table(kTabla);
    const auto fila = [](int linea, const QString& codigo, const QList<QPair<QString, QVariant>>& resto) {
        projects::FilaProyecto f;
        f.nombre = QStringLiteral("Ajena");
        f.linea = linea;
        f.empresa = QStringLiteral("ENX");
        f.codigo = codigo;
        db::Record r = projects::a_registro(f);
        for (const auto& [campo, valor] : resto) r.set(campo, valor);
        return r;
    };
    const QVector<db::Record> filas = {
        fila(1, QStringLiteral("TEXT"), {{"Fila", 15}, {"Columna", 60}, {"Descripcion", QString(50, QLatin1Char('a'))},
                                         {"Tipo", QStringLiteral("DejaVu Serif Condensed")}, {"Cantidad", 0}}),
        fila(2, QStringLiteral("TEXT1"), {{"Descripcion", QStringLiteral("fin")}}),
        fila(3, QStringLiteral("FORMATO"), {{"Descripcion", QStringLiteral("negrita=1")}}),
        fila(4, QStringLiteral("ALINEAR"), {{"Fila", 2}}),
    };
    const QVector<db::Record> exportadas = projects::filas_para_copia(filas, exportacion);
    QStringList vistas;
    for (const db::Record& r : exportadas)
        vistas << QStringLiteral("%1 %2 %3 %4")
                      .arg(r.integer(QStringLiteral("Linea")))
                      .arg(r.text(QStringLiteral("Codigo")), r.text(QStringLiteral("Tipo")),
                           r.text(QStringLiteral("Descripcion")).left(12));
    EXPECT_EQ(vistas, QStringList({"1 TEXT  aaaaaaaaaaaa", "2 TEXT1  fin", "3 FORMATO  tipo=DejaVu ",
                                   "4 FORMATO1  negrita=1", "5 ALINEAR  "}));
    EXPECT_EQ(exportadas[2].text(QStringLiteral("Descripcion")), QStringLiteral("tipo=DejaVu Serif Condensed;fin=1;"));
    EXPECT_EQ(comoTexto(projects::filas_para_copia(exportadas, principal)), comoTexto(filas));

    QVector<db::Record> nota = exportadas;
    nota[0].set(QStringLiteral("Tipo"), QVariant());
    nota[2].set(QStringLiteral("Descripcion"), QStringLiteral("nota=otra;fin=1;"));
    EXPECT_EQ(comoTexto(projects::filas_para_copia(nota, principal)), comoTexto(nota));
}

// A project of another program whose box keeps a 120-character note, exported with another
// project to a new file and imported back through either entry, has the rows it had; its box
// opens with its note, which a save keeps.
TEST_F(Exportacion, UnaCajaConUnaNotaLargaSeExportaConOtroProyectoYVuelvePorLasDosEntradas) {
    for (const db::Record& r : filasAjenas()) base().insert(kTabla, r);
    const auto originales = volcado(base(), QStringLiteral("Ajena"), true);
    const QString ruta = otros.file(QStringLiteral("nueva.mdb"));
    Project* g = caraExportar();
    marcar(g, QStringLiteral("Ajena"));
    marcar(g, QStringLiteral("Beta"));
    exportarA(g, ruta);
    EXPECT_EQ(prompts.messages(), QStringList{kExito});
    {
        const auto otra = projects::abrir_base_proyectos(ruta);
        EXPECT_EQ(filas(*otra, QStringLiteral("Beta")), filas(base(), QStringLiteral("Beta")));
        EXPECT_EQ(filas(*otra, QStringLiteral("Ajena")).size(),
                  projects::filas_para_copia(filasAjenas(), *projects::esquema_exportacion().table(kTabla)).size());
    }

    for (const int tipo : {2, 1}) {
        SCOPED_TRACE(tipo);
        prompts.clear();
        projects::borrar_proyecto(base(), QStringLiteral("Ajena"));
        g = caraImportar(ruta, tipo);
        ASSERT_NE(g, nullptr);
        marcar(g, QStringLiteral("Ajena"));
        g->Command3D1(8)->click();
        EXPECT_EQ(prompts.messages(), QStringList{kExito});
        EXPECT_EQ(volcado(base(), QStringLiteral("Ajena"), true), originales);
    }

    // Opened and saved, the box keeps its note, Tipo, Escalar1, Cantidad and Coste.
    prompts.clear();
    board::BoardModel m;
    m.preparar_apertura();
    ASSERT_TRUE(projects::cargar_filas(base(), m, estado(), QStringLiteral("Ajena")));
    ASSERT_TRUE(projects::grabar_proyecto(base(), m, [] {
        projects::DatosGrabacion d = datosEjemplo();
        d.nombre = QStringLiteral("Ajena");
        return d;
    }()));
    EXPECT_EQ(filas(base(), QStringLiteral("Ajena"), {"Codigo", "Descripcion", "Tipo", "Escalar1", "Cantidad", "Coste"})
                  .first(),
              QStringList({"SL270/1K", notaLarga(), "Caja de reserva", "0.75", "2", "12.5"}));
}

// A value that the main database cannot hold either is not carried: the copy refuses it, and
// says which project and which box.
TEST_F(Exportacion, LoQueUnaCopiaNoPuedeLlevarSeRechazaNombrandoElProyectoYLaCaja) {
    const QString ruta = otros.file(QStringLiteral("origen.mdb"));
    projects::crear_base_exportacion(ruta);
    {
        auto otra = db::Database::open(ruta, projects::esquema_exportacion());
        QVector<db::Record> filas = filasAjenas().mid(4, 1);
        filas[0].set(QStringLiteral("Descripcion"), QVariant());
        filas[0].set(QStringLiteral("Tipo"), QVariant());
        filas[0].set(QStringLiteral("Linea"), 1);
        // A run that carries a note of 300 characters.
        const auto trozos = projects::trozos_texto(QStringLiteral("nota=") + QString(300, QLatin1Char('x')) +
                                                   QStringLiteral(";fin=0;"));
        for (size_t k = 0; k < trozos.size(); ++k) {
            projects::FilaProyecto f;
            f.nombre = QStringLiteral("Ajena");
            f.linea = int(k) + 2;
            f.codigo = k == 0 ? QStringLiteral("FORMATO") : QStringLiteral("FORMATO%1").arg(k);
            f.descripcion = trozos[k];
            filas << projects::a_registro(f);
        }
        // The file has no Coste.
        for (const db::Record& r : filas) {
            db::Record sinCoste;
            for (int i = 0; i < r.count(); ++i)
                if (r.names()[i] != QStringLiteral("Coste")) sinCoste.set(r.names()[i], r.value(i));
            otra->insert(kTabla, sinCoste);
        }
    }
    Project* g = caraImportar(ruta, 2);
    ASSERT_NE(g, nullptr);
    marcar(g, QStringLiteral("Ajena"));
    g->Command3D1(8)->click();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0],
              kPrefijoError + QStringLiteral("El proyecto \"Ajena\", caja SL315/2K (columna 2, fila 1): El campo "
                                             "'Descripcion' es demasiado pequeño para aceptar la cantidad de datos que "
                                             "intentó agregar.\nNo se ha copiado ningún proyecto."));
    EXPECT_TRUE(filas(base(), QStringLiteral("Ajena")).isEmpty());
}

// An annotation whose font name is longer than the export file's Tipo (8 characters) keeps it
// through an export to a new file and an import back through either entry: the rows come back
// as they were, the board opens in that font, and a save writes it. So it does for rows that
// keep the name in Tipo alone (an earlier build's, another program's), with its own format row
// and a name holding the characters a carried text escapes.
TEST_F(Exportacion, UnaAnotacionConUnNombreDeFuenteLargoVuelvePorLasDosEntradas) {
    const QString condensada = QStringLiteral("DejaVu Serif Condensed");
    const QString rara = QStringLiteral("Fuente; al 100% de prueba");
    struct Caso {
        const char* que;
        QString nombre;
        QString fuente;
    } casos[] = {
        {"grabada por el programa", QStringLiteral("Grabada"), condensada},
        {"filas con el nombre en Tipo solo", QStringLiteral("Ajena"), condensada},
        {"filas con su propia fila de formato y un nombre con ; y %", QStringLiteral("Rara"), rara},
    };
    {
        board::BoardModel m = ejemplo();
        m.texto(3).fuente = condensada;
        projects::DatosGrabacion d = datosEjemplo();
        d.nombre = QStringLiteral("Grabada");
        ASSERT_TRUE(projects::grabar_proyecto(base(), m, d));
    }
    const auto anotacion = [this](const QString& nombre, const QString& fuente, bool formato) {
        anyadirFila(base(), nombre, 1, QStringLiteral("ALINEAR"), {{"Fila", 2}, {"Pos_x", 0}, {"Pos_y", 100}});
        anyadirFila(base(), nombre, 2, QStringLiteral("TEXT"),
                    {{"Fila", 15}, {"Columna", 60}, {"Pos_x", 40}, {"Pos_y", 20}, {"Escalar", 12},
                     {"Descripcion", QString(50, QLatin1Char('a'))}, {"Tipo", fuente}, {"Cantidad", 255}});
        anyadirFila(base(), nombre, 3, QStringLiteral("TEXT1"), {{"Descripcion", QStringLiteral("fin del texto")}});
        if (formato) anyadirFila(base(), nombre, 4, QStringLiteral("FORMATO"), {{"Descripcion", QStringLiteral("negrita=1")}});
    };
    anotacion(QStringLiteral("Ajena"), condensada, false);
    anotacion(QStringLiteral("Rara"), rara, true);

    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const auto originales = volcado(base(), c.nombre, true);
        const QString ruta = otros.file(QStringLiteral("fuente%1.mdb").arg(++n));
        prompts.clear();
        Project* g = caraExportar();
        marcar(g, c.nombre);
        exportarA(g, ruta);
        ASSERT_EQ(prompts.messages(), QStringList{kExito});
        {
            const auto otra = projects::abrir_base_proyectos(ruta);
            // The rows the program writes go as they always went: the name travels in the
            // annotation's own format rows.
            if (c.nombre == QStringLiteral("Grabada")) {
                EXPECT_EQ(filas(*otra, c.nombre), filas(base(), c.nombre));
            }
            // Taken as they are, as a build that knows no carried run imports them, the rows
            // open the annotation with its text, and no row is passed over.
            for (db::Record r : otra->select(
                     QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? ORDER BY {Project.Linea}"),
                     {c.nombre})) {
                r.set(QStringLiteral("Nombre"), QStringLiteral("Tal cual"));
                base().insert(kTabla, r);
            }
            board::BoardModel m;
            m.preparar_apertura();
            const auto leido = projects::cargar_filas(base(), m, estado(), QStringLiteral("Tal cual"));
            ASSERT_TRUE(leido);
            EXPECT_EQ(projects::aviso_carga(QStringLiteral("Tal cual"), {}, *leido), std::nullopt);
            ASSERT_TRUE(m.existe_texto(1));
            EXPECT_EQ(m.texto(1).texto.size(), c.nombre == QStringLiteral("Grabada") ? 75 : 63);
            projects::borrar_proyecto(base(), QStringLiteral("Tal cual"));
        }

        for (const int tipo : {2, 1}) {
            SCOPED_TRACE(tipo);
            prompts.clear();
            projects::borrar_proyecto(base(), c.nombre);
            g = caraImportar(ruta, tipo);
            ASSERT_NE(g, nullptr);
            marcar(g, c.nombre);
            g->Command3D1(8)->click();
            EXPECT_EQ(prompts.messages(), QStringList{kExito});
            EXPECT_EQ(volcado(base(), c.nombre, true), originales);

            // Opened, the annotation shows its font; saved, its row keeps the name.
            board::BoardModel m;
            m.preparar_apertura();
            ASSERT_TRUE(projects::cargar_filas(base(), m, estado(), c.nombre));
            ASSERT_TRUE(m.existe_texto(1));
            EXPECT_EQ(m.texto(1).fuente, c.fuente);
            projects::DatosGrabacion d = datosEjemplo();
            d.nombre = c.nombre;
            ASSERT_TRUE(projects::grabar_proyecto(base(), m, d));
            const auto grabadas = base().select(
                QStringLiteral("SELECT {Project:Tipo} AS tipo FROM {Project} WHERE {Project.Nombre} = ? AND "
                               "{Project.Codigo} = 'TEXT'"),
                {c.nombre});
            ASSERT_EQ(grabadas.size(), 1);
            EXPECT_EQ(grabadas[0].text(QStringLiteral("tipo")), c.fuente);
        }
    }
}
