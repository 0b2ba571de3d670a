#pragma once
// KeshWrapView: the clipping view of a wrap-content list. Moving it (LocalPosition) moves its
// clip window the other way, so the window stays in place in world space while the content under
// it scrolls; clip changes above 0.001 raise onClipMove.

#include <array>

#include "engine/core/Delegate.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class KeshWrapView : public BaseObject {
    KESH_OBJECT(KeshWrapView, BaseObject)
public:
    Vector2 clipOffset;
    Vector2 clipCenter;
    Vector2 clipSize{2, 2};
    // Each WorldCorners call overwrites it.
    mutable std::array<Vector3, 4> mCorners{};
    Event<void(KeshWrapView*)> onClipMove;

    Vector3 LocalPosition() const { return transform()->localPosition(); }
    void LocalPosition(Vector3 value);
    Vector2 ClipOffset() const { return clipOffset; }
    void ClipOffset(Vector2 value);
    // Lower-left, upper-left, upper-right, lower-right of the clip window in world space.
    const std::array<Vector3, 4>& WorldCorners() const;
};

}  // namespace kesh
