/*
 * Finds a row's fields by name with a linear scan, where the first matching name wins, and reads
 * their values as text, numbers, Yes/No or dates. Each reader goes through value(), so an unknown
 * name throws. Dates are stored as text and read back from that form or looser ones.
 */
#include "platform/db/record.h"

#include "platform/db/error.h"
#include "platform/db/schema.h"

namespace db {

int Record::indexOf(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (sameName(names_[i], name)) return i;
    return -1;
}

QVariant Record::value(const QString& name) const {
    int i = indexOf(name);
    if (i < 0) throw Error(ErrorCode::UnknownName, QString("Elemento no encontrado en esta colección: %1").arg(name));
    return values_[i];
}

// A new field goes at the end, spelled as given; an existing one keeps its place and spelling.
void Record::set(const QString& name, const QVariant& v) {
    int i = indexOf(name);
    if (i < 0) {
        names_ << name;
        values_ << v;
    } else {
        values_[i] = v;
    }
}

bool Record::isNull(const QString& name) const {
    const QVariant v = value(name);
    return !v.isValid() || v.isNull();
}

QString Record::text(const QString& name) const {
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

int Record::integer(const QString& name) const {
    const QVariant v = value(name);
    return v.isNull() ? 0 : v.toInt();
}

double Record::number(const QString& name) const {
    const QVariant v = value(name);
    return v.isNull() ? 0.0 : v.toDouble();
}

// A bool value is taken as it is; any other value is true when its number is non-zero, so the text
// "-1" gives true and "abc", which converts to 0, gives false.
bool Record::yes(const QString& name) const {
    const QVariant v = value(name);
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return v.toDouble() != 0.0;
}

QDateTime Record::date(const QString& name) const { return dateFromStored(value(name)); }

QString dateToStored(const QDateTime& dt) { return dt.toString("yyyy-MM-dd HH:mm:ss"); }

// Tries the stored form, then ISO 8601, then a bare date read as midnight of that day; text that
// none of these read gives an invalid QDateTime.
QDateTime dateFromStored(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString();
    QDateTime dt = QDateTime::fromString(s, "yyyy-MM-dd HH:mm:ss");
    if (!dt.isValid()) dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid()) {
        QDate d = QDate::fromString(s, "yyyy-MM-dd");
        if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

}  // namespace db
