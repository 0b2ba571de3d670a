/*
 * Moves UI elements under the pointer and settles them in grids or drop areas. A dragged grid item
 * leaves its grid for a holder; on each drag event the grid notes the index it would take, the
 * next layout opens a gap there, and the drop turns the pending entry into a child. Areas and
 * their items point at each other: the area's list gives the order, the item's target names the
 * area, and SetItem, SetDependTarget and ExchangeItem keep both sides in step. Items that are not
 * being dragged glide to the place their area works out for them.
 */
#include "game/screens/DragItems.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/core/pools/SceneObjectPool.h"

namespace kesh {

// At speed 5 and a frame of 0.02 s the factor is 0.1, a tenth of the remaining distance. The upper
// clamp makes a very long frame land on the target instead of shooting past it.
float DragEaseFactor(float speed) { return std::clamp(speed * Time::deltaTime(), 0.0f, 1.0f); }

namespace {

void SetWorldXY(Transform* t, Vector2 xy) { t->SetPosition({xy.x, xy.y, 0}); }

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace

// ---- DragItem ---------------------------------------------------------------------------------------

RectTransform* DragItem::Rect() {
    if (!rect) rect = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    return rect.get();
}

void DragItem::OnBeginDrag(PointerEventData& eventData) {
    // With the pointer at (110, 50) and the element at (100, 40) the offset is (10, 10), and
    // OnDrag subtracts it so the grabbed spot stays under the pointer. Without it the element's
    // own position goes to the pointer.
    offset = hasOffset ? eventData.position - XY(transform()->position()) : Vector2{};
    onDragBegin.Invoke(eventData);
}

void DragItem::OnDrag(PointerEventData& eventData) {
    Vector2 target = eventData.position - offset;
    Vector2 next = target;
    if (hasTween) next = Vector2::Lerp(XY(transform()->position()), target, DragEaseFactor(speed));
    SetWorldXY(transform(), next);
    onDrag.Invoke(eventData);
}

void DragItem::OnEndDrag(PointerEventData& eventData) { onDragEnd.Invoke(eventData); }

// ---- GridDragItem -----------------------------------------------------------------------------------

Transform* GridDragItem::EmptyPar() {
    if (!emptyPar)
        if (Canvas* canvas = gameObject()->GetComponentInParent<Canvas>()) emptyPar = Ptr<Transform>(canvas->transform());
    return emptyPar.get();
}

void GridDragItem::OnBeginDrag(PointerEventData& eventData) {
    if (!grider) return;
    // The item has to stop being a child, or the layout would count it both in the row and as a
    // gap. Its world position is kept, so it does not jump; without a canvas to hold it, it stays
    // in the grid.
    if (transform()->parent() == grider->transform())
        if (Transform* holder = EmptyPar()) transform()->SetParent(holder, true);
    DragItem::OnBeginDrag(eventData);
}

void GridDragItem::OnDrag(PointerEventData& eventData) {
    if (!grider) return;
    // The grid judges the item where the previous event left it, because the move comes
    // afterwards.
    grider->DisposeItem(Rect());
    DragItem::OnDrag(eventData);
}

void GridDragItem::OnEndDrag(PointerEventData& eventData) {
    if (!grider) return;
    // Listeners run before the last line and may clear `grider` or destroy the grid, hence the own
    // pointer and the second check.
    Ptr<GridTweener> grid = grider;
    if (grid->AddItemToChild(Rect()))
        onGridIn.Invoke();
    else
        DragItem::OnEndDrag(eventData);
    // Needed on both outcomes: after a successful drop the item is a child, and a leftover entry
    // would keep its gap open beside it.
    if (grid) grid->RemoveItem(Rect());
}

// ---- GridTweener ------------------------------------------------------------------------------------

RectTransform* GridTweener::Rect() {
    if (!rect) rect = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    return rect.get();
}

void GridTweener::Update() { Reposition(); }

void GridTweener::Reposition() {
    // The targets and the grid's new size must be ready first, since TarPosMove reads both.
    SetSizeAndPos();
    TarPosMove();
}

void GridTweener::DropDead() {
    std::erase_if(itemDic, [](const auto& entry) { return !entry.first; });
}

void GridTweener::AddItem(RectTransform* item, int index) {
    if (!item) return;
    item->anchorMin = Anchor();
    item->anchorMax = Anchor();
    DropDead();
    for (auto& entry : itemDic)
        if (entry.first.get() == item) {
            // A known item only changes its index and keeps its place in the arrival order.
            entry.second = index;
            return;
        }
    itemDic.emplace_back(Ptr<RectTransform>(item), index);
}

void GridTweener::RemoveItem(RectTransform* item) {
    std::erase_if(itemDic, [item](const auto& entry) { return !entry.first || entry.first.get() == item; });
}

std::vector<RectTransform*> GridTweener::GetIndexItem(int index) {
    DropDead();
    std::vector<RectTransform*> items;
    for (const auto& [item, at] : itemDic)
        if (at == index) items.push_back(item.get());
    return items;
}

// Tests the item's position, not its whole rectangle, and scales both axes by the x scale. A 400 x
// 100 grid at scale 1 with pivot y 0.5 and sideSize 20 accepts less than 200 to either side and
// less than 60 up or down.
bool GridTweener::CheckItemIn(RectTransform* item) {
    if (!item) return false;
    RectTransform* grid = Rect();
    const float s = grid->lossyScale().x;
    const Vector2 size = grid->rect().size();
    const float py = grid->pivot.y;
    const Vector3 d = item->position() - grid->position();
    const float height = size.y + sideSize;
    return std::fabs(d.x) < s * size.x * 0.5f && -s * py * height < d.y && d.y < s * (1 - py) * height;
}

void GridTweener::DisposeItem(RectTransform* item) {
    if (!CheckItemIn(item)) {
        RemoveItem(item);
        return;
    }
    Transform* grid = transform();
    const int n = grid->childCount();
    // Starts at n so that an item beyond the last child is appended. With children at x 100, 200
    // and 300 in a row that is not reversed, an item at 210 first finds the third one after it and
    // gets index 2.
    int index = n;
    for (int i = 0; i < n; ++i)
        if (LiesAfter(item->position(), grid->GetChild(i)->position())) {
            index = i;
            break;
        }
    AddItem(item, index);
}

// Only an item already recorded as pending is taken. The entry is left in the list, so the caller
// must follow up with RemoveItem.
bool GridTweener::AddItemToChild(RectTransform* item) {
    if (!CheckItemIn(item)) return false;
    DropDead();
    for (const auto& [pending, index] : itemDic)
        if (pending.get() == item) {
            item->SetParent(transform(), true);
            item->SetSiblingIndex(index);
            return true;
        }
    return false;
}

void GridTweener::TarPosMove() {
    Transform* grid = transform();
    const int n = std::min(static_cast<int>(tarPosList.size()), grid->childCount());
    for (int i = 0; i < n; ++i) {
        auto* child = dynamic_cast<RectTransform*>(grid->GetChild(i));
        if (!child) continue;
        const Vector2 size = child->rect().size();
        Vector2 v = TarPosTransition(tarPosList[static_cast<size_t>(i)]);
        // The target names the point where the reference pivot should sit, while anchoredPosition
        // places the child's own pivot. A child 100 wide with pivot x 0 under a reference of 0.5
        // is therefore shifted by -50.
        Vector2 target{v.x + (child->pivot.x - pivot.x) * size.x, v.y + (child->pivot.y - pivot.y) * size.y};
        if (!hasTween) {
            child->anchoredPosition = target;
            continue;
        }
        // An eased child comes to rest once it is within 5 units of its target and is not moved
        // the rest of the way.
        if ((target - child->anchoredPosition).Magnitude() < 5) continue;
        child->anchoredPosition = Vector2::Lerp(child->anchoredPosition, target, DragEaseFactor(speed));
    }
}

// ---- the two grids ----------------------------------------------------------------------------------

namespace {

// The running coordinate over the children and the gaps of pending items; `extent` reads a
// rectangle's size along the grid's axis, `place` records one child's target.
template <class Extent, class Place>
float RunLayout(GridTweener& grid, float start, Extent extent, Place place) {
    grid.tarPosList.clear();
    Transform* t = grid.transform();
    const int n = t->childCount();
    const Vector2 anchor = grid.Anchor();
    float c = start;
    // Runs one step past the last child so that items pending at index n still get their gap. From
    // start 10 with spacing 5, two children 100 wide and a pending item 100 wide at index 1, the
    // children begin at 10 and 220 and the result is 325.
    for (int index = 0; index <= n; ++index) {
        for (RectTransform* pending : grid.GetIndexItem(index)) c += extent(pending) + grid.spacing;
        if (index == n) break;
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(index));
        if (!child) continue;
        // Both anchors meet at the grid's pivot, so anchoredPosition counts from there;
        // TarPosTransition converts to that same origin.
        child->anchorMin = anchor;
        child->anchorMax = anchor;
        const float e = extent(child);
        grid.tarPosList.push_back(place(c, e));
        c += e + grid.spacing;
    }
    return c;
}

}  // namespace

void HorizontalGridTweener::SetSizeAndPos() {
    const float c = RunLayout(
        *this, padding.x, [](const RectTransform* r) { return r->rect().width; }, [this](float at, float w) { return Target(at, w); });
    RectTransform* grid = Rect();
    // The running coordinate ends with one spacing too many, which is taken off before the
    // trailing padding is added.
    grid->SetSizeWithCurrentAnchors(0, c - spacing + padding.y);
}

// Turns a distance from the leading edge into one from the pivot. At width 320 and pivot x 0.5 a
// child centre at 60 becomes -100; reversed, -60 counts from the right edge and becomes 100.
Vector2 HorizontalGridTweener::TarPosTransition(Vector2 pos) {
    RectTransform* grid = Rect();
    return {pos.x + ((isReverse ? 1.0f : 0.0f) - grid->pivot.x) * grid->rect().width, pos.y};
}

void VerticalGridTweener::SetSizeAndPos() {
    const float c = RunLayout(
        *this, padding.z, [](const RectTransform* r) { return r->rect().height; }, [this](float at, float h) { return Target(at, h); });
    RectTransform* grid = Rect();
    grid->SetSizeWithCurrentAnchors(1, c - spacing + padding.w);
}

// Counts from the top edge, or from the bottom when reversed: at height 320 and pivot y 0.5, -60
// becomes 100.
Vector2 VerticalGridTweener::TarPosTransition(Vector2 pos) {
    RectTransform* grid = Rect();
    return {pos.x, pos.y + ((isReverse ? 0.0f : 1.0f) - grid->pivot.y) * grid->rect().height};
}

// ---- UIDragAreaForm ---------------------------------------------------------------------------------

void UIDragAreaForm::DropDead() {
    std::erase_if(itemList, [](const Ptr<UIDragItemForm>& item) { return !item; });
}

void UIDragAreaForm::Internal_Remove(const UIDragItemForm* item) {
    std::erase_if(itemList, [item](const Ptr<UIDragItemForm>& held) { return !held || held.get() == item; });
}

bool UIDragAreaForm::SetItem(UIDragItemForm* item) {
    if (!item) return false;
    auto& items = Items();
    if (static_cast<int>(items.size()) >= maxItemNum) return false;
    if (GetItemIndex(item) >= 0) return false;
    items.emplace_back(item);
    // Makes the item leave its old area and point here. That call comes back into SetItem, which
    // finds the item listed or the area full and returns false, ending the recursion.
    item->SetDependTarget(this);
    return true;
}

int UIDragAreaForm::GetItemIndex(const UIDragItemForm* item) const {
    for (size_t i = 0; i < itemList.size(); ++i)
        if (itemList[i] && itemList[i].get() == item) return static_cast<int>(i);
    return -1;
}

bool UIDragAreaForm::ExchangeItem(UIDragItemForm* item, UIDragItemForm* newItem) {
    if (!item || !newItem) return false;
    UIDragAreaForm* other = newItem->DependTarget();
    if (!other) return false;
    // Both lists are purged before the indices are taken, since a later purge would shift them.
    DropDead();
    other->DropDead();
    const int i = GetItemIndex(item);
    const int j = other->GetItemIndex(newItem);
    if (i < 0 || j < 0) return false;
    // The slots are swapped before the targets change. SetDependTarget then finds nothing to
    // remove from the old area and nothing to add to the new one, so both places are kept. Within
    // one area this simply swaps two positions.
    itemList[static_cast<size_t>(i)] = Ptr<UIDragItemForm>(newItem);
    other->itemList[static_cast<size_t>(j)] = Ptr<UIDragItemForm>(item);
    item->SetDependTarget(other);
    newItem->SetDependTarget(this);
    return true;
}

Vector2 UIDragAreaForm::GetItemPos(const UIDragItemForm* item) const {
    int live = 0, place = -1;
    for (const auto& held : itemList) {
        if (!held) continue;
        if (held.get() == item) place = live;
        ++live;
    }
    // Slots are centred on the live items: with three of them k is -1, 0 and 1, with two it is
    // -0.5 and 0.5, so an offset of 140 puts the two at -70 and 70 before scaling.
    const float k = static_cast<float>(place) - static_cast<float>(live - 1) * 0.5f;
    const Vector3 at = transform()->position();
    const float scale = transform()->lossyScale().x;
    return {at.x + k * offset.x * scale, at.y + k * offset.y * scale};
}

void UIDragAreaForm::CollectSelf() {
    itemList.clear();
    SceneObjectPool::instance()->CollectObject(gameObject());
}

// ---- UIDragItemForm ---------------------------------------------------------------------------------

void UIDragItemForm::Awake() {
    if (!graphic) graphic = Ptr<Graphic>(GetComponent<Graphic>());
    if (!moveTrans) moveTrans = Ptr<Transform>(transform());
    // Content cannot hand the pointer data over, so the drag source on the object is hooked here.
    if (auto* source = GetComponent<DragItem>()) {
        source->onDragBegin.AddListener(Delegate<void(PointerEventData&)>(this, "begin", [this](PointerEventData&) { DragBegin(); }));
        source->onDragEnd.AddListener(Delegate<void(PointerEventData&)>(this, "end", [this](PointerEventData& e) { DragEnd(e); }));
    }
}

void UIDragItemForm::SetDependTarget(UIDragAreaForm* area) {
    // Stops the mutual calls with SetItem and keeps onSetTarget from firing when nothing changes.
    if (area == dependTarget.get()) return;
    if (dependTarget) dependTarget->Internal_Remove(this);
    dependTarget = Ptr<UIDragAreaForm>(area);
    if (area) area->SetItem(this);
    onSetTarget.Invoke(area);
}

// The target is worked out anew each frame, so items close ranks when a neighbour leaves. With
// neither an area nor a resting place the item stays where it is.
void UIDragItemForm::Update() {
    if (isDrag || !moveTrans) return;
    Vector2 target;
    if (dependTarget)
        target = dependTarget->GetItemPos(this);
    else if (emptyTrans)
        target = XY(emptyTrans->position());
    else
        return;
    SetWorldXY(moveTrans.get(), Vector2::Lerp(XY(moveTrans->position()), target, DragEaseFactor(speed)));
}

void UIDragItemForm::DragBegin() {
    isDrag = true;
    // Otherwise the dragged graphic could itself be what the pointer hits, hiding the area or item
    // below it.
    if (graphic) graphic->raycastTarget = false;
}

void UIDragItemForm::DragEnd(PointerEventData& e) {
    isDrag = false;
    if (graphic) graphic->raycastTarget = true;
    Ptr<UIDragAreaForm> previous = dependTarget;
    if (GameObject* under = e.pointerCurrentRaycast.gameObject.get()) {
        // An area refuses when it is full or already lists the item. Hitting another item tries
        // that item's area next, and swaps the two if it refuses.
        if (auto* area = under->GetComponent<UIDragAreaForm>(); area && area->SetItem(this)) return;
        if (auto* other = under->GetComponent<UIDragItemForm>(); other && other != this && other->DependTarget()) {
            UIDragAreaForm* area = other->DependTarget();
            if (area->SetItem(this) || area->ExchangeItem(other, this)) return;
        }
    }
    if (isReturn) {
        // The refused attempts left the target untouched, so this returns early and Update glides
        // the item back to its slot.
        SetDependTarget(previous.get());
        return;
    }
    SetDependTarget(nullptr);
}

}  // namespace kesh

KESH_TYPE(kesh::DragItem) {
    using kesh::DragItem;
    KESH_FIELDS(DragItem, hasOffset, hasTween, speed, onDragBegin, onDrag, onDragEnd, offset);
}

KESH_TYPE(kesh::GridDragItem) {
    using kesh::GridDragItem;
    KESH_FIELDS(GridDragItem, grider, emptyPar, onGridIn);
}

KESH_TYPE(kesh::GridTweener) {
    using kesh::GridTweener;
    KESH_FIELDS(GridTweener, pivot, sideSize, hasTween, speed, isReverse, padding, spacing);
    t.Method("Reposition", &GridTweener::Reposition);
}

KESH_TYPE(kesh::HorizontalGridTweener) {}
KESH_TYPE(kesh::VerticalGridTweener) {}

KESH_TYPE(kesh::UIDragAreaForm) {
    using kesh::UIDragAreaForm;
    KESH_FIELDS(UIDragAreaForm, offset, maxItemNum, itemList);
    t.Method("CollectSelf", &UIDragAreaForm::CollectSelf);
}

KESH_TYPE(kesh::UIDragItemForm) {
    using kesh::UIDragItemForm;
    KESH_FIELDS(UIDragItemForm, isReturn, speed, graphic, moveTrans, emptyTrans, onSetTarget, isDrag);
    // DragEnd is not registered by name because it needs the pointer data; Awake hooks it to the
    // drag source instead.
    t.Method("DragBegin", &UIDragItemForm::DragBegin);
}
