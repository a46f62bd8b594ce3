#pragma once
// Prompts for tests: every call is recorded; answers come from a queue filled by the test.
// A call with no answer queued takes the default button (or an empty text, or nothing) and
// is recorded as unanswered, so a test can tell that something asked unexpectedly.

#include <QQueue>
#include <QVariant>

#include "platform/prompts/prompts.h"

namespace prompts {

struct PromptCall {
    enum class Kind { Message, Ask, Input, OpenFile, SaveFile, Font, Color, Beep };
    Kind kind;
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Button defaultButton = Button::Ok;
    Icon icon = Icon::None;
    bool answered = false;
    bool replaces = false;   // a save dialog that asks before an existing file is chosen
};

class ScriptedPrompts : public Prompts {
public:
    // Installs itself as the current prompts; the previous ones come back when destroyed.
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Answers, used in the order given, each by the next call of its kind.
    void answer(Button b) { buttons_.enqueue(b); }
    void answerText(const QString& t) { texts_.enqueue(t); }
    void answerFile(const QString& path) { files_.enqueue(path); }
    // A font answer; an invalid colour answers the colour the dialog was given.
    void answerFont(std::optional<QFont> f, const QColor& color = {}) {
        fonts_.enqueue(f ? std::optional<FontChoice>(FontChoice{*f, color}) : std::nullopt);
    }
    void answerColor(std::optional<QColor> c) { colors_.enqueue(c); }

    const QVector<PromptCall>& calls() const { return calls_; }
    // The texts of the calls of one kind, in order.
    QStringList texts(PromptCall::Kind kind) const;
    QStringList messages() const { return texts(PromptCall::Kind::Message); }
    QStringList questions() const { return texts(PromptCall::Kind::Ask); }
    int unanswered() const;
    void clear();

    void message(const QString& text, const QString& title, Icon icon) override;
    Button ask(const QString& text, const QString& title, Buttons buttons, Button defaultButton, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& proposedPath, const QString& filter,
                     bool replaces) override;
    std::optional<FontChoice> chooseFont(const QFont& initial, const QColor& initialColor,
                                         const QString& title) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    void beep() override;

private:
    Prompts* previous_ = nullptr;
    QVector<PromptCall> calls_;
    QQueue<Button> buttons_;
    QQueue<QString> texts_;
    QQueue<QString> files_;
    QQueue<std::optional<FontChoice>> fonts_;
    QQueue<std::optional<QColor>> colors_;
};

}  // namespace prompts
