// The project store on a database: the rows a save writes, the load, the variable components
// carried to a new name, and saves that fail.

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

#include "board/catalogo.h"
#include "board/column_edges.h"
#include "board/column_ops.h"
#include "board/layout_ops.h"
#include "common/solapes.h"
#include "fakes.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/almacen.h"
#include "sample.h"

using namespace projects_test;
using projects::DatosGrabacion;

namespace {

class Almacen : public ::testing::Test {
protected:
    db::Database& base() { return app.base_datos(); }
    board::EstadoPrograma& estado() { return app.estado(); }

    // The names the save dialog leaves for a save under `nombre` proposed as `propuesto`.
    void nombres(const QString& nombre, const QString& propuesto) {
        estado().poner_nom_archivo(nombre);
        estado().nombre_proyecto = nombre;
        estado().nombre_proyecto_anterior = propuesto;
    }

    // Board command "3", as the save dialog sends it.
    bool grabar(PizarraFalsa& p) {
        p.escribirActuar(QStringLiteral("0"));
        p.escribirActuar(QStringLiteral("3"));
        return p.modelo().guardado;
    }

    // A row that raises an error when the table is given it: the save fails part-way.
    void romperAlInsertar(const QString& nombre, int linea) {
        QSqlQuery q(base().connection());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TEMP TRIGGER romper BEFORE INSERT ON \"Project\" WHEN NEW.\"Nombre\" = '%1' "
                                          "AND NEW.\"Linea\" = %2 BEGIN SELECT RAISE(ABORT, 'fallo provocado'); END")
                               .arg(nombre)
                               .arg(linea)))
            << q.lastError().text().toStdString();
    }

    void variables(const QString& proyecto, int linea, const QString& codigo, double cantidad) {
        anyadirFila(base(), projects::nombre_variables(proyecto), linea, codigo,
                    {{"Descripcion", "Obra " + codigo}, {"Tipo", "Mano de obra"}, {"Cantidad", cantidad},
                     {"Coste", 12.5}, {"Escalar1", 3.25}});
    }

    // The component pictures in the program's folder, as the program ships them.
    void dibujarImagenes() { sample::drawBitmaps(QDir(app.carpeta()).filePath(QStringLiteral("BMP"))); }

    prompts::ScriptedPrompts prompts;
    AplicacionFalsa app;
};

}  // namespace

TEST_F(Almacen, FilasDeUnaPizarraPequenyaCampoACampo) {
    ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), datosEjemplo()));
    const QString f = QStringLiteral("2024-03-05 09:07:00");
    const QString N = QStringLiteral("NULL");
    // Nombre, Linea, Empresa, Codigo, Pos_x, Pos_y, Fecha, Fila, Columna, Escalar, Escalar1,
    // Descripcion, Tipo, Cantidad, Coste
    const QList<QStringList> esperadas = {
        {"Bloque A", "1", "ENX", "SL270/1K", "10", "150", f, "1", "1", "80", N, "indice=4;anchura=270;altura=300", N, N, N},
        {"Bloque A", "2", "ENX", "FORMATO", N, N, N, N, N, N, N, "izquierda=10.4;arriba=150.5;ancho=7;alto=8", N, N, N},
        {"Bloque A", "3", "ENX", "SL315/2K", "10", "120", f, "2", "1", "80", N, "indice=2;anchura=315;altura=300", N, N, N},
        {"Bloque A", "4", "ENX", "FORMATO", N, N, N, N, N, N, N, "ancho=7;alto=8", N, N, N},
        {"Bloque A", "5", "ENX", "SLT315/1K", "40", "144", f, "1", "2", "80", N, "indice=7;anchura=315;altura=360", N, N, N},
        {"Bloque A", "6", "ENX", "FORMATO", N, N, N, N, N, N, N, "izquierda=40.5;arriba=144.5;ancho=7;alto=8", N, N, N},
        {"Bloque A", "7", "ENX", "ALINEAR", "12", "80", N, "1", N, N, N, N, N, N, N},
        {"Bloque A", "8", "ENX", "TEXT", "20", "30", f, "15", "60", "12", N, texto75().left(50), "Times New Roman",
         "255", N},
        {"Bloque A", "9", "ENX", "TEXT1", N, N, N, N, N, N, N, texto75().mid(50), N, N, N},
        {"Bloque A", "10", "ENX", "FORMATO", N, N, N, N, N, N, N, "arriba=30.5;fuente=Times New Roman", N, N, N},
    };
    EXPECT_EQ(volcado(base(), QStringLiteral("Bloque A")), esperadas);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Almacen, GrabarCargarYGrabarDaLasMismasFilas) {
    PizarraFalsa& ida = app.nuevaPizarra(QStringLiteral("Ida y vuelta"));
    board::BoardModel& m = ida.modelo();
    llenarEjemplo(m);
    const QString cruce = QStringLiteral("x").repeated(49) + QStringLiteral("\r\n") + QStringLiteral("y").repeated(30);
    const QList<QString> textos = {QString(), QStringLiteral("b").repeated(50), texto75(),
                                   QStringLiteral("d").repeated(100), QStringLiteral("e").repeated(120), cruce};
    for (int i = 0; i < textos.size(); ++i) {
        board::Anotacion& a = m.crear_texto(10 + 2 * i);
        a.texto = textos[i];
        a.left = 5 + i;
        a.top = 200 - i;
        a.width = 40;
        a.height = 12;
        a.tamanyo = 9 + i;
        a.color_texto = 0x00FF00 + i;
        m.cuadros_usados(10 + 2 * i) = 1;
    }
    // The board is drawn at zoom 80.
    m.v_zoom = QStringLiteral("80");
    estado().escalar = QStringLiteral("80");
    app.principalFalsa().ponerTextoZoom(QStringLiteral(" 80"));
    nombres(QStringLiteral("Ida y vuelta"), QStringLiteral("Ida y vuelta"));
    ASSERT_TRUE(grabar(ida));
    const auto primera = volcado(base(), QStringLiteral("Ida y vuelta"), true);
    // The example, then texts of 0, 50, 75, 100, 120 and 81 characters, in the template's format
    // at whole places and sizes: no format rows.
    ASSERT_EQ(primera.size(), filasEjemplo() + 1 + 1 + 2 + 2 + 3 + 2);

    // Opened on a new board, as the project manager does it.
    board::VentanaPizarra* vuelta = app.pizarra_para_proyecto();
    estado().escalar = QStringLiteral("100");
    estado().escalar_old = QStringLiteral("100");
    app.principalFalsa().ponerTextoZoom(QStringLiteral(" 100"));
    estado().poner_nom_archivo(QStringLiteral("Ida y vuelta"));
    vuelta->escribirActuar(QStringLiteral("2"));
    ASSERT_TRUE(vuelta->modelo().guardado);
    EXPECT_EQ(estado().escalar, QStringLiteral("80"));
    EXPECT_EQ(estado().escalar_old, QStringLiteral("80"));
    EXPECT_EQ(app.principal().textoZoom(), QStringLiteral("80"));
    EXPECT_EQ(vuelta->modelo().texto(1).texto, texto75());
    EXPECT_EQ(vuelta->modelo().texto(7).texto, cruce);

    nombres(QStringLiteral("Ida y vuelta"), QStringLiteral("Ida y vuelta"));
    ASSERT_TRUE(grabar(static_cast<PizarraFalsa&>(*vuelta)));
    EXPECT_EQ(volcado(base(), QStringLiteral("Ida y vuelta"), true), primera);
}

TEST_F(Almacen, NombreConApostrofe) {
    const QString nombre = QStringLiteral("L'Hospitalet d'en Bosch");
    DatosGrabacion d = datosEjemplo();
    d.nombre = nombre;
    variables(nombre, 1, QStringLiteral("V1"), 2);
    ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), d));
    EXPECT_EQ(volcado(base(), nombre).size(), filasEjemplo());
    EXPECT_TRUE(projects::primera_fila(base(), nombre).has_value());
    EXPECT_TRUE(projects::nombres_proyectos(base()).contains(nombre));

    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("nueva"));
    EXPECT_TRUE(projects::cargar_proyecto(app, p.modelo(), nombre));
    EXPECT_EQ(p.modelo().rejilla.num_columnas, 2);

    projects::borrar_proyecto(base(), nombre);
    EXPECT_TRUE(volcado(base(), nombre).isEmpty());
    EXPECT_TRUE(volcado(base(), projects::nombre_variables(nombre)).isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Almacen, GrabarConMenosCajasNoDejaFilasViejas) {
    ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), datosEjemplo()));
    board::BoardModel menos = ejemplo();
    menos.descargar_imagen(2);
    menos.descargar_imagen(7);
    menos.rejilla.vaciar();
    menos.rejilla.matriz(1, 1) = 4;
    menos.rejilla.filas_columna(1) = 1;
    menos.rejilla.num_columnas = 1;
    menos.cuadros_usados(3) = 0;
    ASSERT_TRUE(projects::grabar_proyecto(base(), menos, datosEjemplo()));
    const auto filas = volcado(base(), QStringLiteral("Bloque A"));
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0][1], "1");
    EXPECT_EQ(filas[0][3], "SL270/1K");
    EXPECT_EQ(filas[1][1], "2");
    EXPECT_EQ(filas[1][3], "FORMATO");
    EXPECT_EQ(filas[2][1], "3");
    EXPECT_EQ(filas[2][3], "ALINEAR");
}

TEST_F(Almacen, UnaGrabacionQueFallaDejaLasFilasComoEstaban) {
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Antiguo"));
    llenarEjemplo(p.modelo());
    variables(QStringLiteral("Antiguo"), 1, QStringLiteral("VA"), 1);
    variables(QStringLiteral("Fallo"), 1, QStringLiteral("VF1"), 4);
    variables(QStringLiteral("Fallo"), 2, QStringLiteral("VF2"), 5);
    ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), [] {
        DatosGrabacion d = datosEjemplo();
        d.nombre = QStringLiteral("Fallo");
        return d;
    }()));
    const auto antes = volcado(base(), QStringLiteral("Fallo"));
    const auto variablesAntes = volcado(base(), QStringLiteral("*Fallo"));
    romperAlInsertar(QStringLiteral("Fallo"), 3);

    // A save under a new name: the variable components are carried first, then the rows fail.
    nombres(QStringLiteral("Fallo"), QStringLiteral("Antiguo"));
    p.modelo().descargar_imagen(2);
    p.modelo().rejilla.matriz(2, 1) = 0;
    p.modelo().rejilla.filas_columna(1) = 1;
    EXPECT_FALSE(grabar(p));

    EXPECT_EQ(volcado(base(), QStringLiteral("Fallo")), antes);
    EXPECT_EQ(volcado(base(), QStringLiteral("*Fallo")), variablesAntes);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(QStringLiteral("Error : "))) << prompts.messages()[0].toStdString();
    EXPECT_TRUE(prompts.messages()[0].contains(QStringLiteral("fallo provocado")));
    EXPECT_EQ(base().transactionDepth(), 0);
}

TEST_F(Almacen, DosPizarrasGuardanCadaUnaLoSuyo) {
    PizarraFalsa& uno = app.nuevaPizarra(QStringLiteral("Uno"));
    llenarEjemplo(uno.modelo());
    uno.modelo().texto(3).texto = QStringLiteral("de la pizarra uno");
    PizarraFalsa& dos = app.nuevaPizarra(QStringLiteral("Dos"));
    board::BoardModel& m2 = dos.modelo();
    board::Caja& c = m2.crear_imagen(1);
    c.tag = QStringLiteral("SLT540/2K");
    m2.rejilla.matriz(1, 1) = 1;
    m2.rejilla.filas_columna(1) = 1;
    m2.rejilla.num_columnas = 1;
    m2.crear_texto(1).texto = QStringLiteral("de la pizarra dos");
    m2.cuadros_usados(1) = 1;
    m2.compania = QStringLiteral("ABC");
    m2.v_zoom = QStringLiteral("120");

    // "Dos" is active: the palette's company and zoom are its.
    estado().cia = QStringLiteral("ABC");
    estado().escalar = QStringLiteral("120");
    app.principalFalsa().ponerTextoZoom(QStringLiteral(" 120"));
    nombres(QStringLiteral("Dos"), QStringLiteral("Dos"));
    ASSERT_TRUE(grabar(dos));

    // "Uno" saved from its close question while "Dos" is active: its own company and zoom.
    uno.modelo().compania = QStringLiteral("ENX");
    uno.modelo().v_zoom = QStringLiteral("80");
    ASSERT_TRUE(projects::grabar_al_cerrar(app, uno.modelo(), QStringLiteral("Uno")));

    const auto filasUno = volcado(base(), QStringLiteral("Uno"));
    const auto filasDos = volcado(base(), QStringLiteral("Dos"));
    // The first row of a kind: its fifteen values.
    const auto deCodigo = [](const QList<QStringList>& filas, const QString& codigo) {
        for (const auto& f : filas)
            if (f[3] == codigo) return f;
        return QStringList();
    };
    const auto codigos = [](const QList<QStringList>& filas) {
        QStringList c;
        for (const auto& f : filas) c << f[3];
        return c;
    };
    // Three boxes, settings, one short annotation, each with the format rows it needs.
    EXPECT_EQ(codigos(filasUno), QStringList({"SL270/1K", "FORMATO", "SL315/2K", "FORMATO", "SLT315/1K", "FORMATO",
                                              "ALINEAR", "TEXT", "FORMATO"}));
    EXPECT_EQ(codigos(filasDos), QStringList({"SLT540/2K", "FORMATO", "ALINEAR", "TEXT"}));
    for (const auto& f : filasUno) EXPECT_EQ(f[2], "ENX");
    EXPECT_EQ(filasUno[0][9], "80");
    EXPECT_EQ(deCodigo(filasUno, "ALINEAR").value(5), "80");
    EXPECT_EQ(deCodigo(filasUno, "TEXT").value(11), "de la pizarra uno");
    for (const auto& f : filasDos) EXPECT_EQ(f[2], "ABC");
    EXPECT_EQ(filasDos[0][3], "SLT540/2K");
    EXPECT_EQ(filasDos[0][9], "120");
    EXPECT_EQ(deCodigo(filasDos, "TEXT").value(11), "de la pizarra dos");

    // Loading "Dos" into a third board changes nothing of what "Uno" saves next.
    PizarraFalsa& tres = app.nuevaPizarra(QStringLiteral("Tres"));
    ASSERT_TRUE(projects::cargar_proyecto(app, tres.modelo(), QStringLiteral("Dos")));
    ASSERT_TRUE(projects::grabar_al_cerrar(app, uno.modelo(), QStringLiteral("Uno")));
    EXPECT_EQ(volcado(base(), QStringLiteral("Uno"), true), [&] {
        QList<QStringList> sinFecha = filasUno;
        for (auto& f : sinFecha) f.removeAt(6);
        return sinFecha;
    }());
}

TEST_F(Almacen, UnNombreNuevoSeLlevaLosComponentesVariables) {
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Viejo"));
    llenarEjemplo(p.modelo());
    variables(QStringLiteral("Viejo"), 1, QStringLiteral("V1"), 2);
    variables(QStringLiteral("Viejo"), 2, QStringLiteral("V2"), 3);
    variables(QStringLiteral("Nuevo"), 5, QStringLiteral("RESTO"), 9);
    const auto deViejo = volcado(base(), QStringLiteral("*Viejo"));

    nombres(QStringLiteral("Nuevo"), QStringLiteral("Viejo"));
    ASSERT_TRUE(grabar(p));

    auto esperadas = deViejo;
    for (auto& f : esperadas) f[0] = QStringLiteral("*Nuevo");
    EXPECT_EQ(volcado(base(), QStringLiteral("*Nuevo")), esperadas);
    EXPECT_EQ(volcado(base(), QStringLiteral("*Viejo")), deViejo);
    EXPECT_EQ(volcado(base(), QStringLiteral("Nuevo")).size(), filasEjemplo());
}

TEST_F(Almacen, SinNombreNuevoNoSeLlevaNada) {
    struct Caso {
        const char* nombre;
        QString propuesto;
        bool alCerrar;
    } casos[] = {
        {"el mismo nombre en otras letras", QStringLiteral("NUEVO"), false},
        {"la pregunta al cerrar la pizarra", QStringLiteral("Viejo"), true},
        {"ningun nombre propuesto", QString(), false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        variables(QStringLiteral("Viejo"), 1, QStringLiteral("V1"), 2);
        variables(QStringLiteral("Nuevo"), 5, QStringLiteral("PROPIO"), 9);
        const auto propias = volcado(base(), QStringLiteral("*Nuevo"));
        PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Nuevo"));
        nombres(QStringLiteral("Nuevo"), caso.propuesto);
        if (caso.alCerrar)
            ASSERT_TRUE(projects::grabar_al_cerrar(app, p.modelo(), QStringLiteral("Nuevo")));
        else
            ASSERT_TRUE(grabar(p));
        EXPECT_EQ(volcado(base(), QStringLiteral("*Nuevo")), propias);
        EXPECT_EQ(volcado(base(), QStringLiteral("Nuevo")).size(), 1);
    }
}

// Texts as users write them come back from a save and a load as they were, and the file holds
// each piece as its UTF-8: accents and ñ on both sides of a piece's end, a character of two
// code units where a piece would end, line breaks, and a long text in pieces of 50.
TEST_F(Almacen, LosTextosDeLosUsuariosVuelvenComoSeEscribieron) {
    const QString frase = QStringLiteral("Acometida de la compañía: protección y señalización en el sótano.\r\n");
    QString largo;
    while (largo.size() < 2000) largo += frase;
    largo.truncate(2000);
    const QStringList textos = {
        largo,
        QStringLiteral("x").repeated(49) + QStringLiteral("\U0001F600") + QStringLiteral("ñ").repeated(60),
        QStringLiteral("a").repeated(49) + QStringLiteral("áé") + QStringLiteral("Ñandú"),
        QStringLiteral("Línea única"),
    };
    PizarraFalsa& ida = app.nuevaPizarra(QStringLiteral("Textos"));
    for (int i = 0; i < textos.size(); ++i) {
        board::Anotacion& a = ida.modelo().crear_texto(i + 1);
        a.texto = textos[i];
        ida.modelo().cuadros_usados(i + 1) = 1;
    }
    const DatosGrabacion datos{QStringLiteral("Textos ñ"), QStringLiteral("ENX"), QStringLiteral("100"),
                               QDateTime(QDate(2026, 1, 2), QTime(3, 4))};
    ASSERT_TRUE(projects::grabar_proyecto(base(), ida.modelo(), datos));

    QSqlQuery q(base().connection());
    q.prepare(QStringLiteral("SELECT hex(\"Descripcion\") FROM \"Project\" WHERE \"Nombre\" = ? ORDER BY \"Linea\""));
    q.addBindValue(datos.nombre);
    ASSERT_TRUE(q.exec());
    QStringList guardados;
    while (q.next()) guardados << q.value(0).toString();
    QStringList esperados{QString()};  // the settings row
    const auto hex = [](const QString& t) { return QString::fromLatin1(t.toUtf8().toHex().toUpper()); };
    for (const QString& t : textos) {
        for (const QString& trozo : projects::trozos_texto(t))
            if (!trozo.isEmpty()) esperados << hex(trozo);
    }
    EXPECT_EQ(guardados, esperados);

    board::BoardModel vuelta;
    vuelta.preparar_apertura();
    ASSERT_TRUE(projects::cargar_filas(base(), vuelta, estado(), datos.nombre));
    ASSERT_EQ(vuelta.indices_texto().size(), size_t(textos.size()));
    for (int i = 0; i < textos.size(); ++i) EXPECT_EQ(vuelta.texto(i + 1).texto, textos[i]) << i;
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Almacen, CargarLoQueNoEsUnProyecto) {
    variables(QStringLiteral("Solo variables"), 1, QStringLiteral("V1"), 1);
    anyadirFila(base(), QStringLiteral("Sin primera"), 2, QStringLiteral("SL270/1K"), {{"Fila", 1}, {"Columna", 1}});
    anyadirFila(base(), QStringLiteral("Sin primera"), 3, QStringLiteral("ALINEAR"));
    for (const QString& nombre : {QStringLiteral("No existe"), QStringLiteral("Solo variables"),
                                 QStringLiteral("*Solo variables"), QStringLiteral("Sin primera")}) {
        SCOPED_TRACE(nombre.toStdString());
        prompts.clear();
        PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("vacia"));
        estado().poner_nom_archivo(nombre);
        p.escribirActuar(QStringLiteral("2"));
        EXPECT_FALSE(p.modelo().guardado);
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Proyecto no Encontrado.")});
        EXPECT_EQ(p.modelo().imagen_maxima(), 0);
        EXPECT_EQ(p.modelo().texto_maximo(), 0);
    }
}

TEST_F(Almacen, LaCargaPoneElZoomYElAutomatico) {
    anyadirFila(base(), QStringLiteral("Manual"), 1, QStringLiteral("SL270/1K"),
                {{"Fila", 1}, {"Columna", 1}, {"Escalar", 90}, {"Pos_x", 3}, {"Pos_y", 4}});
    anyadirFila(base(), QStringLiteral("Manual"), 2, QStringLiteral("ALINEAR"),
                {{"Fila", -1}, {"Pos_x", 7}, {"Pos_y", 110}});
    estado().automatico[0] = false;
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("vacia"));
    ASSERT_TRUE(projects::cargar_proyecto(app, p.modelo(), QStringLiteral("manual")));
    EXPECT_TRUE(estado().automatico[0]);
    EXPECT_EQ(estado().escalar, QStringLiteral("90"));
    EXPECT_EQ(app.principal().textoZoom(), QStringLiteral("110"));
    EXPECT_EQ(p.modelo().v_zoom, QStringLiteral("110"));
    EXPECT_EQ(p.modelo().cap_element, QStringLiteral("7"));
    // Height at the project's zoom 90: (90 - 10) x 300 / 2500.
    EXPECT_NEAR(p.modelo().imagen(1).height, 9.6, 1e-9);
}

// A zoom in the toolbar's box that no box could be drawn with (typed and never applied) is not
// stored: the settings row takes the board's own zoom.
TEST_F(Almacen, UnZoomDeLaBarraQueNoValeGuardaElDeLaPizarra) {
    for (const QString& barra : {QStringLiteral("5"), QStringLiteral("abc"), QStringLiteral(" 10")}) {
        SCOPED_TRACE(barra.toStdString());
        PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Zoom"));
        llenarEjemplo(p.modelo());
        p.modelo().v_zoom = QStringLiteral("80");
        app.principalFalsa().ponerTextoZoom(barra);
        nombres(QStringLiteral("Zoom"), QStringLiteral("Zoom"));
        ASSERT_TRUE(grabar(p));
        const auto fila = base().selectOne(QStringLiteral("SELECT {Project.Pos_y} AS z FROM {Project} WHERE "
                                                          "{Project.Nombre} = ? AND {Project.Codigo} = 'ALINEAR'"),
                                           {QStringLiteral("Zoom")});
        ASSERT_TRUE(fila.has_value());
        EXPECT_EQ(fila->integer(QStringLiteral("z")), 80);
    }
}

TEST_F(Almacen, NombresQueNoSePuedenGuardar) {
    struct Caso {
        QString nombre;
        std::optional<QString> traspaso;
        QString mensaje;
    } casos[] = {
        {QStringLiteral("*Otro"), std::nullopt, projects::kNombreConAsterisco},
        {QStringLiteral("   "), std::nullopt, projects::kNecesitaNombre},
        // 30 characters fit the field, but not with the "*" of its variable components.
        {QStringLiteral("N").repeated(30), QStringLiteral("Viejo"), QStringLiteral("Error : ")},
        {QStringLiteral("N").repeated(31), std::nullopt, QStringLiteral("Error : ")},
    };
    variables(QStringLiteral("Viejo"), 1, QStringLiteral("V1"), 2);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        prompts.clear();
        DatosGrabacion d = datosEjemplo();
        d.nombre = caso.nombre;
        EXPECT_FALSE(projects::grabar_proyecto(base(), ejemplo(), d, caso.traspaso));
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith(caso.mensaje)) << prompts.messages()[0].toStdString();
        EXPECT_EQ(base().rowCount(QStringLiteral("Project")), 1);
    }
    DatosGrabacion d = datosEjemplo();
    d.nombre = QStringLiteral("N").repeated(30);
    EXPECT_TRUE(projects::grabar_proyecto(base(), ejemplo(), d));
}

TEST_F(Almacen, FilasSueltasSinLineaUnoSeReemplazanTambien) {
    anyadirFila(base(), QStringLiteral("Bloque A"), 2, QStringLiteral("VIEJA"));
    anyadirFila(base(), QStringLiteral("bloque a"), 9, QStringLiteral("VIEJA"));
    ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), datosEjemplo()));
    const auto filas = volcado(base(), QStringLiteral("Bloque A"));
    ASSERT_EQ(filas.size(), filasEjemplo());
    for (int i = 0; i < filas.size(); ++i) {
        EXPECT_EQ(filas[i][1], QString::number(i + 1));
        EXPECT_NE(filas[i][3], "VIEJA");
    }
}

TEST_F(Almacen, ListaDeProyectosSinLasFilasDeVariables) {
    variables(QStringLiteral("Solo variables"), 1, QStringLiteral("V1"), 1);
    for (const QString& nombre : {QStringLiteral("Beta"), QStringLiteral("alfa"), QStringLiteral("Gamma")}) {
        DatosGrabacion d = datosEjemplo();
        d.nombre = nombre;
        ASSERT_TRUE(projects::grabar_proyecto(base(), ejemplo(), d));
    }
    EXPECT_EQ(projects::nombres_proyectos(base()), QStringList({"alfa", "Beta", "Gamma"}));
}

namespace {

// Each field of a project's rows as the file holds it: storage class and value, field by field.
QList<QStringList> almacenado(db::Database& base, const QString& nombre) {
    QStringList columnas;
    for (const QString& campo : projects::campos_fila())
        if (campo != QStringLiteral("Nombre"))
            columnas << QStringLiteral("typeof(\"%1\") || ':' || quote(\"%1\")").arg(campo);
    QSqlQuery q(base.connection());
    q.prepare(QStringLiteral("SELECT %1 FROM \"Project\" WHERE \"Nombre\" = ? ORDER BY rowid").arg(columnas.join(", ")));
    q.addBindValue(nombre);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QList<QStringList> filas;
    while (q.next()) {
        QStringList fila;
        for (int i = 0; i < columnas.size(); ++i) fila << q.value(i).toString();
        filas << fila;
    }
    return filas;
}

}  // namespace

// The save writes all its rows through one prepared statement: the file holds, field by field,
// what a single-row insert of each row would have written.
TEST_F(Almacen, LaGrabacionEscribeLoMismoQueUnaFilaCadaVez) {
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Uno"));
    llenarEjemplo(p.modelo());
    board::Anotacion& a = p.modelo().crear_texto(20);
    a.texto = QStringLiteral("Ñandú 'citado' \U0001F600 ") + QStringLiteral("z").repeated(60);
    a.fuente = QStringLiteral("Arial");
    a.tamanyo = 8;
    p.modelo().cuadros_usados(20) = 1;
    ASSERT_TRUE(projects::grabar_proyecto(base(), p.modelo(), datosEjemplo()));

    DatosGrabacion otro = datosEjemplo();
    otro.nombre = QStringLiteral("Una a una");
    board::ComponentesPorCodigo buscar(base());
    for (const projects::FilaProyecto& f : projects::pizarra_a_filas(p.modelo(), otro, std::ref(buscar)))
        base().insert(QStringLiteral("Project"), projects::a_registro(f));
    const auto escritas = almacenado(base(), datosEjemplo().nombre);
    ASSERT_GE(escritas.size(), 8);
    EXPECT_EQ(escritas, almacenado(base(), otro.nombre));
}

// Read row by row by place, a project's rows are what reading them as records gives, whatever
// the file holds in their fields; a row with every field filled reads back as it was written.
TEST_F(Almacen, LasFilasLeidasPorLugarSonLasDeLosRegistros) {
    const QString nombre = QStringLiteral("Raro");
    projects::FilaProyecto completa;
    completa.nombre = nombre;
    completa.linea = 1;
    completa.empresa = QStringLiteral("ÑXX");
    completa.codigo = QStringLiteral("SL270/1K");
    completa.pos_x = -32768;
    completa.pos_y = 32767;
    completa.fecha = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58));
    completa.fila = 3;
    completa.columna = 16;
    completa.escalar = 80;
    completa.escalar1 = 2.125;
    completa.descripcion = QStringLiteral("Descripción \U0001F600 con 'comillas'");
    completa.tipo = QStringLiteral("Times New Roman");
    completa.cantidad = 16777215;
    completa.coste = 12.3456;
    base().insert(QStringLiteral("Project"), projects::a_registro(completa));

    // Rows no save writes: numbers with fractions, texts and blobs in number fields, numbers in
    // text fields, dates repeated, changed and unreadable.
    QSqlQuery q(base().connection());
    const QStringList raras = {
        "2, NULL, 12, 10.5, 11.5, '2024-02-29 23:59:58', 1.49, 2.5, 79.5, 'abc', 'TEXT', 'x', '1e400', x'00ff'",
        "3, 'E', 'TEXT1', NULL, NULL, '2024-02-29 23:59:58', NULL, NULL, NULL, 1e300, 42, 7, ' 12 ', '3,5'",
        "4, NULL, 'ALINEAR', 0, -0.5, '2025-07-01 08:00:00', -1, NULL, -32767.6, -0.0, 'fin', NULL, NULL, NULL",
        "5, NULL, NULL, NULL, NULL, 'no es una fecha', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "6, NULL, 'SL270/1K', 1, 1, 20240229, 1, 1, NULL, NULL, x'41', NULL, NULL, NULL",
        "7, NULL, NULL, NULL, NULL, '2024-02-29', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        // Texts and dates repeated from the row before, or nearly: letter case, accents.
        "8, 'ÑXX', 'TEXT', NULL, NULL, '2024-02-29', NULL, NULL, NULL, NULL, 'fin', 'fin', NULL, NULL",
        "9, 'ÑXX', 'TEXT', NULL, NULL, '2024-02-29 00:00:01', NULL, NULL, NULL, NULL, 'fin', 'Fin', NULL, NULL",
        "10, 'ñXX', 'TEXT', NULL, NULL, '2024-02-29 00:00:01', NULL, NULL, NULL, NULL, 'Fin', 'Fin', NULL, NULL",
        "11, 'ñXX', 42, NULL, NULL, 20240229, NULL, NULL, NULL, NULL, 'Fin', '42', NULL, NULL",
    };
    for (const QString& valores : raras)
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"Project\" (\"Nombre\", \"Linea\", \"Empresa\", \"Codigo\", "
                                          "\"Pos_x\", \"Pos_y\", \"Fecha\", \"Fila\", \"Columna\", \"Escalar\", "
                                          "\"Escalar1\", \"Descripcion\", \"Tipo\", \"Cantidad\", \"Coste\") "
                                          "VALUES ('raro', %1)")
                               .arg(valores)))
            << q.lastError().text().toStdString();

    std::vector<projects::FilaProyecto> esperadas;
    for (const db::Record& r : base().select(QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? AND "
                                                            "{Project.Linea} >= 1 ORDER BY {Project.Linea}"),
                                             {nombre}))
        esperadas.push_back(projects::de_registro(r));
    const std::vector<projects::FilaProyecto> leidas = projects::filas_proyecto(base(), nombre);
    ASSERT_EQ(leidas.size(), raras.size() + 1);
    for (size_t i = 0; i < leidas.size(); ++i) EXPECT_TRUE(leidas[i] == esperadas[i]) << "línea " << i + 1;
    EXPECT_TRUE(leidas[0] == completa);
    EXPECT_EQ(leidas[3].fecha, QDateTime(QDate(2025, 7, 1), QTime(8, 0)));
    EXPECT_FALSE(leidas[4].fecha.has_value());
    EXPECT_EQ(leidas[6].fecha, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
}

namespace {

// Catalogue lengths of the sample's components the boards below are made of (Anchura x Altura).
struct Medidas {
    int anchura, altura;
};
const QString kSL270 = QStringLiteral("SL270/1K");   // 270 x 300
const QString kSL315 = QStringLiteral("SL315/2K");   // 315 x 300
const QString kSLT540 = QStringLiteral("SLT540/2K");  // 540 x 360

Medidas medidasDe(db::Database& base, const QString& codigo) {
    const auto r = board::buscar_componente(base, codigo);
    EXPECT_TRUE(r.has_value()) << codigo.toStdString();
    return r ? Medidas{r->integer(QStringLiteral("Anchura")), r->integer(QStringLiteral("Altura"))} : Medidas{0, 0};
}

// A catalogue length drawn at a zoom, as the board draws it.
double aEscala(int longitud, int zoom) {
    board::EstadoPrograma e;
    e.escalar = QString::number(zoom);
    return board::a_escala(e, longitud);
}

// A box of component `codigo` as the board makes it at `zoom`: index `i`, in cell (fila,
// columna), at (left, top), showing a picture.
board::Caja& ponerCaja(db::Database& base, board::BoardModel& m, int i, const QString& codigo, int fila, int columna,
                       double left, double top, int zoom = 100) {
    const Medidas medidas = medidasDe(base, codigo);
    board::Caja& c = m.crear_imagen(i);
    c.tag = codigo;
    c.left = left;
    c.top = top;
    c.width = aEscala(medidas.anchura, zoom);
    c.height = aEscala(medidas.altura, zoom);
    c.visible = true;
    c.imagen = QStringLiteral("caja.bmp");
    m.rejilla.matriz(fila, columna) = i;
    m.rejilla.filas_columna(columna) = std::max(m.rejilla.filas_columna(columna), fila);
    m.rejilla.num_columnas = std::max(m.rejilla.num_columnas, columna);
    return c;
}

// Every box's index, tag, place and size, in index order.
QStringList cajas(const board::BoardModel& m) {
    QStringList r;
    for (int i : m.indices_imagen()) {
        const board::Caja& c = m.imagen(i);
        r << QStringLiteral("%1 %2 (%3, %4) %5 x %6")
                 .arg(i)
                 .arg(c.tag)
                 .arg(c.left, 0, 'g', 17)
                 .arg(c.top, 0, 'g', 17)
                 .arg(c.width, 0, 'g', 17)
                 .arg(c.height, 0, 'g', 17);
    }
    return r;
}

}  // namespace

// A box keeps the index it had, so that a board laid out by hand finds the same column edges
// when it is opened again (they are found from the boxes in index order: of two boxes with one
// left edge the lower index gives its column's right edge), and every later finding with them.
TEST_F(Almacen, UnaPizarraAbiertaDeNuevoTieneLosBordesDeColumnaQueTenia) {
    dibujarImagenes();
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("A mano"));
    board::BoardModel& m = p.modelo();
    m.label4 = QStringLiteral("Falso");
    // Column 2's two boxes stand at one left edge; the wider one, above, was made first.
    ponerCaja(base(), m, 1, kSL270, 1, 1, 10, 100);
    ponerCaja(base(), m, 2, kSL315, 2, 2, 40, 89.2);
    ponerCaja(base(), m, 5, kSL270, 1, 2, 40, 100);
    ponerCaja(base(), m, 3, kSL270, 1, 3, 70, 100);
    board::calcular_limites_columna(m, estado());
    const auto limites = m.limites_columna;
    ASSERT_DOUBLE_EQ(limites[2], 40 + aEscala(315, 100));

    nombres(QStringLiteral("A mano"), QStringLiteral("A mano"));
    ASSERT_TRUE(grabar(p));
    PizarraFalsa& vuelta = app.nuevaPizarra(QStringLiteral("vuelta"));
    ASSERT_TRUE(projects::cargar_proyecto(app, vuelta.modelo(), QStringLiteral("A mano")));
    EXPECT_EQ(cajas(vuelta.modelo()), cajas(m));
    EXPECT_EQ(vuelta.modelo().limites_columna, limites);
    // The next box made takes the index the board had free.
    EXPECT_EQ(vuelta.modelo().primera_imagen_libre(), 4);
}

// A board without boxes keeps its zoom in its settings row alone: opened again, the zoom new
// boxes are drawn at is the board's own.
TEST_F(Almacen, UnaPizarraSinCajasVuelveConSuZoom) {
    dibujarImagenes();
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Vacia"));
    p.modelo().v_zoom = QStringLiteral("60");
    nombres(QStringLiteral("Vacia"), QStringLiteral("Vacia"));
    ASSERT_TRUE(grabar(p));

    estado().escalar = QStringLiteral("100");
    estado().escalar_old = QStringLiteral("100");
    PizarraFalsa& vuelta = app.nuevaPizarra(QStringLiteral("vuelta"));
    ASSERT_TRUE(projects::cargar_proyecto(app, vuelta.modelo(), QStringLiteral("Vacia")));
    EXPECT_EQ(vuelta.modelo().v_zoom, QStringLiteral("60"));
    EXPECT_EQ(estado().escalar, QStringLiteral("60"));
    EXPECT_EQ(estado().escalar_old, QStringLiteral("60"));
    // A fuse unit SLF540 (540 x 240) inserted now is drawn at 60: 10.8 x 4.8.
    const int n = board::crear_caja(vuelta.modelo(), estado(), *board::buscar_componente(base(), "SLF540"));
    EXPECT_DOUBLE_EQ(vuelta.modelo().imagen(n).width, 10.8);
    EXPECT_DOUBLE_EQ(vuelta.modelo().imagen(n).height, 4.8);
}

// A corrected catalogue reaches a saved project: a box whose component's catalogue lengths are
// the ones it was drawn from keeps its size to the last fraction; one whose component has other
// lengths now takes them at the scale it was drawn at, and an automatic board is arranged again
// so that no box covers another, while a board laid out by hand keeps its places.
TEST_F(Almacen, UnaCorreccionDelCatalogoLlegaAlProyectoGuardado) {
    for (const bool automatica : {true, false}) {
        SCOPED_TRACE(automatica ? "automática" : "a mano");
        base().exec(QStringLiteral("UPDATE {Componentes} SET {Componentes:Altura} = 300 WHERE {Componentes.Codigo} = ?"),
                    {kSL270});
        PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Aprobado"));
        board::BoardModel& m = p.modelo();
        m.label4 = automatica ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
        // Drawn at zoom 100, then zoomed to 80: every size and place times 0.8, boxes stacked.
        const double f = 0.8;
        const double alto = aEscala(300, 100) * f;
        ponerCaja(base(), m, 1, kSL270, 1, 1, 5, 100 - alto, 100);
        ponerCaja(base(), m, 2, kSL270, 2, 1, 5, 100 - 2 * alto, 100);
        ponerCaja(base(), m, 3, kSL315, 3, 1, 5, 100 - 3 * alto, 100);
        for (int i : {1, 2, 3}) {
            m.imagen(i).width *= f;
            m.imagen(i).height *= f;
        }
        m.v_zoom = QStringLiteral("80");
        nombres(QStringLiteral("Aprobado"), QStringLiteral("Aprobado"));
        ASSERT_TRUE(grabar(p));

        // Opened with the catalogue as it was: every box as it stood.
        PizarraFalsa& igual = app.nuevaPizarra(QStringLiteral("igual"));
        ASSERT_TRUE(projects::cargar_proyecto(app, igual.modelo(), QStringLiteral("Aprobado")));
        EXPECT_EQ(cajas(igual.modelo()), cajas(m));

        // The height of SL270/1K corrected to 330.
        base().exec(QStringLiteral("UPDATE {Componentes} SET {Componentes:Altura} = 330 WHERE {Componentes.Codigo} = ?"),
                    {kSL270});
        estado().x1 = QStringLiteral("5");
        estado().y1 = QStringLiteral("70");
        PizarraFalsa& corregida = app.nuevaPizarra(QStringLiteral("corregida"));
        board::BoardModel& c = corregida.modelo();
        ASSERT_TRUE(projects::cargar_proyecto(app, c, QStringLiteral("Aprobado")));
        for (int i : {1, 2}) {
            EXPECT_DOUBLE_EQ(c.imagen(i).height, alto / 300 * 330) << i;
            EXPECT_EQ(c.imagen(i).width, m.imagen(i).width) << i;
        }
        EXPECT_EQ(c.imagen(3).width, m.imagen(3).width);
        EXPECT_EQ(c.imagen(3).height, m.imagen(3).height);
        EXPECT_EQ(testing_support::solapes(c).isEmpty(), automatica);
        if (!automatica) {
            for (int i : {1, 2, 3}) EXPECT_EQ(c.imagen(i).top, m.imagen(i).top) << i;
        }
        base().exec(QStringLiteral("DELETE FROM {Project}"));
    }
}

// A component may be coded as any row that is not a box ("FORMATO", "FORMATO1", "TEXT",
// "TEXT1", "ALINEAR"): its box is told from those rows by what only a box row has, wherever it
// stands, on a board saved now and on one saved before format rows were kept.
TEST_F(Almacen, UnaCajaConElCodigoDeOtraFilaNoSePierde) {
    const QStringList codigos = {"FORMATO", "FORMATO1", "TEXT", "TEXT1", "ALINEAR"};
    for (const QString& codigo : codigos)
        base().exec(QStringLiteral("INSERT INTO {Componentes} ({Componentes:Codigo}, {Componentes:Descripcion}, "
                                   "{Componentes:Tipo_Componente}, {Componentes:Directorio}, {Componentes:Altura}, "
                                   "{Componentes:Anchura}) VALUES (?, 'Caja', 'M', 'SL270_1K.BMP', 300, 270)"),
                    {codigo});
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Codigos"));
    board::BoardModel& m = p.modelo();
    m.label4 = QStringLiteral("Falso");
    m.cap_element = QStringLiteral("4");
    // Each after a box with format rows (its place is not whole).
    ponerCaja(base(), m, 1, kSL270, 1, 1, 10.5, 100.5);
    ponerCaja(base(), m, 2, "FORMATO", 2, 1, 10.5, 90.5);
    ponerCaja(base(), m, 3, "FORMATO1", 3, 1, 10.5, 80.5);
    ponerCaja(base(), m, 4, "TEXT", 1, 2, 30.5, 100.5);
    ponerCaja(base(), m, 5, "TEXT1", 2, 2, 30.5, 90.5);
    ponerCaja(base(), m, 6, "ALINEAR", 3, 2, 30.5, 80.5);
    board::Anotacion& a = m.crear_texto(1);
    a.texto = QStringLiteral("Nota de la obra");
    m.cuadros_usados(1) = 1;
    nombres(QStringLiteral("Codigos"), QStringLiteral("Codigos"));
    ASSERT_TRUE(grabar(p));

    PizarraFalsa& vuelta = app.nuevaPizarra(QStringLiteral("vuelta"));
    board::BoardModel& v = vuelta.modelo();
    ASSERT_TRUE(projects::cargar_proyecto(app, v, QStringLiteral("Codigos")));
    EXPECT_EQ(cajas(v), cajas(m));
    EXPECT_EQ(v.rejilla, m.rejilla);
    EXPECT_EQ(v.indices_texto(), std::vector<int>{1});
    EXPECT_EQ(v.texto(1).texto, a.texto);
    EXPECT_EQ(v.label4, QStringLiteral("Falso"));
    EXPECT_EQ(v.cap_element, QStringLiteral("4"));
    // The next save writes every box again.
    ASSERT_TRUE(projects::grabar_al_cerrar(app, v, QStringLiteral("Codigos")));
    QStringList guardadas;
    for (const auto& f : volcado(base(), QStringLiteral("Codigos"))) guardadas << f[3];
    for (const QString& codigo : codigos) EXPECT_TRUE(guardadas.contains(codigo)) << codigo.toStdString();

    // Rows saved before format rows were kept: a "FORMATO" box right after another box.
    anyadirFila(base(), QStringLiteral("Antiguo"), 1, kSL270,
                {{"Fila", 1}, {"Columna", 1}, {"Escalar", 100}, {"Pos_x", 10}, {"Pos_y", 100}});
    anyadirFila(base(), QStringLiteral("Antiguo"), 2, QStringLiteral("FORMATO"),
                {{"Fila", 2}, {"Columna", 1}, {"Escalar", 100}, {"Pos_x", 10}, {"Pos_y", 89}});
    anyadirFila(base(), QStringLiteral("Antiguo"), 3, QStringLiteral("ALINEAR"), {{"Fila", 2}, {"Pos_y", 100}});
    PizarraFalsa& antiguo = app.nuevaPizarra(QStringLiteral("antiguo"));
    ASSERT_TRUE(projects::cargar_proyecto(app, antiguo.modelo(), QStringLiteral("Antiguo")));
    EXPECT_EQ(antiguo.modelo().rejilla.filas_columna(1), 2);
    EXPECT_EQ(antiguo.modelo().imagen(2).tag, QStringLiteral("FORMATO"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// What the rows hold is taken only where the program itself could have made it: a box's size
// between its catalogue size at zoom 11 and at zoom 999, a place within the board's reach, a
// font size the font dialog offers. Anything else gives way to what the whole-number columns
// or the catalogue give, as an edited or foreign project file may hold anything.
TEST_F(Almacen, LoQueLasFilasGuardanSoloSeTomaSiElProgramaPudoHacerlo) {
    const double ancho100 = aEscala(270, 100), alto100 = aEscala(300, 100);   // 9.72 x 10.8
    const double ancho11 = 270 / 2500.0, alto11 = 300 / 2500.0;
    const double ancho999 = 989 * 270 / 2500.0, alto999 = 989 * 300 / 2500.0;
    const auto par = [](double ancho, double alto) {
        return QStringLiteral("ancho=%1;alto=%2").arg(ancho, 0, 'g', 17).arg(alto, 0, 'g', 17);
    };
    struct Caso {
        const char* nombre;
        QString caja;             // the box's format text
        double ancho, alto;       // the box as it opens
        QString texto;            // the annotation's format text
        std::optional<int> pos;   // its Pos_x and Pos_y
        std::optional<int> puntos;  // its Escalar
        double left, top, tamanyo;  // the annotation as it opens
    } casos[] = {
        {"diez kilómetros", par(1e7, 1e7), ancho100, alto100, "izquierda=1e308;arriba=-1e308", std::nullopt, 12, 0, 0,
         12},
        {"el mayor número", par(1e308, 1e308), ancho100, alto100, "puntos=1e308", 20, std::nullopt, 20, 20, 10},
        {"tres metros", par(3000, 3000), ancho100, alto100, "", 20, 600, 20, 20, 10},
        {"casi nada", par(1e-300, 1e-300), ancho100, alto100, "puntos=512.5", 20, 512, 20, 20, 512},
        {"lo mayor que da el zoom", par(ancho999, alto999), ancho999, alto999, "puntos=1", 20, 1, 20, 20, 1},
        {"lo menor que da el zoom", par(ancho11, alto11), ancho11, alto11, "izquierda=-2975000", std::nullopt, 8,
         -2975000, 0, 8},
        {"un poco más", par(ancho999 * 1.000001, alto999 * 1.000001), ancho100, alto100, "puntos=0.5", 20,
         std::nullopt, 20, 20, 10},
        {"un poco menos", par(ancho11 * 0.999999, alto11 * 0.999999), ancho100, alto100, "izquierda=-2977000",
         std::nullopt, 8, 0, 0, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        const QString nombre = QStringLiteral("Ajeno");
        anyadirFila(base(), nombre, 1, kSL270,
                    {{"Fila", 1}, {"Columna", 1}, {"Escalar", 100}, {"Pos_x", 10}, {"Pos_y", 20}});
        anyadirFila(base(), nombre, 2, QStringLiteral("FORMATO"), {{"Descripcion", c.caja}});
        anyadirFila(base(), nombre, 3, QStringLiteral("ALINEAR"), {{"Fila", 2}, {"Pos_y", 100}});
        Campos texto{{"Fila", 10}, {"Columna", 40}, {"Cantidad", 0}, {"Descripcion", "Nota"}};
        if (c.pos) texto << Campos{{"Pos_x", *c.pos}, {"Pos_y", *c.pos}};
        if (c.puntos) texto << Campos{{"Escalar", *c.puntos}};
        anyadirFila(base(), nombre, 4, QStringLiteral("TEXT"), texto);
        if (!c.texto.isEmpty()) anyadirFila(base(), nombre, 5, QStringLiteral("FORMATO"), {{"Descripcion", c.texto}});

        PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("vuelta"));
        ASSERT_TRUE(projects::cargar_proyecto(app, p.modelo(), nombre));
        const board::Caja& k = p.modelo().imagen(1);
        EXPECT_EQ(k.left, 10);
        EXPECT_EQ(k.top, 20);
        EXPECT_DOUBLE_EQ(k.width, c.ancho);
        EXPECT_DOUBLE_EQ(k.height, c.alto);
        const board::Anotacion& a = p.modelo().texto(1);
        EXPECT_EQ(a.left, c.left);
        EXPECT_EQ(a.top, c.top);
        EXPECT_EQ(a.tamanyo, c.tamanyo);
    }
}

namespace {

// A board the program before format rows stored to the last line a project can have: 16
// columns of 16 boxes at their catalogue size and at whole places, and 500 annotations of the
// template's format whose texts take the rest of the 32,767 rows (the last `ultima` longer).
board::BoardModel pizarraLlena(db::Database& base, int ultima = 0) {
    board::BoardModel m;
    m.preparar_apertura();
    for (int c = 1; c <= board::kColumnas; ++c)
        for (int r = 1; r <= board::kFilas; ++r)
            ponerCaja(base, m, (c - 1) * board::kFilas + r, kSL270, r, c, 10 * c, 200 - 11 * r);
    // 32,767 rows: 256 boxes, the settings row, and 32,510 rows of text: 500 annotations of 65
    // rows of 50 characters each and ten of them one row more.
    for (int i = 1; i <= board::kAnotaciones; ++i) {
        board::Anotacion& a = m.crear_texto(i);
        const int filas = 65 + (i <= 10 ? 1 : 0);
        a.texto = QString(filas * projects::kTrozoTexto, QLatin1Char('a' + i % 26));
        a.left = i;
        a.top = 300;
        a.width = 40;
        a.height = 10;
        a.visible = true;
        m.cuadros_usados(i) = 1;
    }
    m.texto(board::kAnotaciones).texto += QString(ultima, QLatin1Char('z'));
    return m;
}

}  // namespace

// Format rows only where they keep what the other columns cannot: a board the program stored
// before they were kept stores still, as it is and opened again; one that needs more rows than
// a project can have is refused with a message, and the project stored stays as it was.
TEST_F(Almacen, UnaPizarraQueSeGuardabaSinFilasDeFormatoSeGuardaAun) {
    const QString nombre = QStringLiteral("Llena");
    const DatosGrabacion datos{nombre, QStringLiteral("ENX"), QStringLiteral("100"), kMomento};
    ASSERT_TRUE(projects::grabar_proyecto(base(), pizarraLlena(base()), datos));
    const auto guardadas = volcado(base(), nombre, true);
    ASSERT_EQ(guardadas.size(), projects::kLineasMaximas);

    board::BoardModel abierta;
    abierta.preparar_apertura();
    ASSERT_TRUE(projects::cargar_filas(base(), abierta, estado(), nombre));
    ASSERT_TRUE(projects::grabar_proyecto(base(), abierta, datos));
    EXPECT_EQ(volcado(base(), nombre, true), guardadas);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // One character more needs one row more.
    EXPECT_FALSE(projects::grabar_proyecto(base(), pizarraLlena(base(), 1), datos));
    EXPECT_EQ(prompts.messages(), QStringList{projects::kProyectoDemasiadoGrande});
    EXPECT_EQ(volcado(base(), nombre, true), guardadas);
    EXPECT_EQ(base().transactionDepth(), 0);
}

// A box whose component leaves the catalogue stays on the board as any box: opening the
// project says, in a notice, which code and how many boxes, and the box opens in its cell, at
// its place and size, without its picture. Saved so, once the component is back the project
// opens as it was saved before it left, every box with its picture.
TEST_F(Almacen, UnaCajaCuyoComponenteSaleDelCatalogoSigueEnLaPizarraYVuelve) {
    dibujarImagenes();
    const auto componente = base().selectOne(
        QStringLiteral("SELECT * FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {kSL315});
    ASSERT_TRUE(componente);
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("Obra"));
    board::BoardModel& m = p.modelo();
    m.label4 = QStringLiteral("Falso");
    ponerCaja(base(), m, 1, kSL270, 1, 1, 10, 100);
    ponerCaja(base(), m, 2, kSL315, 2, 1, 10, 89.2);
    ponerCaja(base(), m, 3, kSL270, 3, 1, 10, 78.4);
    ponerCaja(base(), m, 4, kSL315, 1, 2, 40, 100);
    m.v_zoom = QStringLiteral("100");
    nombres(QStringLiteral("Obra"), QStringLiteral("Obra"));
    ASSERT_TRUE(grabar(p));
    const QStringList guardada = cajas(m);

    base().exec(QStringLiteral("DELETE FROM {Componentes} WHERE {Componentes.Codigo} = ?"), {kSL315});
    prompts.clear();
    PizarraFalsa& sin = app.nuevaPizarra(QStringLiteral("Obra"));
    ASSERT_TRUE(projects::cargar_proyecto(app, sin.modelo(), QStringLiteral("Obra")));
    EXPECT_TRUE(prompts.questions().isEmpty());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0],
              QStringLiteral("El Proyecto \"Obra\" tiene 2 cajas cuyo componente falta en el catálogo:\n"
                             "- SL315/2K: 2 cajas; su componente no está en el catálogo.\n"
                             "Se dibujan como un marco con su código, sin su imagen, y quedan fuera de las cuentas de "
                             "los datos técnicos y del listado de costes. El Proyecto las guarda como estaban."));
    EXPECT_EQ(cajas(sin.modelo()), guardada);
    for (int i : {2, 4}) {
        EXPECT_TRUE(sin.modelo().imagen(i).sin_componente);
        EXPECT_FALSE(sin.modelo().imagen(i).tiene_imagen());
    }
    EXPECT_EQ(sin.modelo().rejilla, m.rejilla);
    // Saved from the board that opened without the component.
    ASSERT_TRUE(grabar(sin));

    base().insert(QStringLiteral("Componentes"), *componente);
    prompts.clear();
    PizarraFalsa& vuelta = app.nuevaPizarra(QStringLiteral("Obra"));
    ASSERT_TRUE(projects::cargar_proyecto(app, vuelta.modelo(), QStringLiteral("Obra")));
    EXPECT_TRUE(prompts.calls().isEmpty());
    EXPECT_EQ(cajas(vuelta.modelo()), guardada);
    for (int i : vuelta.modelo().indices_imagen()) {
        EXPECT_FALSE(vuelta.modelo().imagen(i).sin_componente);
        EXPECT_TRUE(vuelta.modelo().imagen(i).tiene_imagen());
    }
}

// A box without its component takes its cell as any box: a column, or the board, that holds it
// refuses a box more where it would refuse it with the box's component in the catalogue, and
// never grows past what the grid holds.
TEST_F(Almacen, UnaCajaSinComponenteCuentaEnSuColumnaYEnLaPizarra) {
    dibujarImagenes();
    const QString falta = QStringLiteral("SLAR999");
    struct Caso {
        const char* nombre;
        int columnas, filas;   // a board of so many columns of so many boxes
        int columna;           // where a box more is put
        QString mensaje;
    } casos[] = {{"columna de quince", 2, 15, 1, board::kNoApilar}, {"quince columnas", 15, 1, 16, board::kNoUnaColumnaMas}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        base().exec(QStringLiteral("DELETE FROM {Project}"));
        int linea = 0;
        for (int c = 1; c <= caso.columnas; ++c)
            for (int r = 1; r <= caso.filas; ++r)
                anyadirFila(base(), QStringLiteral("Obra"), ++linea, r == 1 && c == 1 ? falta : kSL270,
                            {{"Fila", r}, {"Columna", c}, {"Pos_x", 10 * c}, {"Pos_y", 200 - 10 * r}, {"Escalar", 100}});
        board::BoardModel m;
        m.preparar_apertura();
        ASSERT_TRUE(projects::cargar_filas(base(), m, estado(), QStringLiteral("Obra")));
        ASSERT_TRUE(m.caja_en(1, 1).sin_componente);
        const board::Rejilla antes = m.rejilla;
        prompts.clear();
        m.imagen(0).tag = kSL270;
        int nuevo = -1, columna = caso.columna;
        EXPECT_TRUE(board::insertar_caja(m, estado(), base(), nuevo, columna));
        EXPECT_EQ(prompts.messages(), QStringList{caso.mensaje});
        EXPECT_EQ(m.rejilla, antes);
    }
}

// A code of a project's rows finds its component as the database compares codes: letter case
// aside, and the blanks at the end of either code (the catalogue keeps a code as it was typed);
// one alike to the letter first; an accent still counts.
TEST_F(Almacen, UnCodigoGuardadoEncuentraSuComponenteComoLaBaseComparaLosCodigos) {
    // Components coded with blanks at their end, drawn as SL270/1K.
    for (const QString& codigo : {QStringLiteral("SLX1 "), QStringLiteral("SLY2"), QStringLiteral("SLY2  ")})
        base().exec(QStringLiteral("INSERT INTO {Componentes} ({Componentes:Codigo}, {Componentes:Descripcion}, "
                                   "{Componentes:Tipo_Componente}, {Componentes:Directorio}, {Componentes:Altura}, "
                                   "{Componentes:Anchura}) SELECT ?, {Componentes:Descripcion}, "
                                   "{Componentes:Tipo_Componente}, {Componentes:Directorio}, {Componentes:Altura}, "
                                   "{Componentes:Anchura} FROM {Componentes} WHERE {Componentes.Codigo} = ?"),
                    {codigo, kSL270});
    struct Caso {
        const char* guardado;
        std::optional<QString> hallado;
    } casos[] = {
        {"SL270/1K", kSL270},
        {"sl270/1k", kSL270},
        {"SL270/1K   ", kSL270},
        {"slx1", QStringLiteral("SLX1 ")},
        {"SLX1    ", QStringLiteral("SLX1 ")},
        {"SLY2", QStringLiteral("SLY2")},
        {"sly2 ", QStringLiteral("SLY2")},
        {"SLY2  ", QStringLiteral("SLY2  ")},
        {"SLÝ2", std::nullopt},
        {" SLY2", std::nullopt},
        {"SLY", std::nullopt},
        {"SLY2X", std::nullopt},
        {"   ", std::nullopt},
    };
    projects::ComponentesDeFilas buscar(base());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.guardado);
        const auto r = buscar(QString::fromUtf8(caso.guardado));
        EXPECT_EQ(r ? std::optional(r->text(QStringLiteral("Codigo"))) : std::nullopt, caso.hallado);
    }

    // Opened, a box takes the catalogue's code; told as missing only when it is.
    base().exec(QStringLiteral("DELETE FROM {Project}"));
    int linea = 0;
    for (const char* codigo : {"SL270/1K ", "slx1", "SLÝ2 "})
        anyadirFila(base(), QStringLiteral("Obra"), ++linea, QString::fromUtf8(codigo),
                    {{"Fila", linea}, {"Columna", 1}, {"Pos_x", 10}, {"Pos_y", 200 - 20 * linea}, {"Escalar", 100}});
    board::BoardModel m;
    m.preparar_apertura();
    const auto r = projects::cargar_filas(base(), m, estado(), QStringLiteral("Obra"));
    ASSERT_TRUE(r);
    QStringList etiquetas;
    for (int f = 1; f <= m.rejilla.filas_columna(1); ++f)
        etiquetas << m.caja_en(f, 1).tag + (m.caja_en(f, 1).sin_componente ? QStringLiteral(" (sin componente)") : QString());
    EXPECT_EQ(etiquetas, QStringList({kSL270, QStringLiteral("SLX1 "), QStringLiteral("SLÝ2 (sin componente)")}));
    EXPECT_EQ(projects::aviso_carga(QStringLiteral("Obra"), board::contar_pizarra(base(), m).sin_contar, *r),
              QStringLiteral("El Proyecto \"Obra\" tiene 1 caja cuyo componente falta en el catálogo:\n"
                             "- SLÝ2: 1 caja; su componente no está en el catálogo.\n"
                             "Se dibuja como un marco con su código, sin su imagen, y queda fuera de las cuentas de los "
                             "datos técnicos y del listado de costes. El Proyecto la guarda como estaba."));
}

// A project of another program naming many codes the catalogue lacks opens asking the database
// no more than one naming few: once a code is missing, the others are sought among the
// catalogue's codes, read once, and not each by a statement of its own.
TEST_F(Almacen, UnProyectoDeMuchosCodigosQueFaltanNoPreguntaPorCadaUno) {
    auto sentencias = [&](int codigos) {
        const QString nombre = QStringLiteral("Ajeno %1").arg(codigos);
        for (int i = 0; i < codigos; ++i)
            anyadirFila(base(), nombre, i + 1, QStringLiteral("AJ%1").arg(i, 6, 10, QLatin1Char('0')),
                        {{"Fila", i % 20 + 1}, {"Columna", i / 20 + 1}, {"Pos_x", 10 + 20 * (i / 20)},
                         {"Pos_y", 400 - 15 * (i % 20)}, {"Escalar", 100}});
        int n = 0;
        sqlite3* conexion = db::sqliteHandle(base().connection());
        sqlite3_trace_v2(
            conexion, SQLITE_TRACE_STMT,
            [](unsigned, void* cuenta, void*, void*) {
                ++*static_cast<int*>(cuenta);
                return 0;
            },
            &n);
        board::BoardModel m;
        m.preparar_apertura();
        const auto r = projects::cargar_filas(base(), m, estado(), nombre);
        sqlite3_trace_v2(conexion, 0, nullptr, nullptr);
        EXPECT_TRUE(r) << codigos;
        EXPECT_EQ(m.indices_imagen().size(), 256u) << codigos;
        return n;
    };
    // Each opening after rows written, so that nothing read before is answered from memory.
    const int pocos = sentencias(400);
    const int muchos = sentencias(2000);
    EXPECT_EQ(muchos, pocos);
}

// What opening a project says of what its rows hold and the board does not show as stored:
// the boxes the counts leave out, those without their component and those no cell takes, by
// code and reason in the order the counts give them; the rows passed over by what they are;
// nothing when it shows all.
TEST(AvisoCarga, DiceQueCajasNoSeMuestranComoSeGuardaronYPorQue) {
    using M = board::MotivoSinContar;
    std::vector<board::CajasSinContar> trece;
    for (int i = 1; i <= 13; ++i) trece.push_back({QStringLiteral("C%1").arg(i), M::NoEnCatalogo, i == 13 ? 2 : 1});
    const QString finVarias = QStringLiteral(
        "Se dibujan como un marco con su código, sin su imagen, y quedan fuera de las cuentas de los datos técnicos y "
        "del listado de costes. El Proyecto las guarda como estaban.");

    struct Caso {
        const char* nombre;
        std::vector<board::CajasSinContar> sin_contar;
        projects::ResultadoCarga resultado;
        std::optional<QString> texto;
    } casos[] = {
        {"todo se muestra", {}, {}, std::nullopt},
        {"una caja sin componente",
         {{"SLAR315", M::NoEnCatalogo, 1}},
         {},
         QStringLiteral("El Proyecto \"Obra\" tiene 1 caja cuyo componente falta en el catálogo:\n"
                        "- SLAR315: 1 caja; su componente no está en el catálogo.\n"
                        "Se dibuja como un marco con su código, sin su imagen, y queda fuera de las cuentas de los "
                        "datos técnicos y del listado de costes. El Proyecto la guarda como estaba.")},
        {"por codigo y motivo, en el orden de las cuentas",
         {{"SLAR315", M::NoEnCatalogo, 2}, {"SL270/1K", M::ColumnaLlena, 2}, {"SLT540/2K", M::CatalogoIlegible, 1},
          {"SL270/1K", M::PizarraLlena, 1}},
         {},
         QStringLiteral("El Proyecto \"Obra\" tiene 3 cajas cuyo componente falta en el catálogo:\n"
                        "- SLAR315: 2 cajas; su componente no está en el catálogo.\n"
                        "- SLT540/2K: 1 caja; no se ha podido leer su componente en el catálogo.\n") +
             finVarias +
             QStringLiteral("\n\nEl Proyecto \"Obra\" tiene 3 cajas que no caben en la pizarra:\n"
                            "- SL270/1K: 2 cajas; su columna ya tiene 16 cajas.\n"
                            "- SL270/1K: 1 caja; la pizarra ya tiene 16 columnas.\n"
                            "No se muestran; el Proyecto las guarda como estaban, y vuelven a la pizarra cuando haya "
                            "sitio para ellas.")},
        {"filas y anotaciones que se pasan por alto", {},
         [] {
             projects::ResultadoCarga r;
             r.cajas_sin_codigo = 1;
             r.filas_cajas_sin_codigo = 3;
             r.continuaciones_sueltas = 2;
             r.formatos_sueltos = 1;
             r.filas_desconocidas = {{"OTRA", 3}, {"", 1}};
             r.anotaciones_pasadas = 2;
             r.filas_anotaciones_pasadas = 5;
             return r;
         }(),
         QStringLiteral("El Proyecto \"Obra\" tiene filas que el programa no puede leer:\n"
                        "- 1 fila de caja sin código de componente, con 2 filas de formato: se pasan por alto y no "
                        "se guardarán.\n"
                        "- 2 filas del texto de una anotación (\"TEXT1\", \"TEXT2\" ...) no siguen a ninguna "
                        "anotación: se pasan por alto y no se guardarán.\n"
                        "- 1 fila de formato (\"FORMATO\" ...) no sigue a ninguna caja ni anotación: se pasa por alto "
                        "y no se guardará.\n"
                        "- 3 filas de código \"OTRA\" no son de ninguna clase que el programa conozca: se pasan por "
                        "alto y no se guardarán.\n"
                        "- 1 fila sin código no es de ninguna clase que el programa conozca: se pasa por alto y no se "
                        "guardará.\n"
                        "- 2 anotaciones pasan de las 500 que caben en una pizarra (5 filas): se pasan por alto y no "
                        "se guardarán.")},
        {"codigos demasiado largos", {},
         [] {
             projects::ResultadoCarga r;
             r.codigos_largos = {{"ABCDEFGHIJKLM", 2}, {QString(40, QLatin1Char('Z')), 1}};
             r.filas_cajas_codigo_largo = 4;
             return r;
         }(),
         QStringLiteral("El Proyecto \"Obra\" tiene filas que el programa no puede leer:\n"
                        "- 3 filas de caja con un código de más de 12 caracteres (\"ABCDEFGHIJKLM\", \"") +
             QString(30, QLatin1Char('Z')) +
             QStringLiteral("…\"), con 1 fila de formato: se pasan por alto y no se guardarán.")},
        {"una anotacion de mas", {},
         [] {
             projects::ResultadoCarga r;
             r.anotaciones_pasadas = 1;
             r.filas_anotaciones_pasadas = 1;
             return r;
         }(),
         QStringLiteral("El Proyecto \"Obra\" tiene filas que el programa no puede leer:\n"
                        "- 1 anotación pasa de las 500 que caben en una pizarra (1 fila): se pasa por alto y no se "
                        "guardará.")},
        {"doce lineas de cajas como mucho", trece, {},
         [&] {
             QString t = QStringLiteral("El Proyecto \"Obra\" tiene 14 cajas cuyo componente falta en el catálogo:\n");
             for (int i = 1; i <= 12; ++i)
                 t += QStringLiteral("- C%1: 1 caja; su componente no está en el catálogo.\n").arg(i);
             return t + QStringLiteral("- y 2 cajas más.\n") + finVarias;
         }()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(projects::aviso_carga(QStringLiteral("Obra"), caso.sin_contar, caso.resultado), caso.texto);
    }
}
