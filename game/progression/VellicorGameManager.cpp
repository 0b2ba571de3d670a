#include "game/progression/VellicorGameManager.h"

#include <utility>

#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/input/GameInputGate.h"

namespace kesh {

GameModeHooks& VellicorGameManager::Hooks() {
    static GameModeHooks hooks;
    return hooks;
}

namespace {

void MoveCurtain(bool open, GameModeHooks::Done done) {
    auto& hooks = VellicorGameManager::Hooks();
    if (hooks.filmCurtain)
        hooks.filmCurtain(open, std::move(done));
    else if (done)
        done();
}

}  // namespace

void VellicorGameManager::InPlayModel(std::function<void()> callback) {
    auto& hooks = Hooks();
    currentGameMode = GameModal::Play;
    if (hooks.darkModal) hooks.darkModal(false, true);
    if (hooks.scrollRaycasts) hooks.scrollRaycasts(true);
    MoveCurtain(false, [callback = std::move(callback)] {
        if (callback) callback();
        KeshEventCenter::PostEvent("PopupAchv");
    });
    if (hooks.propBar) hooks.propBar(true);
    if (hooks.gameView) hooks.gameView(true);
    KeshEventCenter::PostEvent("DiaryTipAdd");
    KeshEventCenter::PostEvent("InPlayMode");
    if (hooks.cursor) hooks.cursor(false);
}

void VellicorGameManager::InStoryModel(std::function<void()> callback) {
    auto& hooks = Hooks();
    currentGameMode = GameModal::Story;
    if (hooks.darkModal) hooks.darkModal(true, false);
    if (hooks.scrollRaycasts) hooks.scrollRaycasts(false);
    MoveCurtain(true, std::move(callback));
    if (hooks.propBar) hooks.propBar(false);
    if (hooks.gameView) hooks.gameView(false);
    KeshEventCenter::PostEvent("InStoryMode");
    if (hooks.cursor) hooks.cursor(true);
}

void VellicorGameManager::InstallGates() {
    GameInputGate::SetControllable(&VellicorGameManager::Controllable);
    GameInputGate::SetClickableNotUI(&VellicorGameManager::ClickableNotUI);
}

void VellicorGameManager::Internal_Reset() {
    currentGameMode = GameModal::Play;
    miniGameUnlocking = scrollDraging = scrollHorizontalDragable = false;
    levelFading = propGetWindowShowing = gameViewInitialized = false;
    Hooks() = {};
}

}  // namespace kesh
