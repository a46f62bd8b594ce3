#pragma once
// A table opened directly, as the program's windows use it: ordered by one of its indexes
// (or in stored order without one), a current row, Seek on the index, moving forward and
// back, and editing, adding and deleting the current row. The recordset always sees the
// table as it is now: a change made by any statement is noticed on the next move.

#include <QVariantList>
#include <QVector>

#include "platform/db/record.h"
#include "platform/db/schema.h"

namespace db {

class Database;

class Recordset {
public:
    Recordset(Database& db, const TableDef& table, const QString& index = {});

    const TableDef& table() const { return table_; }

    // Chooses the index by name ("PrimaryKey", "Segundo", ...); empty for stored order.
    // Moves to the first row.
    void setIndex(const QString& index);
    QString index() const;

    // Seek on the current index: op is "=", ">=", ">", "<=" or "<". Fewer keys than index
    // fields compare on the leading fields only. Text keys compare without regard to case.
    // Answers whether a row was found; when none is, the recordset has no current row.
    bool seek(const QString& op, const QVariantList& keys);
    bool noMatch() const { return noMatch_; }

    bool bof() const;
    bool eof() const;
    // True when the recordset stands on a row that still exists.
    bool hasCurrent() const;
    int recordCount() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // Values of the current row, converted to their fields' kinds (Yes/No as bool,
    // Date/Time as QDateTime, null as an invalid QVariant). Throws NoCurrentRow.
    QVariant value(const QString& field) const;
    Record current() const;
    QString text(const QString& field) const;
    int integer(const QString& field) const;
    double number(const QString& field) const;
    bool yes(const QString& field) const;

    // Editing: edit() or addNew(), then set() the fields, then update(). update() throws
    // db::Error when the row is refused and leaves the recordset in edit mode; cancel()
    // drops the pending edit. After adding, the current row is the one current before.
    void edit();
    void addNew();
    void set(const QString& field, const QVariant& v);
    void update();
    void cancel();
    bool editing() const { return mode_ != EditMode::None; }
    // Deletes the current row; the recordset then has no current row until it moves.
    void remove();

private:
    enum class EditMode { None, Edit, Add };
    void refresh() const;
    QString orderBy() const;
    void ensureCurrent() const;

    Database& db_;
    const TableDef& table_;
    const IndexDef* index_ = nullptr;

    mutable qint64 seenChanges_ = -1;
    mutable QVector<qint64> order_;     // rowids in index order
    qint64 currentRowid_ = 0;          // 0: none
    int pos_ = 0;                      // position hint; -1 before first; order_.size() after last
    bool noMatch_ = false;
    bool deleted_ = false;

    EditMode mode_ = EditMode::None;
    Record buffer_;
};

}  // namespace db
