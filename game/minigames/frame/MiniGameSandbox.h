#pragma once
// MiniGameSandbox: the scene that opens one mini-game alone (`--minigame ID`). It stands in for the
// game's start (its own level manager and the login) and for the level: once the statuses the
// game's forms list all hold, it announces the unlock as a room's trigger would, so the window's
// whole protocol runs, and closes the window a while later, as a room's window action does. Two
// labels show the window status and how many statuses hold.

#include <string>

#include "engine/core/RunState.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class MiniGameSandbox : public BaseObject {
    KESH_OBJECT(MiniGameSandbox, BaseObject)
public:
    static constexpr const char* sceneName = "MiniGameSandbox";
    // Appended to the data folder: the sandbox never reads or writes the player's saves.
    static constexpr const char* dataSubfolder = "/minigame-sandbox";

    // The id this run opens; set by the program after the engine starts.
    static std::string& RequestedId() { return Run().requestedId; }
    // Removes the save files under the sandbox's data folder, so each run starts unsolved.
    static void ForgetSaves(const std::string& dataFolder);

    // Sent with "OnMiniGameUnlock" once the game is solved; empty: no prop window.
    std::string propItemId;
    float unlockDelay = 0.3f;
    // From the announcement to the window's close.
    float closeDelay = 3;
    Ptr<Text> windowLabel;
    Ptr<Text> solvedLabel;

    // The statuses the open game's forms list, and how many of them hold (0 of 0 with no game).
    struct Progress {
        int held = 0;
        int total = 0;
    };
    static Progress SolvedProgress();

    void OnAwake() override;
    void Update() override;
    // Opens the window over the room; a refused id ends the run with exit code 1.
    void Open();
    // Posts "OnMiniGameUnlock" with the prop id; the window closes `closeDelay` later.
    void AnnounceUnlock();
    void CloseGameWindow();

    struct RunData {
        std::string requestedId;
        Ptr<MiniGameSandbox> current;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    bool opened = false;
    bool announced = false;
};

}  // namespace kesh
