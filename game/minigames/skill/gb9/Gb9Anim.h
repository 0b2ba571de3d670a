#pragma once
// Gb9Anim: the forest game's skeleton plays. A handle is made on a transform's skeleton; a play
// names its animation through a bounded lookup in a name list (an index outside the list, or an
// empty name, plays nothing) and its completion is bound to the component that asked, so a
// destroyed game leaves no callback behind.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gb9 {

// A handle on the skeleton of `on`; none without a transform or a skeleton on its object.
std::unique_ptr<SpineEntity> Gb9Handle(Transform* on);

// The name at `index`, or empty outside the list.
std::string Gb9Name(const std::vector<std::string>& names, int index);

// Plays `name` on the handle (looped or once); `done` runs at its end unless `owner` is gone.
void Gb9Play(SpineEntity* entity, const Object* owner, const std::string& name, bool loop, std::function<void()> done = {});
// `first` once, then `then` looped.
void Gb9PlayThenLoop(SpineEntity* entity, const Object* owner, const std::string& first, const std::string& then);

// Plays the sound of `id`; nothing for an empty id.
void Gb9Sound(const std::string& id);

}  // namespace kesh::gb9
