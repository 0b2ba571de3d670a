/*
 * Watches an audio source each frame and calls listeners at the start, near the end and at a
 * chosen time of the clip.
 */
#include "game/world/events/sounds/AudioEventListener.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "framework/media/audio/AudioSourceControll.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void AudioEventListener::Start() { _audio = Ptr<AudioSource>(GetComponent<AudioSource>()); }

void AudioEventListener::Update() {
    if (!_audio || !_audio->isPlaying() || !_audio->clip) return;
    // A listener may destroy this component or its source, so both are checked again before
    // further use.
    Ptr<AudioEventListener> self(this);
    const float time = _audio->time();
    if (time >= 0 && !isStartOver) {
        isStartOver = true;
        onPlayStart.Invoke();
        if (!self || !_audio) return;
    }
    const float left = _audio->clip->length() - time;
    if (left <= EndWindow && !isEndOver) {
        isEndOver = true;
        onPlayEnd.Invoke();
        if (!self) return;
    } else if (left > EndRearm) {
        isEndOver = false;
    }
    // With eventTime 2 this fires once at 2 seconds or later, and is armed again when playback
    // drops below 2, as on a loop.
    if (time >= eventTime && !isEventOver) {
        isEventOver = true;
        onPlayOnTime.Invoke();
    } else if (time < eventTime) {
        isEventOver = false;
    }
}

void AudioEventListener::PlayAudio(AudioClip* clip, std::function<void()> done, bool loop) {
    // The call may come before Start has found the source. Without a source or clip, `done` is not
    // called.
    if (!_audio) _audio = Ptr<AudioSource>(GetComponent<AudioSource>());
    if (!_audio || !clip) return;
    _audio->clip = Ptr<AudioClip>(clip);
    _audio->loop = loop;
    _audio->Play();
    StartCoroutine(CallAfter(clip->length(), std::move(done)));
}

// The callback is taken by value so that the coroutine owns it through the wait.
Routine AudioEventListener::CallAfter(float seconds, std::function<void()> done) {
    co_await WaitForSeconds{seconds};
    if (done) done();
}

}  // namespace kesh

KESH_TYPE(kesh::AudioEventListener) {
    using T = kesh::AudioEventListener;
    KESH_FIELDS(T, onPlayStart, onPlayEnd, eventTime, onPlayOnTime);
}
