/*
 * Hides and shows the graphics of a list as it scrolls, by comparing the edges of each with a
 * visible range. Start finds the scroll view and canvas, has CalculateScrollSize store the view's
 * length along the scroll direction, then listens for position changes. Each change runs
 * ScrollChangeToShow, which asks Shown about the graphics under the content and hands the answer
 * to Show. The scroll view test relies on the stored scrollSize, so measuring has to come before
 * the first event.
 */
#include "game/screens/UGUIScrollShowHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace kesh {

namespace {

RectTransform* RectOf(const Transform* t) { return t ? dynamic_cast<RectTransform*>(const_cast<Transform*>(t)) : nullptr; }
RectTransform* ParentRect(const RectTransform* rect) { return RectOf(rect->parent()); }

}  // namespace

// Anchors at 0.25 and 0.75 under a parent 800 wide give 400. The recursion ends at an ancestor
// whose anchors are together, or at a missing parent, which counts as 0.
float UGUIScrollShowHelper::Width(const RectTransform* rect) {
    if (!rect) return 0;
    if (rect->anchorMin.x == rect->anchorMax.x) return rect->sizeDelta.x;
    return Width(ParentRect(rect)) * (rect->anchorMax.x - rect->anchorMin.x);
}

float UGUIScrollShowHelper::Height(const RectTransform* rect) {
    if (!rect) return 0;
    if (rect->anchorMin.y == rect->anchorMax.y) return rect->sizeDelta.y;
    return Height(ParentRect(rect)) * (rect->anchorMax.y - rect->anchorMin.y);
}

void UGUIScrollShowHelper::Start() {
    if (!scrollRect) scrollRect = GetComponentInParent<ScrollRect>();
    if (!canvas) canvas = GetComponentInParent<Canvas>();
    CalculateScrollSize();
    if (scrollRect) scrollRect->onValueChanged.AddListener(Delegate<void(Vector2)>(this, &UGUIScrollShowHelper::ScrollChangeToShow));
}

// The size is stored, so a view that is resized later needs another call. Without a scroll view it
// is 0.
void UGUIScrollShowHelper::CalculateScrollSize() {
    const RectTransform* view = scrollRect ? RectOf(scrollRect->transform()) : nullptr;
    groupTrans = Ptr<Transform>(transform());
    switch (type) {
        // With no type set, a HorizontalLayoutGroup means width and anything else height. Only
        // this case fills `group`, which HorizontalTest needs to arrive at the same direction.
        case ShowType::None:
            group = GetComponent<LayoutGroup>();
            scrollSize = GetComponent<HorizontalLayoutGroup>() ? Width(view) : Height(view);
            break;
        case ShowType::Horizontal:
            scrollSize = Width(view);
            break;
        case ShowType::Vertical:
            scrollSize = Height(view);
            break;
    }
}

bool UGUIScrollShowHelper::HorizontalTest() const {
    if (type != ShowType::None) return type == ShowType::Horizontal;
    return dynamic_cast<HorizontalLayoutGroup*>(group.get()) != nullptr;
}

// The event's value is not used; positions are read from the rectangles themselves.
void UGUIScrollShowHelper::ScrollChangeToShow(Vector2) {
    if (!groupTrans || groupTrans->childCount() == 0) return;
    const bool horizontal = HorizontalTest();
    for (MaskableGraphic* graphic : groupTrans->gameObject()->GetComponentsInChildren<MaskableGraphic>(true))
        if (graphic) Show(*graphic, Shown(*graphic, horizontal));
}

bool UGUIScrollShowHelper::Shown(const MaskableGraphic& graphic, bool horizontal) const {
    const RectTransform* rect = graphic.rectTransform();
    if (!rect) return true;
    const float size = horizontal ? Width(rect) : Height(rect);
    const float pivot = horizontal ? rect->pivot.x : rect->pivot.y;
    if (dependCanvasCenter) {
        const RectTransform* canvasRect = canvas ? RectOf(canvas->transform()) : nullptr;
        if (!canvasRect) return true;
        const float scale = horizontal ? rect->lossyScale().x : rect->lossyScale().y;
        // Positions here are in world units, so sizes are scaled to match. With a canvas 800 wide
        // at scale 1, half is 400: an item 100 wide with pivot 0.5 spans 390 to 490 at 440 and
        // shows, but 410 to 510 at 460 and is hidden.
        const float at = horizontal ? rect->position().x - canvasRect->position().x : rect->position().y - canvasRect->position().y;
        const float half = (horizontal ? Width(canvasRect) * canvasRect->lossyScale().x : Height(canvasRect) * canvasRect->lossyScale().y) / 2;
        return !Outside(at - size * pivot * scale, at + size * (1 - pivot) * scale, -half, half);
    }
    const RectTransform* content = RectOf(groupTrans.get());
    if (!content) return true;
    if (horizontal) {
        // Moves item positions into the view's range of 0 to scrollSize. With content at -300 and
        // anchorMin.x 0, an item 100 wide with pivot 0.5 at 200 spans -150 to -50 and is hidden;
        // at 320 it spans -30 to 70 and shows.
        const float shift = content->anchoredPosition.x + scrollSize * content->anchorMin.x;
        const float left = rect->anchoredPosition.x - size * pivot + shift;
        const float right = rect->anchoredPosition.x + size * (1 - pivot) + shift;
        return !Outside(left, right, 0, scrollSize);
    }
    // Vertical positions count down from the view's top edge, so the visible range is -scrollSize
    // to 0. Content anchored at the top (anchorMin.y 1) adds just its own y.
    const float shift = content->anchoredPosition.y - scrollSize * (1 - content->anchorMin.y);
    const float bottom = rect->anchoredPosition.y - size * pivot + shift;
    const float top = rect->anchoredPosition.y + size * (1 - pivot) + shift;
    return !Outside(bottom, top, -scrollSize, 0);
}

// The handlers run on every pass, not only when visibility changes, and also when a check mark or
// placeholder is left alone.
void UGUIScrollShowHelper::Show(MaskableGraphic& graphic, bool shown) {
    GameObject* go = graphic.gameObject();
    // An off toggle's check mark stays as the toggle left it, whether its item shows or not (showing
    // it would tick the toggle on screen).
    Toggle* toggle = go->GetComponentInParent<Toggle>(true);
    const bool offMark = toggle && toggle->graphic.get() == &graphic && !toggle->isOn();
    if (!shown) {
        if (!offMark) graphic.SetEnabled(false);
        if (unShowHandler) unShowHandler(graphic.rectTransform());
        return;
    }
    // A filled field's placeholder stays hidden.
    InputField* field = go->GetComponentInParent<InputField>(true);
    const bool filledPlaceholder = field && field->placeholder.get() == &graphic && !field->text.empty();
    if (!offMark && !filledPlaceholder) graphic.SetEnabled(true);
    if (showHandler) showHandler(graphic.rectTransform());
}

}  // namespace kesh

KESH_TYPE(kesh::UGUIScrollShowHelper) {
    KESH_FIELDS(kesh::UGUIScrollShowHelper, dependCanvasCenter, scrollRect, group, groupTrans, canvas, type, scrollSize);
}
