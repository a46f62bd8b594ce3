#pragma once
// Every question, message and standard dialog the program shows goes through Prompts, so
// that tests can script the answers and nothing blocks on the offscreen platform.
// QtPrompts shows real dialogs; ScriptedPrompts answers from a script and records calls.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace prompts {

// The title of the program's own message boxes.
inline const QString kProgramTitle = QStringLiteral("VORTELIN");

enum class Button { Ok, Yes, No, Cancel, Retry };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Question, Information, Warning, Critical };

// What the font dialog answers: the font and the text colour chosen with it.
struct FontChoice {
    QFont font;
    QColor color;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // An OK box. An empty title gives the program's title.
    virtual void message(const QString& text, const QString& title = {}, Icon icon = Icon::None) = 0;
    // A question; `defaultButton` is the button Enter presses.
    virtual Button ask(const QString& text, const QString& title, Buttons buttons, Button defaultButton,
                       Icon icon = Icon::Question) = 0;
    // An input box; an empty text on Cancel.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultText = {}) = 0;
    // File dialogs; `filter` in Qt's form ("MDB (*.mdb *.MDB);;Todos (*.*)"). Empty on cancel.
    // The save dialog asks before an existing file is chosen when it is to be replaced
    // (`replaces`); a caller that adds to an existing file asks nothing.
    virtual QString openFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFile(const QString& title, const QString& proposedPath, const QString& filter,
                             bool replaces = true) = 0;
    // Font dialog, which also chooses the text colour, and colour dialog; nothing on cancel.
    virtual std::optional<FontChoice> chooseFont(const QFont& initial, const QColor& initialColor,
                                                 const QString& title = {}) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial, const QString& title = {}) = 0;
    virtual void beep() = 0;
};

// The prompts the program uses; QtPrompts unless a test set others.
Prompts& current();
// Sets the prompts to use (not owned); nullptr goes back to QtPrompts.
void setCurrent(Prompts* p);

// Shorthand for the commonest box: an OK box without icon under the program's title.
inline void aviso(const QString& text) { current().message(text); }

}  // namespace prompts
