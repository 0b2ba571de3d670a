#pragma once
// UI_MiniGameWindow: the window "MiniGame" that plays one mini-game over the room. Its arguments
// are {screen key, mini-game id, screen point, play-sound flag}. Each show loads a fresh instance
// of the game's template through the template reader of the screen key ("Prefabs/MiniGame/<first
// three parts of the id>") and marks "MiniGameWindow<id>" 1; each close marks it 2. A solved game
// puts the window into story mode ("OnMGStoryModel": not closeable, the game's input gated off);
// the level's unlock announcement ("OnMiniGameUnlock", prop id) plays the unlock motion on the
// game and opens the prop-get window 1.5 s later. Closing always returns to play mode, runs a
// pending status write or prop window at once and stops the game's timed calls; the instance is
// destroyed once the window has closed.

#include <string>

#include "framework/tween/motions/BaseMotion.h"
#include "game/screens/UI_FormWindow.h"
#include "game/world/tables/MiniGameCfg.h"

namespace kesh {

class UI_MiniGameWindow : public UI_FormWindow {
    KESH_OBJECT(UI_MiniGameWindow, UI_FormWindow)
public:
    static constexpr float addPropDelay = 1.5f;

    MiniGameVO miniGame;
    Ptr<BaseMotion> unlockMotion;
    Ptr<GameObject> gameGo;
    bool _isBusy = false;
    bool _closeable = true;
    std::string propID;
    std::string audioId;

    void OnShowIng(const ScreenArgs& args) override;
    void OnShowed() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnBackScreenHandle() override;
    // A click on the dark modal never closes this window.
    void OnClickModalHandle() override {}

    // Places the template of the id through the reader of `type`; gameGo is the instance or none.
    void LoadWindow(const std::string& type, const std::string& id);
    void InStoryModel();
    void InPlayModel();
    void OnGameUnlock(std::string propId);
    void AddProp();
    // The unlock motion's end: the game's object is hidden.
    void HideGame();

    bool Closeable() const { return _closeable; }

private:
    // The open was refused (bad arguments or id): nothing is recorded and the window closes.
    bool _refused = false;
    // The open's listeners and status are in place (undone by the close).
    bool _playing = false;
};

}  // namespace kesh
