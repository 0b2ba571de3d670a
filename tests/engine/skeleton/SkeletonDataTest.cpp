/*
 * Parses skeleton JSON and checks the result at two levels: the SkeletonData that was read, and
 * the Skeleton built from it. Good input goes through Read, which reports a parse error as a test
 * failure, while the broken texts call ReadJson directly because there a null result and its
 * message are the expected outcome. The transform tests call UpdateWorldTransform after a change
 * and before they read world values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

using namespace kesh;
using namespace kesh::skeleton;

namespace {

// A failed read is reported but does not stop the test, since fatal ASSERT macros cannot be used
// in a function that returns a value; the caller then gets a null pointer.
std::shared_ptr<SkeletonData> Read(const std::string& text) {
    std::string error;
    auto data = SkeletonData::ReadJson(text, "t", error);
    EXPECT_TRUE(data) << error;
    return std::shared_ptr<SkeletonData>(std::move(data));
}

TEST(SkeletonData, ReadsAnimationsInFileOrderWithTheirDurations) {
    auto data = Read(test::TwoAnimationSkeleton());
    ASSERT_EQ(data->animations.size(), 3u);
    struct Case {
        const char* name;
        float duration;
    };
    const Case cases[] = {{"wave", 1}, {"raise", 2}, {"rest", 1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->animations[i]->name, cases[i].name);
        EXPECT_FLOAT_EQ(data->animations[i]->duration, cases[i].duration);
    }
    EXPECT_EQ(data->skins.size(), 2u);
    EXPECT_EQ(data->defaultSkin, data->FindSkin("default"));
    EXPECT_EQ(data->FindEvent("step")->intValue, 3);
}

TEST(SkeletonData, RejectsBrokenFilesWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"bones": []})", "no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent \"b\" must come before it"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone \"x\""},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})",
         "keys out of time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"m": {"events": [{"time": 0, "name": "nope"}]}}})", "unknown event \"nope\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "#zz"}]})", "bad colour"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonData::ReadJson(c.text, "t", error), nullptr) << c.text;
        // The reason is matched as a part of the message, so the message may say more around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(SkeletonData, SkeletonWithoutImagesOrSlotsIsValid) {
    auto data = Read(R"({"bones": [{"name": "root"}, {"name": "tail", "parent": "root", "x": 5}],
        "animations": {"swing": {"bones": {"tail": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 30}]}}}}})");
    Skeleton skeleton(data);
    EXPECT_TRUE(skeleton.Slots().empty());
    // The duration comes from the last key, at 2 s; the file states no length.
    EXPECT_FLOAT_EQ(data->FindAnimation("swing")->duration, 2);
}

TEST(Skeleton, WorldTransformsComposeDownTheHierarchy) {
    auto data = Read(R"({"bones": [{"name": "root", "rotation": 90}, {"name": "arm", "parent": "root", "x": 10, "scaleX": 2},
        {"name": "hand", "parent": "arm", "x": 5}]})");
    Skeleton skeleton(data);
    skeleton.x = 100;
    // Bone positions are not current until this runs. root turns the arm's offset of 10 into y =
    // 10, the hand adds 5 × 2 = 10 more for y = 20, and x stays at the skeleton's 100.
    skeleton.UpdateWorldTransform();
    Bone* hand = skeleton.FindBone("hand");
    // root turns x onto y; the arm's scale doubles the hand's offset along it.
    EXPECT_NEAR(hand->worldX, 100, 1e-4);
    EXPECT_NEAR(hand->worldY, 20, 1e-4);
    EXPECT_NEAR(hand->WorldRotationX(), 90, 1e-3);
    skeleton.scaleX = -1;  // flip
    skeleton.UpdateWorldTransform();
    // The bones' offsets lie along y, so mirroring x leaves them alone. A local step of 1 is
    // doubled by the arm's scale, which gives 10 + 2 = 12 below.
    EXPECT_NEAR(skeleton.FindBone("arm")->worldX, 100, 1e-4);
    EXPECT_NEAR(skeleton.FindBone("arm")->LocalToWorld({1, 0}).y, 10 + 2, 1e-4);
}

TEST(Skeleton, ChangingSkinThenSetupPoseResetsSlotsThroughTheNewSkin) {
    auto data = Read(test::TwoAnimationSkeleton());
    Skeleton skeleton(data);
    Slot* hand = skeleton.FindSlot("hand");
    ASSERT_TRUE(skeleton.SetAttachment("hand", "open"));
    hand->color = Color(0, 0, 1, 0.5f);
    ASSERT_TRUE(skeleton.SetSkin("red"));
    // SetSkin comes first because this looks fist up in the current skin; the width of 8 shows
    // that the lookup went through red.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(hand->attachmentName, "fist");
    ASSERT_TRUE(hand->attachment);
    EXPECT_FLOAT_EQ(hand->attachment->width, 8);  // the red skin's fist
    EXPECT_EQ(hand->color, Color::white());
    // Attachments the skin lacks come from the default skin.
    EXPECT_FLOAT_EQ(skeleton.FindSlot("body")->attachment->width, 20);
    EXPECT_FALSE(skeleton.SetSkin("green"));
    EXPECT_EQ(skeleton.GetSkin()->name, "red");
}

}  // namespace
