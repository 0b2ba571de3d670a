/*
 * Lets one test body run over many value types by picking overloads: Away supplies the target, Mid
 * the value expected halfway, and Near the comparison. SlotOf works on the tweener instead and
 * reads the value slot from its concrete typed class.
 */
#pragma once
// Helpers of the shortcut tests: a value away from a start, the halfway value, near-equality for
// every value kind and the value slot of a typed tweener.

#include <cmath>

#include "framework/tween/typed/Color2.h"
#include "framework/tween/typed/TweenerCore.h"

namespace kesh::test {

using KeshGame::Tween::Color2;
using KeshGame::Tween::TweenClassType;

// A target away from the start, inside every property's range.
inline float Away(float s) { return s + 0.5f; }
// Each component moves by a different amount, so swapped components show up in a comparison.
inline Vector2 Away(Vector2 s) { return s + Vector2(0.5f, 0.25f); }
inline Vector3 Away(Vector3 s) { return s + Vector3(0.5f, 1, 1.5f); }
// The start is ignored: adding an offset to a channel already at 1 would leave the 0 to 1 range.
inline Color Away(Color) { return {0.2f, 0.4f, 0.6f, 0.8f}; }
inline Color2 Away(Color2) { return {{0.2f, 0.4f, 0.6f, 0.8f}, {0.8f, 0.6f, 0.4f, 0.2f}}; }
// Gives the centred half of the start: {0, 0, 100, 40} becomes {25, 10, 50, 20}.
inline Rect Away(Rect s) { return {s.x + s.width / 4, s.y + s.height / 4, s.width / 2, s.height / 2}; }
inline Quaternion Away(Quaternion) { return Quaternion::Euler(10, 20, 30); }

template <class V>
V Mid(V a, V b) {
    return a + (b - a) * 0.5f;
}
// Rect is halved field by field; this plain overload is preferred to the template for two Rects.
inline Rect Mid(Rect a, Rect b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.width + b.width) / 2, (a.height + b.height) / 2}; }

// Declared first because the overloads below call it for their components.
inline bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
inline bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
inline bool Near(Vector3 a, Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }
inline bool Near(Color a, Color b) { return Near(a.r, b.r) && Near(a.g, b.g) && Near(a.b, b.b) && Near(a.a, b.a); }
inline bool Near(Color2 a, Color2 b) { return Near(a.ca, b.ca) && Near(a.cb, b.cb); }
inline bool Near(Rect a, Rect b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.width, b.width) && Near(a.height, b.height); }
// q and -q are the same rotation, hence the absolute dot product. For unit quaternions the limit
// allows about half a degree of difference.
inline bool Near(Quaternion a, Quaternion b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1 - 1e-5f; }

template <class... Tweeners>
TweenClassType SlotAmong(KeshTweener* tween) {
    // Stays none for a null tween or one of no listed type; if several types match, the last one
    // listed wins.
    TweenClassType slot = TweenClassType::none;
    ((dynamic_cast<Tweeners*>(tween) ? (slot = dynamic_cast<Tweeners*>(tween)->tweenClassType, 0) : 0), ...);
    return slot;
}
inline TweenClassType SlotOf(KeshTweener* tween) {
    using namespace KeshGame::Tween;
    return SlotAmong<FloatTweener, Vector2Tweener, Vector3Tweener, ColorTweener, Color2Tweener, QuaternionTweener, RectTweener,
                     Vector3ArrayTweener, BezierTweener>(tween);
}

}  // namespace kesh::test
