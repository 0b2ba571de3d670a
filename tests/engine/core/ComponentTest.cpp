// A component reads its object's transform and activation in place: whatever happens to the
// object (activation, enabling, templates, copies), what the component reads is the object's own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace component_test {

// Notes what isActiveAndEnabled and transform() read in its hooks.
class Reader : public MonoBehaviour {
    KESH_OBJECT(Reader, MonoBehaviour)
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Note(const char* hook) {
        // The suffix is empty when the transform matches the object's, so an expected note such as
        // "Awake on" checks the transform as well as the activation.
        notes.push_back(std::string(hook) + (isActiveAndEnabled() ? " on" : " off") +
                        (transform() == gameObject()->transform() ? "" : " moved"));
    }
    std::vector<std::string> notes;
};

}  // namespace component_test

// The JSON prefab below finds the component by this type name, written there with a dot.
KESH_TYPE(component_test::Reader) {}

namespace {

using component_test::Reader;

class ComponentTest : public kesh::test::EngineTest {};

TEST_F(ComponentTest, IsActiveAndEnabledFollowsTheObjectAndTheFlag) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& child, Reader& r)> change;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"as made", [](GameObject&, GameObject&, Reader&) {}, true},
        {"disabled", [](GameObject&, GameObject&, Reader& r) { r.SetEnabled(false); }, false},
        {"object inactive", [](GameObject&, GameObject& c, Reader&) { c.SetActive(false); }, false},
        {"parent inactive", [](GameObject& p, GameObject&, Reader&) { p.SetActive(false); }, false},
        {"enabled while inactive",
         [](GameObject&, GameObject& c, Reader& r) {
             r.SetEnabled(false);
             c.SetActive(false);
             // Setting the flag while the object is inactive is kept but not enough: both must
             // hold.
             r.SetEnabled(true);
         },
         false},
        {"deactivated and reactivated",
         [](GameObject& p, GameObject& c, Reader&) {
             c.SetActive(false);
             p.SetActive(false);
             // The child is switched on while its parent is still off, so it becomes active only
             // with the parent's call on the next line.
             c.SetActive(true);
             p.SetActive(true);
         },
         true},
        {"moved out from under an inactive parent",
         [](GameObject& p, GameObject& c, Reader&) {
             p.SetActive(false);
             // The child's own active flag was never cleared; only the parent held it back, so
             // leaving the parent makes it active at once.
             c.transform()->SetParent(nullptr, true);
         },
         true},
        {"disabled and enabled again",
         [](GameObject&, GameObject&, Reader& r) {
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent->transform());
        auto* r = child->AddComponent<Reader>();
        k.change(*parent, *child, *r);
        EXPECT_EQ(r->isActiveAndEnabled(), k.expected);
        // The rule behind the table, checked against the two values it is made of.
        EXPECT_EQ(r->isActiveAndEnabled(), r->enabled() && child->activeInHierarchy());
        EXPECT_EQ(r->transform(), child->transform());
        DestroyImmediate(parent);
    }
}

TEST_F(ComponentTest, HooksReadTheActivationTheyAreCalledFor) {
    GameObject* go = GameObject::Create("go");
    // Switched off before the component is added, so no hook has run yet and the notes start
    // empty.
    go->SetActive(false);
    auto* r = go->AddComponent<Reader>();
    EXPECT_TRUE(r->notes.empty());
    go->SetActive(true);
    r->SetEnabled(false);
    r->SetEnabled(true);
    go->SetActive(false);
    // Awake comes once, at the first activation. OnDisable reads "off" in both cases, by flag and
    // by object, because the new state is already in place when the hook is called.
    EXPECT_EQ(r->notes, (std::vector<std::string>{"Awake on", "OnEnable on", "OnDisable off", "OnEnable on", "OnDisable off"}));
}

TEST_F(ComponentTest, ACopyOfATemplateReadsItsOwnObject) {
    WriteContent("Resources/Prefabs/Reading.json", R"({"root": {"name": "Reading", "components": [{"type": "component_test.Reader"}],
        "children": [{"name": "Inner", "components": [{"type": "component_test.Reader"}]}]}})");
    auto* tpl = Resources::Load<GameObject>("Prefabs/Reading");
    ASSERT_NE(tpl, nullptr);
    // The template's own component, kept to check that copying neither wakes nor changes it.
    auto* kept = tpl->GetComponent<Reader>();
    GameObject* copy = Instantiate(tpl);
    // The root and its child are both checked, since a copy that kept pointers into the template
    // would show at either level.
    for (GameObject* go : {copy, copy->transform()->GetChild(0)->gameObject()}) {
        SCOPED_TRACE(go->name);
        auto* r = go->GetComponent<Reader>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isActiveAndEnabled());
        EXPECT_EQ(r->transform(), go->transform());
        // Exactly two notes: the copy ran its own hooks once and took over none from elsewhere.
        EXPECT_EQ(r->notes, (std::vector<std::string>{"Awake on", "OnEnable on"}));
    }
    // A loaded template is not live, so its component reads as inactive and, as the last check
    // shows, gets no hooks.
    EXPECT_FALSE(kept->isActiveAndEnabled());
    EXPECT_EQ(kept->transform(), tpl->transform());
    // Switching off the copied root must reach the copied child too.
    copy->SetActive(false);
    EXPECT_FALSE(copy->GetComponent<Reader>()->isActiveAndEnabled());
    EXPECT_FALSE(copy->transform()->GetChild(0)->GetComponent<Reader>()->isActiveAndEnabled());
    EXPECT_TRUE(kept->notes.empty());
}

TEST_F(ComponentTest, AComponentReadsItsOwnTransformsCleanStampBesideTheLayer) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    auto* ra = a->AddComponent<Reader>();
    auto* rb = b->AddComponent<Reader>();
    EXPECT_EQ(rb->CleanWorldStamp(), 0u);  // never computed
    // Asking the transform for its stamp brings the world state up to date; CleanWorldStamp only
    // reports a stamp that is still valid and gives 0 otherwise.
    const std::uint64_t stamp = b->transform()->worldStamp();
    EXPECT_EQ(rb->CleanWorldStamp(), stamp);
    EXPECT_EQ(ra->CleanWorldStamp(), a->transform()->worldStamp());
    EXPECT_NE(ra->CleanWorldStamp(), stamp);
    // Moving the parent outdates the child's world state as well, so both read 0 until the stamp
    // is asked for again.
    a->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(ra->CleanWorldStamp(), 0u);
    EXPECT_EQ(rb->CleanWorldStamp(), 0u);
    // The recomputed state gets a different stamp, so a holder of the old one can tell that the
    // object moved.
    EXPECT_NE(b->transform()->worldStamp(), stamp);
    EXPECT_EQ(rb->CleanWorldStamp(), b->transform()->worldStamp());
    // The frame's pass reads the core and the layer together: one cache line of the object.
    const char* base = reinterpret_cast<const char*>(b);
    const char* core = reinterpret_cast<const char*>(EngineAccess::OwnerCore(rb));
    const char* layerEnd = reinterpret_cast<const char*>(&b->layer + 1);
    // Dividing an offset by 64 gives the number of its cache line. The last byte of the layer is
    // used, so a layer straddling two lines would fail.
    EXPECT_EQ((core - base) / 64, (layerEnd - 1 - base) / 64);
    // The offsets above are counted from the object's start, so they match real cache lines only
    // if the object itself begins on one. Adding or reordering fields before the layer can break
    // the check above.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(base) % 64, 0u);
}

}  // namespace
