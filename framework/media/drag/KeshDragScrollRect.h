#pragma once
// KeshDragScrollRect: passes the drags it receives on to the scroll view on its object or a
// parent, so that items inside a scroll view still scroll it.

#include "engine/ui/ScrollRect.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class KeshDragScrollRect : public BaseObject,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IInitializePotentialDragHandler {
    KESH_OBJECT(KeshDragScrollRect, BaseObject)
public:
    Ptr<ScrollRect> scrollView;
    Ptr<Transform> mTrans;
    Ptr<ScrollRect> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;

    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void Find();
    bool Passes() const;
};

}  // namespace kesh
