/*
 * Rebuilds a grid of template copies and converts between cell indices and positions. ReCreat is
 * the single rebuild path, entered from OnStart, from Update when UpdateNow is set, or by a direct
 * call. The conversions share Pitch, the cell size plus the gap, and negate y because rows grow
 * downwards.
 */
#include "framework/media/lists/KeshInstanceList.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransformUtility.h"

namespace kesh {

void KeshInstanceListBase::ReCreat() {
    // Runs before the counts are used, so an override can still change hCount and vCount.
    ReadyCreat();
    KeshTool::CleanChildren(transform());
    // The table must have its new size before the first OnCreat, because SetItemObject drops a
    // cell that falls outside it.
    ResetTable();
    for (int y = 0; y < vCount; ++y)
        for (int x = 0; x < hCount; ++x) OnCreat(x, y);
    CreatComplete();
    On_CreateCompleteHandle.Invoke();
}

void KeshInstanceListBase::OnCreat(int x, int y) {
    if (!cellTemplate) return;
    GameObject* copy = KeshTool::Instance(cellTemplate.get(), transform());
    if (!copy) return;
    copy->name = std::to_string(x) + "_" + std::to_string(y);
    SetLocalPosition(x, y, copy->transform());
    SetItemObject(copy, x, y);
    // Called last, so an override finds the cell already named, placed and offered to the table.
    IsCreated(copy, x, y);
}

void KeshInstanceListBase::OnStart() {
    BaseObject::OnStart();
    if (autoCreate) ReCreat();
}

void KeshInstanceListBase::Update() {
    if (!UpdateNow) return;
    // Cleared before the rebuild, so a hook or listener that sets it again gets another rebuild on
    // the next frame.
    UpdateNow = false;
    ReCreat();
}

Vector3 KeshInstanceListBase::GetLocalPosition(int x, int y, bool fixOutSide) const {
    if (fixOutSide) {
        // The inner max keeps the upper bound at 0 for an empty grid; std::clamp is undefined when
        // the upper bound is below the lower.
        x = std::clamp(x, 0, std::max(hCount - 1, 0));
        y = std::clamp(y, 0, std::max(vCount - 1, 0));
    }
    Vector2 pitch = Pitch();
    // With size 1 and space 0.1 the pitch is 1.1, so cell (2, 1) lies at (2.2, -1.1, 0).
    return {pitch.x * static_cast<float>(x), -pitch.y * static_cast<float>(y), 0};
}

Vector3 KeshInstanceListBase::GetPosition(int x, int y, bool fixOutSide) const {
    Vector3 local = GetLocalPosition(x, y, fixOutSide);
    Vector3 origin = transform()->position();
    // Only the list's world origin is added; its rotation and scale are not applied, and z is 0.
    return {local.x + origin.x, local.y + origin.y, 0};
}

KeshPoint2 KeshInstanceListBase::GetPointByDirection(KeshPoint2 current, KeshDirection direction) {
    switch (direction) {
        case KeshDirection::left:
            return GetLeft(current);
        case KeshDirection::right:
            return GetRight(current);
        case KeshDirection::up:
            return GetUp(current);
        case KeshDirection::down:
            return GetDown(current);
        default:
            // Any other direction gives cell (0, 0), not the current cell.
            return {0, 0};
    }
}

KeshPoint2 KeshInstanceListBase::FixIndex(int x, int y) const {
    return {static_cast<float>(std::clamp(x, 0, std::max(hCount - 1, 0))), static_cast<float>(std::clamp(y, 0, std::max(vCount - 1, 0)))};
}

KeshPoint2 KeshInstanceListBase::GetIndexByPosition(Vector3 p, bool fixIndex) const {
    Vector3 origin = transform()->position();
    Vector2 pitch = Pitch();
    // Rounding down, not towards zero, gives -1 just left of the origin, so CheckOutSide can
    // detect it when fixIndex is false. At pitch 1.1, a point 2.5 to the right gives column 2, and
    // a gap counts towards the cell before it.
    int x = static_cast<int>(std::floor((p.x - origin.x) / pitch.x));
    int y = static_cast<int>(std::floor((origin.y - p.y) / pitch.y));
    if (fixIndex) return FixIndex(x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vector2 KeshInstanceListBase::GetFloatIndexByPosition(Vector3 p, bool fixIndex) const {
    Vector3 origin = transform()->position();
    Vector2 pitch = Pitch();
    Vector2 index{(p.x - origin.x) / pitch.x, (origin.y - p.y) / pitch.y};
    if (fixIndex) {
        // The limit is the last cell's origin, so with hCount 3 an index of 2.4 becomes 2.
        index.x = std::clamp(index.x, 0.0f, static_cast<float>(std::max(hCount - 1, 0)));
        index.y = std::clamp(index.y, 0.0f, static_cast<float>(std::max(vCount - 1, 0)));
    }
    return index;
}

KeshPoint2 KeshInstanceListBase::GetIndexByPosition_UI(Vector2 screenPoint, bool fixIndex) const {
    Vector2 local{screenPoint.x, screenPoint.y};
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local);
    else {
        Vector3 l = transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
        local = {l.x, l.y};
    }
    Vector2 pitch = Pitch();
    int x = static_cast<int>(std::floor(local.x / pitch.x));
    int y = static_cast<int>(std::floor(-local.y / pitch.y));
    if (fixIndex) return FixIndex(x, y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace kesh

KESH_TYPE(kesh::KeshInstanceListBase) {
    KESH_FIELDS(kesh::KeshInstanceListBase, hCount, vCount, size, space, cellTemplate, autoCreate, UpdateNow);
    t.Method("ReCreat", &kesh::KeshInstanceListBase::ReCreat);
}

KESH_TYPE(kesh::InstanceList) {}
