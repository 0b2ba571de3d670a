#pragma once
// BgSoundCtrl: a sound component of rooms and UI (see AudioSystem).

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/time/Routine.h"

namespace kesh {

class BgSoundCtrl : public MonoBehaviour {
    KESH_OBJECT(BgSoundCtrl, MonoBehaviour)
public:
    std::string audioId;
    Ptr<AudioSource> audioSource;
    float delay = 0;
    bool loop = false;
    bool stopOnDisable = false;

    void OnEnable() override;
    void OnDisable() override;
    void PlayAudio();
    void StopAudio();
};

}  // namespace kesh
