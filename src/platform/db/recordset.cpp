/*
 * Keeps a cached list of rowids in index order, read again whenever the database's change count
 * differs from the last one seen. The current row is held by its rowid, and pos_ is only a hint
 * into that list, so a refresh that shifts rows finds the row again by search. Every move, seek
 * and read calls refresh() first. Edits gather in buffer_ in stored form and are written by one
 * INSERT or UPDATE in update().
 */
#include "platform/db/recordset.h"

#include "platform/db/database.h"

namespace db {

// setIndex throws for an unknown index name, and otherwise moves to the first row.
Recordset::Recordset(Database& db, const TableDef& table, const QString& index) : db_(db), table_(table) {
    setIndex(index);
}

void Recordset::setIndex(const QString& index) {
    if (index.trimmed().isEmpty()) {
        index_ = nullptr;
    } else {
        index_ = table_.index(index);
        if (!index_)
            throw Error(ErrorCode::UnknownName,
                        QString("'%1' no es un índice de la tabla '%2'.").arg(index, table_.name));
    }
    // The order depends on the index, so the cache must be read again even when the change count
    // has not moved.
    seenChanges_ = -1;
    moveFirst();
}

QString Recordset::index() const { return index_ ? index_->name : QString(); }

// Adds rowid after the index fields so rows with equal keys keep a fixed order; for an index on A
// and B this gives quoted A, quoted B, rowid. seek() splits this text on ", " to reverse each
// part.
QString Recordset::orderBy() const {
    QStringList parts;
    if (index_)
        for (const auto& f : index_->fields) parts << quoteName(table_.field(f)->name);
    parts << "rowid";
    return parts.join(", ");
}

void Recordset::refresh() const {
    const qint64 now = db_.changeCount();
    if (now == seenChanges_) return;
    // A read that fails leaves the order to be read again at the next move, never empty.
    auto rows = db_.select(QString("SELECT rowid FROM %1 ORDER BY %2").arg(quoteName(table_.name), orderBy()));
    order_.clear();
    order_.reserve(rows.size());
    for (const auto& r : rows) order_.push_back(r.value(0).toLongLong());
    seenChanges_ = now;
}

int Recordset::recordCount() const {
    refresh();
    return order_.size();
}

// Finds the position of the current row in the (possibly refreshed) order.
static int positionOf(const QVector<qint64>& order, qint64 rowid, int hint) {
    if (hint >= 0 && hint < order.size() && order[hint] == rowid) return hint;
    return order.indexOf(rowid);
}

bool Recordset::bof() const {
    refresh();
    return order_.isEmpty() || pos_ < 0;
}

bool Recordset::eof() const {
    refresh();
    if (order_.isEmpty() || pos_ >= order_.size()) return true;
    // No current row while not before the first counts as the end, as after a failed seek or a
    // remove.
    if (currentRowid_ == 0 && pos_ >= 0) return true;
    return false;
}

bool Recordset::hasCurrent() const {
    refresh();
    // Checking order_ means a row deleted by any other statement also reads as no current row.
    return currentRowid_ != 0 && !deleted_ && order_.contains(currentRowid_);
}

void Recordset::moveFirst() {
    refresh();
    noMatch_ = false;
    deleted_ = false;
    // An empty table leaves pos_ 0 and rowid 0, so bof() and eof() are both true.
    if (order_.isEmpty()) {
        pos_ = 0;
        currentRowid_ = 0;
        return;
    }
    pos_ = 0;
    currentRowid_ = order_[0];
}

void Recordset::moveLast() {
    refresh();
    noMatch_ = false;
    deleted_ = false;
    if (order_.isEmpty()) {
        pos_ = 0;
        currentRowid_ = 0;
        return;
    }
    pos_ = order_.size() - 1;
    currentRowid_ = order_[pos_];
}

void Recordset::moveNext() {
    refresh();
    // A live current row is found again before stepping: with order [5, 9, 12] at 9 (pos 1), if
    // another statement deletes 5 the order becomes [9, 12], the hint 1 holds 12, indexOf finds 9
    // at 0, and the move lands on 12. After a remove, pos_ already names the follower. Past the
    // end, or after a failed seek, there is nothing to step from.
    if (currentRowid_ != 0 && !deleted_) {
        int p = positionOf(order_, currentRowid_, pos_);
        if (p >= 0) pos_ = p;
        ++pos_;
    } else if (deleted_) {
        // The row after a deleted one stands where the deleted one stood.
        deleted_ = false;
    } else if (pos_ < 0) {
        pos_ = 0;
    } else {
        throw Error(ErrorCode::NoCurrentRow, "No hay ningún registro activo.");
    }
    if (pos_ >= 0 && pos_ < order_.size()) {
        currentRowid_ = order_[pos_];
    } else {
        // Past the last row: pos_ sits at the size and the rowid is 0, so eof() is true.
        pos_ = order_.size();
        currentRowid_ = 0;
    }
}

// Never throws: from past the end pos_ is clamped to the size, so the step lands on the last row;
// after a remove it lands on the row before the deleted one; before the first it stays at -1.
void Recordset::movePrevious() {
    refresh();
    if (currentRowid_ != 0 && !deleted_) {
        int p = positionOf(order_, currentRowid_, pos_);
        if (p >= 0) pos_ = p;
    } else if (pos_ >= order_.size()) {
        pos_ = order_.size();
    }
    deleted_ = false;
    --pos_;
    if (pos_ >= 0 && pos_ < order_.size()) {
        currentRowid_ = order_[pos_];
    } else {
        pos_ = -1;
        currentRowid_ = 0;
    }
}

// The condition is a row-value comparison such as (A, B) >= (?, ?), which SQLite compares field by
// field, so fewer keys compare only the leading fields. Keys go through toStored as set() values
// do.
bool Recordset::seek(const QString& op, const QVariantList& keys) {
    if (!index_) throw Error(ErrorCode::Other, "La operación necesita un índice.");
    if (keys.isEmpty() || keys.size() > index_->fields.size())
        throw Error(ErrorCode::Other, "Número de claves no válido para el índice.");
    // The operator is pasted into the SQL text, so only these five are let through; the key values
    // go as parameters.
    static const QStringList ops{"=", ">=", ">", "<=", "<"};
    if (!ops.contains(op)) throw Error(ErrorCode::Other, "Operador de búsqueda no válido: " + op);
    QStringList lhs, marks;
    QVariantList params;
    for (int i = 0; i < keys.size(); ++i) {
        const FieldDef* f = table_.field(index_->fields[i]);
        lhs << quoteName(f->name);
        marks << "?";
        params << Database::toStored(*f, keys[i]);
    }
    QString cond = QString("(%1) %2 (%3)").arg(lhs.join(", "), op, marks.join(", "));
    // "<" and "<=" find the last row that qualifies, the others the first.
    const bool backwards = op.startsWith('<');
    QStringList ord;
    // DESC goes on rowid too, so for "<" and "<=" the row picked is the last one in the
    // recordset's own order among equal keys.
    for (const auto& part : orderBy().split(", ")) ord << part + (backwards ? " DESC" : "");
    auto found = db_.select(QString("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 LIMIT 1")
                                .arg(quoteName(table_.name), cond, ord.join(", ")),
                            params);
    refresh();
    deleted_ = false;
    if (found.isEmpty()) {
        noMatch_ = true;
        currentRowid_ = 0;
        // With no match, pos_ sits past the end so eof() is true.
        pos_ = order_.size();
        return false;
    }
    noMatch_ = false;
    currentRowid_ = found.first().value(0).toLongLong();
    pos_ = positionOf(order_, currentRowid_, -1);
    return true;
}

void Recordset::ensureCurrent() const {
    refresh();
    if (currentRowid_ == 0 || deleted_ || !order_.contains(currentRowid_))
        throw Error(ErrorCode::NoCurrentRow, "No hay ningún registro activo.");
}

// Reads the row by rowid and rebuilds it in the table's field order, converting each value with
// fromStored.
Record Recordset::current() const {
    ensureCurrent();
    auto rows = db_.select(QString("SELECT * FROM %1 WHERE rowid = ?").arg(quoteName(table_.name)), {currentRowid_});
    // A row deleted after the order was read still gives NoCurrentRow.
    if (rows.isEmpty()) throw Error(ErrorCode::NoCurrentRow, "No hay ningún registro activo.");
    const Record& r = rows.first();
    QVariantList vals;
    QStringList names;
    for (const auto& f : table_.fields) {
        names << f.name;
        vals << Database::fromStored(f, r.value(f.name));
    }
    return Record(names, vals);
}

QVariant Recordset::value(const QString& field) const {
    const FieldDef* f = table_.field(field);
    if (!f) throw Error(ErrorCode::UnknownName, QString("No se encuentra el campo '%1'.").arg(field));
    // Buffered fields are returned in the stored form set() gave them; fields not set are read
    // from the current row.
    if (mode_ != EditMode::None && buffer_.contains(f->name)) return buffer_.value(f->name);
    return current().value(f->name);
}

QString Recordset::text(const QString& field) const {
    QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}
int Recordset::integer(const QString& field) const {
    QVariant v = value(field);
    return v.isNull() ? 0 : v.toInt();
}
double Recordset::number(const QString& field) const {
    QVariant v = value(field);
    return v.isNull() ? 0.0 : v.toDouble();
}
bool Recordset::yes(const QString& field) const {
    QVariant v = value(field);
    return !v.isNull() && v.toDouble() != 0.0;
}

// The buffer starts empty, so update() writes only the fields set() was given.
void Recordset::edit() {
    ensureCurrent();
    mode_ = EditMode::Edit;
    buffer_ = Record();
}

// Needs no current row, and leaves the current row where it was.
void Recordset::addNew() {
    mode_ = EditMode::Add;
    buffer_ = Record();
}

void Recordset::set(const QString& field, const QVariant& v) {
    if (mode_ == EditMode::None) throw Error(ErrorCode::Other, "Operación no válida sin Edit o AddNew.");
    const FieldDef* f = table_.field(field);
    if (!f) throw Error(ErrorCode::UnknownName, QString("No se encuentra el campo '%1'.").arg(field));
    // Stored under the table's spelling of the name, so setting the same field again in other
    // letter case replaces the value instead of adding a field.
    buffer_.set(f->name, Database::toStored(*f, v));
}

// The mode is cleared only after the write returns, so a throwing insert or exec leaves the
// pending edit in place to retry or cancel. An edit with nothing set writes nothing.
void Recordset::update() {
    if (mode_ == EditMode::None) throw Error(ErrorCode::Other, "Operación no válida sin Edit o AddNew.");
    if (mode_ == EditMode::Add) {
        db_.insert(table_.name, buffer_);
    } else {
        ensureCurrent();
        if (buffer_.count() > 0) {
            QStringList sets;
            QVariantList params;
            for (int i = 0; i < buffer_.count(); ++i) {
                sets << quoteName(buffer_.names()[i]) + " = ?";
                params << buffer_.value(i);
            }
            // The rowid fills the last placeholder, after the SET values.
            params << currentRowid_;
            db_.exec(QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoteName(table_.name), sets.join(", ")), params);
        }
    }
    mode_ = EditMode::None;
    buffer_ = Record();
}

void Recordset::cancel() {
    mode_ = EditMode::None;
    buffer_ = Record();
}

// refresh() sees the deletion through the change count, and pos_ keeps its old position, which now
// holds the next row: with [5, 9, 12] at 9, pos 1 becomes 12 in [5, 12], and moveNext() stays
// there.
void Recordset::remove() {
    ensureCurrent();
    db_.exec(QString("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(table_.name)), {currentRowid_});
    refresh();
    // The next move goes to the row that followed the deleted one.
    if (pos_ > order_.size()) pos_ = order_.size();
    currentRowid_ = 0;
    deleted_ = true;
}

}  // namespace db
