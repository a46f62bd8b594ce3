#pragma once
// The description of a database layout: tables with their fields (name, kind, size, in
// order) and indexes. Every name the program uses is resolved here, without regard to
// letter case and trailing blanks, to the one spelling the file holds.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace db {

enum class Kind { Text, YesNo, Byte, Integer, Currency, Double, DateTime };

// The values a field of the kind may hold, for the kinds whose range the file itself checks
// (Byte, Integer); none for the others.
struct Range {
    int min;
    int max;
};
std::optional<Range> rangeOf(Kind kind);

struct FieldDef {
    QString name;
    Kind kind = Kind::Text;
    int size = 0;          // characters, for Text only
    bool key = false;      // part of the primary key: never empty
};

struct IndexDef {
    QString name;
    QStringList fields;    // in index order, all ascending
    bool primary = false;
    bool unique = false;
};

struct TableDef {
    QString name;
    QVector<FieldDef> fields;
    QVector<IndexDef> indexes;

    int fieldIndex(const QString& name) const;          // -1 when unknown
    const FieldDef* field(const QString& name) const;   // nullptr when unknown
    const IndexDef* index(const QString& name) const;   // nullptr when unknown
    const IndexDef* primaryIndex() const;
};

// Names compare as the file's engine compares them: letter case and trailing blanks do
// not count.
bool sameName(const QString& a, const QString& b);

// The name as it stands in SQL: double-quoted, quotes doubled.
QString quoteName(const QString& name);

// The name SQLite gives an index; SQLite index names are unique per file while the
// layout repeats "PrimaryKey" in every table, so the table name goes in front.
QString sqliteIndexName(const QString& table, const QString& index);

// Declared column type written into the file, one per kind, so that the file describes
// its own layout ("TEXT(12)", "YESNO", "BYTE", "SMALLINT", "CURRENCY", "DOUBLE", "DATETIME").
QString declaredType(const FieldDef& f);
// The reverse, for checking a file against a layout; false when the text is not one of ours.
bool parseDeclaredType(const QString& declared, Kind* kind, int* size);

QString kindName(Kind k);

class Schema {
public:
    Schema() = default;
    explicit Schema(QVector<TableDef> tables) : tables_(std::move(tables)) {}

    void add(TableDef t) { tables_.push_back(std::move(t)); }
    const QVector<TableDef>& tables() const { return tables_; }

    const TableDef* table(const QString& name) const;   // nullptr when unknown

    // The statements that create one table with its fields, checks and indexes.
    QStringList createStatements(const TableDef& t) const;

private:
    QVector<TableDef> tables_;
};

}  // namespace db
