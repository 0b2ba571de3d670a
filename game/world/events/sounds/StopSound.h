#pragma once
// StopSound: a sound component of rooms and UI (see AudioSystem).

#include "engine/audio/AudioSource.h"
#include "engine/time/Routine.h"

namespace kesh {

// Stops every sound effect when its object is destroyed; music plays on.
class StopSound : public MonoBehaviour {
    KESH_OBJECT(StopSound, MonoBehaviour)
public:
    void OnDestroy() override;
};

}  // namespace kesh
