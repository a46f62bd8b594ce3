#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <QHash>
#include <QSqlDriver>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/db/collation.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/formato.h"

namespace db {

namespace {

std::atomic<int> g_connections{0};

// Banker's rounding, as the original runtime turns a fraction into a whole number.
double roundHalfEven(double x) {
    double r = std::nearbyint(x);   // default rounding mode is to nearest, ties to even
    return r;
}

QString fieldOf(const QString& text, const QString& prefix) {
    // "CHECK constraint failed: len_Codigo" -> "Codigo"
    int i = text.indexOf(prefix);
    if (i < 0) return {};
    QString rest = text.mid(i + prefix.size());
    int end = rest.indexOf(QRegularExpression("[\\n]| Unable| \\("));
    return (end < 0 ? rest : rest.left(end)).trimmed();
}

}  // namespace

namespace {

// The primary result codes of SQLite this layer tells apart.
enum SqliteCode {
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteReadOnly = 8,
    kSqliteIoError = 10,
    kSqliteCorrupt = 11,
    kSqliteFull = 13,
    kSqliteCantOpen = 14,
    kSqliteConstraint = 19,
    kSqliteNotADatabase = 26,
};

// The name under which SQLite makes a database in memory, without a file.
const QString kEnMemoria = QStringLiteral(":memory:");
const QString kTextoBloqueado = QStringLiteral("No se pudo bloquear el archivo: está en uso por otro usuario.");
const QString kTextoDanyado = QStringLiteral("El archivo de base de datos está dañado o no es una base de datos.");
const QString kSinSitioParaElDiario =
    QStringLiteral("Su nombre es demasiado largo para el archivo de diario que la base de datos necesita a su "
                   "lado para guardar los cambios.");

// A broken rule of the layout, from SQLite's words for it.
Error constraintError(const QString& t) {
    if (t.contains("UNIQUE constraint failed")) {
        QString f = fieldOf(t, "UNIQUE constraint failed: ");
        return Error(ErrorCode::DuplicateKey,
                     QString("No se realizaron los cambios en la tabla porque crearían valores duplicados "
                             "en el índice o la clave principal (%1).")
                         .arg(f));
    }
    if (t.contains("CHECK constraint failed")) {
        QString c = fieldOf(t, "CHECK constraint failed: ");
        if (c.startsWith("len_"))
            return Error(ErrorCode::TooLong,
                         QString("El campo '%1' es demasiado pequeño para aceptar la cantidad de datos que "
                                 "intentó agregar.")
                             .arg(c.mid(4)));
        if (c.startsWith("rng_"))
            return Error(ErrorCode::OutOfRange,
                         QString("Desbordamiento: el valor no cabe en el campo '%1'.").arg(c.mid(4)));
        return Error(ErrorCode::Other, QString("No se cumple la regla del campo '%1'.").arg(c));
    }
    if (t.contains("NOT NULL constraint failed")) {
        QString f = fieldOf(t, "NOT NULL constraint failed: ");
        return Error(ErrorCode::Required, QString("El campo '%1' no puede contener un valor nulo.").arg(f));
    }
    return Error(ErrorCode::Other, "No se cumple una de las reglas de la tabla: no se realizaron los cambios.");
}

// A refusal raised by a temporary trigger of the connection (a file's own never run) carries
// its author's own words, not SQLite's.
bool isTriggerText(const QString& databaseText) {
    return !databaseText.trimmed().isEmpty() && !databaseText.contains("constraint failed");
}

}  // namespace

Error translateError(const QSqlError& error) {
    const QString t = error.databaseText() + " " + error.driverText();
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    if (known && code == kSqliteConstraint && isTriggerText(error.databaseText()))
        return Error(ErrorCode::Other, error.databaseText().trimmed());
    // The field is named from SQLite's own words: the driver's may follow in any language.
    if (t.contains("constraint failed") || (known && code == kSqliteConstraint))
        return constraintError(error.databaseText().isEmpty() ? t : error.databaseText());
    if ((known && (code == kSqliteBusy || code == kSqliteLocked)) || t.contains("database is locked") ||
        t.contains("database table is locked"))
        return Error(ErrorCode::Locked, kTextoBloqueado);
    if ((known && (code == kSqliteCorrupt || code == kSqliteNotADatabase)) || t.contains("file is not a database") ||
        t.contains("malformed"))
        return Error(ErrorCode::Damaged, kTextoDanyado);
    if ((known && code == kSqliteReadOnly) || t.contains("readonly") || t.contains("read-only"))
        return Error(ErrorCode::ReadOnly, "No se puede escribir en el archivo de base de datos: es de sólo lectura.");
    if ((known && code == kSqliteFull) || t.contains("database or disk is full"))
        return Error(ErrorCode::DiskFull, "No queda espacio en el disco para guardar los cambios.");
    if ((known && code == kSqliteCantOpen) || t.contains("unable to open"))
        return Error(ErrorCode::Locked, "No se puede abrir el archivo de base de datos.");
    if (known && code == kSqliteIoError)
        return Error(ErrorCode::Other, "Error de lectura o escritura en el disco al usar la base de datos.");
    if (t.contains("no such table: "))
        return Error(ErrorCode::UnknownName, QString("No se encuentra la tabla '%1'.").arg(fieldOf(t, "no such table: ")));
    if (t.contains("no such column: "))
        return Error(ErrorCode::UnknownName, QString("No se encuentra el campo '%1'.").arg(fieldOf(t, "no such column: ")));
    if (t.contains("no such collation sequence"))
        return Error(ErrorCode::Damaged, "La base de datos ordena los textos de una manera que el programa no conoce.");
    return Error(ErrorCode::Other, "La base de datos no ha podido realizar la operación.");
}

// Prepared statements kept for the connection, and the rows of the current reading.
struct Database::Memoria {
    // Statements met most often are few (a handful per table); past this many, new texts are
    // prepared each time instead of kept.
    static constexpr int kMaximoSentencias = 256;
    QHash<QString, std::shared_ptr<QSqlQuery>> sentencias;
    // Rows kept from one reading to the next at the most; past this many they are let go
    // when the reading ends.
    static constexpr int kMaximoFilas = 4096;
    int lecturas = 0;
    sqlite3_int64 cambios = 0;   // the connection's total changes when the rows were read
    qint64 version = -1;         // the file's data version when the rows were read; -1 unknown
    int guardadas = 0;           // rows held in `filas`
    QHash<QString, QVector<Record>> filas;
};

namespace {

// A statement and its values as one key; the type goes with each value so that 1 and "1"
// stay apart.
QString claveLectura(const QString& tmpl, const QVariantList& params) {
    QString k = tmpl;
    for (const QVariant& v : params) {
        k += QChar(0x1f);
        k += QString::number(v.isNull() ? -1 : v.typeId());
        k += QChar(0x1e);
        k += v.toString();
    }
    return k;
}

}  // namespace

Database::Database(QString path, const Schema& schema, Mode mode)
    : path_(std::move(path)), schema_(schema), mode_(mode) {
    mem_ = std::make_unique<Memoria>();
    connName_ = QString("vortelin_db_%1").arg(++g_connections);
}

Database::~Database() {
    mem_->sentencias.clear();
    if (db_.isValid()) {
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connName_);
}

void Database::connect(bool mustExist, bool readOnly) {
    db_ = QSqlDatabase::addDatabase("QSQLITE", connName_);
    if (mustExist) {
        // An existing file only: SQLite would otherwise make an empty one.
        QUrl url = QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath());
        db_.setDatabaseName(QString("file:%1?mode=%2")
                                .arg(QString::fromUtf8(url.toEncoded(QUrl::RemoveScheme)), readOnly ? "ro" : "rw"));
        db_.setConnectOptions(readOnly ? "QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=500"
                                       : "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=500");
    } else {
        db_.setDatabaseName(path_);
        db_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=500");
    }
    if (!openConnection(db_)) throw translateError(db_.lastError());
}

namespace {

// What the first bytes of the file say, read without SQLite so that nothing is written.
void checkHeader(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(ErrorCode::Locked, QString("No se puede leer el archivo '%1'.").arg(path));
    const QByteArray head = f.read(16);
    if (head.isEmpty())
        throw Error(ErrorCode::WrongFile, QString("El archivo '%1' está vacío: no es una base de datos.").arg(path));
    if (head != QByteArray("SQLite format 3", 16)) throw Error(ErrorCode::Damaged, kTextoDanyado);
}

// The file that `path` names: the path itself, or where its symbolic links lead. SQLite
// follows the links too, and writes the journal beside the file they lead to.
QFileInfo fileBehind(const QString& path) {
    const QFileInfo fi(path);
    return fi.isSymLink() && fi.exists() ? QFileInfo(fi.canonicalFilePath()) : fi;
}

// Whether the journal's name, the file's own with a suffix, is longer than the file system of
// its folder takes.
bool noRoomForJournal(const QFileInfo& file) {
    return files::bytes(file.fileName() + files::kSufijoDiario) > files::maximoNombre(file.absolutePath());
}

}  // namespace

QString whyNotWritable(const QString& path) {
    const QFileInfo file = fileBehind(path);
    // access() answers for this process as the system does, root and file attributes included.
    const auto canWrite = [](const QString& p) { return ::access(QFile::encodeName(p).constData(), W_OK) == 0; };
    if (!canWrite(file.absoluteFilePath()))
        return QString("No se puede escribir en el archivo '%1': es de sólo lectura.").arg(file.filePath());
    // The journal lies beside the file, so the folder must take new files, and the journal's
    // name, the file's own with a suffix, must fit the folder's file system.
    if (!canWrite(file.absolutePath()))
        return "No se puede crear el archivo de bloqueo en la carpeta de la base de datos.";
    if (noRoomForJournal(file))
        return QString("No se puede escribir en el archivo '%1': %2").arg(file.filePath(), kSinSitioParaElDiario);
    return {};
}

QString whyNotCreatable(const QString& path) {
    const QString why = files::porQueNoSePuedeCrear(path, files::maximoRutaBase());
    if (!why.isEmpty()) return why;
    return noRoomForJournal(QFileInfo(path)) ? kSinSitioParaElDiario : QString();
}

std::unique_ptr<Database> Database::open(const QString& path, const Schema& schema, Mode mode, Check check) {
    if (!QFileInfo(path).isFile()) throw Error(ErrorCode::FileNotFound, files::porQueNoSeEncuentra(path));
    checkHeader(path);
    const QFileInfo fi = fileBehind(path);
    // SQLite opens no file whose whole path, links resolved, leaves no room for its journal's.
    if (files::bytes(fi.canonicalFilePath()) > files::maximoRutaBase())
        throw Error(ErrorCode::Locked,
                    QString("No se puede abrir el archivo '%1': %2").arg(path, files::kRutaDemasiadoLarga));
    const QString notWritable = whyNotWritable(path);
    const bool writable = notWritable.isEmpty();
    // A journal left beside the file by a write cut off in the middle holds what the file was
    // before that write; SQLite puts it back at the first read, which only a connection that
    // may write the file can do. Where the file or its folder cannot be written, whatever the
    // use asked for, the file is refused with a word on what to do, and left as it is. Where
    // they can and the open itself only reads, the file is first opened as the program opens
    // its own, for that alone, so that it is read as it was last saved.
    if (QFileInfo(fi.absoluteFilePath() + "-journal").size() > 0) {
        if (!writable)
            throw Error(ErrorCode::Locked, QString("El archivo '%1' no se terminó de guardar y no se puede recuperar "
                                                   "donde está: cópielo, junto con '%2', a una carpeta en la que se "
                                                   "pueda escribir.")
                                               .arg(fi.filePath(), fi.fileName() + "-journal"));
        if (mode == Mode::ReadOnly) {
            std::unique_ptr<Database> w(new Database(path, schema, Mode::Shared));
            w->connect(true, false);
            w->run("SELECT count(*) FROM sqlite_master", {});
        }
    }
    if (mode == Mode::Shared && !writable) throw Error(ErrorCode::Locked, notWritable);
    std::unique_ptr<Database> d(new Database(path, schema, mode));
    d->readOnly_ = mode == Mode::ReadOnly || !writable;
    d->connect(true, d->readOnly_);
    if (!d->readOnly_ && connectionReadOnly(d->db_)) {
        // SQLite fell back to reading only: the file cannot be written after all.
        if (mode == Mode::Shared)
            throw Error(ErrorCode::Locked,
                        QString("No se puede escribir en el archivo '%1': es de sólo lectura.").arg(fi.filePath()));
        d->readOnly_ = true;
    }
    // The journal stays SQLite's rollback journal on disk in every mode: a kill in the middle
    // of a save is rolled back by the next open.
    if (mode == Mode::Exclusive && !d->readOnly_) d->run("PRAGMA locking_mode=EXCLUSIVE", {});

    // The file is recognised by its tables before anything else is done with it.
    QStringList present;
    QSqlQuery q = d->run("SELECT name FROM sqlite_master WHERE type = 'table'", {});
    while (q.next()) present << q.value(0).toString();
    for (const auto& t : schema.tables()) {
        const bool found = std::any_of(present.cbegin(), present.cend(),
                                       [&](const QString& n) { return sameName(n, t.name); });
        if (!found)
            throw Error(ErrorCode::WrongFile,
                        QString("El archivo '%1' no es una base de datos de VORTELIN: no tiene la tabla '%2'.")
                            .arg(path, t.name));
    }
    // Nor has it triggers or views: a file that holds any is not one of ours, whatever its
    // tables (and the connection would not run them anyway).
    if (d->run("SELECT 1 FROM sqlite_master WHERE type IN ('trigger', 'view') LIMIT 1", {}).next())
        throw Error(ErrorCode::WrongFile,
                    QString("El archivo '%1' no es una base de datos de VORTELIN: contiene desencadenadores o vistas.")
                        .arg(path));
    if (check == Check::Whole && !d->quickCheck())
        throw Error(ErrorCode::Damaged, "El archivo de base de datos está dañado.");
    // Exclusive use takes the write lock now and keeps it for the life of the connection.
    if (mode == Mode::Exclusive && !d->readOnly_) {
        d->run("BEGIN EXCLUSIVE", {});
        d->run("COMMIT", {});
    }
    d->run("PRAGMA case_sensitive_like=OFF", {});
    return d;
}

std::unique_ptr<Database> Database::create(const QString& path, const Schema& schema) {
    if (QFileInfo::exists(path))
        throw Error(ErrorCode::Other, QString("El archivo '%1' ya existe.").arg(path));
    // SQLite would only say that it cannot open the file. Its database in memory has no file,
    // folder or journal to check.
    if (path != kEnMemoria)
        if (const QString why = whyNotCreatable(path); !why.isEmpty()) throw Error(ErrorCode::Other, why);
    std::unique_ptr<Database> d(new Database(path, schema, Mode::Shared));
    d->connect(false);
    Transaction t(*d);
    for (const auto& table : schema.tables())
        for (const auto& stmt : schema.createStatements(table)) d->run(stmt, {});
    t.commit();
    return d;
}

const TableDef& Database::table(const QString& name) const {
    const TableDef* t = schema_.table(name);
    if (!t) throw Error(ErrorCode::UnknownName, QString("No se encuentra la tabla '%1'.").arg(name));
    return *t;
}

QString Database::sql(const QString& tmpl) const {
    QString out;
    out.reserve(tmpl.size() + 32);
    int i = 0;
    while (i < tmpl.size()) {
        int open = tmpl.indexOf('{', i);
        if (open < 0) {
            out += tmpl.mid(i);
            break;
        }
        int close = tmpl.indexOf('}', open);
        if (close < 0) throw Error(ErrorCode::Other, "Marcador sin cerrar en la sentencia: " + tmpl);
        out += tmpl.mid(i, open - i);
        const QString name = tmpl.mid(open + 1, close - open - 1);
        int colon = name.indexOf(':');
        int dot = name.indexOf('.');
        if (colon >= 0) {
            const TableDef& t = table(name.left(colon));
            const FieldDef* f = t.field(name.mid(colon + 1));
            if (!f) throw Error(ErrorCode::UnknownName, QString("No se encuentra el campo '%1'.").arg(name));
            out += quoteName(f->name);
        } else if (dot >= 0) {
            const TableDef& t = table(name.left(dot));
            const FieldDef* f = t.field(name.mid(dot + 1));
            if (!f) throw Error(ErrorCode::UnknownName, QString("No se encuentra el campo '%1'.").arg(name));
            out += quoteName(t.name) + "." + quoteName(f->name);
        } else {
            out += quoteName(table(name).name);
        }
        i = close + 1;
    }
    return out;
}

static QVariant bindable(const QVariant& v) {
    if (!v.isValid()) return QVariant();
    switch (v.typeId()) {
    case QMetaType::QDateTime: return dateToStored(v.toDateTime());
    case QMetaType::QDate: return dateToStored(QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::Bool: return v.toBool() ? -1 : 0;
    default: return v;
    }
}

QSqlQuery Database::run(const QString& sqlText, const QVariantList& params) const {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sqlText)) throw translateError(q.lastError());
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, bindable(params[i]));
    if (!q.exec()) throw translateError(q.lastError());
    return q;
}

std::shared_ptr<QSqlQuery> Database::runCached(const QString& sqlText, const QVariantList& params) const {
    auto it = mem_->sentencias.find(sqlText);
    if (it == mem_->sentencias.end() || (*it)->isActive()) {
        if (it != mem_->sentencias.end() || mem_->sentencias.size() >= Memoria::kMaximoSentencias)
            return std::make_shared<QSqlQuery>(run(sqlText, params));
        auto q = std::make_shared<QSqlQuery>(db_);
        q->setForwardOnly(true);
        if (!q->prepare(sqlText))
            throw translateError(q->lastError());
        it = mem_->sentencias.insert(sqlText, q);
    }
    QSqlQuery& q = **it;
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, bindable(params[i]));
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        q.finish();
        throw translateError(e);
    }
    return *it;
}

void Database::empezarLectura() const {
    if (mem_->lecturas++ > 0) return;
    // The rows of earlier readings still hold when nothing has been written since: neither
    // through this connection (its count of changes) nor by any other connection to the file
    // (the file's data version, which SQLite changes with every commit of another connection).
    qint64 version = -1;
    try {
        const auto q = runCached(QStringLiteral("PRAGMA data_version"), {});
        if (q->next()) version = q->value(0).toLongLong();
        q->finish();
    } catch (const Error&) {
        version = -1;
    }
    sqlite3* h = sqliteHandle(db_);
    const bool vigentes = version >= 0 && version == mem_->version && h && sqlite3_total_changes64(h) == mem_->cambios;
    if (!vigentes) olvidar();
    mem_->version = version;
}

void Database::acabarLectura() const {
    if (mem_->lecturas > 0 && --mem_->lecturas == 0 && mem_->guardadas > Memoria::kMaximoFilas) olvidar();
}

void Database::olvidar() const {
    mem_->filas.clear();
    mem_->guardadas = 0;
    mem_->version = -1;
    sqlite3* h = sqliteHandle(db_);
    mem_->cambios = h ? sqlite3_total_changes64(h) : 0;
}

int Database::exec(const QString& tmpl, const QVariantList& params) {
    olvidar();
    const auto q = runCached(sql(tmpl), params);
    const int n = q->numRowsAffected();
    q->finish();
    return n;
}

int Database::execMany(const QString& tmpl, const QVariantList& params) {
    olvidar();
    QString s = sql(tmpl).trimmed();
    static const QRegularExpression lead("^(INSERT|UPDATE)\\b(?!\\s+OR\\b)", QRegularExpression::CaseInsensitiveOption);
    s.replace(lead, "\\1 OR IGNORE");
    QSqlQuery q = run(s, params);
    return q.numRowsAffected();
}

QVector<Record> Database::select(const QString& tmpl, const QVariantList& params) const {
    if (mem_->lecturas == 0) return selectRows(tmpl, params);
    // Anything written meanwhile through this connection, by any path, makes the rows read
    // so far old.
    sqlite3* h = sqliteHandle(db_);
    if (!h || sqlite3_total_changes64(h) != mem_->cambios) olvidar();
    const QString clave = claveLectura(tmpl, params);
    auto it = mem_->filas.constFind(clave);
    if (it != mem_->filas.constEnd()) return *it;
    QVector<Record> filas = selectRows(tmpl, params);
    mem_->filas.insert(clave, filas);
    mem_->guardadas += filas.size();
    return filas;
}

QVector<Record> Database::selectRows(const QString& tmpl, const QVariantList& params) const {
    const auto consulta = runCached(sql(tmpl), params);
    QSqlQuery& q = *consulta;
    QVector<Record> out;
    const QSqlRecord rec = q.record();
    QStringList names;
    for (int i = 0; i < rec.count(); ++i) names << rec.fieldName(i);
    while (q.next()) {
        QVariantList vals;
        vals.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) vals << q.value(i);
        out.push_back(Record(names, vals));
    }
    // next() answers false on a failing step as at the end of the rows: a damaged page or a
    // lock met part-way is an error, never a shorter list.
    const QSqlError fallo = q.lastError();
    q.finish();
    if (fallo.isValid()) throw translateError(fallo);
    return out;
}

std::optional<Record> Database::selectOne(const QString& tmpl, const QVariantList& params) const {
    auto rows = select(tmpl, params);
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

QVariant Database::scalar(const QString& tmpl, const QVariantList& params) const {
    const auto q = runCached(sql(tmpl), params);
    const QVariant v = q->next() ? q->value(0) : QVariant();
    const QSqlError fallo = q->lastError();
    q->finish();
    if (fallo.isValid()) throw translateError(fallo);
    return v;
}

QVariant Database::toStored(const FieldDef& f, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QVariant();
    auto mismatch = [&]() {
        return Error(ErrorCode::TypeMismatch,
                     QString("No coinciden los tipos de datos en el campo '%1'.").arg(f.name));
    };
    switch (f.kind) {
    case Kind::Text:
        if (v.typeId() == QMetaType::QDateTime) return dateToStored(v.toDateTime());
        return v.toString();
    case Kind::YesNo: {
        if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
        bool ok = false;
        double d = v.toDouble(&ok);
        if (!ok) throw mismatch();
        return d != 0.0 ? -1 : 0;
    }
    case Kind::Byte:
    case Kind::Integer: {
        if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
        bool ok = true;
        double d = 0.0;
        // A number is taken as it is; anything else by its text.
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            d = v.toDouble();
        else
            d = v.toString().trimmed().toDouble(&ok);
        if (!ok) throw mismatch();
        // No whole-number field holds a value beyond 64 bits (nor one that is no number); it
        // is refused as the field's range check would refuse it, before any conversion.
        const double r = roundHalfEven(d);
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
            throw Error(ErrorCode::OutOfRange, QString("Desbordamiento: el valor no cabe en el campo '%1'.").arg(f.name));
        return static_cast<qlonglong>(r);
    }
    case Kind::Currency: {
        bool ok = false;
        double d = v.toDouble(&ok);
        if (!ok) throw mismatch();
        // Four decimals: the amount's own figures rounded to the fourth, halves away from zero,
        // as every listing prints a cost, not its binary value (0,01275 keeps 0,0128).
        return text::redondearComoFormato(d, text::kDecimalesPrecio);
    }
    case Kind::Double: {
        bool ok = false;
        double d = v.toDouble(&ok);
        if (!ok) throw mismatch();
        return d;
    }
    case Kind::DateTime: {
        QDateTime dt = dateFromStored(v);
        if (!dt.isValid()) throw mismatch();
        return dateToStored(dt);
    }
    }
    return v;
}

QVariant Database::fromStored(const FieldDef& f, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QVariant();
    switch (f.kind) {
    case Kind::Text: return v.toString();
    case Kind::YesNo: return v.toDouble() != 0.0;
    case Kind::Byte:
    case Kind::Integer: return v.toInt();
    case Kind::Currency:
    case Kind::Double: return v.toDouble();
    case Kind::DateTime: return dateFromStored(v);
    }
    return v;
}

void Database::insert(const QString& tableName, const Record& values) {
    const TableDef& t = table(tableName);
    QStringList cols, marks;
    QVariantList params;
    for (int i = 0; i < values.count(); ++i) {
        const FieldDef* f = t.field(values.names()[i]);
        if (!f) throw Error(ErrorCode::UnknownName, QString("No se encuentra el campo '%1'.").arg(values.names()[i]));
        cols << quoteName(f->name);
        marks << "?";
        params << toStored(*f, values.value(i));
    }
    // A key field left out is empty, which the layout refuses.
    olvidar();
    runCached(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteName(t.name), cols.join(", "), marks.join(", ")), params)
        ->finish();
}

QVector<Record> Database::rows(const QString& tableName) const {
    const TableDef& t = table(tableName);
    auto raw = select(QString("SELECT * FROM %1 ORDER BY rowid").arg(quoteName(t.name)));
    for (auto& r : raw) {
        QVariantList vals;
        for (int i = 0; i < r.count(); ++i) {
            const FieldDef* f = t.field(r.names()[i]);
            vals << (f ? fromStored(*f, r.value(i)) : r.value(i));
        }
        r = Record(r.names(), vals);
    }
    return raw;
}

int Database::rowCount(const QString& tableName) const {
    return scalar(QString("SELECT count(*) FROM %1").arg(quoteName(table(tableName).name))).toInt();
}

std::unique_ptr<Recordset> Database::openTable(const QString& tableName, const QString& index) {
    return std::make_unique<Recordset>(*this, table(tableName), index);
}

void Database::begin() {
    olvidar();
    run(QString("SAVEPOINT sp%1").arg(depth_), {});
    ++depth_;
}

void Database::commit() {
    if (depth_ == 0) throw Error(ErrorCode::Other, "No hay ninguna transacción abierta.");
    --depth_;
    olvidar();
    run(QString("RELEASE sp%1").arg(depth_), {});
}

void Database::rollback() {
    if (depth_ == 0) throw Error(ErrorCode::Other, "No hay ninguna transacción abierta.");
    --depth_;
    olvidar();
    run(QString("ROLLBACK TO sp%1").arg(depth_), {});
    run(QString("RELEASE sp%1").arg(depth_), {});
}

bool Database::quickCheck(QString* why) const {
    try {
        return intact(why);
    } catch (const Error& e) {
        if (why) *why = e.text();
        return false;
    }
}

bool Database::intact(QString* why) const {
    try {
        QSqlQuery q = run("PRAGMA quick_check", {});
        if (!q.next()) return false;
        const QString r = q.value(0).toString();
        q.finish();
        // The check has read every page of the file into the connection's cache, where the
        // pages would stay for the rest of the run (up to the cache's 2 MB) though the reads
        // that follow need few of them: they are given back.
        if (sqlite3* h = sqliteHandle(db_)) sqlite3_db_release_memory(h);
        if (why) *why = r;
        return r == "ok";
    } catch (const Error& e) {
        if (e.code() != ErrorCode::Damaged) throw;
        if (why) *why = e.text();
        return false;
    }
}

qint64 Database::changeCount() const {
    if (sqlite3* h = sqliteHandle(db_)) return sqlite3_total_changes64(h);
    QSqlQuery q = run("SELECT total_changes()", {});
    return q.next() ? q.value(0).toLongLong() : 0;
}

// ---- many rows through one statement, bound and read by position ----

Error sqliteError(sqlite3* h, const char* driverText, int code) {
    const auto* message = static_cast<const QChar*>(sqlite3_errmsg16(h));
    return translateError(QSqlError(QString::fromLatin1(driverText), QString(message),
                                    QSqlError::StatementError, QString::number(code)));
}

namespace {

sqlite3_stmt* prepareStatement(const QSqlDatabase& db, const QString& sqlText) {
    sqlite3* h = sqliteHandle(db);
    if (!h) throw Error(ErrorCode::Other, "La base de datos no ha podido realizar la operación.");
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare16_v2(h, sqlText.constData(), int((sqlText.size() + 1) * sizeof(QChar)), &stmt,
                                        nullptr);
    if (rc != SQLITE_OK) {
        const Error e = sqliteError(h, "Unable to execute statement", rc);
        sqlite3_finalize(stmt);
        throw e;
    }
    return stmt;
}

// The text as the bytes of its UTF-8 in `utf8`; false, and `utf8` to be ignored, when it holds
// a surrogate that is not one half of a pair, which SQLite's own conversion stores in its own
// way. Every other text gives the bytes SQLite's conversion from UTF-16 would store.
bool comoUtf8(QStringView s, QByteArray& utf8) {
    const qsizetype n = s.size();
    utf8.resize(n * 3);  // a code unit takes three bytes at most, a pair of them four
    char* const out = utf8.data();
    char* o = out;
    const char16_t* in = s.utf16();
    const char16_t* const fin = in + n;
    while (in < fin) {
        const char32_t c = *in++;
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        } else {
            if (c > 0xDBFF || in == fin || *in < 0xDC00 || *in > 0xDFFF) return false;
            const char32_t u = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*in++) - 0xDC00);
            *o++ = char(0xF0 | (u >> 18));
            *o++ = char(0x80 | ((u >> 12) & 0x3F));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    utf8.resize(o - out);
    return true;
}

// Binds one value in place i (from 0) as the Qt driver binds it: an empty value or a null
// text as NULL, whole numbers and numbers as themselves, anything else as its text. SQLite
// keeps its own copy of a text or blob, so the value need not outlive the call; but given
// `utf8`, a text is bound as its UTF-8 from that buffer, without SQLite converting it or
// copying it, and the buffer must then stay as it is until the statement has run. A text
// comoUtf8 leaves to SQLite goes as UTF-16 and SQLite stores its own UTF-8 of it: the stored
// bytes are those of the Qt driver either way.
int bindText(sqlite3_stmt* stmt, int i, QStringView s, QByteArray* utf8) {
    if (s.isNull()) return sqlite3_bind_null(stmt, i + 1);
    if (utf8 && comoUtf8(s, *utf8))
        return sqlite3_bind_text(stmt, i + 1, utf8->constData(), int(utf8->size()), SQLITE_STATIC);
    return sqlite3_bind_text16(stmt, i + 1, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

int bindValue(sqlite3_stmt* stmt, int i, const QVariant& v, QByteArray* utf8 = nullptr) {
    if (v.isNull()) return sqlite3_bind_null(stmt, i + 1);  // an empty value too
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const auto* b = static_cast<const QByteArray*>(v.constData());
        if (b->isNull()) return sqlite3_bind_null(stmt, i + 1);
        return sqlite3_bind_blob(stmt, i + 1, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(stmt, i + 1, v.toInt());
    case QMetaType::Double: return sqlite3_bind_double(stmt, i + 1, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
    case QMetaType::QString: return bindText(stmt, i, *static_cast<const QString*>(v.constData()), utf8);
    default: {
        const QString s = v.toString();
        return sqlite3_bind_text16(stmt, i + 1, s.unicode(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

void bindAll(sqlite3_stmt* stmt, std::span<const QVariant> values) {
    sqlite3* h = sqlite3_db_handle(stmt);
    if (sqlite3_bind_parameter_count(stmt) != int(values.size()))
        throw translateError(QSqlError(QStringLiteral("Parameter count mismatch"), QString(), QSqlError::StatementError));
    for (int i = 0; i < int(values.size()); ++i) {
        const int rc = bindValue(stmt, i, values[i]);
        if (rc != SQLITE_OK) throw sqliteError(h, "Unable to bind parameters", rc);
    }
}

// One step; SQLITE_ROW or SQLITE_DONE, or the failure as db::Error with the statement reset.
int step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
    sqlite3* h = sqlite3_db_handle(stmt);
    if (rc == SQLITE_CONSTRAINT || rc == SQLITE_ERROR) {
        // The statement's own complaint comes with its reset.
        rc = sqlite3_reset(stmt);
        throw sqliteError(h, "Unable to fetch row", rc);
    }
    const Error e = sqliteError(h, "Unable to fetch row", rc);
    sqlite3_reset(stmt);
    throw e;
}

}  // namespace

Insercion::Insercion(Database& db, const QString& tableName, const QStringList& fields) : db_(db) {
    const TableDef& t = db_.table(tableName);
    QStringList cols, marks;
    for (const QString& name : fields) {
        const FieldDef* f = t.field(name);
        if (!f) throw Error(ErrorCode::UnknownName, QString("No se encuentra el campo '%1'.").arg(name));
        fields_ << f;
        cols << quoteName(f->name);
        marks << "?";
    }
    stored_.resize(size_t(fields_.size()));
    asItIs_.resize(size_t(fields_.size()));
    utf8_.resize(size_t(fields_.size()));
    stmt_ = prepareStatement(db_.db_, QString("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(quoteName(t.name), cols.join(", "), marks.join(", ")));
}

Insercion::~Insercion() { sqlite3_finalize(stmt_); }

namespace {

// True when a value binds for a field of this kind as it is, because what toStored and
// bindable make of it binds the same: nothing, a text for a text field, a number for a
// number field, a 32-bit whole number for a whole-number field.
bool asItIs(const FieldDef& f, const QVariant& v) {
    if (v.isNull()) return true;  // an empty value too
    switch (v.typeId()) {
    case QMetaType::QString: return f.kind == Kind::Text;
    case QMetaType::Double: return f.kind == Kind::Double;
    case QMetaType::Int: return f.kind == Kind::Integer || f.kind == Kind::Byte;
    default: return false;
    }
}

}  // namespace

qint64 Insercion::add(std::span<const QVariant> values) {
    if (int(values.size()) != fields_.size())
        throw translateError(QSqlError(QStringLiteral("Parameter count mismatch"), QString(), QSqlError::StatementError));
    // Every value is converted before any is bound, so that a refused one fails the row whole.
    const size_t n = values.size();
    momentos_.clear();  // what the places hold is no longer the moments converted last
    for (size_t i = 0; i < n; ++i) {
        const FieldDef& f = *std::as_const(fields_)[qsizetype(i)];
        asItIs_[i] = asItIs(f, values[i]);
        if (!asItIs_[i]) stored_[i] = bindable(Database::toStored(f, values[i]));
    }
    return escribir([&](int i) {
        return bindValue(stmt_, i, asItIs_[size_t(i)] ? values[size_t(i)] : stored_[size_t(i)], &utf8_[size_t(i)]);
    });
}

namespace {

// The value as add() takes it in a QVariant.
QVariant comoVariant(const Insercion::Valor& v) {
    if (const auto* t = std::get_if<QStringView>(&v)) return t->toString();
    if (const auto* e = std::get_if<int>(&v)) return *e;
    if (const auto* r = std::get_if<double>(&v)) return *r;
    if (const auto* m = std::get_if<QDateTime>(&v)) return *m;
    return QVariant();
}

// True when a value binds for a field of this kind as it is (as asItIs tells for a QVariant):
// nothing, a text for a text field, a number for a number field, a whole number for a
// whole-number field.
bool asItIs(const FieldDef& f, const Insercion::Valor& v) {
    switch (v.index()) {
    case 0: return true;
    case 1: return f.kind == Kind::Text;
    case 2: return f.kind == Kind::Integer || f.kind == Kind::Byte;
    case 3: return f.kind == Kind::Double;
    default: return false;
    }
}

}  // namespace

qint64 Insercion::add(std::span<const Valor> values) {
    if (int(values.size()) != fields_.size())
        throw translateError(QSqlError(QStringLiteral("Parameter count mismatch"), QString(), QSqlError::StatementError));
    const size_t n = values.size();
    if (momentos_.size() < n) momentos_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const FieldDef& f = *std::as_const(fields_)[qsizetype(i)];
        asItIs_[i] = asItIs(f, values[i]);
        if (asItIs_[i]) continue;
        // The rows of one write often share a moment: one whose date and time (all that its
        // stored text holds) are those converted last in this place is not converted again.
        const auto* momento = std::get_if<QDateTime>(&values[i]);
        const QDateTime& anterior = momentos_[i];
        if (momento && momento->isValid() && anterior.isValid() && momento->date() == anterior.date() &&
            momento->time() == anterior.time())
            continue;
        stored_[i] = bindable(Database::toStored(f, comoVariant(values[i])));
        momentos_[i] = momento ? *momento : QDateTime();
    }
    return escribir([&](int i) {
        const Valor& v = values[size_t(i)];
        if (!asItIs_[size_t(i)]) return bindValue(stmt_, i, stored_[size_t(i)], &utf8_[size_t(i)]);
        switch (v.index()) {
        case 1: return bindText(stmt_, i, std::get<QStringView>(v), &utf8_[size_t(i)]);
        case 2: return sqlite3_bind_int(stmt_, i + 1, std::get<int>(v));
        case 3: return sqlite3_bind_double(stmt_, i + 1, std::get<double>(v));
        default: return sqlite3_bind_null(stmt_, i + 1);
        }
    });
}

template <typename Enlazar>
qint64 Insercion::escribir(Enlazar enlazar) {
    // What the current reading holds is let go at the first row; each row after it changes the
    // connection's count of changes, which a reading checks before it answers from memory.
    if (!written_) db_.olvidar();
    written_ = true;
    sqlite3* h = sqlite3_db_handle(stmt_);
    for (int i = 0; i < int(fields_.size()); ++i) {
        const int rc = enlazar(i);
        if (rc != SQLITE_OK) throw sqliteError(h, "Unable to bind parameters", rc);
    }
    step(stmt_);
    sqlite3_reset(stmt_);
    return sqlite3_last_insert_rowid(h);
}

Consulta::Consulta(const Database& db, const QString& tmpl, const QVariantList& params) : db_(db) {
    stmt_ = prepareStatement(db_.db_, db_.sql(tmpl));
    try {
        QVector<QVariant> values;
        values.reserve(params.size());
        for (const QVariant& p : params) values << bindable(p);
        bindAll(stmt_, values);
    } catch (...) {
        sqlite3_finalize(stmt_);
        throw;
    }
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i)
        names_ << QString(static_cast<const QChar*>(sqlite3_column_name16(stmt_, i))).remove(QLatin1Char('"'));
}

Consulta::~Consulta() { sqlite3_finalize(stmt_); }

int Consulta::column(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (sameName(names_[i], name)) return i;
    return -1;
}

bool Consulta::next() { return step(stmt_) == SQLITE_ROW; }

QVariant Consulta::value(int i) const {
    switch (type(i)) {
    case Type::Blob:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)), sqlite3_column_bytes(stmt_, i));
    case Type::Integer: return qlonglong(integer(i));
    case Type::Real: return real(i);
    case Type::Null: return QVariant(QMetaType::fromType<QString>());
    case Type::Text: break;
    }
    return text(i);
}

bool Consulta::isNull(int i) const { return type(i) == Type::Null; }

Consulta::Type Consulta::type(int i) const {
    if (i < 0 || i >= names_.size()) return Type::Null;
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_NULL: return Type::Null;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Text;
    }
}

qint64 Consulta::integer(int i) const { return sqlite3_column_int64(stmt_, i); }

double Consulta::real(int i) const { return sqlite3_column_double(stmt_, i); }

namespace {

// The text `utf8` (n bytes) written in UTF-16 into `out`, which has room for n code units;
// answers the code units written. It answers -1 for bytes that are not well-formed UTF-8 or
// that hold U+FFFE or U+FFFF: where SQLite's own conversion reads such bytes in its own way,
// the caller leaves the text to it.
qsizetype utf8AUtf16(const unsigned char* utf8, qsizetype n, char16_t* out) {
    const unsigned char* p = utf8;
    const unsigned char* const fin = utf8 + n;
    char16_t* o = out;
    const auto sigue = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    while (p < fin) {
        const unsigned c = *p;
        if (c < 0x80) {
            *o++ = char16_t(c);
            ++p;
        } else if (c < 0xC2) {
            return -1;  // a continuation byte out of place, or the lead of an overlong form
        } else if (c < 0xE0) {
            if (fin - p < 2 || !sigue(p[1])) return -1;
            *o++ = char16_t(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (c < 0xF0) {
            if (fin - p < 3 || !sigue(p[1]) || !sigue(p[2])) return -1;
            const unsigned u = ((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF) || u >= 0xFFFE) return -1;
            *o++ = char16_t(u);
            p += 3;
        } else if (c < 0xF5) {
            if (fin - p < 4 || !sigue(p[1]) || !sigue(p[2]) || !sigue(p[3])) return -1;
            const unsigned u = ((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            if (u < 0x10000 || u > 0x10FFFF) return -1;
            *o++ = char16_t(0xD800 + ((u - 0x10000) >> 10));
            *o++ = char16_t(0xDC00 + ((u - 0x10000) & 0x3FF));
            p += 4;
        } else {
            return -1;
        }
    }
    return o - out;
}

}  // namespace

QString Consulta::text(int i) const {
    // The file's own UTF-8 turned into UTF-16 once, straight into the text. Bytes that are not
    // well-formed UTF-8 (a file may come from anywhere) are read as SQLite turns them into
    // UTF-16, as the Qt driver reads every text, so that every text reads the same either way.
    const auto* bytes = sqlite3_column_text(stmt_, i);
    const int n = sqlite3_column_bytes(stmt_, i);
    QString texto(n, Qt::Uninitialized);
    const qsizetype escritas = utf8AUtf16(bytes, n, reinterpret_cast<char16_t*>(texto.data()));
    if (escritas >= 0) {
        texto.truncate(escritas);
        return texto;
    }
    const auto* utf16 = static_cast<const QChar*>(sqlite3_column_text16(stmt_, i));
    return QString(utf16, sqlite3_column_bytes16(stmt_, i) / qsizetype(sizeof(QChar)));
}

}  // namespace db
