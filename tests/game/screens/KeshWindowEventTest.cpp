#include "game/screens/KeshWindowEvent.h"

#include "framework/core/util/KeshTool.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class KeshWindowEventTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* name : {"Letter", "Photo"})
            WriteContent(std::string("Resources/Windows/") + name + ".json", std::string(R"({"root": {"name": ")") + name +
                                                                                 R"(", "active": false, "rectTransform": {},
                "components": [{"type": "KeshWindowEvent", "fields": {"fade_Back": {"ref": 3}, "hasCameraEffect": true}}],
                "children": [{"name": "Back", "rectTransform": {}, "components": [{"type": "CanvasGroup"},
                    {"type": "GraphicFade", "id": 3, "fields": {"closeTime": 0.3}}]}]}})");
        StartRoot();
    }
};

TEST_F(KeshWindowEventTest, OpenedWindowsSeeOtherCameraEffects) {
    KeshWindowEvent* letter = KeshWindowEvent::GetLoadWindow("Letter");
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(GUIControl::IsWindowShow("Letter"));
    EXPECT_FALSE(letter->CheckWindowsStatus()) << "its own effect does not count";
    KeshWindowEvent* photo = KeshWindowEvent::GetLoadWindow("Photo");
    EXPECT_TRUE(letter->CheckWindowsStatus());
    photo->hasCameraEffect = false;
    EXPECT_FALSE(letter->CheckWindowsStatus());
}

TEST_F(KeshWindowEventTest, FadeCloseWaitsForTheAnimationThenTheFade) {
    KeshWindowEvent* letter = KeshWindowEvent::GetLoadWindow("Letter");
    bool playing = true;
    letter->changing = true;
    letter->StartCoroutine(letter->AnimToFadeClose([&] { return playing; }));
    StepSeconds(0.5f);
    EXPECT_TRUE(letter->Changing());
    EXPECT_TRUE(letter->fade_Back->gameObject()->activeSelf());
    playing = false;
    StepSeconds(0.1f);
    EXPECT_TRUE(GUIControl::IsWindowShow("Letter")) << "the background is still fading";
    StepSeconds(0.4f);
    EXPECT_FALSE(letter->fade_Back->gameObject()->activeSelf());
    EXPECT_FALSE(letter->Changing());
    EXPECT_FALSE(GUIControl::IsWindowShow("Letter"));
}

TEST_F(KeshWindowEventTest, FadeCloseEndsWhenTheFadeIsDestroyed) {
    KeshWindowEvent* letter = KeshWindowEvent::GetLoadWindow("Letter");
    letter->StartCoroutine(letter->AnimToFadeClose(nullptr));
    KeshTool::DestroyObject(letter->fade_Back->gameObject());
    StepSeconds(0.5f);
    EXPECT_FALSE(GUIControl::IsWindowShow("Letter"));
}

}  // namespace
}  // namespace kesh::test
