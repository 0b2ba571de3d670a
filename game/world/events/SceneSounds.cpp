/*
 * Turns object and pointer callbacks into calls on the audio system or on an AudioSource. Effects
 * go to AudioSystem by audioId, while the background loop and the listener work on a source they
 * hold. Delays run through Scheduler::Delay or through Invoke, which takes a method name as a
 * string, so the names registered at the end must match those strings. The listener polls its
 * source every frame and keeps flags between frames.
 */
#include "game/world/events/SceneSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "framework/media/audio/AudioSourceControll.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void ClickSoundPlay::OnClickHandle(PointerEventData&) {
    if (_busy) return;
    _busy = true;
    AudioSystem* system = AudioSystem::Instance();
    // The returned length becomes the delay of NotBusy: a sound of 1.5 seconds takes clicks again
    // after 1.5 seconds.
    const float length = system ? system->PlayAndGetAudioLength(audioId) : 0;
    if (length > 0) Invoke("NotBusy", length);
}

void PlaySound::Play() {
    // Delays do not add up: entries with 1 and 3 sound 1 and 3 seconds after this call, not 1 and
    // 4.
    for (const SoundData& entry : datas) Play(entry.delay, entry.audioId);
}

void PlaySound::Play(float delay, const std::string& audioId) {
    // Counted on the frame loop from now; dropped with this component.
    Scheduler::Delay(delay, Ptr<Object>(this), [audioId] { AudioSystem::PlayAudioWith(audioId); });
}

void PlaySoundOnEnable::Play() { AudioSystem::PlayAudioWith(audioId); }

void BgSoundCtrl::OnEnable() {
    Scheduler::Delay(delay, Ptr<Object>(this), [this] { PlayAudio(); });
}

void BgSoundCtrl::OnDisable() {
    if (stopOnDisable) StopAudio();
}

void BgSoundCtrl::PlayAudio() {
    if (audioId.empty() || !audioSource) return;
    audioSource->clip = Ptr<AudioClip>(AudioSystem::GetAudioWith(audioId));
    audioSource->loop = loop;
    audioSource->Play();
}

void BgSoundCtrl::StopAudio() {
    if (audioSource) audioSource->Stop();
}

void StopSound::OnDestroy() {
    // Without the effect pool nothing is sounding, and the audio system is not made for nothing.
    if (!AudioSourceControll::IsInit()) return;
    if (AudioSystem* system = AudioSystem::Instance()) system->StopAllAudios();
}

void UIPlaySound::OnPointerDown(PointerEventData& e) {
    if (e.button == InputButton::Left) AudioSystem::PlayAudioWith(audioId);
}

void UIPointDownSound::OnPointerDown(PointerEventData&) { AudioSystem::PlayAudioWith(audioId); }

void AudioEventListener::Start() { _audio = Ptr<AudioSource>(GetComponent<AudioSource>()); }

void AudioEventListener::Update() {
    if (!_audio || !_audio->isPlaying() || !_audio->clip) return;
    // A listener may destroy this component, so its life is tested through this handle before
    // members are used again.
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
    // Fires on the first frame at or past eventTime. With eventTime 1.5, frames at 1.49, 1.52 and
    // 1.55 fire once, at 1.52; a loop back to 0.1 arms it again.
    if (time >= eventTime && !isEventOver) {
        isEventOver = true;
        onPlayOnTime.Invoke();
    } else if (time < eventTime) {
        isEventOver = false;
    }
}

void AudioEventListener::PlayAudio(AudioClip* clip, std::function<void()> done, bool loop) {
    // PlayAudio may be called before Start has fetched the source.
    if (!_audio) _audio = Ptr<AudioSource>(GetComponent<AudioSource>());
    if (!_audio || !clip) return;
    _audio->clip = Ptr<AudioClip>(clip);
    _audio->loop = loop;
    _audio->Play();
    StartCoroutine(CallAfter(clip->length(), std::move(done)));
}

// Takes its parameters by value because it resumes after the caller has returned. It waits on time
// alone, so stopping the source early leaves the callback still due.
Routine AudioEventListener::CallAfter(float seconds, std::function<void()> done) {
    co_await WaitForSeconds{seconds};
    if (done) done();
}

}  // namespace kesh

KESH_TYPE(kesh::ClickSoundPlay) {
    KESH_FIELDS(kesh::ClickSoundPlay, audioId);
    t.Method("NotBusy", &kesh::ClickSoundPlay::NotBusy);
}
KESH_TYPE(kesh::SoundData) { KESH_FIELDS(kesh::SoundData, audioId, delay); }
KESH_TYPE(kesh::PlaySound) {
    KESH_FIELDS(kesh::PlaySound, datas);
    // Play is overloaded; the lambda picks the form without arguments.
    t.MethodFn("Play", kesh::ArgKind::None, [](kesh::PlaySound& s, const kesh::MethodArg&) { s.Play(); });
}
KESH_TYPE(kesh::PlaySoundOnEnable) {
    KESH_FIELDS(kesh::PlaySoundOnEnable, audioId, delay);
    t.Method("Play", &kesh::PlaySoundOnEnable::Play);
}
KESH_TYPE(kesh::BgSoundCtrl) {
    using T = kesh::BgSoundCtrl;
    KESH_FIELDS(T, audioId, audioSource, delay, loop, stopOnDisable);
    t.Method("PlayAudio", &T::PlayAudio);
    t.Method("StopAudio", &T::StopAudio);
}
KESH_TYPE(kesh::StopSound) {}
KESH_TYPE(kesh::UIPlaySound) { KESH_FIELDS(kesh::UIPlaySound, audioId); }
KESH_TYPE(kesh::UIPointDownSound) { KESH_FIELDS(kesh::UIPointDownSound, audioId); }
KESH_TYPE(kesh::AudioEventListener) {
    using T = kesh::AudioEventListener;
    KESH_FIELDS(T, onPlayStart, onPlayEnd, eventTime, onPlayOnTime);
}
