#pragma once
// GraphicFade: fades a UI subtree in and out through its canvas group. It keeps one pending
// completion callback: a new open or close replaces it, a no-fade open or close drops it
// without calling it, and a completed fade calls it once.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace kesh {

class GraphicFade : public MonoBehaviour {
    KESH_OBJECT(GraphicFade, MonoBehaviour)
public:
    using Callback = std::function<void()>;

    // Alpha of the closed state (start of an opening fade, end of a closing one) and the open state.
    float closeA = 0;
    float openA = 1;
    // Leaves the group's pointer blocking alone.
    bool isIgnoreRaycast = false;
    // Pointer blocking of the group once opened.
    bool isRaycast = false;
    float openTime = 0;
    float closeTime = 0;
    Ptr<CanvasGroup> group;
    Callback currentAction;

    // True when there is a group; takes the object's own when unset.
    bool GetGroup();
    void OpenNoFade();
    void OpenFade(Callback callBack = nullptr);
    // Fades in from closeA unless the group is open already; then calls back at once.
    void OpenFadeWithOutCloseA(Callback callBack = nullptr);
    void OpenComplete();
    void CloseNoFade();
    void CloseFade(Callback callBack = nullptr);
    void CloseComplete();

    // The fades' methods as content calls them.
    void OpenFadeNow() { OpenFade(); }
    void CloseFadeNow() { CloseFade(); }

private:
    void SetAlpha(float alpha);
    void SetBlocking(bool blocks);
    void StopTween();
    void ClearTweenCallbacks();
    void StartTween(float to, float seconds, void (GraphicFade::*complete)());
    // Calls and forgets the pending callback.
    void RunPending();
};

}  // namespace kesh
