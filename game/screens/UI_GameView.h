#pragma once
// UI_GameView: the full-screen page over a chapter scene while the player explores it. It carries
// the level strip and the quit-to-title alert; the game mode opens and closes its group.
// GameViewHome: the home button's alert, behind the click gate.

#include "engine/core/RunState.h"
#include "engine/ui/Canvas.h"
#include "framework/core/screens/KeshScreen.h"

namespace kesh {

class UI_GameView : public KeshView {
    KESH_OBJECT(UI_GameView, KeshView)
public:
    static constexpr float initDelay = 0.4f;
    // The live game view; none once it is gone.
    static UI_GameView* gameViewController() { return Run().controller.get(); }

    bool _initialized = false;
    Ptr<CanvasGroup> viewGroup;

    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    // The prop bar lives while the view is enabled.
    void OnEnabled() override;
    void OnDisabled() override;
    // The first argument, when it is an action, is run (the main game's load step).
    void OnShowIng(const ScreenArgs& args) override;
    void OnShowed() override;
    void OnBackScreenHandle() override { ShowPauseWindow(); }

    // The quit-to-title alert, only while no window is shown.
    void ShowPauseWindow();
    void InitData();
    void OpenEnding();
    void OpenGroup();
    void CloseGroup();

    // Confirming the quit-to-title alert.
    static void QuitToTitle();

    struct RunData {
        Ptr<UI_GameView> controller;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class GameViewHome : public MonoBehaviour {
    KESH_OBJECT(GameViewHome, MonoBehaviour)
public:
    void ShowPauseWindow();
};

}  // namespace kesh
