#pragma once
// MGLoadMgr: plays one mini-game on its own in the replay scene. A load fades to dark, loads the
// scene, switches to the mini-game view, puts the game's replay template at the scene root and
// fades back; the way back fades into the main game flow.

#include <string>

#include "engine/core/GameObject.h"
#include "framework/tables/Singleton.h"

namespace kesh {

class MGLoadMgr : public Singleton<MGLoadMgr> {
public:
    static constexpr const char* sceneName = "LevelMiniGameScene";
    static constexpr const char* replayFolder = "Prefabs/MiniGame02/";
    static constexpr float backFadeSeconds = 0.8f;

    // The id being loaded (or last loaded).
    std::string _gameId;
    // The fade time in seconds, both ways.
    float darkDuraion = 0.5f;
    // The instance of the last replay template, while it lives.
    Ptr<GameObject> replay;

    // Refused (logged, nothing fades) for an id the mini-game table refuses, a missing scene, or
    // while a level load or another replay load is under way.
    void Load(const std::string& gameId);
    // Runs once the scene has loaded.
    void OnLoadComplete();
    void Back();

    // True from a load's start until its scene is asked for.
    bool IsFading() const { return fading; }

private:
    friend class Singleton<MGLoadMgr>;
    MGLoadMgr() = default;
    void LoadScene();
    bool fading = false;
};

}  // namespace kesh
