#include "platform/text/numeros.h"

#include <cmath>

namespace text {

double redondear(double x) { return std::nearbyint(x); }

long long redondearEntero(double x) { return static_cast<long long>(std::nearbyint(x)); }

double val(const QString& s) {
    // Blanks, tabs and line feeds are skipped everywhere, as the runtime does.
    QString t;
    for (QChar c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
    if (t.startsWith("&H", Qt::CaseInsensitive) || t.startsWith("&O", Qt::CaseInsensitive)) {
        const int base = t.at(1).toUpper() == 'H' ? 16 : 8;
        long long v = 0;
        int i = 2;
        for (; i < t.size(); ++i) {
            int d = QString(t.at(i)).toInt(nullptr, base);
            bool ok = false;
            d = QString(t.at(i)).toInt(&ok, base);
            if (!ok) break;
            v = v * base + d;
        }
        return static_cast<double>(v);
    }
    int i = 0;
    QString num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
    bool digits = false, dot = false;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            num += c;
            digits = true;
        } else if (c == '.' && !dot) {
            num += c;
            dot = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0.0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        QString ex = "e";
        int j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
        bool expDigits = false;
        while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128) {
            ex += t[j++];
            expDigits = true;
        }
        if (expDigits) num += ex;
    }
    return num.toDouble();
}

QString str(double x) {
    QString s = QString::number(x, 'g', 15);
    if (s.contains('e')) s = QString::number(x, 'G', 15).replace("E+", "E+").replace("e", "E");
    if (s.startsWith("0.")) s = s.mid(1);
    else if (s.startsWith("-0.")) s = "-" + s.mid(2);
    return x < 0 ? s : " " + s;
}

}  // namespace text
