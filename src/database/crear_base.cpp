#include "database/crear_base.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "database/codes.h"
#include "database/layout.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/status.h"

namespace database {

namespace {

// The name under which the new file is attached to the main connection.
const QString kAdjunto = QStringLiteral("vortelin_destino");

// Attaches the new file to the main connection for as long as it lives. The path is bound
// as a value, so no file name ever becomes part of a statement.
class Adjunto {
public:
    Adjunto(db::Database& base, const QString& ruta) : base_(base) {
        base_.exec(QStringLiteral("ATTACH DATABASE ? AS ") + kAdjunto, {ruta});
    }
    ~Adjunto() {
        try {
            base_.exec(QStringLiteral("DETACH DATABASE ") + kAdjunto);
        } catch (...) {
        }
    }
    Adjunto(const Adjunto&) = delete;
    Adjunto& operator=(const Adjunto&) = delete;

private:
    db::Database& base_;
};

// "{T:F1}, {T:F2}, ..." (destination column list) or "{T.F1}, {T.F2}, ..." (selected
// columns): every field of the table, in layout order.
QString campos(const char* tabla, QChar separador) {
    const db::TableDef* t = layout().table(tabla);
    QStringList out;
    for (const auto& f : t->fields) out << QStringLiteral("{%1%2%3}").arg(t->name, QString(separador), f.name);
    return out.join(QStringLiteral(", "));
}

struct Copia {
    const char* tabla;
    QString condicion;   // after WHERE; empty: every row
    bool conSeleccion;   // binds the tag and "Sí"
    bool conPrefijo;     // binds the project prefix too
};

// One copy statement: the table's rows, in their stored order, into the attached file.
QString sentencia(const Copia& c) {
    QString s = QStringLiteral("INSERT INTO %1.{%2} (%3) SELECT %4 FROM {%2}")
                    .arg(kAdjunto, QString::fromUtf8(c.tabla), campos(c.tabla, ':'), campos(c.tabla, '.'));
    if (!c.condicion.isEmpty()) s += QStringLiteral(" WHERE ") + c.condicion;
    s += QStringLiteral(" ORDER BY {%1}.rowid").arg(QString::fromUtf8(c.tabla));
    return s;
}

// A company counts as selected when the tag's row for its code is marked "Sí".
QString seleccionada(const QString& campoCodigo) {
    return QStringLiteral("EXISTS (SELECT 1 FROM {Instalar_SELVANE} WHERE {Instalar_SELVANE.Codigo} = %1"
                          " AND {Instalar_SELVANE.Usuario} = ? AND {Instalar_SELVANE.Activa} = ?)")
        .arg(campoCodigo);
}

// The seven copies, in their order: companies, components, formulas, additional
// components, component lines, component types, projects.
QVector<Copia> copias() {
    return {
        {tables::Companyias_Electricas, seleccionada(QStringLiteral("{Companyias_Electricas.Codigo}")), true, false},
        // Every component with a line for any company, once; none while no company is selected.
        {tables::Componentes,
         QStringLiteral("EXISTS (SELECT 1 FROM {Componentes_Lineas}"
                        " WHERE {Componentes_Lineas.Codigo} = {Componentes.Codigo})"
                        " AND EXISTS (SELECT 1 FROM {Instalar_SELVANE}"
                        " WHERE {Instalar_SELVANE.Usuario} = ? AND {Instalar_SELVANE.Activa} = ?)"),
         true, false},
        {tables::Formulas, {}, false, false},
        {tables::Componentes_Adicionales, {}, false, false},
        {tables::Componentes_Lineas, seleccionada(QStringLiteral("{Componentes_Lineas.Companyia}")), true, false},
        {tables::Tipos_De_Componentes, {}, false, false},
        {tables::Project,
         seleccionada(QStringLiteral("{Project.Empresa}")) +
             QStringLiteral(" AND substr({Project.Nombre}, 1, 4) = ? COLLATE ") + QLatin1String(db::kCollation),
         true, true},
    };
}

}  // namespace

bool crear_base(db::Database& base, const QString& ruta, const QString& etiqueta) {
    const QString destino = QFileInfo(ruta).absoluteFilePath();
    const QString provisional = files::enConstruccion(destino);
    try {
        if (QFileInfo::exists(destino))
            throw db::Error(db::ErrorCode::Other, QStringLiteral("El archivo '%1' ya existe.").arg(ruta));
        // The copies run in a transaction of their own and the new file is attached and
        // detached around them, neither of which can be done inside a transaction of the
        // caller's: its rollback would also undo the copies.
        if (base.transactionDepth() > 0)
            throw db::Error(db::ErrorCode::Other,
                            QStringLiteral("hay una transacción abierta en la base de datos del programa."));
        files::quitarConstruccion(provisional);
        {
            std::unique_ptr<db::Database> nueva = db::Database::create(provisional, layout());
            nueva->insert(tables::Instalar_SELVANE,
                          db::Record({QStringLiteral("Usuario"), QStringLiteral("Codigo")},
                                     {UsuarioFabrica, QStringLiteral("1")}));
            nueva->insert(tables::usuario, db::Record({QStringLiteral("usuario")}, {UsuarioFabrica}));
        }   // the new file is closed here; the copies reach it through the main connection

        prompts::mensaje_estado(kTraspasando, -1);
        {
            Adjunto adjunto(base, provisional);
            db::Transaction transaccion(base);
            for (const Copia& c : copias()) {
                QVariantList valores;
                if (c.conSeleccion) valores << etiqueta << Si;
                if (c.conPrefijo) valores << kPrefijoProyectos;
                base.execMany(sentencia(c), valores);
            }
            transaccion.commit();
        }   // detached: the file is whole and closed
        if (!files::ponerEnSuSitio(provisional, destino))
            throw db::Error(db::ErrorCode::Other, QStringLiteral("No se puede dar al archivo el nombre '%1'.").arg(ruta));
    } catch (const std::exception& e) {
        const QString texto = dynamic_cast<const db::Error*>(&e) ? static_cast<const db::Error&>(e).text()
                                                                  : QString::fromLocal8Bit(e.what());
        prompts::current().message(kNoPuedoCrear + texto, {}, prompts::Icon::Critical);
        // What was built goes; a file that was at `ruta` before stays as it was.
        files::quitarConstruccion(provisional);
        return false;
    }
    return true;
}

}  // namespace database
