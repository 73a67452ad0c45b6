#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::render::gl {

// A linked vertex + fragment shader program. Compile or link errors throw with the driver's log,
// since a backend without its shaders cannot draw anything.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    // Asked of the driver once per name; later lookups come from the cache.
    GLint Location(const char* name) const;
    void Set(const char* name, int value) const { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Location(name), value); }
    void Set(const char* name, const glm::vec2& value) const { glUniform2fv(Location(name), 1, &value.x); }
    void Set(const char* name, const glm::vec3& value) const { glUniform3fv(Location(name), 1, &value.x); }
    void Set(const char* name, const glm::vec4& value) const { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const char* name, const glm::mat4& value) const {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
    }
    void Set(const char* name, const glm::mat3& value) const {
        glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0][0]);
    }

private:
    // Hashes views as well as strings, so a lookup by a name makes no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    GLuint _program = 0;
    mutable std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> _locations;
};

}  // namespace engine::render::gl
