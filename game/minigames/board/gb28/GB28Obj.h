#pragma once
// GB28Obj: one token. A press of the left button or the first finger, while the game is
// controllable, asks the manager to move it.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb28 {

class GB28Mgr;

class GB28Obj : public BaseObject, public IPointerDownHandler {
    KESH_OBJECT(GB28Obj, BaseObject)
public:
    int targetValue = 0;
    // The manager; the nearest one above the token when unset.
    Ptr<GB28Mgr> manager;

    void OnPointerDown(PointerEventData& data) override;
};

}  // namespace kesh::gb28
