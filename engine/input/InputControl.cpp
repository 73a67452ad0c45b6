/*
 * Implements a tree of controls in which StateControl stores a value and the others compute
 * theirs: a vector part from its parent, a d-pad from its four buttons, an any-of control from its
 * sources. Writing takes two steps: PlanWrite turns a value into StateWrite entries without
 * changing any state, and Store puts a value into one StateControl. Parts pass their plan to the
 * parent, and the d-pad spreads it over its buttons. Scalar controls keep their value in x.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/InputDevice.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

// Shared by every state so that a candidate can compare the largest stamp of its controls.
std::uint64_t lastStamp = 0;

}  // namespace

InputControl* InputControl::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (EqualsIgnoringCase(child->Name(), name))
            return child.get();
    }
    return nullptr;
}

bool InputControl::HasUsage(std::string_view usage) const {
    return std::any_of(_usages.begin(), _usages.end(),
                       [&](const std::string& own) { return EqualsIgnoringCase(own, usage); });
}

std::string InputControl::Path() const {
    // Recurses up to the control without a parent, which adds the device, as in
    // "/Gamepad/leftStick/up".
    std::string path = _parent ? _parent->Path() : "/" + _device.Name();
    return path + "/" + _name;
}

float InputControl::Magnitude() const {
    const glm::vec2 value = Read();
    return IsVector() ? glm::length(value) : std::fabs(value.x);
}

void StateControl::PlanWrite(glm::vec2 value, bool accumulate, std::vector<StateWrite>& out) {
    if (!IsVector())
        value.y = 0.0f;
    out.push_back({this, value, accumulate});
}

void StateControl::Store(glm::vec2 value, bool accumulate) {
    if (accumulate) {
        _state += value;
        // A nonzero delta moves the stamp even when the sum returns to where it was: +3 then -3
        // leaves 0 but stamps twice.
        if (value != glm::vec2(0.0f))
            _stamp = ++lastStamp;
    } else {
        if (_accumulates && value != _state)
            _stamp = ++lastStamp;
        _state = value;
    }
}

void StateControl::ResetAccumulation() {
    if (_accumulates)
        _state = glm::vec2(0.0f);
}

// The x and y parts carry a sign and are axes; the four directions read zero or more and are
// buttons.
VectorPartControl::VectorPartControl(InputDevice& device, InputControl* parent, std::string name,
                                     VectorPart part)
    : InputControl(device, parent, std::move(name),
                   part == VectorPart::X || part == VectorPart::Y ? ControlKind::Axis : ControlKind::Button),
      _part(part) {}

glm::vec2 VectorPartControl::Read() const {
    // Nothing is stored here. With the parent at (-0.6, 0.8), x reads -0.6, left 0.6, right 0 and
    // up 0.8.
    const glm::vec2 vector = Parent()->Read();
    switch (_part) {
        case VectorPart::X:
            return {vector.x, 0.0f};
        case VectorPart::Y:
            return {vector.y, 0.0f};
        case VectorPart::Up:
            return {std::max(vector.y, 0.0f), 0.0f};
        case VectorPart::Down:
            return {std::max(-vector.y, 0.0f), 0.0f};
        case VectorPart::Left:
            return {std::max(-vector.x, 0.0f), 0.0f};
        case VectorPart::Right:
            return {std::max(vector.x, 0.0f), 0.0f};
    }
    return glm::vec2(0.0f);
}

void VectorPartControl::PlanWrite(glm::vec2 value, bool accumulate, std::vector<StateWrite>& out) {
    const float amount = value.x;
    if (accumulate) {
        // Indexed by the enum's value, so the rows must follow the order of VectorPart. Adding 2
        // to down adds (0, -2) to the parent, which needs no reading first.
        static constexpr glm::vec2 kDirections[] = {{1, 0}, {0, 1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        Parent()->PlanWrite(kDirections[static_cast<int>(_part)] * amount, true, out);
        return;
    }
    // An absolute write has to supply the whole vector, so the component this part does not touch
    // comes from the current reading.
    glm::vec2 vector = Parent()->Read();
    // Releasing one direction leaves the opposite one as it is.
    switch (_part) {
        case VectorPart::X:
            vector.x = amount;
            break;
        case VectorPart::Y:
            vector.y = amount;
            break;
        case VectorPart::Up:
            // Releasing up at y = 0.7 gives min(0.7, 0) = 0, while y = -0.4 stays as it is.
            vector.y = amount > 0.0f ? amount : std::min(vector.y, 0.0f);
            break;
        case VectorPart::Down:
            vector.y = amount > 0.0f ? -amount : std::max(vector.y, 0.0f);
            break;
        case VectorPart::Left:
            vector.x = amount > 0.0f ? -amount : std::max(vector.x, 0.0f);
            break;
        case VectorPart::Right:
            vector.x = amount > 0.0f ? amount : std::min(vector.x, 0.0f);
            break;
    }
    Parent()->PlanWrite(vector, false, out);
}

void AddVectorParts(InputControl& vector, bool directions) {
    vector.AddChild<VectorPartControl>("x", VectorPart::X);
    vector.AddChild<VectorPartControl>("y", VectorPart::Y);
    if (!directions)
        return;
    vector.AddChild<VectorPartControl>("up", VectorPart::Up);
    vector.AddChild<VectorPartControl>("down", VectorPart::Down);
    vector.AddChild<VectorPartControl>("left", VectorPart::Left);
    vector.AddChild<VectorPartControl>("right", VectorPart::Right);
}

DpadControl::DpadControl(InputDevice& device, InputControl* parent, std::string name)
    : InputControl(device, parent, std::move(name), ControlKind::Vector2),
      _up(&AddChild<StateControl>("up", ControlKind::Button)),
      _down(&AddChild<StateControl>("down", ControlKind::Button)),
      _left(&AddChild<StateControl>("left", ControlKind::Button)),
      _right(&AddChild<StateControl>("right", ControlKind::Button)) {
    // The four directions exist already as buttons with state of their own, so only x and y are
    // added.
    AddVectorParts(*this, false);
}

glm::vec2 DpadControl::Read() const {
    const glm::vec2 vector(_right->ReadFloat() - _left->ReadFloat(), _up->ReadFloat() - _down->ReadFloat());
    const float length = glm::length(vector);
    // Up and right give (1, 1) with length 1.414, scaled to about (0.707, 0.707). Shorter vectors
    // pass unchanged, which also avoids dividing by zero; opposite presses cancel.
    return length > 1.0f ? vector / length : vector;
}

void DpadControl::PlanWrite(glm::vec2 value, bool accumulate, std::vector<StateWrite>& out) {
    // The buttons take absolute values from 0 to 1, so a delta is first added to the current
    // reading. A result of (-0.5, 1) plans up 1, left 0.5 and zero for the other two.
    if (accumulate)
        value += Read();
    out.push_back({_up, {std::clamp(value.y, 0.0f, 1.0f), 0.0f}, false});
    out.push_back({_down, {std::clamp(-value.y, 0.0f, 1.0f), 0.0f}, false});
    out.push_back({_left, {std::clamp(-value.x, 0.0f, 1.0f), 0.0f}, false});
    out.push_back({_right, {std::clamp(value.x, 0.0f, 1.0f), 0.0f}, false});
}

glm::vec2 AnyOfControl::Read() const {
    // Starts at zero, which is also the result without sources.
    float most = 0.0f;
    for (const InputControl* source : _sources)
        most = std::max(most, source->Magnitude());
    return {most, 0.0f};
}

}  // namespace engine::input
