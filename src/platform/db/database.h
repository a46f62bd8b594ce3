#pragma once
// Access to one database file over SQLite, with the habits the program relies on:
//  - names of tables, fields and indexes are resolved through the layout (Schema) without
//    regard to letter case and trailing blanks; SQL names them by placeholders:
//      {Table}        the table, quoted
//      {Table.Field}  the field with its table, quoted
//      {Table:Field}  the field alone, quoted (column lists, SET clauses)
//  - every value is bound as a parameter;
//  - text compares and sorts by the Spanish collation, without regard to letter case
//    (collation.h);
//  - a single-row write that breaks the layout (duplicate key, text over size, number out
//    of range, empty key) fails with db::Error; a many-row statement (execMany) leaves such
//    rows out and stores the rest;
//  - "stored order" is insertion order;
//  - opening never creates a file and never writes to it: a file that is not a database of
//    the layout asked for (a table missing, or any trigger or view, which the layout has
//    none of) is refused as it is, and a file only read is opened read-only;
//  - every connection runs with triggers and views switched off, SQLite's defensive mode on
//    and trusted_schema off (collation.h), so nothing a file brings besides its rows runs;
//  - every write goes through a rollback journal on disk, so a kill at any moment leaves
//    the file as it was before the transaction or as it is after it;
//  - what SQLite reports comes out as a db::Error with a Spanish text, never SQLite's own
//    words or the statement.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/db/error.h"
#include "platform/db/record.h"
#include "platform/db/schema.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Recordset;

class Database {
public:
    // Shared: read and write beside other users. Exclusive: read and write with the file
    // locked for this connection alone; when the file or its folder cannot be written it is
    // opened for reading only (readOnly() tells). ReadOnly: a file the caller only reads
    // (an import source): no lock is taken for writing and nothing is ever written.
    enum class Mode { Shared, Exclusive, ReadOnly };
    // What the open checks besides the file's header and tables: Whole runs SQLite's quick
    // check over every page, a cost that grows with the file; Later leaves it to the caller,
    // who runs intact() when it suits it (damage met before that comes out of the read that
    // meets it as Error(Damaged)).
    enum class Check { Whole, Later };

    // Opens an existing file holding every table of the layout. Throws Error: FileNotFound
    // (saying why where the system tells: a name or a path too long, a folder that may not be
    // entered); WrongFile (empty, without one of the layout's tables, or with a trigger or
    // view); Damaged (not a database or, with Check::Whole, failing its quick check); Locked
    // (busy; a path longer than SQLite opens; shared, the file or its folder cannot be written,
    // see whyNotWritable; in any mode, a write to the file was cut off and its journal cannot be
    // put back because the file or its folder cannot be written).
    // The file is left as it was whatever the answer.
    static std::unique_ptr<Database> open(const QString& path, const Schema& schema, Mode mode = Mode::Shared,
                                          Check check = Check::Whole);
    // Creates a new file holding every table of the layout, in layout order. Throws when the
    // file already exists or cannot be made, saying why (whyNotCreatable). ":memory:" makes
    // the database in memory, with no file.
    static std::unique_ptr<Database> create(const QString& path, const Schema& schema);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const Schema& schema() const { return schema_; }
    const QString& path() const { return path_; }
    Mode mode() const { return mode_; }
    // True when the connection cannot write: opened ReadOnly, or Exclusive on a file or
    // folder that cannot be written.
    bool readOnly() const { return readOnly_; }

    // The layout's table; throws Error(UnknownName) for a name the layout lacks.
    const TableDef& table(const QString& name) const;

    // The statement with its placeholders resolved.
    QString sql(const QString& tmpl) const;

    // Runs one statement; a refused row fails the whole statement. Answers the rows changed.
    int exec(const QString& tmpl, const QVariantList& params = {});
    // Runs an INSERT or UPDATE over many rows, leaving out the rows the layout refuses.
    int execMany(const QString& tmpl, const QVariantList& params = {});
    QVector<Record> select(const QString& tmpl, const QVariantList& params = {}) const;
    std::optional<Record> selectOne(const QString& tmpl, const QVariantList& params = {}) const;
    QVariant scalar(const QString& tmpl, const QVariantList& params = {}) const;

    // Adds one row; values are converted to their fields' kinds. Fails on any refusal.
    void insert(const QString& table, const Record& values);
    // Rows of a table in stored order.
    QVector<Record> rows(const QString& table) const;
    int rowCount(const QString& table) const;

    // A table opened directly, optionally ordered by one of its indexes (for Seek).
    std::unique_ptr<Recordset> openTable(const QString& table, const QString& index = {});

    // Transactions nest; an inner rollback undoes the inner work only.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

    // The file passes SQLite's quick check; `why` gets the first complaint otherwise.
    bool quickCheck(QString* why = nullptr) const;
    // The same, telling damage from a check that cannot run: false when the file is damaged
    // (`why` gets the first complaint); a check that cannot run now (the file busy with
    // another user) throws its Error.
    bool intact(QString* why = nullptr) const;
    // Grows with every row the connection changes; recordsets use it to notice changes.
    qint64 changeCount() const;

    QSqlDatabase connection() const { return db_; }

    // While at least one Lectura of this database lives, select and selectOne answer a
    // statement read before with the same values from memory, until anything is written
    // through this connection (or a transaction is rolled back): one user action then reads
    // each catalogue row once, however many boxes name it. The rows stay for the next reading
    // when nothing has been written to the file meanwhile, by this connection or any other.
    void empezarLectura() const;
    void acabarLectura() const;

    // A value converted to what a field of the given kind stores: a Currency the value's
    // figures rounded to four decimals, halves away from zero. Throws TypeMismatch.
    static QVariant toStored(const FieldDef& f, const QVariant& v);
    // A stored value as the program reads a field of that kind.
    static QVariant fromStored(const FieldDef& f, const QVariant& v);

private:
    friend class Insercion;
    friend class Consulta;
    Database(QString path, const Schema& schema, Mode mode);
    void connect(bool mustExist, bool readOnly = false);
    QSqlQuery run(const QString& sql, const QVariantList& params) const;
    // The same, through a statement prepared once and kept for the connection's life; the
    // caller finishes the query when it has read what it needs.
    std::shared_ptr<QSqlQuery> runCached(const QString& sql, const QVariantList& params) const;
    QVector<Record> selectRows(const QString& tmpl, const QVariantList& params) const;
    // Forgets what the current reading holds.
    void olvidar() const;

    struct Memoria;
    std::unique_ptr<Memoria> mem_;

    QString path_;
    Schema schema_;
    Mode mode_;
    QString connName_;
    QSqlDatabase db_;
    int depth_ = 0;
    bool readOnly_ = false;
};

// Begins a transaction and rolls it back when it goes out of scope uncommitted.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction() {
        if (!done_) {
            try {
                db_.rollback();
            } catch (...) {
            }
        }
    }
    void commit() {
        db_.commit();
        done_ = true;
    }
    void rollback() {
        db_.rollback();
        done_ = true;
    }

private:
    Database& db_;
    bool done_ = false;
};

// Reads repeated within one user action answered from memory (see Database::empezarLectura).
class Lectura {
public:
    explicit Lectura(const Database& db) : db_(db) { db_.empezarLectura(); }
    ~Lectura() { db_.acabarLectura(); }
    Lectura(const Lectura&) = delete;
    Lectura& operator=(const Lectura&) = delete;

private:
    const Database& db_;
};

// One INSERT into one table, prepared once and run for many rows with the values bound by
// position: the fields are resolved once, each row's values are converted to their fields'
// kinds as insert converts them and stored exactly as insert stores them, and a refused row
// fails with the same db::Error. The caller runs the rows in one transaction.
class Insercion {
public:
    Insercion(Database& db, const QString& table, const QStringList& fields);
    ~Insercion();
    Insercion(const Insercion&) = delete;
    Insercion& operator=(const Insercion&) = delete;

    // Adds one row: one value per field, in the order the fields were given. Answers the new
    // row's place in stored order (its rowid).
    qint64 add(std::span<const QVariant> values);

    // A value given in its own type rather than in a QVariant: nothing, a text (a view of the
    // caller's, which must outlive the add), a 32-bit whole number, a number or a moment.
    using Valor = std::variant<std::monostate, QStringView, int, double, QDateTime>;
    // The same for a row given so: each value is stored exactly as add() stores it given in a
    // QVariant (a null text as a null QString), and a refused one fails the row the same way.
    qint64 add(std::span<const Valor> values);

private:
    // Binds place by place with `enlazar` (the converted values), runs the insert and answers
    // the new row's rowid.
    template <typename Enlazar>
    qint64 escribir(Enlazar enlazar);

    Database& db_;
    QVector<const FieldDef*> fields_;
    std::vector<QVariant> stored_;   // each value converted to its field's kind, when it needs it
    std::vector<char> asItIs_;       // each value bound as given, needing no conversion
    std::vector<QByteArray> utf8_;   // each value's text in UTF-8 while the row is written
    std::vector<QDateTime> momentos_;  // the moment each place converted last, for the next row
    bool written_ = false;           // a row has been added
    sqlite3_stmt* stmt_ = nullptr;
};

// A SELECT read one row at a time, each value taken by its column's place, without a Record
// per row: a value is what select gives in that place (a text, a whole number, a number or a
// null text). The statement and its values are written as for select.
//
// A reader of many rows takes each value once in its own type: type() tells what the place
// holds, and integer(), real() and text() give it as value() would inside its QVariant.
class Consulta {
public:
    Consulta(const Database& db, const QString& tmpl, const QVariantList& params = {});
    ~Consulta();
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    // What a place of the current row holds, as SQLite keeps it.
    enum class Type { Null, Integer, Real, Text, Blob };

    // The place of the column of that name (letter case and trailing blanks aside); -1 when
    // the statement gives none.
    int column(const QString& name) const;
    // Moves to the next row; false after the last. Throws db::Error when the read fails.
    bool next();
    // The current row's value in that place; a null text for a place the row lacks.
    QVariant value(int i) const;
    // True when the current row holds nothing (Null) in that place: value() then gives a null
    // text.
    bool isNull(int i) const;
    // What the current row holds in that place; Null for a place the row lacks.
    Type type(int i) const;
    // The value of a place that holds a whole number, a number or a text (by type()), as
    // value() gives it. Asked of a place of another type they give what SQLite makes of it.
    qint64 integer(int i) const;
    double real(int i) const;
    QString text(int i) const;

private:
    const Database& db_;
    QStringList names_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Why the database file at `path` cannot be written beside other users, in a Spanish text
// fit for a message box: the file, or the folder where every write puts its journal, cannot be
// written by this process (root and file attributes as the system judges them). Through a
// symbolic link these are the file the link leads to and that file's folder. The journal is
// named after the file, so a name that leaves no room for the journal's suffix within the
// folder's file system's longest name cannot be written either. Empty when it can be written.
QString whyNotWritable(const QString& path);

// Why no new database file can be made at `path`, in a Spanish text fit for a message box: the
// folder is not there or cannot be written, or the name or the path is too long for the file
// system, for SQLite or for the journal beside the file. Empty when nothing that can be seen
// beforehand stands in the way.
QString whyNotCreatable(const QString& path);

// What SQLite reported, as a code and a Spanish text fit for a message box.
Error translateError(const QSqlError& error);

// A failure SQLite reported on the connection `h` with result `code`, in the words the Qt
// driver would give it (`driverText`, "Unable to fetch row" and the like), so that it comes
// out as the same Error.
Error sqliteError(sqlite3* h, const char* driverText, int code);

}  // namespace db
