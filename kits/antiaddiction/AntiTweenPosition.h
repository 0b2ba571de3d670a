/*
 * Supplies the position part of a tween: the base passes an eased factor to OnUpdate, which writes
 * through SetValue. The end points carry no space of their own, so changing worldSpace later
 * reinterprets them.
 */
#pragma once
// AntiTweenPosition: moves the object's local (or world) position from `from` to `to`, following
// overshooting eases.

#include "kits/antiaddiction/AntiTweener.h"

namespace kesh {

class AntiTweenPosition : public AntiTweener {
    KESH_OBJECT(AntiTweenPosition, AntiTweener)
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    Ptr<Transform> mTrans;

    static AntiTweenPosition* Begin(GameObject* go, float duration, Vector3 pos);
    static AntiTweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace);

    Vector3 value();
    void SetValue(Vector3 position);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // Moves the object to the stored start, whereas SetStartToCurrentValue stores where the object
    // is.
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    // Not clamped: from 0 to 10, a factor of 1.1 gives 11.
    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(from * (1 - factor) + to * factor); }

private:
    Transform* Trans();
    static AntiTweenPosition* Start(AntiTweenPosition* tween, float duration, Vector3 pos);
};

}  // namespace kesh
