/*
 * Plays a looked-up clip on an assigned source some time after being enabled, and can stop it on
 * disable.
 */
#include "game/world/events/sounds/BgSoundCtrl.h"

#include "engine/audio/AudioClip.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void BgSoundCtrl::OnEnable() {
    Scheduler::Delay(delay, Ptr<Object>(this), [this] { PlayAudio(); });
}

void BgSoundCtrl::OnDisable() {
    if (stopOnDisable) StopAudio();
}

void BgSoundCtrl::PlayAudio() {
    // With no id or no source the call leaves everything as it was.
    if (audioId.empty() || !audioSource) return;
    // The clip is looked up on each call, so a changed audioId takes effect at the next play.
    audioSource->clip = Ptr<AudioClip>(AudioSystem::GetAudioWith(audioId));
    audioSource->loop = loop;
    audioSource->Play();
}

void BgSoundCtrl::StopAudio() {
    if (audioSource) audioSource->Stop();
}

}  // namespace kesh

KESH_TYPE(kesh::BgSoundCtrl) {
    using T = kesh::BgSoundCtrl;
    KESH_FIELDS(T, audioId, audioSource, delay, loop, stopOnDisable);
    t.Method("PlayAudio", &T::PlayAudio);
    t.Method("StopAudio", &T::StopAudio);
}
