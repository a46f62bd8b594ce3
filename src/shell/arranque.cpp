#include "shell/arranque.h"

#include <QDir>
#include <QFileInfo>

#include "board/board_model.h"
#include "board/program_state.h"
#include "database/codes.h"
#include "database/layout.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"

namespace shell {

namespace tablas = database::tables;

QString mensajeUsuarioLargo(int maximo) {
    return QStringLiteral("El nombre de usuario no puede tener más de %1 caracteres.").arg(maximo);
}

QStringList elementosZoom() {
    QStringList out;
    for (int z = 50; z <= 150; z += 10) out << QStringLiteral(" %1").arg(z);
    return out;
}

QStringList titulosCompanyias(const db::Database& base) {
    QStringList out;
    for (const db::Record& fila : base.rows(tablas::Companyias_Electricas)) {
        if (fila.isNull(QStringLiteral("Codigo")) || fila.isNull(QStringLiteral("Descripcion")))
            throw db::Error(db::ErrorCode::Other,
                            QStringLiteral("Uso no válido de Null: una compañía eléctrica no tiene código o "
                                           "descripción."));
        out << fila.text(QStringLiteral("Codigo")) + QLatin1Char(' ') + fila.text(QStringLiteral("Descripcion"));
    }
    return out;
}

QStringList codigosComponentes(const db::Database& base) {
    // The codes alone, row by row: the catalogue may hold thousands of components.
    QStringList out;
    db::Consulta codigos(base, QStringLiteral("SELECT {Componentes.Codigo} FROM {Componentes} ORDER BY rowid"));
    while (codigos.next()) out << codigos.value(0).toString();
    return out;
}

Arranque::Arranque(board::EstadoPrograma& estado, Sesion& sesion, CargaPrincipal& ventana)
    : estado_(estado), sesion_(sesion), ventana_(ventana) {
    abridor_ = [](const QString& ruta, db::Database::Mode modo) {
        return db::Database::open(ruta, database::layout(), modo, db::Database::Check::Later);
    };
    reparador_ = [](const QString& carpeta, AvanceReparacion* avance) { return reparar_base(carpeta, avance); };
}

namespace {

// Digits only, after a sign or not.
bool esEntero(const QString& texto) {
    qsizetype i = texto.startsWith(QLatin1Char('+')) || texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i >= texto.size()) return false;
    for (; i < texto.size(); ++i)
        if (texto[i] < QLatin1Char('0') || texto[i] > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

void Arranque::leerContador(board::EstadoPrograma& estado, const QString& fichero) {
    const QString texto = ini::leer_ini(fichero, kSeccionClientes, kClaveContador).trimmed();
    int contador = 0;
    if (esEntero(texto)) {
        bool ok = false;
        const int n = texto.toInt(&ok);
        // The counter is a 16-bit whole number; anything else reads as 0 rather than stopping
        // the start.
        if (ok && n >= -32768 && n <= 32767) contador = n;
    }
    estado.contador_exportacion = contador;
    ini::escribir_ini(fichero, kSeccionClientes, kClaveContador, QString::number(contador));
}

QString Arranque::rutaBase() const {
    const QString carpeta = estado_.ruta_app.isEmpty() ? QStringLiteral(".") : estado_.ruta_app;
    const QString encontrado = files::buscar(carpeta, kNombreBase);
    return encontrado.isEmpty() ? QDir(carpeta).absoluteFilePath(kNombreBase) : QFileInfo(encontrado).absoluteFilePath();
}

void Arranque::cerrarBase() {
    estado_.rs_configuracion = nullptr;
    sesion_.rs_configuracion.reset();
    estado_.base_datos = nullptr;
    sesion_.base.reset();
}

// The repair of "Vane.mdb", once: the file is closed first, as the repair replaces it.
void Arranque::reparar() {
    cerrarBase();
    // A file that cannot be written is not repaired: the start says that alone, without the
    // repair's window, its beep or its status line, which would say a repair is under way.
    if (const QString porque = sin_reparacion_posible(estado_.ruta_app); !porque.isEmpty())
        throw db::Error(db::ErrorCode::Damaged, porque);
    // The window first: the repair may take a while, and the main window may not be shown yet.
    std::unique_ptr<AvanceReparacion> ventana = ventana_.mostrarReparacion();
    prompts::current().beep();
    prompts::mensaje_estado(kEstadoReparacion, -1);
    const ResultadoReparacion r = reparador_(estado_.ruta_app, ventana.get());
    ventana.reset();
    if (!r.reparada) throw db::Error(db::ErrorCode::Damaged, r.porque);
    reparada_ = true;
    prompts::mensaje_estado(kListo);
    const QString aviso = mensajeReparacion(r);
    if (!aviso.isEmpty()) prompts::aviso(aviso);
}

// Opens "Vane.mdb" with the retry rules: a missing file is looked for in the current folder
// (three attempts in all), a lock that cannot be had shared is tried once for exclusive use.
// Each retry happens once at most; whatever fails after that goes to the general failure
// path. A damaged file goes to the load, which repairs it. A "Vane.BAK" or "VaneNew.mdb" that
// a repair left beside a missing file is left as it is: no repair leaves "Vane.mdb" missing, so
// neither can be told to be the file that went, and put in its place it would hide the
// database the user works with in the current folder.
void Arranque::abrirBase() {
    for (;;) {
        ++aperturas_;
        try {
            sesion_.base = abridor_(rutaBase(), exclusivo_ ? db::Database::Mode::Exclusive : db::Database::Mode::Shared);
            estado_.base_datos = sesion_.base.get();
            return;
        } catch (const db::Error& e) {
            switch (e.code()) {
            case db::ErrorCode::FileNotFound:
                estado_.ruta_app.clear();
                ++intentos_;
                if (intentos_ < 3) continue;
                throw;
            case db::ErrorCode::Locked:
                if (exclusivo_) throw;
                exclusivo_ = true;
                continue;
            default:
                throw;
            }
        }
    }
}

// The user name: asked for while the first row holds the factory value, where it can be
// stored: a file open for reading only keeps its row, and is asked nothing it cannot keep
// (the start says it opens for reading only once the file is found sound). False when the
// answer is empty (the program ends).
bool Arranque::resolverUsuario() {
    db::Database& base = *sesion_.base;
    std::unique_ptr<db::Recordset> rs = base.openTable(tablas::usuario);
    if (rs->eof()) return true;
    const QVariant valor = rs->value(QStringLiteral("USUARIO"));
    const QString usuario = valor.isNull() ? QStringLiteral(" ") : valor.toString();
    if (usuario == QStringLiteral(" ")) return true;
    if (usuario == database::UsuarioFabrica && !base.readOnly()) {
        const db::FieldDef* campo = base.table(tablas::usuario).field(QStringLiteral("usuario"));
        const int maximo = campo ? campo->size : 50;
        QString nombre;
        for (;;) {
            nombre = prompts::current().input(kPreguntaUsuario, kTituloPrograma, QString());
            if (nombre.isEmpty()) return false;
            if (nombre.size() <= maximo) break;
            prompts::aviso(mensajeUsuarioLargo(maximo));
        }
        rs->edit();
        rs->set(QStringLiteral("USUARIO"), nombre);
        rs->update();
    }
    ventana_.ocultarMenusCatalogo();
    return true;
}

FinCarga Arranque::cargar(const QString& carpetaAplicacion, const QString& rutaBloqueo) {
    aperturas_ = 0;
    intentos_ = 0;
    exclusivo_ = false;
    reparada_ = false;

    if (!sesion_.instancia.adquirir(rutaBloqueo)) {
        prompts::aviso(kMensajeOtraInstancia);
        return FinCarga::OtraInstancia;
    }
    estado_.ruta_app = carpetaAplicacion;
    return cargarDesdeLaApertura(false);
}

// The read-only notice waits for this check: said by the load, it would come before the
// message of a damaged file that the start cannot repair, and promise a run that never comes.
FinCarga Arranque::comprobar() {
    if (!sesion_.base) return FinCarga::Seguir;
    bool sana = true;
    try {
        sana = sesion_.base->intact();
    } catch (const db::Error&) {
        // The check cannot run now: passed over.
    }
    if (!sana) {
        const FinCarga fin = cargarDesdeLaApertura(true);
        if (fin != FinCarga::Seguir) return fin;
    }
    if (sesion_.base->readOnly()) prompts::aviso(kAvisoSoloLectura);
    return FinCarga::Seguir;
}

// The load from the database open on, under the one failure handler. Damage that the open or
// a read of the load meets is repaired once, and the load runs again from the open.
FinCarga Arranque::cargarDesdeLaApertura(bool repararAntes) {
    try {
        for (bool reparando = repararAntes;; reparando = true) {
            if (reparando) {
                reparar();
                ventana_.vaciarListas();
            }
            try {
                return pasosConBase();
            } catch (const db::Error& e) {
                if (e.code() != db::ErrorCode::Damaged || reparando) throw;
            }
        }
    } catch (const std::exception& e) {
        prompts::aviso(kPrefijoError + board::textoFallo(e));
        return FinCarga::Error;
    }
}

FinCarga Arranque::pasosConBase() {
    abrirBase();
    db::Database& base = *sesion_.base;

    estado_.edicion_completa = 1;
    if (!resolverUsuario()) {
        // Nothing is stored and no window's unload runs: the database is closed at once.
        cerrarBase();
        return FinCarga::SinUsuario;
    }
    ventana_.mostrarMenuInstalar();
    // An empty work table is left as it is: emptying it again would only cost a write to
    // the file.
    if (!base.readOnly() && base.rowCount(tablas::Imprimir_Empresas) > 0)
        base.exec(QStringLiteral("DELETE FROM {Imprimir_Empresas}"));

    sesion_.listacompoCargado = true;
    ventana_.cargarListacompo();

    sesion_.rs_configuracion = base.openTable(tablas::Configuracion_Forms, QStringLiteral("PrimaryKey"));
    estado_.rs_configuracion = sesion_.rs_configuracion.get();

    ventana_.ocultarOpciones();
    sesion_.imprimirCargado = true;
    ventana_.ocultarImprimir();

    if (base.rowCount(tablas::Componentes) > 0) ventana_.llenarComponentes(codigosComponentes(base));
    if (base.rowCount(tablas::Companyias_Electricas) > 0) ventana_.llenarCompanyias(titulosCompanyias(base));
    ventana_.llenarZoom(elementosZoom());
    ventana_.ponerBtnCentrar(estado_.automatico[1]);
    prompts::mensaje_estado(kListo);
    return FinCarga::Seguir;
}

}  // namespace shell
