/*
 * Moves one hover among the enabled items. Items join a shared list when enabled and leave it when
 * disabled, giving up the hover too. A move goes from the control to the hovered item, which picks
 * a neighbour and hands it back to SetHover; that clears the old item, stores the new one and
 * notifies both. Listeners run in the middle of this and may destroy items, so pointers needed
 * after an event are held in a Ptr and tested again.
 */
#include "framework/media/navigation/KeshNavigationItem.h"

#include <cfloat>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

namespace {
constexpr Vector3 kLeft{-1, 0, 0}, kRight{1, 0, 0}, kUp{0, 1, 0}, kDown{0, -1, 0};
using C = KeshNavigationItem::Constraint;
}  // namespace

// ---- neighbours ---------------------------------------------------------------------------------

bool KeshNavigationItem::IsActive(const KeshNavigationItem* item) { return item && item->isActiveAndEnabled(); }

// An active link wins whatever the constraint is; the constraint only stops the automatic search.
// An inactive link falls through to that search. With Vertical, GetLeft has no search and returns
// null without an active link, while GetUp still searches.
KeshNavigationItem* KeshNavigationItem::Neighbour(const Ptr<KeshNavigationItem>& link, Constraint blocked, Vector3 direction, float wx,
                                                  float wy) {
    if (IsActive(link.get())) return link.get();
    if (constraint == blocked || constraint == C::Explicit) return nullptr;
    return Get(direction, wx, wy);
}

KeshNavigationItem* KeshNavigationItem::GetLeft() { return Neighbour(left, C::Vertical, kLeft, 1, 2); }
KeshNavigationItem* KeshNavigationItem::GetRight() { return Neighbour(right, C::Vertical, kRight, 1, 2); }
KeshNavigationItem* KeshNavigationItem::GetUp() { return Neighbour(up, C::Horizontal, kUp, 2, 1); }
KeshNavigationItem* KeshNavigationItem::GetDown() { return Neighbour(down, C::Horizontal, kDown, 2, 1); }

Vector3 KeshNavigationItem::GetCenter(const GameObject* go) { return go->transform()->position(); }

// The result is the shared scratch list, which the next call overwrites, so finish with it before
// asking for another group.
BetterList<Ptr<KeshNavigationItem>>& KeshNavigationItem::GetList(int group) {
    tempList().Clear();
    for (int i = 0; i < list().size; ++i)
        if (KeshNavigationItem* item = list()[i].get(); item && item->group == group) tempList().Add(list()[i]);
    return tempList();
}

KeshNavigationItem* KeshNavigationItem::Get(Vector3 direction, float wx, float wy) {
    Transform* t = transform();
    // The direction is turned from the item's own axes into world space, so a rotated item
    // searches along its rotated sides.
    Vector3 d = t->TransformDirection(direction);
    Vector3 center = GetCenter(gameObject());
    KeshNavigationItem* best = nullptr;
    float bestCost = FLT_MAX;
    BetterList<Ptr<KeshNavigationItem>>& candidates = GetList(group);
    for (int i = 0; i < candidates.size; ++i) {
        KeshNavigationItem* item = candidates[i].get();
        // Explicit items are not found by the search either; a move reaches them only through a
        // link.
        if (!item || item == this || item->constraint == C::Explicit) continue;
        Vector3 offset = GetCenter(item->gameObject()) - center;
        float length = offset.Magnitude();
        // An item at the same centre gets a zero vector, whose dot product of 0 fails the next
        // test; this also avoids dividing by zero.
        Vector3 unit = length > 1e-5f ? offset / length : Vector3{0, 0, 0};
        // 0.707 is about the cosine of 45 degrees. For a move right, an offset of (3, 2) gives
        // 0.83 and stays; (2, 3) gives 0.55 and is skipped.
        if (Vector3::Dot(d, unit) < 0.707f) continue;
        Vector3 local = t->InverseTransformDirection(offset);
        float x = local.x * wx, y = local.y * wy;
        // Sideways distance is weighted double before squaring, which favours items straight
        // ahead. For a move right, (3, 0) costs 9 and beats the nearer (2, 1.5), which costs 4 + 9
        // = 13.
        float cost = x * x + y * y + local.z * local.z;
        // On equal cost the item later in the list wins.
        if (cost <= bestCost) {
            bestCost = cost;
            best = item;
        }
    }
    tempList().Clear();
    return best;
}

// ---- hover --------------------------------------------------------------------------------------

void KeshNavigationItem::HoverThis() { KeshNavigationControl::SetHover(this); }
bool KeshNavigationItem::IsHover() const { return KeshNavigationControl::IsHover(this); }
// Without a neighbour SetHover receives null and ignores it, so the hover stays where it is at an
// edge.
void KeshNavigationItem::Internal_MoveLeft() { KeshNavigationControl::SetHover(GetLeft()); }
void KeshNavigationItem::Internal_MoveRight() { KeshNavigationControl::SetHover(GetRight()); }
void KeshNavigationItem::Internal_MoveUp() { KeshNavigationControl::SetHover(GetUp()); }
void KeshNavigationItem::Internal_MoveDown() { KeshNavigationControl::SetHover(GetDown()); }

void KeshNavigationItem::Internal_Move(KeshDirection direction) {
    switch (direction) {
        case KeshDirection::left:
            Internal_MoveLeft();
            break;
        case KeshDirection::right:
            Internal_MoveRight();
            break;
        case KeshDirection::up:
            Internal_MoveUp();
            break;
        case KeshDirection::down:
            Internal_MoveDown();
            break;
        case KeshDirection::none:
            break;
    }
}

void KeshNavigationItem::Internal_HoverStateChanged() {
    // A listener may destroy this item; the Ptr then tests false and the hook is skipped. The hook
    // gets true for a gain and a loss alike, so an override must ask IsHover which it was.
    Ptr<KeshNavigationItem> self(this);
    OnNavigationChanged.Invoke();
    if (self) OnHoverChangedHandle(true);
}

void KeshNavigationItem::OnEnabled() { list().Add(Ptr<KeshNavigationItem>(this)); }

void KeshNavigationItem::OnDisabled() {
    list().Remove(Ptr<KeshNavigationItem>(this));
    KeshNavigationControl::ExitItem(this);
}

void BaseNavItem::OnStart() {
    KeshNavigationItem::OnStart();
    started = true;
    OnHoverChangedHandle(false);
}

void BaseNavItem::OnEnabled() {
    KeshNavigationItem::OnEnabled();
    // Before OnStart has run the refresh is skipped here; OnStart does the first one itself.
    if (started) OnHoverChangedHandle(false);
}

// ---- control ------------------------------------------------------------------------------------

void KeshNavigationControl::SetHover(KeshNavigationItem* item) {
    if (!item || currentHoverItem() == item) return;
    Ptr<KeshNavigationItem> next(item);
    // This raises the shared event once with nothing hovered, and the new item raises it again:
    // going from A to B, listeners see none, then B.
    CleanHover();
    if (!next) return;
    currentHoverItem() = next;
    HoverItemChanged(next.get());
}

void KeshNavigationControl::CleanHover() {
    Ptr<KeshNavigationItem> previous = currentHoverItem();
    // Cleared before the old item is told, so IsHover is already false in its listeners.
    currentHoverItem() = nullptr;
    HoverItemChanged(previous.get());
}

void KeshNavigationControl::HoverItemChanged(KeshNavigationItem* item) {
    if (item) item->Internal_HoverStateChanged();
    NotifityNavigationChanged();
}

void KeshNavigationControl::ExitItem(KeshNavigationItem* item) {
    // Disabling an item that is not hovered ends here and raises no event.
    if (!item || currentHoverItem() != item) return;
    currentHoverItem() = nullptr;
    NotifityNavigationChanged();
}

void KeshNavigationControl::MoveLeft() {
    if (currentHoverItem()) currentHoverItem()->Internal_MoveLeft();
}
void KeshNavigationControl::MoveRight() {
    if (currentHoverItem()) currentHoverItem()->Internal_MoveRight();
}
void KeshNavigationControl::MoveUp() {
    if (currentHoverItem()) currentHoverItem()->Internal_MoveUp();
}
void KeshNavigationControl::MoveDown() {
    if (currentHoverItem()) currentHoverItem()->Internal_MoveDown();
}

void KeshNavigationControl::Move(bool left, bool right, bool up, bool down) {
    if (left)
        MoveLeft();
    else if (right)
        MoveRight();
    else if (up)
        MoveUp();
    else if (down)
        MoveDown();
}

void KeshNavigationControl::Move(KeshDirection direction) {
    if (currentHoverItem()) currentHoverItem()->Internal_Move(direction);
}

// The null test matters: with nothing hovered, a null item would otherwise compare equal and count
// as hovered.
bool KeshNavigationControl::IsHover(const KeshNavigationItem* item) { return item && currentHoverItem().get() == item; }

}  // namespace kesh

KESH_TYPE(kesh::KeshNavigationItem) {
    using T = kesh::KeshNavigationItem;
    KESH_FIELDS(T, constraint, group, left, right, up, down);
    t.Method("HoverThis", &T::HoverThis);
}
KESH_TYPE(kesh::BaseNavItem) { t.Method("PressDown", &kesh::BaseNavItem::PressDown).Method("PressUp", &kesh::BaseNavItem::PressUp); }
