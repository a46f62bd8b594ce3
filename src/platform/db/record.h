#pragma once
// One row as read from the database: field names in order with their values. Fields are
// found by name without regard to letter case and trailing blanks.

#include <QDateTime>
#include <QStringList>
#include <QVariant>

namespace db {

class Record {
public:
    Record() = default;
    Record(QStringList names, QVariantList values) : names_(std::move(names)), values_(std::move(values)) {}

    int count() const { return names_.size(); }
    const QStringList& names() const { return names_; }
    const QVariantList& values() const { return values_; }
    int indexOf(const QString& name) const;   // -1 when absent
    bool contains(const QString& name) const { return indexOf(name) >= 0; }

    // Throws db::Error (UnknownName) for a field the row does not have.
    QVariant value(const QString& name) const;
    QVariant value(int i) const { return values_.value(i); }
    void set(const QString& name, const QVariant& v);   // adds the field when absent

    bool isNull(const QString& name) const;
    QString text(const QString& name) const;      // null gives an empty text
    int integer(const QString& name) const;       // null gives 0
    double number(const QString& name) const;     // null gives 0
    bool yes(const QString& name) const;          // Yes/No: any non-zero value is true
    QDateTime date(const QString& name) const;    // invalid when null or unreadable

private:
    QStringList names_;
    QVariantList values_;
};

// The text form in which Date/Time values are stored.
QString dateToStored(const QDateTime& dt);
QDateTime dateFromStored(const QVariant& v);

}  // namespace db
