#pragma once
// Line breaks of the program's multi-line texts (the annotations of a board). The program
// keeps a break as carriage return and line feed, as its multi-line text boxes store it;
// Qt's text editors hold a break as a line feed alone; texts stored by older versions, or
// brought from elsewhere, may hold either, or a carriage return alone. Every reader of such
// a text takes any of the three as one break.

#include <QString>
#include <QStringList>

namespace text {

// The break the program stores: carriage return and line feed.
inline const QString kSaltoLinea = QStringLiteral("\r\n");

// The lines of a text: CR LF, LF alone and CR alone each end one line. A break at the very
// end ends the last line and begins no empty one ("a\r\nb\r\n" has the lines "a" and "b");
// an empty text has no lines; "\r\n" alone is one empty line.
QStringList lineas(const QString& texto);

// The text with every break written as CR LF (what the program stores).
QString conSaltosCrLf(const QString& texto);
// The text with every break written as a line feed alone (what a Qt editor holds).
QString conSaltosLf(const QString& texto);

}  // namespace text
