#include "projects/almacen.h"

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/numero_texto.h"
#include "board/program_state.h"
#include "database/layout.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"

namespace projects {

namespace {

const QString kTabla = QString::fromLatin1(database::tables::Project);

bool esLaActiva(board::Aplicacion& app, const board::BoardModel& pizarra) {
    board::VentanaPizarra* activa = app.principal().pizarraActiva();
    return activa && &activa->modelo() == &pizarra;
}

void avisarError(const QString& texto) { prompts::aviso(kPrefijoError + texto); }

// A board that needs more rows than a project can have.
struct SinSitio {};

// A row's values in the order of campos_fila(), as valores_fila gives them, each in its own
// type for the insert: the texts are views of the row's own.
std::array<db::Insercion::Valor, kCamposFila> valoresInsercion(const FilaProyecto& f) {
    using Valor = db::Insercion::Valor;
    const auto v = [](const auto& opt) -> Valor {
        if (!opt) return std::monostate();
        if constexpr (std::is_same_v<std::decay_t<decltype(*opt)>, QString>)
            return QStringView(*opt);
        else
            return *opt;
    };
    return {QStringView(f.nombre), f.linea,     v(f.empresa), v(f.codigo),   v(f.pos_x),
            v(f.pos_y),            v(f.fecha),  v(f.fila),    v(f.columna),  v(f.escalar),
            v(f.escalar1),         v(f.descripcion), v(f.tipo), v(f.cantidad), v(f.coste)};
}

}  // namespace

QString nombre_variables(const QString& proyecto) { return kMarcaVariables + proyecto; }

bool es_nombre_variables(const QString& nombre) { return nombre.startsWith(kMarcaVariables); }

// Text keys of the table compare by the files' collation: letter case aside, "Ñ" with "ñ".
bool mismo_nombre(const QString& a, const QString& b) { return db::compareText(a, b) == 0; }

std::optional<QString> motivo_nombre_no_valido(const QString& nombre) {
    if (nombre.trimmed().isEmpty()) return kNecesitaNombre;
    if (es_nombre_variables(nombre)) return kNombreConAsterisco;
    if (nombre.size() > kLargoMaximoNombre) return kNombreDemasiadoLargo;
    return std::nullopt;
}

std::optional<db::Record> primera_fila(const db::Database& base, const QString& nombre) {
    if (es_nombre_variables(nombre)) return std::nullopt;
    return base.selectOne(QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? AND {Project.Linea} = 1"),
                          {nombre});
}

std::vector<FilaProyecto> filas_proyecto(const db::Database& base, const QString& nombre) {
    // One statement read row by row, each field taken by its column's place.
    db::Consulta consulta(base,
                          QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? AND {Project.Linea} >= 1 "
                                         "ORDER BY {Project.Linea}"),
                          {nombre});
    std::array<int, kCamposFila> lugar;
    for (int i = 0; i < kCamposFila; ++i) lugar[i] = consulta.column(campos_fila()[i]);
    std::vector<FilaProyecto> filas;
    // Room for every row at once: the lines of a project run 1, 2, 3 ... so the last one
    // tells how many there are (a line holds a 16-bit whole number).
    const qlonglong ultima =
        base.scalar(QStringLiteral("SELECT max({Project.Linea}) FROM {Project} WHERE {Project.Nombre} = ?"), {nombre})
            .toLongLong();
    filas.reserve(size_t(std::clamp<qlonglong>(ultima, 0, 32767)));
    // Each value read once, in its own type. The rows of one save share one moment: a date
    // whose text is the one read before is that date again, without reading the text anew
    // as a date.
    bool hayFecha = false;
    QString textoFecha;
    std::optional<QDateTime> fecha;
    while (consulta.next()) {
        FilaProyecto& fila = filas.emplace_back();
        for (int i = 0; i < kCamposFila; ++i) {
            const int c = lugar[i];
            switch (consulta.type(c)) {
            case db::Consulta::Type::Null: break;  // a new row's fields are empty
            case db::Consulta::Type::Integer: poner_entero(fila, i, consulta.integer(c)); break;
            case db::Consulta::Type::Real: poner_numero(fila, i, consulta.real(c)); break;
            case db::Consulta::Type::Text:
                if (i != kCampoFecha) {
                    poner_texto(fila, i, consulta.text(c));
                } else {
                    QString texto = consulta.text(c);
                    if (!hayFecha || texto != textoFecha) {
                        poner_texto(fila, i, QString(texto));
                        hayFecha = true;
                        textoFecha = std::move(texto);
                        fecha = fila.fecha;
                    } else {
                        fila.fecha = fecha;
                    }
                }
                break;
            case db::Consulta::Type::Blob: poner_valor(fila, i, consulta.value(c)); break;
            }
        }
    }
    return filas;
}

QStringList nombres_proyectos(const db::Database& base) {
    QStringList nombres;
    const auto registros = base.select(
        QStringLiteral("SELECT {Project.Nombre} FROM {Project} GROUP BY {Project.Nombre} ORDER BY {Project.Nombre}"));
    for (const auto& r : registros) {
        const QString nombre = r.text(QStringLiteral("Nombre"));
        if (!es_nombre_variables(nombre)) nombres << nombre;
    }
    return nombres;
}

void borrar_variables(db::Database& base, const QString& nombre) {
    base.exec(QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} = ?"), {nombre_variables(nombre)});
}

void borrar_proyecto(db::Database& base, const QString& nombre) {
    db::Transaction t(base);
    base.exec(QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} = ?"), {nombre});
    borrar_variables(base, nombre);
    t.commit();
}

DatosGrabacion datos_grabacion(board::Aplicacion& app, const board::BoardModel& pizarra, const QString& nombre) {
    board::EstadoPrograma& estado = app.estado();
    DatosGrabacion d;
    d.nombre = nombre;
    QDateTime ahora = QDateTime::currentDateTime();
    ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
    d.fecha = ahora;
    // The board's company is the palette's while it is the active board; another board keeps
    // its own, as the palette's belongs to the active one.
    d.empresa = esLaActiva(app, pizarra) || pizarra.compania.isEmpty() ? estado.cia : pizarra.compania;
    // The zoom stored is the one the board's boxes are drawn at: its own, never a zoom typed
    // into the palette's box or the toolbar's list and not applied (an empty one counts as
    // 100, as everywhere the board's zoom is read).
    d.zoom = zoom_pizarra(pizarra);
    return d;
}

bool grabar_proyecto(db::Database& base, const board::BoardModel& pizarra, const DatosGrabacion& datos,
                     const std::optional<QString>& traspasar_desde) {
    if (datos.nombre.trimmed().isEmpty()) {
        prompts::aviso(kNecesitaNombre);
        return false;
    }
    if (es_nombre_variables(datos.nombre)) {
        prompts::aviso(kNombreConAsterisco);
        return false;
    }
    try {
        db::Transaction t(base);
        if (traspasar_desde && !mismo_nombre(*traspasar_desde, datos.nombre)) {
            // The variable components go with the project to its new name; the old project keeps
            // its own.
            const auto variables = base.select(
                QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? ORDER BY {Project.Linea}"),
                {nombre_variables(*traspasar_desde)});
            borrar_variables(base, datos.nombre);
            for (db::Record r : variables) {
                r.set(QStringLiteral("Nombre"), nombre_variables(datos.nombre));
                base.insert(kTabla, r);
            }
        }
        base.exec(QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} = ?"), {datos.nombre});
        // Every row through one INSERT prepared once, its values bound by position, each row
        // written as soon as it is made. The catalogue tells which boxes are drawn at their
        // catalogue size, each code looked up once.
        board::ComponentesPorCodigo buscar(base);
        db::Insercion poner(base, kTabla, campos_fila());
        pizarra_a_filas(pizarra, datos, std::ref(buscar), [&poner](FilaProyecto&& f) {
            if (f.linea > kLineasMaximas) throw SinSitio();
            poner.add(valoresInsercion(f));
        });
        t.commit();
        return true;
    } catch (const SinSitio&) {
        prompts::aviso(kProyectoDemasiadoGrande);
    } catch (const db::Error& e) {
        avisarError(e.text());
    } catch (const std::exception& e) {
        avisarError(board::textoFallo(e));
    }
    return false;
}

bool grabar_al_cerrar(board::Aplicacion& app, board::BoardModel& pizarra, const QString& nombre) {
    return grabar_proyecto(app.base_datos(), pizarra, datos_grabacion(app, pizarra, nombre));
}

std::optional<ResultadoCarga> cargar_filas(db::Database& base, board::BoardModel& pizarra, board::EstadoPrograma& estado,
                                          const QString& nombre) {
    const board::LecturaCatalogo lectura(base);
    std::vector<FilaProyecto> filas;
    try {
        if (!primera_fila(base, nombre)) {
            prompts::aviso(kProyectoNoEncontrado);
            return std::nullopt;
        }
        filas = filas_proyecto(base, nombre);
    } catch (const db::Error& e) {
        avisarError(e.text());
        return std::nullopt;
    }

    const board::BoardModel antes = pizarra;
    const QString escalarAntes = estado.escalar;
    const QString escalarOldAntes = estado.escalar_old;
    try {
        // Each code is looked up in the catalogue once, however many rows name it.
        board::ComponentesPorCodigo buscar(base);
        return filas_a_pizarra(filas, pizarra, estado, std::ref(buscar));
    } catch (const std::exception& e) {
        // The rows are read with every index checked; should anything still fail, the board and
        // the zoom are given back as they were.
        pizarra = antes;
        pizarra.marcar_cambio();
        estado.escalar = escalarAntes;
        estado.escalar_old = escalarOldAntes;
        avisarError(board::textoFallo(e));
        return std::nullopt;
    }
}

namespace {

// "1 caja", "3 cajas".
QString cuenta(qsizetype n, const QString& una, const QString& varias) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? una : varias);
}

QString motivoDe(board::CajaSinMostrar::Motivo motivo) {
    using Motivo = board::CajaSinMostrar::Motivo;
    switch (motivo) {
    case Motivo::SinComponente: return QStringLiteral("el componente no está en el catálogo");
    case Motivo::CatalogoIlegible: return QStringLiteral("no se ha podido leer su componente en el catálogo");
    case Motivo::ColumnaLlena: return QStringLiteral("su columna ya tiene %1 cajas").arg(board::kFilas);
    case Motivo::PizarraLlena: return QStringLiteral("la pizarra ya tiene %1 columnas").arg(board::kColumnas);
    }
    return {};
}

// The lines of the boxes a board keeps unshown listed one by one at most: a foreign file may
// name thousands of codes.
constexpr int kLineasDeCajas = 12;

}  // namespace

std::optional<AvisoCarga> aviso_carga(const QString& nombre, const board::BoardModel& pizarra,
                                      const ResultadoCarga& resultado) {
    const auto& ocultas = pizarra.cajas_sin_mostrar;
    if (ocultas.empty() && resultado.filas_pasadas == 0 && resultado.anotaciones_pasadas == 0) return std::nullopt;

    // The boxes by code and reason, in the order they first come.
    struct Grupo {
        QString codigo;
        board::CajaSinMostrar::Motivo motivo;
        qsizetype cajas = 0;
    };
    std::vector<Grupo> grupos;
    for (const board::CajaSinMostrar& o : ocultas) {
        const QString codigo = o.codigo.trimmed().isEmpty() ? QStringLiteral("(sin código)") : o.codigo;
        auto g = std::find_if(grupos.begin(), grupos.end(),
                              [&](const Grupo& g) { return g.motivo == o.motivo && g.codigo == codigo; });
        if (g == grupos.end()) g = grupos.insert(grupos.end(), {codigo, o.motivo, 0});
        ++g->cajas;
    }

    QStringList lineas;
    const qsizetype total = qsizetype(ocultas.size());
    if (total > 0)
        lineas << QStringLiteral("El Proyecto \"%1\" tiene %2 en la pizarra:")
                      .arg(nombre, cuenta(total, QStringLiteral("caja que no se puede mostrar"),
                                          QStringLiteral("cajas que no se pueden mostrar")));
    else
        lineas << QStringLiteral("El Proyecto \"%1\" tiene filas que no se pueden mostrar en la pizarra:").arg(nombre);
    qsizetype listadas = 0;
    for (size_t i = 0; i < grupos.size() && i < kLineasDeCajas; ++i) {
        const Grupo& g = grupos[i];
        lineas << QStringLiteral("- %1: %2; %3.")
                      .arg(g.codigo, cuenta(g.cajas, QStringLiteral("caja"), QStringLiteral("cajas")), motivoDe(g.motivo));
        listadas += g.cajas;
    }
    if (listadas < total)
        lineas << QStringLiteral("- y %1 más.").arg(cuenta(total - listadas, QStringLiteral("caja"), QStringLiteral("cajas")));
    if (resultado.anotaciones_pasadas > 0)
        lineas << (resultado.anotaciones_pasadas == 1
                       ? QStringLiteral("- 1 anotación pasa de las %1 que caben en una pizarra: no se muestra y no se "
                                        "guardará.")
                             .arg(board::kAnotaciones)
                       : QStringLiteral("- %1 anotaciones pasan de las %2 que caben en una pizarra: no se muestran y "
                                        "no se guardarán.")
                             .arg(resultado.anotaciones_pasadas)
                             .arg(board::kAnotaciones));
    if (resultado.filas_pasadas > 0)
        lineas << (resultado.filas_pasadas == 1
                       ? QStringLiteral("- 1 fila no es de ninguna clase que el programa conozca: se pasa por alto y "
                                        "no se guardará.")
                       : QStringLiteral("- %1 filas no son de ninguna clase que el programa conozca: se pasan por alto "
                                        "y no se guardarán.")
                             .arg(resultado.filas_pasadas));

    AvisoCarga aviso;
    aviso.pregunta = total > 0;
    if (aviso.pregunta) {
        lineas << QString()
               << (total == 1 ? QStringLiteral("¿Desea conservar esa caja en el Proyecto?")
                              : QStringLiteral("¿Desea conservar esas cajas en el Proyecto?"))
               << (total == 1 ? QStringLiteral("Sí: se guarda con él como estaba y vuelve a la pizarra cuando se pueda "
                                               "mostrar.")
                              : QStringLiteral("Sí: se guardan con él como estaban y vuelven a la pizarra cuando se "
                                               "puedan mostrar."))
               << (total == 1 ? QStringLiteral("No: el Proyecto la pierde la próxima vez que se guarde.")
                              : QStringLiteral("No: el Proyecto las pierde la próxima vez que se guarde."));
    }
    aviso.texto = lineas.join(QLatin1Char('\n'));
    return aviso;
}

bool cargar_proyecto(board::Aplicacion& app, board::BoardModel& pizarra, const QString& nombre) {
    const std::optional<ResultadoCarga> resultado = cargar_filas(app.base_datos(), pizarra, app.estado(), nombre);
    if (!resultado) return false;
    if (resultado->texto_zoom) app.principal().ponerTextoZoom(*resultado->texto_zoom);
    if (resultado->encender_automatico) app.opciones().ponerAutomatico(0, true);
    if (const auto aviso = aviso_carga(nombre, pizarra, *resultado)) {
        if (!aviso->pregunta) {
            prompts::aviso(aviso->texto);
        } else if (prompts::current().ask(aviso->texto, prompts::kProgramTitle, prompts::Buttons::YesNo,
                                          prompts::Button::Yes) == prompts::Button::No) {
            pizarra.cajas_sin_mostrar.clear();
        }
    }
    return true;
}

bool cargar_grabar_proyecto(board::Aplicacion& app, board::BoardModel& pizarra, int modo) {
    board::EstadoPrograma& estado = app.estado();
    const QString nombre = estado.nom_archivo();
    if (modo == kCargar) return cargar_proyecto(app, pizarra, nombre);
    if (modo != kGrabar) return false;
    // A blank proposal means no save dialog proposed a name: there is nothing to carry.
    std::optional<QString> traspasar;
    if (!estado.nombre_proyecto_anterior.trimmed().isEmpty() &&
        !mismo_nombre(estado.nombre_proyecto_anterior, estado.nombre_proyecto))
        traspasar = estado.nombre_proyecto_anterior;
    return grabar_proyecto(app.base_datos(), pizarra, datos_grabacion(app, pizarra, nombre), traspasar);
}

}  // namespace projects
