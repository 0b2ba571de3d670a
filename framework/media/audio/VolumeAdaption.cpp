/*
 * Keeps a source's volume in step with the player's settings. The base class mutes the source on
 * creation and applies the product of volume and ratio once started; the variants supply the
 * volume and the event that triggers UpdateVolume. Enabling subscribes and disabling unsubscribes.
 */
#include "framework/media/audio/VolumeAdaption.h"

#include "framework/data/SerializeManager.h"

namespace kesh {

using Keshgame::SerializeManager;

void VolumeAdaption::OnAwake() {
    music = GetComponent<AudioSource>();
    if (music) music->mute = true;
}

void VolumeAdaption::OnStart() { UpdateVolume(); }

void VolumeAdaption::OnEnabled() {
    AddListener();
    // Changes made while disabled raised no update here, so the current volume is fetched again on
    // enabling.
    UpdateVolume();
}

void VolumeAdaption::OnDisabled() { RemoveListener(); }

void VolumeAdaption::UpdateVolume() {
    if (!isStarted || !music) return;
    music->mute = false;
    music->volume = RealVolume();
}

// For example, Volume 0.5, ratio 0.8 and sound volume 0.5 give 0.2.
float VolumeAdaption::RealVolume() const { return Volume() * ratio * SerializeManager::SoundVolume(); }

void MusicVolumeAdaption::AddListener() {
    SerializeManager::On_MusicVolumeChanged() += Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
void MusicVolumeAdaption::RemoveListener() {
    // Removal needs a delegate equal to the added one, so both are built from the same base
    // pointer and method.
    SerializeManager::On_MusicVolumeChanged() -= Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
float MusicVolumeAdaption::Volume() const { return SerializeManager::MusicVolume(); }

void SoundVolumeAdaption::AddListener() {
    SerializeManager::On_SoundVolumeChanged() += Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
void SoundVolumeAdaption::RemoveListener() {
    SerializeManager::On_SoundVolumeChanged() -= Delegate<void()>(static_cast<VolumeAdaption*>(this), &VolumeAdaption::UpdateVolume);
}
float SoundVolumeAdaption::Volume() const { return SerializeManager::SoundVolume(); }

}  // namespace kesh

KESH_TYPE(kesh::VolumeAdaption) {
    KESH_FIELDS(kesh::VolumeAdaption, ratio);
    t.Method("UpdateVolume", &kesh::VolumeAdaption::UpdateVolume);
}
KESH_TYPE(kesh::MusicVolumeAdaption) {}
KESH_TYPE(kesh::SoundVolumeAdaption) {}
