/*
 * Turns an engine object into a reference to the motion it carries, and supplies a motion that
 * reports its end inside the call that plays it.
 */
#include "framework/core/screens/IMotion.h"

namespace kesh {

MotionRef MotionRef::FromObject(Object* object) {
    MotionRef ref;
    GameObject* owner = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(object))
        owner = go;
    else if (auto* c = dynamic_cast<Component*>(object)) {
        // A component that is itself a motion wins; any other component falls back to the first
        // motion on its owner.
        if (auto* motion = dynamic_cast<IMotion*>(c)) {
            ref.component = Ptr<Object>(c);
            ref.motion = motion;
            return ref;
        }
        owner = c->gameObject();
    }
    if (!owner) return ref;
    for (const auto& c : owner->Components())
        if (auto* motion = dynamic_cast<IMotion*>(c.get())) {
            ref.component = Ptr<Object>(c.get());
            ref.motion = motion;
            break;
        }
    return ref;
}

void ImmediateMotion::InitTarget(GameObject* target) { tweenTarget = Ptr<GameObject>(target); }

void ImmediateMotion::Play(bool) { onFinished.Invoke(); }

void ImmediateMotion::SetFactor(float factor) {
    // A factor such as 0 calls no listener, so the caller must finish its own step.
    if (factor >= 1) onFinished.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::ImmediateMotion) {}
