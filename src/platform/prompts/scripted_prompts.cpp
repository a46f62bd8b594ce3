#include "platform/prompts/scripted_prompts.h"

namespace prompts {

namespace {
Prompts* g_current = nullptr;
}

Prompts* installedPrompts() { return g_current; }
void installPrompts(Prompts* p) { g_current = p; }

ScriptedPrompts::ScriptedPrompts() {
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

Button ScriptedPrompts::ask(const QString& text, const QString& title, Buttons buttons, Button defaultButton,
                            Icon icon) {
    PromptCall c{PromptCall::Kind::Ask, text, title, buttons, defaultButton, icon, false};
    Button b = defaultButton;
    if (!buttons_.isEmpty()) {
        b = buttons_.dequeue();
        c.answered = true;
    }
    calls_.push_back(c);
    return b;
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title, const QString& defaultText) {
    PromptCall c{PromptCall::Kind::Input, prompt, title, Buttons::OkCancel, Button::Ok, Icon::None, false};
    QString t;
    if (!texts_.isEmpty()) {
        t = texts_.dequeue();
        c.answered = true;
    }
    calls_.push_back(c);
    return t;
}

QString ScriptedPrompts::openFile(const QString& title, const QString& folder, const QString& filter) {
    PromptCall c{PromptCall::Kind::OpenFile, folder, title, Buttons::OkCancel, Button::Ok, Icon::None, false};
    QString t;
    if (!files_.isEmpty()) {
        t = files_.dequeue();
        c.answered = true;
    }
    calls_.push_back(c);
    return t;
}

QString ScriptedPrompts::saveFile(const QString& title, const QString& proposedPath, const QString& filter) {
    PromptCall c{PromptCall::Kind::SaveFile, proposedPath, title, Buttons::OkCancel, Button::Ok, Icon::None, false};
    QString t;
    if (!files_.isEmpty()) {
        t = files_.dequeue();
        c.answered = true;
    }
    calls_.push_back(c);
    return t;
}

std::optional<QFont> ScriptedPrompts::chooseFont(const QFont& initial, const QString& title) {
    PromptCall c{PromptCall::Kind::Font, initial.family(), title, Buttons::OkCancel, Button::Ok, Icon::None, false};
    std::optional<QFont> f;
    if (!fonts_.isEmpty()) {
        f = fonts_.dequeue();
        c.answered = true;
    }
    calls_.push_back(c);
    return f;
}

std::optional<QColor> ScriptedPrompts::chooseColor(const QColor& initial, const QString& title) {
    PromptCall c{PromptCall::Kind::Color, initial.name(), title, Buttons::OkCancel, Button::Ok, Icon::None, false};
    std::optional<QColor> col;
    if (!colors_.isEmpty()) {
        col = colors_.dequeue();
        c.answered = true;
    }
    calls_.push_back(c);
    return col;
}

void ScriptedPrompts::beep() { calls_.push_back({PromptCall::Kind::Beep, {}, {}, Buttons::Ok, Button::Ok, Icon::None, true}); }

}  // namespace prompts
