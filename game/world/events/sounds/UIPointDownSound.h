#pragma once
// UIPointDownSound: a sound component of rooms and UI (see AudioSystem).

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/EventHandlers.h"
#include "engine/time/Routine.h"

namespace kesh {

// Plays on a press of any button.
class UIPointDownSound : public MonoBehaviour, public IPointerDownHandler {
    KESH_OBJECT(UIPointDownSound, MonoBehaviour)
public:
    std::string audioId;
    void OnPointerDown(PointerEventData& e) override;
};

}  // namespace kesh
