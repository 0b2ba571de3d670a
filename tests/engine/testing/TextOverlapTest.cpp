#include <gtest/gtest.h>

#include <functional>

#include "engine/core/EngineAccess.h"
#include "engine/core/Lifecycle.h"
#include "engine/scene/Application.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/testing/TextBoxes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// Boxes share more than a pixel both ways, or they do not count as lying over each other.
TEST(TextOverlapPairs, OnlyBoxesSharingMoreThanAPixelBothWaysOverlap) {
    struct Case {
        const char* name;
        Rect other;  // beside a box at x 0..100, y 0..40
        bool overlaps;
    };
    const Case cases[] = {
        {"apart", {300, 0, 100, 40}, false},
        {"touching side by side", {100, 0, 100, 40}, false},
        {"touching one above", {0, 40, 100, 40}, false},
        {"a pixel into the side", {99, 0, 100, 40}, false},
        {"two pixels into the side", {98, 0, 100, 40}, true},
        {"beside but a row lower", {20, -39, 60, 40}, false},
        {"over a corner", {80, 30, 100, 40}, true},
        {"inside", {10, 10, 20, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = FindTextOverlaps({{"A", {0, 0, 100, 40}}, {"B", c.other}});
        ASSERT_EQ(found.size(), c.overlaps ? 1u : 0u);
        if (c.overlaps) {
            EXPECT_EQ(found[0].first.path + "+" + found[0].second.path, "A+B");
        }
    }
    // Every pair is reported once.
    EXPECT_EQ(FindTextOverlaps({{"A", {0, 0, 10, 10}}, {"B", {2, 2, 10, 10}}, {"C", {4, 4, 10, 10}}}).size(), 3u);
}

class TextOverlapTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetUpCanvas();
    }
    void SetUpCanvas() {
        EngineAccess::SetSize<Screen>(1280, 720);
        canvas = GameObject::Create("Canvas", nullptr, true)->AddComponent<Canvas>();
    }
    // A centre-anchored label at `position` (canvas units: pixels from the screen's centre).
    Text* Label(const char* name, Vector2 position, Vector2 size, const char* words, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas->transform(), true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        auto* text = go->AddComponent<Text>();
        text->fontSize = 40;
        text->text = words;
        return text;
    }
    RectTransform* Panel(const char* name, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create(name, canvas->transform(), true);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    Canvas* canvas = nullptr;
};

// The box is the laid-out words, not the label's rectangle: a wide left-aligned label leaves
// room beside its words; the box follows the text across lines and into screen pixels.
TEST_F(TextOverlapTest, BoxesHoldTheLaidOutWordsInScreenPixels) {
    Text* wide = Label("Wide", {0, 0}, {800, 60}, "Hi");
    wide->alignment = TextAnchor::MiddleLeft;
    Label("Two", {0, -200}, {300, 200}, "one\ntwo");
    Step();
    const auto boxes = DrawnTextBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].path, "Canvas/Wide");
    const Rect hi = boxes[0].screen;
    // The rectangle runs from x 240 to 1040 on the screen; the words start at its left edge.
    EXPECT_NEAR(hi.xMin(), 240, 6);
    EXPECT_LT(hi.width, 120);
    EXPECT_GT(hi.height, 15);
    EXPECT_LT(hi.height, 60);
    EXPECT_TRUE(hi.yMin() > 330 && hi.yMax() < 390) << DescribeScreenRect(hi);
    // Two lines stand taller than one.
    EXPECT_GT(boxes[1].screen.height, hi.height * 1.6f);
    EXPECT_TRUE(boxes[1].screen.yMax() < 360 - 100 + 1 && boxes[1].screen.yMin() > 360 - 300 - 1) << DescribeScreenRect(boxes[1].screen);
}

// Which texts count: a table of scenes of two labels, each case changing the second one (in
// its holder) or where the check looks.
TEST_F(TextOverlapTest, OnlyDrawnTextsUnderThePathCount) {
    using Change = std::function<void(Text*, RectTransform*)>;
    // Puts the holder's mask over `area` (canvas units) and the label at `at` (its words from 100 to its left).
    auto masked = [](Rect area, Vector2 at) {
        return [=](Text* t, RectTransform* holder) {
            holder->gameObject()->AddComponent<RectMask2D>();
            holder->anchoredPosition = area.center();
            holder->sizeDelta = area.size();
            static_cast<RectTransform*>(t->transform())->anchoredPosition = at - area.center();
        };
    };
    auto grouped = [](float alpha) {
        return [=](Text*, RectTransform* holder) { holder->gameObject()->AddComponent<CanvasGroup>()->alpha = alpha; };
    };
    const Change none = [](Text*, RectTransform*) {};
    struct Case {
        const char* name;
        float dx, dy;  // the second label's words from those of the first
        Change change;
        const char* under;  // the check's path, or null for every canvas
        int overlaps;
    };
    const Case cases[] = {
        {"apart", 0, 200, none, nullptr, 0},
        {"overlapping", -20, 10, none, nullptr, 1},
        // Beside the first label's words, inside its wide rectangle.
        {"beside the words in a wide rectangle", 300, 0, none, nullptr, 0},
        {"disabled", -20, 10, [](Text* t, RectTransform*) { t->SetEnabled(false); }, nullptr, 0},
        {"inactive", -20, 10, [](Text* t, RectTransform*) { t->gameObject()->SetActive(false); }, nullptr, 0},
        {"empty", -20, 10, [](Text* t, RectTransform*) { t->text.clear(); }, nullptr, 0},
        {"only spaces", -20, 10, [](Text* t, RectTransform*) { t->text = "   "; }, nullptr, 0},
        {"transparent colour", -20, 10, [](Text* t, RectTransform*) { t->color.a = 0; }, nullptr, 0},
        {"group at alpha 0", -20, 10, grouped(0), nullptr, 0},
        {"group half seen", -20, 10, grouped(0.5f), nullptr, 1},
        {"masked out", -20, 10, masked({400, 250, 10, 10}, {20, 10}), nullptr, 0},
        // The mask keeps the part left of the first label's words.
        {"masked to its part beside the first", -20, 10, masked({-200, -100, 96, 200}, {-20, 10}), nullptr, 0},
        {"masked but the overlap shows", -20, 10, masked({-200, -100, 400, 200}, {-20, 10}), nullptr, 1},
        {"both under the path", -20, 10, none, "Canvas", 1},
        {"only the second under the path", -20, 10, none, "Canvas/Holder", 0},
        {"the second's own path", -20, 10, none, "Canvas/Holder/Second", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left-aligned words from canvas x -100 in an 800-wide rectangle.
        Text* first = Label("First", {300, 0}, {800, 60}, "Words");
        first->alignment = TextAnchor::MiddleLeft;
        RectTransform* holder = Panel("Holder", {0, 0}, {0, 0});
        Text* second = Label("Second", {c.dx, c.dy}, {200, 60}, "Over", holder);
        second->alignment = TextAnchor::MiddleLeft;
        c.change(second, holder);
        Step();
        const GameObject* under = c.under ? GameObject::Find(c.under) : nullptr;
        ASSERT_TRUE(!c.under || under);
        const auto found = FindTextOverlaps(DrawnTextBoxes(under));
        EXPECT_EQ(static_cast<int>(found.size()), c.overlaps);
        if (c.overlaps == 1 && found.size() == 1) {
            EXPECT_EQ(found[0].second.path, "Canvas/Holder/Second");
        }
        Destroy(first->gameObject());
        Destroy(holder->gameObject());
        Step();
    }
}

// The script step fails once, naming both texts and their boxes, and passes where the texts
// lie apart or the path leaves one out; a path that names nothing fails it.
TEST_F(TextOverlapTest, ScriptStepNamesBothTextsAndTheirBoxes) {
    struct Case {
        const char* script;
        float toastY;
        const char* error;  // null: passes
    };
    const Case cases[] = {
        {"assert no-overlap\n", 5, "script:1: texts overlap: Canvas/Title (x "},
        {"assert no-overlap Canvas\n", 5, ") and Canvas/Toast/Label (x "},
        {"assert no-overlap Canvas/Toast\n", 5, nullptr},
        {"assert no-overlap\n", -200, nullptr},
        {"assert no-overlap Canvas/Nothing\n", 5, "script:1: no active object at Canvas/Nothing (step 'assert no-overlap Canvas/Nothing')"},
        {"assert no-overlap Canvas Toast\n", 5, "script:1: expected assert no-overlap [<path>]: assert no-overlap Canvas Toast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        log.Clear();
        Restart();  // a new run: no quit asked for yet, and an empty scene
        SetUpCanvas();
        Label("Title", {0, 0}, {400, 60}, "Title");
        Label("Label", {10, c.toastY}, {400, 60}, "Toast", Panel("Toast", {0, 0}, {0, 0}));
        Step();
        EXPECT_EQ(ScriptRunner::Run(c.script, 10), c.error == nullptr) << log.Joined();
        EXPECT_EQ(log.Count(LogType::Error, ""), c.error ? 1 : 0) << log.Joined();
        if (c.error) {
            EXPECT_EQ(log.Count(LogType::Error, c.error), 1) << log.Joined();
        }
        EXPECT_EQ(Application::ExitCode(), c.error ? 1 : 0);
    }
}

}  // namespace
}  // namespace kesh
