#include "common/restos.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QStringList>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include "platform/prompts/prompts.h"
#include "platform/sheet/printers.h"

namespace testing_support {

namespace {

// What one test may change for the next, as it stands at one moment.
struct Estado {
    QString carpeta;
    const void* prompts = nullptr;
    QStringList conexiones;
    int hilos = 0;
    QStringList entorno;
    QString estilo, idioma, traduccion;
    QStringList portapapeles;
    QImage imagen;
    QStringList ventanas;
    int orientacion = 0;
    // The timers of QTimer::singleShot still to fire: the event dispatcher owns them.
    QList<QObject*> disparos;
};

QString describir(const QWidget& w) {
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QString::fromLatin1(w.metaObject()->className()), w.windowTitle(),
             w.isVisible() ? QStringLiteral(" (visible)") : QString());
}

Estado leer() {
    Estado e;
    e.carpeta = QDir::currentPath();
    e.orientacion = sheet::orientacion();
    e.prompts = &prompts::current();
    e.conexiones = QSqlDatabase::connectionNames();
    e.conexiones.sort();
    e.hilos = QThreadPool::globalInstance()->maxThreadCount();
    e.entorno = QProcessEnvironment::systemEnvironment().toStringList();
    e.entorno.sort();
    e.estilo = QApplication::style()->name();
    e.idioma = QLocale().name();
    // A catalogue of translations left installed changes this text.
    e.traduccion = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (const QMimeData* datos = QGuiApplication::clipboard()->mimeData())
        e.portapapeles = datos->formats() << datos->text();
    e.imagen = QGuiApplication::clipboard()->image();
    // The windows that are there: a widget deleted later has gone by the time it is read.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets()) e.ventanas << describir(*w);
    e.ventanas.sort();
    QAbstractEventDispatcher* despachador = QAbstractEventDispatcher::instance();
    for (QObject* o : despachador->children())
        if (!despachador->registeredTimers(o).isEmpty()) e.disparos << o;
    return e;
}

// Whether the event loops end before they start: QCoreApplication::exit, called while no
// event loop ran (or while the last one of the test ended), leaves that pending until the
// application's own loop runs again, so the next modal dialog would end as soon as shown.
bool salidaPendiente() {
    QEventLoop bucle;
    QTimer::singleShot(0, &bucle, [&bucle] { bucle.exit(0); });
    return bucle.exec() != 0;
}

// Takes a pending quit away: the application's own loop forgets it when it starts and ends.
void olvidarSalida() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

Estado g_antes;

}  // namespace

void VigiaDeRestos::OnTestStart(const ::testing::TestInfo&) { g_antes = leer(); }

void VigiaDeRestos::OnTestEnd(const ::testing::TestInfo&) {
    // What the test put off runs now, as the program's event loop would run it at once: first
    // the deletion of the windows it closed (a dialog closed goes at the next turn of the loop,
    // and the objects it works with have gone with the test), then what its windows left to the
    // window system (the activation of a window that has gone since), which at the next test's
    // first turn of the loop would take that test's window away from under it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    const Estado& antes = g_antes;
    const Estado despues = leer();
    const bool salida = salidaPendiente();
    QStringList restos;
    if (salida) restos << QStringLiteral("una salida del bucle de eventos pendiente");
    if (despues.carpeta != antes.carpeta) restos << QStringLiteral("la carpeta actual en ") + despues.carpeta;
    if (despues.orientacion != antes.orientacion)
        restos << QStringLiteral("la orientación de la impresora en %1").arg(despues.orientacion);
    if (despues.prompts != antes.prompts) restos << QStringLiteral("otras prompts instaladas");
    if (despues.conexiones != antes.conexiones)
        restos << QStringLiteral("conexiones de base de datos: ") + despues.conexiones.join(QStringLiteral(", "));
    if (despues.hilos != antes.hilos)
        restos << QStringLiteral("%1 hilos en el grupo global (antes %2)").arg(despues.hilos).arg(antes.hilos);
    if (despues.entorno != antes.entorno) restos << QStringLiteral("variables de entorno cambiadas");
    if (despues.estilo != antes.estilo) restos << QStringLiteral("el estilo ") + despues.estilo;
    if (despues.idioma != antes.idioma) restos << QStringLiteral("el idioma ") + despues.idioma;
    if (despues.traduccion != antes.traduccion) restos << QStringLiteral("un catálogo de traducciones instalado");
    if (despues.portapapeles != antes.portapapeles || despues.imagen != antes.imagen)
        restos << QStringLiteral("el portapapeles cambiado");
    if (QApplication::overrideCursor()) restos << QStringLiteral("el cursor de espera");
    QStringList nuevas;
    for (const QString& v : despues.ventanas)
        if (!antes.ventanas.contains(v)) nuevas << v;
    if (!nuevas.isEmpty()) restos << QStringLiteral("ventanas: ") + nuevas.join(QStringLiteral("; "));
    QList<QObject*> disparos;
    for (QObject* o : despues.disparos)
        if (!antes.disparos.contains(o)) disparos << o;
    if (!disparos.isEmpty()) {
        QStringList plazos;
        for (QObject* o : disparos)
            for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(o))
                plazos << QStringLiteral("%1 ms").arg(t.interval);
        restos << QStringLiteral("temporizadores por disparar: ") + plazos.join(QStringLiteral(", "));
    }
    if (!restos.isEmpty()) ADD_FAILURE() << "La prueba deja tras de sí: " << restos.join(QStringLiteral(" | ")).toStdString();

    qDeleteAll(disparos);
    if (salida) olvidarSalida();
    if (despues.carpeta != antes.carpeta) QDir::setCurrent(antes.carpeta);
}

}  // namespace testing_support
