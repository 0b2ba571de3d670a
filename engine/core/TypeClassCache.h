#pragma once
// A per-type classification worked out once per registered type: walks that meet many components
// ask what each one is by its type, without walking the type chain or casting every time.

#include <cstdint>

#include "engine/core/TypeRegistry.h"

namespace kesh {

// `Classify(type)` for `type`, from a small direct-mapped table keyed by the type's address (one
// probe for the few types a walk meets; a type that shares a slot with another is classified again).
template <class Value, Value (*Classify)(const TypeInfo&)>
const Value& ClassOfType(const TypeInfo& type) {
    struct Slot {
        const TypeInfo* type = nullptr;
        Value value{};
    };
    static Slot seen[64];
    Slot& slot = seen[(reinterpret_cast<std::uintptr_t>(&type) >> 4) & 63];
    if (slot.type != &type) slot = {&type, Classify(type)};
    return slot.value;
}

}  // namespace kesh
