#pragma once
// PlaySoundOnEnable: a sound component of rooms and UI (see AudioSystem).

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/time/Routine.h"

namespace kesh {

// Plays after `delay` each time the object is enabled; a disable drops a sound not yet played.
class PlaySoundOnEnable : public MonoBehaviour {
    KESH_OBJECT(PlaySoundOnEnable, MonoBehaviour)
public:
    std::string audioId;
    float delay = 0;

    void OnEnable() override { Invoke("Play", delay); }
    void OnDisable() override { CancelInvoke(); }
    void Play();
};

}  // namespace kesh
