#include "game/minigames/placement/gb19/GameGB19.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gb19/FeatherGB19.h"
#include "game/minigames/placement/gb19/ScissorsGB19.h"
#include "game/minigames/placement/gb19/SwabGB19.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb19Id = "C1_GB19_Butterfly";

// Screen points of the bundled template (the panel at the screen's centre, y upwards).
constexpr Vector2 gb19FeatherProp{1000, 250};
constexpr Vector2 gb19MucusProp{1120, 250};
constexpr Vector2 gb19Scissors{660, 350};
constexpr Vector2 gb19Swab{840, 350};
constexpr Vector2 gb19Feather{800, 640};
constexpr Vector2 gb19OnMucus{1190, 320};       // the swab's tip on the mucus
constexpr Vector2 gb19SwabOnFly{1190, 590};     // the swab's tip on the butterfly
constexpr Vector2 gb19FeatherOnFly{1190, 660};  // the feather on the butterfly

class GameGB19Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb19Id);
    }
    struct Pieces {
        gb19::GameGB19* game = nullptr;
        gb19::ScissorsGB19* scissors = nullptr;
        gb19::FeatherGB19* feather = nullptr;
        gb19::SwabGB19* swab = nullptr;
    };
    Pieces OpenStory() {
        Pieces p;
        UI_MiniGameWindow* window = OpenSettled(gb19Id);
        if (!window || !window->gameGo) return p;
        p.game = window->gameGo->GetComponent<gb19::GameGB19>();
        p.scissors = window->gameGo->GetComponentInChildren<gb19::ScissorsGB19>();
        p.feather = window->gameGo->GetComponentInChildren<gb19::FeatherGB19>();
        p.swab = window->gameGo->GetComponentInChildren<gb19::SwabGB19>();
        return p;
    }
    static Vector2 At(const Component* c) {
        Vector3 p = c->transform()->position();
        return {p.x, p.y};
    }
    void Press(Vector2 p) { Click(p.x, p.y); }
    // A drag, then the 0.3 s glide back (if any) or the animations it started.
    void Drop(Vector2 from, Vector2 to, float settle = 0.9f) {
        DragMouse(from, to);
        StepSeconds(settle);
    }
    void ExpectHome(const Component* tool, Vector2 home) {
        EXPECT_NEAR(At(tool).x, home.x, 0.5f);
        EXPECT_NEAR(At(tool).y, home.y, 0.5f);
    }
};

TEST_F(GameGB19Test, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb19Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb19");
    EXPECT_EQ(row->rootType, "gb19.GameGB19");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GameGB19Test, TheFullOrderSolvesAndEachEarlyDropSnapsBackAndStaysDraggable) {
    Pieces p = OpenStory();
    ASSERT_TRUE(p.game && p.scissors && p.feather && p.swab) << log.Joined();
    ExpectHome(p.scissors, gb19Scissors);

    // The scissors on the feather before the feather prop: back, and draggable again.
    Drop(gb19Scissors, gb19Feather);
    ExpectHome(p.scissors, gb19Scissors);
    EXPECT_TRUE(p.scissors->Dragable);
    EXPECT_TRUE(p.scissors->gameObject()->activeSelf());
    // The feather cannot be dragged yet.
    Drop(gb19Feather, gb19FeatherOnFly);
    ExpectHome(p.feather, gb19Feather);

    Press(gb19FeatherProp);
    Drop(gb19Scissors, gb19Feather);
    EXPECT_FALSE(p.scissors->gameObject()->activeSelf()) << "the scissors cut and go";
    EXPECT_TRUE(p.feather->Dragable);

    // The feather on the butterfly before the swab: back, and draggable again.
    Drop(gb19Feather, gb19FeatherOnFly);
    ExpectHome(p.feather, gb19Feather);
    EXPECT_TRUE(p.feather->Dragable);

    // The swab before the mucus prop, then on the butterfly before the mucus: back each time.
    Drop(gb19Swab, gb19OnMucus);
    ExpectHome(p.swab, gb19Swab);
    Press(gb19MucusProp);
    Drop(gb19Swab, gb19SwabOnFly);
    ExpectHome(p.swab, gb19Swab);
    // On the mucus: taken, the swab home at once and draggable after its animations.
    Drop(gb19Swab, gb19OnMucus);
    EXPECT_TRUE(p.game->Rules().mucusTaken);
    ExpectHome(p.swab, gb19Swab);
    EXPECT_TRUE(p.swab->Dragable);
    // The mucus a second time: back, and still usable on the butterfly.
    Drop(gb19Swab, gb19OnMucus);
    ExpectHome(p.swab, gb19Swab);
    Drop(gb19Swab, gb19SwabOnFly);
    EXPECT_FALSE(p.swab->gameObject()->activeSelf()) << "the swab is used up";
    EXPECT_TRUE(p.game->Rules().isSwabUsed);
    EXPECT_EQ(p.feather->FlySkin(), "胶");
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    Drop(gb19Feather, gb19FeatherOnFly, 0.1f);
    EXPECT_TRUE(p.game->Rules().Solved());
    EXPECT_EQ(p.feather->FlySkin(), "羽");
    EXPECT_FALSE(p.feather->gameObject()->activeSelf());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb19Id), 1);
}

TEST_F(GameGB19Test, RightButtonDragsAndStoryModeMoveNothing) {
    Pieces p = OpenStory();
    ASSERT_TRUE(p.scissors);
    Input::InjectMouseMove(gb19Scissors);
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    for (int i = 1; i <= 6; ++i) {
        Input::InjectMouseMove(gb19Scissors + (gb19Feather - gb19Scissors) * (static_cast<float>(i) / 6.f));
        Step();
    }
    EXPECT_NEAR(At(p.scissors).x, gb19Scissors.x, 0.5f) << "the right button drags nothing";
    Input::InjectMouseButton(1, false);
    Step();

    VellicorGameManager::SetStory();
    DragMouse(gb19Scissors, gb19Feather);
    VellicorGameManager::SetPlay();
    ExpectHome(p.scissors, gb19Scissors);
}

TEST_F(GameGB19Test, AClickOnTheButterflyDuringItsTouchIsIgnored) {
    Pieces p = OpenStory();
    ASSERT_TRUE(p.feather);
    Press(gb19FeatherOnFly);
    EXPECT_TRUE(p.feather->Touching());
    EXPECT_EQ(p.feather->FlyAnimation(), "act0");
    StepSeconds(0.2f);
    Press(gb19FeatherOnFly);
    EXPECT_EQ(Sounds("room_chime"), 1) << "the second click plays nothing";
    StepSeconds(0.4f);
    EXPECT_FALSE(p.feather->Touching());
    EXPECT_EQ(p.feather->FlyAnimation(), "loop1");
}

TEST_F(GameGB19Test, ClosedMidDragMidGlideAndMidAnimation) {
    Pieces p = OpenStory();
    ASSERT_TRUE(p.swab);
    DragMouse(gb19Swab, gb19SwabOnFly, /*hold=*/true);
    Close();
    StepSeconds(1);
    Input::InjectMouseButton(0, false);
    Step();

    p = OpenStory();
    ASSERT_TRUE(p.swab);
    DragMouse(gb19Swab, gb19OnMucus);  // refused: gliding back
    Close();
    StepSeconds(1);

    p = OpenStory();
    ASSERT_TRUE(p.swab);
    Press(gb19MucusProp);
    DragMouse(gb19Swab, gb19OnMucus);  // taken: its animations run
    Close();
    StepSeconds(1);

    p = OpenStory();
    ASSERT_TRUE(p.game);
    EXPECT_FALSE(p.game->Rules().mucusTaken) << "a fresh story";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
