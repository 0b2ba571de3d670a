#pragma once
// ScrollRect: moves its content inside a viewport by dragging and scrolling, with inertia after a
// drag, an elastic or clamped edge, scrollbars and the normalized position (0 at the left and
// bottom, 1 at the right and top). Its drag and scroll handlers are virtual so controls built on
// it (snapping lists) can override them.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"

namespace kesh {

class Scrollbar;

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    KESH_OBJECT(ScrollRect, MonoBehaviour)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ptr<RectTransform> content;
    Ptr<RectTransform> viewport;
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Velocity kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ptr<Scrollbar> horizontalScrollbar, verticalScrollbar;
    CallbackList<Vector2> onValueChanged;

    Vector2 velocity;
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity = {}; }
    bool dragging() const { return isDragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    RectTransform* viewRect() const;
    virtual void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);

    // Content and view rectangles in the view's local space.
    Rect viewBounds, contentBounds;

private:
    void UpdatePrevData();
    void OnScrollbarH(float value) { SetNormalizedPosition(value, 0); }
    void OnScrollbarV(float value) { SetNormalizedPosition(value, 1); }
    Vector2 pointerStartLocalCursor, contentStartPosition, prevPosition;
    Rect prevViewBounds, prevContentBounds;
    bool isDragging = false;
    bool hasPrev = false;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ScrollRect::MovementType, "Unrestricted", "Elastic", "Clamped")
