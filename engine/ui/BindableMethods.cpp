/*
 * Keeps one map from method names to callable entries, filled through Add and read through Find,
 * which returns null for an unknown name.
 */
#include "engine/ui/BindableMethods.h"

#include <map>

namespace engine::ui {
namespace {

// Built on first use, so it is ready whenever the first registration runs. The transparent
// std::less<> lets Find search with a string_view without making a string.
std::map<std::string, BindableMethod, std::less<>>& Table() {
    static std::map<std::string, BindableMethod, std::less<>> table;
    return table;
}

}  // namespace

void BindableMethods::Add(std::string name, const BindableMethod& method) {
    // Assigned in place: a pointer handed out by Find stays good.
    Table()[std::move(name)] = method;
}

const BindableMethod* BindableMethods::Find(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : &found->second;
}

std::string_view BindableMethods::KindName(std::size_t kind) {
    // The cases follow the order of the alternatives in PersistentArgument and must change with
    // it.
    switch (kind) {
        case 0:
            return "no argument";
        case 1:
            return "a bool";
        case 2:
            return "an int";
        case 3:
            return "a float";
        case 4:
            return "a text";
        default:
            return "an unknown argument";
    }
}

}  // namespace engine::ui
