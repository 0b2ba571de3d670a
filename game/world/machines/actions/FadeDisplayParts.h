#pragma once
// FadeDisplayParts: an action or fade on what a room shows and sounds like (see BaseAction).

#include "engine/core/GameObject.h"

namespace kesh {

// The display parts on one object (not its children) faded together: sprite, UI graphic (text
// included), world skeleton, canvas group and renderer group. False when the object has none.
// With `deactivateAtEnd` each fade turns the object off when it completes; `owner` keeps those
// callbacks.
bool FadeDisplayParts(GameObject& go, float from, float to, float duration, bool deactivateAtEnd, const Object& owner);

}  // namespace kesh
