/*
 * Turns requests to show a diary, survey, item, mini game or hint into a screen position plus
 * arguments for the matching window. The target is first converted to a screen point, which the
 * windows get inside their ScreenArgs and the hints as plain coordinates. World code reaches three
 * of these calls through the IWindowOpener bound at the end.
 */
#include "game/screens/VellicorKeshManager.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/core/screens/GUIControl.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/SaveType.h"
#include "game/world/tables/MiniGameCfg.h"
#include "game/world/WorldServices.h"

namespace kesh {

namespace {

class WindowOpener : public IWindowOpener {
public:
    void ShowMiniGameWindow(const std::string& id, Transform* target, bool isUI, bool playAudio) override {
        VellicorKeshManager::ShowMiniGameWindow(id, target, isUI, playAudio);
    }
    void ShowSurvery(const std::string& id, Transform* target, bool isUI, bool playAudio) override {
        VellicorKeshManager::ShowSurvery(id, target, isUI, playAudio);
    }
    void ShowPropItemWindow(const std::string& id, Transform* target, bool isUI) override {
        VellicorKeshManager::ShowPropItemWindow(id, target, isUI);
    }
};

void Open(ScreenName screen, ScreenArgs args) { GUIControl::OpenWindow(screen, false, args); }

}  // namespace

Vector3 VellicorKeshManager::ExchangeScreenPos(Transform* target, bool isUI) {
    // Without a target the middle of the screen is used, in whole pixels: 1921 by 1081 gives 960,
    // 540.
    if (!target) return {static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2), 0};
    Vector3 world = target->position();
    // A UI target's position is taken as screen coordinates already, so the camera is left out.
    if (isUI) return {world.x, world.y, 0};
    Camera* camera = Camera::main();
    // With no main camera the world position is passed on unconverted rather than failing.
    Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y, 0};
}

ScreenArgs VellicorKeshManager::WindowArgs(const std::string& key, const std::string& id, Transform* target, bool isUI) {
    Vector3 point = ExchangeScreenPos(target, isUI);
    // The order is fixed: key, id, point. Survey and MiniGame append playAudio as a fourth value,
    // so anything new placed before it would shift it.
    return {key, id, Vector2{point.x, point.y}};
}

void VellicorKeshManager::ShowDiaryWindow(const std::string& diaryKey, Transform* target, bool isUI) {
    Open(ScreenName::Diary, WindowArgs(SaveTypeName(SaveType::Diary), diaryKey, target, isUI));
}

void VellicorKeshManager::ShowSurvery(const std::string& surveyID, Transform* target, bool isUI, bool playAudio) {
    ScreenArgs args = WindowArgs("Survey", surveyID, target, isUI);
    args.emplace_back(playAudio);
    Open(ScreenName::Survey, std::move(args));
}

void VellicorKeshManager::ShowPropItemWindow(const std::string& propItemID, Transform* target, bool isUI) {
    // The item is recorded before its window opens, so the record does not depend on the popup
    // being closed.
    PropToGetSaveManager::Instance().Add(propItemID);
    Open(ScreenName::PopupProp, WindowArgs("PopupProp", propItemID, target, isUI));
}

void VellicorKeshManager::ShowMiniGameWindow(const std::string& miniGameId, Transform* target, bool isUI, bool playAudio) {
    std::string why;
    // An unknown id is logged with the reason and opens nothing; the check comes before any
    // arguments are built.
    if (!MiniGameCfg::CheckId(miniGameId, &why)) {
        Debug::LogError("MiniGame: cannot open '" + miniGameId + "': " + why);
        return;
    }
    ScreenArgs args = WindowArgs("MiniGame", miniGameId, target, isUI);
    args.emplace_back(playAudio);
    Open(ScreenName::MiniGame, std::move(args));
}

HintBar01* VellicorKeshManager::ShowHints01(const std::string& localizeKey, Transform* target, SideType type, bool isUI) {
    Vector3 point = ExchangeScreenPos(target, isUI);
    return UI_HintForm01::Show(localizeKey, point.x, point.y, type);
}

HintBar02* VellicorKeshManager::ShowHints02(const std::string& localizeKey, Transform* target, SideType type, bool isUI) {
    Vector3 point = ExchangeScreenPos(target, isUI);
    return UI_HintForm02::Show(localizeKey, point.x, point.y, type);
}

// Ownership of the opener passes to WorldServices. It holds no state and only forwards to the
// static methods here.
void VellicorKeshManager::Internal_BindWorld() { WorldServices::BindWindows(std::make_unique<WindowOpener>()); }

}  // namespace kesh
