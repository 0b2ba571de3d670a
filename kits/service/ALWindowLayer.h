#pragma once
// The account-login kit's window layer: its own canvas, screens, windows, dark modal and window
// manager, separate from every other kit's (nothing of their state is shared), plus a message
// box with a screen's life cycle that the window manager does not track.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "kits/base/KitBaseObject.h"
#include "kits/base/KitDarkModal.h"
#include "kits/base/KitGUIControl.h"
#include "kits/base/KitScreen.h"
#include "kits/base/KitWindow.h"
#include "kits/service/ALKit.h"

namespace kesh {

class ALBaseObject : public KitBaseObject {
    KESH_OBJECT(ALBaseObject, MonoBehaviour)
};

extern template class KitScreen<ALKit, ALBaseObject>;
class ALScreen : public KitScreen<ALKit, ALBaseObject> {
    KESH_OBJECT(ALScreen, ALBaseObject)
};

extern template class KitWindow<ALKit, ALScreen>;
// Modal by default, with the dark modal at 0.175 behind it.
class ALWindow : public KitWindow<ALKit, ALScreen> {
    KESH_OBJECT(ALWindow, ALScreen)
};

extern template class KitDarkModal<ALKit, ALBaseObject>;
class ALDarkModal : public KitDarkModal<ALKit, ALBaseObject> {
    KESH_OBJECT(ALDarkModal, ALBaseObject)
};

extern template class KitGUIControl<ALKit>;
using ALGUIControl = KitGUIControl<ALKit>;

// The kit's canvas, made once from the template "ALCanvas" (children "Window" and "Top") and
// kept across scene loads.
class ALCanvas {
public:
    static ALCanvas& Instance();
    // Creates the canvas on the first call; later calls do nothing.
    static void CheckCreate(bool isLandscape);
    void Adjust(bool isLandscape);
    // The width-or-height match: 0 follows the width, 1 the height.
    static float MatchFor(bool isLandscape, int screenWidth, int screenHeight);
    // The screen's long side over its short side exceeds 1.86.
    static bool IsFullDisplay(int screenWidth, int screenHeight);

    Ptr<Transform> windowLayer;
    Ptr<Transform> topLayer;
    Ptr<GameObject> canvasObject;
    bool IsCreated() const { return _isCreate && canvasObject; }

private:
    void CreateCanvas(bool isLandscape);
    bool _isCreate = false;
};

class ALMessageBox : public ALBaseObject {
    KESH_OBJECT(ALMessageBox, ALBaseObject)
public:
    using MessageBoxHandle = Delegate<void(ALMessageBox*)>;

    Ptr<GameObject> target;
    std::string boxName;
    bool isOpened = false;
    bool isShowed = false;
    bool isClosed = true;

    static Event<void(ALMessageBox*)>& On_ShowingHandle() { return Run().On_ShowingHandle; }
    static Event<void(ALMessageBox*)>& On_ShowedHandle() { return Run().On_ShowedHandle; }
    static Event<void(ALMessageBox*)>& On_ClosingHandle() { return Run().On_ClosingHandle; }
    static Event<void(ALMessageBox*)>& On_ClosedHandle() { return Run().On_ClosedHandle; }

    virtual void OnShowIng(const ScreenArgs& /*args*/) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual GameObject* TweenTarget() { return Target(); }

    GameObject* Target() {
        if (!target) target = gameObject();
        return target.get();
    }
    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }

    void OpenMessageBox() { SetMessageBoxShow({}); }
    void ShowMessageBox(const ScreenArgs& args) { SetMessageBoxShow(args); }
    void SetMessageBoxShow(const ScreenArgs& args);
    void CloseMessageBox() { SetMessageBoxClose(); }
    void SetMessageBoxClose();
    // Closes without the closing hook and event.
    void SetClose();

private:
    void FinishClose();

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Event<void(ALMessageBox*)> On_ShowingHandle;
        Event<void(ALMessageBox*)> On_ShowedHandle;
        Event<void(ALMessageBox*)> On_ClosingHandle;
        Event<void(ALMessageBox*)> On_ClosedHandle;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class TipMessageBox : public ALMessageBox {
    KESH_OBJECT(TipMessageBox, ALMessageBox)
public:
    static constexpr const char* BOX_NAME = "TipMessageBox";
    static constexpr const char* RESOURCE_NAME = "TipMessageBox";
    float showTime = 1;
};

}  // namespace kesh
