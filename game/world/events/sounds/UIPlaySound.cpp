/*
 * Plays the sound of audioId when a pointer goes down with the left button.
 */
#include "game/world/events/sounds/UIPlaySound.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void UIPlaySound::OnPointerDown(PointerEventData& e) {
    if (e.button == InputButton::Left) AudioSystem::PlayAudioWith(audioId);
}

}  // namespace kesh

KESH_TYPE(kesh::UIPlaySound) { KESH_FIELDS(kesh::UIPlaySound, audioId); }
