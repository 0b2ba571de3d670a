/*
 * Owns the audio sources for effects and music, held on or under one object that survives scene
 * loads. An effect request borrows an idle source from the pool, or adds one, and plays either as
 * the source's main clip or as a one-shot. AutoGC later trims the pool and releases the clips of
 * the idle sources it keeps. Music is kept apart in a map from track name to source: playing a
 * track creates its source on first use, while stopping, pausing, resuming and muting leave an
 * unknown name alone.
 */
#include "framework/media/audio/AudioSourceControll.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "framework/media/audio/VolumeAdaption.h"

namespace kesh {

namespace {
constexpr int EffectPriority = 50;
}  // namespace

AudioSourceControll& AudioSourceControll::Instance() {
    if (!instance()) {
        instance().reset(new AudioSourceControll());
        instance()->Init();
    }
    return *instance();
}

void AudioSourceControll::Init() {
    // Both source-creating methods call this again before they use the carrier, so a carrier that
    // has gone is replaced and an existing one is left as it is.
    if (carrier) return;
    carrier = GameObject::Create(CarrierName);
    DontDestroyOnLoad(carrier.get());
}

// ---- effects ----

bool AudioSourceControll::IsIdle(const AudioSource* source) {
    // A one-shot still sounding keeps its source busy, so the clean-up never cuts it off.
    return !source->isPlaying() && source->OneShotCount() == 0;
}

AudioSource* AudioSourceControll::GetOrCreateSource() {
    // Walks back from the newest entry; testing before the decrement lets the unsigned index stop
    // after 0. Destroyed entries read null and are skipped.
    for (size_t i = audioSources.size(); i-- > 0;) {
        AudioSource* source = audioSources[i].get();
        if (source && IsIdle(source)) return source;
    }
    Init();
    auto* source = carrier->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    audioSources.emplace_back(source);
    return source;
}

AudioSource* AudioSourceControll::PlaySound(AudioClip* clip, float volume, float pitch, bool loop) {
    AudioSource* source = GetOrCreateSource();
    // Passing the new clip keeps its data loaded when the source already holds that same clip.
    CleanMemory(source, clip);
    source->priority = EffectPriority;
    source->pitch = pitch;
    source->clip = clip;
    source->loop = loop;
    source->volume = volume;
    source->Play();
    return source;
}

void AudioSourceControll::PlayAudioOneShot(AudioClip* clip, float volume) {
    AudioSource* source = GetOrCreateSource();
    // A source last used by PlaySound may still carry that call's pitch, volume and loop, so they
    // are reset; the requested volume goes to PlayOneShot instead.
    source->pitch = 1;
    source->volume = 1;
    source->loop = false;
    source->PlayOneShot(clip, volume);
}

void AudioSourceControll::StopAllAudios() {
    for (const auto& source : audioSources)
        if (source && (source->isPlaying() || source->OneShotCount() > 0)) source->Stop();
}

bool AudioSourceControll::CleanMemory(AudioSource* source, AudioClip* nextClip) {
    if (!source || !source->clip || source->clip.get() == nextClip) return false;
    source->clip->UnloadAudioData();
    source->clip = nullptr;
    return true;
}

void AudioSourceControll::DestroyAudioSource(AudioSource* source) {
    if (!source) return;
    CleanMemory(source);
    Destroy(source);
}

void AudioSourceControll::AutoGC(int maxPool) {
    if (audioSources.empty()) return;
    // Null entries have to go first because IsIdle dereferences its argument.
    std::erase_if(audioSources, [](const Ptr<AudioSource>& s) { return !s; });
    std::vector<AudioSource*> idle;
    for (const auto& source : audioSources)
        if (IsIdle(source.get())) idle.push_back(source.get());

    bool freed = false;
    size_t keep = static_cast<size_t>(std::max(0, maxPool));
    if (idle.size() > keep) {
        // The idle list is in creation order: with five idle sources and maxPool 2, entries 2 to 4
        // are destroyed while 0 and 1 stay. Busy sources do not count towards the limit.
        for (size_t i = keep; i < idle.size(); ++i) {
            AudioSource* source = idle[i];
            // The entry leaves the pool before the source is destroyed, so GetOrCreateSource
            // cannot hand it out again.
            std::erase_if(audioSources, [source](const Ptr<AudioSource>& s) { return s.get() == source; });
            DestroyAudioSource(source);
        }
        idle.resize(keep);
        freed = true;
    }
    // CleanMemory has to stand left of the ||; otherwise the first release would short-circuit the
    // remaining ones.
    for (AudioSource* source : idle) freed = CleanMemory(source) || freed;
    if (freed) Resources::UnloadUnusedAssets();
}

// ---- music tracks ----

AudioSource* AudioSourceControll::FindMusic(const std::string& name) const {
    auto it = bgmSources.find(name);
    return it == bgmSources.end() ? nullptr : it->second.get();
}

AudioSource* AudioSourceControll::GetOrCreateMusicSource(const std::string& name) {
    if (AudioSource* existing = FindMusic(name)) return existing;
    Init();
    GameObject* go = GameObject::Create(name, carrier->transform());
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = true;
    source->loop = true;
    source->priority = 128;
    source->panStereo = 0;
    go->AddComponent<MusicVolumeAdaption>();
    bgmSources[name] = source;
    return source;
}

bool AudioSourceControll::HasMusicSource(const std::string& name) const { return FindMusic(name) != nullptr; }

void AudioSourceControll::PlayMusic(const std::string& name, AudioClip* clip, bool isLoop) {
    AudioSource* source = GetOrCreateMusicSource(name);
    // Asking for the clip a track already holds changes nothing. StopMusic clears the clip, so the
    // same music can be started again afterwards.
    if (source->clip.get() == clip) return;
    if (auto* adaption = source->gameObject()->GetComponent<MusicVolumeAdaption>()) adaption->UpdateVolume();
    source->clip = clip;
    source->loop = isLoop;
    source->Play();
}

void AudioSourceControll::StopMusic(const std::string& name) {
    AudioSource* source = FindMusic(name);
    if (!source) return;
    source->Stop();
    source->clip = nullptr;
}

void AudioSourceControll::PauseMusic(const std::string& name) {
    if (AudioSource* source = FindMusic(name)) source->Pause();
}

void AudioSourceControll::ResumeMusic(const std::string& name) {
    if (AudioSource* source = FindMusic(name)) source->UnPause();
}

void AudioSourceControll::MuteMusic(const std::string& name, bool mute) {
    if (AudioSource* source = FindMusic(name)) source->mute = mute;
}

void AudioSourceControll::SwapMusicSource(const std::string& fromName, const std::string& toName) {
    AudioSource* from = GetOrCreateMusicSource(fromName);
    AudioSource* to = GetOrCreateMusicSource(toName);
    // Playback is not touched, only the names move: later calls for toName reach the source that
    // was fromName's.
    from->gameObject()->name = toName;
    to->gameObject()->name = fromName;
    bgmSources[fromName] = to;
    bgmSources[toName] = from;
}

void AudioSourceControll::StopAllMusic() {
    for (const auto& [name, source] : std::map<std::string, Ptr<AudioSource>>(bgmSources)) StopMusic(name);
}

void AudioSourceControll::PauseAllMusic() {
    for (const auto& [name, source] : bgmSources) PauseMusic(name);
}

void AudioSourceControll::ResumeAllMusic() {
    for (const auto& [name, source] : bgmSources) ResumeMusic(name);
}

void AudioSourceControll::MuteAllMusic(bool mute) {
    for (const auto& [name, source] : bgmSources) MuteMusic(name, mute);
}

}  // namespace kesh
