/*
 * Builds a small running program for the board window tests, with fake parts that record what the
 * boards ask of them. The main window keeps its boards in a list. It drops a board when that board
 * emits `cerrada`, and the last board left then becomes the active one. The tool overrides log a
 * line for each command and then run the real tool. AppPrueba draws the sample pictures, points
 * the program state at the sample database and hands ownership of the recording tools to the
 * windows. It then swaps in the recording services, and on destruction it deletes the boards
 * before the windows.
 */
#include "prueba_ventanas.h"

#include <QComboBox>
#include <QLineEdit>

#include "board_window/entrada.h"
#include "database/layout.h"
#include "design/disenyo.h"
#include "sample.h"

namespace bw_test {

using board_window::Pizarra;

// ---- PrincipalPrueba ----

QList<board::VentanaPizarra*> PrincipalPrueba::pizarras() {
    QList<board::VentanaPizarra*> r;
    for (Pizarra* p : lista) r << p;
    return r;
}

void PrincipalPrueba::anyadirPizarra(board::VentanaPizarra* p) {
    auto* pizarra = dynamic_cast<Pizarra*>(p);
    lista << pizarra;
    // The board is the connection's context, so the lambda stops being called once that board is
    // destroyed.
    QObject::connect(pizarra, &Pizarra::cerrada, pizarra, [this](Pizarra* c) { quitar(c); });
}

void PrincipalPrueba::quitar(Pizarra* p) {
    lista.removeAll(p);
    // Closing a board that is not active leaves the active one as it is.
    if (activa != p) return;
    // As an MDI area does, the next child window becomes the active one.
    activa = nullptr;
    // `activa` was cleared just above. So activarPizarra does not deactivate the closed board, and
    // it does activate the last board still in the list.
    if (!lista.isEmpty()) activarPizarra(lista.last());
}

void PrincipalPrueba::activarPizarra(board::VentanaPizarra* p) {
    auto* pizarra = dynamic_cast<Pizarra*>(p);
    // Passing the active board again does nothing. Otherwise the old board is deactivated before
    // the new one is activated, and passing null leaves no board active.
    if (pizarra == activa) return;
    if (activa) activa->desactivar();
    activa = pizarra;
    if (pizarra) pizarra->activar();
}

void PrincipalPrueba::lstZoom_Click() { board_window::lstZoom_Click(*app); }

void PrincipalPrueba::ponerBtnCentrar(bool v) {
    // Only a change runs the real Centrar click, so setting the same value twice centres once.
    if (v == centrar) return;
    centrar = v;
    board_window::btnCentrar_Click(*app, v);
}

bool PrincipalPrueba::botonVisible(int b) const {
    // A button never set counts as hidden.
    auto it = botones.find(b);
    return it != botones.end() && it->second;
}

bool PrincipalPrueba::botonHabilitado(int b) const {
    // A button never set counts as enabled.
    auto it = habilitados.find(b);
    return it == habilitados.end() || it->second;
}

bool PrincipalPrueba::marca(Marca m) const {
    auto it = marcas.find(m);
    return it != marcas.end() && it->second;
}

// ---- HerramientasPrueba ----

void HerramientasPrueba::borrar_columna_pizarra(Pizarra& p) {
    // Records origin texts 1 and 2 before the real tool runs, for example "borrar A B".
    llamadas << QStringLiteral("borrar %1 %2").arg(p.modelo().origen_text[1], p.modelo().origen_text[2]);
    Herramientas::borrar_columna_pizarra(p);
}

void HerramientasPrueba::copiar_columna_pizarra(Pizarra& p) {
    llamadas << QStringLiteral("copiar %1 %2").arg(p.modelo().origen_text[1], p.modelo().origen_text[2]);
    Herramientas::copiar_columna_pizarra(p);
}

void HerramientasPrueba::insertar_elemento(Pizarra& p) {
    llamadas << QStringLiteral("insertar %1 %2 %3")
                    .arg(p.modelo().imagen(0).tag, p.modelo().origen_text[1], p.modelo().origen_text[2]);
    Herramientas::insertar_elemento(p);
}

void HerramientasPrueba::dibujar_marco(Pizarra& p) {
    llamadas << QStringLiteral("marco");
    Herramientas::dibujar_marco(p);
}

// ---- AppPrueba ----

AppPrueba::AppPrueba() {
    // The sample pictures are drawn into the BMP folder before any board loads them.
    sample::drawBitmaps(muestra.folder() + QStringLiteral("/BMP"));
    estado_.base_datos = &muestra.db();
    estado_.ruta_app = muestra.folder();
    principal_.app = this;
    auto herramientas = std::make_unique<HerramientasPrueba>();
    // The raw pointer is taken before the move, because afterwards Ventanas owns the tools.
    herramientas_ = herramientas.get();
    ventanas = std::make_unique<board_window::Ventanas>(*this, std::move(herramientas));
    registrarServicios();
}

AppPrueba::~AppPrueba() {
    // Boards still open go before the windows they reach.
    const auto abiertas = principal_.lista;
    // The loop walks a copy, so the list can change while the boards are deleted.
    for (Pizarra* p : abiertas) delete p;
    principal_.lista.clear();
    principal_.activa = nullptr;
    ventanas.reset();
    // The state stops pointing at `configuracion`, which is destroyed only after this body.
    estado_.rs_configuracion = nullptr;
}

void AppPrueba::arrancar() {
    opciones().ponerAutomatico(0, true);
    opciones().ponerAutomatico(1, true);
}

Pizarra* AppPrueba::disenyar(const QString& cia, const QString& mono, const QString& tri, const QString& ar) {
    board_window::Entrada& d = ventanas->cargarEntrada();
    d.companyia()->setEditText(cia);
    d.campo(0)->setText(mono);
    d.campo(1)->setText(tri);
    d.campo(2)->setText(ar);
    return d.Aceptar_Click();
}

Pizarra* AppPrueba::disenyada() {
    Pizarra* p = nuevaPizarra();
    // The element counts 8, 2 and 1 are set before command 1 designs the board, and commands 0 and
    // 5 then lay it out again.
    p->modelo().elementos = {QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("1")};
    p->escribirActuar(QStringLiteral("1"));
    p->escribirActuar(QStringLiteral("0"));
    p->escribirActuar(QStringLiteral("5"));
    return p;
}

void AppPrueba::abrirConfiguracion() {
    configuracion = muestra.db().openTable(QString::fromLatin1(database::tables::Configuracion_Forms),
                                           QStringLiteral("PrimaryKey"));
    estado_.rs_configuracion = configuracion.get();
}

std::optional<db::Record> AppPrueba::filaConfiguracion(const QString& formulario) {
    return muestra.db().selectOne(
        QStringLiteral("SELECT * FROM {Configuracion_Forms} WHERE {Configuracion_Forms.Formulario} = ?"), {formulario});
}

void AppPrueba::registrarServicios() {
    auto& s = ventanas->servicios();
    s.disenyo_automatico = [this](Pizarra& p) {
        // A test's own `disenyo` replaces the real automatic design.
        if (disenyo) return disenyo(p);
        return design::disenyo_automatico(p.modelo(), p.estado(), p.base(), p.conmutadores());
    };
    s.cargar_grabar_proyecto = [this](Pizarra& p, int modo) {
        // Mode 1 is logged as a load, and any other mode as a save.
        servicios_llamados << (modo == 1 ? QStringLiteral("cargar") : QStringLiteral("grabar"));
        cias_vistas << estado_.cia;
        almacen.push_back(DatosVistos{modo, estado_.cia, estado_.nom_archivo(), estado_.nom_archiold, p.caption()});
        // `carga` runs only on a load, after the state has been recorded.
        if (modo == 1 && carga) carga(p);
        return respuesta_almacen;
    };
    s.grabar_sn = [this](Pizarra&) { servicios_llamados << QStringLiteral("grabar_sn"); };
    s.archivar = [this] { servicios_llamados << QStringLiteral("archivar"); };
    s.imprimir_esquema = [this](Pizarra&) {
        servicios_llamados << QStringLiteral("imprimir");
        cias_vistas << estado_.cia;
    };
    s.preparar_listado = [this](Pizarra&) {
        servicios_llamados << QStringLiteral("listado");
        cias_vistas << estado_.cia;
    };
    s.datos_tecnicos = [this](Pizarra&, bool silencioso) {
        servicios_llamados << (silencioso ? QStringLiteral("datos silencioso") : QStringLiteral("datos"));
        cias_vistas << estado_.cia;
    };
}

}  // namespace bw_test
