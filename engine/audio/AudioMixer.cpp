/*
 * Mixes the voices of playing clips into stereo float blocks and feeds them to an SDL device, or
 * to a null device driven by the frame clock when none is open. Start, Set and Stop change the
 * voice list under one mutex, and Mix takes the same mutex, so a block never sees a half-made
 * change. Mix only marks a voice as finished and queues its id; TakeFinished later hands the ids
 * over and erases the voices. The module's LateUpdate hook runs the source update, the null mix
 * and the source update again, in that order.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/RunState.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace kesh {

// The run's own mixer; one that a source stops outside a run (at the program's exit) is the
// stand-alone set's.
AudioMixer& AudioMixer::Get() { return RunState::Get<AudioMixer>(); }

// The caller must hold the lock, and the pointer is good only until the voice list next changes.
AudioMixer::Voice* AudioMixer::Find(int id) {
    for (Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}
const AudioMixer::Voice* AudioMixer::Find(int id) const {
    for (const Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

// Ids count up from 1, which leaves 0 free to mean that no voice was started. Empty data is turned
// away first, because the clamp below needs at least one frame.
int AudioMixer::Start(std::shared_ptr<const AudioClipData> data, const VoiceParams& params, double startFrame, int64_t delayFrames) {
    if (!data || data->frames() == 0) return 0;
    std::lock_guard g(lock);
    Voice v;
    v.id = nextId++;
    v.data = std::move(data);
    v.params = params;
    // A start past the end lands on the last frame: 250 in a clip of 100 frames becomes 99.
    v.position = std::clamp(startFrame, 0.0, static_cast<double>(v.data->frames() - 1));
    v.delay = std::max<int64_t>(0, delayFrames);
    v.order = nextOrder++;
    voices.push_back(std::move(v));
    return voices.back().id;
}

// Replaces all parameters at once but leaves position and remaining delay alone. An id that is
// gone is ignored, so a late update does no harm.
void AudioMixer::Set(int id, const VoiceParams& params) {
    std::lock_guard g(lock);
    if (Voice* v = Find(id)) v->params = params;
}

bool AudioMixer::Stop(int id) {
    std::lock_guard g(lock);
    auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices.end()) return false;
    bool wasRunning = !it->finished;
    voices.erase(it);
    // A voice may have ended by itself with its id still queued; dropping the id keeps
    // TakeFinished from reporting a voice its owner has already stopped.
    std::erase(finished, id);
    return wasRunning;
}

bool AudioMixer::IsPlaying(int id) const {
    std::lock_guard g(lock);
    const Voice* v = Find(id);
    return v && !v->finished && !v->params.paused;
}

// Unlike IsPlaying, a paused voice counts here.
bool AudioMixer::Exists(int id) const {
    std::lock_guard g(lock);
    const Voice* v = Find(id);
    return v && !v->finished;
}

double AudioMixer::Position(int id) const {
    std::lock_guard g(lock);
    const Voice* v = Find(id);
    return v ? v->position : 0;
}

void AudioMixer::SetPosition(int id, double frame) {
    std::lock_guard g(lock);
    if (Voice* v = Find(id)) v->position = std::clamp(frame, 0.0, static_cast<double>(v->data->frames() - 1));
}

std::vector<int> AudioMixer::TakeFinished() {
    // Most frames nothing ended: no lock then. A voice ending meanwhile is taken next time.
    if (!anyFinished.load(std::memory_order_acquire)) return {};
    std::lock_guard g(lock);
    // Mix sets this flag while holding the same lock, so clearing it here cannot lose a voice that
    // ends later.
    anyFinished.store(false, std::memory_order_relaxed);
    std::vector<int> out;
    out.swap(finished);
    // From here on the taken ids are unknown to Find, and the voices' hold on their data is
    // dropped.
    std::erase_if(voices, [](const Voice& v) { return v.finished; });
    return out;
}

// A muted voice, or one still waiting out its delay, is not silent in this sense: its position or
// delay has to advance, so Mix must run.
bool AudioMixer::Silent() const {
    std::lock_guard g(lock);
    if (masterPaused) return true;
    for (const Voice& v : voices)
        if (!v.finished && !v.params.paused) return false;
    return true;
}

int AudioMixer::ActiveVoices() const {
    std::lock_guard g(lock);
    int n = 0;
    for (const Voice& v : voices) n += !v.finished;
    return n;
}

void AudioMixer::Mix(float* out, int frames) {
    // The buffer is cleared before the early returns, so a paused or empty mixer still delivers
    // silence rather than old contents.
    std::fill(out, out + static_cast<size_t>(frames) * OutputChannels, 0.0f);
    std::lock_guard g(lock);
    if (masterPaused) return;
    // Which voices are heard: by priority, then the newest.
    std::vector<Voice*>& order = mixOrder;
    // Pointers from the last block may dangle after voices were added or erased, so the list is
    // rebuilt under the lock each time.
    order.clear();
    for (Voice& v : voices)
        if (!v.finished && !v.params.paused) order.push_back(&v);
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(), [](const Voice* a, const Voice* b) {
        if (a->params.priority != b->params.priority) return a->params.priority < b->params.priority;
        // With a limit of 2 and three voices of equal priority, the oldest is the one that goes
        // unheard.
        return a->order > b->order;
    });
    int audible = 0;
    const int limit = voiceLimit;
    const float master = masterVolume;
    for (Voice* v : order) {
        bool heard = audible < limit;
        if (heard) ++audible;
        const AudioClipData& d = *v->data;
        const double length = static_cast<double>(d.frames());
        // Clip frames to advance per output frame. A 44100 Hz clip at pitch 1 on a 48000 Hz output
        // moves 0.91875 frames; a negative pitch plays backwards.
        const double step = std::clamp(v->params.pitch, -3.0f, 3.0f) * d.frequency / static_cast<double>(rate);
        const float gain = v->params.mute ? 0.0f : v->params.volume * master;
        const float pan = std::clamp(v->params.pan, -1.0f, 1.0f);
        // Pan only lowers the opposite side: 0.5 gives left half the gain and right all of it.
        const float left = gain * (pan > 0 ? 1 - pan : 1), right = gain * (pan < 0 ? 1 + pan : 1);
        const size_t ch = static_cast<size_t>(d.channels);
        for (int f = 0; f < frames; ++f) {
            // The delay is counted per output frame, so a voice can start inside a block. With
            // 1024-frame blocks, a delay of 1500 begins at frame 476 of the second block.
            if (v->delay > 0) {
                --v->delay;
                continue;
            }
            if (heard && gain > 0) {
                size_t i0 = static_cast<size_t>(v->position);
                size_t i1 = i0 + 1;
                // The last frame has no successor: a loop blends into frame 0, otherwise the frame
                // is blended with itself, which avoids reading past the samples.
                if (i1 >= d.frames()) i1 = v->params.loop ? 0 : i0;
                float t = static_cast<float>(v->position - std::floor(v->position));
                auto sample = [&](size_t c) {
                    float a = d.samples[i0 * ch + c], b = d.samples[i1 * ch + c];
                    return a + (b - a) * t;
                };
                float l = sample(0), r = ch > 1 ? sample(1) : l;
                out[f * 2] += l * left;
                out[f * 2 + 1] += r * right;
            }
            // Runs for unheard and muted voices too, so they come back at the right place and
            // still finish on time.
            v->position += step;
            if (v->position >= length || v->position < 0) {
                if (!v->params.loop) {
                    v->position = std::clamp(v->position, 0.0, length);
                    v->finished = true;
                    finished.push_back(v->id);
                    anyFinished.store(true, std::memory_order_release);
                    break;
                }
                // Keeps the fraction over the seam. In a clip of 100 frames, 100.5 becomes 0.5,
                // and in reverse -0.25 becomes 99.75.
                v->position = std::fmod(v->position, length);
                if (v->position < 0) v->position += length;
            }
        }
    }
    // Voices are summed without scaling, so loud mixes can pass 1 and are cut off here.
    for (int i = 0; i < frames * OutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// ---- device -----------------------------------------------------------------------------------

namespace {
struct DeviceState {
    SDL_AudioDeviceID device = 0;
    bool sdlAudioStarted = false;
    double clock = 0;  // seconds of output the null device owes
    int64_t produced = 0;
    std::vector<float> block;
    bool blockSilent = true;  // every sample of `block` is 0
    int hook = 0;
};
DeviceState& D() {
    static DeviceState d;
    return d;
}

// The audio thread mixes the run's mixer it was opened with: it never looks the mixer up.
void Callback(void* mixer, Uint8* stream, int bytes) {
    // One stereo frame is 8 bytes, so a stream of 8192 bytes asks for 1024 frames.
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * AudioMixer::OutputChannels));
}

void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("audio: no audio device (") + SDL_GetError() + "), sound is muted");
        return;
    }
    D().sdlAudioStarted = true;
    SDL_AudioSpec want{}, have{};
    // Must equal the mixer's output rate, from which Mix derives its step; otherwise everything
    // plays at the wrong pitch.
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::OutputChannels;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = &AudioMixer::Get();
    // With no changes allowed, SDL converts to the hardware's format itself and the callback keeps
    // getting float stereo at the wanted rate.
    D().device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!D().device) {
        Debug::LogWarning(std::string("audio: cannot open the audio device (") + SDL_GetError() + "), sound is muted");
        return;
    }
    // SDL opens devices paused; the callback starts only with this call.
    SDL_PauseAudioDevice(D().device, 0);
}

// Works after a partial open as well: each step is undone only if it was done. The device goes
// first, so that the callback has ended before the subsystem quits.
void CloseDevice() {
    if (D().device) SDL_CloseAudioDevice(D().device);
    D().device = 0;
    if (D().sdlAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    D().sdlAudioStarted = false;
}

// The null device: as many frames as the frame clock moved.
void MixNull() {
    if (D().device) return;
    DeviceState& d = D();
    d.clock += Time::unscaledDeltaTime();
    // The target is rounded from the total clock, not per frame, so rounding errors do not add up.
    // Two steps of 0.01001 s give 480 and then 481 frames, 961 in all.
    int64_t want = static_cast<int64_t>(std::llround(d.clock * AudioMixer::Get().outputRate()));
    int frames = static_cast<int>(want - d.produced);
    if (frames <= 0) return;
    const size_t samples = static_cast<size_t>(frames) * AudioMixer::OutputChannels;
    if (AudioMixer::Get().Silent()) {
        // Nothing would move: the block is silence, written only when it held sound before.
        if (!d.blockSilent) std::fill(d.block.begin(), d.block.end(), 0.0f);
        d.block.resize(samples, 0.0f);
        d.blockSilent = true;
    } else {
        d.block.resize(samples);
        AudioMixer::Get().Mix(d.block.data(), frames);
        d.blockSilent = false;
    }
    d.produced = want;
}
}  // namespace

void Internal_AudioFrame();  // AudioSource.cpp: parameters in, finished voices out

// Part of the library's registration.
void RegisterAudioModule() {
    Engine::RegisterModule({"audio", 30,
                            [] {
                                // The device state is static and outlives a run, so the counters
                                // start over here.
                                D().clock = 0;
                                D().produced = 0;
                                D().block.clear();
                                D().blockSilent = true;
                                if (!Engine::Config().headless) OpenDevice();
                                D().hook = Engine::AddHook(
                                    EnginePhase::LateUpdate,
                                    [] {
                                        Internal_AudioFrame();
                                        MixNull();
                                        // The second pass lets sources learn in the same frame of
                                        // voices that the null mix just ended.
                                        Internal_AudioFrame();
                                    },
                                    100);
                            },
                            nullptr,
                            [] {
                                Engine::RemoveHook(D().hook);
                                CloseDevice();
                            }});
}

// Also true when opening the real device failed, in which case MixNull keeps voices moving and
// finishing.
bool AudioDevice::IsNull() { return D().device == 0; }
const std::vector<float>& AudioDevice::LastBlock() { return D().block; }
int64_t AudioDevice::FramesMixed() { return D().produced; }

}  // namespace kesh
