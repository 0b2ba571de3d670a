/*
 * Exercises the engine's reflection layer from registration to use. Sample types are declared and
 * registered by name, and the tests then fill them from JSON scenes, call their methods by string,
 * and clone them from a prefab. Tests that need content write it through the fixture before
 * loading it, then look the objects up by name. The sample component's bound methods mostly append
 * to a string log that the tests read back to see what ran and with which argument, while engine
 * errors are counted through the fixture's own log.
 */
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace registry_test {

// The jump to 7 makes a value differ from its position: code that used the entry's index would
// give 2 for Sleepy and fail the scene test.
enum class Mood { Calm, Angry, Sleepy = 7 };

struct Step : Record {
    KESH_OBJECT(Step, Record)
public:
    std::string label;
    float delay = 0;
};

// Exists so that a list of Step can hold something more derived, which the "$type" key in the
// scene test asks for.
struct Wait : Step {
    KESH_OBJECT(Wait, Step)
public:
    int frames = 0;
};

// Holds a field of every kind the content format supports.
class Everything : public MonoBehaviour {
    KESH_OBJECT(Everything, MonoBehaviour)
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    Mood mood = Mood::Calm;
    Vector2 offset;
    Vector3 where;
    Color tint;
    Rect area;
    std::vector<int> numbers;
    Step first;
    // Held by pointer so that an element can be a Wait; a vector of plain Step values would slice
    // it down to its base.
    std::vector<std::shared_ptr<Step>> steps;
    Ptr<GameObject> other;
    Ptr<Everything> peer;
    Ptr<Transform> otherTransform;
    CallbackList<> onClick;

    // Left out of the KESH_FIELDS list below, so it is working state of the tests and not a
    // registered field.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Toggle(bool b) { calls.push_back(b ? "Toggle on" : "Toggle off"); }
    // The casts drop the fraction and keep the text short: 3.0f is logged as "3", where to_string
    // on the float would give "3.000000".
    void Move(Vector2 v) { calls.push_back("Move " + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y))); }
    void Fire() { onClick.Invoke(); }
};

}  // namespace registry_test

// These pairs repeat the enum by hand, so a change to Mood has to be made here too.
KESH_ENUM_ENTRIES(registry_test::Mood, {"Calm", 0}, {"Angry", 1}, {"Sleepy", 7})
KESH_TYPE(registry_test::Step) { KESH_FIELDS(registry_test::Step, label, delay); }
KESH_TYPE(registry_test::Wait) { KESH_FIELDS(registry_test::Wait, frames); }
KESH_TYPE(registry_test::Everything) {
    using E = registry_test::Everything;
    // Order matters here: the field list test compares the registered names one by one in this
    // sequence, so an added or moved field needs the same change there.
    KESH_FIELDS(E, count, speed, flag, title, mood, offset, where, tint, area, numbers, first, steps, other, peer, otherTransform, onClick);
    // These strings are what InvokeMethod and the "method" key in scenes look up. "Nope" and
    // "Missing" must stay unregistered, since tests rely on them failing.
    t.Method("Ping", &E::Ping).Method("Say", &E::Say).Method("Count", &E::Count).Method("Toggle", &E::Toggle);
    t.Method("Move", &E::Move).Method("Fire", &E::Fire);
}

namespace {

using registry_test::Everything;
using registry_test::Mood;

class TypeRegistryTest : public kesh::test::EngineTest {};

TEST_F(TypeRegistryTest, SceneFieldsOfEveryKindAreRead) {
    // Object A refers to ids 3 and 4, which appear only later in the text, so references cannot be
    // settled while A is being read. An id may name an object or a component, and "otherTransform"
    // gives an object's id yet receives its transform. Vectors are written both as an array and as
    // named parts.
    WriteContent("Scenes/Fields.json", R"({"objects": [
      {"id": 1, "name": "A", "components": [{"type": "registry_test.Everything", "id": 2, "fields": {
         "count": 3, "speed": 1.5, "flag": true, "title": "门", "mood": "Sleepy",
         "offset": [1, 2], "where": {"x": 4, "y": 5, "z": 6}, "tint": "#FF000080", "area": [0, 0, 10, 20],
         "numbers": [1, 2, 3], "first": {"label": "go", "delay": 0.5},
         "steps": [{"$type": "registry_test.Wait", "label": "w", "frames": 4}, {"label": "plain"}],
         "other": {"ref": 3}, "peer": {"ref": 4}, "otherTransform": {"ref": 3}}}]},
      {"id": 3, "name": "B", "components": [{"type": "registry_test.Everything", "id": 4, "fields": {"mood": 1}}]}
    ]})");
    SceneManager::LoadSceneNow("Fields");
    auto* a = GameObject::Find("A")->GetComponent<Everything>();
    GameObject* b = GameObject::Find("B");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->title, "门");
    EXPECT_EQ(a->mood, Mood::Sleepy);
    EXPECT_EQ(a->offset, (Vector2{1, 2}));
    EXPECT_EQ(a->where, (Vector3{4, 5, 6}));
    // The last hex pair is alpha: 80 is 128, so the expected value is 128 / 255, about 0.502.
    EXPECT_NEAR(a->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(a->area.height, 20);
    EXPECT_EQ(a->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->first.label, "go");
    ASSERT_EQ(a->steps.size(), 2u);
    // The cast yields null if the loader ignored "$type" and built a plain Step, and the assertion
    // then stops the test before the pointer is used.
    auto* wait = dynamic_cast<registry_test::Wait*>(a->steps[0].get());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->frames, 4);
    EXPECT_EQ(a->steps[1]->label, "plain");
    EXPECT_EQ(a->other.get(), b);
    EXPECT_EQ(a->peer.get(), b->GetComponent<Everything>());
    EXPECT_EQ(a->otherTransform.get(), b->transform());
    // B stores its mood as the number 1 instead of a name, so both spellings are covered.
    EXPECT_EQ(b->GetComponent<Everything>()->mood, Mood::Angry);
    EXPECT_EQ(EnumToString(Mood::Sleepy), "Sleepy");
}

TEST_F(TypeRegistryTest, FieldListsRegisterEachMemberUnderItsOwnNameInOrder) {
    const auto names = [](const TypeInfo& type) {
        std::vector<std::string> out;
        for (const FieldInfo& f : type.fields) out.push_back(f.name);
        return out;
    };
    EXPECT_EQ(names(Everything::StaticType()),
              (std::vector<std::string>{"count", "speed", "flag", "title", "mood", "offset", "where", "tint", "area", "numbers", "first",
                                        "steps", "other", "peer", "otherTransform", "onClick"}));
    EXPECT_EQ(names(registry_test::Step::StaticType()), (std::vector<std::string>{"label", "delay"}));
    // A field saved under a key of its own keeps that key beside the listed ones.
    const TypeInfo& transform = Transform::StaticType();
    EXPECT_NE(transform.FindField("localPosition"), nullptr);
    EXPECT_EQ(transform.FindField("localPos"), nullptr);
}

TEST_F(TypeRegistryTest, UnknownComponentTypeIsLoggedAndSkipped) {
    // The object itself must survive the bad component, and the error must name both the type and
    // the object. No id is given, as nothing refers to X.
    WriteContent("Scenes/Bad.json", R"({"objects": [{"name": "X", "components": [{"type": "NoSuchType"}]}]})");
    SceneManager::LoadSceneNow("Bad");
    EXPECT_EQ(log.Count(LogType::Error, "unknown component type 'NoSuchType' on X"), 1);
    EXPECT_NE(GameObject::Find("X"), nullptr);
}

TEST_F(TypeRegistryTest, MethodsByNameWithConstantArguments) {
    GameObject* go = GameObject::Create("M");
    auto* e = go->AddComponent<Everything>();
    struct Case {
        const char* method;
        MethodArg arg;
        const char* expected;
    };
    // The 2.9f case pins down how a float reaches an int parameter: it is cut to 2, not rounded to
    // 3.
    const Case cases[] = {
        {"Ping", {}, "Ping"},
        {"Say", std::string("hi"), "Say hi"},
        {"Count", 7, "Count 7"},
        {"Count", 2.9f, "Count 2"},
        {"Toggle", true, "Toggle on"},
        {"Move", Vector2{3, 4}, "Move 3,4"},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that the size check below counts this call alone.
        e->calls.clear();
        EXPECT_TRUE(InvokeMethod(*e, c.method, c.arg)) << c.method;
        ASSERT_EQ(e->calls.size(), 1u) << c.method;
        EXPECT_EQ(e->calls[0], c.expected);
    }
    EXPECT_FALSE(InvokeMethod(*e, "Nope"));
    EXPECT_EQ(log.Count(LogType::Error, "registry_test.Everything.Nope"), 1);
}

TEST_F(TypeRegistryTest, AuthoredCallbacksCallTheNamedMethodWithItsArgument) {
    // Each target refers to the object with id 2, and "type" picks the component on it. The calls
    // therefore land in Door's log, not Button's, in the order they are listed.
    WriteContent("Scenes/Calls.json", R"({"objects": [
      {"id": 1, "name": "Button", "components": [{"type": "registry_test.Everything", "fields": {
        "onClick": [
          {"target": {"ref": 2}, "type": "registry_test.Everything", "method": "Say", "arg": "open"},
          {"target": {"ref": 2}, "type": "registry_test.Everything", "method": "Count", "arg": 5},
          {"target": {"ref": 2}, "type": "registry_test.Everything", "method": "Missing"}
        ]}}]},
      {"id": 2, "name": "Door", "components": [{"type": "registry_test.Everything"}]}
    ]})");
    SceneManager::LoadSceneNow("Calls");
    GameObject::Find("Button")->GetComponent<Everything>()->Fire();
    auto* door = GameObject::Find("Door")->GetComponent<Everything>();
    EXPECT_EQ(door->calls, (std::vector<std::string>{"Say open", "Count 5"}));
    EXPECT_EQ(log.Count(LogType::Error, "registry_test.Everything.Missing"), 1);
}

TEST_F(TypeRegistryTest, InstantiateRemapsInnerReferencesAndKeepsOuterOnes) {
    // The root and its child point at each other, so neither can be finished before the other
    // exists. Cloning has to create both and then redirect the references.
    WriteContent("Resources/Prefabs/Pair.json", R"({"root": {"id": 1, "name": "Pair",
      "components": [{"type": "registry_test.Everything", "id": 2, "fields": {"peer": {"ref": 4}, "other": {"ref": 3}}}],
      "children": [{"id": 3, "name": "Kid", "components": [{"type": "registry_test.Everything", "id": 4, "fields": {"peer": {"ref": 2}}}]}]}})");
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideComp = outside->AddComponent<Everything>();
    auto* tpl = Resources::Load<GameObject>("Prefabs/Pair");
    ASSERT_NE(tpl, nullptr);
    GameObject* first = Instantiate(tpl);
    // This transform lies outside the cloned tree, so the next clone has no counterpart for it and
    // must keep the same pointer.
    first->GetComponent<Everything>()->otherTransform = Ptr<Transform>(outside->transform());
    GameObject* second = Instantiate(first);

    // The first copy comes from the loaded template and the second from a live instance, so both
    // kinds of source are checked. A pointer left aimed at the source's child would fail here.
    for (GameObject* copy : {first, second}) {
        auto* root = copy->GetComponent<Everything>();
        GameObject* kid = copy->transform()->Find("Kid")->gameObject();
        EXPECT_EQ(root->peer.get(), kid->GetComponent<Everything>());
        EXPECT_EQ(root->other.get(), kid);
        EXPECT_EQ(kid->GetComponent<Everything>()->peer.get(), root);
    }
    EXPECT_EQ(second->GetComponent<Everything>()->otherTransform.get(), outside->transform());
    // The two copies must not share a child.
    EXPECT_NE(second->GetComponent<Everything>()->peer.get(), first->GetComponent<Everything>()->peer.get());
    (void)outsideComp;
}

}  // namespace
