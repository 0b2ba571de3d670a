/*
 * Checks how the kit's canvas chooses its scaler match, and what AntiCanvas::Create leaves
 * running. The match rule is tested as a plain function. Creation runs in the engine fixture on
 * JSON templates, and one call has to set up the scaler, hand the window layer to AntiGUIControl
 * and bring up the dark modal.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "kits/antiaddiction/AntiCanvas.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

TEST(AntiCanvas, LongScreensMatchTheOtherSide) {
    struct Case {
        bool landscape;
        int width, height;
        float match;
    } cases[] = {
        {true, 1920, 1080, 0},  {false, 1920, 1080, 1}, {true, 2340, 1080, 1}, {false, 2340, 1080, 0},
        {false, 1080, 1920, 1}, {true, 1080, 2400, 1},  {true, 2008, 1080, 0},  // 1.859 is not above 1.86
        {true, 2010, 1080, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AntiCanvas::MatchFor(c.landscape, c.width, c.height), c.match) << c.width << "x" << c.height << " " << c.landscape;
}

class AntiCanvasTest : public test::EngineTest {};

TEST_F(AntiCanvasTest, CreatingTheCanvasStartsTheWindowManagerOnItsLayer) {
    // Refs 2 and 3 are the ids of the child nodes, so the template itself binds both layer fields.
    WriteContent("Resources/AntiCanvas.json", R"({"root": {"id": 1, "name": "AntiCanvas", "rectTransform": {},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"},
                       {"type": "AntiCanvas", "fields": {"windowLayer": {"ref": 2}, "topLayer": {"ref": 3}}}],
        "children": [{"id": 2, "name": "Window", "rectTransform": {}}, {"id": 3, "name": "Top", "rectTransform": {}}]}})");
    WriteContent("Resources/AntiDarkModal.json", R"({"root": {"name": "AntiDarkModal", "rectTransform": {},
        "components": [{"type": "AntiDarkModal"}]}})");
    AntiData data;
    data.devWidth = 1280;
    data.devHeight = 720;
    data.isLandscape = false;
    AntiCanvas* canvas = AntiCanvas::Create(nullptr, data);
    ASSERT_TRUE(canvas);
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution, Vector2(1280, 720));
    EXPECT_EQ(scaler->matchWidthOrHeight, AntiCanvas::MatchFor(false, Screen::width(), Screen::height()));
    EXPECT_EQ(AntiGUIControl::WindowLayer(), canvas->windowLayer.get());
    ASSERT_TRUE(AntiGUIControl::GetDarkModal());
    EXPECT_EQ(AntiGUIControl::GetDarkModal()->transform()->parent(), canvas->windowLayer.get());
    EXPECT_EQ(canvas->topLayer->gameObject()->name, "Top");
}

TEST_F(AntiCanvasTest, AMissingTemplateIsReported) {
    EXPECT_EQ(AntiCanvas::Create(nullptr, AntiData{}), nullptr);
    EXPECT_TRUE(log.Contains("未找到预制:AntiCanvas"));
}

}  // namespace
