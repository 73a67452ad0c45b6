/*
 * Drives a StateMachine with three recording states and compares the log of their calls with the
 * expected order. Conditions read flags by reference, so a test registers its transitions, lets
 * Start enter A and empty the log, and only then raises a flag and runs a step. Together the cases
 * fix which transition wins, which calls may change the state, and how states are told apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/statemachine/StateMachine.h"

namespace {

using namespace Quorvane::Tools::StateMachineBase;

// A state that writes "Name:Call" into the shared log; during Enter it also notes the machine's state.
struct Log {
    std::vector<std::string> lines;
    // May be null, in which case Enter logs without the "(current)" mark; the fixture sets it
    // before any state is entered.
    StateMachine* machine = nullptr;
};

// Id is not used inside the class. It only makes each state a class of its own, which the machine
// needs because it keys states by class: two objects of one class would count as the same state.
template <int Id>
class Recording final : public IState {
public:
    Recording(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Enter() override {
        const IState* current = _log.machine ? _log.machine->CurrentState() : nullptr;
        _log.lines.push_back(_name + ":Enter" + (current == this ? "(current)" : ""));
    }
    void Exit() override { _log.lines.push_back(_name + ":Exit"); }
    void OnUpdate() override { _log.lines.push_back(_name + ":Update"); }
    void OnFixedUpdate() override { _log.lines.push_back(_name + ":Fixed"); }

private:
    Log& _log;
    std::string _name;
};

using A = Recording<0>;
using B = Recording<1>;
using C = Recording<2>;

// The flag is captured by reference, so the predicate sees later changes, and the flag must
// outlive the machine's use of it.
std::shared_ptr<IPredicate> When(const bool& flag) {
    return std::make_shared<FuncPredicate>([&flag] { return flag; });
}

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() { log.machine = &machine; }

    // Call it after a transition that names A has been added, since SetState throws for a class
    // the machine does not know. Clearing the log drops the Enter of A, so expectations begin with
    // the step under test.
    void Start() {
        machine.SetState(a);
        log.lines.clear();
    }

    // The states below keep a reference to the log, so it is declared ahead of them.
    Log log;
    StateMachine machine;
    A a{log, "A"};
    B b{log, "B"};
    C c{log, "C"};
    bool toB = false, toC = false, anyToA = false, anyToB = false, anyToC = false;
};

TEST_F(StateMachineTest, AChangeExitsEntersAndUpdatesTheNewStateInOneFrame) {
    machine.AddTransition(a, b, When(toB));
    Start();
    toB = true;
    machine.OnUpdate();
    // During Enter the old state still counts as current.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A:Exit", "B:Enter", "B:Update"}));
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(StateMachineTest, TransitionOrder) {
    struct Case {
        const char* name;
        bool toB, toC, anyToA, anyToB, anyToC;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"no condition holds", false, false, false, false, false, {"A:Update"}},
        {"own transitions in the order added",
         true,
         true,
         false,
         false,
         false,
         {"A:Exit", "B:Enter", "B:Update"}},
        {"any-transitions before own ones",
         true,
         false,
         false,
         false,
         true,
         {"A:Exit", "C:Enter", "C:Update"}},
        {"first of two any-transitions wins",
         false,
         false,
         false,
         true,
         true,
         {"A:Exit", "B:Enter", "B:Update"}},
        {"an any-transition to the current state blocks the own ones",
         true,
         true,
         true,
         false,
         false,
         {"A:Update"}},
    };
    // The order of these calls is part of the test: it makes B the first of A's own transitions,
    // and puts the any-transitions in the order A, B, C.
    machine.AddTransition(a, b, When(toB));
    machine.AddTransition(a, c, When(toC));
    machine.AddAnyTransition(a, When(anyToA));
    machine.AddAnyTransition(b, When(anyToB));
    machine.AddAnyTransition(c, When(anyToC));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Puts the machine back in A, wherever the case before left it, so that the cases do not
        // depend on each other.
        Start();
        toB = test.toB, toC = test.toC, anyToA = test.anyToA, anyToB = test.anyToB, anyToC = test.anyToC;
        machine.OnUpdate();
        EXPECT_EQ(log.lines, test.expected);
    }
}

TEST_F(StateMachineTest, ThePhysicsStepNeverChangesTheState) {
    machine.AddTransition(a, b, When(toB));
    Start();
    toB = true;
    // The flag is up, so OnUpdate would move to B here; the physics step only passes the call on
    // to the current state.
    machine.OnFixedUpdate();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A:Fixed"}));
}

TEST_F(StateMachineTest, SetStateEntersWithoutExitingEvenTheCurrentState) {
    // Needed only to make B known to the machine; its condition stays false.
    machine.AddTransition(a, b, When(toB));
    Start();
    machine.SetState(b);
    machine.SetState(b);
    // No "A:Exit" appears, and "(current)" shows that SetState switches before it calls Enter, the
    // reverse of a transition. Setting B twice enters it twice.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"B:Enter(current)", "B:Enter(current)"}));
}

TEST_F(StateMachineTest, StatesAreKeyedByClassAndTheFirstObjectStays) {
    B second{log, "B2"};
    machine.AddTransition(a, b, When(toB));
    // This object has the class of b, so the transition joins the entry b already has, and second
    // itself is not stored.
    machine.AddTransition(second, a, When(anyToA));
    Start();
    toB = true;
    machine.OnUpdate();
    EXPECT_EQ(machine.CurrentState(), &b);
    log.lines.clear();
    machine.SetState(second);
    // The name logged is "B", not "B2": asking for second enters the object registered first.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"B:Enter(current)"}));
}

TEST_F(StateMachineTest, SetStateOfAnUnregisteredClassIsAnError) {
    // No transition was added here, so the class of c has no entry to find.
    EXPECT_THROW(machine.SetState(c), std::out_of_range);
}

}  // namespace
