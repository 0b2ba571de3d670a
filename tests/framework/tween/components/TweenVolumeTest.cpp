/*
 * Checks how a volume tween drives the AudioSource beside it: each sample writes the volume and
 * switches the source on or off by how loud it is. Begin enables the source but leaves the volume
 * to the frame updates. Without a source the tween logs, disables itself and reads its volume as
 * zero.
 */
#include "framework/tween/components/TweenVolume.h"

#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using TweenVolumeTest = test::TweenTest;

TEST_F(TweenVolumeTest, TheSourceIsEnabledOnlyWhileItCanBeHeard) {
    struct Case {
        float volume;
        bool enabled;
    };
    GameObject* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    auto* tween = go->AddComponent<TweenVolume>();
    // The limit is exclusive: 0.01 itself still counts as silent. The order alternates so that the
    // source is switched in both directions.
    for (Case c : {Case{0.005f, false}, Case{0.02f, true}, Case{0.01f, false}, Case{1, true}}) {
        // Equal ends make the sample exactly the case's volume, so it can be compared without a
        // tolerance.
        tween->from = tween->to = c.volume;
        tween->Sample(1, false);
        EXPECT_EQ(source->volume, c.volume);
        EXPECT_EQ(source->enabled(), c.enabled) << c.volume;
    }
}

TEST_F(TweenVolumeTest, BeginStartsAnAudibleSourceAndEvenAZeroDurationRunsByFrames) {
    GameObject* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->volume = 0;
    source->SetEnabled(false);
    // Unlike a position or rotation tween of zero duration, this one is still enabled after Begin
    // and needs frames to reach 0.8 and end.
    TweenVolume* tween = TweenVolume::Begin(go, 0, 0.8f);
    EXPECT_TRUE(source->enabled());
    EXPECT_EQ(source->volume, 0);  // no landing inside Begin
    EXPECT_TRUE(tween->enabled());
    Step(2);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenVolumeTest, WithoutASourceItLogsDisablesItselfAndReadsZero) {
    GameObject* go = GameObject::Create("Mute");
    TweenVolume* tween = TweenVolume::Begin(go, 1, 1);
    EXPECT_EQ(tween->from, 0);
    EXPECT_TRUE(log.Contains("TweenVolume needs an AudioSource to work with"));
    EXPECT_FALSE(tween->enabled());
}

}  // namespace
