/*
 * Builds small databases and boards for the design tests. Catalogo makes an empty database in a
 * temporary folder and seeds it with ten component types. Its methods then add components,
 * companies and acceptance rows, and each component gets a 4 x 4 picture saved under the name
 * nombre_imagen derives. Muestra wraps the sample database and draws its pictures beside it. Both
 * estado methods point a program state at their folder with zoom 100. pizarra_de lays out a board
 * grid from lists of codes, and etiquetas and indices read that grid back column by column.
 */
#include "design_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "database/layout.h"
#include "sample.h"

namespace design_test {

namespace tables = database::tables;

// The slash becomes an underscore so that every code gives a plain file name inside BMP/. For
// example, "SL315/2K" gives "SL315_2K.bmp".
QString nombre_imagen(const QString& codigo) {
    QString n = codigo;
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    return n + QStringLiteral(".bmp");
}

Catalogo::Catalogo() {
    const QString ruta = carpeta_.file("Vane.mdb");
    // The database file is created empty first and only then opened with the program's layout, so
    // every table the inserts below use exists.
    testing_support::makeEmptyDatabase(ruta);
    db_ = db::Database::open(ruta, database::layout());
    QDir(carpeta_.path()).mkpath("BMP");
    const char* tipos[] = {"M", "T", "TM", "MR", "TR", "AR", "B", "F", "AU", "DT"};
    for (const char* t : tipos) {
        db_->insert(tables::Tipos_De_Componentes,
                    db::Record({"Codigo", "Descripcion", "N_De_Relojes"},
                               {t, QStringLiteral("Tipo %1").arg(t), QString(t) == "MR" || QString(t) == "TR"}));
    }
}

void Catalogo::componente(const Comp& c, int opcion, const QString& cia) {
    const QString imagen = nombre_imagen(c.codigo);
    // The picture is a fixed 4 x 4 pixels whatever the component's size, so tests built on this
    // catalogue get no width:height match.
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::darkGray);
    img.save(carpeta_.file("BMP/" + imagen), "BMP");
    db_->insert(tables::Componentes,
                db::Record({"Codigo", "Descripcion", "Tipo_Componente", "N_Conta_Monofasicos", "N_Conta_Trifasicos",
                            "Altura", "Anchura", "Directorio", "Coste"},
                           {c.codigo, "Componente " + c.codigo, c.tipo, c.mono, c.tri, c.altura, c.anchura, imagen, 10.0}));
    // A negative opcion skips the acceptance row, which leaves a component that no company lists.
    if (opcion >= 0) linea(c.codigo, cia, opcion);
}

void Catalogo::compania(const Cia& c) {
    db_->insert(tables::Companyias_Electricas,
                db::Record({"Codigo", "Descripcion", "U_Bornes_Reco", "U_Fusibles_Reco", "U_Auxiliar_Reco", "P_Bornes_Reco",
                            "P_Fusibles_Reco", "P_Auxiliar_Reco", "P_Mo_y_Tri_Juntos", "Incluir_Reloj",
                            "Incluir_Uni_doble_Tarifa", "Incluir_Uni_Auxiliar", "Alt_Max_Columna", "Alt_Min_Suelo",
                            "Tol_Contador", "P_Num_Mono", "P_Num_Tri", "P_Uni_Act_Rea", "P_TriAr_Juntos"},
                           {c.codigo, c.descripcion, c.u_bornes, c.u_fusibles, c.u_auxiliar, c.p_bornes, c.p_fusibles,
                            c.p_auxiliar, c.mezclar, c.reloj, c.doble, c.auxiliar, c.alt_max, c.alt_min, c.tol, true,
                            true, true, c.tri_ar}));
}

void Catalogo::linea(const QString& codigo, const QString& cia, int opcion) {
    db_->insert(tables::Componentes_Lineas, db::Record({"Codigo", "Companyia", "Opcion"}, {codigo, cia, opcion}));
}

// The component row stays; only its file in BMP/ goes.
void Catalogo::quitar_imagen(const QString& codigo) { QFile::remove(carpeta_.file("BMP/" + nombre_imagen(codigo))); }

board::EstadoPrograma Catalogo::estado(const QString& cia) const {
    board::EstadoPrograma e;
    e.cia = cia;
    e.ruta_app = carpeta_.path();
    e.escalar = QStringLiteral("100");
    e.escalar_old = QStringLiteral("100");
    return e;
}

Muestra::Muestra() { sample::drawBitmaps(base_.folder() + "/BMP"); }

board::EstadoPrograma Muestra::estado(const QString& cia) const {
    board::EstadoPrograma e;
    e.cia = cia;
    e.ruta_app = base_.folder();
    e.escalar = QStringLiteral("100");
    e.escalar_old = QStringLiteral("100");
    return e;
}

// Columns and rows are numbered from 1. indice runs on across columns, so {{"A","B"},{"C"}} gives
// indexes 1 and 2 in column 1 and 3 in column 2.
board::BoardModel pizarra_de(const std::vector<std::vector<QString>>& columnas) {
    board::BoardModel p;
    int indice = 0;
    int c = 0;
    for (const auto& columna : columnas) {
        ++c;
        int f = 0;
        for (const QString& codigo : columna) {
            ++f;
            ++indice;
            board::Caja& caja = p.crear_imagen(indice);
            caja.left = 10 * c;
            // Higher rows sit higher on the board. Row 1 has top 190 and row 2 has top 180, so row
            // 1 is the bottom box of its column.
            caja.top = 200 - 10 * f;
            caja.width = 10;
            caja.height = 10;
            caja.tag = codigo;
            caja.visible = true;
            caja.imagen = nombre_imagen(codigo);
            // The grid cell (row, column) holds the box index that crear_imagen was given.
            p.rejilla.matriz(f, c) = indice;
        }
        // f is the column's box count. An empty inner list still counts as a column, with 0 rows.
        p.rejilla.filas_columna(c) = f;
    }
    // c ends as the number of lists given, so an empty outer list gives 0 columns.
    p.rejilla.num_columnas = c;
    return p;
}

Etiquetas etiquetas(const board::BoardModel& pizarra) {
    Etiquetas r;
    const auto& g = pizarra.rejilla;
    for (int c = 1; c <= g.num_columnas; ++c) {
        std::vector<QString> col;
        // Reads rows 1 upward, so the result lists each column bottom first, matching the order
        // pizarra_de takes.
        for (int f = 1; f <= g.filas_columna(c); ++f) col.push_back(pizarra.caja_en(f, c).tag);
        r.push_back(col);
    }
    return r;
}

std::vector<std::vector<int>> indices(const board::BoardModel& pizarra) {
    std::vector<std::vector<int>> r;
    const auto& g = pizarra.rejilla;
    for (int c = 1; c <= g.num_columnas; ++c) {
        std::vector<int> col;
        // Gives the raw grid indexes rather than tags, so a test can check which box sits where,
        // not just which code.
        for (int f = 1; f <= g.filas_columna(c); ++f) col.push_back(g.matriz(f, c));
        r.push_back(col);
    }
    return r;
}

}  // namespace design_test
