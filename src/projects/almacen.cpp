#include "projects/almacen.h"

#include <QHash>
#include <QPair>
#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

#include "board/aplicacion.h"
#include "board/board_model.h"
#include "board/catalogo.h"
#include "board/grid_ops.h"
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
    // Every row of the name, lines below 1 included: no row of a project goes unread.
    db::Consulta consulta(base,
                          QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? ORDER BY {Project.Linea}"),
                          {nombre});
    std::array<int, kCamposFila> lugar;
    for (int i = 0; i < kCamposFila; ++i) lugar[i] = consulta.column(campos_fila()[i]);
    std::vector<FilaProyecto> filas;
    // Room for every row at once.
    const qlonglong cuantas =
        base.scalar(QStringLiteral("SELECT count(*) FROM {Project} WHERE {Project.Nombre} = ?"), {nombre}).toLongLong();
    filas.reserve(size_t(std::clamp<qlonglong>(cuantas, 0, 65536)));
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

namespace {

// Of the catalogue's codes in the database's order, the one a code names (`dado`, `codigo`
// without its blanks at the end): the one alike to it to the letter, else the first alike to it
// but for blanks at their end. Those come right after the code itself, and before it followed by
// more blanks than a code holds. Nothing when there is none.
const QString* codigoParecido(const std::vector<QString>& codigos, const QString& dado, QStringView codigo) {
    static const QString blancos(64, QLatin1Char(' '));
    const QString hasta = codigo.toString() + blancos;
    auto it = std::lower_bound(codigos.begin(), codigos.end(), codigo,
                               [](const QString& a, QStringView b) { return db::compareText(a, b) < 0; });
    const QString* parecido = nullptr;
    for (; it != codigos.end() && db::compareText(*it, hasta) <= 0; ++it) {
        if (db::compareText(*it, dado) == 0) return &*it;
        if (!parecido && db::compareText(codigo_sin_blancos(*it), codigo) == 0) parecido = &*it;
    }
    return parecido;
}

}  // namespace

std::optional<db::Record> ComponentesDeFilas::operator()(const QString& dado) {
    auto it = vistos_.constFind(dado);
    if (it != vistos_.constEnd()) return *it;
    const QStringView codigo = codigo_sin_blancos(dado);
    std::optional<db::Record> hallado;
    if (!codigo.isEmpty()) {
        // A code is sought as the database finds a key, until one is missing; from then on among
        // the catalogue's codes, read once, so that a project naming thousands of codes the
        // catalogue lacks asks the database nothing for each of them.
        if (!codigos_) hallado = board::buscar_componente(base_, dado);
        if (!hallado) {
            if (!codigos_) {
                std::vector<QString> codigos;
                for (const db::Record& r : base_.select(QStringLiteral("SELECT {Componentes:Codigo} FROM {Componentes}")))
                    codigos.push_back(r.text(QStringLiteral("Codigo")));
                std::sort(codigos.begin(), codigos.end(),
                          [](const QString& a, const QString& b) { return db::compareText(a, b) < 0; });
                codigos_ = std::move(codigos);
            }
            if (const QString* suyo = codigoParecido(*codigos_, dado, codigo))
                hallado = board::buscar_componente(base_, *suyo);
        }
    }
    return *vistos_.insert(dado, std::move(hallado));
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
        // Each code is looked up in the catalogue once, however many rows name it; the boxes
        // without a cell keep their rows from the rows read, shared.
        ComponentesDeFilas buscar(base);
        return filas_a_pizarra(std::make_shared<const std::vector<FilaProyecto>>(std::move(filas)), pizarra, estado,
                               std::ref(buscar));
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

// One text for one thing and another for several.
QString segun(qsizetype n, const QString& uno, const QString& varios) { return n == 1 ? uno : varios; }

// The lines of a notice listed one by one at most: a foreign file may name thousands of codes.
constexpr int kLineasPorParte = 12;

// Why a box was left out, as the notice says it after its code and count.
QString motivoDe(board::MotivoSinContar motivo) {
    switch (motivo) {
    case board::MotivoSinContar::NoEnCatalogo: return board::motivo_sin_componente(board::SinComponente::Motivo::NoEnCatalogo);
    case board::MotivoSinContar::CatalogoIlegible:
        return board::motivo_sin_componente(board::SinComponente::Motivo::CatalogoIlegible);
    case board::MotivoSinContar::ColumnaLlena: return QStringLiteral("su columna ya tiene %1 cajas").arg(board::kFilas);
    case board::MotivoSinContar::PizarraLlena: return QStringLiteral("la pizarra ya tiene %1 columnas").arg(board::kColumnas);
    }
    return {};
}

// The groups of boxes left out for one kind of reason, "- SLAR315: 2 cajas; <why>.", twelve
// at most, then how many more; and how many boxes in all.
qsizetype lineasDeGrupos(const std::vector<board::CajasSinContar>& grupos, bool sinCelda, QStringList& l) {
    qsizetype total = 0, listadas = 0, lineas = 0;
    for (const board::CajasSinContar& g : grupos) {
        if (board::sin_celda(g.motivo) != sinCelda) continue;
        total += g.cajas;
        if (lineas == kLineasPorParte) continue;
        ++lineas;
        listadas += g.cajas;
        l << QStringLiteral("- %1: %2; %3.")
                 .arg(g.codigo, cuenta(g.cajas, QStringLiteral("caja"), QStringLiteral("cajas")), motivoDe(g.motivo));
    }
    if (listadas < total)
        l << QStringLiteral("- y %1 más.").arg(cuenta(total - listadas, QStringLiteral("caja"), QStringLiteral("cajas")));
    return total;
}

// The rows passed over, one line for each kind, each code of rows of no known kind on a line
// of its own.
QStringList lineasPasadas(const ResultadoCarga& r) {
    QStringList l;
    const auto final = [](qsizetype n) {
        return segun(n, QStringLiteral(": se pasa por alto y no se guardará."),
                     QStringLiteral(": se pasan por alto y no se guardarán."));
    };
    if (r.cajas_sin_codigo > 0) {
        const int formato = r.filas_cajas_sin_codigo - r.cajas_sin_codigo;
        QString t = QStringLiteral("- %1 sin código de componente")
                        .arg(cuenta(r.cajas_sin_codigo, QStringLiteral("fila de caja"), QStringLiteral("filas de caja")));
        if (formato > 0)
            t += QStringLiteral(", con %1").arg(cuenta(formato, QStringLiteral("fila de formato"), QStringLiteral("filas de formato")));
        l << t + final(r.filas_cajas_sin_codigo);
    }
    if (!r.codigos_largos.empty()) {
        // The codes named, each cut where it is too long to read in a notice, twelve at most.
        int cajas = 0;
        QStringList codigos;
        for (const auto& [codigo, n] : r.codigos_largos) {
            cajas += n;
            if (codigos.size() < kLineasPorParte)
                codigos << QStringLiteral("\"%1\"").arg(codigo.size() > 30 ? codigo.left(30) + QChar(0x2026) : codigo);
        }
        if (r.codigos_largos.size() > size_t(kLineasPorParte))
            codigos << QStringLiteral("y %1 más").arg(r.codigos_largos.size() - size_t(kLineasPorParte));
        QString t = QStringLiteral("- %1 con un código de más de %2 caracteres (%3)")
                        .arg(cuenta(cajas, QStringLiteral("fila de caja"), QStringLiteral("filas de caja")))
                        .arg(kLargoMaximoCodigo)
                        .arg(codigos.join(QStringLiteral(", ")));
        const int formato = r.filas_cajas_codigo_largo - cajas;
        if (formato > 0)
            t += QStringLiteral(", con %1").arg(cuenta(formato, QStringLiteral("fila de formato"), QStringLiteral("filas de formato")));
        l << t + final(r.filas_cajas_codigo_largo);
    }
    if (r.continuaciones_sueltas > 0)
        l << QStringLiteral("- %1 del texto de una anotación (\"TEXT1\", \"TEXT2\" ...) %2 a ninguna anotación")
                     .arg(cuenta(r.continuaciones_sueltas, QStringLiteral("fila"), QStringLiteral("filas")),
                          segun(r.continuaciones_sueltas, QStringLiteral("no sigue"), QStringLiteral("no siguen"))) +
                 final(r.continuaciones_sueltas);
    if (r.formatos_sueltos > 0)
        l << QStringLiteral("- %1 (\"FORMATO\" ...) %2 a ninguna caja ni anotación")
                     .arg(cuenta(r.formatos_sueltos, QStringLiteral("fila de formato"), QStringLiteral("filas de formato")),
                          segun(r.formatos_sueltos, QStringLiteral("no sigue"), QStringLiteral("no siguen"))) +
                 final(r.formatos_sueltos);
    int otras = 0;
    for (size_t i = 0; i < r.filas_desconocidas.size(); ++i) {
        const auto& [codigo, n] = r.filas_desconocidas[i];
        if (i >= kLineasPorParte) {
            otras += n;
            continue;
        }
        const QString filas = codigo.isEmpty()
                                  ? QStringLiteral("%1 sin código").arg(cuenta(n, QStringLiteral("fila"), QStringLiteral("filas")))
                                  : QStringLiteral("%1 de código \"%2\"")
                                        .arg(cuenta(n, QStringLiteral("fila"), QStringLiteral("filas")), codigo);
        l << QStringLiteral("- %1 %2").arg(filas, segun(n, QStringLiteral("no es de ninguna clase que el programa conozca"),
                                                        QStringLiteral("no son de ninguna clase que el programa conozca"))) +
                 final(n);
    }
    if (otras > 0)
        l << QStringLiteral("- y %1 de otros códigos").arg(cuenta(otras, QStringLiteral("fila"), QStringLiteral("filas"))) +
                 final(otras);
    if (r.anotaciones_pasadas > 0)
        l << QStringLiteral("- %1 de las %2 que caben en una pizarra (%3)")
                     .arg(segun(r.anotaciones_pasadas, QStringLiteral("1 anotación pasa"),
                                QStringLiteral("%1 anotaciones pasan").arg(r.anotaciones_pasadas)))
                     .arg(board::kAnotaciones)
                     .arg(cuenta(r.filas_anotaciones_pasadas, QStringLiteral("fila"), QStringLiteral("filas"))) +
                 final(r.anotaciones_pasadas);
    return l;
}

}  // namespace

std::optional<QString> aviso_carga(const QString& nombre, const std::vector<board::CajasSinContar>& sin_contar,
                                   const ResultadoCarga& resultado) {
    QStringList sinComponente, sinCelda;
    const qsizetype faltan = lineasDeGrupos(sin_contar, false, sinComponente);
    const qsizetype noCaben = lineasDeGrupos(sin_contar, true, sinCelda);
    const QStringList pasadas = lineasPasadas(resultado);
    if (faltan == 0 && noCaben == 0 && pasadas.isEmpty()) return std::nullopt;

    QStringList l;
    if (const qsizetype n = faltan; n > 0) {
        l << QStringLiteral("El Proyecto \"%1\" tiene %2 en el catálogo:")
                 .arg(nombre, cuenta(n, QStringLiteral("caja cuyo componente falta"), QStringLiteral("cajas cuyo componente falta")));
        l << sinComponente;
        l << segun(n,
                   QStringLiteral("Se dibuja como un marco con su código, sin su imagen, y queda fuera de las cuentas de los "
                                  "datos técnicos y del listado de costes. El Proyecto la guarda como estaba."),
                   QStringLiteral("Se dibujan como un marco con su código, sin su imagen, y quedan fuera de las cuentas de "
                                  "los datos técnicos y del listado de costes. El Proyecto las guarda como estaban."));
    }
    if (const qsizetype n = noCaben; n > 0) {
        if (!l.isEmpty()) l << QString();
        l << QStringLiteral("El Proyecto \"%1\" tiene %2 en la pizarra:")
                 .arg(nombre, cuenta(n, QStringLiteral("caja que no cabe"), QStringLiteral("cajas que no caben")));
        l << sinCelda;
        l << segun(n,
                   QStringLiteral("No se muestra; el Proyecto la guarda como estaba, y vuelve a la pizarra cuando haya "
                                  "sitio para ella."),
                   QStringLiteral("No se muestran; el Proyecto las guarda como estaban, y vuelven a la pizarra cuando "
                                  "haya sitio para ellas."));
    }
    if (!pasadas.isEmpty()) {
        if (!l.isEmpty()) l << QString();
        l << QStringLiteral("El Proyecto \"%1\" tiene filas que el programa no puede leer:").arg(nombre);
        l << pasadas;
    }
    return l.join(QLatin1Char('\n'));
}

bool cargar_proyecto(board::Aplicacion& app, board::BoardModel& pizarra, const QString& nombre) {
    const std::optional<ResultadoCarga> resultado = cargar_filas(app.base_datos(), pizarra, app.estado(), nombre);
    if (!resultado) return false;
    if (resultado->texto_zoom) app.principal().ponerTextoZoom(*resultado->texto_zoom);
    if (resultado->encender_automatico) app.opciones().ponerAutomatico(0, true);
    // What the board leaves out of its counts, as the technical data and the cost listing name
    // it, is what the notice names.
    const auto sin_contar = board::contar_pizarra(app.base_datos(), pizarra).sin_contar;
    if (const auto aviso = aviso_carga(nombre, sin_contar, *resultado)) prompts::aviso(*aviso);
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
