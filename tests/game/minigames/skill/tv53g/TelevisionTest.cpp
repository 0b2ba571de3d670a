/*
 * Opens the bundled television game in a window and plays it through real clicks on its two knobs
 * and its power switch. The fixture resets nothing between visits inside one test, so saved keys,
 * the game status and the count of "CheckAchieve" posts carry over from one window to the next.
 * Results are read from three sides: the rules' knob counts, the animation on track 0 of each
 * skeleton, and the saved keys. Clicks made during a channel change are dropped, which is why the
 * helpers step time after clicking.
 */
#include "game/minigames/skill/tv53g/Tv53G.h"

#include <cmath>
#include <string>

#include "engine/skeleton/AnimationState.h"
#include "framework/data/SaveDataManager.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kTv53gId = "C1_TV53G_Television";
// Holds the 52g keys as well as the 53g ones, so a comparison with FoundKeys also shows that no
// key of the other room was set.
const char* const kTv53gKeys[] = {"52g_tv1", "52g_tv2", "53g_tv1", "53g_tv2", "53g_tv3"};

class TelevisionTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kTv53gId);
        for (const char* name : {"Tv53GScreen", "Tv53GProgrammes", "Tv53GPower"})
            CopyContent(SourceDir() / "content", std::string("Resources/Skeletons/") + name + ".skeleton.json");
        Journal("CheckAchieve");
    }
    tv53g::Tv53G* OpenTv() {
        UI_MiniGameWindow* window = OpenSettled(kTv53gId);
        // Gives null when the window or its game object is absent, so callers assert on the result
        // before they use it.
        return window && window->gameGo ? window->gameGo->GetComponent<tv53g::Tv53G>() : nullptr;
    }
    static Vector2 At(Transform* t) { return {t->position().x, t->position().y}; }
    void ClickAt(Transform* t) { Click(At(t).x, At(t).y); }
    // Clicks a knob `times` times, letting each channel change play out.
    void Turn(tv53g::Tv53G* tv, int knob, int times) {
        for (int i = 0; i < times; ++i) {
            ClickAt(knob == 0 ? tv->redT.get() : tv->red02T.get());
            // Without this wait the next click would meet RedBusy and be dropped, and the knob
            // would end short of `times`.
            StepSeconds(0.5f);
        }
    }
    void Power(tv53g::Tv53G* tv) {
        ClickAt(tv->transform()->Find("Power"));
        StepSeconds(0.8f);
    }
    static std::string Playing(const Ptr<SkeletonGraphic>& sk) {
        // A null graphic, state or track entry gives "", so a wrong picture fails the comparison
        // and does not crash the test.
        skeleton::TrackEntry* e = sk && sk->state() ? sk->state()->GetCurrent(0) : nullptr;
        return e ? e->AnimationName() : std::string();
    }
    static std::string FoundKeys() {
        std::string out;
        // Keys come out in array order with a space between: the first and third 53g keys set give
        // "53g_tv1 53g_tv3".
        for (const char* key : kTv53gKeys)
            if (Keshgame::SaveDataManager::Global().GetInt(key, 0) == 1) out += std::string(out.empty() ? "" : " ") + key;
        return out;
    }
};

TEST_F(TelevisionTest, KnobPairsTuneTheRoomsProgrammes) {
    struct Case {
        int clicks, clicks2;
        const char* screen;
        const char* programme;
        const char* found;
    };
    // Each case starts from the knobs at rest in a new window (the knobs start at 0 every visit).
    const Case cases[] = {
        {3, 6, "hide", "lop3", "53g_tv1"},
        {6, 0, "hide", "lop4", "53g_tv2"},
        {4, 1, "hide", "lop5", "53g_tv3"},
        {2, 6, "loop-other", "hide", ""},  // the other room's pair
        {0, 8, "loop53", "hide", ""},      // round to rest: the normal programme
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicks) + "/" + std::to_string(c.clicks2));
        // A find is saved beyond the window, so without this reset the previous case's key would
        // show up in FoundKeys.
        for (const char* key : kTv53gKeys) Keshgame::SaveDataManager::Global().SetInt(key, 0);
        MiniGameStatusSaveManager::Instance().SetStatus(kTv53gId, 0, true);
        tv53g::Tv53G* tv = OpenTv();
        ASSERT_NE(tv, nullptr);
        // The post count runs on through the loop; only the difference from here belongs to this
        // case.
        const int posts = Posts("CheckAchieve");
        Turn(tv, 0, c.clicks);
        // The second knob starts once the first is in place. 3/6 is reached through 3/0 to 3/5,
        // none of them a listed pair, so exactly one post is due.
        Turn(tv, 1, c.clicks2);
        EXPECT_EQ(tv->Rules().Count(0), c.clicks % 8);
        EXPECT_EQ(tv->Rules().Count(1), c.clicks2 % 8);
        EXPECT_EQ(Playing(tv->tvT), c.screen);
        EXPECT_EQ(Playing(tv->eggT), c.programme);
        EXPECT_EQ(FoundKeys(), c.found);
        const bool found = *c.found != 0;
        EXPECT_EQ(Posts("CheckAchieve") - posts, found ? 1 : 0);
        EXPECT_EQ(GameStatus(kTv53gId), found ? 1 : 0);
        // KnobAngle may be negative while the transform is compared in the range 0 to 360: three
        // clicks give -135, then 225; six give 90, then 450, and fmod brings it back to 90.
        EXPECT_FLOAT_EQ(tv->redT->localEulerAngles().z,
                        std::fmod(tv53g::Tv53gRules::KnobAngle(c.clicks % 8) + 360.0f, 360.0f));
        Close();
    }
    EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(TelevisionTest, ASecondKnobClickDuringTheChangeIsIgnored) {
    tv53g::Tv53G* tv = OpenTv();
    ASSERT_NE(tv, nullptr);
    ClickAt(tv->redT.get());
    ASSERT_TRUE(tv->RedBusy());
    // One lock covers both knobs: the change begun by the first knob also blocks the second, so
    // the counts stay at 1 and 0.
    ClickAt(tv->red02T.get());
    ClickAt(tv->redT.get());
    EXPECT_EQ(tv->Rules().Count(0), 1);
    EXPECT_EQ(tv->Rules().Count(1), 0);
    StepSeconds(0.5f);
    EXPECT_FALSE(tv->RedBusy());
    Turn(tv, 1, 1);
    EXPECT_EQ(tv->Rules().Count(1), 1);
}

TEST_F(TelevisionTest, OffFindsNothingUntilSwitchedOnAgain) {
    tv53g::Tv53G* tv = OpenTv();
    ASSERT_NE(tv, nullptr);
    Power(tv);
    EXPECT_TRUE(tv->TvClosed());
    EXPECT_EQ(Playing(tv->tvT), "loop-close");
    EXPECT_EQ(Playing(tv->blackT), "loop2");
    // The knobs still count while the set is off. They come to 4/1, a listed pair, yet no key is
    // set and the screen stays on "loop-close".
    Turn(tv, 0, 4);
    Turn(tv, 1, 1);
    EXPECT_EQ(FoundKeys(), "");
    EXPECT_EQ(Posts("CheckAchieve"), 0);
    EXPECT_EQ(Playing(tv->tvT), "loop-close");
    // Switching on tunes the pair the knobs already stand at, with no further knob click.
    Power(tv);
    EXPECT_FALSE(tv->TvClosed());
    EXPECT_EQ(Playing(tv->blackT), "loop1");
    EXPECT_EQ(Playing(tv->eggT), "lop5");
    EXPECT_EQ(FoundKeys(), "53g_tv3");
    EXPECT_EQ(Posts("CheckAchieve"), 1);
    // Found again: the key is set again and the listener asked again.
    Keshgame::SaveDataManager::Global().SetInt("53g_tv3", 0);
    // Eight clicks take the second knob through a full round, from 4/1 back to 4/1.
    Turn(tv, 1, 8);
    EXPECT_EQ(FoundKeys(), "53g_tv3");
    EXPECT_EQ(Posts("CheckAchieve"), 2);
}

TEST_F(TelevisionTest, ClosedMidChangeOrMidSwitchOn) {
    // Mid-change, with the caption fades and the change's end pending.
    tv53g::Tv53G* tv = OpenTv();
    ASSERT_NE(tv, nullptr);
    StepSeconds(1.1f);  // a caption fades in
    Turn(tv, 0, 3);
    Turn(tv, 1, 5);
    // A bare click, because Turn would wait until the change is over. It brings the knobs from 3/5
    // to 3/6, and that find is the one still expected at the end.
    ClickAt(tv->red02T.get());
    ASSERT_TRUE(tv->RedBusy());
    Close();
    // Gives anything left pending by the closed window time to run, so that it would show up as an
    // error.
    StepSeconds(2);
    EXPECT_FALSE(Shown());

    // Mid-switch-on with the knobs on a programme: the open's end must not find it.
    tv = OpenTv();
    ASSERT_NE(tv, nullptr);
    Power(tv);
    Turn(tv, 0, 4);
    Turn(tv, 1, 1);
    // Not Power(), whose 0.8 s wait would let the switch-on finish before the close.
    ClickAt(tv->transform()->Find("Power"));
    ASSERT_TRUE(tv->BlackBusy());
    Close();
    StepSeconds(2);
    EXPECT_EQ(FoundKeys(), "53g_tv1") << "only the first visit's find";
    EXPECT_EQ(Posts("CheckAchieve"), 1);
    EXPECT_TRUE(Errors().empty()) << Errors();
}

}  // namespace
}  // namespace kesh::test
