/*
 * Keeps an AudioSource's volume in line with the player's settings. The source is muted on waking
 * and stays so until the first update after start. While the component is enabled, a change event
 * leads to UpdateVolume, and the derived classes choose which event and which volume apply.
 */
#include "framework/media/VolumeAdaption.h"

#include "framework/media/PlayerVolumes.h"

namespace kesh {

void VolumeAdaption::OnAwake() {
    music = GetComponent<AudioSource>();
    // Keeps the source silent until its volume has been worked out.
    if (music) music->mute = true;
}

void VolumeAdaption::OnStart() { UpdateVolume(); }

void VolumeAdaption::OnEnabled() {
    AddListener();
    // Catches up with changes missed while disabled. Before start this does nothing, and OnStart
    // makes the first update instead.
    UpdateVolume();
}

void VolumeAdaption::OnDisabled() { RemoveListener(); }

void VolumeAdaption::UpdateVolume() {
    if (!isStarted || !music) return;
    music->mute = false;
    music->volume = RealVolume();
}

float VolumeAdaption::RealVolume() const { return Volume() * ratio * PlayerVolumes::SoundVolume(); }

void MusicVolumeAdaption::AddListener() {
    PlayerVolumes::On_MusicVolumeChanged += Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
void MusicVolumeAdaption::RemoveListener() {
    // Built from the same base pointer and method as in AddListener, so that the removal matches
    // the delegate added there.
    PlayerVolumes::On_MusicVolumeChanged -= Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
float MusicVolumeAdaption::Volume() const { return PlayerVolumes::MusicVolume(); }

void SoundVolumeAdaption::AddListener() {
    PlayerVolumes::On_SoundVolumeChanged += Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
void SoundVolumeAdaption::RemoveListener() {
    PlayerVolumes::On_SoundVolumeChanged -= Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
float SoundVolumeAdaption::Volume() const { return PlayerVolumes::SoundVolume(); }

}  // namespace kesh

KESH_TYPE(kesh::VolumeAdaption) {
    t.Field("ratio", &kesh::VolumeAdaption::ratio);
    t.Method("UpdateVolume", &kesh::VolumeAdaption::UpdateVolume);
}
KESH_TYPE(kesh::MusicVolumeAdaption) {}
KESH_TYPE(kesh::SoundVolumeAdaption) {}
