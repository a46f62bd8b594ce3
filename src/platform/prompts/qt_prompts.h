/*
 * Declares the Prompts implementation that current() falls back to when no test has installed
 * others. Every override except beep opens a modal dialog parented to the active window and
 * returns once that dialog closes.
 */
#pragma once
// Prompts shown as real Qt dialogs, with Spanish buttons.

#include "platform/prompts/prompts.h"

namespace prompts {

class QtPrompts : public Prompts {
public:
    void message(const QString& text, const QString& title, Icon icon) override;
    // Returns the value of the clicked button; a box closed without a click answers Cancel if it
    // offers one, else its last button.
    Button ask(const QString& text, const QString& title, Buttons buttons, Button defaultButton, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& title, const QString& proposedPath, const QString& filter,
                     bool replaces) override;
    std::optional<FontChoice> chooseFont(const QFont& initial, const QColor& initialColor,
                                         const QString& title) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    void beep() override;
};

}  // namespace prompts
