#pragma once
// TurnTriggerList: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Turns every set entry on (or off) in array order.
void TurnTriggerList(const std::vector<Ptr<TriggerObject>>& triggers, bool on);

}  // namespace kesh
