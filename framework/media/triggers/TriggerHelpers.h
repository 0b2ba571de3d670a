#pragma once
// Helpers that the files of this folder share.

#include "framework/media/triggers/TriggerObject.h"

namespace kesh::triggers {

inline void MakeMulti(TriggerObject& trigger) {
    trigger.multiTurnOn = true;
    trigger.multiTurnOff = true;
}

}  // namespace kesh::triggers
