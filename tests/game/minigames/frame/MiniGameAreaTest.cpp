/*
 * Builds a clickable UI area in code, clicks its centre and checks which window opens, the point
 * it grows from and the sounds it plays. A malformed id must leave the screen empty and log one
 * error.
 */
#include "game/minigames/frame/MiniGameArea.h"

#include "tests/game/minigames/MiniGameFixture.h"

namespace kesh::test {
namespace {

class MiniGameAreaTest : public MiniGameTest {
protected:
    // A UI area at (400, 300) whose hit image is its own object.
    MiniGameArea* Area(const std::string& id) {
        GameObject* go = GameObject::Create("Cabinet", uiLayer, true);
        // The object stays inactive until each field is filled, so the area never runs half
        // configured.
        go->SetActive(false);
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        rect->sizeDelta = {100, 100};
        go->AddComponent<Image>();
        go->transform()->SetPosition({400, 300, 0});
        auto* area = go->AddComponent<MiniGameArea>();
        area->objectArea = Ptr<GameObject>(go);
        area->isUI = true;
        area->miniGameID = id;
        area->au_open = "door_open";
        go->SetActive(true);
        return area;
    }
};

TEST_F(MiniGameAreaTest, AClickOpensTheWindowAtTheTargetWithItsSounds) {
    struct Case {
        bool useNewAudio;
        bool playAudio;
        int doorSounds;
        int openSounds;
    };
    // The old audio path plays only the window's own sound; the new one with playAudio off plays
    // only the area's au_open clip.
    const Case cases[] = {{false, true, 0, 1}, {true, false, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useNewAudio);
        MiniGameArea* area = Area("A_B_C_2");
        area->useNewAudio = c.useNewAudio;
        area->playAudio = c.playAudio;
        // The sound counts run on from pass to pass, so each pass compares with the counts taken
        // just before its click.
        const int door = Sounds("door_open"), open = Sounds("mg_open");
        Click(400, 300);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Window()->id(), "A_B_C_2");
        // The tween works in offsets from the screen centre, so the area's x of 400 becomes 400 -
        // centreX.
        EXPECT_NEAR(Window()->tweenPos->from.x, 400 - centreX, 1e-3);
        EXPECT_NEAR(Window()->tweenPos->from.y, 300 - centreY, 1e-3);
        EXPECT_EQ(Sounds("door_open") - door, c.doorSounds);
        EXPECT_EQ(Sounds("mg_open") - open, c.openSounds);
        GUIControl::CloseAllWindows();
        StepSeconds(0.5f);
        // Removed at once, since the next pass puts its own area on the same spot and the click
        // must meet only that one.
        DestroyImmediate(area->gameObject());
    }
}

TEST_F(MiniGameAreaTest, AnAreaWithABadIdOpensNothing) {
    Area("A_B");
    Click(400, 300);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(log.Count(LogType::Error, "MiniGame: cannot open 'A_B': fewer than three parts"), 1);
}

}  // namespace
}  // namespace kesh::test
