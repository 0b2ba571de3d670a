#pragma once
// KitScreen: a kit's screen with a show and close life cycle. `Kit` names the kit's own classes
// (Kit::Screen is the registered screen class deriving from this one) and `Base` is the kit's
// component base. The four static events are per kit: each instantiation has its own lists.

#include <any>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"

namespace kesh {

// The arguments a window is opened with.
using ScreenArgs = std::vector<std::any>;

template <class Kit, class Base>
class KitScreen : public Base {
public:
    using Screen = typename Kit::Screen;
    using ScreenHandle = Delegate<void(Screen*)>;

    // The object shown and hidden; the screen's own object when none is set.
    Ptr<GameObject> target;
    // Destroy the window once it has closed.
    bool donotCache = false;
    // The name the window manager keeps it under.
    std::string screenName;
    bool isOpened = false;
    bool isShowed = false;
    bool isClosed = true;

    static Event<void(Screen*)>& On_ShowingHandle() { return Run().On_ShowingHandle; }
    static Event<void(Screen*)>& On_ShowedHandle() { return Run().On_ShowedHandle; }
    static Event<void(Screen*)>& On_ClosingHandle() { return Run().On_ClosingHandle; }
    static Event<void(Screen*)>& On_ClosedHandle() { return Run().On_ClosedHandle; }

    virtual void OnShowIng(const ScreenArgs& /*args*/) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnBackScreenHandle() {}
    virtual GameObject* TweenTarget() { return Target(); }

    GameObject* Target() {
        if (!target) target = this->gameObject();
        return target.get();
    }
    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }

    void OpenScreen() { SetScreenShow({}); }
    void ShowScreen(const ScreenArgs& args) { SetScreenShow(args); }
    void SetScreenShow(const ScreenArgs& args) {
        if (isOpened) return;
        MarkOpening();
        SetShow(args);
    }
    void CloseScreen() { SetScreenClose(); }
    void SetScreenClose() {
        if (!isOpened) return;
        OnClosing();
        On_ClosingHandle().Invoke(Self());
        isOpened = false;
        isShowed = false;
        FinishClose();
    }
    // Closes without the closing hook and event.
    void SetClose() {
        isOpened = false;
        isShowed = false;
        FinishClose();
    }
    void BackScreen() {
        if (isOpened) OnBackScreenHandle();
    }

    // Open, neither showed nor closed: the state at the start of the show steps.
    void MarkOpening() {
        isOpened = true;
        isShowed = false;
        isClosed = false;
    }
    // The show steps; the first activation of the target runs its creation hooks.
    void SetShow(const ScreenArgs& args) {
        if (GameObject* go = Target()) go->SetActive(true);
        OnShowIng(args);
        On_ShowingHandle().Invoke(Self());
        isShowed = true;
        OnShowed();
        On_ShowedHandle().Invoke(Self());
    }

private:
    Screen* Self() { return static_cast<Screen*>(this); }
    void FinishClose() {
        isClosed = true;
        if (GameObject* go = Target()) go->SetActive(false);
        OnClosed();
        On_ClosedHandle().Invoke(Self());
    }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Event<void(Screen*)> On_ShowingHandle;
        Event<void(Screen*)> On_ShowedHandle;
        Event<void(Screen*)> On_ClosingHandle;
        Event<void(Screen*)> On_ClosedHandle;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
