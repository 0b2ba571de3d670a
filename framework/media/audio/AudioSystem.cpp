/*
 * Resolves audio ids to clips and settings and plays them as effects or music through
 * AudioSourceControll. Awake publishes the component as the shared instance and fills two lookup
 * tables from the settings, one by audio id and one by material key, which later calls read.
 * Effects are scaled by the saved sound volume and split into long clips, played on a source as
 * its main clip, and one-shots. Music goes to named tracks; a change of music crossfades a
 * temporary track against the default one and swaps the two. Update and the low-memory event start
 * the clean-up of the effect pool.
 */
#include "framework/media/audio/AudioSystem.h"

#include "engine/core/Debug.h"
#include "engine/platform/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshManager.h"
#include "framework/data/SerializeManager.h"
#include "framework/media/audio/AudioFadeTween.h"
#include "framework/media/audio/AudioSourceControll.h"

namespace kesh {

using Keshgame::SerializeManager;

namespace {
const AudioParam& DefaultParam() {
    static const AudioParam param;
    return param;
}

std::vector<std::string> MaterialNames(const std::vector<AudioMaterialId>& ids) {
    std::vector<std::string> names;
    names.reserve(ids.size());
    for (AudioMaterialId id : ids) names.push_back(AudioExtra::NameOf(id));
    return names;
}
}  // namespace

AudioSystem* AudioSystem::Instance() {
    // OnDestroy sets the flag, so a late call gets null instead of a newly created object, and
    // callers have to check for that. Otherwise the object is made on first use, and its Awake
    // fills instance().
    if (!Engine::IsInitialised() || isDestroy()) return nullptr;
    if (!instance()) {
        GameObject* go = GameObject::Create(ObjectName);
        DontDestroyOnLoad(go);
        go->AddComponent<AudioSystem>();
    }
    return instance().get();
}

void AudioSystem::PlayAudioWith(const std::string& audioId) {
    if (AudioSystem* system = Instance()) system->PlayAudio(audioId);
}

void AudioSystem::PlayResAudioWith(const std::string& path, float volume) {
    if (AudioSystem* system = Instance()) system->PlayResAudio(path, volume);
}

AudioClip* AudioSystem::GetAudioWith(const std::string& audioId) {
    AudioSystem* system = Instance();
    return system ? system->GetAudioByAudioId(audioId) : nullptr;
}

void AudioSystem::Awake() {
    instance() = this;
    isDestroy() = false;
    audioParamsDic.clear();
    audioMaterialParams.clear();
    Internal_Reload();
    KeshManager::OnLowMemoryHandle() += Delegate<void()>(this, &AudioSystem::OnLowMemory);
}

void AudioSystem::OnDestroy() {
    isDestroy() = true;
    KeshManager::OnLowMemoryHandle() -= Delegate<void()>(this, &AudioSystem::OnLowMemory);
}

void AudioSystem::Internal_Reload() {
    audioParamsDic.clear();
    audioMaterialParams.clear();
    AudioSystemSetting* setting = AudioSetting();
    if (!setting) return;
    for (const AudioParam& param : setting->audioParams) {
        // emplace keeps the first entry of an id; a later duplicate is logged and dropped.
        if (!audioParamsDic.emplace(param.audioId, param).second) Debug::LogError("Audio键值重复：" + param.audioId);
    }
    for (const AudioMaterialParam& param : setting->audioMaterials) {
        std::string key = param.ID();
        if (!audioMaterialParams.emplace(key, param).second) Debug::LogError("AudioMaterial键值重复：" + key);
    }
}

void AudioSystem::Update() {
    // Reads the cached settings only: a missing asset switches the clean-up off without a log per frame.
    AudioSystemSetting* setting = AudioSystemSetting::Loaded();
    // A rate of zero or less turns the clean-up off and would otherwise reach the modulo below,
    // where zero is a division by zero. IsInit avoids creating the controller just to clean it.
    if (!setting || setting->gcFrameRate <= 0 || !AudioSourceControll::IsInit()) return;
    // With a gcFrameRate of 300 the clean-up runs on frames 300, 600 and so on.
    if (Time::frameCount() % setting->gcFrameRate != 0) return;
    AudioSourceControll::Instance().AutoGC(setting->maxAudioPool);
}

void AudioSystem::OnLowMemory() {
    // A limit of 0 destroys every idle effect source; sounding ones and the music tracks stay.
    if (AudioSourceControll::IsInit()) AudioSourceControll::Instance().AutoGC(0);
}

// ---- clips ----

const AudioParam* AudioSystem::GetAudioParam(const std::string& audioId) const {
    auto it = audioParamsDic.find(audioId);
    return it == audioParamsDic.end() ? nullptr : &it->second;
}

AudioClip* AudioSystem::GetAudioByAudioId(const std::string& audioId) {
    const AudioParam* param = GetAudioParam(audioId);
    if (!param) return nullptr;
    if (param->randomAudios.empty()) return GetAudioByDefaultPath(param->audioPath);
    // The main path takes part in the draw as well: audioPath plus two randomAudios makes three
    // candidates. The list is reused between calls, so it is cleared first.
    tempRandomList().clear();
    tempRandomList().push_back(param->audioPath);
    tempRandomList().insert(tempRandomList().end(), param->randomAudios.begin(), param->randomAudios.end());
    int pick = Random::Shared().Range(0, static_cast<int>(tempRandomList().size()));
    return GetAudioByDefaultPath(tempRandomList()[static_cast<size_t>(pick)]);
}

// Paths given here are relative to SoundResPath, while GetAudioByResPath takes the complete
// resource path.
AudioClip* AudioSystem::GetAudioByDefaultPath(const std::string& audioPath) { return GetAudioByResPath(SoundResPath + audioPath); }

AudioClip* AudioSystem::GetAudioByResPath(const std::string& resPath) {
    if (resPath.empty()) return nullptr;
    return Resources::Load<AudioClip>(resPath);
}

// ---- effects ----

void AudioSystem::PlayAudio(const std::string& audioId) {
    if (audioId.empty()) return;
    const AudioParam* param = GetAudioParam(audioId);
    if (!param) {
        Debug::LogWarning("[音效参数未初始化]:" + audioId);
        // The default only keeps the reads below valid: GetAudioByAudioId returns null for an
        // unknown id, so the call ends with the warning and no sound.
        param = &DefaultParam();
    }
    PlayAudio(GetAudioByAudioId(audioId), param->volume, param->pitch, false, param->isLongAudio);
}

float AudioSystem::PlayAndGetAudioLength(const std::string& audioId) {
    if (audioId.empty()) return 0;
    const AudioParam* param = GetAudioParam(audioId);
    if (!param) {
        Debug::LogWarning("[音效参数未初始化]:" + audioId);
        param = &DefaultParam();
    }
    // Fetched once and used for both playing and measuring, because a second lookup could draw a
    // different random clip with another length.
    AudioClip* clip = GetAudioByAudioId(audioId);
    PlayAudio(clip, param->volume, param->pitch, false, param->isLongAudio);
    return clip ? clip->length() : 0;
}

void AudioSystem::PlayAudio(AudioClip* clip, float volume, float pitch, bool loop, bool isLong) {
    // Without a clip nothing would sound; no source is taken for it.
    if (!clip) return;
    // A saved sound volume of 0.5 and a requested volume of 0.8 give 0.4. Long clips get this as
    // the source's volume, short ones as the one-shot scale; pitch and loop are passed on only for
    // long clips.
    float v = SerializeManager::SoundVolume() * volume;
    if (isLong)
        AudioSourceControll::Instance().PlaySound(clip, v, pitch, loop);
    else
        AudioSourceControll::Instance().PlayAudioOneShot(clip, v);
}

void AudioSystem::PlayResAudio(const std::string& path, float volume) {
    if (path.empty()) return;
    AudioClip* clip = GetAudioByResPath(path);
    if (!clip) return;
    // A bare path comes without an AudioParam, so the clip's own length decides; one of exactly
    // LongClipSeconds counts as short.
    PlayAudio(clip, volume, 1, false, clip->length() > LongClipSeconds);
}

void AudioSystem::StopAllAudios() {
    if (AudioSourceControll::IsInit()) AudioSourceControll::Instance().StopAllAudios();
}

// ---- materials ----

const AudioMaterialParam* AudioSystem::GetAudioMaterial(const std::vector<std::string>& materials) const {
    // The order of the materials does not matter, but the whole set must match the key that ID()
    // gave at reload: Wood alone does not find an entry stored under "Rock_Wood".
    auto it = audioMaterialParams.find(AudioExtra::CombineId(materials));
    return it == audioMaterialParams.end() ? nullptr : &it->second;
}

const AudioMaterialParam* AudioSystem::GetAudioMaterial(const std::vector<AudioMaterialId>& materials) const {
    return GetAudioMaterial(MaterialNames(materials));
}

std::string AudioSystem::GetAudioIdByMaterials(const std::vector<std::string>& materials) const {
    const AudioMaterialParam* param = GetAudioMaterial(materials);
    return param ? param->matchAudioId : std::string();
}

std::string AudioSystem::GetAudioIdByMaterials(const std::vector<AudioMaterialId>& materials) const {
    return GetAudioIdByMaterials(MaterialNames(materials));
}

// ---- music ----

void AudioSystem::PlayBgm(const std::string& audioId, bool isLoop) {
    if (audioId.empty()) return;
    AudioSourceControll::Instance().PlayMusic(DefaultBgmTrackName, GetAudioByAudioId(audioId), isLoop);
}

void AudioSystem::PlayResBgmTrack(const std::string& trackName, const std::string& resPath, bool isLoop) {
    if (resPath.empty()) return;
    // Unlike in PlayResAudio, the path is taken below SoundResPath. A failed load returns before
    // the track is touched, so whatever it is playing goes on.
    AudioClip* clip = GetAudioByDefaultPath(resPath);
    if (!clip) return;
    AudioSourceControll::Instance().PlayMusic(trackName, clip, isLoop);
}

void AudioSystem::FadeChangeBgm(const std::string& audioId, float duration, bool isLoop) {
    if (audioId.empty()) return;
    const AudioParam* param = GetAudioParam(audioId);
    if (!param) {
        Debug::LogWarning("[音效参数未初始化]:" + audioId);
        return;
    }
    float targetVolume = SerializeManager::MusicVolume() * param->volume;
    PlayResBgmTrack(TempBgmName, param->audioPath, isLoop);
    // Both fades look their source up by track name, so they must start before the swap. Each
    // tween then holds the source itself and keeps following it under its new name: the new music
    // rises from 0 while the old one falls to 0.
    FadeBgm(TempBgmName, duration, 0, targetVolume, {});
    // Stops whichever source carries the temporary name when the fade ends: after the swap
    // below, that is the old music.
    FadeOutBgm(duration, TweenCallback(this, &AudioSystem::StopTempBgm));
    // From here on the default name leads to the new music, so PauseBgm and StopBgm act on it even
    // while the old one is still fading.
    AudioSourceControll::Instance().SwapMusicSource(TempBgmName, DefaultBgmTrackName);
}

void AudioSystem::FadeBgm(const std::string& trackName, float duration, float fromVolume, float toVolume, const TweenCallback& finish) {
    AudioFadeTween::Start(GetBgmSource(trackName), duration, fromVolume, toVolume, finish);
}

void AudioSystem::FadeOutBgm(float duration, const TweenCallback& finish) {
    // GetBgmSource creates the track when needed, so the volume can be read without a null check.
    // Starting from the present volume avoids a jump.
    AudioSource* source = GetBgmSource();
    AudioFadeTween::Start(source, duration, source->volume, 0, finish);
}

void AudioSystem::FadeInBgm(float duration, const TweenCallback& finish) {
    FadeBgm(DefaultBgmTrackName, duration, 0, SerializeManager::MusicVolume(), finish);
}

void AudioSystem::PauseBgm() { PauseBgmTrack(DefaultBgmTrackName); }
void AudioSystem::ResumeBgm() { ResumeBgmTrack(DefaultBgmTrackName); }
void AudioSystem::StopBgm() { StopBgmTrack(DefaultBgmTrackName); }
void AudioSystem::MuteBgm(bool mute) { MuteBgmTrack(DefaultBgmTrackName, mute); }
// Pausing, resuming, stopping and muting do nothing for a track that was never created, whereas
// GetBgmSource creates it.
void AudioSystem::PauseBgmTrack(const std::string& trackName) { AudioSourceControll::Instance().PauseMusic(trackName); }
void AudioSystem::ResumeBgmTrack(const std::string& trackName) { AudioSourceControll::Instance().ResumeMusic(trackName); }
void AudioSystem::StopBgmTrack(const std::string& trackName) { AudioSourceControll::Instance().StopMusic(trackName); }
void AudioSystem::MuteBgmTrack(const std::string& trackName, bool mute) { AudioSourceControll::Instance().MuteMusic(trackName, mute); }
void AudioSystem::PauseAllBgm() { AudioSourceControll::Instance().PauseAllMusic(); }
void AudioSystem::ResumeAllBgm() { AudioSourceControll::Instance().ResumeAllMusic(); }
void AudioSystem::StopAllBgm() { AudioSourceControll::Instance().StopAllMusic(); }
void AudioSystem::MuteAllBgm(bool mute) { AudioSourceControll::Instance().MuteAllMusic(mute); }

AudioSource* AudioSystem::GetBgmSource(const std::string& key) { return AudioSourceControll::Instance().GetOrCreateMusicSource(key); }
AudioSource* AudioSystem::GetBgmSource() { return GetBgmSource(DefaultBgmTrackName); }

}  // namespace kesh

KESH_TYPE(kesh::AudioSystem) {
    using A = kesh::AudioSystem;
    // Each method registered by name here takes no argument.
    t.Method("StopAllAudios", &A::StopAllAudios);
    t.Method("PauseBgm", &A::PauseBgm);
    t.Method("ResumeBgm", &A::ResumeBgm);
    t.Method("StopBgm", &A::StopBgm);
    t.Method("PauseAllBgm", &A::PauseAllBgm);
    t.Method("ResumeAllBgm", &A::ResumeAllBgm);
    t.Method("StopAllBgm", &A::StopAllBgm);
}
