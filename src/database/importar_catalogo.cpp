#include "database/importar_catalogo.h"

#include <QFileInfo>
#include <QLabel>
#include <QPair>
#include <QProgressBar>
#include <QVector>
#include <algorithm>
#include <memory>

#include "database/codes.h"
#include "database/fichero_mdb.h"
#include "database/layout.h"
#include "platform/db/database.h"
#include "platform/prompts/prompts.h"

namespace database {

// ---- the main window's bar and label ----

SalidaImportacionQt::SalidaImportacionQt(QProgressBar* barra, QLabel* estado) : barra_(barra), estado_(estado) {
    if (barra_) barra_->setRange(0, kMaximoBarra);
}

void SalidaImportacionQt::mostrarBarra(bool visible) {
    if (barra_) barra_->setVisible(visible);
}

int SalidaImportacionQt::valorBarra() const {
    // A bar never set yet reads below its minimum; it counts as empty.
    return barra_ ? std::max(barra_->value(), 0) : 0;
}

void SalidaImportacionQt::ponerValorBarra(int valor) {
    if (barra_) barra_->setValue(valor);
}

void SalidaImportacionQt::ponerEstado(const QString& texto) {
    if (estado_) estado_->setText(texto);
}

namespace {

// Positions are counted from 1, as the layout lists the fields.
using Pares = QVector<QPair<int, int>>;   // (source position, destination position)

Pares mismas(int desde, int hasta, const QVector<int>& salvo = {}) {
    Pares p;
    for (int i = desde; i <= hasta; ++i)
        if (!salvo.contains(i)) p.push_back({i, i});
    return p;
}

struct Regla {
    const char* tabla;
    QVector<int> clave;    // positions of the key; empty: every row is appended
    Pares nueva;           // what a new row receives
    Pares encontrada;      // what a found row receives; empty: it is left as it is
};

// A table of a file: its fields by position and its rows in stored order, values as stored.
struct Contenido {
    QStringList campos;
    QVector<db::Record> filas;
};

QString nombreFichero(const QString& ruta) { return QFileInfo(ruta).fileName(); }

// The fields of a table in their order, as the file itself holds them; empty when the file
// has no such table (names compare without regard to letter case).
QStringList camposDe(const db::Database& base, const QString& tabla) {
    QStringList out;
    for (const auto& r : base.select(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {tabla}))
        out << r.value(0).toString();
    return out;
}

Contenido leerOrigen(const db::Database& origen, const QString& ruta, const QString& tabla, int camposMinimos) {
    Contenido c;
    c.campos = camposDe(origen, tabla);
    if (c.campos.isEmpty())
        throw db::Error(db::ErrorCode::UnknownName,
                        QStringLiteral("La base de datos '%1' no tiene la tabla '%2'.").arg(nombreFichero(ruta), tabla));
    if (c.campos.size() < camposMinimos)
        throw db::Error(db::ErrorCode::Other,
                        QStringLiteral("La tabla '%1' de la base de datos '%2' tiene %3 campos y necesita %4.")
                            .arg(tabla, nombreFichero(ruta))
                            .arg(c.campos.size())
                            .arg(camposMinimos));
    c.filas = origen.select(QStringLiteral("SELECT * FROM {%1} ORDER BY rowid").arg(tabla));
    return c;
}

int posicionMaxima(const Regla& r) {
    int m = 0;
    for (int k : r.clave) m = std::max(m, k);
    for (const auto& p : r.nueva + r.encontrada) m = std::max({m, p.first, p.second});
    return m;
}

// Merges one table. `destinoCampos` are the destination's fields in their order, each
// resolved to the layout's spelling, so that only layout names ever reach a statement.
void fundir(db::Database& destino, const Regla& regla, const Contenido& origen,
            const std::function<void()>& paso) {
    const db::TableDef& tabla = destino.table(QString::fromUtf8(regla.tabla));
    QVector<const db::FieldDef*> campos;
    for (const QString& nombre : camposDe(destino, tabla.name)) {
        const db::FieldDef* f = tabla.field(nombre);
        if (!f)
            throw db::Error(db::ErrorCode::UnknownName,
                            QStringLiteral("La tabla '%1' tiene un campo desconocido '%2'.").arg(tabla.name, nombre));
        campos << f;
    }
    if (campos.size() < posicionMaxima(regla))
        throw db::Error(db::ErrorCode::Other,
                        QStringLiteral("La tabla '%1' de la base de datos del programa no tiene todos sus campos.")
                            .arg(tabla.name));

    QString buscar;
    for (int k : regla.clave)
        buscar += (buscar.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                  db::quoteName(campos[k - 1]->name) + QStringLiteral(" = ?");
    const QString sqlBuscar = QStringLiteral("SELECT rowid FROM {%1}%2 LIMIT 1").arg(tabla.name, buscar);

    QStringList asignaciones;
    for (const auto& p : regla.encontrada) asignaciones << db::quoteName(campos[p.second - 1]->name) + QStringLiteral(" = ?");
    const QString sqlActualizar =
        QStringLiteral("UPDATE {%1} SET %2 WHERE rowid = ?").arg(tabla.name, asignaciones.join(QStringLiteral(", ")));

    for (const db::Record& fila : origen.filas) {
        if (paso) paso();
        const auto valor = [&](int posicionOrigen, int posicionDestino) {
            return db::Database::toStored(*campos[posicionDestino - 1], fila.value(posicionOrigen - 1));
        };

        std::optional<db::Record> encontrada;
        if (!regla.clave.isEmpty()) {
            QVariantList claves;
            for (int k : regla.clave) claves << valor(k, k);
            encontrada = destino.selectOne(sqlBuscar, claves);
        }

        if (!encontrada) {
            QStringList nombres;
            QVariantList valores;
            for (const auto& p : regla.nueva) {
                nombres << campos[p.second - 1]->name;
                valores << valor(p.first, p.second);
            }
            destino.insert(tabla.name, db::Record(nombres, valores));
        } else if (!regla.encontrada.isEmpty()) {
            QVariantList valores;
            for (const auto& p : regla.encontrada) valores << valor(p.first, p.second);
            valores << encontrada->value(0);
            destino.exec(sqlActualizar, valores);
        }
    }
}

}  // namespace

void importarCatalogo(db::Database& destino, const QString& rutaOrigen, const std::function<void()>& paso) {
    // The source is only read: opened read-only, it needs no lock file and may lie on
    // read-only media.
    const std::unique_ptr<db::Database> origen = db::Database::open(rutaOrigen, layout(), db::Database::Mode::ReadOnly);

    // Fields 19 and 20 of the companies change places when exactly one of the two files
    // names its field 19 "Directorio".
    const QString directorio = QStringLiteral("Directorio");
    Contenido companyias = leerOrigen(*origen, rutaOrigen, tables::Companyias_Electricas, 20);
    const QStringList camposDestino = camposDe(destino, tables::Companyias_Electricas);
    const bool origenDirectorio = companyias.campos.value(18) == directorio;
    const bool destinoDirectorio = camposDestino.value(18) == directorio;
    const Pares finales = origenDirectorio == destinoDirectorio ? Pares{{19, 19}, {20, 20}} : Pares{{20, 19}, {19, 20}};

    const QVector<Regla> reglas = {
        {tables::Companyias_Electricas, {1}, mismas(1, 18) + finales, mismas(2, 18) + finales},
        {tables::Componentes, {1}, mismas(1, 10), mismas(2, 10, {6})},
        {tables::Componentes_Adicionales, {1}, mismas(1, 8), {{3, 3}, {5, 5}, {6, 6}, {8, 8}}},
        {tables::Componentes_Lineas, {1, 2}, mismas(1, 3), {{3, 3}}},
        {tables::Tipos_De_Componentes, {1}, mismas(1, 5), mismas(2, 5)},
        {tables::Configuracion_Forms, {1}, mismas(1, 8), {}},
        {tables::Formulas, {}, mismas(1, 19), {}},
    };

    // The whole source is read and checked before anything is written.
    QVector<Contenido> contenidos;
    for (const Regla& r : reglas) {
        if (QString::fromUtf8(r.tabla) == tables::Companyias_Electricas)
            contenidos << companyias;
        else
            contenidos << leerOrigen(*origen, rutaOrigen, QString::fromUtf8(r.tabla), posicionMaxima(r));
    }

    db::Transaction transaccion(destino);
    for (int i = 0; i < reglas.size(); ++i) fundir(destino, reglas[i], contenidos[i], paso);
    destino.exec(QStringLiteral("DELETE FROM {usuario}"));
    destino.insert(tables::usuario, db::Record({QStringLiteral("usuario")}, {UsuarioFabrica}));
    transaccion.commit();
}

void importar_Click(db::Database& destino, SalidaImportacion& salida) {
    const auto terminar = [&] {
        salida.ponerEstado(QString());
        salida.mostrarBarra(false);
    };

    salida.mostrarBarra(true);
    int modo = ImportarCatalogo;
    const QString ruta = pedir_fichero_mdb(QString(), modo);
    if (ruta.isEmpty()) {
        prompts::aviso(kImportacionCancelada);
        terminar();
        return;
    }

    try {
        importarCatalogo(destino, ruta, [&] {
            const int v = salida.valorBarra();
            salida.ponerValorBarra((v >= kMaximoBarra ? 0 : v) + kPasoBarra);
        });
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const db::Error*>(&e);
        const QString texto = error ? error->text() : QString::fromLocal8Bit(e.what());
        prompts::aviso(QStringLiteral("Error : ") + texto + QStringLiteral("\n") + kImportacionDeshecha);
        terminar();
        return;
    }

    salida.ponerValorBarra(kMaximoBarra);
    prompts::aviso(kImportacionTerminada);
    terminar();
}

}  // namespace database
