#pragma once
// UGUIScrollShowHelper: on the content of a scroll view, switches off the graphics of items that
// lie outside the visible area whenever the scroll position changes, so a long list draws only
// what shows. It toggles graphic components only; objects stay active.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace kesh {

class UGUIScrollShowHelper : public MonoBehaviour {
    KESH_OBJECT(UGUIScrollShowHelper, MonoBehaviour)
public:
    enum class ShowType { None, Horizontal, Vertical };
    using ShowHandler = std::function<void(RectTransform*)>;

    // Test against the whole canvas around its centre instead of the scroll view.
    bool dependCanvasCenter = false;
    Ptr<ScrollRect> scrollRect;
    Ptr<LayoutGroup> group;
    Ptr<Transform> groupTrans;
    Ptr<Canvas> canvas;
    ShowType type = ShowType::None;
    // The scroll view's visible width (horizontal) or height (vertical).
    float scrollSize = 0;
    ShowHandler unShowHandler;
    ShowHandler showHandler;

    void Start() override;
    void CalculateScrollSize();
    void ScrollChangeToShow(Vector2 value);

    // A rectangle's width: its size with its horizontal anchors together, else its share of its
    // parent's width (and so on up); the height likewise.
    static float Width(const RectTransform* rect);
    static float Height(const RectTransform* rect);
    // Outside [low, high]: both edges at or past the same end.
    static bool Outside(float edgeA, float edgeB, float low, float high) {
        return (edgeA <= low && edgeB <= low) || (edgeA >= high && edgeB >= high);
    }

private:
    bool HorizontalTest() const;
    bool Shown(const MaskableGraphic& graphic, bool horizontal) const;
    void Show(MaskableGraphic& graphic, bool shown);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::UGUIScrollShowHelper::ShowType, "None", "Horizontal", "Vertical")
