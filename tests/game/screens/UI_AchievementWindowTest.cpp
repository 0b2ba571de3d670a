/*
 * Tests a wall of achievement badges that is turned page by page, with a detail panel, and the
 * window that holds it. Two sets of badges take turns: the incoming page is filled and slid to the
 * centre while the other leaves, and curIs_1 tells which set is current. Badges take their state
 * from the unlocked achievements, and Refresh applies that state and goes back to the first page.
 * Page turns and the detail's fades take time and block further input, so the tests step past them
 * before the next action.
 */
#include "game/screens/UI_AchievementWindow.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "tests/game/progression/AchievementFixture.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

// Layers the achievement fixture over the screens fixture, so both the unlock calls and the canvas
// are available.
class UI_AchievementWindowTest : public AchievementTestOf<ScreensTest> {
protected:
    void SetUp() override {
        AchievementTestOf<ScreensTest>::SetUp();
        // The language row names the file text_en that holds the texts. Text ids are a letter plus
        // the achievement id: L2 is shown while achievement 2 is locked, U2 once it is unlocked,
        // and T2 is its name.
        WriteContent("Resources/Config/language.csv", "id,file,displayName\nEnglish,text_en,English\n");
        WriteContent("Resources/Config/text_en.csv", "id,text,note\nL2,Find the second,\nU2,Found the second,\nT2,Second,\n");
        // The language is chosen after the tables are written and before the root starts.
        LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
        StartRoot();
    }
    void TearDown() override {
        AchievementTestOf<ScreensTest>::TearDown();
    }

    // A null parent means the canvas.
    GameObject* Ui(const std::string& name, Transform* parent) { return GameObject::Create(name, parent ? parent : canvas, true); }
    LocalizationLabel* Label(const std::string& name, Transform* parent) {
        GameObject* go = Ui(name, parent);
        // The Text is added first, so the localisation label finds it on its object.
        go->AddComponent<Text>();
        return go->AddComponent<LocalizationLabel>();
    }
    // A wall of `count` achievements, five badges to a page.
    AchievementGroupCtrl* Wall(int count) {
        GameObject* root = Ui("Wall", nullptr);
        auto* wall = root->AddComponent<AchievementGroupCtrl>();
        // The three anchors lie 1000 units apart: a page rests at the centre one and leaves
        // towards a side.
        auto anchor = [&](const char* name, float x) {
            GameObject* go = Ui(name, root->transform());
            go->transform()->SetPosition({x, 0, 0});
            return Ptr<Transform>(go->transform());
        };
        wall->leftAnchor = anchor("Left", -1000);
        wall->centerAnchor = anchor("Center", 0);
        wall->rightAnchor = anchor("Right", 1000);
        // Builds both badge sets alike. The address of the list decides whether the page's
        // transform goes into gt or gt_2, so the loop must keep list and page paired.
        for (auto [page, items] : {std::pair{"Page1", &wall->g_items}, std::pair{"Page2", &wall->g_items_2}}) {
            GameObject* go = Ui(page, root->transform());
            (items == &wall->g_items ? wall->gt : wall->gt_2) = Ptr<Transform>(go->transform());
            for (int i = 0; i < 5; ++i) {
                GameObject* badge = Ui("Badge" + std::to_string(i), go->transform());
                auto* item = badge->AddComponent<AchievementItem>();
                item->nameLabel = Ptr<LocalizationLabel>(Label("Name", badge->transform()));
                items->emplace_back(item);
            }
        }
        wall->leftBtn = Ptr<GameObject>(Ui("Previous", root->transform()));
        wall->rightBtn = Ptr<GameObject>(Ui("Next", root->transform()));
        GameObject* shade = Ui("Shade", root->transform());
        wall->darkBg = Ptr<Image>(shade->AddComponent<Image>());
        // The shade inactive and the detail at scale 0 form the closed state from which
        // OpenDetailPanel starts.
        shade->SetActive(false);
        GameObject* detail = Ui("Detail", root->transform());
        detail->transform()->SetLocalScale({0, 0, 0});
        wall->detailT = Ptr<Transform>(detail->transform());
        wall->detailGroup = Ptr<CanvasGroup>(detail->AddComponent<CanvasGroup>());
        wall->detailLabel = Ptr<LocalizationLabel>(Label("Text", detail->transform()));
        // Ids count from 1 while _datas counts from 0, so achievement "6" is _datas[5].
        for (int i = 1; i <= count; ++i) {
            AchvItemData data;
            data.id = std::to_string(i);
            wall->_datas.push_back(data);
        }
        // The component was added before its badges and data existed, so the first page has to be
        // filled explicitly.
        wall->Refresh();
        return wall;
    }
    // Gives every badge a skeleton "anim" whose skins "1" and "2" picture achievements 1 and 2
    // by their paths; the default skin has only coloured boxes.
    void GiveBadgesPictures(AchievementGroupCtrl* wall) {
        // The animations choose the attachment name, loop0 "locked" and loop2 "unlocked", and the
        // skin chooses the picture behind that name. Skins 1 and 2 share the locked picture and
        // differ in the unlocked one.
        WriteContent("Resources/Skeletons/Badge.skeleton.json", R"({"bones": [{"name": "root"}],
            "slots": [{"name": "disk", "bone": "root", "attachment": "locked"}],
            "skins": [{"name": "default", "attachments": {"disk": {"locked": {"width": 10, "height": 10}, "unlocked": {"width": 10, "height": 10}}}},
                      {"name": "1", "attachments": {"disk": {"locked": {"path": "Pics/Locked"}, "unlocked": {"path": "Pics/One"}}}},
                      {"name": "2", "attachments": {"disk": {"locked": {"path": "Pics/Locked"}, "unlocked": {"path": "Pics/Two"}}}}],
            "animations": {"loop0": {"duration": 1, "slots": {"disk": {"attachment": [{"time": 0, "name": "locked"}]}}},
                           "loop2": {"duration": 1, "slots": {"disk": {"attachment": [{"time": 0, "name": "unlocked"}]}}}}})");
        for (auto* items : {&wall->g_items, &wall->g_items_2})
            for (const auto& item : *items) {
                // The name "anim" is the one Picture looks for. Badges filled earlier know nothing
                // of these skeletons, so a test calls Refresh again after this method.
                GameObject* go = Ui("anim", item->transform());
                auto* graphic = go->AddComponent<SkeletonGraphic>();
                graphic->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Badge");
                // The skeleton is built after the asset is assigned; without it Picture would
                // report "no skeleton".
                graphic->Initialize(true);
            }
    }
    // The picture a badge shows after a frame: the path of its disk's attachment, "box" for one
    // without a picture.
    std::string Picture(AchievementItem* item) {
        // The frame lets the animation set the slot's attachment before it is read.
        Step();
        Transform* anim = item->transform()->Find("anim");
        auto* graphic = anim ? anim->gameObject()->GetComponent<SkeletonGraphic>() : nullptr;
        skeleton::Skeleton* body = graphic ? graphic->skeleton() : nullptr;
        // Separate words for a missing skeleton, a missing attachment and a box without a path let
        // a failed comparison tell which stage went wrong.
        if (!body) return "no skeleton";
        const skeleton::Slot* disk = body->FindSlot("disk");
        if (!disk || !disk->attachment) return "none";
        return disk->attachment->path.empty() ? "box" : disk->attachment->path;
    }

    // The ids the badges of the current page show, "-" for a hidden badge.
    static std::vector<std::string> Page(AchievementGroupCtrl* wall) {
        std::vector<std::string> ids;
        // Reads the set that curIs_1 marks as current. A visible badge without a row also gives
        // "-".
        for (const auto& item : wall->curIs_1 ? wall->g_items : wall->g_items_2)
            ids.push_back(item->gameObject()->activeSelf() && item->Row() ? item->Row()->id : "-");
        return ids;
    }
    void Turn(AchievementGroupCtrl* wall, int dir) {
        wall->OnClickUpate(dir);
        // Steps just beyond the busy time, so the next turn is accepted. A turn past either end
        // waits as well but changes nothing.
        StepSeconds(AchievementGroupCtrl::pageBusySeconds + 0.05f);
    }
};

TEST_F(UI_AchievementWindowTest, EveryPageCountsTheTrailingPartialOne) {
    struct Case {
        int count, perPage, lastPage;
    };
    // LastPage counts from 0 and rounds up: 12 by 5 fills pages of 5, 5 and 2, so the last is 2,
    // while 10 by 5 ends at 1. A page size of 0 is treated as 1, giving 6 for seven achievements.
    const Case cases[] = {{12, 5, 2}, {10, 5, 1}, {11, 5, 2}, {3, 5, 0}, {1, 1, 0}, {7, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " by " + std::to_string(c.perPage));
        AchievementGroupCtrl* wall = Wall(c.count);
        wall->groupLenth = c.perPage;
        // Refreshing applies the changed page size before LastPage is read.
        wall->Refresh();
        EXPECT_EQ(wall->LastPage(), c.lastPage);
        KeshTool::DestroyObject(wall->gameObject());
    }
}

TEST_F(UI_AchievementWindowTest, PagingWalksToThePartialPageAndHidesItsUnusedBadges) {
    // Achievement 11 is the first badge of the third page, so one unlocked badge appears there
    // beside the locked 12.
    SocialManager::UnlockAchievement("11");
    AchievementGroupCtrl* wall = Wall(12);
    EXPECT_EQ(Page(wall), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(wall->leftBtn->activeSelf());
    EXPECT_TRUE(wall->rightBtn->activeSelf());
    Turn(wall, 1);
    EXPECT_EQ(Page(wall), (std::vector<std::string>{"6", "7", "8", "9", "10"}));
    EXPECT_TRUE(wall->leftBtn->activeSelf());
    Turn(wall, 1);
    EXPECT_EQ(wall->groupIndex, 2);
    EXPECT_EQ(Page(wall), (std::vector<std::string>{"11", "12", "-", "-", "-"}));
    EXPECT_FALSE(wall->rightBtn->activeSelf());
    // Which set shows the third page depends on the number of turns, so it is asked from the wall.
    const auto& page = wall->curIs_1 ? wall->g_items : wall->g_items_2;
    EXPECT_TRUE(page[0]->Unlocked());
    // The name label is shown for the unlocked 11 and hidden for the locked 12.
    EXPECT_TRUE(page[0]->nameLabel->gameObject()->activeSelf());
    EXPECT_FALSE(page[1]->nameLabel->gameObject()->activeSelf());
    // The page that came in sits at the centre, the one that left at the left anchor.
    EXPECT_NEAR((wall->curIs_1 ? wall->gt : wall->gt_2)->position().x, 0, 0.01f);
    EXPECT_NEAR((wall->curIs_1 ? wall->gt_2 : wall->gt)->position().x, -1000, 0.01f);
    // There is no page after the last, so the index stays at 2.
    Turn(wall, 1);
    EXPECT_EQ(wall->groupIndex, 2);
    Turn(wall, -1);
    EXPECT_EQ(Page(wall), (std::vector<std::string>{"6", "7", "8", "9", "10"}));
}

TEST_F(UI_AchievementWindowTest, EachBadgeShowsThePictureOfItsAchievementAndState) {
    // Both unlocked achievements get skin "2" below, one on each badge set.
    SocialManager::UnlockAchievement("2");
    SocialManager::UnlockAchievement("6");
    AchievementGroupCtrl* wall = Wall(12);
    GiveBadgesPictures(wall);
    // 1 and 2 name their skins, 3 one the skeleton lacks; 6 names 2's on the second page; 11, on
    // the third page and so on the first page's badges again, names none.
    wall->_datas[0].skin = "1";
    wall->_datas[1].skin = "2";
    wall->_datas[2].skin = "missing";
    wall->_datas[5].skin = "2";
    wall->Refresh();
    // Achievement 1 has a skin but is locked, so its badge shows the shared locked picture.
    EXPECT_EQ(Picture(wall->g_items[0].get()), "Pics/Locked");
    EXPECT_EQ(Picture(wall->g_items[1].get()), "Pics/Two");
    EXPECT_EQ(Picture(wall->g_items[2].get()), "box") << "an unknown skin falls back to the default one";
    EXPECT_EQ(Picture(wall->g_items[3].get()), "box");
    Turn(wall, 1);
    // Achievement 6 is the first badge of the second page: unlocked and with skin "2", it shows
    // the same picture as achievement 2.
    EXPECT_EQ(Picture(wall->g_items_2[0].get()), "Pics/Two");
    EXPECT_EQ(Picture(wall->g_items_2[1].get()), "box");
    Turn(wall, 1);
    EXPECT_EQ(Page(wall)[0], "11");
    EXPECT_EQ(Picture(wall->g_items[0].get()), "box") << "a badge shown again takes the new achievement's picture";
    SocialManager::UnlockAchievement("1");
    // The wall is on its third page here. Refresh returns to the first, so the same badge goes
    // from 11 back to 1, now unlocked.
    wall->Refresh();
    EXPECT_EQ(Picture(wall->g_items[0].get()), "Pics/One");
}

TEST_F(UI_AchievementWindowTest, PreviousOnTheFirstPageAndClicksDuringAPageChangeDoNothing) {
    AchievementGroupCtrl* wall = Wall(12);
    wall->OnClickUpate(-1);
    EXPECT_EQ(wall->groupIndex, 0);
    // A refused turn must not start the busy time, or the next click would be lost.
    EXPECT_FALSE(wall->Busy());
    wall->OnClickUpate(1);
    // Still inside the busy time of the first turn, so the click that follows is dropped.
    StepSeconds(0.3f);
    wall->OnClickUpate(1);
    EXPECT_EQ(wall->groupIndex, 1);
    StepSeconds(0.35f);
    EXPECT_FALSE(wall->Busy());
    wall->OnClickUpate(1);
    // The index changes at the click itself, without waiting for the slide to end.
    EXPECT_EQ(wall->groupIndex, 2);
}

TEST_F(UI_AchievementWindowTest, TheDetailShowsTheTextOfTheBadgesStateAndBlocksTheWallUntilClosed) {
    AchievementGroupCtrl* wall = Wall(5);
    AchievementItem* second = wall->g_items[1].get();
    second->OpenDetailPanel();
    // The text is set at once, before the panel has grown to full size.
    EXPECT_EQ(wall->detailLabel->CurrentText(), "Find the second");
    ASSERT_TRUE(wall->DetailOpened());
    EXPECT_TRUE(wall->darkBg->gameObject()->activeSelf());
    // Long enough for the panel to reach scale 1 and the shade its darkBgAlpha.
    StepSeconds(0.35f);
    EXPECT_NEAR(wall->detailT->localScale().x, 1, 0.01f);
    EXPECT_NEAR(wall->darkBg->color.a, wall->darkBgAlpha, 0.01f);
    wall->g_items[0]->OpenDetailPanel();  // ignored while open
    EXPECT_EQ(wall->detailLabel->CurrentText(), "Find the second");
    wall->CloseDetail();
    // A second call while the panel is closing must not disturb the closing under way.
    wall->CloseDetail();
    StepSeconds(0.35f);
    EXPECT_FALSE(wall->DetailOpened());
    EXPECT_FALSE(wall->darkBg->gameObject()->activeSelf());
    EXPECT_NEAR(wall->detailT->localScale().x, 0, 0.01f);
    SocialManager::UnlockAchievement("2");
    wall->Refresh();
    second->OpenDetailPanel();
    // The same badge now reads U2 instead of L2, because its achievement has been unlocked.
    EXPECT_EQ(wall->detailLabel->CurrentText(), "Found the second");
    EXPECT_EQ(second->nameLabel->CurrentText(), "Second");
}

TEST_F(UI_AchievementWindowTest, TheWindowStartsAtTheFirstPageEachTimeAndItsBackButtonClosesIt) {
    // With one badge per page, two achievements make two pages. Anchors, buttons, shade and detail
    // are not given, so opening and paging here have to work with those references empty.
    WriteContent("Resources/Windows/Achievement.json", R"({"root": {"name": "Achievement", "active": false, "rectTransform": {},
        "components": [{"type": "UI_AchievementWindow", "fields": {"_achvCtrl": {"ref": 2}}}],
        "children": [{"name": "Wall", "rectTransform": {}, "components": [{"type": "AchievementGroupCtrl", "id": 2,
            "fields": {"groupLenth": 1, "_datas": [{"id": "1"}, {"id": "2"}], "g_items": [{"ref": 3}], "g_items_2": [{"ref": 4}]}}],
          "children": [{"name": "A", "rectTransform": {}, "components": [{"type": "AchievementItem", "id": 3}]},
                       {"name": "B", "rectTransform": {}, "components": [{"type": "AchievementItem", "id": 4}]}]}]}})");
    GUIControl::OpenWindow(ScreenName::Achievement);
    auto* window = dynamic_cast<UI_AchievementWindow*>(GUIControl::GetWindow(ScreenName::Achievement));
    ASSERT_NE(window, nullptr);
    AchievementGroupCtrl* wall = window->_achvCtrl.get();
    ASSERT_NE(wall, nullptr);
    // Two pages counted from 0. This also shows that the wall's data came through from the window
    // file.
    EXPECT_EQ(wall->LastPage(), 1);
    Turn(wall, 1);
    EXPECT_EQ(wall->groupIndex, 1);
    window->ClickBack();
    // The window is still shown 0.4 s after the back button and gone at 0.6 s, so closing takes
    // time and must be stepped through.
    StepSeconds(0.4f);
    EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::Achievement));
    StepSeconds(0.2f);
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Achievement));
    StepSeconds(1);
    GUIControl::OpenWindow(ScreenName::Achievement);
    // The wall pointer from the first opening is still used: closing hides the window and keeps
    // its objects, so the page has to be reset on opening and not by building a new wall.
    EXPECT_EQ(wall->groupIndex, 0);
    EXPECT_TRUE(wall->curIs_1);
}

TEST_F(UI_AchievementWindowTest, AWallDestroyedWhileItsDetailFadesLeavesItsBadgesHarmless) {
    AchievementGroupCtrl* wall = Wall(5);
    AchievementItem* first = wall->g_items[0].get();
    // The shade lives outside the wall, so its fade outlives it.
    wall->darkBg->transform()->SetParent(canvas);
    // A handle of its own, because the wall that holds the field is destroyed below.
    Ptr<Image> shade = wall->darkBg;
    first->OpenDetailPanel();
    StepSeconds(0.35f);
    // Starts the fade that is still running when the wall goes.
    wall->CloseDetail();
    Ptr<AchievementItem> badge(first);
    // Moved out of the wall so that it survives the destruction; the handle above is then checked
    // to prove that it did.
    first->transform()->SetParent(canvas);
    KeshTool::DestroyObject(wall->gameObject());
    // Runs past the end of the fade, when its completion would otherwise reach for the destroyed
    // wall.
    StepSeconds(0.5f);
    ASSERT_TRUE(badge);
    // The badge has lost its wall, so opening the detail has to do nothing instead of following a
    // dead reference.
    badge->OpenDetailPanel();
    // With a living wall the end of the fade switches the shade off. Here it is still active, so
    // the completion did nothing once the wall was gone.
    EXPECT_TRUE(shade->gameObject()->activeSelf());
}

}  // namespace
}  // namespace kesh::test
