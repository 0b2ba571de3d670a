#pragma once
// SerializeManager: the typed facade of the player settings kept in the Global store: sound and
// music volume (cached, with change events), language, hint mode, display mode, a game-over flag
// and the current chapter slot.

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/core/localisation/LanguageId.h"

namespace Keshgame {

class SerializeManager {
public:
    using VolumeChanged = kesh::Event<void()>;

    static VolumeChanged& On_SoundVolumeChanged() { return Run().On_SoundVolumeChanged; }
    static VolumeChanged& On_MusicVolumeChanged() { return Run().On_MusicVolumeChanged; }

    static constexpr const char* SoundVolumeKey = "SoundVolume";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* LanguageKey = "Current_Language";
    static constexpr const char* HintTipTypeKey = "HintTipType";
    static constexpr const char* DiaplayModeKey = "DiaplayMode";
    static constexpr const char* GameOverKey = "GameOver";
    static constexpr const char* ChapterSlotIdKey = "ChapterSlotId";

    // Volumes are read from the store once and then served from the cache until CleanCache.
    static float SoundVolume();
    // Written and announced only when the value differs from the cache.
    static void SoundVolume(float value);
    static float MusicVolume();
    static void MusicVolume(float value);

    static kesh::LanguageId Language();
    // Switches the shown language first, then stores it.
    static void Language(kesh::LanguageId value);

    static int HintTipType();
    static void HintTipType(int value);
    static int DiaplayMode();
    static void DiaplayMode(int value);
    static int GameOver();
    static void GameOver(int value);
    static std::string ChapterSlotId();
    static void ChapterSlotId(const std::string& value);

    static void CleanCache();

private:
    static float ReadVolume(float& cache, const char* key);
    static void WriteVolume(float& cache, const char* key, float value, const VolumeChanged& changed);

    // -1: not read yet.
    static float& soundVolume() { return Run().soundVolume; }
    static float& musicVolume() { return Run().musicVolume; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        VolumeChanged On_SoundVolumeChanged;
        VolumeChanged On_MusicVolumeChanged;
        float soundVolume = -1;
        float musicVolume = -1;
    };
    static RunData& Run() { return kesh::RunState::Get<RunData>(); }
};

}  // namespace Keshgame
