/*
 * Set swaps the two goal pictures by position and alpha together and moves the whole goal to its
 * marker, while SetMask and Out change only the bar's width and the overall fade.
 */
#include "game/minigames/skill/gg2/GoalGG2.h"

#include "engine/core/Transform.h"
#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gg2 {

void GoalGG2::Set(int spriteIndex, float x) {
    shown_ = spriteIndex;
    const bool hold = spriteIndex == -1;
    if (singleG) {
        singleG->transform()->SetLocalPosition(hold ? rightPos : Vector3{});
        singleG->alpha = hold ? 0.f : 1.f;
    }
    if (longG) {
        longG->transform()->SetLocalPosition(hold ? Vector3{} : rightPos);
        longG->alpha = hold ? 1.f : 0.f;
    }
    // The hold bar starts empty. For a tap, an index outside `goalSp` keeps the former picture,
    // though `shown_` takes the new index.
    if (hold) {
        SetMask(0);
    } else if (singleBg && spriteIndex >= 0 && static_cast<size_t>(spriteIndex) < goalSp.size()) {
        singleBg->sprite = goalSp[static_cast<size_t>(spriteIndex)];
        singleBg->SetNativeSize();
    }
    Vector3 p = transform()->localPosition();
    // Only x changes, so the goal stays at the height of its track.
    p.x = x;
    transform()->SetLocalPosition(p);
}

void GoalGG2::Out() {
    if (cg) tweenlib::DOFade(cg.get(), 0.f, outSeconds);
}

void GoalGG2::SetMask(float width) {
    if (maskRect) maskRect->sizeDelta.x = width;
}

}  // namespace kesh::gg2

KESH_TYPE(kesh::gg2::GoalGG2) {
    using T = kesh::gg2::GoalGG2;
    KESH_FIELDS(T, singleBg, maskRect, singleG, longG, cg, rightPos, goalSp);
}
