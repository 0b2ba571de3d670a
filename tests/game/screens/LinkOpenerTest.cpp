/*
 * Clicks on a text label with two links and checks which addresses get opened. A click is built
 * from a character index: the label's layout gives the middle of that character, and injected
 * mouse input presses and releases there over two frames. The results are read from the
 * application's list of opened addresses and from the log. A last test checks that the text scaler
 * leaves the label alone on a desktop platform.
 */
#include "game/screens/LinkOpener.h"

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"
#include "game/screens/TextSizeScaler.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class LinkOpenerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        StartRoot();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        GameObject* go = GameObject::Create("Credits", uiLayer, true);
        auto* rect = static_cast<RectTransform*>(go->transform());
        // With both anchors on one point, sizeDelta is the full size of the rectangle, 800 by 200.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = {800, 200};
        label = go->AddComponent<TextMeshLabelUI>();
        label->text = R"(go <link="https://example.org/credits">north</link> or <link="file:///etc/passwd">west</link>)";
        go->AddComponent<LinkOpener>();
        Step();
    }
    // The screen point at the middle of the character's quad.
    Vector2 At(int character) const {
        // Indexes count visible characters, without the link tags: in "go north or west" 4 is the
        // first o of north and 13 is the e of west.
        const TextInfo info = label->GenerateTextInfo();
        const TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(character)];
        Vector3 world = label->transform()->TransformPoint(
            Vector3{(c.vertices[0].x + c.vertices[2].x) / 2, (c.vertices[0].y + c.vertices[2].y) / 2, 0});
        return {world.x, world.y};
    }
    void ClickAt(Vector2 point) {
        Input::InjectMouseMove(point);
        Input::InjectMouseButton(0, true);
        // The press needs a frame of its own before the release, or both would fall into the same
        // step.
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    }

    TextMeshLabelUI* label = nullptr;
};

TEST_F(LinkOpenerTest, AClickOpensOnlyAWebLinkUnderThePointer) {
    struct Case {
        const char* what;
        int character;  // of "go north or west"
        std::vector<std::string> opened;
        int refusals;
    };
    const Case cases[] = {
        {"off the links", 0, {}, 0},
        {"on the web link", 4, {"https://example.org/credits"}, 0},
        {"on the file link: refused", 13, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // The list of opened addresses keeps growing over the cases, so only the entries added
        // after this point are compared.
        const size_t before = Application::OpenedURLs().size();
        ClickAt(At(c.character));
        const std::vector<std::string>& all = Application::OpenedURLs();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.opened);
        EXPECT_EQ(log.Count("OpenURL refused"), c.refusals);
    }
}

TEST_F(LinkOpenerTest, TheTextSizeScalerLeavesADesktopTextAlone) {
    ASSERT_FALSE(Application::isMobilePlatform());
    // An uneven scale, so that a scaler writing a uniform value would show up.
    label->transform()->SetLocalScale({1, 2, 1});
    label->gameObject()->AddComponent<TextSizeScaler>();
    Step();
    EXPECT_EQ(label->transform()->localScale(), (Vector3{1, 2, 1}));
}

}  // namespace
}  // namespace kesh::test
