/*
 * Pins down the basic turn-on and turn-off path of a trigger with a subclass that writes each hook
 * into a journal. A turn that is accepted calls its ready hook at once and its handling either
 * directly after or once the delay has run out. The fixture makes one trigger per test, and the
 * tests compare journals to see which hooks ran and in what order.
 */
#include "framework/media/triggers/TriggerObject.h"

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace spine_test {

// A trigger that writes its handlings into a journal.
class JournalTrigger : public kesh::TriggerObject {
    KESH_OBJECT(JournalTrigger, kesh::TriggerObject)
public:
    std::vector<std::string> journal;
    void ReadyTurnOn() override { journal.push_back("ready on"); }
    void ReadyTurnOff() override { journal.push_back("ready off"); }
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        journal.push_back("on");
    }
    void TurnOffHandle() override { journal.push_back("off"); }
};

}  // namespace spine_test

KESH_TYPE(spine_test::JournalTrigger) {}

namespace {

using namespace kesh;
using spine_test::JournalTrigger;
using Names = std::vector<std::string>;

class TriggerObjectTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trigger = GameObject::Create("Trigger")->AddComponent<JournalTrigger>();
    }
    JournalTrigger* trigger = nullptr;
};

TEST_F(TriggerObjectTest, RepeatRulesRefuseASecondTurnUnlessMulti) {
    struct Case {
        bool multiOn, multiOff;
        Names journal;
    };
    // A refused turn leaves no trace, not even its ready entry. In the second case both turn-ons
    // pass and the second turn-off is refused, which makes six entries.
    const Case cases[] = {
        {false, false, {"ready on", "on", "ready off", "off"}},
        {true, false, {"ready on", "on", "ready on", "on", "ready off", "off"}},
        {false, true, {"ready on", "on", "ready off", "off", "ready off", "off"}},
    };
    for (const Case& c : cases) {
        trigger->journal.clear();
        // Writing the field directly resets the trigger without putting anything into the journal.
        trigger->isTurnOn = false;
        trigger->multiTurnOn = c.multiOn;
        trigger->multiTurnOff = c.multiOff;
        trigger->TurnOn();
        trigger->TurnOn();
        trigger->TurnOff();
        trigger->TurnOff();
        EXPECT_EQ(trigger->journal, c.journal) << c.multiOn << c.multiOff;
        EXPECT_TRUE(trigger->HasTurnOn());
    }
}

TEST_F(TriggerObjectTest, TurningOffDuringTheTurnOnDelayCancelsTheTurnOn) {
    trigger->turnOnDelay = 2;
    trigger->TurnOn();
    EXPECT_TRUE(trigger->IsTurnOn());  // on at once, handled later
    EXPECT_EQ(trigger->journal, (Names{"ready on"}));
    StepSeconds(1);
    trigger->TurnOff();
    EXPECT_EQ(trigger->journal, (Names{"ready on", "ready off", "off"}));
    // In total 4 s pass, well beyond the 2 s delay, so a turn-on that had survived would show up
    // here.
    StepSeconds(3);
    // The turn-on was accepted but never handled, and only a handled one counts.
    EXPECT_FALSE(trigger->HasTurnOn());

    trigger->turnOffDelay = 0.5f;
    trigger->journal.clear();
    trigger->Flip();  // on, after 2 s
    StepSeconds(2.1f);
    trigger->Flip();  // off, after 0.5 s
    // The turn-on was handled at 2 s. The turn-off has only announced itself, as its handling
    // still waits for 0.5 s.
    EXPECT_EQ(trigger->journal, (Names{"ready on", "on", "ready off"}));
    StepSeconds(0.6f);
    EXPECT_EQ(trigger->journal.back(), "off");
}

}  // namespace
