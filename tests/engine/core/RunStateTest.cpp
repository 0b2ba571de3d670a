/*
 * Checks how the state objects of an engine run are made, found and dropped. The Noted types write
 * to a shared trace when they are made and dropped, and the suite registers them once, in the
 * order the expected lists rely on. Restart ends one run and boots the next, so its trace holds
 * the old run's drops followed by the new run's makes.
 */
#include "engine/core/RunState.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace run_state_test {

std::vector<std::string> trace;

// A state that notes when it is made and dropped.
template <char Name>
struct Noted {
    Noted() { trace.push_back(std::string("make ") + Name); }
    ~Noted() { trace.push_back(std::string("drop ") + Name); }
    int value = 0;
};
using A = Noted<'A'>;
using B = Noted<'B'>;
using C = Noted<'C'>;

// Reads the state of A while it is dropped (A is dropped after it, so A is still the run's own).
struct ReadsAOnDrop {
    ~ReadsAOnDrop() { trace.push_back("A=" + std::to_string(RunState::Get<A>().value)); }
};

// A component of the run that notes its end.
class Ender : public MonoBehaviour {
    KESH_OBJECT(Ender, MonoBehaviour)
public:
    void OnDestroy() override { trace.push_back("object gone"); }
};

// Registers the Twin of RunStateTwin.cpp.
void RegisterTheOtherTwin();

}  // namespace run_state_test

KESH_TYPE(run_state_test::Ender) {}

namespace {

using namespace run_state_test;

// File-private, named as the one of RunStateTwin.cpp.
struct Twin {
    int value = 1;
};

std::vector<std::string> Take() {
    auto out = trace;
    trace.clear();
    return out;
}

class RunStateTest : public kesh::test::EngineTest {
protected:
    static void SetUpTestSuite() {
        RunState::Register<A>();
        RunState::Register<ReadsAOnDrop>();
        RunState::Register<B>();
        RunState::Register<C>();
    }
    void SetUp() override {
        EngineTest::SetUp();
        trace.clear();
    }
    void Restart() {
        Engine::Shutdown();
        Boot(content.path());
    }
};

TEST_F(RunStateTest, MadeInRegistrationOrderAndDroppedInReverseAfterTheRunsObjects) {
    GameObject::Create("Holder")->AddComponent<run_state_test::Ender>();
    Restart();
    // The component ends first, while the state is still there for it to use. ReadsAOnDrop notes
    // only its own end, so it shows as "A=0" between the drops of B and A and leaves no "make"
    // entry.
    EXPECT_EQ(Take(), (std::vector<std::string>{"object gone", "drop C", "drop B", "A=0", "drop A", "make A", "make B",
                                                "make C"}));
}

TEST_F(RunStateTest, EveryRunStartsFromAFreshObject) {
    // The 7 makes a reused object visible: the next run must read 0 again.
    RunState::Get<B>().value = 7;
    auto* first = &RunState::Get<B>();
    EXPECT_EQ(first, &RunState::Get<B>()) << "one object through the run";
    Restart();
    EXPECT_EQ(RunState::Get<B>().value, 0);
    EXPECT_TRUE(RunState::InRun());
}

TEST_F(RunStateTest, OutsideARunAStandAloneSetServesUntilTheNextRun) {
    // The 3 belongs to the run and the 5 below to the stand-alone object, and neither value may
    // reach the next run.
    RunState::Get<A>().value = 3;
    Engine::Shutdown();
    trace.clear();
    EXPECT_FALSE(RunState::InRun());
    EXPECT_EQ(RunState::Get<A>().value, 0) << "the run's object is gone";
    EXPECT_EQ(Take(), (std::vector<std::string>{"make A"})) << "made on first use only";
    RunState::Get<A>().value = 5;
    EXPECT_EQ(RunState::Get<A>().value, 5);
    Boot(content.path());
    // Only A was used outside a run, so only A is dropped here; "A=0" is absent because no
    // ReadsAOnDrop was made in between.
    EXPECT_EQ(Take(), (std::vector<std::string>{"drop A", "make A", "make B", "make C"}));
    EXPECT_EQ(RunState::Get<A>().value, 0);
    EXPECT_TRUE(RunState::InRun());
}

TEST_F(RunStateTest, ATypeReadBeforeRegistrationJoinsAfterTheOthers) {
    struct Late {
        int value = 4;
    };
    // This first read is what registers the type, which is why its name then comes last. Late
    // writes nothing to the trace, so the list after the restart looks as it would without it.
    EXPECT_EQ(RunState::Get<Late>().value, 4);
    auto names = RunState::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), typeid(Late).name());
    Restart();
    EXPECT_EQ(Take(), (std::vector<std::string>{"drop C", "drop B", "A=0", "drop A", "make A", "make B", "make C"}))
        << "a late type is made and dropped with the others";
}

TEST_F(RunStateTest, ASecondTypeOfATakenNameIsRefusedAndTheFirstKeepsItsSlot) {
    RunState::Register<Twin>();
    RunState::Register<Twin>();  // the same type again changes nothing
    try {
        // The other Twin holds eight doubles under the same type name. Sharing one slot would hand
        // out an object of one type as the other, so the registration has to throw.
        RegisterTheOtherTwin();
        ADD_FAILURE() << "two types shared the slot of " << typeid(Twin).name();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(typeid(Twin).name()), std::string::npos) << e.what();
    }
    EXPECT_EQ(RunState::Get<Twin>().value, 1);
    Restart();
    EXPECT_EQ(RunState::Get<Twin>().value, 1) << "made in the next run as the first type";
    auto names = RunState::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), typeid(Twin).name()), 1);
}

}  // namespace
