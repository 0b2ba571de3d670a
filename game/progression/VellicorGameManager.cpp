/*
 * Switches between free play and a story sequence. Each switch sets the mode first, so whatever
 * its screen calls, events and callback reach already sees the new mode. The curtain step carries
 * the caller's callback, and the other steps do not wait for it here.
 */
#include "game/progression/VellicorGameManager.h"

#include <utility>

#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/input/GameInputGate.h"
#include "game/world/WorldServices.h"

namespace kesh {

namespace {

void MoveCurtain(IGameModeScreens* screens, bool open, std::function<void()> done) {
    // The callback goes to the screens, which decide when it runs; without them it runs here,
    // before the caller's remaining steps.
    if (screens)
        screens->FilmCurtain(open, std::move(done));
    else if (done)
        done();
}

}  // namespace

void VellicorGameManager::InPlayModel(std::function<void()> callback) {
    IGameModeScreens* screens = WorldServices::ModeScreens();
    currentGameMode() = GameModal::Play;
    if (screens) screens->DarkModal(false, true);
    if (screens) screens->ScrollRaycasts(true);
    MoveCurtain(screens, false, [callback = std::move(callback)] {
        if (callback) callback();
        // Posted after the callback: the achievement pop-up checks the mode on this event, so a
        // callback that leaves play mode keeps the banner back.
        KeshEventCenter::PostEvent("PopupAchv");
    });
    if (screens) screens->PropBar(true);
    if (screens) screens->GameView(true);
    KeshEventCenter::PostEvent("DiaryTipAdd");
    KeshEventCenter::PostEvent("InPlayMode");
    if (screens) screens->Cursor(false);
}

void VellicorGameManager::InStoryModel(std::function<void()> callback) {
    IGameModeScreens* screens = WorldServices::ModeScreens();
    currentGameMode() = GameModal::Story;
    if (screens) screens->DarkModal(true, false);
    if (screens) screens->ScrollRaycasts(false);
    MoveCurtain(screens, true, std::move(callback));
    if (screens) screens->PropBar(false);
    if (screens) screens->GameView(false);
    KeshEventCenter::PostEvent("InStoryMode");
    if (screens) screens->Cursor(true);
}

void VellicorGameManager::InstallGates() {
    // Hands over the functions, not their results, so each question reads the current flags.
    GameInputGate::SetControllable(&VellicorGameManager::Controllable);
    GameInputGate::SetClickableNotUI(&VellicorGameManager::ClickableNotUI);
}

}  // namespace kesh
