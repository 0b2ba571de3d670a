/*
 * Plays audio ids on a source belonging to the scene object, asking AudioSystem only for the clip
 * or the id's listed volume. The background variant starts its sound when enabled and recomputes
 * the volume when a scroll or window rate arrives, while the loop variant starts through a delayed
 * call. Playback calls do nothing without a source, and stopping, pausing or seeking also needs a
 * clip. The sample at the end chains a music fade and its stop.
 */
#include "framework/media/audio/SceneAudioControl.h"

#include "engine/platform/Random.h"
#include "framework/data/SerializeManager.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh {

using Keshgame::SerializeManager;

void SceneAudioControl::PlayAudio() {
    if (audioId.empty() || !audioSource) return;
    AudioSystem* system = AudioSystem::Instance();
    // The clip is replaced even while the source plays, but Play is skipped then; without an
    // AudioSystem the clip becomes null.
    audioSource->clip = system ? system->GetAudioByAudioId(audioId) : nullptr;
    if (!audioSource->isPlaying()) audioSource->Play();
}

void SceneAudioControl::PlayAudio(bool loop) {
    PlayAudio();
    if (audioSource) audioSource->loop = loop;
}

void SceneAudioControl::PlayAudioOneShot() {
    if (audioId.empty() || !audioSource) return;
    AudioSystem* system = AudioSystem::Instance();
    if (AudioClip* clip = system ? system->GetAudioByAudioId(audioId) : nullptr) audioSource->PlayOneShot(clip, 1);
}

void SceneAudioControl::ReplayAudio() {
    // Stopping first matters, because PlayAudio does not call Play on a source that still reports
    // playing.
    if (audioSource && audioSource->isPlaying()) StopAudio();
    PlayAudio();
}

void SceneAudioControl::StopAudio() {
    if (HasClip()) audioSource->Stop();
}

void SceneAudioControl::PauseAudio() {
    if (HasClip()) audioSource->Pause();
}

void SceneAudioControl::UnPauseAudio() {
    if (HasClip()) audioSource->UnPause();
}

void SceneAudioControl::PlayFromRandomTime() {
    // Only the position moves; playback is not started here. For a 20-second clip the new time
    // lies between 0 and 20.
    if (HasClip()) audioSource->SetTime(Random::Shared().Range(0.0f, audioSource->clip->length()));
}

// ---- BgAudioControl ----

float BgAudioControl::RealVolume() const { return scrollRate * ratio * windowRate * SerializeManager::SoundVolume(); }

// Stores the new rate before recomputing, so the other factors keep their last values. With
// scrollRate 0.5, ratio 0.8, windowRate 0.5 and sound volume 1, the source gets 0.2.
void BgAudioControl::ScrollUpdateVolume(float volume) {
    scrollRate = volume;
    UpdateVolume();
}

void BgAudioControl::WindowUpdateVolume(float volume) {
    windowRate = volume;
    UpdateVolume();
}

void BgAudioControl::UpdateVolume() {
    if (audioSource) audioSource->volume = RealVolume();
}

void BgAudioControl::OnAwake() {
    AudioSystem* system = AudioSystem::Instance();
    const AudioParam* param = system ? system->GetAudioParam(audioId) : nullptr;
    ratio = param ? param->volume : 1;
    if (audioSource) audioSource->volume *= SerializeManager::SoundVolume();
}

void BgAudioControl::OnEnabled() {
    PlayAudio();
    if (isEnablePause) PauseAudio();
}

// ---- LoopAudioControl ----

void LoopAudioControl::OnEnabled() {
    // Drops a start still pending from an earlier enable, so quick toggling does not queue several
    // delayed plays.
    CancelInvoke("PlayAudio");
    Invoke("PlayAudio", delay);
    if (isEnablePause) PauseAudio();
}

// ---- ExampleAudioSystem ----

void ExampleAudioSystem::ClickStopBgm() {
    // StopBgm is passed on as the fade's finish callback, since calling it here would cut the
    // music before the one-second fade could be heard.
    if (AudioSystem* system = AudioSystem::Instance()) system->FadeOutBgm(1, TweenCallback(this, &ExampleAudioSystem::StopBgmAfterFade));
}

void ExampleAudioSystem::StopBgmAfterFade() {
    // The singleton is fetched again because this runs later, when it may already be destroyed.
    if (AudioSystem* system = AudioSystem::Instance()) system->StopBgm();
}

}  // namespace kesh

namespace {
// PlayAudio is overloaded, so this pointer's type selects the version without arguments for the
// registration below.
void (kesh::SceneAudioControl::*const playAudio)() = &kesh::SceneAudioControl::PlayAudio;
}

KESH_TYPE(kesh::SceneAudioControl) {
    using S = kesh::SceneAudioControl;
    KESH_FIELDS(S, audioSource, audioId, isEnablePause);
    t.Method("PlayAudio", playAudio);
    t.Method("PlayAudioOneShot", &S::PlayAudioOneShot);
    t.Method("ReplayAudio", &S::ReplayAudio);
    t.Method("StopAudio", &S::StopAudio);
    t.Method("PauseAudio", &S::PauseAudio);
    t.Method("UnPauseAudio", &S::UnPauseAudio);
    t.Method("PlayFromRandomTime", &S::PlayFromRandomTime);
}
KESH_TYPE(kesh::BgAudioControl) {
    using B = kesh::BgAudioControl;
    KESH_FIELDS(B, scrollRate, ratio, windowRate);
    t.Method("ScrollUpdateVolume", &B::ScrollUpdateVolume);
    t.Method("WindowUpdateVolume", &B::WindowUpdateVolume);
    t.Method("UpdateVolume", &B::UpdateVolume);
}
KESH_TYPE(kesh::LoopAudioControl) { KESH_FIELDS(kesh::LoopAudioControl, delay); }
KESH_TYPE(kesh::ExampleAudioSystem) {
    using E = kesh::ExampleAudioSystem;
    t.Method("ClickPlayBtn", &E::ClickPlayBtn);
    t.Method("ClickPlayBtn2", &E::ClickPlayBtn2);
    t.Method("ClickPlayBgm", &E::ClickPlayBgm);
    t.Method("ClickPlayBgm2", &E::ClickPlayBgm2);
    t.Method("ClickStopBgm", &E::ClickStopBgm);
}
