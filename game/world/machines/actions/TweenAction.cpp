/*
 * Plays a tweener and runs over at once or when it finishes; without a tweener it runs over
 * immediately.
 */
#include "game/world/machines/actions/TweenAction.h"

#include "framework/tween/components/KeshTweener.h"

namespace kesh::world {

void TweenAction::RunningLogic() {
    InvokeBound();
    if (!tweener) {
        RunOver();
        return;
    }
    // The callback is added before Play, so that a finish during Play itself is not missed.
    if (waitUntilFinish) tweener->AddOnFinished(TweenCallback(this, &TweenAction::RunOver), true);
    tweener->Play();
    if (!waitUntilFinish) RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::TweenAction) { KESH_FIELDS(TweenAction, tweener); }
