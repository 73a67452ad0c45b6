#pragma once

#include <string>
#include <vector>

#include "engine/di/Container.h"

namespace di_test {

using Lines = std::vector<std::string>;

// What the test services did, in order: "+Name" when made, "-Name" when destroyed, and so on.
inline Lines& Journal() {
    static Lines journal;
    return journal;
}

// A service that writes its making and destruction to the journal.
template <class Self>
class Journaled {
public:
    Journaled() { Journal().push_back("+" + Name()); }
    ~Journaled() { Journal().push_back("-" + Name()); }
    Journaled(const Journaled&) = delete;
    Journaled& operator=(const Journaled&) = delete;

    static std::string Name() { return engine::ShortTypeName(typeid(Self)); }
};

}  // namespace di_test
