#include "database/importar_catalogo.h"

#include <QFileInfo>
#include <QLabel>
#include <QPair>
#include <QProgressBar>
#include <QVector>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "database/codes.h"
#include "database/fichero_mdb.h"
#include "database/layout.h"
#include "platform/db/collation.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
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
    QVector<int> clave;    // positions of the key
    Pares nueva;           // what a new row receives
    Pares encontrada;      // what a found row receives; empty: it is left as it is
    // The key may stand on several rows (the formulas): the source's rows of one key take the
    // stored rows of that key one each, in stored order, and those left over are appended.
    // Otherwise every source row of a key takes the first stored row of it.
    bool repetida = false;
};

// A table of a file: its fields by position and its rows in stored order, values as stored.
struct Contenido {
    QStringList campos;
    std::vector<QVector<QVariant>> filas;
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

// Every row of a statement, its values by place.
std::vector<QVector<QVariant>> filasDe(const db::Database& base, const QString& sql, int campos) {
    std::vector<QVector<QVariant>> filas;
    db::Consulta consulta(base, sql);
    while (consulta.next()) {
        QVector<QVariant>& fila = filas.emplace_back();
        fila.reserve(campos);
        for (int i = 0; i < campos; ++i) fila << consulta.value(i);
    }
    return filas;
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
    c.filas = filasDe(origen, QStringLiteral("SELECT * FROM {%1} ORDER BY rowid").arg(tabla), int(c.campos.size()));
    return c;
}

int posicionMaxima(const Regla& r) {
    int m = 0;
    for (int k : r.clave) m = std::max(m, k);
    for (const auto& p : r.nueva + r.encontrada) m = std::max({m, p.first, p.second});
    return m;
}

bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Values of a key compared as the file compares them with "=": texts by the files' collation
// (letter case aside), numbers by their value; nothing (Null) sorts first.
int compararValor(const QVariant& a, const QVariant& b) {
    const auto clase = [](const QVariant& v) {
        if (esNulo(v)) return 0;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong: return 1;
        case QMetaType::Double: return 2;
        case QMetaType::QString: return 3;
        default: return 4;
        }
    };
    const int ca = clase(a), cb = clase(b);
    if ((ca == 1 || ca == 2) && (cb == 1 || cb == 2)) {
        if (ca == 1 && cb == 1) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 3) return db::compareText(*static_cast<const QString*>(a.constData()), *static_cast<const QString*>(b.constData()));
    if (ca == 4) {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : y < x ? 1 : 0;
    }
    return 0;
}

struct MenorClave {
    bool operator()(const QVector<QVariant>& a, const QVector<QVariant>& b) const {
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
            if (const int c = compararValor(a[i], b[i])) return c < 0;
        return a.size() < b.size();
    }
};

// The stored rows of each key, in stored order, and how many of them this import has taken.
struct Guardadas {
    QVector<qint64> filas;
    qsizetype tomadas = 0;
};
using Indice = std::map<QVector<QVariant>, Guardadas, MenorClave>;

// Merges one table. The destination's fields are resolved to the layout's spelling, so that
// only layout names ever reach a statement. The destination's keys are read once and kept
// up to date with the rows added, so that each source row finds its row without a search of
// the file: the merge takes time in step with the rows.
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

    if (origen.filas.empty()) return;

    // The keys there are, with their rows in stored order.
    QStringList columnasClave;
    for (int k : regla.clave) columnasClave << db::quoteName(campos[k - 1]->name);
    Indice indice;
    for (QVector<QVariant>& fila :
         filasDe(destino, QStringLiteral("SELECT rowid, %1 FROM {%2} ORDER BY rowid").arg(columnasClave.join(QStringLiteral(", ")), tabla.name),
                 int(regla.clave.size()) + 1)) {
        const qint64 rowid = fila.takeFirst().toLongLong();
        indice[fila].filas << rowid;
    }

    QStringList asignaciones;
    for (const auto& p : regla.encontrada) asignaciones << db::quoteName(campos[p.second - 1]->name) + QStringLiteral(" = ?");
    const QString sqlActualizar =
        QStringLiteral("UPDATE {%1} SET %2 WHERE rowid = ?").arg(tabla.name, asignaciones.join(QStringLiteral(", ")));

    QStringList nombresNueva;
    for (const auto& p : regla.nueva) nombresNueva << campos[p.second - 1]->name;
    std::optional<db::Insercion> poner;  // prepared at the first new row

    QVector<QVariant> valores;
    for (const QVector<QVariant>& fila : origen.filas) {
        if (paso) paso();
        const auto valor = [&](int posicionOrigen, int posicionDestino) {
            return db::Database::toStored(*campos[posicionDestino - 1], fila.value(posicionOrigen - 1));
        };

        QVector<QVariant> clave;
        bool claveNula = false;
        for (int k : regla.clave) {
            clave << valor(k, k);
            claveNula = claveNula || esNulo(clave.back());
        }
        // A key with nothing in it finds no row, as "=" finds none; but the formulas' rows,
        // which no key makes unique, are matched as they are, nothing with nothing.
        Guardadas* guardadas = nullptr;
        if (!claveNula || regla.repetida) guardadas = &indice[clave];
        const qsizetype toca = guardadas ? (regla.repetida ? guardadas->tomadas++ : 0) : 0;

        if (!guardadas || toca >= guardadas->filas.size()) {
            valores.clear();
            for (const auto& p : regla.nueva) valores << fila.value(p.first - 1);
            if (!poner) poner.emplace(destino, tabla.name, nombresNueva);
            const qint64 rowid = poner->add(valores);
            if (guardadas) guardadas->filas << rowid;
        } else if (!regla.encontrada.isEmpty()) {
            QVariantList cambios;
            for (const auto& p : regla.encontrada) cambios << valor(p.first, p.second);
            cambios << guardadas->filas[toca];
            destino.exec(sqlActualizar, cambios);
        }
    }
}

}  // namespace

void importarCatalogo(db::Database& destino, const QString& rutaOrigen, const std::function<void()>& paso) {
    if (files::mismoFichero(rutaOrigen, destino.path())) throw db::Error(db::ErrorCode::Other, kOrigenEsLaBase);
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
        {tables::Formulas, {18, 19}, mismas(1, 19), mismas(1, 17), true},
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
