/*
 * Moves a list's content so that a target item settles in the middle of the viewport, and restyles
 * labels by their distance from that middle. Each Update refreshes the nearest item's index and
 * its fractional form, then, unless a drag is marked, validates the target and moves the content
 * towards it. A drag shifts the content directly, and its end makes the nearest item the new
 * target. The drag mark lives in VellicorGameManager, not in the list, so code outside this class
 * can see it too. The label classes only read the list's content and viewport.
 */
#include "game/screens/ScrollRectOnCenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/screens/LevelButton.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh {

namespace {

// Share of the remaining distance to cover this frame. At speed 10 a frame of 0.02 s gives 0.2; a
// frame of 0.3 s would give 3 and is cut to 1, so a slow frame lands on the target instead of
// passing it.
float Step(float speed) { return std::clamp(Time::deltaTime() * speed, 0.f, 1.f); }

}  // namespace

// ---- ScrollRectOnCenter --------------------------------------------------------------------------

void ScrollRectOnCenter::Awake() { dMgr = &LevelScrollData::Instance(); }

void ScrollRectOnCenter::OnEnable() {
    ScrollRect::OnEnable();
    toIndex = -1;
    ChageMoveModel(fistMoveModel);
}

// The stored action holds a Ptr to the list and tests it before use, so calling a copy of the
// action after the list is gone does nothing. A value that is neither model leaves the previous
// action in place.
void ScrollRectOnCenter::ChageMoveModel(MoveModel model) {
    Ptr<ScrollRectOnCenter> self(this);
    if (model == MoveModel::Line)
        moveAction = [self](Vector2 item, Vector2 view, Vector3 offset) {
            if (self) self->LineMove(item, view, offset);
        };
    else if (model == MoveModel::Lerp)
        moveAction = [self](Vector2 item, Vector2 view, Vector3 offset) {
            if (self) self->LerpMove(item, view, offset);
        };
}

// dMgr is null until Awake has run; the list then counts as empty, which also makes ItemRect
// return null before it touches dMgr.
int ScrollRectOnCenter::ItemCount() const { return dMgr ? static_cast<int>(dMgr->bLst.size()) : 0; }

RectTransform* ScrollRectOnCenter::ItemRect(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    const auto& button = dMgr->bLst[static_cast<size_t>(index)];
    if (!button || !button->view) return nullptr;
    // The cast is unchecked: every view stored in bLst must be a LevelButton.
    return static_cast<LevelButton*>(button->view.get())->mRect.get();
}

RectInfo ScrollRectOnCenter::ViewportInfo() const {
    RectTransform* view = viewRect();
    return view ? RectInfo(*view) : RectInfo();
}

// Distance is measured from the X of the list's own transform, not from the viewport's centre.
// Items without a rectangle are skipped, and the result is -1 when no item is closer than
// nearestBound.
int ScrollRectOnCenter::NearestItem() const {
    const float x = transform()->position().x;
    float best = nearestBound;
    int nearest = -1;
    for (int i = 0; i < ItemCount(); ++i) {
        RectTransform* rect = ItemRect(i);
        if (!rect) continue;
        float d = std::fabs(RectInfo(*rect).CenterPos().x - x);
        if (d < best) {  // the first of equal distances wins
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void ScrollRectOnCenter::GetScrollIndex() {
    scrollIndex = NearestItem();
    GetScrollIndexValue();
}

// Turns the whole index into a fractional one by adding the offset between viewport and item
// centres, in item sizes. With item 3 centred at x 450, 200 wide, and the viewport centred at 500,
// the result is 3 + 50 / 200 = 3.25. A list that scrolls both ways, a missing item or an item of
// no size gives -1.
void ScrollRectOnCenter::GetScrollIndexValue() {
    RectTransform* rect = ItemRect(scrollIndex);
    if ((horizontal && vertical) || !rect) {
        scrollRealIndex = -1;
        return;
    }
    RectInfo item(*rect), view = ViewportInfo();
    if (horizontal)
        scrollRealIndex = item.WorldWidth() > 0 ? scrollIndex + (view.CenterPos().x - item.CenterPos().x) / item.WorldWidth() : -1;
    else if (vertical)
        scrollRealIndex = item.WorldHeight() > 0 ? scrollIndex + (view.CenterPos().y - item.CenterPos().y) / item.WorldHeight() : -1;
    else
        scrollRealIndex = static_cast<float>(scrollIndex);
}

bool ScrollRectOnCenter::CheckCurrentState() {
    const int count = ItemCount();
    if (count == 0) {
        toIndex = -1;
        return false;
    }
    // A negative target means none is chosen yet, so the nearest item is taken. That can fail when
    // every item is out of range; toIndex then stays -1 and Update moves nothing.
    if (toIndex < 0) {
        GetCurrentIndex();
        return toIndex >= 0;
    }
    // The list may have shrunk since the target was set: target 7 in a list of 5 becomes 4.
    if (toIndex >= count) toIndex = count - 1;
    return true;
}

void ScrollRectOnCenter::GetCurrentIndex() {
    if (ItemCount() > 0) toIndex = NearestItem();
}

void ScrollRectOnCenter::Update() {
    GetScrollIndex();
    // The scroll indices above are refreshed during a drag as well. The drag test comes first, so
    // while a drag is marked the target is neither picked nor clamped and the content is left to
    // the finger.
    if (VellicorGameManager::scrollDraging() || !CheckCurrentState()) return;
    RectTransform* item = ItemRect(toIndex);
    if (!item || !content) return;
    const Vector2 itemCenter = RectInfo(*item).CenterPos();
    const Vector2 viewCenter = ViewportInfo().CenterPos();
    const Vector3 contentPos = content->position();
    if (horizontal) {
        // The item must be measured again each frame because moving the content moves the item
        // with it. Both built-in moves ignore the third argument; it is there for a custom
        // moveAction. The vertical branch below does not use moveAction and is always eased.
        if (moveAction) moveAction(itemCenter, viewCenter, contentPos - Vector3{itemCenter.x, itemCenter.y, 0});
        content->anchoredPosition.y = 0;
    } else if (vertical) {
        ShiftContentY((viewCenter.y - itemCenter.y) * Step(speed));
        content->anchoredPosition.x = 0;
    }
}

void ScrollRectOnCenter::ShiftContentX(float dx) {
    Vector3 p = content->position();
    content->SetPosition({p.x + dx, p.y, p.z});
}

void ScrollRectOnCenter::ShiftContentY(float dy) {
    Vector3 p = content->position();
    content->SetPosition({p.x, p.y + dy, p.z});
}

void ScrollRectOnCenter::LerpMove(Vector2 itemCenter, Vector2 viewCenter, Vector3) {
    if (content) ShiftContentX((viewCenter.x - itemCenter.x) * Step(speed));
}

// Moves at constant speed instead of by a share of the distance. A positive d means the item is
// right of the middle, so the content goes left. Within lineSnapDistance the whole rest is covered
// at once, which stops the item from stepping back and forth around the middle.
void ScrollRectOnCenter::LineMove(Vector2 itemCenter, Vector2 viewCenter, Vector3) {
    if (!content) return;
    float d = itemCenter.x - viewCenter.x;
    if (std::fabs(d) < lineSnapDistance) {
        ShiftContentX(-d);
        return;
    }
    float step = Time::deltaTime() * speed;
    ShiftContentX(d > 0 ? -step : step);
}

void ScrollRectOnCenter::OnBeginDrag() {
    currentDragDelta = {};
    onDragBegin.Invoke();
}

// The content follows from the first delta, but the drag is marked only once the summed movement
// passes dragThreshold: deltas of 0.1, 0.05 and 0.1 move it 6, 3 and 6 units, and the third sets
// the mark. Until then Update still eases towards the old target. The mark stays set until
// OnEndDrag, even if the finger returns.
void ScrollRectOnCenter::OnDrag(Vector2 delta) {
    if (content) {
        content->anchoredPosition.x += delta.x * dragScale;
    }
    currentDragDelta.x += delta.x;
    if (std::fabs(currentDragDelta.x) > dragThreshold || std::fabs(currentDragDelta.y) > dragThreshold)
        VellicorGameManager::scrollDraging() = true;
    // Runs after the shift, so that listeners of onDraging see the content already brought back
    // inside its limits.
    CheckContentPos();
    onDraging.Invoke();
}

void ScrollRectOnCenter::OnEndDrag() {
    VellicorGameManager::scrollDraging() = false;
    // Replaces the old target; otherwise the next Update would pull the list back to where the
    // drag began.
    GetCurrentIndex();
    onDragEnd.Invoke();
}

// Returns true when the content had to be moved back. With a viewport 800 wide centred at 400 the
// margin is 100: the content's left edge may not pass 500, so an edge at 560 is shifted by -60,
// and its right edge may not fall below 300.
bool ScrollRectOnCenter::CheckContentPos() {
    if (!content || !viewRect()) return false;
    RectInfo view = ViewportInfo(), box(*content);
    const Vector2 c = view.CenterPos();
    if (horizontal) {
        const float a = view.WorldWidth() / 8;
        if (box.minX > c.x + a) {
            ShiftContentX(c.x + a - box.minX);
            return true;
        }
        if (box.maxX < c.x - a) {
            ShiftContentX(c.x - a - box.maxX);
            return true;
        }
    } else if (vertical) {
        const float a = view.WorldHeight() / 8;
        if (box.minY > c.y + a) {
            ShiftContentY(c.y + a - box.minY);
            return true;
        }
        if (box.maxY < c.y - a) {
            ShiftContentY(c.y - a - box.maxY);
            return true;
        }
    }
    return false;
}

void ScrollRectOnCenter::ScrollIndexImmediately(int index) {
    if (!gameObject()->activeInHierarchy()) {
        toIndex = index;  // no frame to wait for: stored, and centred by the easing once shown
        return;
    }
    StartCoroutine(ScrollIndexAtEndOfFrame(index));
}

Routine ScrollRectOnCenter::ScrollIndexAtEndOfFrame(int index) {
    // Waiting lets the rest of the frame's work finish before the item is measured.
    co_await WaitForEndOfFrame{};
    toIndex = index;
    if (index < 1 || index >= ItemCount() || !content) co_return;
    if (RectTransform* item = ItemRect(index)) ShiftContentX(ViewportInfo().CenterPos().x - RectInfo(*item).CenterPos().x);
}

// ---- label restyling -----------------------------------------------------------------------------

ScrollRectOnCenter* ScrollRectOnCenterShow::Scroll() {
    if (!scroll) scroll = Ptr<ScrollRectOnCenter>(GetComponent<ScrollRectOnCenter>());
    return scroll.get();
}

void ScrollRectOnCenterShow::Update() {
    if (onShow)
        onShow(this);
    else
        DefalutMoveChange();
}

// The distance is cut to whole item sizes, so the size drops in steps of a tenth: size 50 at
// distance 2.7 gives 50 * 8 / 10 = 40.
int ScrollRectOnCenterShow::FontSizeAt(int size, float a) {
    // Far labels would get a negative size: none is smaller than 0.
    return std::max(0, size * (10 - static_cast<int>(a)) / 10);
}

// Goes over the content's direct children, not the buttons of LevelScrollData, and skips those
// without a RectTransform. In a list that scrolls both ways the two axis distances are added; an
// axis on which the child has no size adds nothing.
void ScrollRectOnCenterShow::ForEachChild(const std::function<void(GameObject*, float)>& restyle) {
    ScrollRectOnCenter* list = Scroll();
    if (!list || !list->content) return;
    const Vector2 view = list->ViewportInfo().CenterPos();
    Transform* content = list->content.get();
    for (int i = 0; i < content->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(content->GetChild(i));
        if (!child) continue;
        RectInfo box(*child);
        float a = 0;
        if (list->horizontal && box.WorldWidth() > 0) a += std::fabs(box.CenterPos().x - view.x) / box.WorldWidth();
        if (list->vertical && box.WorldHeight() > 0) a += std::fabs(box.CenterPos().y - view.y) / box.WorldHeight();
        restyle(child->gameObject(), a);
    }
}

// Starts from the configured colour and size each frame, so the fading does not build up. At
// distance 2 the alpha is 0.2 below the configured one and the tilt is 180 / 3 = 60 degrees; the
// tilt approaches 90 without reaching it.
void ScrollRectOnCenterShow::DefalutMoveChange() {
    ForEachChild([this](GameObject* child, float a) {
        Text* label = child->GetComponentInChildren<Text>(true);
        if (!label) return;
        label->fontSize = FontSizeAt(fontSize, a);
        Color c = color;
        c.a = std::max(0.f, c.a - 0.1f * a);
        label->color = c;
        // The label's mesh follows its size and colour by itself (both are inputs of its mesh).
        label->transform()->SetLocalEulerAngles({a * 90 / (a + 1), 0, 0});
    });
}

void ScrollRectOnCenterShowPro::DefalutMoveChange() {
    ForEachChild([this](GameObject* child, float a) {
        TextMeshLabelUI* label = child->GetComponentInChildren<TextMeshLabelUI>(true);
        if (!label) return;
        label->settings.fontSize = static_cast<float>(FontSizeAt(fontSize, a));
        // Scales all four channels, so far labels darken as well as fade: the factor is 0.4 at
        // distance 2 and 0 from about 3.3 on.
        float k = std::max(0.f, 1 - 0.3f * a);
        label->color = Color{color.r * k, color.g * k, color.b * k, color.a * k};
    });
}

}  // namespace kesh

KESH_TYPE(kesh::ScrollRectOnCenter) {
    using kesh::ScrollRectOnCenter;
    KESH_FIELDS(ScrollRectOnCenter, speed, fistMoveModel);
}

KESH_TYPE(kesh::ScrollRectOnCenterShow) {
    using kesh::ScrollRectOnCenterShow;
    KESH_FIELDS(ScrollRectOnCenterShow, color, speed, fontSize);
}

KESH_TYPE(kesh::ScrollRectOnCenterShowPro) {}
