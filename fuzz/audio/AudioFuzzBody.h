#pragma once
// Bytes as a sound file, decoded as WAV and as Ogg Vorbis. A clip that decodes has a positive
// channel count and frequency, whole frames, and samples that are numbers.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace kesh::fuzz {

// Empty when both decodes refused the bytes or went through soundly, else what went wrong.
inline std::string AudioFault(const std::filesystem::path& folder, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const char* name : {"clip.wav", "clip.ogg"}) {
        const std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        std::string error;
        std::shared_ptr<AudioClipData> clip = AudioClip::Decode(file.string(), error);
        if (!clip) {
            if (error.empty()) return std::string(name) + ": refused without a reason";
            continue;
        }
        if (clip->channels <= 0 || clip->frequency <= 0) return std::string(name) + ": no channels or no frequency";
        if (clip->samples.size() % static_cast<size_t>(clip->channels) != 0) return std::string(name) + ": a frame cut short";
        for (float s : clip->samples)
            if (std::isnan(s)) return std::string(name) + ": a sample is not a number";
    }
    return {};
}

}  // namespace kesh::fuzz
