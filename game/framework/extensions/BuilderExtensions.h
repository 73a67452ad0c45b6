#pragma once

#include <concepts>

namespace Pellrune::Tools::Extensions {

// Fluent set-up of any object; every form returns the object itself.
class BuilderExtensions {
public:
    template <class T, class Action>
    static T& With(T& self, Action&& action) {
        action(self);
        return self;
    }

    // `when` is asked first; the action runs only when it said true.
    template <class T, class Action, std::predicate When>
    static T& With(T& self, Action&& action, When&& when) {
        if (when())
            action(self);
        return self;
    }

    template <class T, class Action>
    static T& With(T& self, Action&& action, bool when) {
        if (when)
            action(self);
        return self;
    }
};

}  // namespace Pellrune::Tools::Extensions
