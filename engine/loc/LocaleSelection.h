#pragma once

#include <optional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/loc/Locale.h"

namespace engine::loc {

class LocalizationSettings;

// The pending choice of the starting locale. It completes on a later frame; until then IsDone is
// false and Completed has not been raised. Completed is raised once, after the locale is selected.
class LocaleSelection {
public:
    bool IsDone() const { return _done; }
    // The chosen locale; empty before completion and when no locale is available.
    const std::optional<Locale>& Result() const { return _result; }

    Event<> Completed;

private:
    friend class LocalizationSettings;
    void Complete(std::optional<Locale> result) {
        _done = true;
        _result = std::move(result);
        Completed.Raise();
    }

    bool _done = false;
    std::optional<Locale> _result;
};

}  // namespace engine::loc
