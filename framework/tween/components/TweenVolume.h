#pragma once
// TweenVolume: tweens the volume of its own audio source and keeps the source enabled only while
// it can be heard (volume above 0.01).

#include "engine/audio/AudioSource.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenVolume : public ValueTween<TweenVolume, float> {
    KESH_OBJECT(TweenVolume, KeshTweener)
public:
    TweenVolume() : ValueTween(1) {}
    Ptr<AudioSource> mSource;

    // The source; without one the error is logged and the tween disables itself.
    AudioSource* audioSource();
    // 0 without a source.
    float value();
    void SetValue(float v);

    // Also enables and starts the source when the target volume is above 0; a zero duration does
    // not land at once.
    static TweenVolume* Begin(GameObject* go, float duration, float targetVolume);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace kesh
