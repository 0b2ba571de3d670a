#include "game/minigames/skill/surveybag/SurveyBagAnimManager.h"
#include "game/minigames/skill/surveybag/SurveyBagPack.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/screens/UI_FormWindow.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/tables/SurveyCfg.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using surveybag::PocketState;
using surveybag::SurveyBagAnimManager;
using surveybag::SurveyBagPack;

constexpr const char* kBagSurvey = "S1910B-1";

// Design points of the bundled close-up (screen y up, the bag at the screen's centre).
Vector2 BagClickWheelAt(int i) { return {720.f + 160.f * static_cast<float>(i), 600.f}; }
Vector2 BagDragWheelAt(int k) { return {1040.f + 160.f * static_cast<float>(k), 600.f}; }
const Vector2 kBagLeft{660, 370}, kBagRight{1260, 370}, kBagMiddle{960, 370}, kBagHandle{960, 840};

// The bag's close-up in the bundled survey window, opened as the room's area opens it.
class SurveyBagTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        const auto bundled = SourceDir() / "content";
        for (const char* file : {"Resources/Windows/Survey.json", "Resources/Prefabs/Survey/S1910B-1.json"}) CopyContent(bundled, file);
        for (const auto& entry : std::filesystem::directory_iterator(bundled / "Resources/Images/MiniGames/SurveyBag"))
            CopyContent(bundled, std::filesystem::relative(entry.path(), bundled).string());
        WriteContent("Resources/Config/survey.csv", "id,textID,picID,prefab,note\nS1910B-1,,,1,bag\n");
        SurveyCfg::Instance().Reload();
        VellicorGameManager::SetPlay();
    }
    // Opens the close-up and waits out its growth; the bag's root.
    GameObject* OpenBag() {
        VellicorKeshManager::ShowSurvery(kBagSurvey, nullptr, false, false);
        StepSeconds(1);
        auto* window = dynamic_cast<UI_SurveyWindow*>(GUIControl::GetWindow(ScreenName::Survey));
        if (!window || !window->child || window->child->transform()->childCount() == 0) return nullptr;
        return window->child->transform()->GetChild(0)->gameObject();
    }
    static bool Solved() { return GameStatusExtension::TypeToBool(StatusParam(SaveType::GameStatus, "1-1910B-bag")); }
    static std::string BagAnim(const Ptr<Transform>& target) {
        auto* graphic = target ? target->gameObject()->GetComponent<SkeletonGraphic>() : nullptr;
        skeleton::TrackEntry* entry = graphic && graphic->state() ? graphic->state()->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }
    static float ViewY(const Ptr<surveybag::SurveyPackContent>& pack) { return pack->mWrapView->LocalPosition().y; }
    void ClickAt(Vector2 at, int times = 1) {
        for (int k = 0; k < times; ++k) Click(at.x, at.y);
    }
    // Moves drag wheel k's view by `dy`: the drag begins at the first of the six moves, so the
    // finger travels six fifths of it.
    void DragWheel(int k, float dy, bool hold = false) {
        DragMouse(BagDragWheelAt(k), BagDragWheelAt(k) + Vector2{0, dy * 6.f / 5.f}, hold);
    }
};

TEST_F(SurveyBagTest, ClickAndDragWheelsOpenTheClaspAndApplyTheStatus) {
    GameObject* root = OpenBag();
    ASSERT_NE(root, nullptr) << Errors();
    auto* bag = root->GetComponent<SurveyBagPack>();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->codes.size(), 2u);
    ASSERT_EQ(bag->packs.size(), 2u);
    EXPECT_EQ(bag->code, (std::vector<int>{4, 1, 7, 2}));
    EXPECT_EQ(bag->Shown(), (std::vector<int>{0, 5, 0, 0}));
    ClickAt(BagClickWheelAt(0), 4);
    ClickAt(BagClickWheelAt(1), 6);  // 5 turns on through 9 to 1
    // Let go between two digits, each wheel snaps the nearest onto its reading line.
    DragWheel(0, -430);
    EXPECT_EQ(bag->packs[0]->code, 7);
    EXPECT_NEAR(ViewY(bag->packs[0]), -450, 1e-3);
    EXPECT_FALSE(Solved());
    DragWheel(1, 230);  // nearer 2 (300) than 1 (150)
    EXPECT_EQ(bag->packs[1]->code, 2);
    EXPECT_NEAR(ViewY(bag->packs[1]), 300, 1e-3);
    EXPECT_EQ(bag->Reports(), 1);
    EXPECT_TRUE(Solved());
    EXPECT_EQ(GUIControl::IsWindowShow(ScreenName::Survey), true) << "the close-up stays open";
    // A drag that leaves the code right reports again; one that spoils it does not.
    DragWheel(1, 40);
    EXPECT_EQ(bag->Reports(), 2);
    DragWheel(1, 120);
    EXPECT_EQ(bag->packs[1]->code, 3);
    EXPECT_EQ(bag->Reports(), 2);
}

TEST_F(SurveyBagTest, OnlyAClickOrADragEndJudgesAndOnlyAPlayersDragTurns) {
    GameObject* root = OpenBag();
    ASSERT_NE(root, nullptr) << Errors();
    auto* bag = root->GetComponent<SurveyBagPack>();
    bag->code = bag->Shown();  // right from the start
    StepSeconds(0.5f);
    EXPECT_EQ(bag->Reports(), 0);
    // The right button and story mode move nothing and judge nothing.
    Input::InjectMouseMove(BagDragWheelAt(0));
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(BagDragWheelAt(0) + Vector2{0, 300});
    Step();
    Input::InjectMouseButton(1, false);
    Step();
    VellicorGameManager::SetStory();
    DragWheel(0, 300);
    VellicorGameManager::SetPlay();
    EXPECT_NEAR(ViewY(bag->packs[0]), 0, 1e-3);
    EXPECT_EQ(bag->Reports(), 0);
    // A short drag snaps back onto the same digit and judges.
    DragWheel(0, 50);
    EXPECT_NEAR(ViewY(bag->packs[0]), 0, 1e-3);
    EXPECT_EQ(bag->Reports(), 1);
}

TEST_F(SurveyBagTest, PocketsOpenOneAtATimeUnderOneLock) {
    GameObject* root = OpenBag();
    ASSERT_NE(root, nullptr) << Errors();
    auto* anims = root->GetComponent<SurveyBagAnimManager>();
    ASSERT_NE(anims, nullptr);
    ClickAt(kBagLeft);
    EXPECT_TRUE(anims->Lock);
    EXPECT_EQ(BagAnim(anims->target1), "left-open");
    ClickAt(kBagRight);  // while the left one opens
    EXPECT_EQ(BagAnim(anims->target1), "left-open");
    StepSeconds(0.5f);
    EXPECT_EQ(anims->curState, PocketState::LeftOpen);
    EXPECT_FALSE(anims->Lock);
    // The right pocket while the left is open: the left closes, then the right opens.
    ClickAt(kBagRight);
    EXPECT_EQ(BagAnim(anims->target1), "left-close");
    StepSeconds(0.45f);
    EXPECT_EQ(BagAnim(anims->target1), "right-open");
    EXPECT_TRUE(anims->Lock);
    ClickAt(kBagLeft);  // still under the lock
    StepSeconds(0.45f);
    EXPECT_EQ(anims->curState, PocketState::RightOpen);
    EXPECT_FALSE(anims->Lock);
    EXPECT_EQ(BagAnim(anims->target1), "right-open");
    ClickAt(kBagRight);
    StepSeconds(0.5f);
    EXPECT_EQ(anims->curState, PocketState::Close);
    EXPECT_EQ(BagAnim(anims->target1), "right-close");
    // In story mode a pocket does not move.
    VellicorGameManager::SetStory();
    ClickAt(kBagLeft);
    VellicorGameManager::SetPlay();
    EXPECT_FALSE(anims->Lock);
    EXPECT_EQ(anims->curState, PocketState::Close);
}

TEST_F(SurveyBagTest, TheMiddlePartMovesBetweenItsPosesAndTheShakeWaitsForBoth) {
    GameObject* root = OpenBag();
    ASSERT_NE(root, nullptr) << Errors();
    auto* anims = root->GetComponent<SurveyBagAnimManager>();
    ASSERT_EQ(BagAnim(anims->target2), "mid-down");
    struct BagMidStep {
        const char* move;
        const char* rest;
    };
    for (const BagMidStep& s : {BagMidStep{"mid-lift", "mid-up"}, BagMidStep{"mid-drop", "mid-down"}}) {
        SCOPED_TRACE(s.move);
        ClickAt(kBagMiddle);
        EXPECT_EQ(BagAnim(anims->target2), s.move);
        EXPECT_TRUE(anims->Lock2);
        ClickAt(kBagMiddle);  // mid-move
        EXPECT_EQ(BagAnim(anims->target2), s.move);
        StepSeconds(0.5f);
        EXPECT_EQ(BagAnim(anims->target2), s.rest);
        EXPECT_FALSE(anims->Lock2);
    }
    // The handle shakes both skeletons; the middle part goes back to its pose after, and nothing
    // else starts meanwhile.
    ClickAt(kBagMiddle);
    StepSeconds(0.5f);
    ClickAt(kBagHandle);
    EXPECT_EQ(BagAnim(anims->target1), "shake");
    EXPECT_EQ(BagAnim(anims->target2), "mid-shake");
    ClickAt(kBagLeft);
    ClickAt(kBagMiddle);
    EXPECT_EQ(BagAnim(anims->target1), "shake");
    EXPECT_EQ(BagAnim(anims->target2), "mid-shake");
    StepSeconds(0.6f);
    EXPECT_EQ(BagAnim(anims->target2), "mid-up");
    EXPECT_FALSE(anims->Lock);
    EXPECT_FALSE(anims->Lock2);
    EXPECT_EQ(anims->curState, PocketState::Close);
    // The clasp rattles the bag and hops the middle part.
    anims->ClickLock();
    EXPECT_EQ(BagAnim(anims->target1), "latch");
    EXPECT_EQ(BagAnim(anims->target2), "mid-hop");
    StepSeconds(0.5f);
    EXPECT_EQ(BagAnim(anims->target2), "mid-up");
}

TEST_F(SurveyBagTest, ClosedOrDestroyedMidMoveAndMidDrag) {
    for (bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst);
        GameObject* root = OpenBag();
        ASSERT_NE(root, nullptr) << Errors();
        Ptr<SurveyBagPack> bag(root->GetComponent<SurveyBagPack>());
        ClickAt(kBagLeft);
        ClickAt(kBagMiddle);
        ClickAt(BagClickWheelAt(0));
        DragWheel(0, -200, true);  // the button stays down
        if (closeFirst) {
            GUIControl::CloseWindow(ScreenName::Survey);
            StepSeconds(0.2f);
        }
        Destroy(root);
        StepSeconds(1);  // the pockets' and the middle part's completions and the easing went with it
        Input::InjectMouseButton(0, false);
        Step();
        EXPECT_FALSE(bag);
        EXPECT_FALSE(Solved());
        EXPECT_EQ(KeshDragInput::currentDrag().get(), nullptr) << "the drag slot is free again";
        GUIControl::CloseAllWindows();
        StepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace kesh::test
