#pragma once
// VellicorGameManager: the game mode and the input flags the screens raise while something runs,
// the four gates every input path asks, and the two switches between free play and a story
// sequence. The switches reach the parts of the game view (dark modal, level strip, film curtain,
// prop bar, game view, cursor) through the mode screens bound in WorldServices; with none bound they
// only change the mode, and the curtain counts as moved at once.

#include <functional>

#include "engine/core/TypeRegistry.h"

namespace kesh {

enum class GameModal { Play = 0, Anim = 1, Story = 2, Tutorial = 3 };

class VellicorGameManager {
public:
    VellicorGameManager() = delete;

    static inline GameModal currentGameMode = GameModal::Play;
    static inline bool miniGameUnlocking = false;
    static inline bool scrollDraging = false;
    static inline bool scrollHorizontalDragable = false;
    static inline bool levelFading = false;
    static inline bool propGetWindowShowing = false;
    static inline bool gameViewInitialized = false;

    // Play mode and no mini-game unlock playing.
    static bool Controllable() { return currentGameMode == GameModal::Play && !miniGameUnlocking; }
    // Also no level-strip drag.
    static bool Clickable() { return Controllable() && !scrollDraging; }
    // Also no year fade: scene areas.
    static bool ClickableNotUI() { return Clickable() && !levelFading; }
    // The level strip's own scroll, once the game view is up.
    static bool ScrollDragable() { return Controllable() && gameViewInitialized; }

    static void SetPlay() { currentGameMode = GameModal::Play; }
    static void SetStory() { currentGameMode = GameModal::Story; }
    // Not idempotent: each call moves the curtain and posts its events again.
    static void InPlayModel(std::function<void()> callback = nullptr);
    static void InStoryModel(std::function<void()> callback = nullptr);

    // Binds the gates to the framework's input paths. Called by the library's service binding.
    static void InstallGates();

    // Tests only: mode and flags back to their start values, the screens unbound.
    static void Internal_Reset();
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::GameModal, "Play", "Anim", "Story", "Tutorial")
