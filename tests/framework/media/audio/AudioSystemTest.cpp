// The audio system's id table, effects through the source pool, and the idle-source clean-up.

#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/Random.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "framework/media/audio/AudioExtra.h"
#include "tests/framework/media/audio/AudioFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SerializeManager;

// Runs the audio system against constant-level WAV clips and a settings asset, then reads results
// from the source pool, the log and the level the null device mixed. The assets are written in
// SetUp, before a test body first asks for the singleton that loads them. Effects go one of two
// ways: as the main clip of a pooled source, or as a one-shot on top of it. Sources that have
// finished stay in the pool for reuse until the periodic or the low-memory clean-up takes them, so
// the tests step time to move sources from playing to idle.
class AudioSystemTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        Clip("Sfx/Hit", 0.2f);
        Clip("Sfx/A", 0.1f);
        Clip("Sfx/B", 0.1f);
        Clip("Sfx/C", 0.1f);
        Clip("Long6", 6);
        Clip("Long5", 5);
        // The last "hit" and the reversed Rock/Wood pair repeat keys already listed; volume 0.1
        // and the id "other" would show if a later entry had won. "hit" and "hitLong" differ only
        // in isLongAudio, which lets one clip be compared on both playing routes. The clean-up
        // test below counts by the 50 and the 16.
        Setting(R"(
            "gcFrameRate": 50, "maxAudioPool": 16,
            "audioParams": [
                {"audioId": "hit", "audioPath": "Sfx/Hit", "volume": 0.8, "pitch": 1.5},
                {"audioId": "hitLong", "audioPath": "Sfx/Hit", "volume": 0.8, "pitch": 1.5, "isLongAudio": true},
                {"audioId": "step", "audioPath": "Sfx/A", "randomAudios": ["Sfx/B", "Sfx/C"]},
                {"audioId": "hit", "audioPath": "Sfx/A", "volume": 0.1}
            ],
            "audioMaterials": [
                {"matchAudioId": "hit", "materials": ["Wood", "Rock"]},
                {"matchAudioId": "other", "materials": ["Rock", "Wood"]},
                {"matchAudioId": "splash", "materials": ["Water"]}
            ])");
    }
};

// The sort goes by character code, so capitals come before small letters: b, B, a gives B_a_b. No
// names give an empty key.
TEST(AudioExtra, CombineIdSortsAndJoinsNames) {
    struct Case {
        std::vector<std::string> names;
        std::string key;
    } cases[] = {{{}, ""}, {{"Wood"}, "Wood"}, {{"Wood", "Rock"}, "Rock_Wood"}, {{"b", "B", "a"}, "B_a_b"}};
    for (const Case& c : cases) EXPECT_EQ(AudioExtra::CombineId(c.names), c.key);
}

// Matching is case-sensitive, and a number as text is not taken for an enum value; both fall back
// to None.
TEST(AudioExtra, ToAudioMaterialIdTakesValueNamesOnly) {
    struct Case {
        const char* text;
        AudioMaterialId id;
    } cases[] = {{"Wood", AudioMaterialId::Wood},
                 {"Bullet", AudioMaterialId::Bullet},
                 {"wood", AudioMaterialId::None},
                 {"1", AudioMaterialId::None},
                 {"", AudioMaterialId::None}};
    for (const Case& c : cases) EXPECT_EQ(AudioExtra::ToAudioMaterialId(c.text), c.id) << c.text;
}

TEST_F(AudioSystemTest, SettingsLoadOnceAndTheFirstDuplicateWins) {
    AudioSystem* system = AudioSystem::Instance();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(AudioSystem::Instance(), system);
    EXPECT_EQ(system->gameObject()->name, "_AudioSystem_");
    EXPECT_TRUE(log.Contains("Audio键值重复：hit"));
    EXPECT_TRUE(log.Contains("AudioMaterial键值重复：Rock_Wood"));
    ASSERT_NE(system->GetAudioParam("hit"), nullptr);
    // 0.8 is the first entry's volume; 0.1 would mean the later duplicate had replaced it.
    EXPECT_FLOAT_EQ(system->GetAudioParam("hit")->volume, 0.8f);
    EXPECT_EQ(system->GetAudioParam("none"), nullptr);
    EXPECT_EQ(system->GetAudioByAudioId("none"), nullptr);

    // Names are sorted before the lookup, so either order reaches the key Rock_Wood. The whole set
    // has to match: Rock alone finds nothing, although it is part of a listed pair.
    EXPECT_EQ(system->GetAudioIdByMaterials(std::vector<std::string>{"Rock", "Wood"}), "hit");
    EXPECT_EQ(system->GetAudioIdByMaterials(std::vector<AudioMaterialId>{AudioMaterialId::Wood, AudioMaterialId::Rock}), "hit");
    EXPECT_EQ(system->GetAudioIdByMaterials(std::vector<AudioMaterialId>{AudioMaterialId::Water}), "splash");
    EXPECT_EQ(system->GetAudioIdByMaterials(std::vector<std::string>{"Rock"}), "");
    EXPECT_EQ(system->GetAudioMaterial(std::vector<std::string>{}), nullptr);
}

TEST_F(AudioSystemTest, DestroyedSingletonAnswersNoneAndHelpersDoNothing) {
    AudioSystem* system = AudioSystem::Instance();
    DestroyImmediate(system->gameObject());
    EXPECT_TRUE(AudioSystem::IsDestroy());
    EXPECT_EQ(AudioSystem::Instance(), nullptr);
    EXPECT_EQ(AudioSystem::GetAudioWith("hit"), nullptr);
    AudioSystem::PlayAudioWith("hitLong");
    AudioSystem::PlayResAudioWith("Audios/Long6", 1);
    // The static helpers give up before they reach the source controller, so a call during
    // teardown does not create it.
    EXPECT_FALSE(AudioSourceControll::IsInit());
}

TEST_F(AudioSystemTest, LongAndShortEffectsTakeVolumePitchAndSourceAsSet) {
    SerializeManager::SoundVolume(0.5f);
    System().PlayAudio("hitLong");
    ASSERT_EQ(Control().AudioSources().size(), 1u);
    AudioSource* longSource = Control().AudioSources()[0].get();
    EXPECT_TRUE(longSource->isPlaying());
    // Volume 0.8 from the settings times sound volume 0.5.
    EXPECT_FLOAT_EQ(longSource->volume, 0.4f);
    EXPECT_FLOAT_EQ(longSource->pitch, 1.5f);
    EXPECT_EQ(longSource->priority, 50);
    EXPECT_FALSE(longSource->loop);
    Step();
    float longLevel = OutLeft();
    EXPECT_GT(longLevel, 0.f);
    // The clip lasts 0.2 s and plays at pitch 1.5, so it ends after about 0.13 s and the source is
    // idle well before this wait is over.
    StepSeconds(0.5f);
    ASSERT_FALSE(longSource->isPlaying());

    System().PlayAudio("hit");
    ASSERT_EQ(Control().AudioSources().size(), 1u) << "the idle source is reused";
    EXPECT_EQ(longSource->OneShotCount(), 1);
    // The one-shot route resets the source to volume 1 and pitch 1, dropping the 0.4 and 1.5 left
    // by the long sound, and hands 0.4 over as the one-shot's scale. Without the reset the old
    // volume would multiply in as well, giving 0.4 × 0.4 = 0.16.
    EXPECT_FLOAT_EQ(longSource->volume, 1.f);
    EXPECT_FLOAT_EQ(longSource->pitch, 1.f);
    EXPECT_FALSE(longSource->isPlaying()) << "a one-shot leaves the main clip alone";
    Step();
    // The two levels can be compared directly because the samples of the clip are constant, so it
    // does not matter which part of it the mixed block covers.
    EXPECT_NEAR(OutLeft(), longLevel, 1e-4f) << "scale 0.4 on volume 1 sounds as volume 0.4";
}

TEST_F(AudioSystemTest, UnlistedAndEmptyIdsPlayNothing) {
    System().PlayAudio("missing");
    EXPECT_TRUE(log.Contains("[音效参数未初始化]:missing"));
    System().PlayAudio("");
    EXPECT_FLOAT_EQ(System().PlayAndGetAudioLength(""), 0.f);
    EXPECT_FLOAT_EQ(System().PlayAndGetAudioLength("missing"), 0.f);
    Step();
    EXPECT_FLOAT_EQ(OutLeft(), 0.f);
    // The length is that of the clip itself; pitch 1.5 does not shorten it to 0.13.
    EXPECT_NEAR(System().PlayAndGetAudioLength("hit"), 0.2f, 1e-4f);
}

TEST_F(AudioSystemTest, OverlappingLongSoundsGetSourcesAndTheLastIdleIsReused) {
    for (int i = 0; i < 3; ++i) System().PlayAudio("hitLong");
    auto pool = Control().AudioSources();
    ASSERT_EQ(pool.size(), 3u);
    StepSeconds(0.5f);
    AudioSource* reused = Control().PlaySound(System().GetAudioByDefaultPath("Sfx/A"), 1, 1, false);
    // All three sources are idle by now, and the one at the end of the pool is chosen.
    EXPECT_EQ(reused, pool[2].get());
    EXPECT_EQ(Control().AudioSources().size(), 3u);
}

TEST_F(AudioSystemTest, ResAudioLongerThanFiveSecondsPlaysOnAPooledSource) {
    System().PlayResAudio("Audios/Long6", 1);
    AudioSource* source = Control().AudioSources().at(0).get();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);
    // Stopping makes the source idle, so the next clip lands on this same source and its one-shot
    // count can be checked.
    Control().StopAllAudios();

    // Exactly 5 s is not yet longer than the limit, so this clip goes out as a one-shot.
    System().PlayResAudio("Audios/Long5", 1);
    EXPECT_EQ(Control().AudioSources().size(), 1u);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->OneShotCount(), 1);

    System().PlayResAudio("Long6", 1);  // the path is not prefixed
    System().PlayResAudio("", 1);
    EXPECT_EQ(source->OneShotCount(), 1);
}

TEST_F(AudioSystemTest, RandomVariantsArePickedUniformly) {
    // A fixed seed makes the draws repeatable.
    Random::InitState(7);
    std::map<std::string, int> picks;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) ++picks[System().GetAudioByAudioId("step")->resourcePath];
    ASSERT_EQ(picks.size(), 3u);
    // The candidates are audioPath plus the two randomAudios, so each expects 3000 / 3 = 1000
    // picks. The standard deviation is about 26, which puts the tolerance of 120 beyond four
    // deviations.
    for (const char* path : {"Audios/Sfx/A", "Audios/Sfx/B", "Audios/Sfx/C"}) EXPECT_NEAR(picks[path], draws / 3, 120) << path;
}

TEST_F(AudioSystemTest, PeriodicCleanUpKeepsSixteenIdleSourcesAndReleasesTheirClips) {
    ASSERT_LT(Time::frameCount(), 30) << "no clean-up frame before the sources are idle";
    Ptr<AudioClip> clip = System().GetAudioByDefaultPath("Sfx/A");
    // Earlier plays are still sounding, so each call finds no idle source and adds one.
    for (int i = 0; i < 20; ++i) Control().PlaySound(clip, 1, 1, false);
    auto pool = Control().AudioSources();
    ASSERT_EQ(pool.size(), 20u);
    StepSeconds(0.2f);  // all finished
    AudioSource* busy = Control().PlaySound(System().GetAudioByDefaultPath("Sfx/Hit"), 1, 1, true);
    ASSERT_EQ(busy, pool[19].get());

    while (Time::frameCount() % 50 != 49) Step();
    EXPECT_TRUE(pool[0]->clip) << "nothing before the clean-up frame";
    // The loop above stops on a frame count such as 49, so this step enters the clean-up frame.
    Step();
    Step();  // destruction lands at the end of the clean-up frame
    std::vector<size_t> alive;
    // An entry tests false once its source has been destroyed.
    for (size_t i = 0; i < pool.size(); ++i)
        if (pool[i]) alive.push_back(i);
    // Of 20 sources, 19 are idle: 16 are kept and 3 destroyed, and the busy one brings the total
    // to 17. The survivors are 0 to 15 and 19.
    ASSERT_EQ(alive.size(), 17u);
    EXPECT_EQ(alive.back(), 19u) << "the playing source is not idle";
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_TRUE(pool[i]);
        EXPECT_FALSE(pool[i]->clip);
    }
    ASSERT_TRUE(clip) << "this test still refers to it";
    // The clip object outlives the clean-up through the test's reference, yet its sample data is
    // unloaded.
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
    EXPECT_TRUE(busy->isPlaying());
    EXPECT_TRUE(busy->clip) << "a playing clip is kept";
    EXPECT_EQ(Control().AudioSources().size(), 17u);
}

TEST_F(AudioSystemTest, LowMemoryDestroysEveryIdleSource) {
    AudioClip* clip = System().GetAudioByDefaultPath("Sfx/A");
    for (int i = 0; i < 3; ++i) Control().PlaySound(clip, 1, 1, false);
    StepSeconds(0.2f);
    AudioSource* busy = Control().PlaySound(clip, 1, 1, true);
    EngineAccess::RaiseLowMemory<Application>();
    // Destruction takes effect at the end of a frame. The two idle sources go although the pool is
    // far below its limit of 16.
    Step();
    ASSERT_EQ(Control().AudioSources().size(), 1u);
    EXPECT_EQ(Control().AudioSources()[0].get(), busy);
    EXPECT_TRUE(busy->isPlaying());
}

TEST_F(AudioSystemTest, StopAllAudiosLeavesMusicPlaying) {
    System().PlayAudio("hitLong");
    System().PlayBgm("step", true);
    System().StopAllAudios();
    // Music sources are not in the pool, so index 0 is the effect.
    EXPECT_FALSE(Control().AudioSources()[0]->isPlaying());
    EXPECT_TRUE(System().GetBgmSource()->isPlaying());
}

// Derives from AudioFixture directly, so no settings asset is written.
class AudioSystemWithoutSetting : public AudioFixture {};

TEST_F(AudioSystemWithoutSetting, MissingSettingsLogEachAskAndNothingFails) {
    Clip("Sfx/Hit", 0.2f);
    AudioSystem* system = AudioSystem::Instance();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->AudioSetting(), nullptr);
    EXPECT_EQ(log.Count("项目未设置AudioSystemSetting"), 2);
    system->PlayAudio("hit");
    EXPECT_TRUE(log.Contains("[音效参数未初始化]:hit"));
    // Playing by resource path needs no settings entry, so this creates the one source counted
    // below.
    system->PlayResAudio("Audios/Sfx/Hit", 1);
    Step(310);  // the periodic clean-up is off, silently
    EXPECT_EQ(log.Count("项目未设置AudioSystemSetting"), 2);
    ASSERT_EQ(Control().AudioSources().size(), 1u);
    EXPECT_TRUE(Control().AudioSources()[0]);
}

}  // namespace
}  // namespace kesh::test
