#pragma once
// The game's flows: login, logo, menu, main game and the curtain call, switched by the service
// facade's flow manager (Visitor::Flow). Each fades, asks the root object for a scene and shows
// that scene's view once it has loaded. Flows carry no state: their deferred steps are static, so
// a flow removed from the manager leaves nothing pending on a freed object.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "kits/service/Flow.h"

namespace kesh {

class FlowLogin : public Flow {
public:
    void OnEnter() override;

    static void LoginSuccess();
    static void LoginFail(const std::string& reason);
    // The anti-addiction kit's start after login; none starts the kit itself (its settings download).
    static std::function<void()>& initAnti() { return Run().initAnti; }

    struct RunData {
        std::function<void()> initAnti;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class FlowLogo : public Flow {
public:
    void OnEnter() override;
};

class FlowMenu : public Flow {
public:
    static constexpr float fadeSeconds = 0.2f;
    void OnEnter() override;
    static void OnLoadComplete();
};

class FlowMainGame : public Flow {
public:
    static constexpr float fadeOutSeconds = 0.2f;
    static constexpr float fadeInSeconds = 1.0f;
    void OnEnter() override;
    // Run by the game view while it is shown: loads the current chapter's scene.
    static void OnLoadComplete();
    static void OnChapterLoaded();
};

class FlowCurtainCall : public Flow {
public:
    static constexpr float fadeSeconds = 0.5f;
    static inline const std::string sceneName = "LevelC6-S1-G";
    void OnEnter() override;
    static void OnLoadComplete();
};

// Flow changes for buttons placed in content (the placeholder menu and chapter scenes).
class GameFlowSwitch : public MonoBehaviour {
    KESH_OBJECT(GameFlowSwitch, MonoBehaviour)
public:
    void ToMenu();
    void ToMainGame();
};

// The game's own start, run by the root object before its first frame: the flow manager
// changes to the login flow.
void EnterGameStart();

}  // namespace kesh
