#pragma once
// TransformHelper: searches over a transform's descendants (depth-first, a child before its own
// descendants, the transform itself never tested), a post-order walk, and a turn towards a
// direction. RandomColorSpawner: an opaque colour from the shared random generator.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"

namespace kesh {

using KeyHandler = std::function<bool(Transform*, std::string_view)>;
using ChildHandler = std::function<void(Transform*)>;

class TransformHelper {
public:
    // The default handler compares the object's name exactly.
    static Transform* FindChild(const Transform* transform, std::string_view name, const KeyHandler& handler = nullptr);
    static std::vector<Transform*> FindChilds(const Transform* transform, std::string_view name,
                                              const KeyHandler& handler = nullptr);
    // Every descendant after its own descendants; the direct children are collected first.
    static void FunToChilds(const Transform* transform, const ChildHandler& handler);
    // Blends the world rotation towards looking along the direction (world up), by the speed
    // clamped to 0..1; nothing for a zero direction.
    static void LookAtTarget(Vector3 targetDirection, Transform* transform, float rotationSpeed);
    // The rotation whose forward is `forward` and whose up leans to `up`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
};

class RandomColorSpawner {
public:
    // (r, g, b, 1), each channel in 0..1 inclusive, drawn in that order.
    static Color GetColor();
};

}  // namespace kesh
