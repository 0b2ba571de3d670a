#pragma once
// ScreenHost: the screen side of the root object for a scene. When created it sets up the screen
// manager with its view and window layers, the folders and lists of KeshUISetting and the screens
// placed in the scene, makes the dark modal from its template under the window layer, and from
// then on places the dark modal under the newest modal window on every window change. When it
// goes, the layers in force before it come back.

#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

class ScreenHost : public BaseObject {
    KESH_OBJECT(ScreenHost, BaseObject)
public:
    Ptr<Transform> sceneLayer;
    Ptr<Transform> windowLayer;
    Ptr<GameObject> darkPrefab;
    std::vector<ScreenReferenceCfg> sceneReferenceCfgs;
    std::vector<ScreenReferenceCfg> windowReferenceCfgs;

    // The newest modal window asks for scene blur, or no modal window (or one without) is shown.
    static Event<void(SceneBlurData)>& On_ShowSceneBlurHandle() { return Run().On_ShowSceneBlurHandle; }
    static Event<void()>& On_CloseSceneBlurHandle() { return Run().On_CloseSceneBlurHandle; }

    void OnReadyAwake() override;
    void OnDestroyed() override;

    // Under the newest shown modal window, else closed; then the blur events.
    void UpdateDarkModal();
    DarkModal* darkModal() const { return _darkModal.get(); }

private:
    Ptr<DarkModal> _darkModal;
    // The screens' layers before this host took them; given back when it goes.
    std::optional<ScreenProperty> _previousProperty;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Event<void(SceneBlurData)> On_ShowSceneBlurHandle;
        Event<void()> On_CloseSceneBlurHandle;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
