#include "platform/db/orden_espanol.h"

#include <QChar>
#include <QString>
#include <algorithm>

namespace db {

namespace {

// The weights of one character: the letter it sorts as, and its accent.
struct Peso {
    uint primario;
    uint secundario;
};

Peso pesoDe(QChar c) {
    const char16_t u = QChar::toLower(c.unicode());
    if (u < 0x80) return {uint(u) * 2u, 0u};
    // "ñ" is a letter of its own, right after "n".
    if (u == 0x00F1) return {uint('n') * 2u + 1u, 0u};
    const QString partes = QChar(u).decomposition();
    if (!partes.isEmpty() && partes.at(0).unicode() < 0x80 && QChar(u).decompositionTag() == QChar::Canonical)
        return {uint(QChar::toLower(partes.at(0).unicode())) * 2u, partes.size() > 1 ? uint(partes.at(1).unicode()) : 1u};
    return {uint(u) * 2u, 0u};
}

}  // namespace

int compareText(QStringView a, QStringView b) {
    // Letters first; only words made of the same letters are told apart by their accents.
    int acentos = 0;
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const Peso x = pesoDe(a.at(i));
        const Peso y = pesoDe(b.at(i));
        if (x.primario != y.primario) return x.primario < y.primario ? -1 : 1;
        if (acentos == 0 && x.secundario != y.secundario) acentos = x.secundario < y.secundario ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return acentos;
}

void sortTexts(QStringList& textos) {
    std::stable_sort(textos.begin(), textos.end(), [](const QString& a, const QString& b) { return compareText(a, b) < 0; });
}

int compararUtf8(void*, int na, const void* a, int nb, const void* b) {
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    bool ascii = true;
    for (int i = 0; i < na && ascii; ++i) ascii = pa[i] < 0x80;
    for (int i = 0; i < nb && ascii; ++i) ascii = pb[i] < 0x80;
    if (ascii) {
        // Plain ASCII text, the common case, compared without making strings.
        const int n = na < nb ? na : nb;
        for (int i = 0; i < n; ++i) {
            const int x = (pa[i] >= 'A' && pa[i] <= 'Z') ? pa[i] + 32 : pa[i];
            const int y = (pb[i] >= 'A' && pb[i] <= 'Z') ? pb[i] + 32 : pb[i];
            if (x != y) return x - y;
        }
        return na - nb;
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(a), na);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(b), nb);
    return compareText(sa, sb);
}

}  // namespace db
