/*
 * Shows one warning and carries out what follows from closing it. Open passes the kind as a
 * Property in the screen arguments; OnShowIng stores it and picks the text, and OnClosed reads the
 * stored kind again to choose the action. For timeEnd, that means the time-end text first and
 * QuitGame on closing. TextFor and CloseActionFor are separate switches over the same enum, so a
 * new kind needs a look at both. QuitGame also serves the privacy and registration windows when
 * the player declines.
 */
#include "kits/antiaddiction/AddictionWarningWindow.h"

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiSetting.h"

namespace kesh {

bool AddictionWarningWindow::Open(WarningType warningType) {
    // A second warning is turned away here, before it can replace the kind that OnClosed will act
    // on.
    if (AntiGUIControl::IsWindowShow(ScreenName)) return false;
    AntiGUIControl::OpenWindow(ScreenName, false, {Property{warningType}});
    // Not shown when the kit has no window layer or no template: nothing to report as shown.
    return AntiGUIControl::IsWindowShow(ScreenName);
}

namespace {

// The kit's own texts for a failed request: in the game's language where its text table has the
// key, else the kit's Chinese.
std::string KitText(std::string_view key, const char* chinese) {
    // The text table is asked only once it is initialised; before that, and for a missing key, the
    // Chinese text is used.
    if (!LocalizationManager::CheckInit()) return chinese;
    return LocalizationManager::GetLocalization(key).value_or(chinese);
}

}  // namespace

std::string AddictionWarningWindow::TextFor(WarningType warningType) {
    switch (warningType) {
        case WarningType::warning:
            return AntiSetting::warningText();
        case WarningType::timeEnd:
            return AntiSetting::timeEndText();
        case WarningType::limitTime:
            return AntiSetting::limitHourText();
        case WarningType::underAgeWarning:
            return AntiSetting::registerSuccessText_UnderAge();
        // The payment limits share one text source, and closing them does nothing.
        case WarningType::limitPayOnce:
        case WarningType::limitPayDay:
        case WarningType::limitPayWeek:
        case WarningType::limitPayMonth:
        case WarningType::limitPayYear:
        case WarningType::limitPayPermanent:
            return AntiSetting::PayFragment();
        case WarningType::noData:
            return AntiSetting::noDataText();
        case WarningType::failAnitSettingData:
            return KitText("anti_fail_setting_data", "获取防沉迷信息失败,请检查网络连接");
        case WarningType::failHolidayData:
            return KitText("anti_fail_holiday_data", "获取节假日信息失败,请检查网络连接");
    }
    // Every declared kind returns above; this covers a value outside the enum.
    return "";
}

AddictionWarningWindow::CloseAction AddictionWarningWindow::CloseActionFor(WarningType warningType) {
    switch (warningType) {
        case WarningType::warning:
            return CloseAction::Register;
        case WarningType::underAgeWarning:
            return CloseAction::CheckTime;
        case WarningType::timeEnd:
        case WarningType::limitTime:
        case WarningType::noData:
        case WarningType::failAnitSettingData:
        case WarningType::failHolidayData:
            return CloseAction::Quit;
        // The payment kinds end up here, so the game goes on after the notice.
        default:
            return CloseAction::Nothing;
    }
}

void AddictionWarningWindow::QuitGame() {
    // The hook is tested first because calling an empty std::function throws.
    if (quitHook())
        quitHook()();
    else
        Application::Quit(0);
    Debug::Log("关闭游戏");
}

void AddictionWarningWindow::OnShowIng(const ScreenArgs& args) {
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing; the kind
        // then falls back to the default, warning.
        const auto* property = std::any_cast<Property>(&args.front());
        _currentProperty = property ? *property : Property{};
    } else if (!_currentProperty) {
        _currentProperty = Property{};
    }
    StartCoroutine(ShowText(TextFor(_currentProperty->warningType)));
}

Routine AddictionWarningWindow::ShowText(std::string text) {
    if (contentText) contentText->SetText(text);
    // The layout settles over two frames; then the text starts at its top.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void AddictionWarningWindow::OnClosed() {
    // With no stored kind this acts as for warning, which leads to CheckRegister.
    WarningType type = _currentProperty ? _currentProperty->warningType : WarningType::warning;
    switch (CloseActionFor(type)) {
        case CloseAction::Register:
            AntiAddictionSystem::CheckRegister();
            break;
        case CloseAction::CheckTime:
            // Without a current system no check is scheduled.
            if (AntiAddictionSystem* system = AntiAddictionSystem::Current()) system->InvokeCheckTimeLimitState(CheckTimeDelay);
            break;
        case CloseAction::Quit:
            QuitGame();
            break;
        case CloseAction::Nothing:
            break;
    }
}

}  // namespace kesh

KESH_TYPE(kesh::AddictionWarningWindow) {
    KESH_FIELDS(kesh::AddictionWarningWindow, contentText, scrollRect);
    t.Method("ClickClose", &kesh::AddictionWarningWindow::ClickClose);
}
