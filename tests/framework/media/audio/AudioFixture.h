#pragma once
// Shared fixture of the audio tests: constant-level WAV clips under "Audios/" and an
// "AudioSystemSetting" asset written into the temporary content.

#include <cstdint>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SerializeManager.h"
#include "framework/media/audio/AudioSourceControll.h"
#include "framework/media/audio/AudioSystem.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class AudioFixture : public EngineTest {
protected:
    // Player volumes start at their defaults (1) from a fresh settings store.
    void SetUp() override {
        EngineTest::SetUp();
        Keshgame::SerializeManager::CleanCache();
    }
    // Mono 16-bit PCM at 4000 Hz, `seconds` long, every sample at `level`.
    static std::string LevelWav(float seconds, float level = 0.5f) {
        const int rate = 4000;
        auto frames = static_cast<uint32_t>(seconds * rate);
        std::string pcm;
        auto sample = static_cast<int16_t>(level * 32767);
        for (uint32_t i = 0; i < frames; ++i) pcm.append(reinterpret_cast<const char*>(&sample), 2);
        auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
        std::string fmt = u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
        std::string body = "WAVEfmt " + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(pcm.size())) + pcm;
        return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
    }
    // Writes Resources/Audios/<path>.wav.
    void Clip(const std::string& path, float seconds, float level = 0.5f) {
        WriteContent("Resources/Audios/" + path + ".wav", LevelWav(seconds, level));
    }
    // Writes the settings asset with these fields (a JSON object's inside).
    void Setting(const std::string& fields) {
        WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {)" + fields + "}}");
    }
    static AudioSourceControll& Control() { return AudioSourceControll::Instance(); }
    static AudioSystem& System() { return *AudioSystem::Instance(); }
    // The left level of the last frame the null device mixed.
    static float OutLeft() {
        const auto& block = AudioDevice::LastBlock();
        return block.size() >= 2 ? block[block.size() - 2] : 0.f;
    }
};

}  // namespace kesh::test
