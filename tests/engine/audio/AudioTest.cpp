// Clips, sources and the mixer on the null device, which follows the engine's fake clock.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineAccess.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// A PCM WAV file in memory: `bits` 8, 16 (integer) or 32 (float).
std::string Wav(int channels, int rate, int bits, const std::vector<float>& samples) {
    // Samples are packed in the order given, so a caller writing stereo must interleave left and
    // right itself.
    std::string data;
    for (float s : samples) {
        // Eight-bit WAV samples are unsigned with silence at 128: a sample of 0.8 becomes 102 +
        // 128 = 230, and -1 becomes 1. Input must stay within -1 to 1, since a larger value would
        // not fit the byte.
        if (bits == 8)
            data.push_back(static_cast<char>(static_cast<uint8_t>(std::lround(s * 127) + 128)));
        else if (bits == 16) {
            // Full scale is 32767, so 0.5 gives 16383.5, which lround takes away from zero to
            // 16384. As with 8 bits, the input must lie within -1 to 1.
            int16_t v = static_cast<int16_t>(std::lround(s * 32767));
            data.append(reinterpret_cast<const char*>(&v), 2);
        } else
            data.append(reinterpret_cast<const char*>(&s), 4);
    }
    // Both helpers copy the number's bytes as they lie in memory. WAV fields are little-endian, so
    // the header comes out right on a little-endian host.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // In the WAV format code 3 means IEEE float and 1 means integer PCM; with the wrong code the
    // four-byte samples would be read as integers.
    uint16_t format = bits == 32 ? 3 : 1;
    // Bytes in one frame across its channels: 16-bit stereo gives 2 * 16 / 8 = 4. The byte rate
    // below is this times the frame rate.
    uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    std::string fmt = u16(format) + u16(static_cast<uint16_t>(channels)) + u32(static_cast<uint32_t>(rate)) +
                      u32(static_cast<uint32_t>(rate) * block) + u16(block) + u16(static_cast<uint16_t>(bits));
    // Chunk names are four characters long, so the space in "fmt " is part of the name. The fmt
    // chunk built above has 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    std::string body = "WAVE" + std::string("fmt ") + u32(static_cast<uint32_t>(fmt.size())) + fmt + "data" +
                       u32(static_cast<uint32_t>(data.size())) + data;
    // The RIFF size counts what follows it, from "WAVE" on: 36 bytes of headers plus the sample
    // data.
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// `seconds` of a constant level, mono at 8000 Hz: easy to read back from the mix.
std::string Level(float seconds, float level = 0.5f) {
    // The sample count is seconds times 8000 with any fraction dropped, so 0.25 seconds gives 2000
    // samples. The default level of 0.5 leaves room for changes up and down to show.
    return Wav(1, 8000, 16, std::vector<float>(static_cast<size_t>(seconds * 8000), level));
}

// Clips go through a real file and the resource loader, sources get an object of their own, and
// Out reads the result back from the device. With constant-level clips, one frame of the mix tells
// which voices sounded and how loud.
class Audio : public EngineTest {
protected:
    // The file is written before the load, and it stays there for clips that are unloaded and
    // later read again. The loader takes the path without its extension.
    AudioClip* Clip(const std::string& name, const std::string& wav) {
        WriteContent("Resources/Audios/" + name + ".wav", wav);
        return Resources::Load<AudioClip>("Audios/" + name);
    }
    // With playOnAwake off, nothing sounds until the test calls Play. Tests that make several
    // sources in a loop destroy each object, as voices left over would add to the next reading.
    AudioSource* Source(AudioClip* clip) {
        auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        src->playOnAwake = false;
        src->clip = clip;
        return src;
    }
    // The level of the last mixed frame, left and right.
    static std::pair<float, float> Out() {
        // The block is interleaved stereo, so its last two values are the left and right of the
        // newest frame. An empty block reads as silence instead of being indexed.
        const auto& b = AudioDevice::LastBlock();
        return b.size() >= 2 ? std::pair{b[b.size() - 2], b[b.size() - 1]} : std::pair{0.f, 0.f};
    }
};

TEST_F(Audio, ClipsDecodeFromTheAudiosFolder) {
    // The tolerance follows the sample size: an 8-bit step is about 0.008, a 16-bit step about
    // 0.00003, and 32-bit floats must come back exactly.
    struct Case {
        int channels, rate, bits;
        float tolerance;
    } cases[] = {{1, 22050, 8, 0.01f}, {2, 44100, 16, 1e-4f}, {1, 48000, 32, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        std::vector<float> samples;
        // Half a second of values for all channels: 11025 for the mono 22050 Hz case, 44100 for
        // the stereo 44100 Hz case.
        for (int i = 0; i < c.rate / 2 * c.channels; ++i) samples.push_back(std::sin(static_cast<float>(i) * 0.01f) * 0.8f);
        std::string name = "Clip" + std::to_string(c.bits);
        AudioClip* clip = Clip(name, Wav(c.channels, c.rate, c.bits, samples));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        // Counted per channel: the stereo case holds 44100 values but reports 22050.
        EXPECT_EQ(clip->samples(), c.rate / 2);
        EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
        std::vector<float> back(samples.size());
        ASSERT_TRUE(clip->GetData(back, 0));
        // Index 123 is odd, so in the stereo case it is the right channel of frame 61, and swapped
        // or dropped channels would show here.
        EXPECT_NEAR(back[123], samples[123], c.tolerance);
    }
    // The text begins with RIFF but has no WAVE after it, so the load must give null and log the
    // path as the caller asked for it.
    WriteContent("Resources/Audios/Broken.wav", "RIFF....nothing");
    EXPECT_EQ(Resources::Load<AudioClip>("Audios/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("cannot load audio clip Audios/Broken"));
}

TEST_F(Audio, BundledDemoClipsDecodeFromWavAndOggVorbis) {
    UseContent(SourceDir() / "content");
    struct Case {
        const char* path;
        float length;
    } cases[] = {{"Audios/Demo/Thud", 0.25f}, {"Audios/Demo/Chime", 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        AudioClip* clip = Resources::Load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_NEAR(clip->length(), c.length, 1e-3f);
        // Enough room only because the clip is mono, as checked above; with more channels the
        // count per channel would be too small.
        std::vector<float> samples(static_cast<size_t>(clip->samples()));
        ASSERT_TRUE(clip->GetData(samples, 0));
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        // A decode that yielded silence would pass the checks on length and format, but not this
        // one.
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
        // Unloaded and loaded again from its file, it is the same sound.
        ASSERT_TRUE(clip->UnloadAudioData());
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
        EXPECT_FALSE(clip->GetData(samples, 0));
        ASSERT_TRUE(clip->LoadAudioData());
        std::vector<float> again(samples.size());
        ASSERT_TRUE(clip->GetData(again, 0));
        EXPECT_EQ(again, samples);
    }
}

TEST_F(Audio, PitchResamplesSoAOneSecondClipEndsSoonerOrLater) {
    struct Case {
        float pitch, endsAt;
    } cases[] = {{1, 1.0f}, {2, 0.5f}, {0.5f, 2.0f}};
    AudioClip* clip = Clip("Second", Level(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        AudioSource* src = Source(clip);
        src->pitch = c.pitch;
        src->Play();
        // Stops 0.05 seconds short of the expected end; the 0.1 seconds further down then carry it
        // past.
        StepSeconds(c.endsAt - 0.05f);
        EXPECT_TRUE(src->isPlaying());
        // time() runs in clip seconds, not clock seconds: at pitch 2, 0.45 seconds of clock are
        // 0.9 seconds of clip.
        EXPECT_NEAR(src->time(), (c.endsAt - 0.05f) * c.pitch, 0.02f);
        StepSeconds(0.1f);
        EXPECT_FALSE(src->isPlaying());
        Destroy(src->gameObject());
    }
}

TEST_F(Audio, OneShotOverALoopLeavesTheLoopPlaying) {
    AudioClip* loopClip = Clip("Loop", Level(0.4f, 0.25f));
    AudioClip* blip = Clip("Blip", Level(0.1f, 0.25f));
    AudioSource* src = Source(loopClip);
    src->loop = true;
    src->Play();
    StepSeconds(0.2f);
    src->PlayOneShot(blip);
    src->PlayOneShot(blip, 0.5f);
    // One-shots reach the output with the next mixed block, so a single frame is run; both are far
    // from their end at 0.1 seconds.
    Step();
    EXPECT_EQ(src->OneShotCount(), 2);
    // Loop 0.25, one-shots 0.25 and 0.125 on top.
    EXPECT_NEAR(Out().first, 0.625f, 1e-3f);
    // Long enough to finish the one-shots and also to carry the loop past its 0.4 second end, at
    // about 0.42 seconds played.
    StepSeconds(0.2f);
    EXPECT_EQ(src->OneShotCount(), 0);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(Out().first, 0.25f, 1e-3f);
    // By now about 1.42 seconds have played, more than three rounds of the clip, while time() must
    // still lie within one round.
    StepSeconds(1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_LT(src->time(), 0.4f);  // wrapped round
    // Stop ends the one-shots as well.
    src->PlayOneShot(blip);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->OneShotCount(), 0);
}

TEST_F(Audio, UnloadingAPlayingClipWaitsUntilItStops) {
    AudioClip* clip = Clip("Long", Level(0.5f));
    for (bool stopByHand : {false, true}) {
        SCOPED_TRACE(stopByHand ? "stopped" : "ended");
        AudioSource* src = Source(clip);
        src->Play();
        StepSeconds(0.1f);
        // The call succeeds while the clip sounds, but it only notes the wish: the data stays
        // until the last voice lets go.
        ASSERT_TRUE(clip->UnloadAudioData());
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
        Step();
        EXPECT_TRUE(src->isPlaying());
        EXPECT_NEAR(Out().first, 0.5f, 1e-3f);  // still sounding from its data
        // Both ways out must carry out the waiting unload: Stop from the caller, and the mixer
        // reaching the clip's end.
        if (stopByHand)
            src->Stop();
        else
            StepSeconds(0.5f);
        Step();
        EXPECT_FALSE(src->isPlaying());
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
        // Playing again loads it from its file.
        src->Play();
        EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
        EXPECT_TRUE(src->isPlaying());
        src->Stop();
        Destroy(src->gameObject());
    }
    // Two voices: unloading waits for the last.
    AudioSource* a = Source(clip);
    AudioSource* b = Source(clip);
    a->Play();
    b->Play();
    // One request is enough for both voices. It outlasts the first Stop and is carried out within
    // the second, with no frame run in between.
    clip->UnloadAudioData();
    a->Stop();
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    b->Stop();
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
}

TEST_F(Audio, VolumePanMuteAndMasterShapeTheMix) {
    struct Case {
        const char* what;
        float volume, pan, master;
        bool mute;
        // Pan lowers only the side it moves away from: at 0.5 the left is 0.5 * (1 - 0.5) = 0.25
        // and the right stays 0.5. The master volume multiplies the result, so 0.2 gives 0.1.
        float left, right;
    } cases[] = {
        {"plain", 1, 0, 1, false, 0.5f, 0.5f}, {"half volume", 0.5f, 0, 1, false, 0.25f, 0.25f},
        {"left", 1, -1, 1, false, 0.5f, 0},    {"half right", 1, 0.5f, 1, false, 0.25f, 0.5f},
        {"muted", 1, 0, 1, true, 0, 0},        {"master 0.2", 1, 0, 0.2f, false, 0.1f, 0.1f},
    };
    AudioClip* clip = Clip("Level", Level(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* src = Source(clip);
        src->volume = c.volume;
        src->panStereo = c.pan;
        src->mute = c.mute;
        AudioListener::SetVolume(c.master);
        src->Play();
        Step(2);
        EXPECT_NEAR(Out().first, c.left, 1e-3f);
        EXPECT_NEAR(Out().second, c.right, 1e-3f);
        // The frame after it keeps this source out of the next case, where two voices would add
        // up.
        Destroy(src->gameObject());
        Step();
    }
}

TEST_F(Audio, DelayPauseAndSeekMoveTheClipTime) {
    AudioClip* clip = Clip("Three", Level(3));
    AudioSource* src = Source(clip);
    src->PlayDelayed(0.5f);
    StepSeconds(0.3f);
    // A source waiting out its delay counts as playing, though its clip time stands at 0 and
    // nothing is heard.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0, 1e-6f);
    EXPECT_NEAR(Out().first, 0, 1e-6f);
    StepSeconds(0.5f);
    // 0.8 seconds of clock less the 0.5 of delay.
    EXPECT_NEAR(src->time(), 0.3f, 0.02f);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    float held = src->time();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(src->time(), held);
    src->UnPause();
    StepSeconds(0.5f);
    EXPECT_NEAR(src->time(), held + 0.5f, 0.02f);
    src->SetTime(2.5f);
    // Counted at the clip's own rate of 8000 Hz, not the device's: 2.5 * 8000 = 20000. Half a
    // second is left, so the next 0.6 seconds reach the end.
    EXPECT_EQ(src->timeSamples(), 20000);
    StepSeconds(0.6f);
    EXPECT_FALSE(src->isPlaying());
    // A time set before Play is where it starts.
    src->SetTime(1);
    src->Play();
    EXPECT_NEAR(src->time(), 1, 1e-4f);
}

TEST_F(Audio, VoiceLimitSilencesTheLowestPriorityButItsTimeRuns) {
    AudioClip* clip = Clip("Level", Level(2, 0.25f));
    AudioMixer::Get().voiceLimit = 1;
    AudioSource* low = Source(clip);
    // A larger number means less important, so 200 gives way to 10. The low one also starts first,
    // which shows that the order of starting does not decide.
    low->priority = 200;
    AudioSource* high = Source(clip);
    high->priority = 10;
    low->Play();
    high->Play();
    StepSeconds(0.5f);
    EXPECT_NEAR(Out().first, 0.25f, 1e-3f);  // one voice heard
    EXPECT_NEAR(low->time(), 0.5f, 0.02f);
    high->Stop();
    Step();
    EXPECT_NEAR(Out().first, 0.25f, 1e-3f);  // the other takes its place
    // The limit sits in the mixer that Get() shares, so it is raised again for whatever plays
    // later.
    AudioMixer::Get().voiceLimit = 32;
    EXPECT_TRUE(AudioDevice::IsNull());
}

TEST_F(Audio, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    AudioClip* clip = Clip("Level", Level(2));
    auto* go = GameObject::Create("Jingle");
    // The object is inactive while the source is added and given its clip, so that the start comes
    // from SetActive(true) with the clip already in place.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    src->clip = clip;
    EXPECT_FALSE(src->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    // Disabling must also give up the hold on the clip, or an unload asked for later would wait
    // for ever.
    EXPECT_EQ(EngineAccess::Users(clip), 0);
    // An inactive source does not start: nothing would stop it later.
    src->Play();
    src->PlayOneShot(clip);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->OneShotCount(), 0);
    // One warning from Play and one from PlayOneShot.
    EXPECT_EQ(log.Count(LogType::Warning, "AudioSource: cannot play while disabled: Jingle"), 2);
}

// The null device skips the mixing of silence; what it hands on must not show it.
TEST_F(Audio, SilentFramesKeepTheClockAndLeaveOnlySilenceBehind) {
    auto blockIsSilence = [] {
        const auto& b = AudioDevice::LastBlock();
        return !b.empty() && std::all_of(b.begin(), b.end(), [](float s) { return s == 0.0f; });
    };
    // Frames the device should have mixed by now at 48000 a second. Comparisons allow one frame
    // for rounding.
    auto clockFrames = [] { return static_cast<int64_t>(std::llround(Time::unscaledTime() * 48000)); };
    Step(3);
    EXPECT_TRUE(AudioMixer::Get().Silent());
    EXPECT_TRUE(blockIsSilence());
    EXPECT_NEAR(static_cast<double>(AudioDevice::FramesMixed()), static_cast<double>(clockFrames()), 1);
    // A step is a sixtieth of a second: 48000 / 60 = 800 frames of two values each.
    EXPECT_EQ(AudioDevice::LastBlock().size(), 2 * 800u);

    struct Case {
        const char* what;
        std::function<void(AudioSource*)> silence, sound;
    };
    // Each case pairs a way to fall silent with the way to sound again; in the first, 0.3 seconds
    // run past the end of the 0.25 second clip.
    const Case cases[] = {
        {"ended", [](AudioSource*) { Engine::StepSeconds(0.3f); }, [](AudioSource* s) { s->Play(); }},
        {"paused", [](AudioSource* s) { s->Pause(); }, [](AudioSource* s) { s->UnPause(); }},
        {"master paused", [](AudioSource*) { AudioListener::SetPause(true); }, [](AudioSource*) { AudioListener::SetPause(false); }},
    };
    AudioClip* clip = Clip("Short", Level(0.25f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* src = Source(clip);
        src->Play();
        Step();
        EXPECT_FALSE(AudioMixer::Get().Silent());
        EXPECT_NEAR(Out().first, 0.5f, 1e-3f);
        c.silence(src);
        // Read once the silence has begun, so the two frames after it must not move the clip time
        // although the device clock goes on.
        float held = src->time();
        Step(2);
        EXPECT_TRUE(AudioMixer::Get().Silent());
        EXPECT_TRUE(blockIsSilence());
        EXPECT_FLOAT_EQ(src->time(), held);
        EXPECT_NEAR(static_cast<double>(AudioDevice::FramesMixed()), static_cast<double>(clockFrames()), 1);
        // Sound again after the silence, where it stood.
        c.sound(src);
        Step();
        EXPECT_NEAR(Out().first, 0.5f, 1e-3f);
        src->Stop();
        Destroy(src->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace kesh::test
