#pragma once
// KeshScreen: the base of every view and window that GUIControl shows and hides. It runs the
// open and close life cycle (closed, showing, shown, closing), plays its show and close motions,
// calls the hooks games override, and raises four static events through which the screen manager
// follows every screen. KeshView is a full-page screen; KeshScene a view that adds nothing.

#include <any>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/IMotion.h"

namespace kesh {

// The open arguments handed to a screen's OnShowIng; empty when the caller gave none.
using ScreenArgs = std::vector<std::any>;

class KeshScreen : public BaseObject {
    KESH_OBJECT(KeshScreen, BaseObject)
public:
    using ScreenHandle = Delegate<void(KeshScreen*)>;

    // Activated on show and deactivated when a close completes; the screen's own object when unset.
    Ptr<GameObject> target;
    MotionRef showEffect;
    MotionRef closeEffect;
    // Destroyed and uncached by the screen manager once its close has finished.
    bool donotCache = false;
    // The name the screen manager cached it under.
    std::string screenName;

    // Fired for every screen: the screen manager hears of the change before other listeners.
    static Event<void(KeshScreen*)>& On_ShowingHandle() { return Run().On_ShowingHandle; }
    static Event<void(KeshScreen*)>& On_ShowedHandle() { return Run().On_ShowedHandle; }
    static Event<void(KeshScreen*)>& On_ClosingHandle() { return Run().On_ClosingHandle; }
    static Event<void(KeshScreen*)>& On_ClosedHandle() { return Run().On_ClosedHandle; }

    // The motions of the next show and close: a per-call motion from the screen manager, else
    // (filled on first read) the screen's own effects.
    MotionRef showMotion;
    MotionRef closeMotion;

    // ---- show requests (refused while open) ------------------------------------------------------
    void ShowScreen(const ScreenArgs& args = {}) { SetScreenShow(true, args); }
    void OpenScreen() { ShowScreen(); }
    void SetScreenShow(bool useTween, const ScreenArgs& args = {});
    // Shows with the show motion set to its end at once.
    void ActiveScreen(const ScreenArgs& args = {}) { SetScreenShow(false, args); }

    // ---- close requests (refused unless open) ----------------------------------------------------
    void CloseScreen() { SetScreenClose(true); }
    void CloseScreen(bool useTween) { SetScreenClose(useTween); }
    // Asks the screen manager to close the window of this screen's name with this motion.
    void CloseScreen(MotionRef motion);
    void DeActiveScreen() { SetScreenClose(false); }
    void SetScreenClose(bool useTween);

    // OnBackScreenHandle while open.
    void BackScreen();

    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }
    GameObject* Target();

    // ---- hooks ------------------------------------------------------------------------------------
    virtual void OnShowIng(const ScreenArgs& args) { (void)args; }
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnBackScreenHandle() {}
    // The object the motions move.
    virtual GameObject* TweenTarget() { return Target(); }
    virtual IMotion* ShowMotion();
    virtual IMotion* CloseMotion();

    // Subclasses that override it call this one: a screen not closed yet reports a close, then
    // the screen manager forgets it.
    void OnDestroyed() override;

private:
    void RunShow(bool useTween, const ScreenArgs& args);
    void CompleteShow();
    void RunClose(bool useTween);
    void CompleteClose();
    // The finish listeners hold the screen weakly: a motion may outlive it.
    IMotion::FinishedHandle ShowFinishedListener();
    IMotion::FinishedHandle CloseFinishedListener();
    void RemoveFinishListeners();

    bool isOpened = false;
    bool isShowed = false;
    bool isClosed = true;
    // Set while the closing hooks run, so a close asked for inside them is not run twice.
    bool closingHooks = false;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Event<void(KeshScreen*)> On_ShowingHandle;
        Event<void(KeshScreen*)> On_ShowedHandle;
        Event<void(KeshScreen*)> On_ClosingHandle;
        Event<void(KeshScreen*)> On_ClosedHandle;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class KeshView : public KeshScreen {
    KESH_OBJECT(KeshView, KeshScreen)
};

class KeshScene : public KeshView {
    KESH_OBJECT(KeshScene, KeshView)
};

}  // namespace kesh
