#pragma once
// ShortcutExtensions: one-call tweens of the properties of cameras, audio sources, lights, line and
// trail renderers, transforms and renderer or canvas groups. Each member starts one typed tween
// through KeshTweenPro in the member's value slot and returns it, so that the caller can go on
// setting it up (ease, delay, loops, finished callbacks) before its first update writes anything.
// A second member of the same slot and value kind on the same object takes over the running
// tween. The members come from the table in ShortcutMembers.h.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/tween/typed/KeshTweenPro.h"
#include "framework/tween/shortcuts/ShortcutMembers.h"
#include "framework/tween/shortcuts/ShortcutShapes.h"
#include "framework/tween/components/TweenAlpha.h"

namespace kesh::KeshGame::Tween {

#define KESH_SHORTCUT_DECLARE_VALUE(Value, slot) \
    static KeshTweener* TweenTo(Value startValue, GameObject* go, float duration, Value toValue, DOSetter<Value> setter);
#define KESH_SHORTCUT_DECLARE_VERB(member, operation) static void member(Transform* target);

class ShortcutExtensions {
public:
    KESH_SHORTCUT_MEMBERS(KESH_SHORTCUT_DECLARE)
    // The value itself is the start; the tween lives on `go`, one per value type there.
    KESH_SHORTCUT_VALUE_MEMBERS(KESH_SHORTCUT_DECLARE_VALUE)

    // The control verbs act on the typed tweens of the transform's own object.
    KESH_SHORTCUT_VERBS(KESH_SHORTCUT_DECLARE_VERB)
    static void TweenStop(Transform* target, bool resetToBegining);
    static void TweenGoto(Transform* target, float factor);

    // The member table as data, in table order.
    static const std::vector<ShortcutMember>& Members();
};

}  // namespace kesh::KeshGame::Tween
