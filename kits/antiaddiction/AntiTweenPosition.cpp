/*
 * Reads and writes one position, in world or local space as worldSpace says. Both Begin overloads
 * obtain a tween from the base and leave the capture of its end points to Start.
 */
#include "kits/antiaddiction/AntiTweenPosition.h"

namespace kesh {

Transform* AntiTweenPosition::Trans() {
    if (!mTrans) mTrans = transform();
    return mTrans.get();
}

Vector3 AntiTweenPosition::value() { return worldSpace ? Trans()->position() : Trans()->localPosition(); }

void AntiTweenPosition::SetValue(Vector3 position) {
    if (worldSpace)
        Trans()->SetPosition(position);
    else
        Trans()->SetLocalPosition(position);
}

AntiTweenPosition* AntiTweenPosition::Start(AntiTweenPosition* tween, float duration, Vector3 pos) {
    tween->from = tween->value();
    tween->to = pos;
    if (duration <= 0) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

AntiTweenPosition* AntiTweenPosition::Begin(GameObject* go, float duration, Vector3 pos) {
    AntiTweenPosition* tween = AntiTweener::Begin<AntiTweenPosition>(go, duration);
    // This overload leaves worldSpace alone, so a tween that is reused keeps the space it had.
    return tween ? Start(tween, duration, pos) : nullptr;
}

AntiTweenPosition* AntiTweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    AntiTweenPosition* tween = AntiTweener::Begin<AntiTweenPosition>(go, duration);
    if (!tween) return nullptr;
    // Must precede Start, which reads the current position in the space chosen here.
    tween->worldSpace = worldSpace;
    return Start(tween, duration, pos);
}

}  // namespace kesh

KESH_TYPE(kesh::AntiTweenPosition) { KESH_FIELDS(kesh::AntiTweenPosition, from, to, worldSpace); }
