#pragma once
// The program speaks Spanish whatever the system's language: Qt's own dialogs, standard
// buttons, file lists and dates included.

class QCoreApplication;

namespace shell {

// Before the application object exists: makes the system locale Spanish for Qt, so that the
// dates and numbers that Qt writes in the system's format (the file dialog's dates) come out
// Spanish under any LANG or LC_ALL.
void prepararIdioma();

// Once the application object exists: Spanish as the default locale, Qt's Spanish
// translations and the texts they lack or have wrong.
void instalarIdioma(QCoreApplication& app);

}  // namespace shell
