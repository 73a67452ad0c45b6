#pragma once

namespace engine::ui {

// A step of keyboard or pad navigation, on the screen (up is up).
enum class MoveDirection { Left, Up, Right, Down };

// What a component implements to hear navigation; the event system sends it to the selected object.

// A direction pressed while its object is selected.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection direction) = 0;
};

// The confirm key or button (enter, the pad's south button) while its object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

// The back key or button (escape, the pad's east button) while its object is selected.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};

// Its object became the selected one, or stopped being it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
