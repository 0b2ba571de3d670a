// Music tracks (plays, fades, cross-fades) and the volume adaption components.

#include <string>

#include "framework/media/audio/VolumeAdaption.h"
#include "tests/framework/media/audio/AudioFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SerializeManager;

// Covers the named music tracks and the components that keep a source's volume at own volume ×
// ratio × sound volume. A track is created on first request, muted, and gets its volume when its
// adaption starts, which is why many tests step one frame before fading. A cross-fade uses two
// sources that exchange track names, so a source and the name it is found under must be told
// apart. Fades write to the source volume directly, and a later music-volume change overwrites
// what they wrote.
class MusicTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        Clip("Music/One", 3);
        Clip("Music/Two", 3);
        Clip("Music/Three", 3);
        Setting(R"("audioParams": [
            {"audioId": "one", "audioPath": "Music/One"},
            {"audioId": "two", "audioPath": "Music/Two", "volume": 0.8},
            {"audioId": "three", "audioPath": "Music/Three", "volume": 0.5}
        ])");
        // With sound volume at 1, the tracks settle at 0.5 × their own volume: "one" at 0.5, "two"
        // at 0.4 and "three" at 0.25.
        SerializeManager::MusicVolume(0.5f);
    }
    // Looks the track up afresh at each call, because a cross-fade moves the default name to
    // another source. Tests that follow one source across a fade keep its pointer instead.
    AudioSource* Default() { return System().GetBgmSource(); }
    static std::string ClipOf(AudioSource* source) { return source->clip ? source->clip->resourcePath : ""; }
};

TEST_F(MusicTest, TrackSourceIsMutedUntilItsAdaptionStarts) {
    AudioSource* source = System().GetBgmSource("Ambient");
    EXPECT_TRUE(Control().HasMusicSource("Ambient"));
    EXPECT_EQ(source->gameObject()->name, "Ambient");
    EXPECT_EQ(source->transform()->parent(), Control().Carrier()->transform());
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->playOnAwake);
    EXPECT_EQ(source->priority, 128);
    EXPECT_NE(source->gameObject()->GetComponent<MusicVolumeAdaption>(), nullptr);
    EXPECT_TRUE(source->mute);
    EXPECT_TRUE(Control().AudioSources().empty()) << "tracks are not in the effect pool";
    // The adaption starts in this frame, sets the volume and lifts the mute, so the track is not
    // heard at an unscaled volume.
    Step();
    EXPECT_FALSE(source->mute);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

TEST_F(MusicTest, PlayingTheSameClipNeitherRestartsNorChangesLoop) {
    System().PlayBgm("one", true);
    StepSeconds(0.5f);
    float played = Default()->time();
    ASSERT_GT(played, 0.4f);
    // The clip is already on the track, so the call changes nothing and its loop argument is
    // ignored.
    System().PlayBgm("one", false);
    EXPECT_TRUE(Default()->loop);
    EXPECT_GE(Default()->time(), played);
    System().PlayBgm("two", false);
    EXPECT_EQ(ClipOf(Default()), "Audios/Music/Two");
    EXPECT_FALSE(Default()->loop);
    EXPECT_LT(Default()->time(), 0.01f);
}

TEST_F(MusicTest, UnlistedIdsWarnOnlyForTheCrossFade) {
    System().PlayBgm("one", true);
    System().PlayBgm("missing", true);
    EXPECT_FALSE(log.Contains("[音效参数未初始化]"));
    EXPECT_FALSE(Default()->clip) << "an unlisted id gives no clip";
    // The unlisted id above left the track without a clip, so music has to be put back before the
    // cross-fade is tried.
    System().PlayBgm("one", true);
    System().FadeChangeBgm("missing", 0.5f, true);
    EXPECT_TRUE(log.Contains("[音效参数未初始化]:missing"));
    EXPECT_EQ(ClipOf(Default()), "Audios/Music/One");
    // The id is checked before anything is swapped: the old music stays and no temporary track
    // appears.
    EXPECT_FALSE(Control().HasMusicSource("Temp_Bgm"));
}

TEST_F(MusicTest, CrossFadeSwapsTracksAndStopsTheOldMusic) {
    System().PlayBgm("one", true);
    Step();
    AudioSource* old = Default();
    ASSERT_FLOAT_EQ(old->volume, 0.5f);

    System().FadeChangeBgm("two", 0.5f, true);
    AudioSource* now = Default();
    // The new music gets another source under the default name, and the old source keeps playing
    // under the temporary one.
    ASSERT_NE(now, old);
    EXPECT_EQ(now->gameObject()->name, "DefaultBgmTrackName");
    EXPECT_EQ(old->gameObject()->name, "Temp_Bgm");
    EXPECT_EQ(System().GetBgmSource("Temp_Bgm"), old);
    EXPECT_EQ(ClipOf(now), "Audios/Music/Two");
    EXPECT_TRUE(now->isPlaying());
    EXPECT_FLOAT_EQ(now->volume, 0.f);

    StepSeconds(0.25f);
    // Halfway through, the new track is near 0.2 on its way to 0.4, and the old one near 0.25 on
    // its way down from 0.5. The bounds leave room for frame steps.
    EXPECT_GT(now->volume, 0.1f);
    EXPECT_LT(now->volume, 0.3f);
    EXPECT_GT(old->volume, 0.15f);
    EXPECT_LT(old->volume, 0.35f);
    EXPECT_TRUE(old->isPlaying());

    // 0.55 s in total, so the 0.5 s fade has ended and the old track has been stopped and its clip
    // cleared.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(now->volume, 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(old->volume, 0.f);
    EXPECT_FALSE(old->clip);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_TRUE(now->isPlaying());
}

TEST_F(MusicTest, SecondCrossFadeStopsOnlyTheMusicItReplaced) {
    System().PlayBgm("one", true);
    Step();
    AudioSource* first = Default();
    System().FadeChangeBgm("two", 0.5f, true);
    AudioSource* second = Default();
    StepSeconds(0.2f);
    System().FadeChangeBgm("three", 0.5f, true);
    // Two sources serve both cross-fades: the one fading out as the temporary track is taken back
    // for the newest music.
    EXPECT_EQ(Default(), first) << "the old source carries the newest music";
    EXPECT_EQ(ClipOf(first), "Audios/Music/Three");
    EXPECT_EQ(System().GetBgmSource("Temp_Bgm"), second);

    // The first cross-fade had 0.3 s left when the second began. Its ending would have stopped
    // this source, which now carries "three", so that pending stop must not fire.
    StepSeconds(0.35f);  // past the end of the first cross-fade
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(ClipOf(first), "Audios/Music/Three");
    StepSeconds(0.3f);
    EXPECT_FALSE(second->clip);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->volume, 0.5f * 0.5f);
}

TEST_F(MusicTest, FadeOutKeepsPlayingSilentlyAndFadeInReturnsWithoutRestart) {
    System().PlayBgm("one", true);
    Step();
    int finished = 0;
    System().FadeOutBgm(0.5f, TweenCallback(this, "count", [&finished] { ++finished; }));
    StepSeconds(0.6f);
    // The callback runs once, when the fade-out ends; the fade-in below must not run it again.
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(Default()->volume, 0.f);
    EXPECT_TRUE(Default()->isPlaying());
    float at = Default()->time();
    System().FadeInBgm(0.5f, {});
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Default()->volume, 0.5f);
    // The position has moved on, to about 1.2 s of a 3 s clip, so neither a restart nor a loop has
    // set it back.
    EXPECT_GT(Default()->time(), at);
    EXPECT_EQ(finished, 1);
}

TEST_F(MusicTest, MusicVolumeChangeReplacesFadedValuesSoundVolumeAloneDoesNot) {
    System().PlayBgm("one", true);
    AudioSource* other = System().GetBgmSource("Ambient");
    Step();
    System().FadeOutBgm(1, {});
    StepSeconds(0.5f);
    SerializeManager::SoundVolume(0.5f);
    EXPECT_NE(Default()->volume, 0.25f) << "a sound-volume change does not re-apply music";
    SerializeManager::MusicVolume(0.8f);
    // Music 0.8 × sound 0.5 = 0.4 replaces the half-faded value at once, with no frame stepped in
    // between.
    EXPECT_FLOAT_EQ(Default()->volume, 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(other->volume, 0.8f * 0.5f);

    other->gameObject()->SetActive(false);
    SerializeManager::MusicVolume(0.6f);
    // Stays at 0.4 while disabled; enabling brings it to 0.6 × 0.5 = 0.3 without another volume
    // event.
    EXPECT_FLOAT_EQ(other->volume, 0.8f * 0.5f) << "a disabled adaption does not listen";
    other->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(other->volume, 0.6f * 0.5f) << "enabling re-applies";
}

TEST_F(MusicTest, TrackOperationsReachOnlyExistingTracks) {
    System().PlayBgm("one", true);
    System().PauseBgm();
    EXPECT_FALSE(Default()->isPlaying());
    System().ResumeBgm();
    EXPECT_TRUE(Default()->isPlaying());
    System().MuteAllBgm(true);
    EXPECT_TRUE(Default()->mute);
    // Stopping an unknown name does not create the track, whereas GetBgmSource would.
    System().StopBgmTrack("nothing");
    EXPECT_FALSE(Control().HasMusicSource("nothing"));
    System().StopAllBgm();
    EXPECT_FALSE(Default()->clip);
    EXPECT_FALSE(Default()->isPlaying());
}

// Each variant on an object of its own: Volume × ratio × sound volume.
TEST_F(AudioFixture, AdaptionVariantsScaleBySoundVolume) {
    SerializeManager::SoundVolume(0.5f);
    SerializeManager::MusicVolume(0.8f);
    // With ratio 0.5, the plain variant gives 1 × 0.5 × 0.5 = 0.25, the sound variant 0.5 × 0.5 ×
    // 0.5 = 0.125 and the music variant 0.8 × 0.5 × 0.5 = 0.2. The sound variant counts sound
    // volume twice, once as its own volume and once as the common factor.
    struct Case {
        const TypeInfo& type;
        float expected;
    } cases[] = {{VolumeAdaption::StaticType(), 0.5f * 0.5f},
                 {SoundVolumeAdaption::StaticType(), 0.5f * 0.5f * 0.5f},
                 {MusicVolumeAdaption::StaticType(), 0.8f * 0.5f * 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name);
        GameObject* go = GameObject::Create("Speaker");
        // Inactive until the ratio is set, so the adaption starts with the final value.
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        auto* adaption = static_cast<VolumeAdaption*>(go->AddComponent(c.type));
        adaption->ratio = 0.5f;
        go->SetActive(true);
        EXPECT_TRUE(source->mute);
        Step();
        EXPECT_FALSE(source->mute);
        EXPECT_FLOAT_EQ(source->volume, c.expected);
    }
}

}  // namespace
}  // namespace kesh::test
