#pragma once
// Scripted prompts that run something while a question or a file dialog is up, as the
// events that a real dialog's own event loop lets through would.

#include <functional>

#include "platform/prompts/scripted_prompts.h"

namespace testing_support {

class PromptsConAccion : public prompts::ScriptedPrompts {
public:
    std::function<void()> al_avisar, al_preguntar, al_pedir_fichero;

    void message(const QString& texto, const QString& titulo, prompts::Icon icono) override {
        ScriptedPrompts::message(texto, titulo, icono);
        if (al_avisar) al_avisar();
    }
    prompts::Button ask(const QString& texto, const QString& titulo, prompts::Buttons botones,
                        prompts::Button porDefecto, prompts::Icon icono) override {
        const auto r = ScriptedPrompts::ask(texto, titulo, botones, porDefecto, icono);
        if (al_preguntar) al_preguntar();
        return r;
    }
    QString saveFile(const QString& titulo, const QString& propuesta, const QString& filtro,
                     bool reemplaza) override {
        const QString r = ScriptedPrompts::saveFile(titulo, propuesta, filtro, reemplaza);
        if (al_pedir_fichero) al_pedir_fichero();
        return r;
    }
};

}  // namespace testing_support
