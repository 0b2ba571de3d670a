// What each kind of scene event does to the room when fired.

#include "game/world/events/scene/AddForceEvent.h"
#include "game/world/events/scene/AnimEvent.h"
#include "game/world/events/scene/AnimSliderEvent.h"
#include "game/world/events/scene/AnimSwitchEvent.h"
#include "game/world/events/scene/ColorSwitchEvent.h"
#include "game/world/events/scene/LayerChangeEvent.h"
#include "game/world/events/scene/PosMoveEvent.h"
#include "game/world/events/scene/PosSliderEvent.h"
#include "game/world/events/scene/RotateSliderEvent.h"
#include "game/world/events/scene/ScaleMoveEvent.h"
#include "game/world/events/scene/ScaleSliderEvent.h"
#include "game/world/events/scene/SliderValueEvent.h"
#include "game/world/events/scene/SpineSkinEvent.h"
#include "game/world/events/scene/TransIndexEvent.h"
#include "game/world/events/scene/WindowOpenEvent.h"

#include <functional>

#include "engine/physics/Collider2D.h"
#include "engine/scene/ContentReader.h"
#include "tests/framework/media/skeleton/SpineFixture.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Compares component by component within 0.001, since tweens and quaternion conversions leave
// small float errors. A failed component does not stop the test, so one run can show several wrong
// axes.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class SceneEventKinds : public EngineTest {};

TEST_F(SceneEventKinds, SliderTransformsSitAtTheirEndsAndBetween) {
    struct Case {
        const char* kind;
        float value;
        Vector3 expected;
    };
    // Expected values follow startV + (endV - startV) * value. At 0.25 that is 1 + 0.25 * 4 = 2, 2
    // - 0.25 * 4 = 1 and 0 + 0.25 * 40 = 10.
    const Vector3 startV{1, 2, 0}, endV{5, -2, 40};
    const Case cases[] = {
        {"PosSliderEvent", 0, startV},   {"PosSliderEvent", 1, endV},   {"PosSliderEvent", 0.25f, {2, 1, 10}},
        {"ScaleSliderEvent", 0, startV}, {"ScaleSliderEvent", 1, endV}, {"RotateSliderEvent", 0.5f, {3, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.value));
        auto* go = GameObject::Create("Slid");
        // The component is created from its registered type name and handled through the shared
        // base, so one loop covers three kinds. Find's result is dereferenced and the cast is
        // unchecked: a kind added to the table must be registered and derive from
        // TransSliderEvent.
        auto* ev = static_cast<TransSliderEvent*>(go->AddComponent(*TypeRegistry::Get().Find(c.kind)));
        ev->trans = go->transform();
        ev->startV = startV;
        ev->endV = endV;
        ev->value = c.value;
        ev->EventOn();
        Transform* t = go->transform();
        // Copied into a std::string because == on two const char* would compare addresses.
        // Rotations are compared as Euler angles on both sides after a trip through a quaternion,
        // as one rotation can be written with different angles.
        std::string kind = c.kind;
        if (kind == "PosSliderEvent")
            ExpectNear(t->localPosition(), c.expected);
        else if (kind == "ScaleSliderEvent")
            ExpectNear(t->localScale(), c.expected);
        else
            ExpectNear(t->localRotation().eulerAngles(), Quaternion::Euler(c.expected).eulerAngles());
    }
}

// trans is left unset on purpose. Value 1 would put the object at (9, 9, 9) if the event fell back
// on its own transform, so staying at zero shows that it does not.
TEST_F(SceneEventKinds, SliderTransformWithoutTransformLogsAndChangesNothing) {
    auto* ev = GameObject::Create("Loose")->AddComponent<PosSliderEvent>();
    ev->endV = {9, 9, 9};
    ev->value = 1;
    ev->EventOn();
    EXPECT_TRUE(log.Contains("Loose的Transform没有找到"));
    ExpectNear(ev->transform()->localPosition(), {0, 0, 0});
}

// The two events sit on one object and run together, since one drives position and the other
// scale. The position target comes from another transform through tarTrans, the scale target from
// the plain vector tarPos.
TEST_F(SceneEventKinds, MoveEventsPlaceTheStartAndTweenToTheTarget) {
    auto* go = GameObject::Create("Mover");
    auto* mark = GameObject::Create("Mark");
    mark->transform()->SetLocalPosition({-4, 4, 0});
    auto* pos = go->AddComponent<PosMoveEvent>();
    pos->initPos = {1, 1, 0};
    pos->tarTrans = mark->transform();
    pos->totalTime = 0.5f;
    auto* scale = go->AddComponent<ScaleMoveEvent>();
    scale->initPos = {1, 1, 1};
    scale->tarPos = {3, 3, 3};
    scale->totalTime = 0.5f;
    EXPECT_EQ(pos->trans.get(), go->transform());  // its own, filled when it woke

    pos->EventOn();
    scale->EventOn();
    // Read before any time passes: firing itself jumps to initPos, and the tween leaves from
    // there.
    ExpectNear(go->transform()->localPosition(), {1, 1, 0});
    // 0.6 s outlasts both 0.5 s tweens, so the values read next are final ones and not points on
    // the way.
    StepSeconds(0.6f);
    ExpectNear(go->transform()->localPosition(), {-4, 4, 0});
    ExpectNear(go->transform()->localScale(), {3, 3, 3});
}

TEST_F(SceneEventKinds, IndexEventMovesTheTransformAmongItsSiblings) {
    struct Case {
        TransIndexEvent::TransType type;
        unsigned int index;
        int expected;
    };
    // B starts at index 1 between A and C. "first" takes it to 0, "last" to 2 although its index
    // field is 0, and "index" with 1 expects it to stay in the middle.
    const Case cases[] = {
        {TransIndexEvent::TransType::first, 0, 0}, {TransIndexEvent::TransType::last, 0, 2}, {TransIndexEvent::TransType::index, 1, 1}};
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("Parent");
        GameObject::Create("A", parent->transform());
        auto* moved = GameObject::Create("B", parent->transform());
        GameObject::Create("C", parent->transform());
        // The event sits on the parent but moves the transform it is given, so B's place changes
        // and not the parent's.
        auto* ev = parent->AddComponent<TransIndexEvent>();
        ev->type = c.type;
        ev->index = c.index;
        ev->trans = moved->transform();
        ev->EventOn();
        EXPECT_EQ(moved->transform()->GetSiblingIndex(), c.expected);
    }
}

// A room's content names the kind; a name it does not know keeps the default and warns.
TEST_F(SceneEventKinds, IndexEventKindsAreReadByName) {
    struct Case {
        const char* name;
        TransIndexEvent::TransType expected;
    };
    const Case cases[] = {{"last", TransIndexEvent::TransType::last},
                          {"index", TransIndexEvent::TransType::index},
                          {"first", TransIndexEvent::TransType::first},
                          {"middle", TransIndexEvent::TransType::first}};
    for (const Case& c : cases) {
        // The outer "type" picks the component class, while the "type" inside "fields" is the
        // event's own enum, written as text. The two are unrelated despite the shared key.
        Json doc = {{"root", {{"name", "Row"}, {"components", Json::array({{{"type", "TransIndexEvent"}, {"fields", {{"type", c.name}}}}})}}}};
        GameObject* row = ContentReader::BuildTemplate(doc, "index event");
        // Asserted and not just expected, because the row is dereferenced next; the same holds for
        // the component found on it.
        ASSERT_NE(row, nullptr) << c.name;
        auto* ev = row->GetComponent<TransIndexEvent>();
        ASSERT_NE(ev, nullptr) << c.name;
        EXPECT_EQ(ev->type, c.expected) << c.name;
    }
}

TEST_F(SceneEventKinds, LayerForceAndSliderValueEventsReachTheirTargets) {
    auto* go = GameObject::Create("Body");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* layer = go->AddComponent<LayerChangeEvent>();
    layer->sprite = sprite;
    layer->layerName = "Front";
    layer->layerOrder = 7;
    // Without gravity the upward speed read at the end can come only from the push.
    go->AddComponent<Rigidbody2D>()->gravityScale = 0;
    go->AddComponent<BoxCollider2D>();
    auto* push = go->AddComponent<AddForceEvent>();
    push->force = {0, 2};
    // Its object has no slider, so firing can do no more than log a message that starts with the
    // object's name.
    auto* sliderValue = GameObject::Create("NoSlider")->AddComponent<SliderValueEvent>();
    StepSeconds(0.1f);  // start steps find the body; the physics step builds it

    layer->EventOn();
    push->EventOn();
    sliderValue->EventOn();
    // A step has to follow the push, because the force turns into velocity when physics next runs.
    Step();

    EXPECT_EQ(sprite->sortingLayerName, "Front");
    EXPECT_EQ(sprite->sortingOrder, 7);
    EXPECT_GT(go->GetComponent<Rigidbody2D>()->velocity().y, 0.5f);
    EXPECT_TRUE(log.Contains("NoSlider没有找到Slider"));
}

// The count of exactly one Error entry checks the severity and also that a single firing does not
// report the bad name twice.
TEST_F(SceneEventKinds, WindowOpenEventRefusesATextThatNamesNoWindow) {
    auto* ev = GameObject::Create("Opener")->AddComponent<WindowOpenEvent>();
    ev->windowName = "NoSuchWindow";
    ev->EventOn();
    EXPECT_EQ(log.Count(LogType::Error, "\"NoSuchWindow\" names no window"), 1);
}

class SkeletalEvents : public SpineTest {};

// The slider value is mapped into the startTime to stopTime range, taken as fractions of the clip:
// 0.2 + 0.5 * (0.6 - 0.2) = 0.4, and 0.4 * 2 s = 0.8 s.
TEST_F(SkeletalEvents, AnimSliderHoldsTheAnimationAtTheMappedFraction) {
    auto* ev = world->gameObject()->AddComponent<AnimSliderEvent>();
    ev->animName = "raise";  // 2 s long
    ev->startTime = 0.2f;
    ev->stopTime = 0.6f;
    ev->value = 0.5f;
    ev->EventOn();
    skeleton::TrackEntry* entry = world->state()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "raise");
    // A time scale of zero freezes the entry, so the pose stays where the slider put it while
    // frames go on.
    EXPECT_FLOAT_EQ(entry->timeScale, 0);
    EXPECT_FLOAT_EQ(entry->trackTime, 0.8f);  // 40 % of 2 s

    // With a basic animation it works on track 1 and leaves track 0 to the basic one.
    ev->animBasicName = "rest";
    ev->EventOn();
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "rest");
    EXPECT_EQ(world->state()->GetCurrent(1)->AnimationName(), "raise");
}

TEST_F(SkeletalEvents, AnimEventPlaysOrKeepsAndNeedsASkeleton) {
    auto* ev = world->gameObject()->AddComponent<AnimEvent>();
    ev->animName = "wave";
    // With reset off, firing again while the same animation plays must not restart it. Comparing
    // entry pointers shows this, since a restart would put a new entry on the track.
    ev->isPlayReset = false;
    ev->EventOn();
    skeleton::TrackEntry* first = world->state()->GetCurrent(0);
    ASSERT_TRUE(first);
    ev->EventOn();  // already playing and no reset: the same entry
    EXPECT_EQ(world->state()->GetCurrent(0), first);

    auto* bare = GameObject::Create("Bare")->AddComponent<AnimEvent>();
    bare->animName = "wave";
    bare->EventOn();
    EXPECT_GE(log.Count(LogType::Warning, "no skeleton animation or skeleton graphic was added"), 2);  // on waking, then on firing
}

// Firing advances the index first and then plays: three firings go 1, 2, 0 through the three
// names. switchOn is true just while the index equals correctAnimIndex, so it drops again on the
// wrap to 0.
TEST_F(SkeletalEvents, AnimSwitchCyclesAndIsOnAtTheCorrectAnimation) {
    auto* ev = world->gameObject()->AddComponent<AnimSwitchEvent>();
    ev->animNames = {"rest", "wave", "raise"};
    ev->correctAnimIndex = 2;
    ev->EventOn();
    EXPECT_FALSE(ev->switchOn);
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "wave");
    ev->EventOn();
    EXPECT_TRUE(ev->switchOn);
    ev->EventOn();
    EXPECT_FALSE(ev->switchOn);
    EXPECT_EQ(ev->currentAnimIndex, 0);
}

// The first firing turns the switch on and paints onColor, the second turns it off and paints
// offColor.
TEST_F(SkeletalEvents, ColorSwitchColoursItsSlotByStateAfterASkeletonRebuild) {
    auto* ev = world->gameObject()->AddComponent<ColorSwitchEvent>();
    ev->skeleton = world;
    ev->slotName = "hand";
    ev->onColor = {1, 0, 0, 1};
    ev->offColor = {0, 0, 1, 1};
    ev->EventOn();
    EXPECT_EQ(world->skeleton()->FindSlot("hand")->color, (Color{1, 0, 0, 1}));
    // Rebuilding replaces the skeleton and its slots, so a slot pointer kept from the first firing
    // would no longer belong to what is drawn.
    world->Initialize(true);  // a new skeleton: the slot is found again by name
    ev->EventOn();
    EXPECT_FALSE(ev->switchOn);
    EXPECT_EQ(world->skeleton()->FindSlot("hand")->color, (Color{0, 0, 1, 1}));
}

TEST_F(SkeletalEvents, SkinEventDressesBothSkeletonsOrLogsWithNeither) {
    auto* ev = world->gameObject()->AddComponent<SpineSkinEvent>();
    // The event sits on the skeleton's own object and still logs, so it works from its skeleton
    // and graphic fields and does not search the object for them.
    ev->EventOn();
    EXPECT_EQ(log.Count("no skeleton animation or skeleton graphic was added"), 1);
    ev->skeleton = world;
    ev->skeletonSkinName = "red";
    ev->graphic = graphic;
    ev->graphicSkinName = "red";
    ev->EventOn();
    // The skin pointer is checked before its name is read, as a skeleton may have no skin set.
    ASSERT_TRUE(world->skeleton()->GetSkin());
    EXPECT_EQ(world->skeleton()->GetSkin()->name, "red");
    EXPECT_EQ(graphic->skeleton()->GetSkin()->name, "red");
}

}  // namespace
}  // namespace kesh::test
