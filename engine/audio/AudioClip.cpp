/*
 * Turns WAV and Ogg Vorbis files into interleaved float samples held in memory, and manages how
 * long a clip keeps them. Loading by resource path, or again after an unload, goes through Decode,
 * which reports failure as a null result plus an error text. A clip holds its samples through a
 * shared pointer, while their shape and frame count are kept apart from them and outlive an
 * unload. Users take the samples with Internal_Retain and give them back with Internal_Release; an
 * unload asked for in between waits for the last release.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineAccess.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/core/Lifecycle.h"

namespace kesh {

namespace {
// Only the characters of s are lowered, so the suffix must be given in lower case: "A.OGG" matches
// ".ogg".
bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    return std::equal(s.end() - static_cast<long>(n), s.end(), suffix,
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The decoder allocates what a chunk claims before it reads it: a chunk that claims more than the
// file holds is refused first, and so is a file that does not begin as a WAV file should (the
// decoder would read on without its RIFF header). Empty when the file is sound so far.
std::string WavChunkFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return "not a WAV file (no RIFF WAVE header)";
    // Each chunk is a four-byte tag, a four-byte size and the body. Fewer than 8 bytes left over
    // at the end are ignored.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        // The size is stored little-endian; building it by shifts gives the same value on every
        // host.
        for (size_t i = 0; i < 4; ++i) size |= static_cast<uint32_t>(bytes[at + 4 + i]) << (8 * i);
        // Cannot wrap below zero, since the loop condition guarantees the 8 header bytes.
        const size_t left = bytes.size() - at - 8;
        if (size > left) {
            std::string tag;
            for (size_t i = 0; i < 4; ++i) tag += std::isprint(bytes[at + i]) ? static_cast<char>(bytes[at + i]) : '?';
            return "its chunk \"" + tag + "\" claims " + std::to_string(size) + " bytes where the file holds " + std::to_string(left);
        }
        // Bodies of odd size are followed by a pad byte: a size of 5 advances by 8 + 5 + 1 = 14.
        // If the pad is absent at the end of the file, the position lands one past it and the loop
        // ends.
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return {};
}

std::shared_ptr<AudioClipData> DecodeWav(const std::string& file, std::string& error) {
    FileContent<std::vector<uint8_t>> read = FileRead::Bytes(file);
    if (!read) {
        error = read.error;
        return nullptr;
    }
    // SDL takes the memory size as an int, so a larger file could not be passed on whole.
    if (read.value->size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "the WAV file is too large";
        return nullptr;
    }
    error = WavChunkFault(*read.value);
    if (!error.empty()) return nullptr;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(read.value->data(), static_cast<int>(read.value->size()));
    // The argument 1 makes SDL close the stream itself, on failure too. The buffer it returns is
    // ours to free with SDL_FreeWAV.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes, to native
    // float. The result is negative on error, 0 when nothing needs converting and 1 when a
    // conversion must run.
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the grown result: 1000 bytes of 16-bit
    // samples become 2000 bytes of float.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    if (length > 0) std::memcpy(work.data(), buffer, length);  // a file of no samples has no buffer
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so without one the input length counts.
    int bytes = built > 0 ? cvt.len_cvt : cvt.len;
    auto data = std::make_shared<AudioClipData>();
    data->channels = spec.channels;
    data->frequency = spec.freq;
    // Whole frames only: a header may lie about the size of one, leaving a cut frame at the end.
    const size_t samples = static_cast<size_t>(bytes) / sizeof(float);
    // With two channels, 7 floats are cut to 7 - 7 % 2 = 6. The channel test also keeps the
    // remainder from dividing by zero.
    data->samples.resize(spec.channels > 0 ? samples - samples % spec.channels : 0);
    if (!data->samples.empty()) std::memcpy(data->samples.data(), work.data(), data->samples.size() * sizeof(float));
    // A float file may hold values that are no numbers: they would spread through every mix.
    for (float& sample : data->samples)
        if (!std::isfinite(sample)) sample = 0;
    return data;
}

// Once the file is open, every way out has to pass through ov_clear, which also closes the file.
std::shared_ptr<AudioClipData> DecodeOgg(const std::string& file, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) {
        error = "an Ogg Vorbis file without channels or rate";
        ov_clear(&vf);
        return nullptr;
    }
    auto data = std::make_shared<AudioClipData>();
    data->channels = info->channels;
    data->frequency = static_cast<int>(info->rate);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns frames per channel, at most 4096 here, and points pcm at the decoder's own
        // buffers, one array per channel.
        long frames = ov_read_float(&vf, &pcm, 4096, &section);
        // A hole is a gap in the stream and a negative code, so it must be tested before the
        // general error check; decoding carries on after it.
        if (frames == OV_HOLE) continue;
        if (frames < 0) {
            error = "damaged Ogg Vorbis stream";
            ov_clear(&vf);
            return nullptr;
        }
        if (frames == 0) break;
        // A chained stream may change its shape from one link to the next.
        if (vorbis_info* link = ov_info(&vf, section); !link || link->channels != data->channels || link->rate != data->frequency) {
            error = "an Ogg Vorbis stream whose links differ in channels or rate";
            ov_clear(&vf);
            return nullptr;
        }
        // A few bytes of stream can stand for hours of sound: the decoded length is bounded.
        if (data->samples.size() / static_cast<size_t>(data->channels) + static_cast<size_t>(frames) > AudioClip::MaxClipFrames) {
            error = "the Ogg Vorbis stream is longer than " + std::to_string(AudioClip::MaxClipFrames) + " frames";
            ov_clear(&vf);
            return nullptr;
        }
        // Interleaves the separate channel arrays: stereo comes out as left 0, right 0, left 1,
        // right 1.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < data->channels; ++c) data->samples.push_back(std::isfinite(pcm[c][i]) ? pcm[c][i] : 0.0f);
    }
    ov_clear(&vf);
    return data;
}

std::unique_ptr<Object> LoadClip(const std::string& file, const std::string& path, const TypeInfo&) {
    std::string error;
    auto data = AudioClip::Decode(file, error);
    if (!data) {
        Debug::LogError("cannot load audio clip " + path + ": " + error);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    size_t slash = path.find_last_of('/');
    // The name is the last part of the path, with any extension left on: "sfx/hit" gives "hit".
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Kept so that LoadAudioData can decode the file again after an unload.
    clip->sourceFile = file;
    EngineAccess::SetData(clip, std::move(data));
    return clip;
}

}  // namespace

// Part of the library's registration.
void RegisterClipLoader() { Resources::RegisterLoader(AudioClip::StaticType(), {".wav", ".ogg"}, LoadClip); }

// Whatever does not end in .ogg is tried as WAV, where the header check turns away other formats.
std::shared_ptr<AudioClipData> AudioClip::Decode(const std::string& file, std::string& error) {
    if (EndsWith(file, ".ogg")) return DecodeOgg(file, error);
    return DecodeWav(file, error);
}

// Makes a silent clip. It gets no sourceFile, so LoadAudioData cannot bring its samples back after
// an unload.
AudioClip* AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Debug::LogError("AudioClip.Create: length, channels and frequency must be positive");
        return nullptr;
    }
    auto data = std::make_shared<AudioClipData>();
    data->channels = channels;
    data->frequency = frequency;
    data->samples.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    EngineAccess::SetData(clip, std::move(data));
    return Lifecycle::Adopt(std::move(clip));
}

// Needs non-null data. Shape and frame count are copied out so that length() and samples() still
// answer once the data is dropped.
void AudioClip::Internal_SetData(std::shared_ptr<AudioClipData> decoded) {
    data = std::move(decoded);
    shape.channels = data->channels;
    shape.frequency = data->frequency;
    frameCount = data->frames();
    state = AudioDataLoadState::Loaded;
    unloadPending = false;
}

// 22050 frames at 44100 Hz give 0.5 seconds.
float AudioClip::length() const { return shape.frequency > 0 ? static_cast<float>(frameCount) / static_cast<float>(shape.frequency) : 0; }
int AudioClip::samples() const { return static_cast<int>(frameCount); }

bool AudioClip::LoadAudioData() {
    // Asking for the data cancels a postponed unload, even when the samples are still there.
    unloadPending = false;
    if (data) return true;
    if (sourceFile.empty()) return false;  // made in code: its data is gone for good
    state = AudioDataLoadState::Loading;
    std::string error;
    auto decoded = Decode(sourceFile, error);
    if (!decoded) {
        state = AudioDataLoadState::Failed;
        Debug::LogError("cannot load audio clip " + name + ": " + error);
        return false;
    }
    Internal_SetData(std::move(decoded));
    return true;
}

bool AudioClip::UnloadAudioData() {
    if (!data) return true;
    if (users > 0) {
        // Still in use: the samples stay and the state remains Loaded until Internal_Release drops
        // them. The caller gets true either way.
        unloadPending = true;
        return true;
    }
    data.reset();
    state = AudioDataLoadState::Unloaded;
    return true;
}

// The offset counts frames while values are interleaved: offset 10 in a stereo clip starts at
// sample 20. Values past the end are dropped, as the clip never grows.
bool AudioClip::SetData(const std::vector<float>& values, int offsetSamples) {
    if (!data || offsetSamples < 0) return false;
    size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(data->channels);
    if (start > data->samples.size()) return false;
    // Voices read the samples: write a copy and swap it in.
    auto copy = std::make_shared<AudioClipData>(*data);
    for (size_t i = 0; i < values.size() && start + i < copy->samples.size(); ++i) copy->samples[start + i] = values[i];
    // Whoever retained the earlier data goes on reading the old samples; the new ones reach those
    // who retain after this.
    data = std::move(copy);
    return true;
}

// The size of out sets how many samples are read; places past the clip's end are filled with
// zeros.
bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const {
    if (!data || offsetSamples < 0) return false;
    size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(data->channels);
    for (size_t i = 0; i < out.size(); ++i) out[i] = start + i < data->samples.size() ? data->samples[start + i] : 0.0f;
    return true;
}

// Loads the data if needed. A null result is not counted as a use, so only a successful call may
// be paired with Internal_Release.
std::shared_ptr<const AudioClipData> AudioClip::Internal_Retain() {
    if (!data && !LoadAudioData()) return nullptr;
    ++users;
    return data;
}

void AudioClip::Internal_Release() {
    if (users > 0) --users;
    // The count must already be zero here, or UnloadAudioData would merely postpone the unload
    // again.
    if (users == 0 && unloadPending) {
        unloadPending = false;
        UnloadAudioData();
    }
}

}  // namespace kesh

KESH_ENUM_NAMES(kesh::AudioDataLoadState, "Unloaded", "Loading", "Loaded", "Failed")
KESH_TYPE(kesh::AudioClip) { KESH_FIELDS(kesh::AudioClip, preloadAudioData); }
