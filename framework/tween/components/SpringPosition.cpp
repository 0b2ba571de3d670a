/*
 * Moves a transform towards a target a little each update until it is close enough to snap onto
 * it. Begin sets up the component and enables it; Update then steps, and on arrival runs the
 * callback and disables the component.
 */
#include "framework/tween/components/SpringPosition.h"

#include "engine/time/Time.h"
#include "framework/core/util/KeshMath.h"

namespace kesh {

void SpringPosition::OnStart() {
    BaseObject::OnStart();
    mTrans = Ptr<Transform>(transform());
}

void SpringPosition::Update() {
    if (!mTrans) mTrans = Ptr<Transform>(transform());
    float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    Vector3 position = worldSpace ? mTrans->position() : mTrans->localPosition();
    // The stop distance is a fraction of the starting one, finer for local positions.
    if (mThreshold == 0) mThreshold = (target - position).SqrMagnitude() * (worldSpace ? 0.001f : 0.00001f);
    position = KeshMath::SpringLerp(position, target, strength, delta);
    // Both sides are squared distances. A local start 100 units away gives 10000 * 0.00001 = 0.1,
    // so it snaps within about 0.32 units.
    bool arrived = mThreshold >= (target - position).SqrMagnitude();
    if (arrived) position = target;
    if (worldSpace)
        mTrans->SetPosition(position);
    else
        mTrans->SetLocalPosition(position);
    if (!arrived) return;
    // The callback may destroy this component, so the handle is tested before disabling it.
    Ptr<SpringPosition> self(this);
    if (onFinished) {
        // Restored afterwards, so a spring finishing inside another's callback leaves current()
        // correct.
        Ptr<SpringPosition> previous = current();
        current() = self;
        onFinished();
        current() = previous;
    }
    if (self) SetEnabled(false);
}

SpringPosition* SpringPosition::Begin(GameObject* go, Vector3 pos, float strength) {
    if (!go) return nullptr;
    SpringPosition* spring = go->GetComponent<SpringPosition>();
    if (!spring) spring = go->AddComponent<SpringPosition>();
    spring->target = pos;
    spring->strength = strength;
    // Drops the previous callback; set a new one on the returned spring.
    spring->onFinished = OnFinished();
    if (!spring->enabled()) {
        spring->mThreshold = 0;
        spring->SetEnabled(true);
    }
    return spring;
}

}  // namespace kesh

KESH_TYPE(kesh::SpringPosition) { KESH_FIELDS(kesh::SpringPosition, target, strength, worldSpace, ignoreTimeScale); }
