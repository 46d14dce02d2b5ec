// The keyed state machine.
#include "Game/StateMachine/AbstractStateMachine.h"

#include "Support/WorldTest.h"

using namespace Quillmoor;

namespace {

// Drives the keyed machine with states that write each entry and exit to one shared journal, so a
// single string shows which transitions ran and in what order. The fixture binds Init and Play
// before any start, and Unbound stays without a state to provoke the errors for a missing key.
enum class Key { Init, Play, Unbound };

class StateMachineTest : public testing::Test {
protected:
    struct NotingState final : IState {
        void Enter() override
        {
            test->journal += " +" + name;
            // Asks for a transition from inside Enter, while StartFrom is still running.
            if (name == "init") {
                test->machine.TransitTo(Key::Play);
            }
        }
        void Exit() override { test->journal += " -" + name; }

        StateMachineTest* test = nullptr;
        std::string name;
    };

    StateMachineTest() { machine.Bind(Key::Init, State("init")).Bind(Key::Play, State("play")); }

    std::unique_ptr<IState> State(std::string name)
    {
        auto state = std::make_unique<NotingState>();
        state->test = this;
        state->name = std::move(name);
        return state;
    }

    AbstractStateMachine<Key> machine;
    std::string journal;
};

TEST_F(StateMachineTest, TransitionsTakeEffectAtOnceUntilItIsDisposed)
{
    // StartFrom returns only after the nested transition, so the key is already Play.
    EXPECT_EQ(machine.StartFrom(Key::Init).CurrentKey(), Key::Play);
    // Going to the current key is a real transition: play is left and entered again. The last
    // "-play" in the journal comes from Dispose.
    machine.TransitTo(Key::Play);
    machine.Dispose();
    EXPECT_EQ(journal, " +init -init +play -play +play -play");
    EXPECT_EQ(machine.CurrentKey(), Key::Play);
    EXPECT_RAISES(machine.TransitTo(Key::Play), "State with key Play is missing");
}

TEST_F(StateMachineTest, ErrorsChangeNothing)
{
    EXPECT_RAISES(machine.Bind(Key::Unbound, nullptr), "State argument is null");
    EXPECT_RAISES(machine.Bind(Key::Init, State("other")), "State with key Init already exist");
    EXPECT_RAISES(machine.TransitTo(Key::Play), "not been started");
    // A value without a name in the enum is reported by its number.
    EXPECT_RAISES(machine.StartFrom(static_cast<Key>(7)), "State with key 7 is missing");
    machine.StartFrom(Key::Play);
    EXPECT_RAISES(machine.TransitTo(Key::Unbound), "State with key Unbound is missing");
    EXPECT_EQ(journal, " +play");
}

} // namespace
