#pragma once
// ChangeVersions: per-object counters of the changes that move what an object shows (its world
// matrix or one above it, reparenting, activation in the hierarchy), and a count of layer writes.
// A list that keeps results derived from an object takes a slot for it and keeps the version it
// saw; while the version is the same, the results hold without reading the object or its transform.

#include <cstdint>
#include <vector>

#include "engine/core/RunState.h"

namespace kesh {

struct GameObjectCore;

class ChangeVersions {
public:
    // The object's slot (taken on first call, kept until the object is destroyed); never 0.
    static std::uint32_t SlotOf(const GameObjectCore& core);
    static void Release(const GameObjectCore& core);
    static void Bump(const GameObjectCore& core);
    // The version of a slot; a new one changes whenever its object does.
    // (0 for a slot out of range: never a version of a held slot, which starts at 1).
    static std::uint32_t Of(std::uint32_t slot) {
        const auto& v = Run().versions;
        return slot < v.size() ? v[slot] : 0;
    }
    // A count of writes to any object's layer.
    static std::uint64_t LayerWrites() { return Run().layerWrites; }
    static void NoteLayerWrite() { ++Run().layerWrites; }
    // Slots held by live objects, for tests of teardown.
    static std::size_t InUse() { return Run().versions.size() - 1 - Run().free.size(); }

    // One run's state, made fresh at every engine start. Slot 0 is never handed out.
    struct RunData {
        std::vector<std::uint32_t> versions = std::vector<std::uint32_t>(1, 0);
        std::vector<std::uint32_t> free;
        std::uint64_t layerWrites = 0;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

// A game object's layer: read and written as an int; every write is counted in ChangeVersions.
class ObjectLayer {
public:
    ObjectLayer() = default;
    ObjectLayer(int v) : value(v) {}
    ObjectLayer(const ObjectLayer&) = default;
    ObjectLayer& operator=(int v) {
        value = v;
        ChangeVersions::NoteLayerWrite();
        return *this;
    }
    ObjectLayer& operator=(const ObjectLayer& o) { return *this = o.value; }
    operator int() const { return value; }

private:
    int value = 0;
};

}  // namespace kesh
