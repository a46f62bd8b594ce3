#pragma once
// Procedures whose failing steps are passed over: each step runs on its own, and a step that
// fails (throws) is skipped so that the next one runs, as the old runtime did when told to
// resume at the next statement after an error.

#include <exception>
#include <utility>

namespace pasos {

// Runs one step; a failure is passed over. Answers whether the step ran to its end.
template <class F>
bool saltando(F&& paso) {
    try {
        std::forward<F>(paso)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace pasos
