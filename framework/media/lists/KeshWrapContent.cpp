/*
 * Makes a fixed set of children act as an endless list by moving those that fall too far behind
 * the view to the other end. OnStart collects and sorts the children, lays them out itemSize
 * apart, wraps once and then subscribes to the view's clip moves, each of which wraps again.
 * UpdateItem reports a child's new place through onInitializeItem, so its content can be refilled.
 */
#include "framework/media/lists/KeshWrapContent.h"

#include <algorithm>
#include <cmath>

namespace kesh {

void KeshWrapContent::OnStart() {
    BaseObject::OnStart();
    // Must come before WrapContent, which does nothing until mTrans and mWrapView are set here.
    SortBasedOnWrapViewMovement();
    WrapContent();
    if (mWrapView) mWrapView->onClipMove.Add(Delegate<void(KeshWrapView*)>(this, &KeshWrapContent::OnMove));
    // From now on WrapContent reports only the children it moves.
    mFirstTime = false;
}

void KeshWrapContent::OnMove(KeshWrapView*) { WrapContent(); }

bool KeshWrapContent::CollectChildren() {
    mTrans = Ptr<Transform>(transform());
    mWrapView = Ptr<KeshWrapView>(GetComponentInParent<KeshWrapView>());
    // Without a view the old child list is kept, and both sort methods leave the positions alone.
    if (!mWrapView) return false;
    mChildren.clear();
    for (int i = 0; i < mTrans->childCount(); ++i) {
        Transform* child = mTrans->GetChild(i);
        if (hideInactive && !child->gameObject()->activeInHierarchy()) continue;
        mChildren.push_back(Ptr<Transform>(child));
    }
    return true;
}

void KeshWrapContent::SortBasedOnWrapViewMovement() {
    if (!CollectChildren()) return;
    if (isHorizontal)
        std::sort(mChildren.begin(), mChildren.end(),
                  [](const Ptr<Transform>& a, const Ptr<Transform>& b) { return a->localPosition().x < b->localPosition().x; });
    else
        std::sort(mChildren.begin(), mChildren.end(),
                  [](const Ptr<Transform>& a, const Ptr<Transform>& b) { return a->localPosition().y > b->localPosition().y; });
    ResetChildPositions();
}

void KeshWrapContent::SortAlphabetically() {
    if (!CollectChildren()) return;
    std::sort(mChildren.begin(), mChildren.end(),
              [](const Ptr<Transform>& a, const Ptr<Transform>& b) { return a->gameObject()->name < b->gameObject()->name; });
    ResetChildPositions();
}

void KeshWrapContent::ResetChildPositions() {
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Transform* child = mChildren[i].get();
        if (!child) continue;
        float step = itemSize * static_cast<float>(i);
        // The other two coordinates are reset to 0. With itemSize 100, child 2 of a vertical list
        // goes to (0, -200, 0).
        child->SetLocalPosition(isHorizontal ? Vector3{step, 0, 0} : Vector3{0, -step, 0});
        UpdateItem(child, static_cast<int>(i));
    }
}

void KeshWrapContent::WrapContent() {
    if (!mWrapView || !mTrans) return;
    std::array<Vector3, 4> corners = mWrapView->WorldCorners();
    // Converted to this object's local space so that the corners can be compared with the
    // children's local positions.
    for (auto& corner : corners) corner = mTrans->InverseTransformPoint(corner);
    auto axis = [this](Vector3 v) { return isHorizontal ? v.x : v.y; };
    // Half the length of the whole list. With itemSize 100 and 5 children, ext is 250 and ext2 is
    // 500, so around a centre of 0 a child at -260 moves to 240.
    float ext = itemSize * static_cast<float>(mChildren.size()) * 0.5f;
    float ext2 = ext * 2;
    float center = (axis(corners[0]) + axis(corners[2])) * 0.5f;
    float clip = isHorizontal ? mWrapView->clipOffset.x : mWrapView->clipOffset.y;
    float own = axis(mTrans->localPosition());
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Transform* child = mChildren[i].get();
        if (!child) continue;
        Vector3 pos = child->localPosition();
        float d = axis(pos) - center;
        if (d < -ext) {
            (isHorizontal ? pos.x : pos.y) += ext2;
            child->SetLocalPosition(pos);
            UpdateItem(child, static_cast<int>(i));
        } else if (d > ext) {
            (isHorizontal ? pos.x : pos.y) -= ext2;
            child->SetLocalPosition(pos);
            UpdateItem(child, static_cast<int>(i));
        } else if (mFirstTime) {
            UpdateItem(child, static_cast<int>(i));
        }
        if (cullContent) {
            float dd = axis(pos) - center + clip - own;
            // The margin of one itemSize at each end keeps items that are partly in view active. A
            // child wrapped above is judged by its new position, since pos was updated.
            bool visible = axis(corners[0]) - itemSize < dd && dd < axis(corners[2]) + itemSize;
            if (child->gameObject()->activeSelf() != visible) child->gameObject()->SetActive(visible);
        }
    }
}

void KeshWrapContent::UpdateItem(Transform* item, int index) {
    if (!onInitializeItem || itemSize == 0) return;
    float coord = isHorizontal ? item->localPosition().x : item->localPosition().y;
    // The index argument stays with the child while realIndex follows its position: with itemSize
    // 100, child 0 wrapped from 0 to 500 reports 5. Vertical lists count downwards as 0, -1, -2.
    // Rounding to the nearest absorbs small float errors in the coordinate.
    int realIndex = static_cast<int>(std::nearbyint(coord / itemSize));
    onInitializeItem(item->gameObject(), index, realIndex);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshWrapContent) { KESH_FIELDS(kesh::KeshWrapContent, itemSize, cullContent, hideInactive, isHorizontal); }
