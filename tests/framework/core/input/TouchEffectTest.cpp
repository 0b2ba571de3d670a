/*
 * Checks that TouchEffect places a copy of its template under a given parent for each new press
 * and fires the copy's event component. The fixture builds an inactive template, a scaled parent
 * and the effect; the tests inject touches or mouse buttons, step a frame and read the copies back
 * as children of the parent. A copy that has been switched off is used again for a later press.
 * The last test checks the same in a bundled demo scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/input/TouchEffect.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Stands in for the scene layer's event starter on the effect template: counts its firings.
class EventsEvent : public kesh::MonoBehaviour {
    KESH_OBJECT(EventsEvent, kesh::MonoBehaviour)
public:
    int fired = 0;
    void EventOn() { ++fired; }
};

}  // namespace fixture

// Registered under the bare name, without the namespace, and with EventOn listed by name, so that
// a lookup by type and method name can find both.
KESH_TYPE_NAMED(fixture::EventsEvent, "EventsEvent") { t.Method("EventOn", &fixture::EventsEvent::EventOn); }

namespace {

using namespace kesh;

class TouchEffectTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spark = GameObject::Create("Spark");
        spark->AddComponent<fixture::EventsEvent>();
        // The template stays inactive, so a copy has to be switched on when it is placed.
        spark->SetActive(false);
        overlay = GameObject::Create("Overlay");
        // With a parent scale of 2, the expected local scale of 1 shows that copies are not shrunk
        // to cancel out the parent's scale.
        overlay->transform()->SetLocalScale({2, 2, 2});
        effect = GameObject::Create("Touches")->AddComponent<TouchEffect>();
        effect->instance = Ptr<GameObject>(spark);
        effect->parent = Ptr<Transform>(overlay->transform());
        Step();
    }
    // The effect copies placed so far, in creation order.
    std::vector<GameObject*> Copies() const {
        // This works only because the overlay has no other children; the template is deliberately
        // created outside it.
        std::vector<GameObject*> out;
        for (Transform* t : overlay->transform()->Children()) out.push_back(t->gameObject());
        return out;
    }

    GameObject* spark = nullptr;
    GameObject* overlay = nullptr;
    TouchEffect* effect = nullptr;
};

TEST_F(TouchEffectTest, TwoFingersInOneFramePlaceTwoFiredCopies) {
    Input::InjectTouch(0, TouchPhase::Began, {100, 200});
    Input::InjectTouch(1, TouchPhase::Began, {300, 400});
    Step();
    std::vector<GameObject*> copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    // The touch position is taken over unchanged as the world position with z = 0, despite the
    // scaled parent.
    const Vector3 expected[] = {{100, 200, 0}, {300, 400, 0}};
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_NE(copies[i], spark);
        EXPECT_TRUE(copies[i]->activeSelf());
        EXPECT_EQ(copies[i]->transform()->position(), expected[i]) << i;
        EXPECT_EQ(copies[i]->transform()->localScale(), (Vector3{1, 1, 1}));
        EXPECT_EQ(copies[i]->GetComponent<fixture::EventsEvent>()->fired, 1) << i;
    }
    // Firing must go to the copies and leave the template's own counter alone.
    EXPECT_EQ(spark->GetComponent<fixture::EventsEvent>()->fired, 0);
}

TEST_F(TouchEffectTest, AFreedCopyIsReusedAndADisabledEffectPlacesNothing) {
    Input::InjectMouseMove({10, 20});
    Input::InjectMouseButton(0, true);
    Step();
    ASSERT_EQ(Copies().size(), 1u);
    GameObject* first = Copies()[0];
    // Switching a copy off is what frees it. The next press then takes this object again, so the
    // child count stays 1 while its counter rises to 2.
    first->SetActive(false);
    // The button has to come up first, because only a new press places an effect, not a held
    // button.
    Input::InjectMouseButton(0, false);
    Step();
    Input::InjectMouseButton(0, true);
    Step();
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<fixture::EventsEvent>()->fired, 2);

    effect->SetEnabled(false);
    // The release clears the earlier press, so the touch and the button injected next are both new
    // presses, and the disabled effect has to ignore them.
    Input::InjectMouseButton(0, false);
    Step();
    Input::InjectTouch(0, TouchPhase::Began, {5, 5});
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_EQ(Copies().size(), 1u);
    EXPECT_EQ(first->GetComponent<fixture::EventsEvent>()->fired, 2);
}

TEST_F(TouchEffectTest, ATemplateWithoutSceneEventsIsPlacedUnfired) {
    GameObject* plain = GameObject::Create("Plain");
    plain->SetActive(false);
    effect->instance = Ptr<GameObject>(plain);
    Input::InjectTouch(3, TouchPhase::Began, {7, 8});
    // A missing event component is no obstacle: the copy is still placed. The touch id 3 also
    // shows that the effect is not limited to the first ids.
    Step();
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0]->transform()->position(), (Vector3{7, 8, 0}));
}

class TouchEffectDemoTest : public test::EngineTest {};

TEST_F(TouchEffectDemoTest, TheBundledDemoMarksAClick) {
    UseContent(test::SourceDir() / "content");
    ASSERT_NE(SceneManager::LoadSceneNow("FingerDemo"), nullptr);
    Step();
    GameObject* canvas = GameObject::Find("FingerDemoCanvas");
    ASSERT_NE(canvas, nullptr);
    // The canvas may have children of its own, so the test counts the increase and expects the new
    // copy to be the last child.
    int before = canvas->transform()->childCount();
    Input::InjectMouseMove({500, 300});
    Input::InjectMouseButton(0, true);
    Step();
    ASSERT_EQ(canvas->transform()->childCount(), before + 1);
    Transform* spark = canvas->transform()->Children().back();
    // An rfind limited to position 0 returns 0 only when the name begins with Spark, so a suffix
    // on the copy's name is accepted.
    EXPECT_EQ(spark->gameObject()->name.rfind("Spark", 0), 0u);
    EXPECT_EQ(spark->position(), (Vector3{500, 300, 0}));
}

}  // namespace
