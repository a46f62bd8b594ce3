/*
 * Test fixtures for the project store: a sample database wired into a program state, a fake main
 * window and palette that share that state, and fake boards that record the commands written to
 * them. Boards made by AplicacionFalsa stay owned by it for its whole life, so the raw pointers
 * handed to the main window stay valid. Helpers build the worked example board and its save data,
 * and read back or insert Project rows.
 */
#include "fakes.h"

#include "database/layout.h"
#include "platform/db/database.h"
#include "projects/almacen.h"

namespace projects {

void PrintTo(const FilaProyecto& f, std::ostream* os) {
    // Turns an optional field into text: "NULL" when empty, QString quoted, QDateTime in ISO form,
    // any other value through std::to_string.
    auto t = [](const auto& o) -> std::string {
        if (!o) return "NULL";
        using T = std::decay_t<decltype(*o)>;
        if constexpr (std::is_same_v<T, QString>) return "\"" + o->toStdString() + "\"";
        else if constexpr (std::is_same_v<T, QDateTime>) return o->toString(Qt::ISODate).toStdString();
        else return std::to_string(*o);
    };
    *os << "{" << f.nombre.toStdString() << ", " << f.linea << ", " << t(f.empresa) << ", " << t(f.codigo)
        << ", x=" << t(f.pos_x) << ", y=" << t(f.pos_y) << ", " << t(f.fecha) << ", fila=" << t(f.fila)
        << ", col=" << t(f.columna) << ", esc=" << t(f.escalar) << ", esc1=" << t(f.escalar1) << ", "
        << t(f.descripcion) << ", " << t(f.tipo) << ", cant=" << t(f.cantidad) << ", coste=" << t(f.coste) << "}";
}

}  // namespace projects

namespace projects_test {

PizarraFalsa::PizarraFalsa(AplicacionFalsa& app, const QString& caption) : app_(app) {
    modelo_.preparar_apertura();
    modelo_.caption = caption;
}

void PizarraFalsa::escribirActuar(const QString& texto) {
    // Writing the same command again does nothing: it is neither recorded nor rerun, because only
    // a change of actuar triggers work.
    if (texto == modelo_.actuar) return;
    modelo_.actuar = texto;
    comandos << texto;
    // "2" loads and "3" saves through the project store, with the board's model, and keeps the
    // store's answer in guardado; any other text is only recorded.
    if (texto == QStringLiteral("2"))
        modelo_.guardado = projects::cargar_grabar_proyecto(app_, modelo_, projects::kCargar);
    else if (texto == QStringLiteral("3"))
        modelo_.guardado = projects::cargar_grabar_proyecto(app_, modelo_, projects::kGrabar);
}

bool PizarraFalsa::cerrar() {
    // A refused close leaves the board open and still listed in the main window.
    if (modelo_.salir != QStringLiteral("Verdadero") && !cerrar_sin_salir) return false;
    cerrada = true;
    // Only the main window's list drops the board; pizarras_ still owns it, so the pointer stays
    // usable by the test.
    app_.principalFalsa().quitarPizarra(this);
    return true;
}

// principal_ and paleta_ hold references to estado_, which is declared before them and so is built
// first.
AplicacionFalsa::AplicacionFalsa() : principal_(estado_), paleta_(estado_) {
    estado_.base_datos = &muestra_.db();
    estado_.ruta_app = muestra_.folder();
    // The recordset is kept in a member because estado_ only holds its raw pointer; it lives as
    // long as the application.
    rs_configuracion_ = muestra_.db().openTable(QStringLiteral("Configuracion_Forms"), QStringLiteral("PrimaryKey"));
    estado_.rs_configuracion = rs_configuracion_.get();
    estado_.escalar = QStringLiteral("100");
    estado_.escalar_old = QStringLiteral("100");
    estado_.cia = QStringLiteral("ENX");
    principal_.ponerTextoZoom(QStringLiteral(" 100"));
}

PizarraFalsa& AplicacionFalsa::nuevaPizarra(const QString& caption) {
    // unique_ptr keeps each board at a fixed address while the vector grows, since the main window
    // keeps raw pointers.
    pizarras_.push_back(std::make_unique<PizarraFalsa>(*this, caption));
    PizarraFalsa& p = *pizarras_.back();
    principal_.anyadirPizarra(&p);
    // Activation copies the caption into the state's nombre_proyecto.
    principal_.activarPizarra(&p);
    return p;
}

namespace {

PizarraFalsa& pizarraDeEntrada(AplicacionFalsa& app) {
    app.estado().poner_nom_archivo(QString());
    PizarraFalsa& p = app.nuevaPizarra(QStringLiteral("proyecto 05/03/2024 09:07:00"));
    app.paleta().ponerCia(QStringLiteral("ENX"));
    app.estado().nom_archiold.clear();
    return p;
}

}  // namespace

board::VentanaPizarra* AplicacionFalsa::entrada_Aceptar_Click() {
    ++aceptaciones;
    if (aceptar) return aceptar();
    PizarraFalsa& p = pizarraDeEntrada(*this);
    // actuar is set directly rather than through escribirActuar, so comandos stays empty, and a
    // later escribirActuar("1") on this board is ignored.
    p.modelo().actuar = QStringLiteral("1");
    return &p;
}

board::VentanaPizarra* AplicacionFalsa::pizarra_para_proyecto() {
    ++pizarrasProyecto;
    if (paraProyecto) return paraProyecto();
    return &pizarraDeEntrada(*this);
}

// Ten digits seven times plus five letters: 70 + 5 = 75 characters.
QString texto75() { return QStringLiteral("0123456789").repeated(7) + QStringLiteral("abcde"); }

void llenarEjemplo(board::BoardModel& m) {
    auto caja = [&m](int i, const QString& tag, double left, double top) {
        board::Caja& c = m.crear_imagen(i);
        c.tag = tag;
        c.left = left;
        c.top = top;
        c.width = 7;
        c.height = 8;
        c.visible = true;
    };
    caja(4, QStringLiteral("SL270/1K"), 10.4, 150.5);   // a
    caja(2, QStringLiteral("SL315/2K"), 10, 120);       // b
    caja(7, QStringLiteral("SLT315/1K"), 40.5, 144.5);  // c
    // matriz is indexed (row, column): column 1 holds box 4 in row 1 and box 2 in row 2, and
    // filas_columna gives each column's count.
    m.rejilla.matriz(1, 1) = 4;
    m.rejilla.matriz(2, 1) = 2;
    m.rejilla.filas_columna(1) = 2;
    m.rejilla.matriz(1, 2) = 7;
    m.rejilla.filas_columna(2) = 1;
    m.rejilla.num_columnas = 2;
    m.label4 = QStringLiteral("Verdadero");
    m.cap_element = QStringLiteral("12");

    m.crear_texto(1).texto = QStringLiteral("borrada");   // not in use: no row
    board::Anotacion& a = m.crear_texto(3);
    a.left = 20;
    a.top = 30.5;
    a.width = 60;
    a.height = 15;
    a.texto = texto75();
    a.fuente = QStringLiteral("Times New Roman");
    a.tamanyo = 12;
    a.color_texto = 255;
    a.visible = true;
    // Marking annotation 3 in use is what makes it produce a row.
    m.cuadros_usados(3) = 1;
}

board::BoardModel ejemplo() {
    board::BoardModel m;
    m.preparar_apertura();
    llenarEjemplo(m);
    return m;
}

projects::DatosGrabacion datosEjemplo() {
    return projects::DatosGrabacion{QStringLiteral("Bloque A"), QStringLiteral("ENX"), QStringLiteral("80"),
                                    kMomento};
}

// Saved without a catalogue lookup.
qsizetype filasEjemplo() { return qsizetype(projects::pizarra_a_filas(ejemplo(), datosEjemplo()).size()); }

QList<QStringList> volcado(db::Database& base, const QString& nombre, bool sinFecha) {
    QList<QStringList> filas;
    const auto registros = base.select(
        QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? ORDER BY {Project.Linea}"), {nombre});
    for (const auto& r : registros) {
        QStringList valores;
        for (int i = 0; i < r.count(); ++i) {
            // The Fecha column is skipped, ignoring letter case, so that the rows compared do not
            // depend on the moment of the save.
            if (sinFecha && r.names()[i].compare(QStringLiteral("Fecha"), Qt::CaseInsensitive) == 0) continue;
            valores << (r.value(i).isNull() ? QStringLiteral("NULL") : r.value(i).toString());
        }
        filas << valores;
    }
    return filas;
}

void anyadirFila(db::Database& base, const QString& nombre, int linea, const QString& codigo, const Campos& resto) {
    db::Record r({QStringLiteral("Nombre"), QStringLiteral("Linea"), QStringLiteral("Codigo")},
                 {nombre, linea, codigo});
    for (const auto& [campo, valor] : resto) r.set(campo, valor);
    base.insert(QString::fromLatin1(database::tables::Project), r);
}

}  // namespace projects_test
