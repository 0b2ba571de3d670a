#pragma once
// AudioSystem: the audio singleton on the persistent object "_AudioSystem_". It resolves audio
// ids through AudioSystemSetting to clips under "Audios/", plays effects through the source pool
// of AudioSourceControll (long sounds on a source of their own, short ones as one-shots), plays,
// fades and cross-fades the music tracks, and cleans up idle effect sources every gcFrameRate-th
// frame and on low memory.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "framework/media/audio/AudioExtra.h"
#include "framework/media/audio/AudioSystemSetting.h"
#include "framework/tween/FinishedCallbackList.h"

namespace kesh {

class AudioSystem : public MonoBehaviour {
    KESH_OBJECT(AudioSystem, MonoBehaviour)
public:
    static constexpr const char* SoundFolderPath = "Assets/Game/Resources/Audios/";
    static constexpr const char* SoundResPath = "Audios/";
    static constexpr const char* DefaultBgmTrackName = "DefaultBgmTrackName";
    static constexpr const char* TempBgmName = "Temp_Bgm";
    static constexpr const char* ObjectName = "_AudioSystem_";
    // Clips longer than this (seconds) play as long sounds through PlayResAudio.
    static constexpr float LongClipSeconds = 5;

    std::map<std::string, AudioParam> audioParamsDic;
    std::map<std::string, AudioMaterialParam> audioMaterialParams;

    // The singleton, created on first use; none outside an engine run or once it was destroyed.
    static AudioSystem* Instance();
    static bool IsDestroy() { return isDestroy(); }
    static void PlayAudioWith(const std::string& audioId);
    static void PlayResAudioWith(const std::string& path, float volume);
    static AudioClip* GetAudioWith(const std::string& audioId);

    AudioSystemSetting* AudioSetting() const { return AudioSystemSetting::Instance(); }
    // Fills the id and material tables from the settings (first entry wins).
    void Internal_Reload();

    // ---- clips ----
    const AudioParam* GetAudioParam(const std::string& audioId) const;
    AudioClip* GetAudioByAudioId(const std::string& audioId);
    AudioClip* GetAudioByDefaultPath(const std::string& audioPath);
    AudioClip* GetAudioByResPath(const std::string& resPath);

    // ---- effects ----
    void PlayAudio(const std::string& audioId);
    float PlayAndGetAudioLength(const std::string& audioId);
    void PlayAudio(AudioClip* clip, float volume, float pitch, bool loop, bool isLong);
    void PlayAudio(AudioClip* clip, float volume) { PlayAudio(clip, volume, 1, false, false); }
    // The path is used as given, without "Audios/".
    void PlayResAudio(const std::string& path, float volume);
    void StopAllAudios();

    // ---- materials ----
    const AudioMaterialParam* GetAudioMaterial(const std::vector<std::string>& materials) const;
    const AudioMaterialParam* GetAudioMaterial(const std::vector<AudioMaterialId>& materials) const;
    std::string GetAudioIdByMaterials(const std::vector<std::string>& materials) const;
    std::string GetAudioIdByMaterials(const std::vector<AudioMaterialId>& materials) const;

    // ---- music ----
    void PlayBgm(const std::string& audioId, bool isLoop);
    void PlayResBgmTrack(const std::string& trackName, const std::string& resPath, bool isLoop);
    // Cross-fades the default track to the id's music through the track "Temp_Bgm".
    void FadeChangeBgm(const std::string& audioId, float duration, bool isLoop);
    void FadeBgm(const std::string& trackName, float duration, float fromVolume, float toVolume, const TweenCallback& finish);
    void FadeOutBgm(float duration, const TweenCallback& finish);
    void FadeInBgm(float duration, const TweenCallback& finish);
    void PauseBgm();
    void ResumeBgm();
    void StopBgm();
    void MuteBgm(bool mute);
    void PauseBgmTrack(const std::string& trackName);
    void ResumeBgmTrack(const std::string& trackName);
    void StopBgmTrack(const std::string& trackName);
    void MuteBgmTrack(const std::string& trackName, bool mute);
    void PauseAllBgm();
    void ResumeAllBgm();
    void StopAllBgm();
    void MuteAllBgm(bool mute);
    AudioSource* GetBgmSource(const std::string& key);
    AudioSource* GetBgmSource();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLowMemory();
    void StopTempBgm() { StopBgmTrack(TempBgmName); }

    static Ptr<AudioSystem>& instance() { return Run().instance; }
    static bool& isDestroy() { return Run().isDestroy; }
    static std::vector<std::string>& tempRandomList() { return Run().tempRandomList; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<AudioSystem> instance;
        bool isDestroy = false;
        std::vector<std::string> tempRandomList;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
