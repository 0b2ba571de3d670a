/*
 * Hands drag events to scrollView for as long as Passes allows it. The target is looked up in
 * OnStart and again on later enables; mStarted keeps the first enable from searching before the
 * start.
 */
#include "framework/media/drag/KeshDragScrollRect.h"

#include "framework/core/util/KeshTool.h"

namespace kesh {

void KeshDragScrollRect::Find() {
    ScrollRect* found = KeshTool::FindInParents<ScrollRect>(gameObject());
    // A hand-set scrollView that differs from the found one stays, because mAutoFind is still
    // false. An empty or automatically found one follows the object to its new parents, and
    // becomes empty when none is found.
    if (!scrollView || (mAutoFind && scrollView.get() != found)) {
        scrollView = found;
        mAutoFind = true;
    } else if (scrollView.get() == found) {
        mAutoFind = true;
    }
    mScroll = scrollView;
}

void KeshDragScrollRect::OnStart() {
    BaseObject::OnStart();
    mStarted = true;
    Find();
}

void KeshDragScrollRect::OnEnabled() {
    BaseObject::OnEnabled();
    mTrans = transform();
    if (mStarted && (mAutoFind || !mScroll)) Find();
}

void KeshDragScrollRect::OnDisabled() {
    BaseObject::OnDisabled();
    mScroll = nullptr;
}

bool KeshDragScrollRect::Passes() const { return scrollView && KeshTool::IsActive(this); }

void KeshDragScrollRect::OnBeginDrag(PointerEventData& data) {
    if (Passes()) scrollView->OnBeginDrag(data);
}

void KeshDragScrollRect::OnDrag(PointerEventData& data) {
    if (Passes()) scrollView->OnDrag(data);
}

void KeshDragScrollRect::OnEndDrag(PointerEventData& data) {
    if (Passes()) scrollView->OnEndDrag(data);
}

void KeshDragScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (Passes()) scrollView->OnInitializePotentialDrag(data);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshDragScrollRect) { KESH_FIELDS(kesh::KeshDragScrollRect, scrollView); }
