#include "printing/imprimir_esquema.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QSet>
#include <QWidget>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/program_state.h"
#include "platform/pasos/pasos.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"
#include "platform/sheet/printer_sheet.h"
#include "platform/sheet/printers.h"
#include "printing/hoja_pizarra.h"
#include "printing/marcos_datos.h"

namespace printing {

using board::BoardModel;

namespace {

// The boards printing now.
QSet<const BoardModel*>& en_curso() {
    static QSet<const BoardModel*> boards;
    return boards;
}

// Marks a board as printing for as long as it lives.
class Impresion {
public:
    explicit Impresion(const BoardModel* p) : p_(p) { en_curso().insert(p_); }
    ~Impresion() { en_curso().remove(p_); }
    Impresion(const Impresion&) = delete;
    Impresion& operator=(const Impresion&) = delete;

private:
    const BoardModel* p_;
};

// The window whose state and place count: the sub-window that holds the board inside the main
// window, or the board's own window.
QWidget* marco_de(QWidget* w) {
    if (!w) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}

// The window state and the normal-state place and size, as found before the run.
struct Situacion {
    Qt::WindowStates estado = Qt::WindowNoState;
    QRect normal;   // invalid when unknown
};

Situacion recordar(const QWidget* w) {
    Situacion s;
    if (!w) return s;
    s.estado = w->windowState();
    if (s.estado & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        s.normal = w->isWindow() ? w->normalGeometry() : QRect();
    else
        s.normal = w->geometry();
    return s;
}

bool es_normal(Qt::WindowStates e) {
    return !(e & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void poner_estado(QWidget* w, Qt::WindowStates e) {
    if (w && w->windowState() != e) w->setWindowState(e);
}

void poner_normal(QWidget* w, const Situacion& antes) {
    if (!w) return;
    poner_estado(w, Qt::WindowNoState);
    if (antes.normal.isValid()) w->setGeometry(antes.normal);
}

// A pause: the window system delivers what is pending, a fixed number of times.
void pausa() {
    for (int i = 0; i < kPasesPausa; ++i) QCoreApplication::processEvents();
}

// The sheet on the program's printer. Answers what the user is told of it: the failure, or
// the PDF file written; nothing for a sheet sent to a printer.
QString imprimir_en_impresora(const HojaPizarra& hoja, const QString& nombre) {
    sheet::ponerOrientacion(hoja.orientacion_vertical == 1 ? 1 : 2);
    QPrinter printer(QPrinter::HighResolution);
    QString ruta, error;
    if (!sheet::prepararImpresora(printer, nombre, &ruta, &error))
        return QStringLiteral("Error : ") +
               (error.isEmpty() ? QStringLiteral("No se ha podido preparar la impresora.") : error);
    sheet::PrinterSheet pagina(printer);
    imprimir_hoja(pagina, hoja);
    if (pagina.failed()) return QStringLiteral("Error : ") + pagina.error();
    return ruta.isEmpty() ? QString() : texto_pdf_guardado(ruta);
}

// What the run has to tell of the sheet, told when the run ends: by then the board window
// stands as it was again, not in the normal state the sheet was printed in.
class AvisoAlFinal {
public:
    AvisoAlFinal() = default;
    ~AvisoAlFinal() {
        if (!texto.isEmpty()) prompts::aviso(texto);
    }
    AvisoAlFinal(const AvisoAlFinal&) = delete;
    AvisoAlFinal& operator=(const AvisoAlFinal&) = delete;
    QString texto;
};

// Each step that fails is passed over and the run goes on.
using pasos::saltando;

}  // namespace

QString texto_pdf_guardado(const QString& ruta) {
    return QStringLiteral("La pizarra se ha guardado en el fichero \"%1\".").arg(QDir::toNativeSeparators(ruta));
}

bool imprimiendo(const BoardModel& pizarra) { return en_curso().contains(&pizarra); }

bool imprimir_esquema(board::VentanaPizarra& ventana, board::EstadoPrograma& estado, const db::Database& base,
                      MarcosDatos& marcos, VistaMarcos* vista) {
    BoardModel& p = ventana.modelo();
    // A second command "4" sent while this board prints (from a pause) does nothing.
    if (imprimiendo(p)) return false;
    AvisoAlFinal aviso;   // told after the board stops printing
    const Impresion impresion(&p);

    // The board may close whenever events run (question, file dialog, pauses): from then on
    // nothing of it is touched.
    QPointer<QWidget> w(marco_de(ventana.ventana()));
    const bool con_ventana = !w.isNull();
    auto abierta = [&] { return !con_ventana || !w.isNull(); };
    auto mostrar = [&] {
        if (vista) saltando([&] { vista->mostrar_marcos(marcos); });
    };

    // 1. Technical data.
    saltando([&] { rellenar_marcos(marcos, p, estado, base); });

    // 2. The window prepared.
    if (vista) saltando([&] { vista->borrar_dibujo(); });
    p.marco_dibujado = false;
    const Situacion antes = recordar(w);
    if (w && !(w->windowState() & Qt::WindowMaximized)) {
        poner_estado(w, (w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        poner_estado(w, Qt::WindowNoState);
    }
    saltando([&] { preparar_marcos(marcos, p); });
    mostrar();
    if (vista) saltando([&] { vista->dibujo_persistente(true); });

    // 3. The question.
    const prompts::Button respuesta = prompts::current().ask(kPreguntaImprimir, kTituloPregunta,
                                                             prompts::Buttons::YesNo, prompts::Button::Yes,
                                                             prompts::Icon::Question);
    if (!abierta()) return false;

    if (respuesta == prompts::Button::Yes) {
        // The sheet is drawn from the board as it stands now.
        HojaPizarra hoja{p, marcos, estado.orientacion_vertical, sheet::anchoPantalla(w.data()), marca_agua()};

        // 4. A maximised board goes to the normal state at the top-left corner.
        if (w && (w->windowState() & Qt::WindowMaximized)) {
            poner_estado(w, Qt::WindowNoState);
            w->move(0, 0);
        }

        QString nombre = estado.nom_archivo().trimmed();
        if (nombre.isEmpty()) nombre = p.caption.trimmed();
        if (nombre.isEmpty()) nombre = QStringLiteral("Pizarra");
        saltando([&] { aviso.texto = imprimir_en_impresora(hoja, nombre); });
        if (!abierta()) return false;

        // 5. First pause.
        pausa();
        if (!abierta()) return false;
        prompts::mensaje_estado(kImprimiendo, -1);
    }

    // 6. The window put back.
    saltando([&] { restaurar_marcos(marcos); });
    mostrar();
    if (w && es_normal(w->windowState()) && antes.normal.isValid()) w->setGeometry(antes.normal);
    saltando([&] {
        for (int i : p.indices_imagen()) p.imagen(i).visible = true;
        for (int i : p.indices_texto()) p.texto(i).visible = true;
        p.marcar_cambio();
    });
    if (w) poner_estado(w, (w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    if (vista) saltando([&] { vista->poner_xy_visible(false); });

    pausa();
    if (!abierta()) return false;

    prompts::mensaje_estado(kImprimiendo, -1);
    prompts::mensaje_estado(kOpcionInsertar, 0);
    if (vista) saltando([&] { vista->poner_xy_visible(true); });
    ocultar_marcos(marcos);
    mostrar();

    // The window state, size and place it had before the run.
    if (w && w->windowState() != antes.estado) {
        // Through the normal state, so that a board minimised again keeps its normal place.
        poner_normal(w, antes);
        poner_estado(w, antes.estado);
    }
    return false;
}

bool imprimir_esquema(board::VentanaPizarra& ventana, board::Aplicacion& aplicacion, MarcosDatos& marcos,
                      VistaMarcos* vista) {
    return imprimir_esquema(ventana, aplicacion.estado(), aplicacion.base_datos(), marcos, vista);
}

}  // namespace printing
