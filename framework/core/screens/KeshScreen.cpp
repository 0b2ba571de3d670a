/*
 * Carries a screen through showing and closing, each split into a start and a completion. The
 * start runs the hook and the static event, then sets off a motion; the motion's finished
 * listener, or a direct call when there is no motion, runs the completion. isOpened turns true
 * before the show hooks but turns false only after the closing hooks. Completions check the flags
 * first, so a late or repeated report does nothing.
 */
#include "framework/core/screens/KeshScreen.h"

#include "framework/core/screens/GUIControl.h"

namespace kesh {

GameObject* KeshScreen::Target() {
    if (!target) target = Ptr<GameObject>(gameObject());
    return target.get();
}

IMotion* KeshScreen::ShowMotion() {
    // A per-call motion whose component has been destroyed reads as null too, so the screen's own
    // effect takes its place.
    if (!showMotion) showMotion = showEffect;
    return showMotion.get();
}

IMotion* KeshScreen::CloseMotion() {
    if (!closeMotion) closeMotion = closeEffect;
    return closeMotion.get();
}

void KeshScreen::SetScreenShow(bool useTween, const ScreenArgs& args) {
    if (isOpened) return;
    isOpened = true;
    isShowed = false;
    isClosed = false;
    RunShow(useTween, args);
}

void KeshScreen::SetScreenClose(bool useTween) {
    if (!isOpened || closingHooks) return;
    RunClose(useTween);
}

void KeshScreen::CloseScreen(MotionRef motion) { GUIControl::CloseWindow(screenName, std::move(motion)); }

void KeshScreen::BackScreen() {
    if (isOpened) OnBackScreenHandle();
}

IMotion::FinishedHandle KeshScreen::ShowFinishedListener() {
    // Built anew on each call; the object and the name identify it, which lets
    // RemoveFinishListeners take off a listener added earlier.
    return IMotion::FinishedHandle(this, "KeshScreen.ShowFinished", [self = Ptr<KeshScreen>(this)] {
        if (self) self->CompleteShow();
    });
}

IMotion::FinishedHandle KeshScreen::CloseFinishedListener() {
    return IMotion::FinishedHandle(this, "KeshScreen.CloseFinished", [self = Ptr<KeshScreen>(this)] {
        if (self) self->CompleteClose();
    });
}

void KeshScreen::RemoveFinishListeners() {
    // Both listeners come off both motions, because one motion may serve for show and close and
    // still hold the listener of an interrupted play.
    for (IMotion* motion : {ShowMotion(), CloseMotion()}) {
        if (!motion) continue;
        motion->RemoveOnFinished(ShowFinishedListener());
        motion->RemoveOnFinished(CloseFinishedListener());
    }
}

// Hooks and listeners may close, reopen or destroy the screen: each step checks that the show it
// belongs to is still the one running.
void KeshScreen::RunShow(bool useTween, const ScreenArgs& args) {
    Ptr<KeshScreen> self(this);
    if (GameObject* shown = Target()) shown->SetActive(true);
    if (!self || !isOpened) return;
    OnShowIng(args);
    if (!self || !isOpened) return;
    On_ShowingHandle().Invoke(this);
    // A listener may have closed and reopened the screen, and that inner show may already be
    // complete; going on would play the show again.
    if (!self || !isOpened || isShowed) return;

    RemoveFinishListeners();
    // Reopening during a close leaves the close motion running, and it would go on moving the same
    // target.
    if (IMotion* closing = CloseMotion()) closing->Stop();
    IMotion* motion = ShowMotion();
    if (!motion) {
        CompleteShow();
        return;
    }
    motion->InitTarget(TweenTarget());
    // Added before the motion starts, since one like ImmediateMotion finishes inside Play and
    // would otherwise report to nobody.
    motion->AddOnFinished(ShowFinishedListener());
    if (useTween)
        motion->Play(true);
    else
        motion->SetFactor(1);
}

void KeshScreen::CompleteShow() {
    if (!isOpened || isShowed) return;
    Ptr<KeshScreen> self(this);
    isShowed = true;
    RemoveFinishListeners();
    OnShowed();
    if (self) On_ShowedHandle().Invoke(this);
}

void KeshScreen::RunClose(bool useTween) {
    Ptr<KeshScreen> self(this);
    // isOpened is still true while the hooks run, so a show requested from them is refused as
    // well.
    closingHooks = true;
    OnClosing();
    if (self) On_ClosingHandle().Invoke(this);
    if (!self) return;
    closingHooks = false;
    if (!isOpened) return;

    isOpened = false;
    isShowed = false;
    RemoveFinishListeners();
    IMotion* showing = ShowMotion();
    if (showing) showing->Stop();
    IMotion* motion = CloseMotion();
    if (!motion) {
        CompleteClose();
        return;
    }
    motion->InitTarget(TweenTarget());
    motion->AddOnFinished(CloseFinishedListener());
    // A motion shared with the show runs backwards to close, as Play(false) or SetFactor(0); a
    // separate close motion runs forwards, as Play(true) or SetFactor(1).
    bool sameMotion = motion == showing;
    if (useTween) {
        motion->Play(!sameMotion);
        return;
    }
    motion->SetFactor(sameMotion ? 0.f : 1.f);
    // Needed for the shared motion, whose factor 0 reports nothing. After factor 1 the listener
    // has already set isClosed, and the call returns at once.
    if (self) CompleteClose();  // a motion that already reported leaves nothing to do here
}

void KeshScreen::CompleteClose() {
    if (isOpened || isClosed) return;
    Ptr<KeshScreen> self(this);
    // Set before the object is deactivated and the hooks run, so a second report arriving from
    // them is ignored.
    isClosed = true;
    if (GameObject* hidden = Target()) hidden->SetActive(false);
    if (!self) return;
    RemoveFinishListeners();
    OnClosed();
    if (self) On_ClosedHandle().Invoke(this);
}

// A screen destroyed while open or closing counts as closed for its listeners: the static events
// of a close fire (closing only when it was open), without its own hooks or motions.
void KeshScreen::OnDestroyed() {
    BaseObject::OnDestroyed();
    if (!isClosed && !GUIControl::Internal_IsRunEnding()) {
        const bool wasOpen = isOpened;
        // The flags take their closed state before the events, so a listener that requests a close
        // here is refused. In an ordinary close the closing event still sees the screen as open.
        isOpened = false;
        isShowed = false;
        isClosed = true;
        closingHooks = false;
        if (wasOpen) On_ClosingHandle().Invoke(this);
        On_ClosedHandle().Invoke(this);
    }
    // Comes after the events, and also runs when the screen was already closed or the run is
    // ending.
    GUIControl::Internal_ForgetScreen(this);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshScreen) {
    using kesh::KeshScreen;
    KESH_FIELDS(KeshScreen, target, showEffect, closeEffect, donotCache, screenName);
    t.Method("OpenScreen", &KeshScreen::OpenScreen);
    // The cast picks the overload without arguments out of the three named CloseScreen.
    t.Method("CloseScreen", static_cast<void (KeshScreen::*)()>(&KeshScreen::CloseScreen));
    t.Method("DeActiveScreen", &KeshScreen::DeActiveScreen);
    t.Method("BackScreen", &KeshScreen::BackScreen);
}
KESH_TYPE(kesh::KeshView) {}
KESH_TYPE(kesh::KeshScene) {}
