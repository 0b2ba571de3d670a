/*
 * Ties each source to its voices in the mixer. Starting a voice retains its clip and records the
 * source in Owners under the voice id; Internal_Finished undoes both, whether the voice was
 * stopped here or ended by itself. Once per pass Internal_AudioFrame refreshes the enabled
 * sources, then routes the ended voices back to their owners. A source therefore has to be in the
 * Enabled list for later field changes to reach its voices.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace kesh {

namespace {
// Sources with voices, so that finished voices find their source.
// Never destroyed, like the mixer.
std::map<int, Ptr<AudioSource>>& Owners() {
    static auto* owners = new std::map<int, Ptr<AudioSource>>;
    return *owners;
}
std::vector<Ptr<AudioSource>>& Enabled() {
    static auto* list = new std::vector<Ptr<AudioSource>>;
    return *list;
}
}  // namespace

void Internal_AudioFrame() {
    std::erase_if(Enabled(), [](const Ptr<AudioSource>& s) { return !s; });
    // Walks a copy, so the list may change during a refresh without breaking the loop.
    for (auto s : std::vector<Ptr<AudioSource>>(Enabled()))
        if (s) EngineAccess::Refresh(s);
    for (int voice : AudioMixer::Get().TakeFinished()) {
        auto it = Owners().find(voice);
        if (it == Owners().end()) continue;
        // Copied out first, since erasing the entry destroys the pointer it holds.
        Ptr<AudioSource> owner = it->second;
        Owners().erase(it);
        if (owner) EngineAccess::Finished(owner, voice);
    }
}

AudioSource::~AudioSource() { StopAll(); }

// The pause state is included, so a one-shot started on a paused source waits as well.
VoiceParams AudioSource::Params(float volumeScale) const {
    VoiceParams p;
    p.volume = std::max(0.0f, volume) * volumeScale;
    p.pitch = pitch;
    p.pan = panStereo;
    p.loop = loop;
    p.mute = mute;
    p.paused = paused;
    p.priority = std::clamp(priority, 0, 256);
    return p;
}

void AudioSource::Play() { StartMain(0); }

void AudioSource::PlayDelayed(float delaySeconds) {
    // Half a second at 48000 Hz becomes 24000 output frames; negative delays count as 0.
    StartMain(static_cast<int64_t>(std::llround(std::max(0.0f, delaySeconds) * AudioMixer::Get().outputRate())));
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    // Its voices would never be told of later changes, nor stopped.
    Debug::LogWarning("AudioSource: cannot play while disabled: " + gameObject()->HierarchyPath());
    return false;
}

void AudioSource::StartMain(int64_t delayFrames) {
    if (!CanPlay()) return;
    if (main.voice) {
        AudioMixer::Get().Stop(main.voice);
        // A voice removed by Stop is not reported by TakeFinished, so the source must release the
        // clip and clear its record itself.
        Internal_Finished(main.voice);
    }
    paused = false;
    if (!clip) return;
    auto data = EngineAccess::Retain(clip);
    if (!data) return;
    // A seek made before playing is used for one start only. It survives the returns above, where
    // nothing was started.
    double start = pendingFrame;
    pendingFrame = 0;
    main.voice = AudioMixer::Get().Start(data, Params(1), start, delayFrames);
    // Remembered apart from the public field, which may be changed during playback; the release
    // must go to the clip that was retained.
    main.clip = clip;
    if (!main.voice) {
        // The mixer refuses data without frames, and the retain has to be given back then.
        EngineAccess::Release(clip);
        main = {};
        return;
    }
    Owners()[main.voice] = this;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    auto data = EngineAccess::Retain(oneShot);
    if (!data) return;
    VoiceParams p = Params(volumeScale);
    // A one-shot ignores the source's loop flag, otherwise it would never end by itself;
    // Internal_Refresh has to repeat this.
    p.loop = false;
    int voice = AudioMixer::Get().Start(data, p);
    if (!voice) {
        EngineAccess::Release(oneShot);
        return;
    }
    oneShots.push_back({voice, oneShot, volumeScale});
    Owners()[voice] = this;
}

void AudioSource::StopAll() {
    auto& mixer = AudioMixer::Get();
    if (main.voice) {
        mixer.Stop(main.voice);
        Internal_Finished(main.voice);
    }
    // Loops over a copy because Internal_Finished erases from oneShots.
    for (const Playing& p : std::vector<Playing>(oneShots)) {
        mixer.Stop(p.voice);
        Internal_Finished(p.voice);
    }
}

void AudioSource::Stop() {
    StopAll();
    paused = false;
    pendingFrame = 0;
}

// Holds the main voice and the one-shots where they are: Mix skips paused voices, so neither
// position nor start delay advances.
void AudioSource::Pause() {
    paused = true;
    Internal_Refresh();
}

void AudioSource::UnPause() {
    paused = false;
    Internal_Refresh();
}

bool AudioSource::isPlaying() const { return main.voice && AudioMixer::Get().IsPlaying(main.voice); }

float AudioSource::time() const {
    // The playing clip's rate wins over that of a newly assigned one. At 44100 Hz, frame 22050
    // reads as 0.5 s.
    int rate = main.clip ? main.clip->frequency() : clip ? clip->frequency() : 0;
    if (rate <= 0) return 0;
    double frame = main.voice ? AudioMixer::Get().Position(main.voice) : pendingFrame;
    return static_cast<float>(frame / rate);
}

void AudioSource::SetTime(float seconds) {
    AudioClip* c = main.clip ? main.clip.get() : clip.get();
    if (!c) return;
    SetTimeSamples(static_cast<int>(std::max(0.0f, seconds) * static_cast<float>(c->frequency())));
}

int AudioSource::timeSamples() const { return static_cast<int>(main.voice ? AudioMixer::Get().Position(main.voice) : pendingFrame); }

void AudioSource::SetTimeSamples(int samples) {
    // A voice that has ended but is not yet collected no longer takes a seek, so the value is kept
    // for the next start.
    if (main.voice && AudioMixer::Get().Exists(main.voice))
        AudioMixer::Get().SetPosition(main.voice, std::max(0, samples));
    else
        pendingFrame = std::max(0, samples);
}

int AudioSource::OneShotCount() const {
    int n = 0;
    for (const Playing& p : oneShots) n += AudioMixer::Get().Exists(p.voice);
    return n;
}

void AudioSource::OnEnable() {
    // Guards against a second entry, which would refresh the source twice per pass.
    if (std::find(Enabled().begin(), Enabled().end(), Ptr<AudioSource>(this)) == Enabled().end()) Enabled().push_back(this);
    if (playOnAwake && clip && !main.voice) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase_if(Enabled(), [this](const Ptr<AudioSource>& s) { return !s || s.get() == this; });
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Internal_Refresh() {
    auto& mixer = AudioMixer::Get();
    if (main.voice) mixer.Set(main.voice, Params(1));
    for (const Playing& p : oneShots) {
        VoiceParams params = Params(p.volumeScale);
        params.loop = false;
        mixer.Set(p.voice, params);
    }
}

// Does not stop the voice; callers do that first or know it has ended. An unknown id changes
// nothing, so each retained clip is released once.
void AudioSource::Internal_Finished(int voice) {
    Owners().erase(voice);
    if (voice == main.voice) {
        if (main.clip) EngineAccess::Release(main.clip);
        main = {};
        return;
    }
    auto it = std::find_if(oneShots.begin(), oneShots.end(), [voice](const Playing& p) { return p.voice == voice; });
    if (it == oneShots.end()) return;
    if (it->clip) EngineAccess::Release(it->clip);
    oneShots.erase(it);
}

}  // namespace kesh

KESH_TYPE(kesh::AudioSource) {
    using A = kesh::AudioSource;
    KESH_FIELDS(A, clip, volume, pitch, loop, priority, panStereo, mute, playOnAwake);
    t.Method("Play", &A::Play);
    t.Method("PlayDelayed", &A::PlayDelayed);
    t.Method("Stop", &A::Stop);
    t.Method("Pause", &A::Pause);
    t.Method("UnPause", &A::UnPause);
}
