#pragma once
// VolumeAdaption and its music and sound variants: keep the audio source on their object at
// Volume × ratio × the player's sound volume, following the matching volume event while enabled.
// The source stays muted from creation until the component has started.

#include "engine/audio/AudioSource.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class VolumeAdaption : public BaseObject {
    KESH_OBJECT(VolumeAdaption, BaseObject)
public:
    float ratio = 1;
    Ptr<AudioSource> music;

    void OnAwake() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual float Volume() const { return 1; }

    // Unmutes the source and applies RealVolume, once started.
    void UpdateVolume();
    float RealVolume() const;
};

// Volume is the player's music volume.
class MusicVolumeAdaption : public VolumeAdaption {
    KESH_OBJECT(MusicVolumeAdaption, VolumeAdaption)
public:
    void AddListener() override;
    void RemoveListener() override;
    float Volume() const override;
};

// Volume is the player's sound volume (so the sound volume counts twice).
class SoundVolumeAdaption : public VolumeAdaption {
    KESH_OBJECT(SoundVolumeAdaption, VolumeAdaption)
public:
    void AddListener() override;
    void RemoveListener() override;
    float Volume() const override;
};

}  // namespace kesh
