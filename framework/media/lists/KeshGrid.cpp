/*
 * Turns an ordered child list into cell positions, then shifts the children so that the pivot
 * lands on the origin. GetChildList filters and sorts, and its order decides both the indices
 * callers see and the cells that ResetPosition hands out. Start and Update each run one layout
 * pass and then disable the component, so a later pass needs repositionNow(true) or a direct call.
 */
#include "framework/media/lists/KeshGrid.h"

#include <algorithm>
#include <cmath>

#include "framework/tween/components/SpringPosition.h"

namespace kesh {

namespace {

// The nearest multiple of the cell size, halves to the even multiple.
float Snap(float v, float cell) {
    // Without this test a zero cell size would divide by zero.
    if (cell <= 0) return v;
    // In the default rounding mode a cell of 10 takes 25 to 20 and 35 to 40.
    return std::nearbyint(v / cell) * cell;
}

}  // namespace

void KeshGrid::repositionNow(bool value) {
    if (!value) return;
    mReposition = true;
    // Being enabled lets Update run, which lays out and switches the component off again.
    SetEnabled(true);
}

std::vector<Transform*> KeshGrid::GetChildList() {
    std::vector<Transform*> list;
    Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        Transform* child = self->GetChild(i);
        if (hideInactive && (!child || !child->gameObject()->activeInHierarchy())) continue;
        list.push_back(child);
    }
    // CellSnap rounds each child's own position, so the order could not change its result.
    if (sorting == Sorting::None || arrangement == Arrangement::CellSnap) return list;
    // std::sort is not stable, so children with equal names or coordinates may come out in either
    // order. Vertical puts the larger y first, which reads from top to bottom.
    switch (sorting) {
        case Sorting::Alphabetic:
            std::sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->gameObject()->name < b->gameObject()->name; });
            break;
        case Sorting::Horizontal:
            std::sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
            break;
        case Sorting::Vertical:
            std::sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
            break;
        case Sorting::Custom:
            if (onCustomSort)
                std::sort(list.begin(), list.end(), onCustomSort);
            else
                Sort(list);
            break;
        case Sorting::None:
            break;
    }
    return list;
}

Transform* KeshGrid::GetChild(int index) {
    auto list = GetChildList();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

int KeshGrid::GetIndex(Transform* trans) {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), trans);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void KeshGrid::AddChild(Transform* trans, bool) {
    if (!trans) return;
    trans->SetParent(transform(), false);
    // The new child takes the place that the sorting gives it. ResetPosition is called directly,
    // so onReposition is not raised, and the same holds for RemoveChild.
    ResetPosition(GetChildList());
}

bool KeshGrid::RemoveChild(Transform* trans) {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), trans);
    if (it == list.end()) return false;
    // Only this local list loses the entry. The child keeps its parent, so the next GetChildList
    // can return it again unless the caller moves it elsewhere.
    list.erase(it);
    ResetPosition(list);
    return true;
}

void KeshGrid::Start() {
    if (!mInitDone) Init();
    // The first layout places children directly, even when animateSmoothly is set.
    Reposition(false);
    SetEnabled(false);
}

void KeshGrid::Update() {
    Reposition();
    SetEnabled(false);
}

void KeshGrid::Reposition() {
    // Reposition may be called before Start; Init then runs here, and mInitDone keeps Start from
    // repeating it.
    if (!mInitDone && gameObject()->activeInHierarchy()) Init();
    ResetPosition(GetChildList());
    if (onReposition) onReposition();
}

void KeshGrid::Reposition(bool useSmoothAnim) {
    bool saved = animateSmoothly;
    animateSmoothly = useSmoothAnim;
    Reposition();
    // Restored only after the whole pass, so an onReposition handler still sees the temporary
    // value.
    animateSmoothly = saved;
}

void KeshGrid::ResetPosition(const std::vector<Transform*>& list) {
    mReposition = false;
    int i = 0, j = 0, maxI = 0, maxJ = 0;
    for (Transform* t : list) {
        Vector3 pos = t->localPosition();
        float z = pos.z;
        switch (arrangement) {
            case Arrangement::Horizontal:
                pos = {cellWidth * static_cast<float>(i), -cellHeight * static_cast<float>(j), z};
                break;
            case Arrangement::Vertical:
                pos = {cellWidth * static_cast<float>(j), -cellHeight * static_cast<float>(i), z};
                break;
            case Arrangement::CellSnap:
                pos = {Snap(pos.x, cellWidth), Snap(pos.y, cellHeight), z};
                break;
        }
        pos.x += offset.x;
        pos.y += offset.y;
        // These are the highest indices used, not counts: 5 children at 3 per line give maxI 2 and
        // maxJ 1. The pivot shift below is therefore measured between cell positions, from the
        // first to the last.
        maxI = std::max(maxI, i);
        maxJ = std::max(maxJ, j);
        // The limit is a squared distance, so moves shorter than 0.01 are placed directly without
        // a spring.
        if (animateSmoothly && (pos - t->localPosition()).SqrMagnitude() >= 0.0001f) {
            SpringPosition* spring = SpringPosition::Begin(t->gameObject(), pos, 15);
            spring->ignoreTimeScale = true;
        } else {
            t->SetLocalPosition(pos);
        }
        // With maxPerLine 3, i runs 0, 1, 2 and then starts again as j goes up. The fifth child
        // has i 1 and j 1, which Horizontal puts at (cellWidth, -cellHeight) before offset and
        // pivot.
        if (maxPerLine <= 0 || i + 1 < maxPerLine) {
            ++i;
        } else {
            i = 0;
            ++j;
        }
    }
    Vector2 p = KeshMath::GetPivotOffset(pivot);
    p.x = std::clamp(p.x, 0.0f, 1.0f);
    p.y = std::clamp(p.y, 0.0f, 1.0f);
    float fx, fy;
    if (arrangement == Arrangement::Horizontal) {
        // With cellWidth 100, maxI 2 and p.x 0.5, fx is 100, so columns at 0, 100 and 200 end at
        // -100, 0 and 100. For y, a p.y of 1 leaves the top row where it is.
        fx = cellWidth * static_cast<float>(maxI) * p.x;
        fy = -cellHeight * static_cast<float>(maxJ) * (1 - p.y);
    } else {
        fx = cellWidth * static_cast<float>(maxJ) * p.x;
        fy = -cellHeight * static_cast<float>(maxI) * (1 - p.y);
    }
    Transform* self = transform();
    for (int k = 0; k < self->childCount(); ++k) {
        Transform* child = self->GetChild(k);
        auto* spring = child->gameObject()->GetComponent<SpringPosition>();
        // A gliding child is still on its way to its cell, so the shift goes into the spring's
        // target and not into the current position.
        if (spring && spring->enabled() && animateSmoothly) {
            spring->target.x -= fx;
            spring->target.y -= fy;
            spring->SetEnabled(true);
        } else {
            // A leftover spring is stopped so that it cannot pull the child away from the place
            // set here.
            if (spring) spring->SetEnabled(false);
            Vector3 pos = child->localPosition();
            child->SetLocalPosition({pos.x - fx, pos.y - fy, pos.z});
        }
    }
}

}  // namespace kesh

KESH_TYPE(kesh::KeshGrid) {
    KESH_FIELDS(kesh::KeshGrid, offset, arrangement, sorting, pivot, maxPerLine, cellWidth, cellHeight, animateSmoothly, hideInactive);
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    t.Method("Reposition", static_cast<void (kesh::KeshGrid::*)()>(&kesh::KeshGrid::Reposition));
}
