#pragma once
// StructureVersion: a count of changes to how the loaded objects are put together. It moves on
// when an object is linked under a parent, moved to another or reordered among its siblings,
// activated or deactivated in the hierarchy, and when a component is added, removed, enabled,
// disabled or marked for destruction. A cache built from a walk of the hierarchy keeps its
// value to know the walk would still meet the same objects and components in the same order;
// the values of their fields are the cache's to compare.

#include <cstdint>

namespace kesh {

class StructureVersion {
public:
    static std::uint64_t Current() { return value; }
    static void Bump() { ++value; }

private:
    static std::uint64_t value;
};

}  // namespace kesh
