/*
 * Plays animations by their place in a list. The public overloads all lead to Play, which looks up
 * the name and passes it to a single SpineEntity, made on first need. The completion is either the
 * caller's own or one that runs `action`.
 */
#include "game/minigames/frame/BaseGameAnimation.h"

#include "engine/core/Debug.h"

namespace kesh {

BaseGameAnimation::BaseGameAnimation() = default;
BaseGameAnimation::~BaseGameAnimation() = default;

// Creates the handle early; a play requested before Start creates it by itself.
void BaseGameAnimation::Start() { Entity(); }

SpineEntity& BaseGameAnimation::Entity() {
    if (!_spineEntity) _spineEntity = std::make_unique<SpineEntity>(this);
    return *_spineEntity;
}

const std::string* BaseGameAnimation::AnimAt(int index) const {
    if (index >= 0 && index < static_cast<int>(anims.size())) return &anims[index];
    Debug::LogError("BaseGameAnimation: no animation at index " + std::to_string(index) + " on " + gameObject()->name);
    return nullptr;
}

void BaseGameAnimation::PlayAnimation(int index, bool loop) {
    Play(index, loop, SpineCompleteCallback(this, "action", [this] { RunAction(); }));
}

void BaseGameAnimation::PlayAnimation(int index, const SpineCompleteCallback& complete) { Play(index, false, complete); }

void BaseGameAnimation::Play(int index, bool loop, const SpineCompleteCallback& complete) {
    const std::string* name = AnimAt(index);
    // With a bad index nothing is played and `complete` is not passed on.
    if (!name) return;
    Entity().PlayAnimation(*name, loop, complete);
}

}  // namespace kesh

KESH_TYPE(kesh::BaseGameAnimation) {
    KESH_FIELDS(kesh::BaseGameAnimation, anims, action);
    // The cast picks the overload that takes just an index, since the bare name is ambiguous.
    t.Method("PlayAnimation", static_cast<void (kesh::BaseGameAnimation::*)(int)>(&kesh::BaseGameAnimation::PlayAnimation))
        .Method("PlayAnimationLoop", &kesh::BaseGameAnimation::PlayAnimationLoop);
}
