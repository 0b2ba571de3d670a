/*
 * Checks the diary button's figure, whose skin follows the stored character and whose animation
 * follows the read state. New entries, the window showing, the window closing and the coin's
 * gender change each reach the button as events, and the tests fire them directly without opening
 * a real window. The figure rests in loop1 with everything read, in loop2 with something unread
 * and in loop3 while the window shows, with short transitions between some of them.
 */
#include "game/screens/UI_Diary.h"

#include "framework/core/events/GameEventCenter.h"
#include "tests/game/screens/DiaryFixture.h"

namespace kesh::test {
namespace {

class UI_DiaryTest : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        // The empty parameter list leaves the sound "dot" unknown to the audio system, which logs
        // a warning when it is asked to play it. DotSounds counts those warnings in place of real
        // playback.
        WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": []}})");
    }
    // The diary button, started.
    UI_Diary* MakeButton() {
        GameObject* go = SkeletonObject("DiaryButton");
        auto* button = go->AddComponent<UI_Diary>();
        button->tipAudioId = "dot";
        go->SetActive(true);
        Step();
        return button;
    }
    std::string Anim(UI_Diary* button) const { return DiaryTest::Anim(button->gameObject()); }
    static std::string Skin(UI_Diary* button) {
        skeleton::Skeleton* s = button->GetComponent<WorldSkeleton>()->skeleton();
        return s && s->GetSkin() ? s->GetSkin()->name : "";
    }
    int DotSounds() const { return log.Count(LogType::Warning, "[音效参数未初始化]:dot"); }
};

TEST_F(UI_DiaryTest, TheRedDotFollowsTheUnreadEntriesOfTheStoredCharacter) {
    UI_Diary* button = MakeButton();
    EXPECT_EQ(UI_Diary::Instance(), button);
    EXPECT_EQ(Skin(button), "B");
    EXPECT_EQ(Anim(button), "act-DiaryTips") << "three unread entries";
    StepSeconds(0.4f);
    EXPECT_EQ(Anim(button), "loop2");

    // Read before the window closes, so the closing finds nothing unread and takes the dot away.
    Diary().ReadAllDiary();
    GameEventCenter::PostEvent(EventId::DiaryWindowShowing);
    EXPECT_EQ(Anim(button), "loop3");
    KeshEventCenter::PostEvent("OnDiaryClosed", Gender::boy);
    EXPECT_EQ(Anim(button), "act-DiaryTips2") << "everything read: the dot goes";
    StepSeconds(0.4f);
    EXPECT_EQ(Anim(button), "loop1");

    Diary().AddDiary("1908G-1", "", Gender::girl, DiaryType::None);
    EXPECT_EQ(Anim(button), "loop1") << "the other character's entry";
    // Still 0: the unread entries found at the start raised the dot silently, and the girl's entry
    // does not concern the boy's button.
    EXPECT_EQ(DotSounds(), 0);
    Diary().AddDiary("1909B-2", "", Gender::boy, DiaryType::None);
    EXPECT_EQ(Anim(button), "act-DiaryTips");
    EXPECT_EQ(DotSounds(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(Anim(button), "loop2");

    GameEventCenter::PostEvent(EventId::DiaryWindowShowing);
    KeshEventCenter::PostEvent("OnDiaryClosed", Gender::boy);
    EXPECT_EQ(Anim(button), "loop2") << "closed with an entry unread";
}

// From loop1 the figure first rises with act-DiaryTips and then settles in loop3. From loop2, as
// in the test above, it goes to loop3 directly.
TEST_F(UI_DiaryTest, ACharacterWithoutEntriesShowsAllReadAndAWindowRaisesTheFigure) {
    SetCharacter(Gender::girl, "C1-S1-G");
    UI_Diary* button = MakeButton();
    EXPECT_EQ(Skin(button), "G");
    EXPECT_EQ(Anim(button), "loop1");
    GameEventCenter::PostEvent(EventId::DiaryWindowShowing);
    EXPECT_EQ(Anim(button), "act-DiaryTips");
    StepSeconds(0.4f);
    EXPECT_EQ(Anim(button), "loop3");
}

TEST_F(UI_DiaryTest, TheCoinsCharacterChangeReskinsTheButtonUntilEitherIsGone) {
    // The coin has to exist before the button starts, since the button subscribes to it then; the
    // count of 1 confirms that.
    GameObject* coinObject = GameObject::Create("Coin");
    auto* coin = coinObject->AddComponent<UI_Coin>();
    Step();
    UI_Diary* button = MakeButton();
    ASSERT_EQ(coin->OnGenderChanged.Count(), 1u);
    SetCharacter(Gender::girl, "C1-S1-G");
    coin->OnGenderChanged.Invoke(Gender::girl);
    EXPECT_EQ(Skin(button), "G");
    EXPECT_EQ(Anim(button), "loop1");

    Destroy(button->gameObject());
    // The step lets the destruction finish, after which the button must have removed its own
    // listener from the coin.
    Step();
    EXPECT_EQ(UI_Diary::Instance(), nullptr);
    EXPECT_EQ(coin->OnGenderChanged.Count(), 0u);
    // Nothing reaches the destroyed button.
    coin->OnGenderChanged.Invoke(Gender::boy);
    Diary().AddDiary("1908G-1", "", Gender::girl, DiaryType::None);
    GameEventCenter::PostEvent(EventId::DiaryWindowShowing);
    KeshEventCenter::PostEvent("OnDiaryClosed", Gender::girl);
}

}  // namespace
}  // namespace kesh::test
