/*
 * Starts a tween of totalTime on the target object, on alpha alone or on the full colour, and
 * returns early if no object is set.
 */
#include "game/world/events/scene/ColorMoveEvent.h"

#include "engine/core/GameObject.h"
#include "framework/tween/components/TweenAlpha.h"
#include "framework/tween/components/TweenColor.h"

namespace kesh {

void ColorMoveEvent::MoveTrans() {
    if (!trans) return;
    GameObject* target = trans->gameObject();
    if (isOnlyA) {
        TweenAlpha* tween = TweenAlpha::Begin(target, totalTime, tarColor.a);
        // Without fromSelf the tween starts at initColor, and the value is also applied at once so
        // the old one does not linger.
        if (tween && !fromSelf) {
            tween->from = initColor.a;
            tween->SetValue(initColor.a);
        }
        return;
    }
    TweenColor* tween = TweenColor::Begin(target, totalTime, tarColor);
    if (tween && !fromSelf) {
        tween->from = initColor;
        tween->SetValue(initColor);
    }
}

}  // namespace kesh

KESH_TYPE(kesh::ColorMoveEvent) { KESH_FIELDS(kesh::ColorMoveEvent, isOnlyA, includeChild, fromSelf, initColor, tarColor); }
