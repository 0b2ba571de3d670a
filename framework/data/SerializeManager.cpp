/*
 * Reads and writes player settings through SaveDataManager::Global, looked up anew on each access.
 * Only the two volumes are cached, with a negative number meaning unread; the other settings go to
 * the store each time and so follow a replaced store without help. SaveDataManager calls
 * CleanCache when the store behind Global changes.
 */
#include "framework/data/SerializeManager.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/data/SaveDataManager.h"

namespace Keshgame {

float SerializeManager::ReadVolume(float& cache, const char* key) {
    // With nothing stored, a cache of -1 becomes 1, full value. A stored 0 counts as read, because
    // only negative numbers trigger a lookup.
    if (cache < 0) cache = SaveDataManager::Global().GetFloat(key, 1);
    return cache;
}

void SerializeManager::WriteVolume(float& cache, const char* key, float value, const VolumeChanged& changed) {
    // An unread cache is -1, so setting 0.5 first writes and announces it, and setting 0.5 again
    // does nothing.
    if (value == cache) return;
    // Set before the event fires, so a listener that reads the volume back gets the new value.
    cache = value;
    SaveDataManager::Global().SetFloat(key, value);
    changed();
}

float SerializeManager::SoundVolume() { return ReadVolume(soundVolume(), SoundVolumeKey); }
void SerializeManager::SoundVolume(float value) { WriteVolume(soundVolume(), SoundVolumeKey, value, On_SoundVolumeChanged()); }
float SerializeManager::MusicVolume() { return ReadVolume(musicVolume(), MusicVolumeKey); }
void SerializeManager::MusicVolume(float value) { WriteVolume(musicVolume(), MusicVolumeKey, value, On_MusicVolumeChanged()); }

kesh::LanguageId SerializeManager::Language() { return SaveDataManager::Global().GetEnum(LanguageKey, kesh::LanguageId::None); }

void SerializeManager::Language(kesh::LanguageId value) {
    kesh::LocalizationManager::ChangeLanguage(value);
    SaveDataManager::Global().SetEnum(LanguageKey, value);
}

int SerializeManager::HintTipType() { return SaveDataManager::Global().GetInt(HintTipTypeKey, 1); }
void SerializeManager::HintTipType(int value) { SaveDataManager::Global().SetInt(HintTipTypeKey, value); }
int SerializeManager::DiaplayMode() { return SaveDataManager::Global().GetInt(DiaplayModeKey, 0); }
void SerializeManager::DiaplayMode(int value) { SaveDataManager::Global().SetInt(DiaplayModeKey, value); }
int SerializeManager::GameOver() { return SaveDataManager::Global().GetInt(GameOverKey, 0); }
void SerializeManager::GameOver(int value) { SaveDataManager::Global().SetInt(GameOverKey, value); }
// The default is returned but not written, so HasKey stays unaffected by reading.
std::string SerializeManager::ChapterSlotId() { return SaveDataManager::Global().GetString(ChapterSlotIdKey, "C1S1"); }
void SerializeManager::ChapterSlotId(const std::string& value) { SaveDataManager::Global().SetString(ChapterSlotIdKey, value); }

void SerializeManager::CleanCache() {
    // No change event is raised; the next read fetches the volume from the current Global store.
    soundVolume() = -1;
    musicVolume() = -1;
}

}  // namespace Keshgame
