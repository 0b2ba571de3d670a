/*
 * Runs flashes against the bloom of a Volume on the same object, upwards to 20 and then back to 0,
 * and checks that a flash without a Volume logs no error.
 */
#include "game/screens/GlobalPostProcessing.h"

#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class GlobalPostProcessingTest : public ScreensTest {};

TEST_F(GlobalPostProcessingTest, FlashRaisesTheBloomAndLowersItAgain) {
    GameObject* go = GameObject::Create("Post");
    // Both components join while the object is inactive, so the Volume is in place before
    // activation.
    go->SetActive(false);
    auto* volume = go->AddComponent<Volume>();
    auto* post = go->AddComponent<GlobalPostProcessing>();
    go->SetActive(true);
    EXPECT_EQ(GlobalPostProcessing::instance(), post);
    post->StartNormalToWhiteFlash("1908");
    StepSeconds(0.25f);
    EXPECT_GT(volume->bloomIntensity, 1);
    EXPECT_LT(volume->bloomIntensity, 19);
    // In total 0.55 s, after which the bloom rests at its peak.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(volume->bloomIntensity, 20);
    post->StartWhiteToNormalFlash("");
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(volume->bloomIntensity, 0);
}

TEST_F(GlobalPostProcessingTest, WithoutAVolumeAFlashDoesNothing) {
    auto* post = GameObject::Create("Post")->AddComponent<GlobalPostProcessing>();
    post->StartNormalToWhiteFlash("");
    StepSeconds(0.6f);
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
}

}  // namespace
}  // namespace kesh::test
