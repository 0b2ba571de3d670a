/*
 * Runs the diary window through opening, page turning and closing, and also checks how entries are
 * picked for a chapter and when the diary area opens the window. Opening at an entry id fills the
 * window's list of ids, places the current index and shows a page made from that id's template,
 * which marks the entry as read. Pages stay in a cache that outlives closing and is emptied on the
 * step to the next chapter. The window's lock is held during a turn or a close, so tests step time
 * before they act again. Entries, read marks and the current character come from the shared diary
 * fixture.
 */
#include "game/screens/UI_DiaryForm.h"

#include "framework/core/assets/PrefabReaderController.h"
#include "framework/core/events/GameEventCenter.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/screens/UI_Diary.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/screens/DiaryFixture.h"

namespace kesh::test {
namespace {

// Builds one button node with a picture for each character. The window is expected to show the one
// that fits, which the girl's test checks on the "next" button.
std::string Images(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "rectTransform": {}, "children": [
        {"name": "bgBoy", "rectTransform": {}, "components": [{"type": "Image"}]},
        {"name": "bgGirl", "rectTransform": {}, "components": [{"type": "Image"}]}]})";
}

// The diary window with its phone and page templates for the boy's three years and the girl's
// first (none for "1911B").
class UI_DiaryFormTest : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        WriteContent("Resources/UI/DiaryPhone.json", R"({"root": {"name": "DiaryPhone", "rectTransform": {},
            "components": [{"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Diary"}}]}})");
        // The fields child, bAnim and gAnim are bound by the ids 2, 11 and 12 of the nodes further
        // down. The pc branch starts active and the phone branch inactive, so a test that finds
        // them the other way round has seen the window switch them.
        WriteContent("Resources/Windows/Diary.json", R"({"root": {"name": "Diary", "active": false, "rectTransform": {},
            "components": [{"type": "UI_DiaryForm", "fields": {"child": {"ref": 2}, "bAnim": {"ref": 11}, "gAnim": {"ref": 12}}}],
            "children": [{"id": 2, "name": "Content", "rectTransform": {}},
              {"name": "Diary", "rectTransform": {}, "children": [
                {"name": "Child", "rectTransform": {}, "children": [{"name": "Bottom", "rectTransform": {}}, {"name": "DiaryG", "rectTransform": {}}]},
                {"name": "pc", "rectTransform": {}},
                {"name": "phone", "active": false, "rectTransform": {}, "children": [)" +
                                                         Images("next") + "," + Images("last") + R"(,
                  {"name": "back", "rectTransform": {}, "children": [{"name": "bg", "rectTransform": {}, "components": [{"type": "Image"}]}]}]}]},
              {"name": "BoyPhone", "rectTransform": {}, "components": [{"type": "SkeletonGraphic", "id": 11, "fields": {"skeletonDataAsset": "Skeletons/Diary"}}]},
              {"name": "GirlPhone", "rectTransform": {}, "components": [{"type": "SkeletonGraphic", "id": 12, "fields": {"skeletonDataAsset": "Skeletons/Diary"}}]}]}})");
        for (const char* id : {"1908B", "1909B", "1910B", "1908G"})
            WriteContent(
                std::string("Resources/Prefabs/DiaryPhone/Diary_") + id + ".json",
                std::string(R"({"root": {"name": "Diary_)") + id + R"(", "rectTransform": {}, "components": [{"type": "DiaryPage"}]}})");
        StartRoot();
        GameObject* reader = GameObject::Create("Reader");
        // Inactive until its key is set, so the controller is activated with the key already
        // there.
        reader->SetActive(false);
        reader->AddComponent<PrefabReaderController>()->key = "DiaryPhone";
        reader->SetActive(true);
        Step();
    }

    // Opens at the entry and lets the opening animation and the first page's fade end.
    UI_DiaryForm* Open(const std::string& id) {
        VellicorKeshManager::ShowDiaryWindow(id, nullptr, false);
        StepSeconds(0.6f);
        // The cast gives null when there is no such window or it has another type, which is why
        // callers assert on the result first.
        return dynamic_cast<UI_DiaryForm*>(GUIControl::GetWindow(ScreenName::Diary));
    }
    // Returns -1 for a page that is not cached or is inactive. That keeps a page put away apart
    // from one that is active but still faded out at alpha 0.
    static float PageAlpha(UI_DiaryForm* w, const std::string& id) {
        DiaryPage* page = w->CachedPage(id);
        return page && page->gameObject()->activeSelf() ? page->canvasGroup->alpha : -1;
    }
    // The path is relative to the window and must name an existing node, since the found transform
    // is used directly.
    static bool Shown(UI_DiaryForm* w, const char* path) { return w->transform()->Find(path)->gameObject()->activeSelf(); }
    static int Status(const std::string& key) { return DiaryStatusSaveManager::Instance().GetStatus(key); }
};

// With three entries the buttons depend on the place: index 0 has no way back, index 1 has both
// directions, and index 2 has no way forward.
TEST_F(UI_DiaryFormTest, OpensAtTheAskedEntryWithTheButtonsOfItsPlace) {
    struct Case {
        const char* id;
        int index;
        bool last, next;
    };
    const Case cases[] = {{"1908B", 0, false, true}, {"1909B", 1, true, true}, {"1910B", 2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UI_DiaryForm* w = Open(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->diaryIndexList, (std::vector<std::string>{"1908B", "1909B", "1910B"}));
        EXPECT_EQ(w->currentIndex, c.index);
        EXPECT_FALSE(w->Lock);
        EXPECT_EQ(w->button_Last->gameObject()->activeSelf(), c.last);
        EXPECT_EQ(w->button_Next->gameObject()->activeSelf(), c.next);
        EXPECT_NEAR(PageAlpha(w, c.id), 1, 1e-4);
        EXPECT_TRUE(Diary().HasReadDiary(c.id, Gender::boy)) << "a page shown is read";
        EXPECT_TRUE(Shown(w, "Diary/phone"));
        EXPECT_FALSE(Shown(w, "Diary/pc"));
        EXPECT_TRUE(w->bAnim->gameObject()->activeSelf());
        EXPECT_FALSE(w->gAnim->gameObject()->activeSelf());
        // The window is closed and given time to go, so that the next case opens it afresh at
        // another entry.
        w->PlayCloseAnim();
        StepSeconds(0.5f);
        EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Diary));
    }
    EXPECT_EQ(log.Count(LogType::Error, "UI_DiaryForm"), 0) << log.Joined();
}

TEST_F(UI_DiaryFormTest, PagesForwardAndBackWhileTheTurnIgnoresFurtherTaps) {
    UI_DiaryForm* w = Open("1908B");
    ASSERT_NE(w, nullptr);
    // The index moves to 1 at once, while the lock stays on until the phone's turn has finished.
    // The second call below finds the lock on, so the index stays at 1 and does not reach 2.
    w->ClickToNextPage();
    EXPECT_EQ(w->currentIndex, 1);
    EXPECT_TRUE(w->Lock);
    EXPECT_EQ(Anim(w->bAnim->gameObject()), "Phone/act-next");
    w->ClickToNextPage();  // during the turn
    EXPECT_EQ(w->currentIndex, 1);
    StepSeconds(0.3f);
    EXPECT_LT(PageAlpha(w, "1909B"), 0.01f) << "held hidden while the phone turns";
    // Together with the 0.3 s before, a full second has passed: the turn is over, the phone
    // animation is back on "hide" and the new page has faded in.
    StepSeconds(0.7f);
    EXPECT_FALSE(w->Lock);
    EXPECT_EQ(Anim(w->bAnim->gameObject()), "hide");
    EXPECT_NEAR(PageAlpha(w, "1909B"), 1, 1e-4);
    EXPECT_EQ(PageAlpha(w, "1908B"), -1) << "the page left is hidden";
    EXPECT_TRUE(w->button_Last->gameObject()->activeSelf());
    EXPECT_TRUE(Diary().HasReadDiary("1909B", Gender::boy));
    EXPECT_FALSE(Diary().HasReadDiary("1910B", Gender::boy));

    w->ClickToLastPage();
    EXPECT_EQ(Anim(w->bAnim->gameObject()), "Phone/act-previous");
    StepSeconds(1);
    EXPECT_EQ(w->currentIndex, 0);
    EXPECT_NEAR(PageAlpha(w, "1908B"), 1, 1e-4);
    // Three page views, 1908B, 1909B and 1908B again, leave two cached pages.
    EXPECT_EQ(w->pages.size(), 2u) << "a page seen before comes from the cache";
    // At index 0 there is nothing before, so the call must not start a turn; a lock taken here
    // would show in the check below.
    w->ClickToLastPage();  // on the first entry
    EXPECT_EQ(w->currentIndex, 0);
    EXPECT_FALSE(w->Lock);
}

TEST_F(UI_DiaryFormTest, ClosingRecordsEveryReadEntryOfTheCharacterAndTellsTheButton) {
    // The part before the dash is the entry's key: "1915B-1" is added, then read and recorded as
    // "1915B".
    Diary().AddDiary("1915B-1", "", Gender::boy, DiaryType::None);
    Diary().ReadDiary("1915B", Gender::boy);
    std::vector<Gender> closed;
    KeshEventCenter::AddListener("OnDiaryClosed", EventHandle<Gender>(this, "closed", [&](Gender g) { closed.push_back(g); }));
    UI_DiaryForm* w = Open("1909B");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->diaryIndexList.size(), 3u) << "the other chapter's entry is not listed";
    w->PlayCloseAnim();
    EXPECT_TRUE(w->Lock);
    // A second close while the first is running is ignored, so the listener hears of the closing
    // once.
    w->PlayCloseAnim();
    StepSeconds(0.5f);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Diary));
    EXPECT_EQ(closed, std::vector<Gender>{Gender::boy});
    // Closing stores 2 under "DiaryWindow" plus the id for entries that were read. 1909B was read
    // by being shown and 1915B beforehand, while 1908B was never opened and stays at 0.
    EXPECT_EQ(Status("DiaryWindow1909B"), 2);
    EXPECT_EQ(Status("DiaryWindow1915B"), 2) << "also read entries of other chapters";
    EXPECT_EQ(Status("DiaryWindow1908B"), 0);
    // 1909B is the middle entry, where both buttons were showing, so finding them hidden is the
    // work of the close. The window object is still there to be asked after it has closed.
    EXPECT_FALSE(w->button_Next->gameObject()->activeSelf());
    EXPECT_FALSE(w->button_Last->gameObject()->activeSelf());
}

// The entry exists but has no page template. The window must still open, log the gap once and
// release both its loading flag and its lock, or it could not be closed again.
TEST_F(UI_DiaryFormTest, AMissingPageTemplateLogsAndLeavesTheWindowClosable) {
    Diary().AddDiary("1911B-1", "", Gender::boy, DiaryType::None);
    SetCharacter(Gender::boy, "C2-S1-B");
    // "1911B" belongs to no chapter of the book's list; the chapter is named by the entry itself.
    auto* book = Diary().GetDiaryDict(Gender::boy);
    (*book)["1911B"].chapter = "C2-S1-B";
    UI_DiaryForm* w = Open("1911B");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "UI_DiaryForm: no diary page Diary_1911B"), 1);
    EXPECT_FALSE(w->Loading);
    EXPECT_FALSE(w->Lock);
    w->PlayCloseAnim();
    StepSeconds(0.5f);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Diary));
}

TEST_F(UI_DiaryFormTest, TheGirlsPhoneAndTheStepToTheNextChapterEmptyingTheCache) {
    SetCharacter(Gender::girl, "C1-S1-G");
    Diary().AddDiary("1908G-1", "", Gender::girl, DiaryType::None);
    UI_DiaryForm* w = Open("1908G");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->_gender, Gender::girl);
    EXPECT_TRUE(w->gAnim->gameObject()->activeSelf());
    EXPECT_FALSE(w->bAnim->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(w, "Diary/phone/next/bgGirl"));
    EXPECT_FALSE(Shown(w, "Diary/phone/next/bgBoy"));
    // The template gives this node no position, so the values checked here were set by the window.
    auto* back = dynamic_cast<RectTransform*>(w->transform()->Find("Diary/phone/back"));
    EXPECT_EQ(back->anchoredPosition.x, 1306);
    EXPECT_EQ(back->anchoredPosition.y, 550);
    EXPECT_NEAR(PageAlpha(w, "1908G"), 1, 1e-4);
    EXPECT_TRUE(Diary().HasReadDiary("1908G", Gender::girl));
    w->PlayCloseAnim();
    StepSeconds(0.5f);
    // Closing leaves the page in the cache. The Ptr is taken before the chapter step so that it
    // can show afterwards that the page object itself was destroyed, not just dropped from the
    // map.
    Ptr<DiaryPage> page(w->CachedPage("1908G"));
    ASSERT_TRUE(page);
    GameEventCenter::PostEvent(EventId::IntoNextChapter);
    Step();
    EXPECT_TRUE(w->pages.empty());
    EXPECT_FALSE(page);
}

// A plain test without the fixture, as ChapterEntries works on the book it is given. The result
// keeps the book's order. C3-S2-G also takes in the entries of C3-S1-G, giving three ids, but not
// the reverse, and a chapter without entries gives an empty list.
TEST(UI_DiaryFormEntries, TheChaptersEntriesInBookOrderAndTheGirlsThirdChapterReadsOn) {
    OrderedDict<DiaryData> book;
    // The year comes from the first four characters of the id, so "1924G" becomes 1924.
    for (auto [id, chapter] : {std::pair{"1924G", "C3-S1-G"}, {"1927G", "C3-S1-G"}, {"1931G", "C3-S2-G"}, {"1962G", "C4-S1-G"}})
        book[id] = DiaryData{id, false, std::stoi(std::string(id).substr(0, 4)), chapter};
    struct Case {
        const char* chapter;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"C3-S1-G", {"1924G", "1927G"}}, {"C3-S2-G", {"1924G", "1927G", "1931G"}}, {"C4-S1-G", {"1962G"}}, {"C1-S1-G", {}}};
    for (const Case& c : cases) {
        std::vector<std::string> ids;
        for (const DiaryData& d : UI_DiaryForm::ChapterEntries(book, c.chapter)) ids.push_back(d.id);
        EXPECT_EQ(ids, c.ids) << c.chapter;
    }
}

// The area looks for an entry matching the current level and opens the window there. A missing
// entry or a strip being dragged keeps it closed, and then the showing event is not posted either.
TEST_F(UI_DiaryFormTest, TheDiaryAreaOpensOnlyAtAYearTheCharacterHasAndWhileClickable) {
    int showing = 0;
    GameEventCenter::AddListener(EventId::DiaryWindowShowing, EventHandle<>(this, "showing", [&] { ++showing; }));
    GameObject* control = GameObject::Create("DiaryControl", uiLayer, true);
    auto* area = control->AddComponent<DiaryArea>();
    struct Case {
        const char* level;
        bool clickable;
        bool opens;
    };
    const Case cases[] = {{"Level1908B", true, true}, {"Level1911B", true, false}, {"Level1908B", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The year number is 1908 in each case and just the level name changes, so the refusal at
        // Level1911B shows that the name decides.
        PlayerData::Instance().CurLevel(LevelVO(1908, "", c.level, true));
        VellicorGameManager::scrollDraging() = !c.clickable;
        // The counter runs on over the cases, so each one checks its own increase.
        int before = showing;
        area->OnClick();
        EXPECT_EQ(GUIControl::IsWindowShow(ScreenName::Diary), c.opens);
        EXPECT_EQ(showing - before, c.opens ? 1 : 0);
        if (auto* w = dynamic_cast<UI_DiaryForm*>(GUIControl::GetWindow(ScreenName::Diary)); w && c.opens) {
            EXPECT_EQ(w->currentDiaryId, "1908B");
            StepSeconds(0.6f);
            w->PlayCloseAnim();
            StepSeconds(0.5f);
        }
        // Clears the drag flag, which would otherwise make later clicks count as blocked.
        VellicorGameManager::Run() = {};
    }
}

}  // namespace
}  // namespace kesh::test
