// The scene audio components: ambient sound with scroll and window factors, delayed sound.

#include <functional>
#include <string>

#include "framework/media/audio/SceneAudioControl.h"
#include "tests/framework/media/audio/AudioFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SerializeManager;

// Exercises the scene audio components on objects built by Make, which keeps an object inactive
// until its source, id and options are assigned, because the components act on them when enabled.
// The tests then call the component and read volume, clip and play state back from its
// AudioSource. The ambient component multiplies its factors into the source volume, while the
// delayed one schedules its play and swaps in the clip when the delay has passed.
class SceneAudioTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        Clip("Room/Wind", 3);
        Clip("Room/Old", 3);
        Setting(R"("audioParams": [{"audioId": "wind", "audioPath": "Room/Wind", "volume": 0.8}])");
    }
    // The component on an inactive object with its own source, set up by `setup`, then activated.
    template <class T>
    T* Make(const std::string& id, const std::function<void(T&, AudioSource&)>& setup = {}) {
        GameObject* go = GameObject::Create("Room");
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        // With this off, a source that plays was started by the component, not by its own
        // activation.
        source->playOnAwake = false;
        auto* control = go->AddComponent<T>();
        control->audioSource = source;
        control->audioId = id;
        // Runs after the defaults above, so a test can override them, playOnAwake included.
        if (setup) setup(*control, *source);
        go->SetActive(true);
        return control;
    }
};

TEST_F(SceneAudioTest, AmbientVolumeIsScrollTimesIdTimesWindowTimesSound) {
    auto* bg = Make<BgAudioControl>("wind");
    EXPECT_FLOAT_EQ(bg->ratio, 0.8f);
    EXPECT_FLOAT_EQ(bg->audioSource->volume, 1.f) << "the product is not applied at creation";
    EXPECT_TRUE(bg->audioSource->isPlaying());
    bg->ScrollUpdateVolume(0.5f);
    // Scroll 0.5 × id 0.8 × window 0.5 × sound 1 = 0.2. The window factor starts at 0.5, as
    // nothing has set it yet.
    EXPECT_FLOAT_EQ(bg->audioSource->volume, 0.5f * 0.8f * 0.5f);
    SerializeManager::SoundVolume(0.5f);
    // Following the event would have halved this to 0.1; the new sound volume enters at the next
    // scroll or window update.
    EXPECT_FLOAT_EQ(bg->audioSource->volume, 0.2f) << "volume events are not followed";
    bg->WindowUpdateVolume(1);
    // The window factor doubles from 0.5 to 1 while sound volume is now 0.5, so the product is 0.2
    // again.
    EXPECT_FLOAT_EQ(bg->audioSource->volume, 0.5f * 0.8f * 1 * 0.5f);
}

TEST_F(SceneAudioTest, AmbientCreationScalesTheSourceBySoundVolume) {
    SerializeManager::SoundVolume(0.5f);
    auto* bg = Make<BgAudioControl>("missing", [](BgAudioControl&, AudioSource& s) { s.volume = 0.6f; });
    // The source's own 0.6 times sound volume 0.5; scroll, id and window factors take no part at
    // creation.
    EXPECT_FLOAT_EQ(bg->audioSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(bg->ratio, 1.f) << "an unlisted id counts as full volume";
    EXPECT_FALSE(bg->audioSource->clip);
}

TEST_F(SceneAudioTest, AmbientWithEnablePauseWaitsAtTheStart) {
    auto* bg = Make<BgAudioControl>("wind", [](BgAudioControl& c, AudioSource&) { c.isEnablePause = true; });
    ASSERT_TRUE(bg->audioSource->clip);
    StepSeconds(0.5f);
    EXPECT_FALSE(bg->audioSource->isPlaying());
    // Time still at zero after half a second means the clip was held at its start, not played and
    // then stopped.
    EXPECT_FLOAT_EQ(bg->audioSource->time(), 0.f);
    bg->UnPauseAudio();
    EXPECT_TRUE(bg->audioSource->isPlaying());
}

TEST_F(SceneAudioTest, DelayedSoundStartsAfterItsDelay) {
    auto* loop = Make<LoopAudioControl>("wind", [](LoopAudioControl& c, AudioSource&) { c.delay = 2; });
    StepSeconds(1.9f);
    EXPECT_FALSE(loop->audioSource->isPlaying());
    // Brings the total to 2.05 s, just past the delay of 2.
    StepSeconds(0.15f);
    EXPECT_TRUE(loop->audioSource->isPlaying());
    EXPECT_EQ(loop->audioSource->clip->resourcePath, "Audios/Room/Wind");
}

TEST_F(SceneAudioTest, DelayedSoundWithEnablePausePausesOnlyTheClipHeldBefore) {
    auto* loop = Make<LoopAudioControl>("wind", [this](LoopAudioControl& c, AudioSource& s) {
        c.delay = 2;
        c.isEnablePause = true;
        s.clip = System().GetAudioByDefaultPath("Room/Old");
        // Activation would start the old clip by itself, so its silence below comes from the
        // pause. The delayed play later puts in the new clip and is not paused.
        s.playOnAwake = true;
    });
    EXPECT_FALSE(loop->audioSource->isPlaying()) << "the held clip is paused at enabling";
    StepSeconds(2.05f);
    EXPECT_TRUE(loop->audioSource->isPlaying());
    EXPECT_EQ(loop->audioSource->clip->resourcePath, "Audios/Room/Wind");

    // Re-enabling cancels the pending play before scheduling it again.
    loop->gameObject()->SetActive(false);
    loop->gameObject()->SetActive(true);
    loop->gameObject()->SetActive(false);
    loop->gameObject()->SetActive(true);
    // The first play already fired at 2 s, so the one pending here was scheduled by the last
    // enabling.
    EXPECT_EQ(loop->IsInvoking("PlayAudio"), true);
}

TEST_F(SceneAudioTest, EmptyIdMakesEveryPlayDoNothing) {
    auto* bg = Make<BgAudioControl>("");
    auto* loop = Make<LoopAudioControl>("");
    // The cast to the common base lets one loop run the same calls on both components.
    for (SceneAudioControl* control : {static_cast<SceneAudioControl*>(bg), static_cast<SceneAudioControl*>(loop)}) {
        control->PlayAudio();
        control->PlayAudio(true);
        control->PlayAudioOneShot();
        control->ReplayAudio();
        control->PlayFromRandomTime();
        StepSeconds(0.1f);
        // No clip on the source shows that the calls returned before assigning anything to it.
        EXPECT_FALSE(control->audioSource->clip);
        EXPECT_FALSE(control->audioSource->isPlaying());
        EXPECT_EQ(control->audioSource->OneShotCount(), 0);
    }
}

TEST_F(SceneAudioTest, ReplayAndRandomTimeActOnTheHeldClip) {
    auto* bg = Make<BgAudioControl>("wind");
    StepSeconds(1);
    bg->ReplayAudio();
    // The clip had played for a second, so a time near zero proves the restart.
    EXPECT_LT(bg->audioSource->time(), 0.05f);
    bg->PlayFromRandomTime();
    float at = bg->audioSource->time();
    EXPECT_GE(at, 0.f);
    EXPECT_LE(at, 3.f);
    bg->PlayAudioOneShot();
    EXPECT_EQ(bg->audioSource->OneShotCount(), 1);
    bg->StopAudio();
    EXPECT_FALSE(bg->audioSource->isPlaying());
}

TEST_F(SceneAudioTest, ExampleStopFadesTheDefaultMusicOutThenStopsIt) {
    System().PlayBgm("wind", true);
    // One frame lets the track's volume component start before the fade is requested.
    Step();
    auto* example = GameObject::Create("Example")->AddComponent<ExampleAudioSystem>();
    example->ClickStopBgm();
    StepSeconds(0.5f);
    EXPECT_TRUE(System().GetBgmSource()->isPlaying());
    // At 1.1 s in total the fade is over, and stopping has also cleared the clip.
    StepSeconds(0.6f);
    EXPECT_FALSE(System().GetBgmSource()->clip);
}

}  // namespace
}  // namespace kesh::test
