#pragma once
// VellicorGameManager: the game mode and the input flags the screens raise while something runs,
// the four gates every input path asks, and the two switches between free play and a story
// sequence. The switches reach parts of the game view built elsewhere (dark modal, level strip,
// film curtain, prop bar, game view, cursor) through the hooks below; an unbound hook is skipped,
// and an unbound curtain counts as moved at once.

#include <functional>

#include "engine/core/TypeRegistry.h"

namespace kesh {

enum class GameModal { Play = 0, Anim = 1, Story = 2, Tutorial = 3 };

// What the mode switches call in other parts. Each part binds its own hook when it starts.
struct GameModeHooks {
    using Done = std::function<void()>;
    // DarkModalPro: its story lock and whether a click on it closes the window.
    std::function<void(bool stroyLock, bool closeEnable)> darkModal;
    // UI_Scroll.ScrollRaycasts: whether the level strip takes pointer hits.
    std::function<void(bool raycasts)> scrollRaycasts;
    // The film curtain closes (open = false) or opens over 0.4 s and then calls `done`.
    std::function<void(bool open, Done done)> filmCurtain;
    // UI_PropItemManager.OpenGroup / CloseGroup.
    std::function<void(bool open)> propBar;
    // UI_GameView.OpenGroup / CloseGroup.
    std::function<void(bool open)> gameView;
    // The pointer cursor: shown and unlocked (play), or locked with its visibility unchanged.
    std::function<void(bool locked)> cursor;
};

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

    static GameModeHooks& Hooks();

    // Binds the gates to the framework's input paths and to the world's services. Called from the
    // library's registration at engine start.
    static void InstallGates();

    // Tests only: mode and flags back to their start values, hooks unbound.
    static void Internal_Reset();
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::GameModal, "Play", "Anim", "Story", "Tutorial")
