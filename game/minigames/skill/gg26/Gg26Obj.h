#pragma once
// Gg26Obj: one switch. A left press (or the first finger) turns it over unless it is moving or the
// game is not controllable; the manager judges the new state before the switch moves: on plays
// "act1" then "loop2", off "act2" then "loop1", and the switch takes presses again when the first
// of the two ends. The skeleton is the one on its first child.

#include <memory>

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gg26 {

class Gg26Mgr;

class Gg26Obj : public BaseObject, public IPointerDownHandler {
    KESH_OBJECT(Gg26Obj, BaseObject)
public:
    bool targetValue = false;
    bool value = false;
    bool busy = false;

    void OnStart() override;
    void OnDestroyed() override;
    void OnPointerDown(PointerEventData& data) override;
    // The press, ungated.
    void Press();
    std::string Animation() const { return seBg_ ? seBg_->AnimationName() : std::string(); }

private:
    std::unique_ptr<SpineEntity> seBg_;
    Ptr<Gg26Mgr> gMgr_;
};

}  // namespace kesh::gg26
