/*
 * Fades a canvas group in and out and runs a callback at the end. Opening activates the object
 * before its tween, while closing deactivates it only on completion. Both keep the callback in
 * currentAction, so a newer fade replaces the one still waiting. Pointer blocking is off during a
 * fade and returns only when opening completes.
 */
#include "game/screens/GraphicFade.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/tween/components/TweenAlpha.h"

namespace kesh {

// Looks the group up on first need and again while none is found.
bool GraphicFade::GetGroup() {
    if (!group) group = Ptr<CanvasGroup>(gameObject()->GetComponent<CanvasGroup>());
    return static_cast<bool>(group);
}

void GraphicFade::SetAlpha(float alpha) {
    if (GetGroup()) group->alpha = alpha;
}

void GraphicFade::SetBlocking(bool blocks) {
    if (!isIgnoreRaycast && GetGroup()) group->blocksRaycasts = blocks;
}

void GraphicFade::StopTween() {
    if (auto* tween = gameObject()->GetComponent<TweenAlpha>()) tween->Stop();
}

void GraphicFade::ClearTweenCallbacks() {
    if (auto* tween = gameObject()->GetComponent<TweenAlpha>()) tween->onFinished.Clear();
}

void GraphicFade::StartTween(float to, float seconds, void (GraphicFade::*complete)()) {
    // The listed completion of an earlier fade must not run when this one ends at once.
    ClearTweenCallbacks();
    TweenAlpha* tween = TweenAlpha::Begin(gameObject(), seconds, to);
    // No running tween means no finish event will come, so completion is called directly.
    if (!tween || !tween->enabled()) {
        (this->*complete)();
        return;
    }
    tween->onFinished.Set(TweenCallback(this, complete));
}

void GraphicFade::RunPending() {
    if (!currentAction) return;
    // Emptied before the call, so an action that starts another fade does not lose its new
    // callback.
    Callback action = std::move(currentAction);
    currentAction = nullptr;
    action();
}

void GraphicFade::OpenFade(Callback callBack) {
    currentAction = std::move(callBack);
    gameObject()->SetActive(true);
    SetAlpha(closeA);
    SetBlocking(false);
    StartTween(openA, openTime, &GraphicFade::OpenComplete);
}

void GraphicFade::OpenComplete() {
    ClearTweenCallbacks();
    SetBlocking(isRaycast);
    RunPending();
}

void GraphicFade::OpenNoFade() {
    gameObject()->SetActive(true);
    SetAlpha(openA);
    // Dropped before OpenComplete, which would otherwise run an interrupted fade's callback.
    currentAction = nullptr;
    StopTween();
    OpenComplete();
}

void GraphicFade::OpenFadeWithOutCloseA(Callback callBack) {
    if (GetGroup() && group->alpha != openA) {
        OpenFade(std::move(callBack));
        return;
    }
    OpenNoFade();
    // Called directly because OpenNoFade clears any stored action.
    if (callBack) callBack();
}

void GraphicFade::CloseFade(Callback callBack) {
    currentAction = std::move(callBack);
    SetBlocking(false);
    StartTween(closeA, closeTime, &GraphicFade::CloseComplete);
}

void GraphicFade::CloseComplete() {
    ClearTweenCallbacks();
    gameObject()->SetActive(false);
    RunPending();
}

void GraphicFade::CloseNoFade() {
    gameObject()->SetActive(false);
    // Restores the open alpha while hidden, so plain activation shows it fully.
    SetAlpha(openA);
    currentAction = nullptr;
    StopTween();
    CloseComplete();
}

}  // namespace kesh

KESH_TYPE(kesh::GraphicFade) {
    using kesh::GraphicFade;
    KESH_FIELDS(GraphicFade, closeA, openA, isIgnoreRaycast, isRaycast, openTime, closeTime, group);
    t.Method("OpenNoFade", &GraphicFade::OpenNoFade);
    // The registered fade names lead to the Now variants, not to the methods taking a callback.
    t.Method("OpenFade", &GraphicFade::OpenFadeNow);
    t.Method("CloseNoFade", &GraphicFade::CloseNoFade);
    t.Method("CloseFade", &GraphicFade::CloseFadeNow);
    t.Method("OpenComplete", &GraphicFade::OpenComplete);
    t.Method("CloseComplete", &GraphicFade::CloseComplete);
}
