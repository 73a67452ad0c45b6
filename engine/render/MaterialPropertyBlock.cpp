/*
 * Stores colours and floats as two unsorted lists of id and value pairs, searched from the front.
 * PropertyToID turns a name into the id that setters and getters take; one id can hold both a
 * colour and a float.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>
#include <map>
#include <string>

namespace engine::render {
namespace {

// Overwrites the entry with this id or appends one, so an id appears at most once per list and
// Find's first match is the only one.
template <class T>
void Put(std::vector<std::pair<int, T>>& values, int id, const T& value) {
    for (auto& [key, stored] : values) {
        if (key == id) {
            stored = value;
            return;
        }
    }
    values.emplace_back(id, value);
}

template <class T>
std::optional<T> Find(const std::vector<std::pair<int, T>>& values, int id) {
    const auto found =
        std::find_if(values.begin(), values.end(), [id](const auto& entry) { return entry.first == id; });
    return found == values.end() ? std::nullopt : std::optional<T>(found->second);
}

}  // namespace

int MaterialPropertyBlock::PropertyToID(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    if (const auto found = ids.find(name); found != ids.end())
        return found->second;
    // Names are never erased, so the map's size is the next free id: the third new name gets 2.
    const int id = static_cast<int>(ids.size());
    ids.emplace(std::string(name), id);
    return id;
}

void MaterialPropertyBlock::SetColor(int id, const glm::vec4& color) {
    Put(_colors, id, color);
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
    Put(_floats, id, value);
}

std::optional<glm::vec4> MaterialPropertyBlock::GetColor(int id) const {
    return Find(_colors, id);
}

std::optional<float> MaterialPropertyBlock::GetFloat(int id) const {
    return Find(_floats, id);
}

void MaterialPropertyBlock::Clear() {
    _colors.clear();
    _floats.clear();
}

}  // namespace engine::render
