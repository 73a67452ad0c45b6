/*
 * Turns mangled type names into readable ones and splits them into namespace and class. Both
 * halves are cut at the same place, the last "::" outside template arguments.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// Position of the "::" that ends the namespace part, ignoring any inside template arguments.
std::size_t LastScope(const std::string& name) {
    // For "ns::Inner::Class" the result is 9, the first colon of the last pair. In "a::B<c::D>"
    // the inner pair sits at depth 1 and is skipped, so the result is 1.
    int depth = 0;
    std::size_t last = std::string::npos;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        if (name[i] == '>')
            --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            last = i;
    }
    return last;
}

}  // namespace

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string QualifiedTypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    const std::size_t scope = LastScope(name);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string TypeNamespace(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    const std::size_t scope = LastScope(name);
    // For a class nested in another, this part ends with the outer class's name.
    return scope == std::string::npos ? std::string() : name.substr(0, scope);
}

}  // namespace engine
