/*
 * Checks when the sound components of rooms and buttons start, repeat and stop their sounds. An
 * object is prepared with its fields filled, then activated, and time is stepped past or just
 * short of the moment a sound is due. Results are read in two ways: Sounding() counts one-shots
 * playing on the effect pool, which needs a real clip, while Sounds() gives the ids asked for, in
 * order, so made-up ids will do. log.Clear() empties that list, which lets one test check several
 * scenes in turn. Looping sounds are checked on their own AudioSource instead.
 */
#include "game/world/events/sounds/AudioEventListener.h"
#include "game/world/events/sounds/BgSoundCtrl.h"
#include "game/world/events/sounds/ClickSoundPlay.h"
#include "game/world/events/sounds/PlaySound.h"
#include "game/world/events/sounds/PlaySoundOnEnable.h"
#include "game/world/events/sounds/StopSound.h"
#include "game/world/events/sounds/UIPlaySound.h"
#include "game/world/events/sounds/UIPointDownSound.h"

#include "engine/time/Time.h"

#include "tests/framework/media/audio/AudioFixture.h"
#include "tests/game/world/AreaFixture.h"

namespace kesh::test {
namespace {

// The clip writer of the audio tests.
struct Wav : AudioFixture {
    using AudioFixture::LevelWav;
};

// "tick" is a listed sound of half a second; every other id is unlisted (the journal of sounds).
class SoundsTest : public AreaTest {
protected:
    // Writes real clips and the settings that list them, so that lengths are known: 0.5 s for
    // "tick" and 2 s for "tune". The waits in the tests are chosen around these two numbers.
    void SetUp() override {
        AreaTest::SetUp();
        WriteContent("Resources/Audios/tick.wav", Wav::LevelWav(0.5f));
        WriteContent("Resources/Audios/tune.wav", Wav::LevelWav(2.f));
        WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": [
            {"audioId": "tick", "audioPath": "tick", "volume": 1}, {"audioId": "tune", "audioPath": "tune", "volume": 1}]}})");
    }
    // One-shots sounding on the effect pool.
    static int Sounding() {
        // Sums over the pool's sources and skips empty entries, so overlapping one-shots on a
        // single source are counted separately.
        int n = 0;
        for (const auto& source : AudioSourceControll::Instance().AudioSources())
            if (source) n += source->OneShotCount();
        return n;
    }
    // The object is switched off before the component is added, so the component does not wake
    // with empty fields. The caller fills them and then calls Activate.
    template <class T>
    T* Put(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
};

TEST_F(SoundsTest, ClickSoundIsBusyForTheLengthOfItsSound) {
    GameObject* go = HitObject("Bell", 0);
    auto* bell = go->AddComponent<ClickSoundPlay>();
    bell->objectArea = Ptr<GameObject>(go);
    bell->audioId = "tick";
    Activate(go);
    Step();
    Click(0);
    EXPECT_EQ(Sounding(), 1);
    StepSeconds(0.2f);
    Click(0);
    EXPECT_EQ(Sounding(), 1) << "the second click within the length plays nothing";
    // 0.2 s + 0.3 s reaches the 0.5 s length of "tick", when the area is freed and the sound has
    // ended.
    StepSeconds(0.3f);
    EXPECT_FALSE(bell->_busy);
    EXPECT_EQ(Sounding(), 0);
    Click(0);
    EXPECT_EQ(Sounding(), 1);

    // A sound of no length never frees the area.
    bell->audioId = "";
    // Lets the third click's 0.5 s run out first; otherwise the next click would be ignored as
    // busy and prove nothing about the new id.
    StepSeconds(0.6f);
    Click(0);
    EXPECT_TRUE(bell->_busy);
    StepSeconds(5);
    EXPECT_TRUE(bell->_busy);
}

TEST_F(SoundsTest, DelayedSoundsCountFromTheStartNotFromEachOther) {
    auto* sounds = Put<PlaySound>("Room");
    SoundData a, b;
    a.audioId = "a";
    a.delay = 0.5f;
    b.audioId = "b";
    b.delay = 0.2f;
    // "a" is listed first but due later. Counted from the start, "b" sounds at 0.2 s and "a" at
    // 0.5 s; if the waits were chained, "b" would come at 0.7 s, after "a".
    sounds->datas = {a, b};
    Activate(sounds->gameObject());
    StepSeconds(0.3f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"b"});
    StepSeconds(0.25f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"b", "a"}));

    // Waits still running when the object goes are dropped.
    log.Clear();
    auto* gone = Put<PlaySound>("Gone");
    gone->datas = {a};
    Activate(gone->gameObject());
    StepSeconds(0.2f);
    // Destroyed at 0.2 s, before "a" is due at 0.5 s. The wait that follows runs to 0.7 s, well
    // past that moment.
    Destroy(gone->gameObject());
    StepSeconds(0.5f);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SoundsTest, SoundOnEnableIsDroppedByADisableBeforeItsDelay) {
    auto* sound = Put<PlaySoundOnEnable>("Door");
    sound->audioId = "creak";
    sound->delay = 1;
    Activate(sound->gameObject());
    StepSeconds(0.5f);
    sound->gameObject()->SetActive(false);
    StepSeconds(1);
    EXPECT_TRUE(Sounds().empty());
    // Enabling again starts the full delay anew and does not resume the half second already
    // waited: still silent after 0.95 s, heard by 1.05 s.
    sound->gameObject()->SetActive(true);
    StepSeconds(0.95f);
    EXPECT_TRUE(Sounds().empty());
    StepSeconds(0.1f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"creak"});
}

TEST_F(SoundsTest, BackgroundSoundLoopsOnItsOwnSourceAfterItsDelay) {
    auto* bg = Put<BgSoundCtrl>("Rain");
    auto* source = bg->gameObject()->AddComponent<AudioSource>();
    // "tick" is listed at volume 1, so the source's own 0.25 is expected to survive the start of
    // playback.
    source->volume = 0.25f;
    bg->audioSource = Ptr<AudioSource>(source);
    bg->audioId = "tick";
    bg->loop = true;
    bg->delay = 0.3f;
    bg->stopOnDisable = true;
    Activate(bg->gameObject());
    StepSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
    StepSeconds(0.2f);
    ASSERT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
    StepSeconds(1);
    EXPECT_TRUE(source->isPlaying()) << "looping past the clip's end";
    bg->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    // With no audio id set, the component stays silent and does not log the message about missing
    // parameters either.
    auto* silent = Put<BgSoundCtrl>("Quiet");
    silent->audioSource = Ptr<AudioSource>(silent->gameObject()->AddComponent<AudioSource>());
    Activate(silent->gameObject());
    StepSeconds(0.1f);
    EXPECT_FALSE(silent->audioSource->isPlaying());
    EXPECT_FALSE(log.Contains("[音效参数未初始化]"));
}

TEST_F(SoundsTest, StopSoundStopsTheEffectsWhenItsObjectGoes) {
    auto* stop = Put<StopSound>("Exit");
    Activate(stop->gameObject());
    // Started through the audio system and not by the StopSound object, so what is stopped is the
    // effects in general and not sounds of its own. DestroyImmediate makes the result visible
    // without a step.
    AudioSystem::PlayAudioWith("tick");
    ASSERT_EQ(Sounding(), 1);
    DestroyImmediate(stop->gameObject());
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(SoundsTest, UiPressSoundsListenToTheirButtons) {
    auto* primary = Put<UIPlaySound>("Ok");
    primary->audioId = "left-only";
    auto* any = primary->gameObject()->AddComponent<UIPointDownSound>();
    any->audioId = "any";
    // Handlers are called directly, in the order primary then any. Left gives "left-only" and
    // "any", right and middle give "any" alone, which makes four entries.
    for (InputButton button : {InputButton::Left, InputButton::Right, InputButton::Middle}) {
        PointerEventData press(nullptr);
        press.button = button;
        primary->OnPointerDown(press);
        any->OnPointerDown(press);
    }
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"left-only", "any", "any", "any"}));

    // A press through the pointer path.
    log.Clear();
    GameObject* button = HitObject("Button", 0);
    button->AddComponent<UIPlaySound>()->audioId = "pressed";
    Activate(button);
    Step();
    Press(0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"pressed"});
    Release();
}

TEST_F(SoundsTest, ListenerRaisesTimedAndEndEventsInEveryLoop) {
    auto* listener = Put<AudioEventListener>("Radio");
    auto* source = listener->gameObject()->AddComponent<AudioSource>();
    listener->eventTime = 1;
    std::vector<std::string> events;
    // Builds a listener that records its name and the time in tenths of a second, rounded to
    // nearest by adding 0.5. It holds events by reference, so the vector must outlive playback.
    auto mark = [&](const char* what) {
        return EventHandle<>(this, what, [&events, what] {
            events.push_back(what + std::string("@") + std::to_string(static_cast<int>(Time::time() * 10 + 0.5f)));
        });
    };
    listener->onPlayStart.AddListener(mark("start"));
    listener->onPlayOnTime.AddListener(mark("time"));
    listener->onPlayEnd.AddListener(mark("end"));
    Activate(listener->gameObject());
    Step();
    int done = 0;
    const float begin = Time::time();
    listener->PlayAudio(
        AudioSystem::GetAudioWith("tune"), [&done] { ++done; }, true);
    // 4.1 s covers two full loops of the 2 s clip. The timed event comes at 1 s and 3 s, the end
    // event at 2 s and 4 s, and the start event does not repeat.
    StepSeconds(4.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(done, 1) << "once, after one length of the looping clip";
    // Tenths of a second since the test began, shifted by where the clip started.
    std::vector<std::string> expected;
    const int at = static_cast<int>(begin * 10 + 0.5f);
    for (auto [what, tenths] : {std::pair{"start", 0}, {"time", 10}, {"end", 20}, {"time", 30}, {"end", 40}})
        expected.push_back(what + std::string("@") + std::to_string(at + tenths));
    EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace kesh::test
