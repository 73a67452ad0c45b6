#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputControl.h"
#include "engine/input/Processors.h"

namespace engine::input {

// How a "2DVector" composite reads its parts: as pressed or not, with diagonals shortened to
// length 1 (the default, mode=0) or not (mode=1), or as the parts' values (mode=2).
enum class Vector2Mode { DigitalNormalized = 0, Digital = 1, Analog = 2 };

enum class CompositePart { Up, Down, Left, Right };

// "2DVector" or "2DVector(mode=N)"; null (with a warning that begins with `place`) for any other kind.
std::optional<Vector2Mode> ReadVector2Composite(std::string_view path, std::string_view place);
std::optional<CompositePart> FindCompositePart(std::string_view name);

// A vector made of up, down, left and right. Each part may come from several controls (W and the
// up arrow): the part is the most actuated of them, so pressing both still gives 1.
class Vector2Composite {
public:
    explicit Vector2Composite(Vector2Mode mode) : _mode(mode) {}

    void Add(CompositePart part, const InputControl& control, const ProcessorList& processors);
    bool IsEmpty() const;
    // The vector, and the part control that drives it most.
    glm::vec2 Read(const InputControl** driver) const;
    std::uint64_t SampleStamp() const;

private:
    struct Source {
        const InputControl* control;
        const ProcessorList* processors;
    };

    float ReadPart(CompositePart part, const InputControl** driver, float* most) const;

    Vector2Mode _mode;
    std::array<std::vector<Source>, 4> _parts;
};

}  // namespace engine::input
