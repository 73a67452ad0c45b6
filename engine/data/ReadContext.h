#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace engine::data {

class Resources;
class TypeRegistry;
class IdScope;

// What a value reader needs while it reads one file: where it is (for error lines), the resources
// and types, and the ids of the objects in reach (scenes and templates only).
class ReadContext {
public:
    ReadContext(std::string file, Resources* resources, const TypeRegistry& types,
                const IdScope* scope = nullptr)
        : _file(std::move(file)), _resources(resources), _types(types), _scope(scope) {}

    const std::string& File() const { return _file; }
    Resources* GetResources() const { return _resources; }
    const TypeRegistry& Types() const { return _types; }
    const IdScope* Scope() const { return _scope; }
    void SetScope(const IdScope* scope) { _scope = scope; }

    // Where the reader is, as "objects[2].components[0].fields._speed".
    void Enter(std::string step);
    void Leave() { _place.pop_back(); }
    std::string Place() const;

    // Logs "FILE: PLACE: message" as an error; returns false for convenience.
    bool Fail(const std::string& message) const;
    int Errors() const { return _errors; }

private:
    std::string _file;
    Resources* _resources;
    const TypeRegistry& _types;
    const IdScope* _scope;
    std::vector<std::string> _place;
    mutable int _errors = 0;
};

// Enter/Leave as a scope.
class Step {
public:
    Step(ReadContext& context, std::string step) : _context(context) { _context.Enter(std::move(step)); }
    ~Step() { _context.Leave(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    ReadContext& _context;
};

}  // namespace engine::data
