// The project rows as plain data: a board turned into rows and rows turned back into a board,
// without any database.

#include <gtest/gtest.h>

#include <limits>
#include <functional>
#include <map>

#include "board/board_model.h"
#include "board/column_ops.h"
#include "board/grid_ops.h"
#include "board/layout_ops.h"
#include "board/program_state.h"
#include "common/fixture.h"
#include "common/solapes.h"
#include "fakes.h"
#include "projects/filas_proyecto.h"
#include "sample.h"

using projects::DatosGrabacion;
using projects::FilaProyecto;

using namespace projects_test;

namespace {

FilaProyecto fila(int linea, const QString& codigo) {
    FilaProyecto f;
    f.nombre = QStringLiteral("Bloque A");
    f.linea = linea;
    f.empresa = QStringLiteral("ENX");
    f.codigo = codigo;
    return f;
}

FilaProyecto filaCaja(int linea, const QString& codigo, int x, int y, int r, int c) {
    FilaProyecto f = fila(linea, codigo);
    f.pos_x = x;
    f.pos_y = y;
    f.fecha = kMomento;
    f.fila = r;
    f.columna = c;
    f.escalar = 80;
    return f;
}

// A catalogue of three components, as the sample catalogue holds them.
std::optional<db::Record> catalogo(const QString& codigo) {
    static const std::map<QString, std::tuple<int, int, QString>> filas = {
        {QStringLiteral("SL270/1K"), {300, 270, QStringLiteral("SL270_1K.BMP")}},
        {QStringLiteral("SL315/2K"), {300, 315, QStringLiteral("SL315_2K.BMP")}},
        {QStringLiteral("SLT315/1K"), {360, 315, QStringLiteral("SLT315_1K.BMP")}},
    };
    for (const auto& [c, v] : filas) {
        if (c.compare(codigo, Qt::CaseInsensitive) != 0) continue;
        return db::Record({QStringLiteral("Codigo"), QStringLiteral("Altura"), QStringLiteral("Anchura"),
                           QStringLiteral("Directorio")},
                          {c, std::get<0>(v), std::get<1>(v), std::get<2>(v)});
    }
    return std::nullopt;
}

board::EstadoPrograma estadoNuevo(const QString& ruta = {}) {
    board::EstadoPrograma e;
    e.escalar = QStringLiteral("100");
    e.escalar_old = QStringLiteral("100");
    e.ruta_app = ruta;
    return e;
}

// The grid as the tags of each column's boxes, rows from the bottom.
std::vector<std::vector<QString>> columnas(const board::BoardModel& m) {
    std::vector<std::vector<QString>> cols;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c) {
        std::vector<QString> col;
        for (int r = 1; r <= m.rejilla.filas_columna(c); ++r) col.push_back(m.caja_en(r, c).tag);
        cols.push_back(col);
    }
    return cols;
}

// Every column in use holds boxes in rows 1 to its count without a gap, every cell above the
// count is empty, every box is in exactly one cell.
void comprobarRejilla(const board::BoardModel& m) {
    const auto& g = m.rejilla;
    ASSERT_GE(g.num_columnas, 0);
    ASSERT_LE(g.num_columnas, board::kColumnas);
    int enRejilla = 0;
    for (int c = 1; c <= board::kColumnas; ++c) {
        const int n = g.filas_columna(c);
        if (c <= g.num_columnas) EXPECT_GE(n, 1) << "columna " << c;
        else EXPECT_EQ(n, 0) << "columna " << c;
        for (int r = 1; r <= board::kFilas; ++r) {
            if (r <= n) {
                EXPECT_TRUE(m.existe_imagen(g.matriz(r, c))) << r << "," << c;
                ++enRejilla;
            } else {
                EXPECT_EQ(g.matriz(r, c), 0) << r << "," << c;
            }
        }
    }
    EXPECT_EQ(enRejilla, static_cast<int>(m.indices_imagen().size()));
}

// How many rows the load passed over, of every kind.
int filasPasadas(const projects::ResultadoCarga& r) {
    int n = r.filas_cajas_sin_codigo + r.continuaciones_sueltas + r.formatos_sueltos + r.filas_anotaciones_pasadas;
    for (const auto& [codigo, filas] : r.filas_desconocidas) n += filas;
    return n;
}

// The boxes of a board opened without their component.
int sinComponente(const board::BoardModel& m) {
    int n = 0;
    for (int i : m.indices_imagen()) n += m.imagen(i).sin_componente.has_value();
    return n;
}

// The boxes a board keeps without a cell: its columns' and the columns it has no room for.
size_t sinCelda(const board::BoardModel& m) {
    size_t n = 0;
    for (int c = 1; c <= board::kColumnas; ++c) n += m.rejilla.sin_celda(c).size();
    for (const auto& cajas : m.columnas_sin_sitio) n += cajas.size();
    return n;
}

// Rows loaded into a new board, as the project manager opens one: the board and what the load
// answered.
struct Cargada {
    board::BoardModel pizarra;
    projects::ResultadoCarga resultado;
};
Cargada cargar(const std::vector<FilaProyecto>& filas) {
    Cargada c;
    board::EstadoPrograma estado = estadoNuevo();
    c.pizarra.preparar_apertura();
    c.resultado = projects::filas_a_pizarra(filas, c.pizarra, estado, catalogo);
    return c;
}

}  // namespace

TEST(FilasProyecto, EjemploCompletoDaSusFilasCampoACampo) {
    const auto filas = projects::pizarra_a_filas(ejemplo(), datosEjemplo(), catalogo);

    std::vector<FilaProyecto> esperadas;
    // Each row followed by its format rows ("FORMATO", then "FORMATO1" ... for a text over 50
    // characters), which keep what the whole numbers cannot.
    const auto formato = [&esperadas](const QString& codigo, const QString& texto) {
        FilaProyecto f = fila(static_cast<int>(esperadas.size()) + 1, codigo);
        f.descripcion = texto;
        esperadas.push_back(f);
    };
    // A box row keeps in its own Descripcion the box's index and the catalogue lengths it is
    // drawn from.
    const auto caja = [&esperadas](const QString& codigo, int x, int y, int r, int c, const QString& propio) {
        esperadas.push_back(filaCaja(static_cast<int>(esperadas.size()) + 1, codigo, x, y, r, c));
        esperadas.back().descripcion = propio;
    };
    // Positions are whole millimetres, rounded half to even (150.5 -> 150, 40.5 -> 40); the
    // format row keeps the exact place where those do not give it back, and the size, which is
    // not the catalogue's at the zoom 80 (7.56 x 8.4 for the first box).
    caja(QStringLiteral("SL270/1K"), 10, 150, 1, 1, QStringLiteral("indice=4;anchura=270;altura=300"));
    formato(QStringLiteral("FORMATO"), QStringLiteral("izquierda=10.4;arriba=150.5;ancho=7;alto=8"));
    caja(QStringLiteral("SL315/2K"), 10, 120, 2, 1, QStringLiteral("indice=2;anchura=315;altura=300"));
    formato(QStringLiteral("FORMATO"), QStringLiteral("ancho=7;alto=8"));
    caja(QStringLiteral("SLT315/1K"), 40, 144, 1, 2, QStringLiteral("indice=7;anchura=315;altura=360"));
    formato(QStringLiteral("FORMATO"), QStringLiteral("izquierda=40.5;arriba=144.5;ancho=7;alto=8"));
    FilaProyecto alinear = fila(7, QStringLiteral("ALINEAR"));
    alinear.pos_x = 12;
    alinear.pos_y = 80;
    alinear.fila = 1;
    esperadas.push_back(alinear);
    FilaProyecto text = fila(8, QStringLiteral("TEXT"));
    text.pos_x = 20;
    text.pos_y = 30;
    text.fecha = kMomento;
    text.fila = 15;
    text.columna = 60;
    text.escalar = 12;
    text.descripcion = texto75().left(50);
    text.tipo = QStringLiteral("Times New Roman");
    text.cantidad = 255;
    esperadas.push_back(text);
    FilaProyecto text1 = fila(9, QStringLiteral("TEXT1"));
    text1.descripcion = texto75().mid(50);
    esperadas.push_back(text1);
    // The annotation's format row: what its own row does not give back (its bold, italics and
    // background are the template's; its font's name is longer than an export file's Tipo).
    formato(QStringLiteral("FORMATO"), QStringLiteral("arriba=30.5;fuente=Times New Roman"));

    EXPECT_EQ(filas, esperadas);
}

TEST(FilasProyecto, TextoEnTrozosDeCincuenta) {
    const QString cruce = QStringLiteral("x").repeated(49) + QStringLiteral("\r\n") + QStringLiteral("y").repeated(10);
    struct Caso {
        QString texto;
        QStringList codigos;
        std::vector<int> largos;
    } casos[] = {
        {QString(), {"TEXT"}, {0}},
        {QStringLiteral("a").repeated(50), {"TEXT"}, {50}},
        {QStringLiteral("a").repeated(75), {"TEXT", "TEXT1"}, {50, 25}},
        {QStringLiteral("a").repeated(100), {"TEXT", "TEXT1"}, {50, 50}},
        {QStringLiteral("a").repeated(120), {"TEXT", "TEXT1", "TEXT2"}, {50, 50, 20}},
        {cruce, {"TEXT", "TEXT1"}, {50, 11}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.size());
        board::BoardModel m;
        m.preparar_apertura();
        m.crear_texto(1).texto = caso.texto;
        m.cuadros_usados(1) = 1;
        const auto filas = projects::pizarra_a_filas(m, datosEjemplo());
        // After the settings row; an annotation in the template's format has no format row.
        ASSERT_EQ(filas.size(), caso.codigos.size() + 1);
        QString junto;
        for (qsizetype k = 0; k < caso.codigos.size(); ++k) {
            const FilaProyecto& f = filas[static_cast<size_t>(k) + 1];
            EXPECT_EQ(f.linea, static_cast<int>(k + 2));
            EXPECT_EQ(f.codigo, caso.codigos[k]);
            EXPECT_EQ(f.descripcion.value_or(QString()).size(), caso.largos[k]);
            junto += f.descripcion.value_or(QString());
        }
        EXPECT_EQ(junto, caso.texto);
        // An empty text is an empty field, not an empty string.
        if (caso.texto.isEmpty()) {
            EXPECT_FALSE(filas[1].descripcion.has_value());
        }
    }
    // The line break falls across the boundary: the carriage return ends the first chunk.
    board::BoardModel m;
    m.crear_texto(1).texto = cruce;
    m.cuadros_usados(1) = 1;
    const auto filas = projects::pizarra_a_filas(m, datosEjemplo());
    EXPECT_TRUE(filas[1].descripcion->endsWith(QLatin1Char('\r')));
    EXPECT_TRUE(filas[2].descripcion->startsWith(QLatin1Char('\n')));
}

TEST(FilasProyecto, CadaAnotacionNumeraSusContinuacionesDesdeUno) {
    board::BoardModel m;
    m.preparar_apertura();
    for (int i : {2, 5}) {
        m.crear_texto(i).texto = QStringLiteral("z").repeated(120);
        m.cuadros_usados(i) = 1;
    }
    QStringList codigos;
    for (const auto& f : projects::pizarra_a_filas(m, datosEjemplo())) codigos << f.codigo.value_or("NULL");
    EXPECT_EQ(codigos, QStringList({"ALINEAR", "TEXT", "TEXT1", "TEXT2", "TEXT", "TEXT1", "TEXT2"}));
}

TEST(FilasProyecto, PizarraSinCajasEmpiezaPorAlinear) {
    board::BoardModel m;
    m.preparar_apertura();
    m.label4 = QStringLiteral("Falso");
    m.cap_element = QStringLiteral("0");
    const auto filas = projects::pizarra_a_filas(m, datosEjemplo());
    ASSERT_EQ(filas.size(), 1u);
    FilaProyecto esperada = fila(1, QStringLiteral("ALINEAR"));
    esperada.pos_x = 0;
    esperada.pos_y = 80;
    esperada.fila = 2;
    EXPECT_EQ(filas.front(), esperada);
}

TEST(FilasProyecto, ValoresQueElCampoNoAdmiteQuedanVacios) {
    board::BoardModel m;
    m.preparar_apertura();
    board::Caja& c = m.crear_imagen(1);
    c.tag = QStringLiteral("CODIGO-DEMASIADO-LARGO");   // over 12 characters
    c.left = 40000;                                     // over a 16-bit whole number
    c.top = -5.5;
    m.rejilla.matriz(1, 1) = 1;
    m.rejilla.filas_columna(1) = 1;
    m.rejilla.num_columnas = 1;
    m.cap_element = QStringLiteral("doce");
    board::Anotacion& a = m.crear_texto(1);
    a.fuente = QStringLiteral("F").repeated(51);
    m.cuadros_usados(1) = 1;
    // A mark without its annotation, and a cell naming a box that is not there, give no row.
    m.cuadros_usados(4) = 1;
    m.rejilla.matriz(1, 2) = 9;
    m.rejilla.filas_columna(2) = 1;
    m.rejilla.num_columnas = 2;

    DatosGrabacion d{QStringLiteral("P"), QString(), QStringLiteral("zoom"), kMomento};
    const auto filas = projects::pizarra_a_filas(m, d);
    // The box and its format row, the settings row, the annotation and its two format rows.
    ASSERT_EQ(filas.size(), 6u);
    EXPECT_FALSE(filas[0].codigo);
    EXPECT_FALSE(filas[0].pos_x);
    EXPECT_EQ(filas[0].pos_y, -6);
    EXPECT_FALSE(filas[0].empresa);
    EXPECT_FALSE(filas[0].escalar);
    // What the whole numbers cannot hold is kept in the format rows; with a zoom that is no
    // number, the size too.
    EXPECT_EQ(filas[1].codigo, QStringLiteral("FORMATO"));
    EXPECT_EQ(filas[1].descripcion, QStringLiteral("izquierda=40000;arriba=-5.5;ancho=0;alto=0"));
    EXPECT_FALSE(filas[2].pos_x);
    EXPECT_FALSE(filas[2].pos_y);
    EXPECT_FALSE(filas[3].tipo);
    EXPECT_EQ(filas[3].codigo, QStringLiteral("TEXT"));
    EXPECT_EQ(filas[4].codigo, QStringLiteral("FORMATO"));
    EXPECT_EQ(filas[5].codigo, QStringLiteral("FORMATO1"));
    EXPECT_EQ(*filas[4].descripcion + *filas[5].descripcion, QStringLiteral("fuente=") + a.fuente);
}

TEST(FilasProyecto, UnCaracterDeDosUnidadesNoSePartePorLaMitad) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x94\x8C");   // two code units
    const QString texto = QStringLiteral("a").repeated(49) + emoji + QStringLiteral("b");
    const auto trozos = projects::trozos_texto(texto);
    ASSERT_EQ(trozos.size(), 2u);
    EXPECT_EQ(trozos[0], QStringLiteral("a").repeated(49));
    EXPECT_EQ(trozos[1], emoji + QStringLiteral("b"));
}

TEST(FilasProyecto, LasFilasDelEjemploRehacenLaPizarra) {
    testing_support::TempFolder carpeta;
    sample::drawBitmaps(carpeta.file(QStringLiteral("BMP")));
    board::EstadoPrograma estado = estadoNuevo(carpeta.path());
    board::BoardModel nueva;
    nueva.preparar_apertura();

    const auto r = projects::filas_a_pizarra(projects::pizarra_a_filas(ejemplo(), datosEjemplo(), catalogo), nueva,
                                             estado, catalogo);

    EXPECT_EQ(filasPasadas(r), 0);
    EXPECT_EQ(columnas(nueva), (std::vector<std::vector<QString>>{{"SL270/1K", "SL315/2K"}, {"SLT315/1K"}}));
    // Each box with the index it had.
    EXPECT_EQ(nueva.indices_imagen(), (std::vector<int>{2, 4, 7}));
    EXPECT_EQ(nueva.rejilla.matriz(1, 1), 4);
    EXPECT_EQ(nueva.rejilla.matriz(2, 1), 2);
    EXPECT_EQ(nueva.rejilla.matriz(1, 2), 7);
    // Each box where it stood and of the size it had.
    const board::Caja& a = nueva.imagen(4);
    EXPECT_EQ(a.left, 10.4);
    EXPECT_EQ(a.top, 150.5);
    EXPECT_EQ(a.height, 8);
    EXPECT_EQ(a.width, 7);
    EXPECT_TRUE(a.visible);
    EXPECT_TRUE(a.tiene_imagen());
    EXPECT_EQ(estado.escalar, QStringLiteral("80"));
    EXPECT_EQ(estado.escalar_old, QStringLiteral("80"));
    EXPECT_EQ(nueva.label4, QStringLiteral("Verdadero"));
    EXPECT_EQ(nueva.cap_element, QStringLiteral("12"));
    EXPECT_EQ(nueva.v_zoom, QStringLiteral("80"));
    EXPECT_EQ(r.texto_zoom, QStringLiteral("80"));
    EXPECT_FALSE(r.encender_automatico);

    ASSERT_EQ(nueva.indices_texto(), (std::vector<int>{1}));
    const board::Anotacion& t = nueva.texto(1);
    EXPECT_EQ(t.texto, texto75());
    EXPECT_EQ(t.fuente, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(t.tamanyo, 12);
    EXPECT_EQ(t.color_texto, 255);
    EXPECT_DOUBLE_EQ(t.left, 20);
    EXPECT_EQ(t.top, 30.5);
    EXPECT_DOUBLE_EQ(t.width, 60);
    EXPECT_DOUBLE_EQ(t.height, 15);
    EXPECT_TRUE(t.visible);
    EXPECT_EQ(nueva.cuadros_usados(1), 1);
    comprobarRejilla(nueva);
}

// A project saved before format rows were kept: every row of the example but those, its box
// rows without their Descripcion. It opens as it always did: boxes numbered 1, 2, 3 in row
// order, places from the whole numbers, sizes from the catalogue at the project's zoom 80,
// (80 - 10) x L / 2500, and the annotation in the template's bold and colours.
TEST(FilasProyecto, UnProyectoSinFilasDeFormatoSeAbreComoSiempre) {
    std::vector<FilaProyecto> antiguas;
    for (FilaProyecto f : projects::pizarra_a_filas(ejemplo(), datosEjemplo(), catalogo)) {
        if (f.codigo->startsWith(projects::kCodigoFormato)) continue;
        if (f.fila && !f.cantidad) f.descripcion.reset();
        antiguas.push_back(f);
    }
    const Cargada c = cargar(antiguas);
    const board::BoardModel& nueva = c.pizarra;
    EXPECT_EQ(filasPasadas(c.resultado), 0);
    EXPECT_EQ(nueva.indices_imagen(), (std::vector<int>{1, 2, 3}));
    const board::Caja& a = nueva.imagen(1);
    EXPECT_EQ(a.left, 10);
    EXPECT_EQ(a.top, 150);
    EXPECT_NEAR(a.height, 8.4, 1e-9);
    EXPECT_NEAR(a.width, 7.56, 1e-9);
    const board::Anotacion& t = nueva.texto(1);
    const board::Anotacion plantilla;
    EXPECT_EQ(t.top, 30);
    EXPECT_EQ(t.fuente, QStringLiteral("Times New Roman"));
    EXPECT_EQ(t.negrita, plantilla.negrita);
    EXPECT_EQ(t.cursiva, plantilla.cursiva);
    EXPECT_EQ(t.color_fondo, plantilla.color_fondo);
}

TEST(FilasProyecto, CajaSinImagenLegibleQuedaColocadaSinImagen) {
    board::EstadoPrograma estado = estadoNuevo(QStringLiteral("/carpeta/que/no/existe"));
    board::BoardModel nueva;
    nueva.preparar_apertura();
    projects::filas_a_pizarra({filaCaja(1, QStringLiteral("SL270/1K"), 5, 6, 1, 1)}, nueva, estado, catalogo);
    ASSERT_TRUE(nueva.existe_imagen(1));
    EXPECT_FALSE(nueva.imagen(1).tiene_imagen());
    EXPECT_DOUBLE_EQ(nueva.imagen(1).left, 5);
    EXPECT_NEAR(nueva.imagen(1).width, 7.56, 1e-9);
    EXPECT_EQ(nueva.rejilla.matriz(1, 1), 1);
}

namespace {

FilaProyecto caja(int linea, const QString& codigo, std::optional<int> r, std::optional<int> c) {
    FilaProyecto f = filaCaja(linea, codigo, linea, linea, 0, 0);
    f.fila = r;
    f.columna = c;
    return f;
}

FilaProyecto texto(int linea, const QString& codigo, const QString& descripcion) {
    FilaProyecto f = fila(linea, codigo);
    f.descripcion = descripcion;
    return f;
}

const QString A = QStringLiteral("SL270/1K");
const QString B = QStringLiteral("SL315/2K");
const QString C = QStringLiteral("SLT315/1K");
const QString X = QStringLiteral("NO-EXISTE");

}  // namespace

// A format row whose pairs cannot be taken changes nothing of what the element's own row
// gives; the pairs around it still count. The box row stands at (10, 150) on a board laid out
// by hand, the annotation's at (20, 30), 60 x 15, in Times New Roman 12. A box's size is taken
// as a pair, both sides at one scale of its catalogue lengths (270 x 300), as the program draws
// every box.
TEST(FilasProyecto, UnFormatoQueNoSePuedeTomarNoCambiaNada) {
    struct Caso {
        const char* nombre;
        QString caja;     // the box's format text
        QString texto;    // the annotation's
        double left, top, width, height;        // the box as it comes back
        double t_left, t_width, t_tamanyo;      // the annotation
        bool negrita;
        QString fuente;
    } casos[] = {
        {"basura", "%%%;;==;izquierda", "no;es=nada", 10, 150, 7.56, 8.4, 20, 60, 12, true, "Times New Roman"},
        {"numeros que no lo son", "izquierda=abc;arriba=1e999;ancho=nan;alto=-inf", "puntos=doce;negrita=2;fondo=x",
         10, 150, 7.56, 8.4, 20, 60, 12, true, "Times New Roman"},
        {"lo exacto que no casa con el entero", "izquierda=99.5;arriba=150.25", "izquierda=21.5;ancho=58.2;puntos=13.5",
         10, 150.25, 7.56, 8.4, 20, 60, 12, true, "Times New Roman"},
        {"medidas que no son positivas", "ancho=0;alto=-3", "ancho=0;alto=-1;puntos=0", 10, 150, 7.56, 8.4, 20, 60, 12,
         true, "Times New Roman"},
        {"claves que no se conocen, un lado solo", "color=3;ancho=9", "subrayada=1;negrita=0;fuente=", 10, 150, 7.56,
         8.4, 20, 60, 12, false, "Times New Roman"},
        {"lados a dos escalas", "ancho=8.1;alto=8", "", 10, 150, 7.56, 8.4, 20, 60, 12, true, "Times New Roman"},
        {"lo que se puede tomar", "izquierda=10.25;arriba=149.75;ancho=8.1;alto=9",
         "izquierda=19.5;ancho=60.4;puntos=11.75;negrita=0;fuente=Nimbus; Sans=L", 10.25, 149.75, 8.1, 9, 19.5,
         60.4, 11.75, false, "Nimbus; Sans=L"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<FilaProyecto> filas{filaCaja(1, A, 10, 150, 1, 1), texto(2, "FORMATO", c.caja), fila(3, "ALINEAR")};
        filas.back().fila = 2;
        FilaProyecto t = fila(4, QStringLiteral("TEXT"));
        t.pos_x = 20;
        t.pos_y = 30;
        t.columna = 60;
        t.fila = 15;
        t.escalar = 12;
        t.tipo = QStringLiteral("Times New Roman");
        filas.push_back(t);
        // The format text of the annotation over two rows.
        filas.push_back(texto(5, "FORMATO", c.texto.left(10)));
        filas.push_back(texto(6, "FORMATO1", c.texto.mid(10)));
        const Cargada cargada = cargar(filas);
        const board::BoardModel& m = cargada.pizarra;
        EXPECT_EQ(filasPasadas(cargada.resultado), 0);
        const board::Caja& k = m.imagen(1);
        EXPECT_EQ(k.left, c.left);
        EXPECT_EQ(k.top, c.top);
        EXPECT_NEAR(k.width, c.width, 1e-9);
        EXPECT_NEAR(k.height, c.height, 1e-9);
        const board::Anotacion& a = m.texto(1);
        EXPECT_EQ(a.left, c.t_left);
        EXPECT_EQ(a.width, c.t_width);
        EXPECT_EQ(a.tamanyo, c.t_tamanyo);
        EXPECT_EQ(a.negrita, c.negrita);
        EXPECT_EQ(a.fuente, c.fuente);
    }
}

// Format rows out of their place belong to nothing: passed over, as any row of no known kind.
TEST(FilasProyecto, FilasDeFormatoSueltasSePasanPorAlto) {
    const std::vector<FilaProyecto> filas{texto(1, "FORMATO", "negrita=0;fuente=Suelta"), fila(2, "ALINEAR"),
                                          texto(3, "FORMATO1", "ancho=3"), texto(4, "TEXT", "t"),
                                          texto(5, "FORMATO1", "fuente=Sin su primera fila")};
    const Cargada c = cargar(filas);
    EXPECT_EQ(c.resultado.formatos_sueltos, 3);
    EXPECT_EQ(filasPasadas(c.resultado), 3);
    EXPECT_EQ(c.pizarra.texto(1).fuente, board::Anotacion().fuente);
}

TEST(FilasProyecto, FilasMalFormadasSeLeenHastaDondeSonSanas) {
    std::vector<FilaProyecto> diecisiete;
    for (int r = 1; r <= 16; ++r) diecisiete.push_back(caja(r, A, r, 1));
    diecisiete.push_back(caja(17, B, 5, 1));
    const auto con = [](FilaProyecto f, const std::function<void(FilaProyecto&)>& cambio) {
        cambio(f);
        return f;
    };

    struct Caso {
        const char* nombre;
        std::vector<FilaProyecto> filas;
        std::vector<std::vector<QString>> columnas;
        QStringList textos;
        int pasadas;
        int sin_componente = 0;
        int sin_celda = 0;
    } casos[] = {
        // Only the order of the stored numbers places a box: one the program never writes (0,
        // 17) still gives a cell, within the 16 x 16 grid, and an empty one goes after the
        // others.
        {"fila o columna que el programa no escribe",
         {caja(1, A, 1, 1), caja(2, B, 0, 1), caja(3, B, 17, 1), caja(4, B, 1, 0), caja(5, B, 1, 17),
          caja(6, B, std::nullopt, 1), caja(7, C, 1, 2)},
         {{B}, {B, A, B, B}, {C}, {B}}, {}, 0},
        {"una caja sin fila ni columna va tras las demas",
         {caja(1, A, 1, 1), caja(2, B, std::nullopt, std::nullopt), caja(3, C, 1, 2), caja(4, A, std::nullopt, 2)},
         {{A}, {C, A}, {B}}, {}, 0},
        {"un componente desconocido ocupa su celda", {caja(1, A, 1, 1), caja(2, X, 2, 1), caja(3, B, 3, 1)},
         {{A, X, B}}, {}, 0, 1},
        {"una columna de cajas sin componente se queda", {caja(1, A, 1, 1), caja(2, X, 1, 2), caja(3, C, 1, 3)},
         {{A}, {X}, {C}}, {}, 0, 1},
        {"dos cajas en una celda quedan una sobre otra", {caja(1, A, 1, 1), caja(2, B, 1, 1)}, {{A, B}}, {}, 0},
        {"las filas guardadas deciden el orden de la columna", {caja(1, B, 2, 1), caja(2, A, 1, 1)}, {{A, B}}, {},
         0},
        {"una columna no pasa de dieciseis cajas", diecisiete, {}, {}, 0, 0, 1},
        {"TEXT2 sin TEXT1 se pasa por alto",
         {texto(1, "TEXT", "uno"), texto(2, "TEXT2", "dos"), texto(3, "TEXT", "tres"), texto(4, "TEXT1", "cuatro")},
         {}, {"uno", "trescuatro"}, 1},
        {"continuacion sin anotacion", {texto(1, "TEXT1", "suelta"), caja(2, A, 1, 1)}, {{A}}, {}, 1},
        {"una caja corta la continuacion",
         {texto(1, "TEXT", "a"), texto(2, "TEXT1", "b"), caja(3, A, 1, 1), texto(4, "TEXT2", "c")}, {{A}}, {"ab"},
         1},
        // Whatever else another program's box row carries, it is a box.
        {"una fila de caja con Cantidad o Tipo",
         {con(caja(1, A, 1, 1), [](FilaProyecto& f) { f.cantidad = 3; }),
          con(caja(2, B, 2, 1), [](FilaProyecto& f) { f.tipo = QStringLiteral("Caja"); })},
         {{A, B}}, {}, 0},
        // A row coded "TEXT" is an annotation, whatever fields a copy of it lost; only the row
        // the program wrote for a box coded so (its own pairs in Descripcion) is a box.
        {"una anotacion con o sin color ni fuente",
         {con(caja(1, QStringLiteral("TEXT"), 30, 60), [](FilaProyecto& f) { f.descripcion = QStringLiteral("nota"); }),
          con(caja(2, QStringLiteral("TEXT"), 15, 80), [](FilaProyecto& f) {
              f.descripcion = QStringLiteral("otra");
              f.cantidad = 255;
              f.tipo = QStringLiteral("Arial");
          }),
          // Texts that read as a box's pairs: with an annotation's colour, or not exactly as
          // the program writes them.
          con(caja(3, QStringLiteral("TEXT"), 15, 80), [](FilaProyecto& f) {
              f.descripcion = QStringLiteral("indice=3;anchura=270;altura=300");
              f.cantidad = 0;
          }),
          con(caja(4, QStringLiteral("TEXT"), 15, 80), [](FilaProyecto& f) { f.descripcion = QStringLiteral("altura=330;"); }),
          con(caja(5, QStringLiteral("TEXT"), 15, 80),
              [](FilaProyecto& f) { f.descripcion = QStringLiteral("anchura=270;indice=3"); })},
         {}, {"nota", "otra", "indice=3;anchura=270;altura=300", "altura=330;", "anchura=270;indice=3"}, 0},
        {"una caja con el codigo TEXT",
         {caja(1, A, 1, 1),
          con(caja(2, QStringLiteral("TEXT"), 2, 1), [](FilaProyecto& f) { f.descripcion = QStringLiteral("indice=5"); })},
         {{A, QStringLiteral("TEXT")}}, {}, 0, 1},
        {"filas sin codigo o de otra clase",
         {fila(1, "OTRA"), con(fila(2, "x"), [](FilaProyecto& f) { f.codigo.reset(); })}, {}, {}, 2},
        // A box row without a code names no component: passed over with its format rows.
        {"una caja sin codigo con sus filas de formato",
         {con(caja(1, A, 1, 1), [](FilaProyecto& f) { f.codigo.reset(); }), texto(2, "FORMATO", "ancho=3"),
          texto(3, "FORMATO1", "alto=4"), caja(4, B, 1, 1)},
         {{B}}, {}, 3},
    };
    // The sixteen-box column: the box of row 5 stored twice keeps its place among the first
    // sixteen in row order, and the last box of row 16 is the one left out.
    casos[6].columnas = {{A, A, A, A, A, B, A, A, A, A, A, A, A, A, A, A}};

    for (auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        board::EstadoPrograma estado = estadoNuevo();
        board::BoardModel m;
        m.preparar_apertura();
        const auto r = projects::filas_a_pizarra(caso.filas, m, estado, catalogo);
        EXPECT_EQ(columnas(m), caso.columnas);
        QStringList textos;
        for (int i : m.indices_texto()) textos << m.texto(i).texto;
        EXPECT_EQ(textos, caso.textos);
        EXPECT_EQ(filasPasadas(r), caso.pasadas);
        EXPECT_EQ(sinComponente(m), caso.sin_componente);
        EXPECT_EQ(sinCelda(m), size_t(caso.sin_celda));
        comprobarRejilla(m);
    }
}

namespace {

const QString Y = QStringLiteral("TAMPOCO");

// The catalogue with `mas` back in it, each drawn as SL270/1K is.
projects::BuscarComponente catalogoCon(const QStringList& mas) {
    return [mas](const QString& codigo) -> std::optional<db::Record> {
        if (!mas.contains(codigo, Qt::CaseInsensitive)) return catalogo(codigo);
        std::optional<db::Record> r = catalogo(A);
        r->set(QStringLiteral("Codigo"), codigo);
        return r;
    };
}

// Each box of the grid, column by column from the bottom: its tag and place.
std::vector<std::tuple<QString, double, double>> lugares(const board::BoardModel& m) {
    std::vector<std::tuple<QString, double, double>> l;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c)
        for (int r = 1; r <= m.rejilla.filas_columna(c); ++r) {
            const board::Caja& k = m.caja_en(r, c);
            l.emplace_back(k.tag, k.left, k.top);
        }
    return l;
}

// Each box of the grid, column by column from the bottom: whether it opened without its
// component and its size.
std::vector<std::tuple<bool, double, double>> marcos(const board::BoardModel& m) {
    std::vector<std::tuple<bool, double, double>> l;
    for (int c = 1; c <= m.rejilla.num_columnas; ++c)
        for (int r = 1; r <= m.rejilla.filas_columna(c); ++r) {
            const board::Caja& k = m.caja_en(r, c);
            l.emplace_back(k.sin_componente.has_value(), k.width, k.height);
        }
    return l;
}

// A box row in the program's own form: its index and lengths in its Descripcion.
FilaProyecto propia(int linea, const QString& codigo, int r, int c) {
    FilaProyecto f = caja(linea, codigo, r, c);
    f.descripcion = QStringLiteral("indice=%1;anchura=270;altura=300").arg(linea);
    return f;
}

// A box row of another program at (30, 80): a note in its Descripcion, and a Tipo, Cantidad,
// Coste and Escalar1 of its own.
FilaProyecto ajena(int linea, const QString& codigo, int r, int c, const QString& nota) {
    FilaProyecto f = filaCaja(linea, codigo, 30, 80, r, c);
    f.descripcion = nota;
    f.tipo = QStringLiteral("Reserva");
    f.cantidad = 2;
    f.coste = 12.5;
    f.escalar1 = 0.75;
    return f;
}

}  // namespace

// A box whose component left the catalogue stays on the board as any box: in its cell, at its
// place and at the size its row keeps, without a picture. Saved, opened and saved again, the
// rows stay the same; once its component is back the board opens as the rows first stored
// give it, every box in its cell and at its place and size. A box row no cell can take is kept
// off the board as it was read and written back: it stays the 17th of its column, or in a
// 17th column.
TEST(FilasProyecto, UnaCajaSinComponenteSigueEnSuCeldaYVuelve) {
    const QString T = QStringLiteral("TEXT");
    std::vector<FilaProyecto> diecisiete, diecisieteColumnas;
    for (int r = 1; r <= 17; ++r) diecisiete.push_back(propia(r, A, r, 1));
    for (int c = 1; c <= 17; ++c) diecisieteColumnas.push_back(propia(c, B, 1, c));

    struct Caso {
        const char* nombre;
        std::vector<FilaProyecto> filas;
        std::vector<std::vector<QString>> columnas;
        int sin_componente = 0;
        int sin_celda = 0;
    } casos[] = {
        {"en medio de su columna", {propia(1, A, 1, 1), propia(2, X, 2, 1), propia(3, B, 3, 1)}, {{A, X, B}}, 1},
        {"abajo y arriba de su columna", {propia(1, X, 1, 1), propia(2, A, 2, 1), propia(3, Y, 3, 1)}, {{X, A, Y}},
         2},
        {"una columna entera", {propia(1, A, 1, 1), propia(2, X, 1, 2), propia(3, Y, 2, 2), propia(4, C, 1, 3)},
         {{A}, {X, Y}, {C}}, 2},
        {"ninguna caja del catalogo", {propia(1, X, 1, 1), propia(2, Y, 2, 1), propia(3, X, 1, 2)}, {{X, Y}, {X}}, 3},
        {"una caja con el codigo TEXT", {propia(1, A, 1, 1), propia(2, T, 2, 1)}, {{A, T}}, 1},
        {"una fila de otro programa", {caja(1, A, 1, 1), caja(2, X, 2, 1)}, {{A, X}}, 1},
        {"una columna de diecisiete", diecisiete, {std::vector<QString>(16, A)}, 0, 1},
        {"diecisiete columnas", diecisieteColumnas, std::vector<std::vector<QString>>(16, {B}), 0, 1},
    };
    for (Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Laid out by hand, so that every box stays at its stored place, at the zoom the save
        // stores.
        caso.filas.push_back(fila(int(caso.filas.size()) + 1, QStringLiteral("ALINEAR")));
        caso.filas.back().fila = 2;
        caso.filas.back().pos_y = 80;
        const Cargada abierta = cargar(caso.filas);
        EXPECT_EQ(columnas(abierta.pizarra), caso.columnas);
        EXPECT_EQ(sinComponente(abierta.pizarra), caso.sin_componente);
        EXPECT_EQ(sinCelda(abierta.pizarra), size_t(caso.sin_celda));
        for (const auto& [sin, ancho, alto] : marcos(abierta.pizarra)) {
            EXPECT_GT(ancho, 0);
            EXPECT_GT(alto, 0);
        }
        EXPECT_TRUE(abierta.pizarra.indices_texto().empty());
        EXPECT_EQ(filasPasadas(abierta.resultado), 0);
        comprobarRejilla(abierta.pizarra);

        // Saved: a box row for every box; opened and saved again: the same rows.
        const auto guardadas = projects::pizarra_a_filas(abierta.pizarra, datosEjemplo(), catalogo);
        const auto cajasDe = [](const std::vector<FilaProyecto>& filas) {
            return std::count_if(filas.begin(), filas.end(), [](const FilaProyecto& f) { return f.fila && f.columna; });
        };
        EXPECT_EQ(cajasDe(guardadas), cajasDe(caso.filas));
        const Cargada otraVez = cargar(guardadas);
        EXPECT_EQ(columnas(otraVez.pizarra), caso.columnas);
        EXPECT_EQ(projects::pizarra_a_filas(otraVez.pizarra, datosEjemplo(), catalogo), guardadas);

        // The components back: the board as the first rows give it.
        const auto conTodos = catalogoCon({X, Y, T});
        board::EstadoPrograma estado = estadoNuevo();
        board::BoardModel vuelta;
        vuelta.preparar_apertura();
        projects::filas_a_pizarra(guardadas, vuelta, estado, conTodos);
        board::EstadoPrograma estadoAntes = estadoNuevo();
        board::BoardModel antes;
        antes.preparar_apertura();
        projects::filas_a_pizarra(caso.filas, antes, estadoAntes, conTodos);
        EXPECT_EQ(columnas(vuelta), columnas(antes));
        EXPECT_EQ(lugares(vuelta), lugares(antes));
        EXPECT_EQ(marcos(vuelta), marcos(antes));
        EXPECT_EQ(sinComponente(vuelta), 0);
        EXPECT_EQ(sinCelda(vuelta), size_t(caso.sin_celda));
        comprobarRejilla(vuelta);
    }
}

// A box opened without its component moves, zooms and is saved as any box: its row keeps the
// place, cell and size the board gives it, and every other field it was stored with (a note
// in Descripcion, Tipo, Cantidad, Coste, Escalar1). Once its component is back it opens at the
// size the board gave it, scaled with the zoom as the others.
TEST(FilasProyecto, UnaCajaSinComponenteSeGuardaConSusCamposYConLoQueLaPizarraLeDa) {
    FilaProyecto a = filaCaja(1, A, 10, 100, 1, 1);
    a.escalar = 100;
    a.descripcion = QStringLiteral("indice=1;anchura=270;altura=300");
    FilaProyecto x = filaCaja(2, X, 12, 80, 2, 1);
    x.escalar = 100;
    x.descripcion = QStringLiteral("indice=2;anchura=315;altura=360");
    FilaProyecto nota = ajena(3, Y, 1, 2, QStringLiteral("Caja de reserva"));
    nota.escalar = 100;
    FilaProyecto alinear = fila(5, QStringLiteral("ALINEAR"));
    alinear.fila = 2;
    alinear.pos_y = 100;
    Cargada c = cargar({a, x, texto(3, "FORMATO", "izquierda=12.5"), nota, alinear});
    board::BoardModel& m = c.pizarra;
    ASSERT_EQ(columnas(m), (std::vector<std::vector<QString>>{{A, X}, {Y}}));
    const board::Caja& kx = m.caja_en(2, 1);
    const board::Caja& ky = m.caja_en(1, 2);
    // Its size: the lengths its row keeps at the project's zoom, (100 - 10) x L / 2500; one
    // whose row keeps none, a middling box's (360 x 360).
    EXPECT_EQ(kx.left, 12.5);
    EXPECT_NEAR(kx.width, 11.34, 1e-9);
    EXPECT_NEAR(kx.height, 12.96, 1e-9);
    EXPECT_NEAR(ky.width, 12.96, 1e-9);
    EXPECT_NEAR(ky.height, 12.96, 1e-9);
    EXPECT_FALSE(kx.tiene_imagen());

    // Moved by hand, and drawn at half the zoom, as a zoom change scales every box.
    for (int i : m.indices_imagen()) {
        board::Caja& k = m.imagen(i);
        k.left *= 0.5;
        k.top *= 0.5;
        k.width *= 0.5;
        k.height *= 0.5;
    }
    m.caja_en(2, 1).left = 20;
    m.v_zoom = QStringLiteral("50");
    DatosGrabacion d = datosEjemplo();
    d.zoom = QStringLiteral("50");
    const auto filas = projects::pizarra_a_filas(m, d, catalogo);
    const auto en = [&filas](const QString& codigo) {
        return std::find_if(filas.begin(), filas.end(), [&](const FilaProyecto& f) { return f.codigo == codigo; });
    };
    // The box of X: its cell, place and zoom from the board, its lengths as stored, and its
    // size in its format row.
    const auto fx = en(X);
    ASSERT_NE(fx, filas.end());
    EXPECT_EQ(fx->pos_x, 20);
    EXPECT_EQ(fx->pos_y, 40);
    EXPECT_EQ(fx->fila, 2);
    EXPECT_EQ(fx->columna, 1);
    EXPECT_EQ(fx->escalar, 50);
    EXPECT_EQ(fx->descripcion, QStringLiteral("indice=2;anchura=315;altura=360"));
    ASSERT_NE(fx + 1, filas.end());
    EXPECT_EQ((fx + 1)->codigo, QStringLiteral("FORMATO"));
    EXPECT_EQ((fx + 1)->descripcion, QStringLiteral("ancho=%1;alto=%2").arg(QString::number(kx.width, 'g', QLocale::FloatingPointShortest), QString::number(kx.height, 'g', QLocale::FloatingPointShortest)));
    EXPECT_NEAR(kx.width, 5.67, 1e-9);
    // The box of Y: every field it was stored with.
    const auto y = en(Y);
    ASSERT_NE(y, filas.end());
    EXPECT_EQ(y->fila, 1);
    EXPECT_EQ(y->columna, 2);
    EXPECT_EQ(y->pos_x, 15);
    EXPECT_EQ(y->descripcion, QStringLiteral("Caja de reserva"));
    EXPECT_EQ(y->tipo, QStringLiteral("Reserva"));
    EXPECT_EQ(y->cantidad, 2);
    EXPECT_EQ(y->coste, 12.5);
    EXPECT_EQ(y->escalar1, 0.75);

    // X and Y back in the catalogue: the size the board gave them, not their catalogue size at
    // 50 %; Y, whose row keeps a note and no lengths, scaled from the middling box it was drawn
    // as, as a zoom change scales every box.
    board::EstadoPrograma estado = estadoNuevo();
    board::BoardModel vuelta;
    vuelta.preparar_apertura();
    projects::filas_a_pizarra(filas, vuelta, estado, [](const QString& codigo) -> std::optional<db::Record> {
        if (codigo != X && codigo != Y) return catalogo(codigo);
        return db::Record({QStringLiteral("Codigo"), QStringLiteral("Altura"), QStringLiteral("Anchura"),
                           QStringLiteral("Directorio")},
                          {codigo, 360, 315, QStringLiteral("X.BMP")});
    });
    for (const auto& [fila, columna] : {std::pair(2, 1), std::pair(1, 2)}) {
        SCOPED_TRACE(vuelta.caja_en(fila, columna).tag.toStdString());
        const board::Caja& v = vuelta.caja_en(fila, columna);
        EXPECT_FALSE(v.sin_componente);
        EXPECT_NEAR(v.width, 5.67, 1e-9);
        EXPECT_NEAR(v.height, 6.48, 1e-9);
    }
    EXPECT_EQ(vuelta.caja_en(2, 1).left, 20);
}

// A box whose row keeps a note in its Descripcion keeps it there, and its index in its format
// rows: saved and opened again, it is the same box at the same index.
TEST(FilasProyecto, UnaCajaConNotaGuardaSuIndiceEnSusFilasDeFormato) {
    FilaProyecto nota = filaCaja(1, Y, 30, 80, 1, 1);
    nota.descripcion = QStringLiteral("indice=3;reserva");
    Cargada c = cargar({nota});
    board::BoardModel& m = c.pizarra;
    ASSERT_EQ(m.indices_imagen(), std::vector<int>{1});
    // Given another index, as a board whose boxes came and went gives it.
    board::Caja caja = m.imagen(1);
    m.descargar_imagen(1);
    m.crear_imagen(7) = caja;
    m.rejilla.matriz(1, 1) = 7;
    const auto filas = projects::pizarra_a_filas(m, datosEjemplo(), catalogo);
    ASSERT_GE(filas.size(), 2u);
    EXPECT_EQ(filas[0].descripcion, QStringLiteral("indice=3;reserva"));
    EXPECT_EQ(filas[1].codigo, QStringLiteral("FORMATO"));
    // Its index and the lengths it is drawn from (a middling box's: its row keeps none).
    EXPECT_EQ(filas[1].descripcion, QStringLiteral("indice=7;anchura=360;altura=360"));
    const Cargada otraVez = cargar(filas);
    EXPECT_EQ(otraVez.pizarra.indices_imagen(), std::vector<int>{7});
    EXPECT_EQ(otraVez.pizarra.rejilla, m.rejilla);
}

// A box that comes back with another size than the one it was saved with (its row kept no
// lengths) is put in place on an automatic board, which is arranged again: it never covers
// another box.
TEST(FilasProyecto, UnaCajaQueVuelveAUnaPizarraAutomaticaNoCubreANinguna) {
    std::vector<FilaProyecto> filas{caja(1, A, 1, 1), caja(2, X, 2, 1), caja(3, B, 3, 1), fila(4, "ALINEAR")};
    filas.back().fila = 1;
    board::EstadoPrograma estado = estadoNuevo();
    estado.x1 = QStringLiteral("5");
    estado.y1 = QStringLiteral("200");
    board::BoardModel m;
    m.preparar_apertura();
    projects::filas_a_pizarra(filas, m, estado, catalogo);
    board::ordenar_cajas(m, estado);
    const auto guardadas = projects::pizarra_a_filas(m, datosEjemplo(), catalogo);

    board::BoardModel vuelta;
    vuelta.preparar_apertura();
    projects::filas_a_pizarra(guardadas, vuelta, estado, catalogoCon({X}));
    EXPECT_EQ(columnas(vuelta), (std::vector<std::vector<QString>>{{A, X, B}}));
    EXPECT_EQ(sinComponente(vuelta), 0);
    EXPECT_TRUE(testing_support::solapes(vuelta).isEmpty()) << testing_support::solapes(vuelta).join(' ').toStdString();

    // An earlier build wrote a box it could not show beside another, at a place that covers
    // it, marked "oculta=1": an automatic board is arranged again once it can show it.
    std::vector<FilaProyecto> anteriores{propia(1, A, 1, 1), propia(2, X, 2, 1), fila(3, "ALINEAR")};
    anteriores[1].pos_y = anteriores[0].pos_y;
    anteriores[1].descripcion = QStringLiteral("indice=2;anchura=270;altura=300;oculta=1");
    anteriores.back().fila = 1;
    // So is it while its component is still missing: the first save drops the mark.
    for (const auto& buscar : {catalogoCon({X}), projects::BuscarComponente(catalogo)}) {
        board::BoardModel encima;
        encima.preparar_apertura();
        projects::filas_a_pizarra(anteriores, encima, estado, buscar);
        EXPECT_EQ(columnas(encima), (std::vector<std::vector<QString>>{{A, X}}));
        EXPECT_TRUE(testing_support::solapes(encima).isEmpty()) << testing_support::solapes(encima).join(' ').toStdString();
    }
}

TEST(FilasProyecto, FilaAlinearSegunFila) {
    struct Caso {
        std::optional<int> fila;
        QString label4;
        bool automatico;
    } casos[] = {{2, "Falso", false}, {1, "Verdadero", false}, {std::nullopt, "Verdadero", false},
                 {-1, "Verdadero", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fila.value_or(999));
        FilaProyecto f = fila(1, QStringLiteral("ALINEAR"));
        f.fila = caso.fila;
        board::EstadoPrograma estado = estadoNuevo();
        board::BoardModel m;
        m.preparar_apertura();
        m.label4 = QStringLiteral("otro");
        m.cap_element = QStringLiteral("7");
        const auto r = projects::filas_a_pizarra({f}, m, estado, catalogo);
        EXPECT_EQ(m.label4, caso.label4);
        EXPECT_EQ(r.encender_automatico, caso.automatico);
        // Empty Pos_x and Pos_y leave the meter total and the zoom as they were.
        EXPECT_EQ(m.cap_element, QStringLiteral("7"));
        EXPECT_EQ(m.v_zoom, QStringLiteral("100"));
        EXPECT_FALSE(r.texto_zoom);
        // No Escalar on line 1: the zoom pair stays.
        EXPECT_EQ(estado.escalar, QStringLiteral("100"));
    }
}

// A stored zoom (line 1's Escalar, the settings row's Pos_y) is taken only when boxes can be
// drawn with it; one of 10 or less, or beyond what the zoom boxes hold, is passed over.
TEST(FilasProyecto, UnZoomGuardadoSoloSeTomaSiEsValido) {
    const struct {
        int guardado;
        bool tomado;
    } casos[] = {{80, true}, {11, true}, {999, true}, {10, false}, {5, false}, {0, false}, {-30, false}, {1000, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.guardado);
        FilaProyecto f = fila(1, QStringLiteral("ALINEAR"));
        f.escalar = caso.guardado;
        f.pos_y = caso.guardado;
        board::EstadoPrograma estado = estadoNuevo();
        board::BoardModel m;
        m.preparar_apertura();
        const auto r = projects::filas_a_pizarra({f}, m, estado, catalogo);
        const QString esperado = caso.tomado ? QString::number(caso.guardado) : QStringLiteral("100");
        EXPECT_EQ(estado.escalar, esperado);
        EXPECT_EQ(estado.escalar_old, esperado);
        EXPECT_EQ(m.v_zoom, esperado);
        EXPECT_EQ(r.texto_zoom.has_value(), caso.tomado);
    }
}

TEST(FilasProyecto, AnotacionConCamposVaciosTomaLosDeLaPlantilla) {
    // A font name that is empty or blank names no font, as in a format row: saved again, the
    // annotation would otherwise come back in another font than the one it showed.
    for (const std::optional<QString>& tipo : {std::optional<QString>(), std::optional<QString>(QString()),
                                               std::optional<QString>(QStringLiteral("   "))}) {
        FilaProyecto f = fila(1, QStringLiteral("TEXT"));
        f.tipo = tipo;
        board::EstadoPrograma estado = estadoNuevo();
        board::BoardModel m;
        m.preparar_apertura();
        projects::filas_a_pizarra({f}, m, estado, catalogo);
        ASSERT_TRUE(m.existe_texto(1));
        const board::Anotacion& a = m.texto(1);
        const board::Anotacion plantilla;
        EXPECT_DOUBLE_EQ(a.tamanyo, 10);
        EXPECT_EQ(a.fuente, plantilla.fuente);
        EXPECT_EQ(a.color_texto, plantilla.color_texto);
        EXPECT_EQ(a.texto, QString());
        EXPECT_TRUE(a.visible);
        EXPECT_EQ(m.cuadros_usados(1), 1);
    }
}

TEST(FilasProyecto, NoPasaDeQuinientasAnotaciones) {
    std::vector<FilaProyecto> filas;
    for (int i = 1; i <= 502; ++i) {
        filas.push_back(texto(2 * i - 1, "TEXT", QString::number(i)));
        filas.push_back(texto(2 * i, "TEXT1", "+"));
    }
    board::EstadoPrograma estado = estadoNuevo();
    board::BoardModel m;
    m.preparar_apertura();
    const auto r = projects::filas_a_pizarra(filas, m, estado, catalogo);
    EXPECT_EQ(m.texto_maximo(), 500);
    EXPECT_EQ(m.texto(500).texto, QStringLiteral("500+"));
    // Two annotations, told as annotations: their continuation rows go with them.
    EXPECT_EQ(r.anotaciones_pasadas, 2);
    EXPECT_EQ(r.filas_anotaciones_pasadas, 4);
    EXPECT_EQ(filasPasadas(r), 4);
}

// A box whose component cannot be read stays in its cell as one whose component is unknown:
// without a picture, keeping its row.
TEST(FilasProyecto, UnaBusquedaQueFallaDejaLaCajaEnSuCeldaSinSuImagen) {
    board::EstadoPrograma estado = estadoNuevo();
    board::BoardModel m;
    m.preparar_apertura();
    auto falla = [](const QString& codigo) -> std::optional<db::Record> {
        if (codigo == A) throw std::runtime_error("catálogo ilegible");
        return catalogo(codigo);
    };
    const auto r = projects::filas_a_pizarra({caja(1, A, 1, 1), caja(2, B, 2, 1)}, m, estado, falla);
    EXPECT_EQ(columnas(m), (std::vector<std::vector<QString>>{{A, B}}));
    EXPECT_EQ(filasPasadas(r), 0);
    ASSERT_TRUE(m.caja_en(1, 1).sin_componente);
    EXPECT_EQ(m.caja_en(1, 1).fila_guardada->codigo, A);
    EXPECT_TRUE(m.caja_en(1, 1).imagen.isEmpty());
    EXPECT_FALSE(m.caja_en(2, 1).sin_componente);
}

// A value read in its own type sets its field exactly as the same value in a QVariant does, in
// every field, on a new row and on one whose fields all hold something: whole numbers in and
// beyond a 16-bit field's range, numbers with halves and beyond any range, texts that read as
// numbers, as dates or as neither.
TEST(FilasProyecto, UnValorEnSuTipoPoneLoMismoQueEnUnQVariant) {
    FilaProyecto llena = filaCaja(7, QStringLiteral("SL270/1K"), 1, 2, 3, 4);
    llena.escalar1 = 1.5;
    llena.descripcion = QStringLiteral("algo");
    llena.tipo = QStringLiteral("Arial");
    llena.cantidad = 3;
    llena.coste = 4.25;
    const qint64 enteros[] = {0, 1, -1, 32767, 32768, -32768, -32769, qint64(1) << 40, std::numeric_limits<qint64>::min()};
    const double numeros[] = {0.0, -0.0, 2.5, 3.5, -0.5, 32767.4, 32767.6, -32768.5, 1e300,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    const QString textos[] = {QString(""), QStringLiteral("12"), QStringLiteral(" 12 "), QStringLiteral("abc"),
                              QStringLiteral("Ñandú"), QStringLiteral("2026-01-02 03:04:05"), QStringLiteral("3,5")};
    for (const FilaProyecto& inicial : {FilaProyecto{}, llena}) {
        for (int campo = 0; campo < projects::kCamposFila; ++campo) {
            SCOPED_TRACE(projects::campos_fila()[campo].toStdString());
            for (const qint64 e : enteros) {
                FilaProyecto a = inicial, b = inicial;
                projects::poner_valor(a, campo, QVariant(qlonglong(e)));
                projects::poner_entero(b, campo, e);
                EXPECT_TRUE(a == b) << e;
            }
            for (const double n : numeros) {
                FilaProyecto a = inicial, b = inicial;
                projects::poner_valor(a, campo, QVariant(n));
                projects::poner_numero(b, campo, n);
                EXPECT_TRUE(a == b) << n;
            }
            for (const QString& t : textos) {
                FilaProyecto a = inicial, b = inicial;
                projects::poner_valor(a, campo, QVariant(t));
                projects::poner_texto(b, campo, QString(t));
                EXPECT_TRUE(a == b) << t.toStdString();
            }
        }
    }
}

// Format rows only where they keep what the other columns cannot give back: a box at whole
// places and at its catalogue size at the zoom stored has none, an annotation at whole places
// in the template's bold, italics and background, with a font name an export file's Tipo holds,
// has none; each pair that is needed, and only it. The box row's own Descripcion keeps the
// index and the catalogue lengths, and takes no row.
TEST(FilasProyecto, LasFilasDeFormatoSoloGuardanLoQueLasOtrasColumnasNoDan) {
    // SL270/1K, 270 x 300, at zoom 80: 7.56 x 8.4 (to the last figure as the board draws it).
    struct Caso {
        const char* nombre;
        std::function<void(board::Caja&, board::Anotacion&)> cambiar;
        QString caja;    // the box's format text, empty for no format row
        QString texto;   // the annotation's
    } casos[] = {
        {"nada que guardar", [](board::Caja&, board::Anotacion&) {}, "", ""},
        {"lugares con fracción",
         [](board::Caja& c, board::Anotacion& a) {
             c.left = 10.25;
             a.top = 30.5;
         },
         "izquierda=10.25", "arriba=30.5"},
        {"otro tamaño",
         [](board::Caja& c, board::Anotacion& a) {
             c.height = 9;
             a.width = 60.4;
             a.tamanyo = 11.5;
         },
         "ancho=7.5600000000000005;alto=9", "puntos=11.5;ancho=60.4"},
        {"otro formato",
         [](board::Caja&, board::Anotacion& a) {
             a.negrita = false;
             a.cursiva = true;
             a.color_fondo = 0xFF;
         },
         "", "negrita=0;cursiva=1;fondo=255"},
        {"fuentes", [](board::Caja&, board::Anotacion& a) { a.fuente = QStringLiteral("Tahoma"); }, "", ""},
        {"fuente que no cabe en la exportación", [](board::Caja&, board::Anotacion& a) { a.fuente = "Nimbus Sans"; },
         "", "fuente=Nimbus Sans"},
        {"componente que el catálogo no tiene", [](board::Caja& c, board::Anotacion&) { c.tag = "NO-EXISTE"; },
         "ancho=7.5600000000000005;alto=8.4", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        board::BoardModel m;
        m.preparar_apertura();
        board::Caja& k = m.crear_imagen(3);
        k.tag = QStringLiteral("SL270/1K");
        k.left = 10;
        k.top = 150;
        // Drawn as the board draws it: (80 - 10) x (L / 25 / 100).
        k.width = 70 * (270 / 25.0 / 100.0);
        k.height = 70 * (300 / 25.0 / 100.0);
        m.rejilla.matriz(1, 1) = 3;
        m.rejilla.filas_columna(1) = 1;
        m.rejilla.num_columnas = 1;
        board::Anotacion& a = m.crear_texto(1);
        a.left = 20;
        a.top = 30;
        a.width = 60;
        a.height = 15;
        a.texto = QStringLiteral("Nota");
        m.cuadros_usados(1) = 1;
        c.cambiar(k, a);

        QStringList codigos;
        QString caja, texto;
        const auto filas = projects::pizarra_a_filas(m, datosEjemplo(), catalogo);
        for (const FilaProyecto& f : filas) {
            codigos << f.codigo.value_or("NULL");
            if (f.codigo == projects::kCodigoFormato) (codigos.contains("TEXT") ? texto : caja) = *f.descripcion;
        }
        QStringList esperados{k.tag};
        if (!c.caja.isEmpty()) esperados << "FORMATO";
        esperados << "ALINEAR" << "TEXT";
        if (!c.texto.isEmpty()) esperados << "FORMATO";
        EXPECT_EQ(codigos, esperados);
        EXPECT_EQ(caja, c.caja);
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(filas.front().descripcion, k.tag == "SL270/1K" ? QStringLiteral("indice=3;anchura=270;altura=300")
                                                                 : QStringLiteral("indice=3"));

        // Loaded again, the board is the one saved (a box whose component the catalogue has not
        // opens without it, at the size it was saved with).
        const Cargada vuelta = cargar(filas);
        const bool conocida = k.tag == "SL270/1K";
        ASSERT_EQ(vuelta.pizarra.indices_imagen(), std::vector<int>{3});
        board::Caja cajaEsperada = k;
        cajaEsperada.visible = true;
        cajaEsperada.imagen = vuelta.pizarra.imagen(3).imagen;
        cajaEsperada.sin_componente = vuelta.pizarra.imagen(3).sin_componente;
        cajaEsperada.fila_guardada = filas.front();
        EXPECT_EQ(vuelta.pizarra.imagen(3), cajaEsperada);
        EXPECT_EQ(cajaEsperada.sin_componente.has_value(), !conocida);
        board::Anotacion esperada = a;
        esperada.visible = true;
        EXPECT_EQ(vuelta.pizarra.texto(1), esperada);
    }
}

// A box takes back the index its row keeps where that index is one a box can have and is still
// free; the others take the lowest free indexes, in row order.
TEST(FilasProyecto, CadaCajaRecuperaSuIndiceSiEstaLibre) {
    const auto conIndice = [](FilaProyecto f, const QString& indice) {
        f.descripcion = QStringLiteral("indice=") + indice;
        return f;
    };
    const std::vector<FilaProyecto> filas{conIndice(caja(1, A, 1, 1), "5"),   conIndice(caja(2, B, 2, 1), "5"),
                                          conIndice(caja(3, C, 3, 1), "300"), caja(4, A, 4, 1),
                                          conIndice(caja(5, B, 5, 1), "2"),   conIndice(caja(6, C, 6, 1), "x")};
    const Cargada c = cargar(filas);
    std::vector<int> indices;
    for (int r = 1; r <= 6; ++r) indices.push_back(c.pizarra.rejilla.matriz(r, 1));
    EXPECT_EQ(indices, (std::vector<int>{5, 1, 3, 4, 2, 6}));
    comprobarRejilla(c.pizarra);
}

// A row coded "TEXT" without a colour is a box's only when its Descripcion is exactly one of
// the forms the program writes on a box's row; any other text, a part of such a form included,
// is an annotation's, and the save writes it back as its text.
TEST(FilasProyecto, UnaFilaTextSoloEsDeUnaCajaConUnaFormaExactaDeSusPares) {
    struct Caso {
        const char* descripcion;
        bool caja;
    } casos[] = {
        {"indice=5", true},
        {"indice=5;anchura=270;altura=300", true},
        {"indice=5;oculta=1", true},
        {"indice=5;anchura=270;altura=300;oculta=1", true},
        {"indice=-2;anchura=0;altura=32767", true},
        {"altura=330", false},
        {"oculta=1", false},
        {"indice=2;altura=300", false},
        {"anchura=270;altura=300", false},
        {"indice=5;anchura=270", false},
        {"indice=5;altura=300;anchura=270", false},
        {"oculta=1;indice=5", false},
        {"indice=5;oculta=0", false},
        {"indice=5;indice=5", false},
        {"indice=5;", false},
        {"indice=05", false},
        {"indice= 5", false},
        {"indice=5.0", false},
        {"indice=+5", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descripcion);
        FilaProyecto t = caja(1, QStringLiteral("TEXT"), 2, 1);
        t.descripcion = QString::fromLatin1(caso.descripcion);
        const Cargada c = cargar({t});
        EXPECT_EQ(filasPasadas(c.resultado), 0);
        EXPECT_EQ(c.pizarra.indices_imagen().size(), caso.caja ? 1u : 0u);
        ASSERT_EQ(c.pizarra.indices_texto().size(), caso.caja ? 0u : 1u);
        if (caso.caja) continue;
        EXPECT_EQ(c.pizarra.texto(1).texto, t.descripcion);
        const auto guardadas = projects::pizarra_a_filas(c.pizarra, datosEjemplo(), catalogo);
        const auto anotacion = std::find_if(guardadas.begin(), guardadas.end(),
                                            [](const FilaProyecto& f) { return f.codigo == QStringLiteral("TEXT"); });
        ASSERT_NE(anotacion, guardadas.end());
        EXPECT_EQ(anotacion->descripcion, t.descripcion);
    }
}

// A box row keeps what it was stored with besides what the board gives it (another program's
// note in Descripcion, Tipo, Cantidad, Coste, Escalar1), whatever its component's state: its
// component in the catalogue from the start, back after it was missing, or gone after it was
// there; save after save, and with its index.
TEST(FilasProyecto, UnaFilaDeCajaGuardaLoQueTraiaSeaCualSeaElEstadoDeSuComponente) {
    const projects::BuscarComponente con = catalogo;
    const projects::BuscarComponente sin = [](const QString& codigo) {
        return codigo == A ? std::nullopt : catalogo(codigo);
    };
    const FilaProyecto guardada = ajena(1, A, 1, 1, QStringLiteral("Caja de reserva para la ampliación de la planta segunda"));
    FilaProyecto alinear = fila(2, QStringLiteral("ALINEAR"));
    alinear.fila = 2;
    alinear.pos_y = 80;

    struct Caso {
        const char* nombre;
        std::vector<projects::BuscarComponente> catalogos;   // one for each opening and save
    } casos[] = {
        {"en el catalogo", {con, con}},
        {"vuelve al catalogo", {sin, con, con}},
        {"sale del catalogo", {con, sin, sin}},
        {"sale y vuelve", {sin, con, sin, con}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::vector<FilaProyecto> filas{guardada, alinear};
        for (const auto& buscar : caso.catalogos) {
            board::EstadoPrograma estado = estadoNuevo();
            board::BoardModel m;
            m.preparar_apertura();
            projects::filas_a_pizarra(filas, m, estado, buscar);
            ASSERT_EQ(m.indices_imagen().size(), 1u);
            // Given another index, as a board whose boxes came and went gives it.
            const int i = m.indices_imagen().front();
            const board::Caja k = m.imagen(i);
            m.descargar_imagen(i);
            m.crear_imagen(i + 3) = k;
            m.rejilla.matriz(1, 1) = i + 3;
            filas = projects::pizarra_a_filas(m, datosEjemplo(), buscar);
            ASSERT_FALSE(filas.empty());
            const FilaProyecto& f = filas.front();
            EXPECT_EQ(f.codigo, A);
            EXPECT_EQ(f.descripcion, guardada.descripcion);
            EXPECT_EQ(f.tipo, guardada.tipo);
            EXPECT_EQ(f.cantidad, guardada.cantidad);
            EXPECT_EQ(f.coste, guardada.coste);
            EXPECT_EQ(f.escalar1, guardada.escalar1);
        }
        const Cargada ultima = cargar(filas);
        EXPECT_EQ(ultima.pizarra.indices_imagen(), std::vector<int>{1 + 3 * int(caso.catalogos.size())});
    }
}

// A code is looked up as the database compares codes: letter case and the blanks at its end
// aside; a box whose component the catalogue lacks keeps its code without them. A code longer
// than a code can be is told as such, not as a box without a code.
TEST(FilasProyecto, UnCodigoSeBuscaComoLaBaseComparaLosCodigos) {
    const QString largo = QStringLiteral("ABCDEFGHIJKLM");
    const std::vector<FilaProyecto> filas{caja(1, A + QStringLiteral(" "), 1, 1),
                                          caja(2, QStringLiteral("sl315/2k"), 2, 1),
                                          caja(3, A + QString(5, QLatin1Char(' ')), 3, 1),
                                          caja(4, X + QStringLiteral("  "), 4, 1),
                                          caja(5, largo, 5, 1),
                                          texto(6, "FORMATO", "ancho=3"),
                                          caja(7, largo, 6, 1),
                                          caja(8, QStringLiteral("   "), 7, 1)};
    const Cargada c = cargar(filas);
    EXPECT_EQ(columnas(c.pizarra), (std::vector<std::vector<QString>>{{A, B, A, X}}));
    EXPECT_EQ(sinComponente(c.pizarra), 1);
    EXPECT_EQ(c.resultado.codigos_largos, (std::vector<std::pair<QString, int>>{{largo, 2}}));
    EXPECT_EQ(c.resultado.filas_cajas_codigo_largo, 3);
    EXPECT_EQ(c.resultado.cajas_sin_codigo, 1);
    EXPECT_EQ(c.resultado.filas_cajas_sin_codigo, 1);
    EXPECT_TRUE(c.resultado.filas_desconocidas.empty());
    // Saved, the codes are the catalogue's, and the missing one's without its blanks.
    QStringList codigos;
    for (const FilaProyecto& f : projects::pizarra_a_filas(c.pizarra, datosEjemplo(), catalogo))
        if (f.fila && f.columna) codigos << f.codigo.value_or(QStringLiteral("NULL"));
    EXPECT_EQ(codigos, QStringList({A, B, A, X}));
}

namespace {

// Rows another program made: three columns of A, B and C holding 3, 17 and 3 boxes, laid out
// automatically or by hand; the 17th box of column 2 stored 78 mm left of its column.
std::vector<FilaProyecto> tresColumnas(bool automatica) {
    std::vector<FilaProyecto> filas;
    const std::pair<QString, int> columnasDe[] = {{A, 3}, {B, 17}, {C, 3}};
    int c = 0;
    for (const auto& [codigo, n] : columnasDe) {
        ++c;
        for (int r = 1; r <= n; ++r)
            filas.push_back(filaCaja(int(filas.size()) + 1, codigo, r == 17 ? 50 - 78 : 10 + 40 * (c - 1), 190 - 11 * r, r, c));
    }
    FilaProyecto ajustes = fila(int(filas.size()) + 1, QStringLiteral("ALINEAR"));
    ajustes.fila = automatica ? 1 : 2;
    ajustes.pos_y = 80;
    filas.push_back(ajustes);
    return filas;
}

}  // namespace

// A box no cell can take belongs to its column: whatever the column commands and drops have
// done to the columns before it, a save writes it as the 17th box of the column it belongs to
// now, and the project opens with it there, off the board, every other column as it was saved.
TEST(FilasProyecto, UnaCajaQueNoCabeSeGuardaConLaColumnaALaQuePertenece) {
    struct Caso {
        const char* nombre;
        std::function<void(board::BoardModel&)> edicion;
        int columna;   // the column of the sixteen B after the edit
    } casos[] = {
        {"la columna 1 borrada", [](board::BoardModel& m) { board::borrar_columna(m, 1); }, 1},
        {"la columna 1 vaciada caja a caja",
         [](board::BoardModel& m) {
             for (int k = 0; k < 3; ++k) {
                 m.descargar_imagen(m.rejilla.matriz(1, 1));
                 board::quitar_de_columna(m.rejilla, 1, 1, 1);
             }
         },
         1},
        {"una caja soltada a la izquierda de la primera columna",
         [](board::BoardModel& m) {
             const board::Traslado t = board::elegir_traslado(m, m.rejilla.matriz(1, 3), 2, 190);
             ASSERT_EQ(t.resultado, board::Traslado::Resultado::Elegida);
             m.rejilla = t.rejilla;
         },
         3},
        {"la ultima columna borrada", [](board::BoardModel& m) { board::borrar_columna(m, 3); }, 2},
    };
    for (const bool automatica : {true, false}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nombre) + (automatica ? " (automatica)" : " (a mano)"));
            Cargada abierta = cargar(tresColumnas(automatica));
            board::BoardModel& m = abierta.pizarra;
            caso.edicion(m);
            ASSERT_EQ(columnas(m)[size_t(caso.columna) - 1], std::vector<QString>(16, B));
            const auto guardadas = projects::pizarra_a_filas(m, datosEjemplo(), catalogo);
            const auto decimoseptima = std::find_if(guardadas.begin(), guardadas.end(),
                                                    [](const FilaProyecto& f) { return f.fila == 17; });
            ASSERT_NE(decimoseptima, guardadas.end());
            EXPECT_EQ(decimoseptima->columna, caso.columna);
            EXPECT_EQ(decimoseptima->codigo, B);
            const Cargada otraVez = cargar(guardadas);
            EXPECT_EQ(columnas(otraVez.pizarra), columnas(m));
            EXPECT_EQ(otraVez.pizarra.indices_imagen().size(), m.indices_imagen().size());
            comprobarRejilla(otraVez.pizarra);
        }
    }
}

// The boxes no cell takes keep their rows once: the rows read, which a copy of the board (as
// every command makes one, to give the board back on a failure) shares instead of copying them,
// with the box row not kept a second time as the row the box was stored with until the box
// comes to the board. A foreign project may keep tens of thousands of such boxes.
TEST(FilasProyecto, LasCajasSinCeldaGuardanSusFilasUnaVez) {
    const Cargada abierta = cargar(tresColumnas(false));
    const board::BoardModel copia = abierta.pizarra;
    size_t vistas = 0;
    for (int c = 1; c <= board::kColumnas; ++c) {
        const auto& suyas = abierta.pizarra.rejilla.sin_celda(c);
        const auto& copiadas = copia.rejilla.sin_celda(c);
        ASSERT_EQ(suyas.size(), copiadas.size());
        for (size_t k = 0; k < suyas.size(); ++k, ++vistas) {
            EXPECT_EQ(&copiadas[k].filas.front(), &suyas[k].filas.front());
            EXPECT_FALSE(suyas[k].caja.fila_guardada);
        }
    }
    EXPECT_EQ(vistas, 1u);
}

// A box that had no cell when its project was saved (a 17th box of a column, a box of a 17th
// column, stored at the places another program gave them) and has one now comes to its column
// as a box coming back to the board does: on an automatic board laid out with the others; by
// hand on top of the box under it, or beside the column before; never at its stored place.
TEST(FilasProyecto, UnaCajaQueNoTeniaCeldaVieneASuColumnaYNoAlSitioQueTeniaFuera) {
    for (const bool automatica : {true, false}) {
        SCOPED_TRACE(automatica ? "automatica" : "a mano");
        std::vector<FilaProyecto> filas;
        for (int r = 1; r <= 3; ++r) filas.push_back(filaCaja(int(filas.size()) + 1, A, 10, 190 - 11 * r, r, 1));
        filas.push_back(filaCaja(int(filas.size()) + 1, A, 10 - 78, 7, 17, 1));
        filas.push_back(filaCaja(int(filas.size()) + 1, C, 50, 179, 1, 2));
        filas.push_back(filaCaja(int(filas.size()) + 1, B, 50 + 30 + 22, 179 + 47, 1, 17));
        FilaProyecto ajustes = fila(int(filas.size()) + 1, QStringLiteral("ALINEAR"));
        ajustes.fila = automatica ? 1 : 2;
        ajustes.pos_y = 100;
        filas.push_back(ajustes);

        const Cargada abierta = cargar(filas);
        const board::BoardModel& m = abierta.pizarra;
        ASSERT_EQ(columnas(m), (std::vector<std::vector<QString>>{{A, A, A, A}, {C}, {B}}));
        const board::Caja& cuarta = m.caja_en(4, 1);
        const board::Caja& tercera = m.caja_en(3, 1);
        EXPECT_EQ(cuarta.left, tercera.left);
        EXPECT_NEAR(cuarta.top + cuarta.height, tercera.top, 1e-9);
        const board::Caja& nueva = m.caja_en(1, 3);
        const board::Caja& antes = m.caja_en(1, 2);
        EXPECT_NEAR(nueva.top + nueva.height, antes.top + antes.height, 1e-9);
        EXPECT_GE(nueva.left, antes.left + antes.width - 1e-9);
        EXPECT_LE(nueva.left, antes.left + antes.width + 5);
        EXPECT_TRUE(testing_support::solapes(m).isEmpty()) << testing_support::solapes(m).join(QLatin1Char(' ')).toStdString();
    }
}
