#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Quorvane::Tools::StateMachineBase {

// A state of a StateMachine; the machine keeps one state object per class.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
};

class IPredicate {
public:
    virtual ~IPredicate() = default;
    virtual bool Evaluate() = 0;
};

// A condition over a function without arguments.
class FuncPredicate final : public IPredicate {
public:
    explicit FuncPredicate(std::function<bool()> func) : _func(std::move(func)) {}
    bool Evaluate() override { return _func(); }

private:
    std::function<bool()> _func;
};

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual IState& To() const = 0;
    virtual IPredicate& Condition() const = 0;
};

// Compared by identity: two transitions with the same target and condition are two entries.
class Transition final : public ITransition {
public:
    Transition(IState& to, std::shared_ptr<IPredicate> condition)
        : _to(to), _condition(std::move(condition)) {}
    IState& To() const override { return _to; }
    IPredicate& Condition() const override { return *_condition; }

private:
    IState& _to;
    std::shared_ptr<IPredicate> _condition;
};

// A per-object finite-state machine. Its owner keeps the state objects alive, registers the
// transitions once, places it with SetState and drives it each frame and each physics step.
class StateMachine {
public:
    class StateNode {
    public:
        explicit StateNode(IState& state) : State(state) {}
        void AddTransition(IState& to, std::shared_ptr<IPredicate> condition) {
            Transitions.push_back(std::make_unique<Transition>(to, std::move(condition)));
        }

        IState& State;
        std::vector<std::unique_ptr<ITransition>> Transitions;
    };

    void AddTransition(IState& from, IState& to, std::shared_ptr<IPredicate> condition);
    void AddAnyTransition(IState& to, std::shared_ptr<IPredicate> condition);
    // Enters the state registered under the class of `state` without exiting the current one.
    void SetState(IState& state);
    // Takes the first transition that holds (any-state ones first), then updates the current state.
    void OnUpdate();
    void OnFixedUpdate();

    IState* CurrentState() const { return _current ? &_current->State : nullptr; }

private:
    ITransition* GetTransition();
    void ChangeState(IState& state);
    StateNode& GetOrAddNode(IState& state);
    StateNode& NodeOf(IState& state);

    StateNode* _current = nullptr;
    std::map<std::type_index, std::unique_ptr<StateNode>> _nodes;
    std::vector<std::unique_ptr<ITransition>> _anyTransitions;
};

}  // namespace Quorvane::Tools::StateMachineBase
