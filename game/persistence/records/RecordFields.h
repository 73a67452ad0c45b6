#pragma once

#include <string_view>

namespace Pellrune::Templates::Utils::SaveData {

// One public field of a stored record: its declared name and where it lives. A record lists its
// fields in declaration order from a static `Fields()`, which is the order its JSON text keeps.
template <class Owner, class Member>
struct RecordField {
    std::string_view Name;
    Member Owner::*Pointer;
};

template <class Owner, class Member>
constexpr RecordField<Owner, Member> Field(std::string_view name, Member Owner::*pointer) {
    return {name, pointer};
}

template <class T>
concept Record = requires {
    T::Fields();
};

}  // namespace Pellrune::Templates::Utils::SaveData
