#pragma once
// UIPlaySound: a sound component of rooms and UI (see AudioSystem).

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/EventHandlers.h"
#include "engine/time/Routine.h"

namespace kesh {

// Plays on a press of the primary button.
class UIPlaySound : public MonoBehaviour, public IPointerDownHandler {
    KESH_OBJECT(UIPlaySound, MonoBehaviour)
public:
    std::string audioId;
    void OnPointerDown(PointerEventData& e) override;
};

}  // namespace kesh
