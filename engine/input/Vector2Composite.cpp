/*
 * Builds a 2D vector from the controls bound to up, down, left and right. ReadVector2Composite and
 * FindCompositePart turn binding text into a mode and a part, and Add files each control under its
 * part. Read then reduces each part to one number, subtracts opposite parts and, depending on the
 * mode, shortens the result to length 1. Along the way it tracks which single control is actuated
 * most.
 */
#include "engine/input/Vector2Composite.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/input/NamedCalls.h"
#include "engine/input/Names.h"

namespace engine::input {

std::optional<Vector2Mode> ReadVector2Composite(std::string_view path, std::string_view place) {
    std::string error;
    const auto calls = ParseCalls(path, &error);
    if (!calls || calls->size() != 1 || !EqualsIgnoringCase(calls->front().name, "2DVector")) {
        Log::Warning(std::string(place) + ": unknown composite '" + std::string(path) +
                     "' (only 2DVector is known); the composite binds nothing");
        return std::nullopt;
    }
    CallParameters parameters(calls->front(), std::string(place));
    const int mode = parameters.Int("mode", 0);
    // Checked before the cast, so the result is one of the three named modes. A bad mode still
    // yields a working composite, while an unknown kind yields none.
    if (mode < 0 || mode > 2) {
        Log::Warning(std::string(place) + ": 2DVector mode " + std::to_string(mode) +
                     " is not 0, 1 or 2; 0 is used");
        return Vector2Mode::DigitalNormalized;
    }
    return static_cast<Vector2Mode>(mode);
}

std::optional<CompositePart> FindCompositePart(std::string_view name) {
    static constexpr std::pair<std::string_view, CompositePart> kParts[] = {{"up", CompositePart::Up},
                                                                            {"down", CompositePart::Down},
                                                                            {"left", CompositePart::Left},
                                                                            {"right", CompositePart::Right}};
    for (const auto& [partName, part] : kParts) {
        if (EqualsIgnoringCase(partName, name))
            return part;
    }
    return std::nullopt;
}

void Vector2Composite::Add(CompositePart part, const InputControl& control, const ProcessorList& processors) {
    // Only the addresses are kept, so the control and the processor list must outlive the
    // composite and stay in place.
    _parts[static_cast<int>(part)].push_back({&control, &processors});
}

bool Vector2Composite::IsEmpty() const {
    return std::all_of(_parts.begin(), _parts.end(), [](const auto& sources) { return sources.empty(); });
}

// The driver and most values are carried through all four calls, so they compare controls across
// parts. The comparison is strict: on a tie the control read first stays the driver, and one that
// reads 0 never becomes it. The raw reading is compared, even in the digital modes where the part
// itself becomes 0 or 1.
float Vector2Composite::ReadPart(CompositePart part, const InputControl** driver, float* most) const {
    float value = 0.0f;
    for (const Source& source : _parts[static_cast<int>(part)]) {
        const float read = std::fabs(ApplyProcessors(*source.processors, source.control->Read(), false).x);
        if (read > value)
            value = read;
        if (read > *most) {
            *most = read;
            *driver = source.control;
        }
    }
    if (_mode == Vector2Mode::Analog)
        return value;
    return value >= kPressPoint ? 1.0f : 0.0f;
}

glm::vec2 Vector2Composite::Read(const InputControl** driver) const {
    float most = 0.0f;
    *driver = nullptr;
    const float up = ReadPart(CompositePart::Up, driver, &most);
    const float down = ReadPart(CompositePart::Down, driver, &most);
    const float left = ReadPart(CompositePart::Left, driver, &most);
    const float right = ReadPart(CompositePart::Right, driver, &most);
    // Opposite parts cancel: left and right both at 1 give x = 0, though the driver is still set.
    const glm::vec2 vector(right - left, up - down);
    // Up and right give (1, 1), shortened to about (0.71, 0.71). The zero vector has no direction
    // and normalizing it would divide by zero, so it is left out.
    if (_mode == Vector2Mode::DigitalNormalized && vector != glm::vec2(0.0f))
        return glm::normalize(vector);
    return vector;
}

// The newest stamp among all sources, or 0 when nothing is bound.
std::uint64_t Vector2Composite::SampleStamp() const {
    std::uint64_t stamp = 0;
    for (const auto& sources : _parts) {
        for (const Source& source : sources)
            stamp = std::max(stamp, source.control->SampleStamp());
    }
    return stamp;
}

}  // namespace engine::input
