/*
 * Finds layouts by the lower-cased bare file name, looks up formula values, and defines the one
 * value order used to select, sort and group report rows. Empty values sort first, two numbers
 * compare as doubles, and every other pair compares as text in the database's order.
 */
#include "platform/report/layout.h"

#include "platform/db/orden_espanol.h"

namespace report {

QString ReportData::formula(const QString& name) const {
    for (const Formula& f : formulas)
        if (QString::compare(f.name.trimmed(), name.trimmed(), Qt::CaseInsensitive) == 0) return f.value;
    return {};
}

QString Registry::bareName(const QString& reportFile) {
    const QString t = reportFile.trimmed();
    // lastIndexOf gives -1 when there is no separator, and mid(0) then keeps the whole name;
    // "C:\a/B.RPT" gives "B.RPT".
    const int cut = std::max(t.lastIndexOf(QLatin1Char('/')), t.lastIndexOf(QLatin1Char('\\')));
    return t.mid(cut + 1);
}

void Registry::add(Layout layout) {
    // The key is lower-cased, so a layout added under another case of a name replaces the earlier
    // one.
    const QString key = bareName(layout.fileName).toLower();
    layouts_.insert(key, std::move(layout));
}

const Layout* Registry::find(const QString& reportFile) const {
    const QString key = bareName(reportFile).toLower();
    // A path that ends in a separator has an empty bare name and finds nothing.
    if (key.isEmpty()) return nullptr;
    auto it = layouts_.constFind(key);
    return it == layouts_.constEnd() ? nullptr : &it.value();
}

QStringList Registry::names() const {
    QStringList r;
    // Names come back as registered, in the order of their lower-cased keys.
    for (const Layout& l : layouts_) r << l.fileName;
    return r;
}

Registry& generalRegistry() {
    static Registry registry;
    return registry;
}

bool esNumero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    // A boolean counts as a number, so true compares as 1.
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

int compararValores(const QVariant& a, const QVariant& b) {
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    // An empty value sorts before any other, and two empty values are equal.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    if (esNumero(a) && esNumero(b)) {
        // Numbers compare as doubles, so an Int 2 and a Double 2.0 fall in one group.
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // A number paired with a text compares as text.
    return db::compareText(a.toString(), b.toString());
}

}  // namespace report
