#pragma once
// AudioFadeTween: the volume tween of an audio source, one per source object (a new fade on the
// same source takes over the running one), removed when it finishes.

#include "engine/audio/AudioSource.h"
#include "framework/tween/components/KeshTweener.h"

namespace kesh {

class AudioFadeTween : public KeshTweener {
    KESH_OBJECT(AudioFadeTween, KeshTweener)
public:
    float from = 0;
    float to = 1;
    Ptr<AudioSource> source;

    // Fades `source` from `fromVolume` to `toVolume` over `duration` seconds; `finish` (may be
    // empty) runs once at the end. The source takes the start volume at once.
    static AudioFadeTween* Start(AudioSource* source, float duration, float fromVolume, float toVolume, const TweenCallback& finish);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace kesh
