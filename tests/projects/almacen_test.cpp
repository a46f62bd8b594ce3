// The project store on a database: the rows a save writes, the load, the variable components
// carried to a new name, and saves that fail.

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "fakes.h"
#include "platform/db/database.h"
#include "platform/prompts/scripted_prompts.h"
#include "projects/almacen.h"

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
        {"Bloque A", "1", "ENX", "SL270/1K", "10", "150", f, "1", "1", "80", N, N, N, N, N},
        {"Bloque A", "2", "ENX", "FORMATO", N, N, N, N, N, N, N, "izquierda=10.4;arriba=150.5;ancho=7;alto=8", N, N, N},
        {"Bloque A", "3", "ENX", "SL315/2K", "10", "120", f, "2", "1", "80", N, N, N, N, N},
        {"Bloque A", "4", "ENX", "FORMATO", N, N, N, N, N, N, N, "ancho=7;alto=8", N, N, N},
        {"Bloque A", "5", "ENX", "SLT315/1K", "40", "144", f, "1", "2", "80", N, N, N, N, N},
        {"Bloque A", "6", "ENX", "FORMATO", N, N, N, N, N, N, N, "izquierda=40.5;arriba=144.5;ancho=7;alto=8", N, N, N},
        {"Bloque A", "7", "ENX", "ALINEAR", "12", "80", N, "1", N, N, N, N, N, N, N},
        {"Bloque A", "8", "ENX", "TEXT", "20", "30", f, "15", "60", "12", N, texto75().left(50), "Times New Roman",
         "255", N},
        {"Bloque A", "9", "ENX", "TEXT1", N, N, N, N, N, N, N, texto75().mid(50), N, N, N},
        {"Bloque A", "10", "ENX", "FORMATO", N, N, N, N, N, N, N, "negrita=1;cursiva=0;fondo=2147483653;arriba=30.5;f",
         N, N, N},
        {"Bloque A", "11", "ENX", "FORMATO1", N, N, N, N, N, N, N, "uente=Times New Roman", N, N, N},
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
    // The example, then texts of 0, 50, 75, 100, 120 and 81 characters, each with one format row.
    ASSERT_EQ(primera.size(), filasEjemplo() + 2 + 2 + 3 + 3 + 4 + 3);

    // Opened on a new board, as the project manager does it.
    board::VentanaPizarra* vuelta = app.entrada_Aceptar_Click();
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
    // Three boxes, settings, one short annotation, each with its format rows.
    EXPECT_EQ(codigos(filasUno), QStringList({"SL270/1K", "FORMATO", "SL315/2K", "FORMATO", "SLT315/1K", "FORMATO",
                                              "ALINEAR", "TEXT", "FORMATO", "FORMATO1"}));
    EXPECT_EQ(codigos(filasDos), QStringList({"SLT540/2K", "FORMATO", "ALINEAR", "TEXT", "FORMATO"}));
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
        esperados << hex(QStringLiteral("negrita=1;cursiva=0;fondo=2147483653;fuente=Arial"));   // its format row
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
    for (const projects::FilaProyecto& f : projects::pizarra_a_filas(p.modelo(), otro))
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
