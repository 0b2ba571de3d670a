/*
 * Feeds the content reader hostile shapes of input: templates that include themselves, nesting
 * 100000 levels deep, very long values and paths that climb out of the content folder. Each test
 * checks that the bad part is refused with a short message naming its place, and most also check
 * that the content around it still loads. Documents reach the reader in two ways, as files loaded
 * through the scene manager and as Json values handed straight to BuildScene, because the file
 * parser has a nesting limit of its own that would stop deep input first.
 */
#include <string>

#include "engine/core/Scene.h"
#include "engine/scene/ContentReader.h"
#include "tests/support/EngineFixture.h"

namespace limits_test {
// A component with one list and one text field. The defaults, an empty list and "meter", let a
// test see that a refused value left the field alone.
class Meter : public kesh::MonoBehaviour {
    KESH_OBJECT(Meter, kesh::MonoBehaviour)
public:
    std::vector<int> steps;
    std::string label = "meter";
};
}  // namespace limits_test

// Content refers to the component as "test.Meter", and the fields listed here are the ones it can
// set by name.
KESH_TYPE_NAMED(limits_test::Meter, "test.Meter") { KESH_FIELDS(limits_test::Meter, steps, label); }

namespace kesh {
namespace {

// Far above any limit, and deep enough that code using one call per level could run out of stack.
constexpr int HugeDepth = 100000;
// The reader's limit on object nesting.
constexpr int MaxObjectDepth = 200;

// {"name": "N", "children": [ ... ]} nested `depth` times, built without recursion.
Json NestedObjects(int depth) {
    // Starts at the innermost object and wraps it outwards, so a depth of 2 gives N, N, Leaf:
    // depth + 1 objects in all. Moving the node at each step matters, since copying it would walk
    // the whole tree built so far.
    Json node = Json::object();
    node["name"] = "Leaf";
    for (int i = 0; i < depth; ++i) {
        Json parent = Json::object();
        parent["name"] = "N";
        parent["children"] = Json::array();
        parent["children"].push_back(std::move(node));
        node = std::move(parent);
    }
    return node;
}

// Wraps an empty array in `depth` further arrays, again from the inside out: a depth of 2 gives
// [[[]]].
Json NestedArrays(int depth) {
    Json value = Json::array();
    for (int i = 0; i < depth; ++i) {
        Json outer = Json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// Counts the objects on the path of first children, the root included, so a root without children
// gives 1. It loops rather than recurses, and siblings after the first are not counted.
int ChainDepth(GameObject* root) {
    int depth = 0;
    for (Transform* t = root->transform(); t; t = t->Children().empty() ? nullptr : t->Children().front()) ++depth;
    return depth;
}

class ContentLimitsTest : public test::EngineTest {
protected:
    // Lists the names in the order of the scene's roots, so comparisons also catch objects that
    // changed places.
    std::vector<std::string> RootNames(Scene* s) {
        std::vector<std::string> names;
        for (GameObject* r : s->roots) names.push_back(r->name);
        return names;
    }
};

// An include chain that comes back to a template being built is refused, naming the files in
// order; the template and the scene around it still load.
TEST_F(ContentLimitsTest, TemplateIncludeCyclesAreRefusedWithTheirChainAndTheSceneLoads) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string chain;
    };
    // The expected chain opens with the template's name as the scene led to it and continues with
    // full paths below the content folder. In the second case B asks for "/Prefabs/A" with a
    // leading slash, which must still be recognised as the same file.
    const Case cases[] = {
        {"itself",
         {{"Resources/Prefabs/A.json", R"({"root": {"name": "A", "children": [{"template": "Prefabs/A"}, {"name": "Kept"}]}})"}},
         "Prefabs/A.json -> " + content.str() + "/Resources/Prefabs/A.json"},
        {"through another",
         {{"Resources/Prefabs/A.json", R"({"root": {"name": "A", "children": [{"template": "Prefabs/B"}, {"name": "Kept"}]}})"},
          {"Resources/Prefabs/B.json", R"({"root": {"name": "B", "children": [{"template": "/Prefabs/A"}]}})"}},
         "Prefabs/A.json -> " + content.str() + "/Resources/Prefabs/B.json -> " + content.str() + "/Resources/Prefabs/A.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new run for each case, which sets the error count back to zero; the check for
        // exactly one error below relies on it.
        UseContent(content.path());
        log.Clear();
        for (const auto& [file, text] : c.files) WriteContent(file, text);
        WriteContent("Scenes/Loop.json", R"({"objects": [{"name": "Before"}, {"template": "Prefabs/A"}, {"name": "After"}]})");
        Scene* scene = SceneManager::LoadSceneNow("Loop");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"Before", "A", "After"}));
        // "Kept" stands after the refused include in A, so finding it shows that A's remaining
        // children were still built.
        EXPECT_NE(GameObject::Find("A/Kept"), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, "includes itself: "), 1) << log.Joined();
        // The text after the chain pins its end: a chain with a further file in it would not
        // match.
        EXPECT_EQ(log.Count(LogType::Error, c.chain + "; object"), 1) << log.Joined();
        EXPECT_EQ(ContentReader::ErrorCount(), 1);
    }
}

// Objects nested far past the limit: one error at the first level past it, the levels above
// built, no recursion that follows the input down.
TEST_F(ContentLimitsTest, ObjectsNestedPastTheLimitAreRefusedAtTheirPointer) {
    Json doc = Json::object();
    doc["objects"] = Json::array();
    doc["objects"].push_back(NestedObjects(HugeDepth));
    Scene* scene = SceneList::Create("Deep");
    std::vector<GameObject*> roots = ContentReader::BuildScene(doc, scene, "Deep.json");
    ASSERT_EQ(roots.size(), 1u);
    // The object at /objects/0 is level 1, so level 200 has 199 "/children/0" steps in its
    // pointer. The pointer below has 200 steps and names level 201, the first one refused.
    EXPECT_EQ(ChainDepth(roots[0]), MaxObjectDepth);
    std::string pointer = "/objects/0";
    for (int i = 0; i < MaxObjectDepth; ++i) pointer += "/children/0";
    EXPECT_EQ(log.Count(LogType::Error, "Deep.json " + pointer + ": objects nest deeper than 200 levels"), 1) << log.Joined().substr(0, 2000);
    EXPECT_EQ(ContentReader::ErrorCount(), 1);
}

// The same nesting in a scene file stops at the parser, which names the file.
TEST_F(ContentLimitsTest, ADeeplyNestedSceneFileFailsToLoadWithoutCrashing) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < HugeDepth; ++i) text += R"({"children": [)";
    for (int i = 0; i < HugeDepth; ++i) text += "]}";
    text += "]}";
    WriteContent("Scenes/Deep.json", text);
    EXPECT_EQ(SceneManager::LoadSceneNow("Deep"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Deep.json:1:"), 1) << log.Joined();
    EXPECT_EQ(log.Count(LogType::Error, "nesting deeper than"), 1) << log.Joined();
}

// Deep or huge values in fields and keys: shown cut short in their message, never read in.
TEST_F(ContentLimitsTest, DeepAndHugeValuesAreRefusedAndShownShort) {
    Json wide = Json::array();
    for (int i = 0; i < 200000; ++i) wide.push_back(i);
    Json fields = Json::object();
    fields["steps"] = NestedArrays(HugeDepth);
    fields["label"] = std::move(wide);
    Json meter = Json::object();
    meter["name"] = "Meter";
    meter["components"] = Json::array();
    meter["components"].push_back(Json{{"type", "test.Meter"}});
    meter["components"][0]["fields"] = std::move(fields);
    Json badName = Json::object();
    badName["name"] = NestedArrays(HugeDepth);
    Json doc = Json::object();
    doc["objects"] = Json::array();
    doc["objects"].push_back(std::move(meter));
    doc["objects"].push_back(std::move(badName));

    std::vector<GameObject*> roots = ContentReader::BuildScene(doc, SceneList::Create("Wide"), "Wide.json");
    // Only the object with the unreadable name is dropped; the one with bad fields stays and keeps
    // its defaults.
    ASSERT_EQ(roots.size(), 1u);
    auto* m = roots[0]->GetComponent<limits_test::Meter>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->steps.empty());
    EXPECT_EQ(m->label, "meter");
    EXPECT_EQ(log.Count(LogType::Warning, "Wide.json /objects/0/components/0/fields/steps: object 'Meter': field \"steps\" of test.Meter nests deeper"),
              1)
        << log.Joined().substr(0, 2000);
    EXPECT_EQ(log.Count(LogType::Warning, "fields/label: object 'Meter': field \"label\" of test.Meter cannot be [0,1,2,3,"), 1)
        << log.Joined().substr(0, 2000);
    // The name itself could not be read, so the message falls back on 'GameObject'.
    EXPECT_EQ(log.Count(LogType::Error, "Wide.json /objects/1/name: \"name\" of object 'GameObject' must be a string, not [[[[[["), 1)
        << log.Joined().substr(0, 2000);
    // Bounds all messages together, although one value alone holds 200000 numbers.
    EXPECT_LT(log.Joined().size(), 1500u);
}

// Asset and template paths that would leave the content folder are refused, naming the path and
// where it came from; the file outside is never read.
TEST_F(ContentLimitsTest, PathsThatLeaveTheContentFolderAreRefused) {
    // These files really exist one folder above Resources, so the refusals below cannot be
    // mistaken for files that were not found.
    WriteContent("Outside.txt", "secret");
    WriteContent("Outside.json", R"({"root": {"name": "Stolen"}})");
    WriteContent("Resources/Inside.txt", "fine");
    for (const char* path : {"../Outside", "Sub/../../Outside", "..", "C:/Outside"}) {
        SCOPED_TRACE(path);
        log.Clear();
        // The loop does not start a new run, so the count has to be reset by hand for each path.
        ContentReader::ResetErrorCount();
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, std::string("resource path (TextAsset): the name \"") + path + "\""), 1) << log.Joined();
        EXPECT_EQ(ContentReader::ErrorCount(), 1);
    }
    // The length of 11 carries the NUL and the ".txt" along. Without it the view would end at the
    // NUL and name "Inside", which loads.
    EXPECT_EQ(Resources::Load<TextAsset>(std::string_view("Inside\0.txt", 11)), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "holds a NUL byte"), 1) << log.Joined();
    ASSERT_NE(Resources::Load<TextAsset>("Inside"), nullptr);

    log.Clear();
    WriteContent("Scenes/Escape.json", R"({"objects": [{"name": "Before"}, {"template": "../Outside"}, {"name": "After"}]})");
    Scene* scene = SceneManager::LoadSceneNow("Escape");
    ASSERT_NE(scene, nullptr);
    // The object asking for the template is skipped whole, and its neighbours load.
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"Before", "After"}));
    EXPECT_EQ(log.Count(LogType::Error, "Escape.json /objects/1/template: the name \"../Outside\" leaves its folder; refused"), 1) << log.Joined();
    EXPECT_EQ(GameObject::Find("Stolen"), nullptr);
}

}  // namespace
}  // namespace kesh
