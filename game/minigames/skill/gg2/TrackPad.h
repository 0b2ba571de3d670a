#pragma once
// TrackPad: the press area of one track. A left press of the mouse or of the first finger runs
// `onPress`, its release `onRelease`, while the game is controllable; other buttons and fingers
// are ignored.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"

namespace kesh::gg2 {

class TrackPad : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    KESH_OBJECT(TrackPad, MonoBehaviour)
public:
    CallbackList<> onPress;
    CallbackList<> onRelease;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    bool Pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

}  // namespace kesh::gg2
