/*
 * Maps the layout's field kinds to SQLite column types and back, and turns each table description
 * into the statements that create it. Every lookup of a table, field or index by name goes through
 * sameName, so "Name " and "NAME" find the same entry. createStatements builds column definitions
 * with quoteName and declaredType, adds a CHECK for each Text size and each ranged kind, and emits
 * one CREATE INDEX per index under the table-prefixed name from sqliteIndexName.
 */
#include "platform/db/schema.h"

#include "platform/db/collation.h"

namespace db {

std::optional<Range> rangeOf(Kind kind) {
    switch (kind) {
    case Kind::Byte: return Range{0, 255};
    case Kind::Integer: return Range{-32768, 32767};
    default: return std::nullopt;
    }
}

// A view, not a copy: names are compared very often (every field found by name in a row).
static QStringView trimmedRight(const QString& s) {
    // Counts back from the end past whitespace, so "Id  " is seen as "Id"; leading blanks still
    // count.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace()) --n;
    return QStringView(s).left(n);
}

bool sameName(const QString& a, const QString& b) {
    return trimmedRight(a).compare(trimmedRight(b), Qt::CaseInsensitive) == 0;
}

QString quoteName(const QString& name) {
    QString n = name;
    // Doubling each quote keeps it inside the identifier: a"b becomes "a""b".
    n.replace('"', "\"\"");
    return '"' + n + '"';
}

QString sqliteIndexName(const QString& table, const QString& index) {
    return table + "." + index;
}

QString kindName(Kind k) {
    switch (k) {
    case Kind::Text: return "TEXT";
    case Kind::YesNo: return "YESNO";
    case Kind::Byte: return "BYTE";
    case Kind::Integer: return "SMALLINT";
    case Kind::Currency: return "CURRENCY";
    case Kind::Double: return "DOUBLE";
    case Kind::DateTime: return "DATETIME";
    }
    // Reached only by a value outside the enumerators, which then reads as TEXT.
    return "TEXT";
}

QString declaredType(const FieldDef& f) {
    if (f.kind == Kind::Text) return QString("TEXT(%1)").arg(f.size);
    return kindName(f.kind);
}

bool parseDeclaredType(const QString& declared, Kind* kind, int* size) {
    // Case and outer blanks are ignored, so " text(12) " is read as TEXT(12); size stays 0 for
    // every kind but Text.
    const QString d = declared.trimmed().toUpper();
    *size = 0;
    // The digits sit between the five characters of "TEXT(" and the closing parenthesis:
    // "TEXT(12)" has 8 characters, so mid(5, 2) gives "12"; when that is not a number the answer
    // is false, with kind already set to Text.
    if (d.startsWith("TEXT(") && d.endsWith(")")) {
        bool ok = false;
        *size = d.mid(5, d.size() - 6).toInt(&ok);
        *kind = Kind::Text;
        return ok;
    }
    for (Kind k : {Kind::YesNo, Kind::Byte, Kind::Integer, Kind::Currency, Kind::Double, Kind::DateTime}) {
        if (d == kindName(k)) {
            *kind = k;
            return true;
        }
    }
    // Unknown text leaves kind as it was.
    return false;
}

int TableDef::fieldIndex(const QString& n) const {
    for (int i = 0; i < fields.size(); ++i)
        if (sameName(fields[i].name, n)) return i;
    return -1;
}

const FieldDef* TableDef::field(const QString& n) const {
    int i = fieldIndex(n);
    return i < 0 ? nullptr : &fields[i];
}

const IndexDef* TableDef::index(const QString& n) const {
    for (const auto& ix : indexes)
        if (sameName(ix.name, n)) return &ix;
    return nullptr;
}

const IndexDef* TableDef::primaryIndex() const {
    for (const auto& ix : indexes)
        if (ix.primary) return &ix;
    return nullptr;
}

const TableDef* Schema::table(const QString& name) const {
    for (const auto& t : tables_)
        if (sameName(t.name, name)) return &t;
    return nullptr;
}

QStringList Schema::createStatements(const TableDef& t) const {
    QStringList cols;
    QStringList checks;
    for (const auto& f : t.fields) {
        QString col = quoteName(f.name) + " " + declaredType(f);
        if (f.key) col += " NOT NULL";
        if (f.kind == Kind::Text) col += QString(" COLLATE ") + kCollation;
        cols << col;
        // Sizes and ranges are checked by the file itself, so that a single-row write
        // over size fails and a many-row statement (run with OR IGNORE) leaves the row out.
        const QString q = quoteName(f.name);
        switch (f.kind) {
        case Kind::Text:
            checks << QString("CONSTRAINT %1 CHECK (length(%2) <= %3)")
                          .arg(quoteName("len_" + f.name), q).arg(f.size);
            break;
        default:
            // Only Byte and Integer get a range check, for example rng_Qty with BETWEEN -32768 AND
            // 32767.
            if (const std::optional<Range> r = rangeOf(f.kind))
                checks << QString("CONSTRAINT %1 CHECK (%2 BETWEEN %3 AND %4)")
                              .arg(quoteName("rng_" + f.name), q)
                              .arg(r->min)
                              .arg(r->max);
            break;
        }
    }
    QStringList out;
    // The checks follow all column definitions, since SQLite takes table constraints only after
    // the columns.
    out << QString("CREATE TABLE %1 (%2)").arg(quoteName(t.name), (cols + checks).join(", "));
    for (const auto& ix : t.indexes) {
        QStringList fs;
        for (const auto& f : ix.fields) fs << quoteName(f);
        // A primary index is written as UNIQUE too; index PrimaryKey of table Orders becomes
        // "Orders.PrimaryKey".
        out << QString("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(ix.unique || ix.primary ? "UNIQUE " : "", quoteName(sqliteIndexName(t.name, ix.name)),
                        quoteName(t.name), fs.join(", "));
    }
    return out;
}

}  // namespace db
