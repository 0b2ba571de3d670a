/*
 * Checks two samples: a pop-up string list borrowed from another component for as long as that
 * component exists, and a label text whose custom tags are replaced according to a settings file.
 */
#include "framework/samples/ExamplePopUpString.h"

#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class ExamplePopUpStringTest : public test::EngineTest {};

TEST_F(ExamplePopUpStringTest, OtherDatasFollowTheOtherDataWhileItLives) {
    auto* popUp = GameObject::Create("PopUp")->AddComponent<ExamplePopUpString>();
    EXPECT_FALSE(popUp->OtherDatas());
    auto* other = GameObject::Create("Other")->AddComponent<ExampleOtherData>();
    popUp->otherData = Ptr<ExampleOtherData>(other);
    EXPECT_EQ(popUp->OtherDatas(), (std::vector<std::string>{"张三", "李四", "王五"}));
    // The destruction is complete after the Step, and the pointer held by the pop-up then reads as
    // empty, so the list disappears instead of being read from a dead object.
    Destroy(other->gameObject());
    Step();
    EXPECT_FALSE(popUp->OtherDatas());
}

TEST_F(ExamplePopUpStringTest, TheRichTagTestConvertsTagsIntoTheThreeDText) {
    // The settings have to be on disk before the first conversion; they map the gold tag to a
    // color tag with a fixed value.
    WriteContent("Resources/RichTagSettings.json", R"({"type": "RichTagSettings", "fields": {"richTagDatas": [
        {"$type": "RichTagData", "matchTag": "gold", "replaceData": {"$type": "TMPReplaceData", "replaceTag": "color",
         "replaceValue": {"$type": "ColorData", "colorType": "ColorValue", "colorValue": "#E0B040FF"}}}]}})");
    auto* sample = GameObject::Create("Rich")->AddComponent<ExampleRichTag>();
    sample->text = "a <gold>coin</gold>";
    sample->Test();  // no text yet: nothing to write to
    sample->textMesh = Ptr<TextMeshLabel>(GameObject::Create("Mesh")->AddComponent<TextMeshLabel>());
    sample->Test();
    const std::string& shown = sample->textMesh->text;
    // The checks avoid the exact markup: the custom tag is gone, the colour digits are present and
    // the enclosed word survived.
    EXPECT_EQ(shown.find("<gold>"), std::string::npos) << shown;
    EXPECT_NE(shown.find("E0B040"), std::string::npos) << shown;
    EXPECT_NE(shown.find("coin"), std::string::npos) << shown;
}

}  // namespace
