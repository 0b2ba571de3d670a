/*
 * Pins down how the content reader treats scenes, templates and settings files that are partly
 * wrong. A wrong value in an object's or component's own structure is an error and skips that
 * object or component, while a wrong value inside a component's fields is only a warning and
 * leaves the default in place. Most tests paste a piece of JSON between two good objects, load the
 * scene, then compare the objects that survived with the messages in the log and the reader's
 * error count. That count carries on from load to load until it is reset or a new run begins.
 */
#include "engine/scene/ContentReader.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace reader_test {
// Has a field of each kind the tests set from content: numbers, a flag, text, a vector, a colour,
// a list and a reference. Expected values below are compared with these defaults, so changing one
// here changes what the tests prove.
class Lamp : public kesh::MonoBehaviour {
    KESH_OBJECT(Lamp, kesh::MonoBehaviour)
public:
    int power = 3;
    float glow = 0.5f;
    bool lit = true;
    std::string label = "lamp";
    kesh::Vector3 offset{1, 2, 3};
    kesh::Color tint{1, 1, 1, 1};
    std::vector<int> steps;
    kesh::Ptr<kesh::Transform> target;
};
// A settings object, loaded from its own JSON file as a resource instead of being attached to a
// scene object.
class Tuning : public kesh::ScriptableObject {
    KESH_OBJECT(Tuning, kesh::ScriptableObject)
public:
    float speed = 2;
    bool fast = false;
};
}  // namespace reader_test

KESH_TYPE_NAMED(reader_test::Lamp, "test.Lamp") {
    using L = reader_test::Lamp;
    // These names are the keys that content uses under "fields"; a key that is not among them
    // draws the unknown-field warning.
    KESH_FIELDS(L, power, glow, lit, label, offset, tint, steps, target);
}
KESH_TYPE_NAMED(reader_test::Tuning, "test.Tuning") { KESH_FIELDS(reader_test::Tuning, speed, fast); }

namespace kesh {
namespace {

using reader_test::Lamp;

class ContentReaderTest : public test::EngineTest {
protected:
    // Loads a scene whose objects are "Before", `bad`, "After"; the bad one sits at /objects/1.
    Scene* LoadWith(const std::string& bad) {
        // The text goes in unparsed, so it must be valid JSON on its own. It may also hold several
        // objects parted by commas, in which case they take /objects/1, /objects/2 and so on, and
        // "After" moves back.
        WriteContent("Scenes/Bad.json", R"({"objects": [{"name": "Before"}, )" + bad + R"(, {"name": "After"}]})");
        return SceneManager::LoadSceneNow("Bad");
    }
    std::vector<std::string> RootNames(Scene* s) {
        std::vector<std::string> names;
        for (GameObject* r : s->roots) names.push_back(r->name);
        return names;
    }
};

// Each value of the wrong kind skips its object (or only its component) with one error naming
// the file and the JSON pointer; the rest of the scene loads.
TEST_F(ContentReaderTest, WronglyTypedValuesSkipTheirObjectOrComponentWithOneNamedError) {
    struct Case {
        const char* object;
        const char* pointer;
        bool objectKept;  // only a component was skipped
    };
    // The rows up to the bare 5 break the object itself, the later ones only its component. Layer
    // 99 is the one case whose type is right and whose value is out of range.
    const Case cases[] = {
        {R"({"name": 5})", "/objects/1/name", false},
        {R"({"name": null})", "/objects/1/name", false},
        {R"({"name": "X", "active": "yes"})", "/objects/1/active", false},
        {R"({"name": "X", "layer": "x"})", "/objects/1/layer", false},
        {R"({"name": "X", "layer": 99})", "/objects/1/layer", false},
        {R"({"name": "X", "tag": []})", "/objects/1/tag", false},
        {R"({"name": "X", "transform": {"rotation": ["a", 0, 0]}})", "/objects/1/transform/rotation", false},
        {R"({"name": "X", "transform": {"position": "up"}})", "/objects/1/transform/position", false},
        {R"({"name": "X", "transform": 7})", "/objects/1/transform", false},
        {R"({"name": "X", "components": 5})", "/objects/1/components", false},
        {R"({"name": "X", "children": {}})", "/objects/1/children", false},
        {R"({"name": "X", "template": 3})", "/objects/1/template", false},
        {R"(5)", "/objects/1", false},
        {R"({"name": "X", "components": [5]})", "/objects/1/components/0", true},
        {R"({"name": "X", "components": [{"type": 5}]})", "/objects/1/components/0/type", true},
        {R"({"name": "X", "components": [{"type": "test.Lamp", "enabled": "no"}]})", "/objects/1/components/0/enabled", true},
        {R"({"name": "X", "components": [{"type": "test.Lamp", "fields": []}]})", "/objects/1/components/0/fields", true},
        {R"({"name": "X", "components": [{"type": "NoSuchType"}]})", "/objects/1/components/0/type", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        log.Clear();
        // Loading a scene again does not reset the count, so without this line each case would add
        // to the one before.
        ContentReader::ResetErrorCount();
        Scene* scene = LoadWith(c.object);
        ASSERT_NE(scene, nullptr);
        std::vector<std::string> want = {"Before", "After"};
        if (c.objectKept) want = {"Before", "X", "After"};
        EXPECT_EQ(RootNames(scene), want);
        EXPECT_EQ(log.Count(LogType::Error, ""), 1) << log.Joined();
        // The colon after the pointer makes the match exact: an error at
        // /objects/1/components/0/type would not pass for one at /objects/1/components/0.
        EXPECT_EQ(log.Count(LogType::Error, std::string("Bad.json ") + c.pointer + ":"), 1) << log.Joined();
        EXPECT_EQ(ContentReader::ErrorCount(), 1);
        if (c.objectKept) {
            GameObject* x = GameObject::Find("X");
            ASSERT_NE(x, nullptr);
            // The object survives, but the faulty component must not be attached half read.
            EXPECT_EQ(x->GetComponent<Lamp>(), nullptr);
        }
    }
}

TEST_F(ContentReaderTest, SkippedChildTakesItsSubtreeAndNamesItsPlaceInTheHierarchy) {
    // "active" takes only true or false, so the number 1 is refused. That is stricter than a
    // component's own flag fields, where 0 is accepted.
    Scene* scene = LoadWith(R"({"name": "Root", "children": [{"name": "Kid", "active": 1, "children": [{"name": "Grandchild"}]},
                                                            {"name": "Sibling"}]})");
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(GameObject::Find("Root/Sibling"), nullptr);
    // Grandchild is well formed and is lost only because its parent was skipped.
    EXPECT_EQ(GameObject::Find("Grandchild"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "/objects/1/children/0/active: \"active\" of object 'Root/Kid' must be true or false"), 1)
        << log.Joined();
}

// Two objects under one id: one error at the second, and references go to the first.
TEST_F(ContentReaderTest, ADuplicateIdIsAnErrorAndTheFirstKeepsIt) {
    // A is read before its child B, so A is the first holder of id 7. The reference sits in a
    // later object.
    Scene* scene = LoadWith(R"({"name": "A", "id": 7, "children": [{"name": "B", "id": 7}]},
                              {"name": "User", "components": [{"type": "test.Lamp", "fields": {"target": {"ref": 7}}}]})");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "/objects/1/children/0/id: duplicate id 7"), 1) << log.Joined();
    auto* lamp = GameObject::Find("User")->GetComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    // The id belongs to an object while the field holds a Transform, so the reference resolves to
    // that object's transform.
    EXPECT_EQ(lamp->target.get(), GameObject::Find("A")->transform());
}

// A field of the wrong kind or an unknown field: one warning each, the default kept, the other
// fields read.
TEST_F(ContentReaderTest, MistypedAndUnknownFieldsWarnOnceAndKeepTheirDefaults) {
    // Only "glow" and "tint" carry usable values here, and null is accepted for a reference. The
    // good values stand among bad ones to show that a refused field does not stop the reading.
    LoadWith(R"({"name": "X", "components": [{"type": "test.Lamp", "fields": {
        "power": "high", "glow": 2.5, "lit": "yes", "label": [1], "offset": ["a", 0, 0], "tint": "#FF000080",
        "steps": 4, "colour": 1, "target": null}}]})");
    GameObject* x = GameObject::Find("X");
    ASSERT_NE(x, nullptr);
    Lamp* lamp = x->GetComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->power, 3);
    EXPECT_FLOAT_EQ(lamp->glow, 2.5f);
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->label, "lamp");
    EXPECT_EQ(lamp->offset, (Vector3{1, 2, 3}));
    // The default green is 1, so 0 proves that the hex colour was read.
    EXPECT_FLOAT_EQ(lamp->tint.g, 0.f);
    EXPECT_TRUE(lamp->steps.empty());
    for (const char* field : {"power", "lit", "label", "offset", "steps"})
        EXPECT_EQ(log.Count(LogType::Warning, std::string("/objects/1/components/0/fields/") + field + ": object 'X': field \"" + field +
                                                  "\" of test.Lamp cannot be"),
                  1)
            << field << "\n"
            << log.Joined();
    EXPECT_EQ(log.Count(LogType::Warning, "fields/colour: object 'X': test.Lamp has no field \"colour\""), 1) << log.Joined();
    // Five mistyped fields and one unknown field make six; the null target adds none.
    EXPECT_EQ(log.Count(LogType::Warning, ""), 6) << log.Joined();
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
    // Field warnings do not raise the error count.
    EXPECT_EQ(ContentReader::ErrorCount(), 0);
}

TEST_F(ContentReaderTest, WellFormedContentLogsNothingAndCopiesStayQuiet) {
    // Uses the short forms the reader accepts: a position of two numbers, a rotation of one,
    // vectors that give only x, 0 for a flag and a number for a text field. None of them may cause
    // a message.
    LoadWith(R"({"name": "X", "id": 1, "layer": 5, "tag": "Player", "active": false,
                 "transform": {"position": [1, 2], "rotation": 90, "scale": {"x": 2}},
                 "components": [{"type": "test.Lamp", "id": 2, "enabled": false, "fields": {
                     "power": 7, "lit": 0, "label": 12, "offset": {"x": 5}, "tint": [1, 0, 0, 1], "steps": [1, 2], "target": {"ref": 1}}}]})");
    EXPECT_EQ(log.Joined(), "");
    GameObject* copy = Instantiate(GameObject::Find("Before"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(log.Joined(), "");
}

// Templates report the template's own file; a template that does not parse names line and
// column and is read (and reported) once however often it is asked for.
TEST_F(ContentReaderTest, TemplateAndSettingsErrorsNameTheirFileAndAreReportedOnce) {
    // The bulb's layer is a string, so the child is skipped while the template's root still loads.
    WriteContent("Resources/Prefabs/Lamp.json", R"({"root": {"name": "Lamp", "children": [{"name": "Bulb", "layer": "x"}]}})");
    WriteContent("Resources/Prefabs/Broken.json", "{\n  \"root\": {\n    \"name\": \"B\",,\n  }\n}");
    WriteContent("Resources/Tuning.json", R"({"type": "test.Tuning", "fields": {"speed": "fast", "fast": true, "slow": 1}})");
    WriteContent("Resources/BadTuning.json", R"({"type": 5})");
    GameObject* lamp = Resources::Load<GameObject>("Prefabs/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->transform()->Children().empty());
    EXPECT_EQ(log.Count(LogType::Error, "Prefabs/Lamp.json /root/children/0/layer: \"layer\" of object 'Lamp/Bulb'"), 1) << log.Joined();

    // The failure is remembered, so asking three times gives null three times but one error.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Broken"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Prefabs/Broken.json:3:17: syntax error"), 1) << log.Joined();

    auto* tuning = Resources::Load<reader_test::Tuning>("Tuning");
    ASSERT_NE(tuning, nullptr);
    // The string given for "speed" leaves the default of 2, while "fast" in the same file is still
    // read.
    EXPECT_FLOAT_EQ(tuning->speed, 2);
    EXPECT_TRUE(tuning->fast);
    EXPECT_EQ(log.Count(LogType::Warning, "Tuning.json /fields/speed: settings: field \"speed\" of test.Tuning cannot be \"fast\""), 1)
        << log.Joined();
    EXPECT_EQ(log.Count(LogType::Warning, "Tuning.json /fields/slow: settings: test.Tuning has no field \"slow\""), 1) << log.Joined();

    for (int i = 0; i < 3; ++i) EXPECT_EQ(Resources::Load<reader_test::Tuning>("BadTuning"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "BadTuning.json /type: the settings type must be a string"), 1) << log.Joined();
    // The three are the bulb's layer, the syntax error and the settings type. The two warnings
    // from Tuning.json are not counted.
    EXPECT_EQ(ContentReader::ErrorCount(), 3);

    // A file written again is read again.
    WriteContent("Resources/Prefabs/Broken.json", R"({"root": {"name": "B"}})");
    // Moves the write time clearly ahead. Both writes happen so close together that a coarse file
    // clock could give them the same time, and the change would then go unnoticed.
    std::filesystem::last_write_time(content.path() / "Resources/Prefabs/Broken.json",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_NE(Resources::Load<GameObject>("Prefabs/Broken"), nullptr);
}

TEST_F(ContentReaderTest, SceneThatDoesNotParseNamesLineAndColumnAndCountsAsAFailedLoad) {
    WriteContent("Scenes/Typo.json", "{\"objects\": [\n  {\"name\": \"A\"}\n  {\"name\": \"B\"}\n]}");
    EXPECT_EQ(SceneManager::LoadSceneNow("Typo"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Scene 'Typo' is not valid JSON: "), 1) << log.Joined();
    EXPECT_EQ(log.Count(LogType::Error, "Typo.json:3:3: "), 1) << log.Joined();
    EXPECT_EQ(SceneManager::LoadSceneNow("Missing"), nullptr);
    // A scene file that does not exist counts as a failed load just like one that does not parse.
    EXPECT_EQ(SceneManager::FailedLoadCount(), 2);
    // A new run starts counting again.
    UseContent(content.path());
    EXPECT_EQ(SceneManager::FailedLoadCount(), 0);
    EXPECT_EQ(ContentReader::ErrorCount(), 0);
}

}  // namespace
}  // namespace kesh
