#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A mangled name made readable.
std::string Demangle(const char* mangled);
// The qualified C++ name of a type, "ns::Inner::Class", template arguments included.
std::string QualifiedTypeName(const std::type_info& type);
// The class name alone, "Class".
std::string ShortTypeName(const std::type_info& type);
// The namespace alone, "ns::Inner" ("" for the global namespace).
std::string TypeNamespace(const std::type_info& type);

}  // namespace engine
