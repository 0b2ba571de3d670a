#include "game/minigames/skill/sg4/PhoneSG4.h"

#include <cmath>
#include <string>

#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kSg4Id = "C1_SG4_Phone";
constexpr const char* kSg4Status = "1-1908G-phone";

class PhoneTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kSg4Id);
    }
    sg4::PhoneSG4Data* OpenPhone() {
        UI_MiniGameWindow* window = OpenSettled(kSg4Id);
        return window && window->gameGo ? window->gameGo->GetComponent<sg4::PhoneSG4Data>() : nullptr;
    }
    sg4::PhoneSG4Drag* Dial(sg4::PhoneSG4Data* data) const {
        return data->transform()->Find("Dial")->gameObject()->GetComponent<sg4::PhoneSG4Drag>();
    }
    // A point on the dial's circle of `radius` at `degrees` (counter-clockwise from the right).
    Vector2 On(sg4::PhoneSG4Drag* dial, float radius, float degrees) const {
        const Vector3 c = dial->aroundAnchor->position();
        const float a = degrees * 3.14159265f / 180;
        return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    }
    // Presses at `from` degrees and drags round to `to` (clockwise when `to` is smaller) in 5 degree
    // moves at `radius`, then lets go and waits for the dial to come back.
    void Turn(sg4::PhoneSG4Drag* dial, float from, float to, float radius = 190) {
        Input::InjectMouseMove(On(dial, radius, from));
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        const float step = to < from ? -5.f : 5.f;
        for (float a = from + step; step < 0 ? a >= to : a <= to; a += step) {
            Input::InjectMouseMove(On(dial, radius, a));
            Step();
        }
        Input::InjectMouseButton(0, false);
        Step();
        StepSeconds(1.2f);
    }
    // A digit as a player dials it: its hole pulled round to the finger stop at 300 degrees.
    void DialDigit(sg4::PhoneSG4Drag* dial, int digit) {
        const float hole = static_cast<float>((300 + 30 * (digit ? digit : 10)) % 360);
        Turn(dial, hole, hole > 300 ? 295.f : -65.f);
    }
    void DialNumber(sg4::PhoneSG4Drag* dial, const std::string& digits) {
        for (char c : digits) DialDigit(dial, c - '0');
    }
    static std::string Shown(sg4::PhoneSG4Data* data) { return data->numUi ? data->numUi->text : "?"; }
    static int PhoneStatus() { return GameStatusSaveManager::Instance().GetStatus(kSg4Status); }
};

TEST_F(PhoneTest, NumbersAreTakenOnlyWhileTheirPhaseHolds) {
    struct Case {
        int phaseBefore;  // the phase status as the window opens
        const char* number;
        int phaseAfter;  // the status the match sets (unchanged when none)
        bool red;
    };
    const Case cases[] = {
        {0, "121211", 0, true},   // no one's number
        {0, "121212", 1, false},  // the first call
        {1, "121212", 1, true},   // the first call's number once its phase is over
        {1, "222111", 2, false},  // the second call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        GameStatusSaveManager::Instance().SetStatus(kSg4Status, c.phaseBefore, true);
        sg4::PhoneSG4Data* data = OpenPhone();
        ASSERT_NE(data, nullptr) << Errors();
        DialNumber(Dial(data), c.number);
        EXPECT_EQ(PhoneStatus(), c.phaseAfter);
        EXPECT_EQ(data->numUi->color, c.red ? (Color{1, 0, 0, 1}) : (Color{0, 0, 0, 1}));
        EXPECT_EQ(Shown(data), c.red ? c.number : "") << "red digits stay until the next";
        EXPECT_EQ(data->psgMgr->Busy(), !c.red) << "a match starts the call";
        Close();
    }
}

TEST_F(PhoneTest, TheCallPlaysItsLinesAndEndsWithItsStatus) {
    sg4::PhoneSG4Data* data = OpenPhone();
    ASSERT_NE(data, nullptr) << Errors();
    DialNumber(Dial(data), "12121");
    EXPECT_EQ(Shown(data), "12121");
    Turn(Dial(data), 0, -65);  // the last digit, 2; its check comes at once, the call 0.5 s later
    EXPECT_EQ(PhoneStatus(), 1);
    sg4::PhoneSG4* call = data->psgMgr.get();
    EXPECT_EQ(call->Index(), 1) << "the first line is up";
    EXPECT_FALSE(call->dt->text.empty());
    EXPECT_NEAR(call->newsBg->color.a, 0.8f, 0.01f);
    EXPECT_LT(call->newsBg2->color.a, 0.01f) << "the second speaker has not spoken yet";
    DialDigit(Dial(data), 1);  // digits during the call are not taken
    EXPECT_EQ(Shown(data), "");
    EXPECT_EQ(GameStatus(kSg4Id), 0);
    StepSeconds(20);
    EXPECT_FALSE(call->Busy());
    EXPECT_EQ(call->Index(), 4);
    EXPECT_EQ(GameStatus(kSg4Id), 1);
    EXPECT_NEAR(call->newsBg2->color.a, 0.8f, 0.01f);
}

TEST_F(PhoneTest, TheDialTurnsOnlyFromItsRingAndNotBackwards) {
    sg4::PhoneSG4Data* data = OpenPhone();
    ASSERT_NE(data, nullptr);
    sg4::PhoneSG4Drag* dial = Dial(data);
    struct Case {
        const char* what;
        float radius, from, to;
    };
    const Case cases[] = {
        {"the centre", 80, 330, 250},
        {"outside the ring", 300, 330, 250},
        {"backwards from rest", 190, 330, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::InjectMouseMove(On(dial, c.radius, c.from));
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        float widest = 0;
        const float step = c.to < c.from ? -5.f : 5.f;
        for (float a = c.from + step; step < 0 ? a >= c.to : a <= c.to; a += step) {
            Input::InjectMouseMove(On(dial, c.radius, a));
            Step();
            widest = std::max(widest, std::abs(dial->Rules().CurAngle()));
        }
        EXPECT_EQ(widest, 0);
        Input::InjectMouseButton(0, false);
        Step();
        StepSeconds(1.2f);
        EXPECT_EQ(Shown(data), "") << "nothing at the reading point: no digit";
    }
}

// The window closed mid-call and mid-return: nothing of the telephone runs on.
TEST_F(PhoneTest, ClosingMidCallLeavesNothingRunning) {
    sg4::PhoneSG4Data* data = OpenPhone();
    ASSERT_NE(data, nullptr);
    DialNumber(Dial(data), "121212");
    StepSeconds(2);
    ASSERT_TRUE(data->psgMgr->Busy());
    Close();
    StepSeconds(25);
    EXPECT_EQ(GameStatus(kSg4Id), 0) << "a call cut off sets no end status";

    data = OpenPhone();
    ASSERT_NE(data, nullptr);
    sg4::PhoneSG4Drag* dial = Dial(data);
    Input::InjectMouseMove(On(dial, 190, 0));
    Step();
    Input::InjectMouseButton(0, true);
    Step();
    for (float a = -5; a >= -60; a -= 5) {
        Input::InjectMouseMove(On(dial, 190, a));
        Step();
    }
    Input::InjectMouseButton(0, false);
    Step();
    ASSERT_TRUE(dial->Busy()) << "running back";
    Close();
    StepSeconds(2);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
