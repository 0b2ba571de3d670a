/*
 * Checks a slider whose handle runs along a path of points, from the bare value arithmetic to
 * drags measured along the path. A change is added to loopValue and bounded, the shown value is
 * taken from it, and listeners hear only real changes. For a drag vector, the change is the part
 * along the current segment divided by the path's total length, so the lengths must be calculated
 * first. The last test adds a variant that slides back to zero over time.
 */
#include "framework/media/drag/DragSlider.h"

#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// A path (0,0) -> (2,0) -> (2,2), four units long, with a handle.
class DragSliderTest : public test::EngineTest {
protected:
    template <class S = DragSlider>
    S* Make(bool loop = false) {
        auto* slider = GameObject::Create("Slider")->AddComponent<S>();
        slider->isLoop = loop;
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{2, 2, 0}}) {
            GameObject* point = GameObject::Create("Point", slider->transform());
            point->transform()->SetPosition(p);
            // The order of posArr is the order of the path; a loop adds a segment from the last
            // point back to the first.
            slider->posArr.push_back(point->transform());
        }
        slider->handle = GameObject::Create("Handle")->transform();
        slider->onValueChanged.AddListener({this, "report", [this](float v) { reports.push_back(v); }});
        return slider;
    }
    // Sets the state directly, so no report is made for the starting value. Both fields must
    // agree, because the next change builds on loopValue, and the lengths are calculated here
    // since SetValue is not used.
    static void Start(DragSlider* slider, float v) {
        slider->value = v;
        slider->loopValue = v;
        slider->AllLengthCalculate();
    }
    std::vector<float> reports;
};

TEST_F(DragSliderTest, ChangesAreBoundedAndTheShownValueIsTheFraction) {
    struct Case {
        bool loop;
        float min, max, start, change, loopValue, shown;
        // Whether a report is expected; it carries the shown value, not loopValue. With a loop,
        // 1.75 + 0.5 is bounded to 2 and then shown as 0.
        bool reported;
    } cases[] = {
        {false, 0, 1, 0.9f, 0.3f, 1, 1, true},                                                  // clamped at 1, reported as 1
        {false, 0, 1, 1, -0.25f, 0.75f, 0.75f, true}, {false, -1, 1, 0.1f, -0.5f, 0, 0, true},  // a negative lower bound is raised to 0
        {false, 0, 1, 1, 0.5f, 1, 1, false},                                                    // no change, no report
        {true, -2, 2, 1, 0.25f, 1.25f, 0.25f, true},  {true, -2, 2, 0, -0.25f, -0.25f, -0.25f, true},  // the remainder keeps the sign
        {true, -2, 2, 1.75f, 0.5f, 2, 0, true},
    };
    for (const Case& c : cases) {
        // All the sliders made here write into the same list, so it has to start empty for each
        // case.
        reports.clear();
        DragSlider* slider = Make(c.loop);
        slider->minValue = c.min;
        slider->maxValue = c.max;
        Start(slider, c.start);
        slider->ChangeValue(c.change);
        EXPECT_FLOAT_EQ(slider->loopValue, c.loopValue) << c.start << " " << c.change;
        EXPECT_FLOAT_EQ(slider->value, c.shown) << c.start << " " << c.change;
        EXPECT_EQ(reports, c.reported ? std::vector<float>{c.shown} : std::vector<float>{}) << c.start;
        EXPECT_FLOAT_EQ(slider->GetValue(true), c.loop ? c.loopValue : c.shown);
    }
}

TEST_F(DragSliderTest, DirectionLocksRefuseTheOtherWay) {
    struct Case {
        SliderDir dir;
        float change;
        bool moves;
    } cases[] = {{SliderDir::Forward, -0.1f, false},
                 {SliderDir::Forward, 0.1f, true},
                 {SliderDir::Reverse, 0.1f, false},
                 {SliderDir::Reverse, -0.1f, true},
                 {SliderDir::None, -0.1f, true}};
    for (const Case& c : cases) {
        DragSlider* slider = Make();
        Start(slider, 0.5f);
        slider->SetDir(c.dir);
        slider->ChangeValue(c.change);
        // Compared with the exact start value, as a refused change must leave it untouched.
        EXPECT_EQ(slider->value != 0.5f, c.moves) << static_cast<int>(c.dir) << " " << c.change;
    }
}

TEST_F(DragSliderTest, TheHandleWalksThePathAndDragsCountAlongTheCurrentSegment) {
    DragSlider* slider = Make();
    slider->SetValue(0.75f);  // three units along: the middle of the second segment
    EXPECT_FLOAT_EQ(slider->totalLength, 4);
    EXPECT_EQ(slider->handle->position(), (Vector3{2, 1, 0}));
    EXPECT_EQ(slider->dir, (Vector3{0, 1, 0}));

    // The cases build on each other. A drag of (0, 0.4) is 0.4 / 4 = 0.1 of the path, so 0.75
    // becomes 0.85; in (3, -0.4) only the -0.4 counts. Each value stays above 0.5, so the handle
    // remains on the second segment and the direction does not change.
    struct Case {
        Vector2 drag;
        float expected;
    } cases[] = {{{1, 0}, 0.75f}, {{0, 0.4f}, 0.85f}, {{0, -0.8f}, 0.65f}, {{3, -0.4f}, 0.55f}};
    for (const Case& c : cases) {
        slider->ChangeValue(c.drag);  // perpendicular: nothing; along: up; against: down
        EXPECT_NEAR(slider->value, c.expected, 1e-5) << c.drag.x << "," << c.drag.y;
    }
    // Add refuses a drag against the segment and Subtract one along it, so the value stays at
    // 0.55.
    slider->ChangeValueAdd(Vector2{0, -0.4f});
    slider->ChangeValueSubtract(Vector2{0, 0.4f});
    EXPECT_NEAR(slider->value, 0.55f, 1e-5);
}

TEST_F(DragSliderTest, ALoopClosesThePathAndAMissingPointStopsTheLengths) {
    DragSlider* loop = Make(true);
    loop->AllLengthCalculate();
    ASSERT_EQ(loop->lengthArr.size(), 3u);
    // The closing segment from (2, 2) to (0, 0) adds the square root of 8.
    EXPECT_NEAR(loop->totalLength, 4 + 2.8284271f, 1e-4);
    loop->SetValue(0.99f);  // on the closing segment, near the first point
    EXPECT_LT(loop->handle->position().x, 0.2f);

    DragSlider* broken = Make();
    // The middle point belongs to both segments, so neither gets a length and the total stays 0.
    broken->posArr[1] = nullptr;
    broken->AllLengthCalculate();
    EXPECT_EQ(broken->lengthArr, (std::vector<float>{0, 0}));
    EXPECT_EQ(broken->totalLength, 0);
    EXPECT_EQ(broken->GetChangeValue({1, 0}), 0);  // no path: no change, no division by zero
}

TEST_F(DragSliderTest, TheReturningSliderSlidesBackToZeroButAFullOneStays) {
    auto* back = Make<DragReturnValueSlider>();
    auto* full = Make<DragReturnValueSlider>();
    back->SetValue(0.5f);
    full->SetValue(1);
    back->canReturn = full->canReturn = true;
    StepSeconds(0.25f);
    // Half the value is gone after a quarter of a second, about 1 per second; the tolerance leaves
    // room for whole frames.
    EXPECT_NEAR(back->value, 0.25f, 0.03f);
    // In all 0.55 seconds have passed, more than the way back needs, so the value must stop at 0
    // and not go below it.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(back->value, 0);
    EXPECT_FLOAT_EQ(full->value, 1);
    back->SetDirForward();
    back->SetValue(0.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(back->value, 0.5f);  // a forward lock refuses the return
}

}  // namespace
