#pragma once
// VellicorGameManager: the game mode and the input flags the screens raise while something runs,
// the four gates every input path asks, and the two switches between free play and a story
// sequence. The switches reach the parts of the game view (dark modal, level strip, film curtain,
// prop bar, game view, cursor) through the mode screens bound in WorldServices; with none bound they
// only change the mode, and the curtain counts as moved at once.

#include <functional>

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

enum class GameModal { Play = 0, Anim = 1, Story = 2, Tutorial = 3 };

class VellicorGameManager {
public:
    VellicorGameManager() = delete;

    // The run's mode and flags; each run starts in free play with every flag down.
    struct RunData {
        GameModal currentGameMode = GameModal::Play;
        bool miniGameUnlocking = false;
        bool scrollDraging = false;
        bool scrollHorizontalDragable = false;
        bool levelFading = false;
        bool propGetWindowShowing = false;
        bool gameViewInitialized = false;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

    static GameModal& currentGameMode() { return Run().currentGameMode; }
    static bool& miniGameUnlocking() { return Run().miniGameUnlocking; }
    static bool& scrollDraging() { return Run().scrollDraging; }
    static bool& scrollHorizontalDragable() { return Run().scrollHorizontalDragable; }
    static bool& levelFading() { return Run().levelFading; }
    static bool& propGetWindowShowing() { return Run().propGetWindowShowing; }
    static bool& gameViewInitialized() { return Run().gameViewInitialized; }

    // Play mode and no mini-game unlock playing.
    static bool Controllable() { return currentGameMode() == GameModal::Play && !miniGameUnlocking(); }
    // Also no level-strip drag.
    static bool Clickable() { return Controllable() && !scrollDraging(); }
    // Also no year fade: scene areas.
    static bool ClickableNotUI() { return Clickable() && !levelFading(); }
    // The level strip's own scroll, once the game view is up.
    static bool ScrollDragable() { return Controllable() && gameViewInitialized(); }

    static void SetPlay() { currentGameMode() = GameModal::Play; }
    static void SetStory() { currentGameMode() = GameModal::Story; }
    // Not idempotent: each call moves the curtain and posts its events again.
    static void InPlayModel(std::function<void()> callback = nullptr);
    static void InStoryModel(std::function<void()> callback = nullptr);

    // Binds the gates to the framework's input paths. Called by the library's service binding at
    // the start of every run.
    static void InstallGates();
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::GameModal, "Play", "Anim", "Story", "Tutorial")
