/*
 * Checks which entries the dropdown list offers for components below the MiniGame window's child.
 * The test grows the hierarchy step by step and compares the list at each stage.
 */
#include "framework/core/screens/ScreenConfigUtil.h"

#include "engine/ui/Canvas.h"
#include "tests/framework/core/screens/ScreenFixture.h"

namespace fixture {
namespace {

using namespace kesh;

class ScreenConfigUtilTest : public ScreenTest {};

TEST_F(ScreenConfigUtilTest, ListsTheGamesUnderTheMiniGameWindowsChildByTheirParents) {
    WriteWindow("MiniGame");
    InitScreens();
    EXPECT_TRUE(ScreenConfigUtil::GetConfigDropdownList<CanvasGroup>(nullptr, false).empty());

    KeshWindow* window = GUIControl::GetWindow(ScreenName::MiniGame);
    ASSERT_NE(window, nullptr);
    // No child object yet: nothing to list.
    EXPECT_TRUE(ScreenConfigUtil::GetConfigDropdownList<CanvasGroup>(nullptr, true).empty());

    GameObject* child = GameObject::Create("child", window->transform(), true);
    window->child = Ptr<GameObject>(child);
    for (const char* game : {"GameA", "GameB"}) {
        GameObject* holder = GameObject::Create(game, child->transform(), true);
        // The component sits one level below the game object, so the expected entry is the
        // parent's name, GameA, and not comp.
        GameObject::Create("comp", holder->transform(), true)->AddComponent<CanvasGroup>();
    }
    child->transform()->Find("GameB")->gameObject()->SetActive(false);  // hidden games are listed too
    // Has the same shape as a game but hangs beside the child, so it must not be listed.
    GameObject* outside = GameObject::Create("Outside", window->transform(), true);
    GameObject::Create("comp", outside->transform(), true)->AddComponent<CanvasGroup>();

    // The vector comparison also fixes the order, which follows the order of creation.
    std::vector<PopUpDataCollection> expected = {{"GameA", "GameA"}, {"GameB", "GameB"}};
    EXPECT_EQ(ScreenConfigUtil::GetConfigDropdownList<CanvasGroup>(nullptr, true), expected);
}

}  // namespace
}  // namespace fixture
