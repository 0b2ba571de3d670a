/*
 * Drives a nine-tool box through real mouse clicks and checks the animations, the collection state
 * and the saved status that follow. The fixture writes a generated prefab into the test content,
 * loads it onto the UI layer, then finds tools by name to click them or read their current
 * animation. A box has to be made before either helper is used. The tests cover a full run, a box
 * built when its status is already set, and one destroyed during the last pick-up.
 */
#include "game/minigames/skill/sg27/PartCollections.h"

#include <string>

#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/events/GameEventCenter.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

// The tool box on the UI layer: its nine tools in a row from (150, 300), 150 apart, each a button
// on its skeleton; the box counts its status form's additions through the status's changes.
std::string Sg27ToolBox() {
    std::string parts, fields;
    for (int i = 1; i <= 9; ++i) {
        // Tool ids run from 11 to 19, clear of the box component's id 2 that each button's onClick
        // refers to. The box's fields refer back the same way: part3 holds ref 13.
        const std::string n = std::to_string(i), id = std::to_string(10 + i);
        parts += std::string(i > 1 ? "," : "") + R"({"id": )" + id + R"(, "name": "Tool)" + n +
                 R"(", "rectTransform": {"anchoredPosition": [)" + std::to_string(150 * i) + R"(, 300], "sizeDelta": [80, 80]},
            "components": [{"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/PartPiece", "startingAnimation": ")" +
                 (i == 9 ? "hidden" : "idle") + R"(", "startingLoop": true}},
                           {"type": "Button", "fields": {"onClick": [{"target": {"ref": 2}, "type": "sg27.ToolBoxSB4", "method": "ClickP)" + n +
                 R"("}]}}]})";
        fields += std::string(i > 1 ? ", " : "") + R"("part)" + n + R"(": {"ref": )" + id + "}";
    }
    return R"({"root": {"name": "ToolBox", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
        "components": [{"type": "sg27.ToolBoxSB4", "id": 2, "fields": {)" +
           fields + R"(}},
                       {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "GameStatus", "id": "3-1929B-3", "value": "2"}]}}],
        "children": [)" + parts + "]}}";
}

class PartCollectionsTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        CopyContent(SourceDir() / "content", "Resources/Skeletons/PartPiece.skeleton.json");
        WriteContent("Resources/Prefabs/Sg27ToolBox.json", Sg27ToolBox());
        // Listening starts before any box exists, so no change the box causes can be missed.
        GameEventCenter::AddConfigListener(EventId::GameStatusIdChanged, "3-1929B-3",
                                           EventHandle<>(this, "sg27 count", [this] { ++changes; }));
    }
    sg27::ToolBoxSB4* MakeBox() {
        box = Ptr<GameObject>(kesh::Instantiate(Resources::Load<GameObject>("Prefabs/Sg27ToolBox"), uiLayer, false));
        Step();
        return box ? box->GetComponent<sg27::ToolBoxSB4>() : nullptr;
    }
    // `i` is 1 to 9; the result of Find is used unchecked, so another number would dereference
    // null.
    void ClickTool(int i) {
        const Vector3 p = box->transform()->Find("Tool" + std::to_string(i))->position();
        Click(p.x, p.y);
    }
    // Gives an empty string when there is no skeleton, state or track entry, so a comparison fails
    // instead of crashing.
    std::string Playing(int i) const {
        auto* sk = box->transform()->Find("Tool" + std::to_string(i))->gameObject()->GetComponent<SkeletonGraphic>();
        skeleton::TrackEntry* e = sk && sk->state() ? sk->state()->GetCurrent(0) : nullptr;
        return e ? e->AnimationName() : std::string();
    }
    static int BoxStatus() { return GameStatusSaveManager::Instance().GetStatus("3-1929B-3"); }

    Ptr<GameObject> box;
    int changes = 0;
};

TEST_F(PartCollectionsTest, ToolsTakenInAnyOrderEmptyTheBoxOnce) {
    sg27::ToolBoxSB4* tools = MakeBox();
    ASSERT_NE(tools, nullptr) << Errors();
    for (int i : {5, 2, 8, 1, 7, 3, 6, 4}) {
        ClickTool(i);
        ClickTool(i);  // again while it plays: one pick-up
        EXPECT_EQ(Playing(i), "act_" + std::to_string(i));
        StepSeconds(0.4f);
        EXPECT_EQ(Playing(i), "loop2_" + std::to_string(i));
        // Tools are numbered from 1 but the collection from 0: tool 5 is part 4.
        EXPECT_TRUE(tools->Parts().HasTag(i - 1));
    }
    EXPECT_EQ(BoxStatus(), 0);
    ClickTool(9);
    EXPECT_EQ(Playing(9), "act_9") << "uncovered first";
    // Uncovering does not mark the part busy, which is why the very next click can pick it up.
    EXPECT_FALSE(tools->Parts().IsBusy(8));
    ClickTool(9);  // mid-uncover: already the pick-up
    EXPECT_EQ(Playing(9), "act2_9");
    // The last click alone sets nothing; the status comes when the pick-up animation ends.
    EXPECT_EQ(BoxStatus(), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Playing(9), "loop2_9");
    EXPECT_EQ(BoxStatus(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tools->part9->transform()->parent(), box->transform()) << "the ninth tool stays with the box";
    ClickTool(9);
    ClickTool(1);
    StepSeconds(0.5f);
    EXPECT_EQ(changes, 1) << "taken tools answer no more";
}

TEST_F(PartCollectionsTest, AnEmptiedBoxShowsItsToolsTakenButTheyStillAnswer) {
    // Set before the box is built, because the tools must show as taken after MakeBox's single
    // step, without a click.
    GameStatusSaveManager::Instance().SetStatus("3-1929B-3", 2, true);
    sg27::ToolBoxSB4* tools = MakeBox();
    ASSERT_NE(tools, nullptr);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(Playing(i), "loop2_" + std::to_string(i)) << i;
    ClickTool(3);
    EXPECT_EQ(Playing(3), "act_3");
}

TEST_F(PartCollectionsTest, ABoxDestroyedMidPickUpHearsNothingMore) {
    sg27::ToolBoxSB4* tools = MakeBox();
    ASSERT_NE(tools, nullptr);
    // With eight tools taken, only the ninth's end is still needed to set the status, so a
    // callback outliving the box would show.
    for (int i = 1; i <= 8; ++i) {
        ClickTool(i);
        StepSeconds(0.4f);
    }
    ClickTool(9);
    ClickTool(9);
    DestroyImmediate(box.get());
    // Well past the 0.4 s in which the pick-up would have ended.
    StepSeconds(1);
    EXPECT_EQ(BoxStatus(), 0);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
