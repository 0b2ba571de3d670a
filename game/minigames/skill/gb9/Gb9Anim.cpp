/*
 * Wraps skeleton plays and sounds so that callers can pass a missing handle or an empty name
 * without checking first.
 */
#include "game/minigames/skill/gb9/Gb9Anim.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

std::unique_ptr<SpineEntity> Gb9Handle(Transform* on) {
    if (!on) return nullptr;
    GameObject* go = on->gameObject();
    if (!go->GetComponent<SkeletonGraphic>() && !go->GetComponent<WorldSkeleton>()) return nullptr;
    return std::make_unique<SpineEntity>(on);
}

std::string Gb9Name(const std::vector<std::string>& names, int index) {
    int at = Gb9Bounded(index, static_cast<int>(names.size()));
    return at < 0 ? std::string() : names[static_cast<size_t>(at)];
}

void Gb9Play(SpineEntity* entity, const Object* owner, const std::string& name, bool loop, std::function<void()> done) {
    // When nothing plays, `done` is not called either, so a sequence chained on it stops at this
    // step.
    if (!entity || name.empty()) return;
    if (!done) {
        entity->PlayAnimation(name, loop);
        return;
    }
    entity->PlayAnimation(name, loop, SpineCompleteCallback(owner, "gb9 " + name, [done = std::move(done)] { done(); }));
}

// The completion captures `entity` as a plain pointer, so the handle must live as long as `owner`;
// callers pass the component that holds it.
void Gb9PlayThenLoop(SpineEntity* entity, const Object* owner, const std::string& first, const std::string& then) {
    Gb9Play(entity, owner, first, false, [entity, owner, then] { Gb9Play(entity, owner, then, true); });
}

void Gb9Sound(const std::string& id) {
    if (!id.empty()) AudioSystem::PlayAudioWith(id);
}

}  // namespace kesh::gb9
