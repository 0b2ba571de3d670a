#include "game/minigames/skill/gg15/BrewGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/screens/PropItems.h"
#include "game/world/status/PropItemSaveManager.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* brewId = "C1_GG15_Brew";

class BrewGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(brewId);
        // The ingredients show the pictures of their props.
        for (const auto& ingredient : gg15::Gg15Rules::Ingredients()) {
            CopyContent(SourceDir() / "content", std::string("Resources/Images/PropItem/") + ingredient.propItemId + ".png");
            Props().AddPropItem(ingredient.propItemId);
        }
        Props().AddPropItem("Item_Can");
    }
    static PropItemSaveManager& Props() { return PropItemSaveManager::Instance(); }
    gg15::BrewGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg15::BrewGame>() : nullptr;
    }
    // A prop dropped from the bag on the pot: its use area takes it.
    static void DropOnPot(UI_MiniGameWindow* window, const std::string& id) {
        auto* area = window->gameGo->GetComponentInChildren<PropItemUseArea>(true);
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isUI);
        area->CheckUse(id);
    }
    static bool Shown(gg15::BrewGame* game, int index) {
        Transform* t = index == 1 ? game->Honey.get() : index == 3 ? game->SnowWater.get() : game->LuckyPotion.get();
        return t->gameObject()->activeSelf();
    }
};

TEST_F(BrewGameTest, TheRegistryRowAppliesItsOwnStatuses) {
    const MiniGameRow* row = MiniGameRegistry::Find(brewId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg15");
    EXPECT_EQ(row->rootType, "gg15.BrewGame");
    EXPECT_EQ(row->style, ReportStyle::OwnStatuses);
}

TEST_F(BrewGameTest, EachUsePlaysAndTheLastMotionAppliesTheStatus) {
    UI_MiniGameWindow* window = OpenSettled(brewId);
    gg15::BrewGame* game = Game(window);
    ASSERT_NE(game, nullptr) << log.Joined();
    EXPECT_FALSE(Shown(game, 1));

    // Another item changes nothing; honey shows while it drops in and counts when it ends.
    Props().UsePropItem("Item_Can");
    DropOnPot(window, "Item_Honey");
    EXPECT_EQ(game->Playing(1), 1);
    EXPECT_TRUE(Shown(game, 1));
    EXPECT_FALSE(game->Rules().IsAdded(1));
    StepSeconds(0.9f);
    EXPECT_TRUE(game->Rules().IsAdded(1));
    EXPECT_FALSE(Shown(game, 1));
    EXPECT_TRUE(game->marks[1]->activeSelf());
    EXPECT_FALSE(game->marks[0]->activeSelf());

    for (const char* id : {"Item_FireWeed", "Item_InsertPowder", "Item_Snow"}) DropOnPot(window, id);
    StepSeconds(0.9f);
    DropOnPot(window, "Item_LuckyPotion");
    EXPECT_EQ(GameStatus(brewId), 0) << "not at the use: when its motion ends";
    StepSeconds(0.9f);
    EXPECT_EQ(GameStatus(brewId), 1);
    EXPECT_TRUE(game->Rules().Unlocked());
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "no Unlock";
    EXPECT_EQ(game->Stirs(), 0);
    StepSeconds(1.1f);
    EXPECT_EQ(game->Stirs(), 1);
    StepSeconds(4);
    EXPECT_EQ(game->Stirs(), 2);
    StepSeconds(5);
    EXPECT_EQ(game->Stirs(), 2);
    EXPECT_EQ(Errors(), "");
}

TEST_F(BrewGameTest, ItemsUsedBeforeCountAtOpeningAndClosingMidMotionLeavesNothing) {
    // Four used before; the fifth's motion is cut by the close: nothing is applied.
    for (const char* id : {"Item_FireWeed", "Item_Honey", "Item_InsertPowder", "Item_Snow"}) Props().UsePropItem(id);
    UI_MiniGameWindow* window = OpenSettled(brewId);
    gg15::BrewGame* game = Game(window);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Rules().IsAdded(3));
    EXPECT_FALSE(game->Rules().Unlocked());
    DropOnPot(window, "Item_LuckyPotion");
    StepSeconds(0.3f);
    Close();
    StepSeconds(2);
    EXPECT_EQ(GameStatus(brewId), 0);

    // Reopened: all five were used, so the pot is complete at once, and the spoon stirs at 1 s and 5 s.
    game = Game(OpenSettled(brewId));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Rules().Unlocked());
    EXPECT_EQ(GameStatus(brewId), 1);
    EXPECT_EQ(game->Stirs(), 0) << "opened a second ago: the stir is due about now";
    StepSeconds(0.2f);
    EXPECT_EQ(game->Stirs(), 1);
    StepSeconds(4);
    EXPECT_EQ(game->Stirs(), 2);
    // A later use after the close of this one reaches no dead game.
    Close();
    Props().AddPropItem("Item_Oil");
    Props().UsePropItem("Item_Oil");
    StepSeconds(1);
}

TEST_F(BrewGameTest, TheBagIsLiftedOverTheWindowWhileThePotIsOpen) {
    // A stand-in for the game view's bag.
    auto barOf = [](const char* name) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        auto* bar = go->AddComponent<UI_PropItemManager>();
        UI_PropItemManager::Run().instance = Ptr<UI_PropItemManager>(bar);
        return bar;
    };
    UI_PropItemManager* bar = barOf("Bag");
    ASSERT_NE(Game(OpenSettled(brewId)), nullptr);
    EXPECT_TRUE(bar->RaisedOverWindows());
    Close();
    EXPECT_FALSE(bar->RaisedOverWindows());

    // The bag gone while the pot is open: the close reaches nothing dead.
    ASSERT_NE(Game(OpenSettled(brewId)), nullptr);
    EXPECT_TRUE(bar->RaisedOverWindows());
    DestroyImmediate(bar->gameObject());
    Close();
    bar = barOf("Bag2");
    ASSERT_NE(Game(OpenSettled(brewId)), nullptr);
    EXPECT_TRUE(bar->RaisedOverWindows());
    Close();
    EXPECT_FALSE(bar->RaisedOverWindows());
    DestroyImmediate(bar->gameObject());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test
