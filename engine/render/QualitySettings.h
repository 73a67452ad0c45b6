#pragma once

#include <string>
#include <vector>

namespace engine::render {

// The quality levels by name and the one in force; the renderer reads the current one.
class QualitySettings {
public:
    const std::vector<std::string>& Names() const { return _names; }
    int Level() const { return _level; }
    // Out-of-range levels are ignored.
    void SetLevel(int level) {
        if (level >= 0 && level < static_cast<int>(_names.size()))
            _level = level;
    }

private:
    std::vector<std::string> _names{"Low", "Medium", "High"};
    int _level = 1;
};

}  // namespace engine::render
