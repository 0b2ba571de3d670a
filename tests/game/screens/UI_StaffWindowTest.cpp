/*
 * Opens a staff window built from a bare JSON root, with no children or skeleton, and checks that
 * Close hides it within the same call, as no frame is stepped between closing and the check.
 */
#include "game/screens/UI_StaffWindow.h"

#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class UI_StaffWindowTest : public ScreensTest {};

TEST_F(UI_StaffWindowTest, StaffPageWithoutItsSkeletonClosesAtOnce) {
    WriteContent("Resources/Windows/Staff.json",
                 R"({"root": {"name": "Staff", "active": false, "rectTransform": {}, "components": [{"type": "UI_StaffWindow"}]}})");
    StartRoot();
    GUIControl::OpenWindow(ScreenName::Staff);
    auto* staff = dynamic_cast<UI_StaffWindow*>(GUIControl::GetWindow(ScreenName::Staff));
    ASSERT_NE(staff, nullptr);
    staff->Close();
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Staff));
}

}  // namespace
}  // namespace kesh::test
