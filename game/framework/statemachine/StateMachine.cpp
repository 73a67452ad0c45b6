/*
 * Keeps one node per concrete state class and moves between nodes when a transition's condition
 * holds. Registering a transition creates missing nodes, while SetState and ChangeState only look
 * them up, so a state must appear in some transition before it can be entered. Each OnUpdate
 * switches at most once, then updates whichever state is current.
 */
#include "game/framework/statemachine/StateMachine.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Quorvane::Tools::StateMachineBase {

StateMachine::StateNode& StateMachine::GetOrAddNode(IState& state) {
    // Keyed by the dynamic class of the object: a second object of the same class gets the first
    // one's node and is not stored itself.
    auto& node = _nodes[std::type_index(typeid(state))];
    if (!node)
        node = std::make_unique<StateNode>(state);
    return *node;
}

StateMachine::StateNode& StateMachine::NodeOf(IState& state) {
    const auto found = _nodes.find(std::type_index(typeid(state)));
    if (found == _nodes.end()) {
        throw std::out_of_range("no state of class " + engine::QualifiedTypeName(typeid(state)) +
                                " is registered");
    }
    return *found->second;
}

void StateMachine::AddTransition(IState& from, IState& to, std::shared_ptr<IPredicate> condition) {
    StateNode& fromNode = GetOrAddNode(from);
    StateNode& toNode = GetOrAddNode(to);
    fromNode.AddTransition(toNode.State, std::move(condition));
}

void StateMachine::AddAnyTransition(IState& to, std::shared_ptr<IPredicate> condition) {
    StateNode& toNode = GetOrAddNode(to);
    _anyTransitions.push_back(std::make_unique<Transition>(toNode.State, std::move(condition)));
}

void StateMachine::SetState(IState& state) {
    _current = &NodeOf(state);
    _current->State.Enter();
}

ITransition* StateMachine::GetTransition() {
    for (const auto& transition : _anyTransitions) {
        if (transition->Condition().Evaluate())
            return transition.get();
    }
    if (!_current)
        return nullptr;
    for (const auto& transition : _current->Transitions) {
        if (transition->Condition().Evaluate())
            return transition.get();
    }
    return nullptr;
}

void StateMachine::ChangeState(IState& state) {
    // An any-state condition that stays true picks the current state again each frame; this return
    // keeps it from being exited and re-entered.
    if (_current && &state == &_current->State)
        return;
    // Looked up before Exit, so an unregistered target throws while the current state is still
    // entered.
    StateNode& next = NodeOf(state);
    if (_current)
        _current->State.Exit();
    next.State.Enter();
    _current = &next;
}

void StateMachine::OnUpdate() {
    if (ITransition* transition = GetTransition())
        ChangeState(transition->To());
    if (_current)
        _current->State.OnUpdate();
}

void StateMachine::OnFixedUpdate() {
    if (_current)
        _current->State.OnFixedUpdate();
}

}  // namespace Quorvane::Tools::StateMachineBase
