#pragma once
// Procedures whose failing steps are passed over: each step runs on its own, and a step that
// fails (throws) is skipped so that the next one runs, as the old runtime did when told to
// resume at the next statement after an error.
//
// A step that reads the database is the one kind that is never passed over in silence: a read
// that fails (a damaged page, a file locked by another user) gives no rows at all rather than
// the rows before the failure, and the user is told why, so that nobody takes an empty or
// missing list for the real one.

#include <QString>
#include <exception>
#include <utility>

#include "platform/db/error.h"
#include "platform/prompts/prompts.h"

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

// The message of a read that failed: "Error : " and the failure's Spanish text.
inline void avisarLectura(const db::Error& e) { prompts::aviso(QStringLiteral("Error : ") + e.text()); }

// Runs one step that reads the database; the caller uses what it read only when the answer is
// true. A failure of the database is shown (avisarLectura); any other is passed over as
// saltando does.
template <class F>
bool leyendo(F&& paso) {
    try {
        std::forward<F>(paso)();
        return true;
    } catch (const db::Error& e) {
        avisarLectura(e);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace pasos
