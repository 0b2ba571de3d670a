#pragma once
// ClothObj: one cloth, clicked to hang it on its slot. A press with the left button or the first
// finger while the game is controllable asks the manager to hang it; the cloth plays "act1" to go
// up and "loop2" while it hangs, "act2" then "loop1" when another cloth takes its slot. A cloth on
// its way or hanging takes no press.

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gg29 {

class ClothObj : public BaseObject, public IPointerDownHandler {
    KESH_OBJECT(ClothObj, BaseObject)
public:
    int id = 1;
    // The slot it hangs on.
    int targetId = 0;
    std::string audioId;

    Event<void(ClothObj*)> onPressed;

    void OnAwake() override;
    void OnDestroyed() override;
    void OnPointerDown(PointerEventData& data) override;

    bool Busy() const { return busy_; }
    // Goes up onto the line; `hung` runs when "act1" ends.
    void Put(const Delegate<void()>& hung);
    // Comes down from the line.
    void Back();

private:
    std::unique_ptr<SpineEntity> se_;
    bool busy_ = false;
};

}  // namespace kesh::gg29
