#pragma once
// PopupKit: what the rooms' pop-ups share: a skeleton's animation state, one animation followed
// by another, the typing routine, and the layers they are made under.

#include <string>

#include "engine/core/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace kesh::popups {

// The skeleton's state, set up on first use; none without a skeleton.
skeleton::AnimationState* PopupState(SkeletonGraphic* sk);
// Plays `act` once and then `then` (looping when `loopThen`); the entry of `act`, or none.
skeleton::TrackEntry* PopupPlay(SkeletonGraphic* sk, const std::string& act, const std::string& then = "",
                                bool loopThen = true);

// Shows the first character, then one more after each step, until `text` stands whole in
// `field` after `duration` seconds of real time; stops with its owner.
Routine PopupTypeText(Ptr<Text> field, std::string text, float duration);

// The UI layers the pop-ups live under: the front and back layers of the room's logic centre,
// else the root object's UI parent.
Transform* PopupFrontLayer();
Transform* PopupBackLayer();
Transform* PopupRootLayer();

// A copy of the template at `path` under `parent`, active; none (with a warning) without one.
GameObject* PopupInstantiate(const std::string& path, Transform* parent);

}  // namespace kesh::popups
