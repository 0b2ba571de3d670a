#pragma once
// AntiDragContent: a panel the pointer drags in screen coordinates; released partly off screen,
// it slides back inside within 0.2 s.

#include "engine/input/EventHandlers.h"
#include "kits/antiaddiction/AntiBaseObject.h"

namespace kesh {

class AntiDragContent : public AntiBaseObject, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    KESH_OBJECT(AntiDragContent, AntiBaseObject)
public:
    static constexpr float SlideBackSeconds = 0.2f;

    Ptr<RectTransform> _uiRect;
    // Panel position minus pointer position at the start of the drag.
    Vector2 _offset;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* UIRect();
};

}  // namespace kesh
