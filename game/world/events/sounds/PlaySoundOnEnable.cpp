/*
 * Plays the sound of audioId when the delayed call made on enable comes due.
 */
#include "game/world/events/sounds/PlaySoundOnEnable.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void PlaySoundOnEnable::Play() { AudioSystem::PlayAudioWith(audioId); }

}  // namespace kesh

KESH_TYPE(kesh::PlaySoundOnEnable) {
    KESH_FIELDS(kesh::PlaySoundOnEnable, audioId, delay);
    // OnEnable schedules the method by this name.
    t.Method("Play", &kesh::PlaySoundOnEnable::Play);
}
