/*
 * Keeps the process-wide prompts pointer that current() consults, and implements the scripted
 * prompts on top of it. A ScriptedPrompts saves whatever was installed when it is built and puts
 * it back when destroyed, so nested instances must be destroyed in reverse order. Every call is
 * appended to calls_. The calls that ask something take their answer from their own queue through
 * answerFrom, while message and beep are recorded as already answered.
 */
#include "platform/prompts/scripted_prompts.h"

namespace prompts {

namespace {
// Null means current() hands out its own QtPrompts.
Prompts* g_current = nullptr;
}

Prompts* installedPrompts() { return g_current; }
void installPrompts(Prompts* p) { g_current = p; }

ScriptedPrompts::ScriptedPrompts() {
    // Saved before installing, so that destruction restores a test's outer prompts rather than
    // always going back to QtPrompts.
    previous_ = installedPrompts();
    setCurrent(this);
}

ScriptedPrompts::~ScriptedPrompts() { setCurrent(previous_); }

QStringList ScriptedPrompts::texts(PromptCall::Kind kind) const {
    QStringList out;
    for (const auto& c : calls_)
        if (c.kind == kind) out << c.text;
    return out;
}

// Messages and beeps need no answer and never count; any other call counts if its queue was empty
// when it came.
int ScriptedPrompts::unanswered() const {
    int n = 0;
    for (const auto& c : calls_)
        if (!c.answered && c.kind != PromptCall::Kind::Message && c.kind != PromptCall::Kind::Beep) ++n;
    return n;
}

void ScriptedPrompts::clear() {
    calls_.clear();
    buttons_.clear();
    texts_.clear();
    files_.clear();
    fonts_.clear();
    colors_.clear();
}

void ScriptedPrompts::message(const QString& text, const QString& title, Icon icon) {
    calls_.push_back({PromptCall::Kind::Message, text, title.isEmpty() ? kProgramTitle : title, Buttons::Ok,
                      Button::Ok, icon, true});
}

namespace {

// Records a call and answers it from its queue; with the queue empty the call takes
// `otherwise` and stays marked unanswered.
template <class T>
T answerFrom(QVector<PromptCall>& calls, PromptCall call, QQueue<T>& queue, T otherwise) {
    // The call is taken by value so that it can be marked answered before it is stored.
    if (!queue.isEmpty()) {
        otherwise = queue.dequeue();
        call.answered = true;
    }
    calls.push_back(call);
    return otherwise;
}

PromptCall dialogCall(PromptCall::Kind kind, const QString& text, const QString& title) {
    return PromptCall{kind, text, title, Buttons::OkCancel, Button::Ok, Icon::None, false};
}

}  // namespace

Button ScriptedPrompts::ask(const QString& text, const QString& title, Buttons buttons, Button defaultButton,
                            Icon icon) {
    return answerFrom(calls_, PromptCall{PromptCall::Kind::Ask, text, title, buttons, defaultButton, icon, false},
                      buttons_, defaultButton);
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title, const QString& defaultText) {
    return answerFrom(calls_, dialogCall(PromptCall::Kind::Input, prompt, title), texts_, QString());
}

QString ScriptedPrompts::openFile(const QString& title, const QString& folder, const QString& filter) {
    // The recorded text is the folder; the filter is not kept.
    return answerFrom(calls_, dialogCall(PromptCall::Kind::OpenFile, folder, title), files_, QString());
}

QString ScriptedPrompts::saveFile(const QString& title, const QString& proposedPath, const QString& filter,
                                  bool replaces) {
    PromptCall call = dialogCall(PromptCall::Kind::SaveFile, proposedPath, title);
    call.replaces = replaces;
    return answerFrom(calls_, call, files_, QString());
}

std::optional<FontChoice> ScriptedPrompts::chooseFont(const QFont& initial, const QColor& initialColor,
                                                      const QString& title) {
    // The recorded text is the initial family. A queued answer with an invalid colour takes
    // initialColor, so answerFont(f) alone leaves the colour as it was; a queued nullopt stays
    // nullopt, as a cancel.
    auto r = answerFrom(calls_, dialogCall(PromptCall::Kind::Font, initial.family(), title), fonts_,
                        std::optional<FontChoice>());
    if (r && !r->color.isValid()) r->color = initialColor;
    return r;
}

std::optional<QColor> ScriptedPrompts::chooseColor(const QColor& initial, const QString& title) {
    // Recorded under the initial colour's name, such as "#ff0000" for red.
    return answerFrom(calls_, dialogCall(PromptCall::Kind::Color, initial.name(), title), colors_,
                      std::optional<QColor>());
}

void ScriptedPrompts::beep() { calls_.push_back({PromptCall::Kind::Beep, {}, {}, Buttons::Ok, Button::Ok, Icon::None, true}); }

}  // namespace prompts
