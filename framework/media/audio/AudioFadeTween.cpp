/*
 * Drives an audio source's volume along a tween: Start sets the tween up on the source's object,
 * and OnUpdate then writes the interpolated volume.
 */
#include "framework/media/audio/AudioFadeTween.h"

namespace kesh {

AudioFadeTween* AudioFadeTween::Start(AudioSource* source, float duration, float fromVolume, float toVolume, const TweenCallback& finish) {
    if (!source) return nullptr;
    auto* tween = KeshTweener::Begin<AudioFadeTween>(source->gameObject(), duration);
    if (!tween) return nullptr;
    tween->source = source;
    tween->from = fromVolume;
    tween->to = toVolume;
    tween->SetAutoKill(true);
    if (finish) tween->SetOnFinished(finish);
    source->volume = fromVolume;
    return tween;
}

void AudioFadeTween::OnUpdate(float factor, bool) {
    // Linear: going from 0.2 to 1, factor 0.5 gives 0.6. A source destroyed during the fade is
    // skipped.
    if (source) source->volume = from + (to - from) * factor;
}

}  // namespace kesh

KESH_TYPE(kesh::AudioFadeTween) { KESH_FIELDS(kesh::AudioFadeTween, from, to); }
