/*
 * Plays a sound on a click and drops further clicks until NotBusy, scheduled for the sound's
 * length, clears the flag.
 */
#include "game/world/events/sounds/ClickSoundPlay.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void ClickSoundPlay::OnClickHandle(PointerEventData&) {
    if (_busy) return;
    _busy = true;
    AudioSystem* system = AudioSystem::Instance();
    const float length = system ? system->PlayAndGetAudioLength(audioId) : 0;
    if (length > 0) Invoke("NotBusy", length);
}

}  // namespace kesh

KESH_TYPE(kesh::ClickSoundPlay) {
    KESH_FIELDS(kesh::ClickSoundPlay, audioId);
    // The name must match the string given to Invoke.
    t.Method("NotBusy", &kesh::ClickSoundPlay::NotBusy);
}
