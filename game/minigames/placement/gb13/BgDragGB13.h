#pragma once
// BgDragGB13: the picture behind the dial follows drags within limits. Each drag event moves
// `goRoot` by the pointer's movement divided by `factor` (the root canvas's scale, taken before
// the first frame), clamped to `minPos`..`maxPos` (anchored units). Left button or first finger
// only, while the game is controllable.

#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb13 {

class BgDragGB13 : public BaseObject, public IBeginDragHandler, public IDragHandler {
    KESH_OBJECT(BgDragGB13, BaseObject)
public:
    Ptr<RectTransform> goRoot;
    Vector2 maxPos{0, 0};
    Vector2 minPos{0, 0};
    float factor = 1;

    void OnStart() override;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& data) override;
};

}  // namespace kesh::gb13
