#pragma once
// AddictionWarningWindow: the kit's one warning window. The kind of warning picks its text from
// the settings document and what closing it does: the final kinds end the game through the quit
// hook. Only one warning is shown at a time; the first one wins.

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/RunState.h"
#include "engine/time/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kits/antiaddiction/AntiWindow.h"

namespace kesh {

enum class WarningType {
    warning = 0,
    timeEnd = 1,
    limitTime = 2,
    underAgeWarning = 3,
    limitPayOnce = 4,
    limitPayDay = 5,
    limitPayWeek = 6,
    limitPayMonth = 7,
    limitPayYear = 8,
    limitPayPermanent = 9,
    noData = 10,
    failAnitSettingData = 11,
    failHolidayData = 12,
};

class AddictionWarningWindow : public AntiWindow {
    KESH_OBJECT(AddictionWarningWindow, AntiWindow)
public:
    using WarningType = kesh::WarningType;
    struct Property {
        WarningType warningType = WarningType::warning;
    };
    // What closing a warning does.
    enum class CloseAction { Nothing, Register, CheckTime, Quit };

    static constexpr const char* ScreenName = "AntiAddictionWarningWindow";
    // Seconds after closing the minor's notice before the time checks run.
    static constexpr float CheckTimeDelay = 1;

    Ptr<Text> contentText;
    Ptr<ScrollRect> scrollRect;
    std::optional<Property> _currentProperty;

    // Ends the game; none asks the engine to quit. Tests put their own here.
    static std::function<void()>& quitHook() { return Run().quitHook; }

    // Opens the warning unless one is shown already; true when this one is shown.
    static bool Open(WarningType warningType);
    void ClickClose() { CloseScreen(); }
    void OnBackScreenHandle() override { ClickClose(); }

    // The text of a kind, from the installed document (empty where it has none).
    static std::string TextFor(WarningType warningType);
    static CloseAction CloseActionFor(WarningType warningType);
    // Runs the quit hook, then logs "关闭游戏".
    static void QuitGame();

    void OnShowIng(const ScreenArgs& args) override;
    void OnClosed() override;

private:
    Routine ShowText(std::string text);

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<void()> quitHook;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
