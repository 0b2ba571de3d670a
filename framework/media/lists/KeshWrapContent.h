#pragma once
// KeshWrapContent: shows a long list with few item objects. Its children sit at fixed steps; as
// the KeshWrapView above it moves, each child that leaves the view by more than half the set's
// length jumps by the whole length to the other end and is handed to onInitializeItem with its
// new real index (its coordinate over itemSize; vertical lists count 0, -1, -2 downwards).

#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/lists/KeshWrapView.h"

namespace kesh {

class KeshWrapContent : public BaseObject {
    KESH_OBJECT(KeshWrapContent, BaseObject)
public:
    float itemSize = 1;
    bool cullContent = true;
    bool hideInactive = false;
    bool isHorizontal = false;
    Ptr<Transform> mTrans;
    Ptr<KeshWrapView> mWrapView;
    bool mFirstTime = true;
    std::vector<Ptr<Transform>> mChildren;
    // (item object, wrap index, real index)
    Delegate<void(GameObject*, int, int)> onInitializeItem;

    void OnStart() override;
    virtual void OnMove(KeshWrapView* view);
    virtual void SortBasedOnWrapViewMovement();
    virtual void SortAlphabetically();
    virtual void ResetChildPositions();
    virtual void WrapContent();
    virtual void UpdateItem(Transform* item, int index);

private:
    // Finds the view and gathers the children; false without a view.
    bool CollectChildren();
};

}  // namespace kesh
