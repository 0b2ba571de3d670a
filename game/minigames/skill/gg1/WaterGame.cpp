/*
 * Cycles through the anims list on the first skeleton: each animation's completion callback
 * advances the place and calls Loop again. OnStart has to create the entity first, or Loop returns
 * at once.
 */
#include "game/minigames/skill/gg1/WaterGame.h"

namespace kesh::gg1 {

void WaterGame::OnStart() {
    if (target1) spineEntity_ = std::make_unique<SpineEntity>(target1.get());
    if (target2) spineEntity2_ = std::make_unique<SpineEntity>(target2.get());
}

void WaterGame::Loop() {
    if (!spineEntity_ || anims.empty()) return;
    // Wraps past the end: with three animations the place runs 0, 1, 2, and then 3 becomes 0.
    if (i_ < 0 || i_ >= static_cast<int>(anims.size())) i_ = 0;
    spineEntity_->PlayAnimation(anims[static_cast<size_t>(i_)], false, SpineCompleteCallback(this, "water", [this] {
        ++i_;
        Loop();
    }));
}

void WaterGame::OnDestroyed() {
    spineEntity_.reset();
    spineEntity2_.reset();
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gg1

KESH_TYPE(kesh::gg1::WaterGame) {
    using T = kesh::gg1::WaterGame;
    KESH_FIELDS(T, target1, target2, anims, anims2);
    t.Method("Loop", &T::Loop);
}
