/*
 * Drives the diary toast and reads the outcome from three places: the pending list in PlayerData,
 * the toast's own queue, and a counted audio warning. MakeToast builds a toast and steps past its
 * listening delay, AddTip files a tip for one character, and a test then posts DiaryTipAdd, closes
 * a window or calls CheckTip to make the toast look again. Timing matters throughout, since a
 * toast hears nothing until it has been enabled for a while and tips leave the pending list only
 * once the queue is done.
 */
#include "game/screens/UI_DiaryTip.h"

#include "engine/ui/Text.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "game/world/status/PlayerData.h"
#include "tests/game/screens/DiaryFixture.h"

namespace kesh::test {
namespace {

class UI_DiaryTipTest : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": []}})");
        WriteContent("Resources/Windows/Note.json",
                     R"({"root": {"name": "Note", "active": false, "rectTransform": {}, "components": [{"type": "KeshWindow"}]}})");
        StartRoot();
    }
    // The toast, listening (0.2 s after it was enabled).
    UI_DiaryTip* MakeToast() {
        GameObject* go = SkeletonObject("Toast");
        go->AddComponent<Text>();
        auto* toast = go->AddComponent<UI_DiaryTip>();
        toast->label = Ptr<LocalizationLabel>(go->AddComponent<LocalizationLabel>());
        toast->au_tip = "toast";
        // Activated only after its label and cue are set, so that enabling it finds both in place.
        go->SetActive(true);
        StepSeconds(0.3f);
        return toast;
    }
    static void AddTip(const char* id, Gender gender) { Diary().AddDiary(id, std::string("tip_") + id, gender, DiaryType::Tip); }
    // The audio settings written in SetUp hold no parameters, so playing the cue logs one warning
    // that ends in its name. Counting those warnings counts the toasts that have started.
    int Toasts() const { return log.Count(LogType::Warning, "[音效参数未初始化]:toast"); }
    static size_t Pending() { return PlayerData::Instance().diaryDatas.size(); }
};

TEST_F(UI_DiaryTipTest, TipsOfAMiniGameWaitForItsWindowAndFreePlayThenPlayInTurn) {
    WriteContent("Resources/Config/language.csv", "id,file,displayName\nEnglish,text_en,English\n");
    WriteContent("Resources/Config/text_en.csv", "id,text,note\ntip_1909B-2,A new page,\ntip_1910B-2,Another page,\n");
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    UI_DiaryTip* toast = MakeToast();
    GUIControl::OpenWindow("Note");
    VellicorGameManager::SetStory();
    AddTip("1909B-2", Gender::boy);
    AddTip("1910B-2", Gender::boy);
    GUIControl::CloseWindow("Note");
    Step();
    EXPECT_FALSE(toast->Busy()) << "not in free play yet";
    EXPECT_EQ(Toasts(), 0);

    VellicorGameManager::SetPlay();
    KeshEventCenter::PostEvent("DiaryTipAdd");
    EXPECT_TRUE(toast->Busy());
    EXPECT_EQ(Anim(toast->gameObject()), "act-DiaryTips1");
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(toast->label->CurrentText(), "A new page");
    // The cue count tells the two toasts apart: it goes from 1 to 2 within this step and stays at
    // 2 after the next one, when the toast is idle and both pending tips are gone.
    StepSeconds(0.35f);
    EXPECT_EQ(Toasts(), 2) << "the second follows the first";
    EXPECT_EQ(Pending(), 2u) << "pending until the queue has run empty";
    StepSeconds(0.35f);
    EXPECT_FALSE(toast->Busy());
    EXPECT_EQ(Anim(toast->gameObject()), "init");
    EXPECT_EQ(toast->label->CurrentText(), "") << "the text goes with the toast";
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(Toasts(), 2);
}

TEST_F(UI_DiaryTipTest, NoToastStartsWhileAWindowIsOpen) {
    UI_DiaryTip* toast = MakeToast();
    GUIControl::OpenWindow("Note");
    AddTip("1909B-2", Gender::boy);
    KeshEventCenter::PostEvent("DiaryTipAdd");
    EXPECT_FALSE(toast->Busy());
    GUIControl::CloseWindow("Note");
    EXPECT_TRUE(toast->Busy()) << "a closed screen settles it";
}

TEST_F(UI_DiaryTipTest, AnotherCharactersTipWaitsForASwitchAndIsNeverQueuedTwice) {
    UI_DiaryTip* toast = MakeToast();
    AddTip("1908G-1", Gender::girl);
    EXPECT_FALSE(toast->Busy());
    EXPECT_EQ(Toasts(), 0);
    EXPECT_EQ(Pending(), 1u);
    // Each call looks at the same pending tip again. Without a check for an id that is already
    // queued, the queue would hold it more than once.
    toast->AddTip();
    toast->AddTip();
    EXPECT_EQ(toast->Queue().size(), 1u);

    SetCharacter(Gender::girl, "C1-S1-G");
    toast->CheckTip();
    EXPECT_TRUE(toast->Busy());
    EXPECT_EQ(Toasts(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(UI_DiaryTipTest, AToastHiddenBeforeItListensOrDestroyedHearsNothing) {
    UI_DiaryTip* toast = MakeToast();
    // Enabled again for only 0.1 s, which is short of the 0.2 s delay. The 0.3 s that follow would
    // carry a surviving timer past it, so a toast here would mean that hiding did not cancel the
    // listening.
    toast->gameObject()->SetActive(false);
    toast->gameObject()->SetActive(true);
    StepSeconds(0.1f);
    toast->gameObject()->SetActive(false);
    StepSeconds(0.3f);
    AddTip("1909B-2", Gender::boy);
    EXPECT_EQ(Toasts(), 0);

    toast->gameObject()->SetActive(true);
    StepSeconds(0.3f);
    KeshEventCenter::PostEvent("DiaryTipAdd");
    EXPECT_EQ(Toasts(), 1);
    // Both triggers, the event and a closing window, are tried after the step, so a subscription
    // left behind by the destroyed toast would show as a second warning.
    Destroy(toast->gameObject());
    Step();
    AddTip("1910B-2", Gender::boy);
    KeshEventCenter::PostEvent("DiaryTipAdd");
    GUIControl::OpenWindow("Note");
    GUIControl::CloseWindow("Note");
    EXPECT_EQ(Toasts(), 1);
}

}  // namespace
}  // namespace kesh::test
