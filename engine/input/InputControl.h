#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::input {

class InputDevice;
class StateControl;

enum class ControlKind { Group, Button, Axis, Integer, Vector2 };

// Actuation at which a control counts as pressed, and below which a press ends again.
inline constexpr float kPressPoint = 0.5f;
inline constexpr float kReleasePoint = 0.375f;

// One change to a stored state: set it to `value`, or add `value` to it.
struct StateWrite {
    StateControl* storage;
    glm::vec2 value;
    bool accumulate;
};

// A node of a device's control tree ("leftStick", "leftStick/up"). Scalar controls keep their
// value in x. Some controls store state; others (stick directions, the d-pad's vector, "anyKey")
// are read from the controls they are made of.
class InputControl {
public:
    InputControl(InputDevice& device, InputControl* parent, std::string name, ControlKind kind)
        : _device(device), _parent(parent), _name(std::move(name)), _kind(kind) {}
    virtual ~InputControl() = default;
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& Name() const { return _name; }
    ControlKind Kind() const { return _kind; }
    bool IsVector() const { return _kind == ControlKind::Vector2; }
    InputDevice& Device() const { return _device; }
    InputControl* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<InputControl>>& Children() const { return _children; }
    InputControl* FindChild(std::string_view name) const;
    const std::vector<std::string>& Usages() const { return _usages; }
    bool HasUsage(std::string_view usage) const;
    // "/Gamepad/leftStick/up"
    std::string Path() const;

    virtual glm::vec2 Read() const = 0;
    float ReadFloat() const { return Read().x; }
    // How far the control is from rest: a vector's length, a scalar's absolute value.
    float Magnitude() const;
    bool IsPressed() const { return Magnitude() >= kPressPoint; }

    virtual bool IsWritable() const { return false; }
    // The stored states that writing `value` changes, worked out from the current state.
    virtual void PlanWrite(glm::vec2 /*value*/, bool /*accumulate*/, std::vector<StateWrite>& /*out*/) {}
    // Grows whenever an accumulating state (a delta) takes a sample, so that two equal deltas in
    // a row still count as fresh input. Zero for everything else.
    virtual std::uint64_t SampleStamp() const { return 0; }

    InputControl& AddUsage(std::string usage) {
        _usages.push_back(std::move(usage));
        return *this;
    }
    template <class T, class... Args>
    T& AddChild(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(_device, this, std::move(name), std::forward<Args>(args)...);
        T& added = *child;
        _children.push_back(std::move(child));
        return added;
    }

private:
    InputDevice& _device;
    InputControl* _parent;
    std::string _name;
    ControlKind _kind;
    std::vector<std::string> _usages;
    std::vector<std::unique_ptr<InputControl>> _children;
};

// A control that holds its own state: a key, a button, an axis, a position, a delta. Accumulating
// states (deltas, scroll) sum what arrives between two input updates and start again from zero
// at each update.
class StateControl : public InputControl {
public:
    StateControl(InputDevice& device, InputControl* parent, std::string name, ControlKind kind,
                 bool accumulates = false)
        : InputControl(device, parent, std::move(name), kind), _accumulates(accumulates) {}

    glm::vec2 Read() const override { return _state; }
    bool IsWritable() const override { return true; }
    void PlanWrite(glm::vec2 value, bool accumulate, std::vector<StateWrite>& out) override;
    std::uint64_t SampleStamp() const override { return _stamp; }
    bool Accumulates() const { return _accumulates; }

    // Only the write queue changes state (see PendingWrites).
    void Store(glm::vec2 value, bool accumulate);
    void ResetAccumulation();
    std::uint64_t ChangedInBatch() const { return _changedInBatch; }
    void MarkChangedInBatch(std::uint64_t batch) { _changedInBatch = batch; }

private:
    glm::vec2 _state{0.0f};
    bool _accumulates;
    std::uint64_t _stamp = 0;
    std::uint64_t _changedInBatch = 0;
};

// One component or direction of its parent's vector: x, y, or up/down/left/right (the positive
// part of that direction, 0 to 1).
enum class VectorPart { X, Y, Up, Down, Left, Right };

class VectorPartControl : public InputControl {
public:
    VectorPartControl(InputDevice& device, InputControl* parent, std::string name, VectorPart part);

    glm::vec2 Read() const override;
    bool IsWritable() const override { return Parent()->IsWritable(); }
    void PlanWrite(glm::vec2 value, bool accumulate, std::vector<StateWrite>& out) override;
    std::uint64_t SampleStamp() const override { return Parent()->SampleStamp(); }

private:
    VectorPart _part;
};

// Adds x and y, and with `directions` also up, down, left and right, under a vector control.
void AddVectorParts(InputControl& vector, bool directions);

// A vector made of four buttons (up, down, left, right); a diagonal has length 1.
class DpadControl : public InputControl {
public:
    DpadControl(InputDevice& device, InputControl* parent, std::string name);

    glm::vec2 Read() const override;
    bool IsWritable() const override { return true; }
    void PlanWrite(glm::vec2 value, bool accumulate, std::vector<StateWrite>& out) override;

private:
    StateControl* _up;
    StateControl* _down;
    StateControl* _left;
    StateControl* _right;
};

// The most actuated of a set of buttons ("anyKey").
class AnyOfControl : public InputControl {
public:
    AnyOfControl(InputDevice& device, InputControl* parent, std::string name,
                 std::vector<const InputControl*> sources)
        : InputControl(device, parent, std::move(name), ControlKind::Button), _sources(std::move(sources)) {}

    glm::vec2 Read() const override;

private:
    std::vector<const InputControl*> _sources;
};

// A control that only groups others ("touch0"); it has no value of its own.
class GroupControl : public InputControl {
public:
    GroupControl(InputDevice& device, InputControl* parent, std::string name)
        : InputControl(device, parent, std::move(name), ControlKind::Group) {}

    glm::vec2 Read() const override { return glm::vec2(0.0f); }
};

}  // namespace engine::input
