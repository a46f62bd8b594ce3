#include "projects/copia_proyectos.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "projects/almacen.h"
#include "projects/filas_copia.h"

namespace projects {

namespace {

const QString kTabla = QString::fromLatin1(database::tables::Project);
const QString kTablaSeleccion = QString::fromLatin1(database::tables::ImpExp_Project);

// The fields every copied row carries, and those only files of generation 2 are sure to have.
const QStringList kCamposSiempre = {QStringLiteral("Nombre"), QStringLiteral("Codigo"), QStringLiteral("Empresa"),
                                    QStringLiteral("Escalar"), QStringLiteral("Linea"),  QStringLiteral("Pos_x"),
                                    QStringLiteral("Pos_y"),  QStringLiteral("Fila"),    QStringLiteral("Columna")};
const QStringList kCamposCompletos = {QStringLiteral("Descripcion"), QStringLiteral("Escalar1"),
                                      QStringLiteral("Cantidad")};
const QString kFecha = QStringLiteral("Fecha");
const QString kTipo = QStringLiteral("Tipo");
const QString kCoste = QStringLiteral("Coste");

// The fields the source must have for generation `tipo`.
QStringList camposCopiados(int tipo) {
    return tipo == kGeneracionCompleta ? kCamposSiempre + kCamposCompletos : kCamposSiempre;
}

// The fields one copied row carries: those of its generation and, for generation 1 too, each of
// Descripcion, Escalar1 and Cantidad that the source row and the destination's table both have.
// Generation 1 is there for files that lack them; a file that has them would otherwise lose its
// annotations' texts and its boxes' exact sizes on the way.
QStringList camposDeLaFila(int tipo, const db::Record& origen, const db::TableDef* destino) {
    QStringList campos = camposCopiados(tipo);
    for (const QString& campo : kCamposCompletos)
        if (!campos.contains(campo) && origen.contains(campo) && destino && destino->field(campo)) campos << campo;
    return campos;
}

db::Error faltaCampo(const QString& campo) {
    return db::Error(db::ErrorCode::UnknownName, QStringLiteral("No se encuentra el campo '%1'.").arg(campo));
}

db::Error faltaTabla() {
    return db::Error(db::ErrorCode::UnknownName, QStringLiteral("No se encuentra la tabla '%1'.").arg(kTabla));
}

db::Error sinProyecto(const QString& nombre) {
    return db::Error(db::ErrorCode::NoCurrentRow,
                     QStringLiteral("No se encuentra el proyecto '%1' en la base de datos de origen.").arg(nombre));
}

// Whether a unique index covers exactly Nombre then Linea.
bool esClaveDeProyecto(const QStringList& campos) {
    return campos.size() == 2 && db::sameName(campos[0], QStringLiteral("Nombre")) &&
           db::sameName(campos[1], QStringLiteral("Linea"));
}

// The table Project as the file holds it.
db::TableDef leerTabla(const db::Database& base) {
    const auto nombre = base.selectOne(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {kTabla});
    if (!nombre) throw faltaTabla();
    db::TableDef t;
    t.name = nombre->text(QStringLiteral("name"));
    const auto columnas =
        base.select(QStringLiteral("SELECT name, type, \"notnull\" AS requerido FROM pragma_table_info(?) ORDER BY cid"),
                    {t.name});
    for (const auto& c : columnas) {
        db::FieldDef f;
        f.name = c.text(QStringLiteral("name"));
        if (!db::parseDeclaredType(c.text(QStringLiteral("type")), &f.kind, &f.size))
            throw db::Error(db::ErrorCode::TypeMismatch,
                            QStringLiteral("El campo '%1' de la tabla '%2' no tiene un tipo de datos válido.")
                                .arg(f.name, t.name));
        f.key = c.integer(QStringLiteral("requerido")) != 0;
        t.fields.push_back(f);
    }
    const auto indices =
        base.select(QStringLiteral("SELECT name, \"unique\" AS unico FROM pragma_index_list(?)"), {t.name});
    for (const auto& ix : indices) {
        if (ix.integer(QStringLiteral("unico")) == 0) continue;
        QStringList campos;
        for (const auto& c : base.select(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"),
                                         {ix.text(QStringLiteral("name"))}))
            campos << c.text(QStringLiteral("name"));
        if (esClaveDeProyecto(campos)) {
            t.indexes.push_back(db::IndexDef{QStringLiteral("PrimaryKey"), campos, true, true});
            break;
        }
    }
    return t;
}

}  // namespace

QString pregunta_sobrescribir(const QString& nombre) {
    return QStringLiteral("¿Desea Sobreescribir el proyecto ") + nombre + QStringLiteral("?");
}

std::unique_ptr<db::Database> abrir_base_proyectos(const QString& ruta, db::Database::Mode modo) {
    db::TableDef tabla;
    {
        // A first look with no layout, for reading only, to read the one the file has.
        const auto sonda = db::Database::open(ruta, db::Schema(), db::Database::Mode::ReadOnly);
        tabla = leerTabla(*sonda);
    }
    return db::Database::open(ruta, db::Schema({tabla}), modo);
}

bool es_la_misma_base(const db::Database& base, const QString& ruta) { return files::mismoFichero(ruta, base.path()); }

void comprobar_tabla_proyectos(const db::Database& base, bool destino, int tipo) {
    const db::TableDef* t = base.schema().table(kTabla);
    if (!t) throw faltaTabla();
    QStringList necesarios = camposCopiados(tipo);
    if (destino) necesarios << kFecha;
    for (const QString& campo : necesarios)
        if (!t->field(campo)) throw faltaCampo(campo);
    if (destino) {
        const db::IndexDef* clave = t->primaryIndex();
        if (!clave || !esClaveDeProyecto(clave->fields))
            throw db::Error(db::ErrorCode::UnknownName,
                            QStringLiteral("La tabla '%1' no tiene la clave principal (Nombre, Linea).").arg(t->name));
    }
}

QStringList nombres_distintos(const db::Database& base) {
    QStringList nombres;
    for (const auto& r : base.select(QStringLiteral("SELECT {Project.Nombre} AS nombre FROM {Project} "
                                                    "GROUP BY {Project.Nombre} ORDER BY {Project.Nombre}")))
        if (!r.isNull(QStringLiteral("nombre"))) nombres << r.text(QStringLiteral("nombre"));
    return nombres;
}

void llenar_seleccion(db::Database& base, const QString& etiqueta, const QStringList& nombres) {
    db::Transaction t(base);
    base.exec(QStringLiteral("DELETE FROM {ImpExp_Project} WHERE {ImpExp_Project.Usuario} = ?"), {etiqueta});
    for (const QString& nombre : nombres)
        base.execMany(QStringLiteral("INSERT INTO {ImpExp_Project} ({ImpExp_Project:Usuario}, {ImpExp_Project:Nombre}, "
                                     "{ImpExp_Project:Activa}) VALUES (?, ?, ?)"),
                      {etiqueta, nombre, database::No});
    t.commit();
}

QVector<QPair<QString, QString>> filas_seleccion(const db::Database& base, const QString& etiqueta) {
    QVector<QPair<QString, QString>> filas;
    for (const auto& r : base.select(QStringLiteral("SELECT {ImpExp_Project:Nombre} AS nombre, {ImpExp_Project:Activa} "
                                                    "AS activa FROM {ImpExp_Project} WHERE {ImpExp_Project.Usuario} = ? "
                                                    "ORDER BY rowid"),
                                     {etiqueta}))
        filas.append({r.text(QStringLiteral("nombre")), r.text(QStringLiteral("activa"))});
    return filas;
}

std::optional<QString> alternar_seleccion(db::Database& base, const QString& etiqueta, const QString& nombre) {
    const auto fila = base.selectOne(
        QStringLiteral("SELECT rowid AS fila, {ImpExp_Project:Activa} AS activa FROM {ImpExp_Project} "
                       "WHERE {ImpExp_Project.Usuario} = ? AND {ImpExp_Project.Nombre} = ? ORDER BY rowid LIMIT 1"),
        {etiqueta, nombre});
    if (!fila) return std::nullopt;
    const QString nuevo = database::alternarActiva(fila->text(QStringLiteral("activa")));
    base.exec(QStringLiteral("UPDATE {ImpExp_Project} SET {ImpExp_Project:Activa} = ? WHERE rowid = ?"),
              {nuevo, fila->value(QStringLiteral("fila"))});
    return nuevo;
}

QStringList proyectos_marcados(const db::Database& base, const QString& etiqueta) {
    QStringList nombres;
    for (const auto& r : base.select(QStringLiteral("SELECT {ImpExp_Project:Nombre} AS nombre FROM {ImpExp_Project} "
                                                    "WHERE {ImpExp_Project.Usuario} = ? AND {ImpExp_Project.Activa} = ? "
                                                    "ORDER BY rowid"),
                                     {etiqueta, database::Si})) {
        const QString nombre = r.text(QStringLiteral("nombre"));
        if (nombre.isEmpty() || es_nombre_variables(nombre)) continue;
        bool repetido = false;
        for (const QString& n : nombres) repetido = repetido || mismo_nombre(n, nombre);
        if (!repetido) nombres << nombre;
    }
    return nombres;
}

QVector<db::Record> filas_a_copiar(const db::Database& origen, const QString& nombre) {
    // Every row of the name, lines below 1 included, so that a copy never leaves one behind.
    if (!existe_proyecto(origen, nombre)) throw sinProyecto(nombre);
    return origen.select(QStringLiteral("SELECT * FROM {Project} WHERE {Project.Nombre} = ? ORDER BY {Project.Linea}"),
                         {nombre});
}

bool existe_proyecto(const db::Database& destino, const QString& nombre) {
    return destino
        .selectOne(QStringLiteral("SELECT {Project.Linea} FROM {Project} WHERE {Project.Nombre} = ? AND "
                                  "{Project.Linea} = 1"),
                   {nombre})
        .has_value();
}

void escribir_copia(db::Database& destino, const QVector<db::Record>& leidas, int tipo, bool sobrescribir,
                    const QDateTime& momento, const BuscarComponente& buscar) {
    if (leidas.isEmpty()) return;
    // What a box row keeps that the destination's fields cannot hold goes in the rows that
    // follow it, and what an earlier copy carried so comes back into its fields.
    const db::TableDef* tablaDestino = destino.schema().table(kTabla);
    const QVector<db::Record> filas = tablaDestino ? filas_para_copia(leidas, *tablaDestino, buscar) : leidas;
    db::Transaction t(destino);
    if (sobrescribir) {
        // Only the project's own rows go. Its variable components ("*" rows) never travel with
        // a copy, so the destination's are the only ones it has: they stay.
        destino.exec(QStringLiteral("DELETE FROM {Project} WHERE {Project.Nombre} = ?"),
                     {filas.first().text(QStringLiteral("Nombre"))});
    }
    // The font name of an annotation's "TEXT" row goes with it wherever the destination's Tipo
    // holds it (the export file's holds 8 characters; a longer one goes in the rows that follow
    // the annotation, filas_para_copia).
    const db::FieldDef* tipoDestino = tablaDestino ? tablaDestino->field(kTipo) : nullptr;
    // A box row's cost goes wherever the destination has the field (the export file has none:
    // it goes in the rows that follow the box).
    const bool costeDestino = tablaDestino && tablaDestino->field(kCoste);
    const QStringList campos = camposDeLaFila(tipo, filas.first(), tablaDestino);
    for (const db::Record& origen : filas) {
        db::Record copia;
        for (const QString& campo : campos) copia.set(campo, origen.value(campo));
        if (tipoDestino && origen.contains(kTipo) && !origen.isNull(kTipo)) {
            const QString tipo = origen.text(kTipo);
            if (tipoDestino->size <= 0 || tipo.size() <= tipoDestino->size) copia.set(kTipo, tipo);
        }
        if (costeDestino && origen.contains(kCoste) && !origen.isNull(kCoste)) copia.set(kCoste, origen.value(kCoste));
        copia.set(kFecha, momento);
        try {
            destino.insert(kTabla, copia);
        } catch (const db::Error& e) {
            // A value the destination refuses is named by its project and box (or line).
            static const db::ErrorCode deLaFila[] = {db::ErrorCode::TooLong, db::ErrorCode::OutOfRange,
                                                     db::ErrorCode::TypeMismatch, db::ErrorCode::Required,
                                                     db::ErrorCode::DuplicateKey};
            if (std::find(std::begin(deLaFila), std::end(deLaFila), e.code()) == std::end(deLaFila)) throw;
            throw db::Error(e.code(), lugar_de_fila(de_registro(origen), buscar) + QStringLiteral(": ") + e.text());
        }
    }
    t.commit();
}

FinCopia copiar_proyectos_marcados(const db::Database& origen, db::Database& destino, const QStringList& nombres,
                                   int tipo, const std::function<prompts::Button(const QString&)>& preguntar) {
    // Every question comes before anything is written, so that the copy itself is one
    // transaction that waits on nobody: a kill, a full disk or a damaged row leaves the
    // destination with all the chosen projects or with none of them.
    struct Copia {
        QString nombre;
        bool sobrescribir;
    };
    QVector<Copia> copias;
    FinCopia fin = FinCopia::Hecha;
    for (const QString& nombre : nombres) {
        // A project the source does not have stops the copy before any question.
        if (!existe_proyecto(origen, nombre)) throw sinProyecto(nombre);
        bool sobrescribir = false;
        if (existe_proyecto(destino, nombre)) {
            const prompts::Button respuesta = preguntar(nombre);
            if (respuesta == prompts::Button::Cancel) {
                fin = FinCopia::Cancelada;
                break;
            }
            if (respuesta != prompts::Button::Yes) continue;
            sobrescribir = true;
        }
        copias.push_back({nombre, sobrescribir});
    }
    QDateTime ahora = QDateTime::currentDateTime();
    ahora.setTime(QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
    // The catalogue of whichever database holds one (the main one) tells a box row that holds
    // nothing but its component's code.
    const db::Database* conCatalogo = origen.schema().table(QString::fromLatin1(database::tables::Componentes)) ? &origen
                                      : destino.schema().table(QString::fromLatin1(database::tables::Componentes))
                                          ? &destino
                                          : nullptr;
    std::optional<ComponentesDeFilas> catalogo;
    if (conCatalogo) catalogo.emplace(*conCatalogo);
    const BuscarComponente buscar = catalogo ? BuscarComponente(std::ref(*catalogo)) : BuscarComponente();
    db::Transaction t(destino);
    for (const Copia& c : copias)
        escribir_copia(destino, filas_a_copiar(origen, c.nombre), tipo, c.sobrescribir, ahora, buscar);
    t.commit();
    return fin;
}

}  // namespace projects
