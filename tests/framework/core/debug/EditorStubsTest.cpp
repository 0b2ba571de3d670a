// The editor bridge, inspector marks and the native-dialog stubs.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/core/debug/AppUtil.h"
#include "framework/core/debug/InspectorAttributes.h"
#include "framework/core/debug/KeshEditorBridge.h"

namespace kesh {
namespace {

TEST(KeshEditorBridge, OperationsFireTheirEventOnlyWhenSomeoneListens) {
    KeshEditorBridge::Internal_CSVFileReload("Config/A.csv");  // nobody listens: nothing happens
    std::vector<std::string> heard;
    // An empty local object is enough here, as the delegates just need an owner to be bound to.
    struct Owner {
    } owner;
    // Held in a variable because the same delegate is needed again to remove it from the event.
    Delegate<void(const std::string&)> reload(&owner, "reload", [&](const std::string& p) { heard.push_back("reload " + p); });
    KeshEditorBridge::OnCSVFileReloadHandle().Add(reload);
    Delegate<void(Rect, const std::vector<std::string>&, int, KeshEditorBridge::PopupSelected)> popup(
        &owner, "popup", [&](Rect, const std::vector<std::string>& options, int current, KeshEditorBridge::PopupSelected pick) {
            heard.push_back("popup " + options[static_cast<size_t>(current)]);
            // Picks the entry at index 1 at once, as a user would, so the callback has run by the
            // time the popup call returns.
            pick(1);
        });
    KeshEditorBridge::OnSearchablePopupHandle().Add(popup);
    int picked = -1;
    KeshEditorBridge::Internal_CSVFileReload("Config/A.csv");
    // Nobody listens to the changed event, so B.csv must not show up among the heard lines, not
    // even as a reload.
    KeshEditorBridge::Internal_CSVFileChanged("Config/B.csv");
    KeshEditorBridge::Internal_ShowSearchablePopup(Rect(0, 0, 10, 10), {"a", "b"}, 0, [&](int i) { picked = i; });
    EXPECT_EQ(heard, (std::vector<std::string>{"reload Config/A.csv", "popup a"}));
    EXPECT_EQ(picked, 1);
    // The events outlive this test while the lambdas refer to its locals, so they have to be taken
    // off before it returns.
    KeshEditorBridge::OnCSVFileReloadHandle().Remove(reload);
    KeshEditorBridge::OnSearchablePopupHandle().Remove(popup);
}

TEST(InspectorAttributes, AnEnumMarkExcludesOnlyTheNamesItWasGiven) {
    EnumStringAttribute none(typeid(int), true);
    EXPECT_TRUE(none.excludeList.empty());
    EXPECT_FALSE(none.IsExclude("None"));
    EnumStringAttribute some(typeid(int), false, {"None", "Max"});
    EXPECT_TRUE(some.IsExclude("Max"));
    // Names are compared with their case, so "max" does not match the excluded "Max".
    EXPECT_FALSE(some.IsExclude("max"));
    PopupStringAttribute empty;
    EXPECT_EQ(empty.dataField, "");
    EXPECT_TRUE(empty.StringDatas.empty());
}

TEST(AppUtil, DialogsAndNotificationsOnlyWriteTheirLogLines) {
    LogCapture log;
    AppUtil::ShowAlertDialog("go", "title", "the message", "ok", "later", "no", nullptr, nullptr, nullptr);
    // The short overload without callbacks writes the same kind of line as the long one.
    AppUtil::ShowAlertDialog("title", "short form", "ok", "", "");
    // Kept in a variable so that the expected log line is built from the very moment that was
    // passed in.
    auto date = AppUtil::Clock::now();
    AppUtil::PushNotification("t", "wake up", date, true);
    AppUtil::CleanNotifications();
    EXPECT_EQ(log.Count("showAlertDialog:the message"), 1);
    EXPECT_EQ(log.Count("showAlertDialog:short form"), 1);
    EXPECT_EQ(log.Count("【推送通知】:wake up==" + AppUtil::DateText(date)), 1);
    EXPECT_EQ(AppUtil::DateText(date).size(), 19u);
    // Two dialogs and one notification make three lines; clearing the notifications writes none.
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
}  // namespace kesh
