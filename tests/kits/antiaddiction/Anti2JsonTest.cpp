/*
 * Checks that the kit's settings survive the way from records to JSON and back, and that the tool
 * component copies its records to the clipboard in that same form. The first test works on plain
 * data and needs no engine. The second loads a prefab that carries the component and calls its
 * copy methods, directly and then by name.
 */
#include "kits/antiaddiction/Anti2Json.h"

#include "engine/platform/Clipboard.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

// The document the back end's stand-in serves, as the kit reads it.
AntiSettingData Sample() {
    // The reply wraps the document in an envelope, and only its data member is what the kit reads.
    auto reply = nlohmann::json::parse(ServiceFake::SampleAntiSetting("KeshTest", "h", "r", "p"));
    return reply["data"].get<AntiSettingData>();
}

TEST(Anti2Json, TheWrittenDocumentReadsBackTheSame) {
    AntiSettingData data = Sample();
    // Rules by day of week, which the sample has none of.
    SingleTimeLimitData weekly;
    weekly.limitMode = {2};
    weekly.limitCondition = 1;
    // Days 0 and 6 with 7200 seconds, from 9:30:00 to 20:00:15. The odd 15 seconds show that the
    // smallest unit is not dropped on the way.
    weekly.weekLimitData.weekDataList.push_back({{0, 6}, {true, 7200, true, {9, 30, 0}, {20, 0, 15}}});
    data.generalSettingData.timeLimitSetting.settings.push_back(weekly);
    nlohmann::json written = Anti2Json::ToJson(data);
    AntiSettingData again = written.get<AntiSettingData>();
    // The comparison is made on the JSON, so it covers whatever ToJson writes without naming each
    // member.
    EXPECT_EQ(Anti2Json::ToJson(again), written);
    // Every member the back end sends is written under its own name and value.
    nlohmann::json sent = nlohmann::json::parse(ServiceFake::SampleAntiSetting("KeshTest", "h", "r", "p"))["data"];
    for (const char* part : {"projectSettingData", "generalSettingData"}) {
        for (const auto& [key, value] : sent[part].items()) {
            // This part differs from what was sent, since the weekly rule was added to it above.
            if (key == "timeLimitSetting") continue;
            EXPECT_EQ(written[part][key], value) << part << "." << key;
        }
    }
    // Index 1 is the added rule; the sample's single rule stays at 0.
    const auto& week = written["generalSettingData"]["timeLimitSetting"]["settings"][1]["weekLimitData"]["weekDataList"][0];
    EXPECT_EQ(week["week"], nlohmann::json({0, 6}));
    EXPECT_EQ(week["setting"]["endTime"]["second"], 15);
}

class Anti2JsonTest : public test::EngineTest {};

TEST_F(Anti2JsonTest, RecordsWrittenInASceneAreCopiedAsTheDocument) {
    WriteContent("Resources/Prefabs/Tool.json", R"({"root": {"name": "Tool", "components": [{"type": "Anti2Json", "fields": {
        "projectSettingData": {"aboveAge": 2, "ageTipContent": "16+", "hasPayContent": true},
        "generalSettingData": {"showPrivacy": true, "paySetting": {"limitSettings": [{"minAge": 8, "maxAge": 16,
            "payDatas": {"datas": [{"payLimitType": 0, "limitValue": 5000}]}}]}}}}]}})");
    GameObject* go = Instantiate(Resources::Load<GameObject>("Prefabs/Tool"));
    ASSERT_TRUE(go);
    auto* tool = go->GetComponent<Anti2Json>();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->projectSettingData.aboveAge, 2);
    ASSERT_EQ(tool->generalSettingData.paySetting.limitSettings.size(), 1u);
    struct Case {
        const char* name;
        // A pointer to the member function, so that the three copy methods share one loop and
        // differ only in the JSON expected from them.
        std::string (Anti2Json::*copy)();
        nlohmann::json want;
    };
    const Case cases[] = {
        {"project", &Anti2Json::CopyProjectDataToJson, Anti2Json::ToJson(tool->projectSettingData)},
        {"general", &Anti2Json::CopyGeneralDataToJson, Anti2Json::ToJson(tool->generalSettingData)},
        {"both", &Anti2Json::CopyAllToJson, Anti2Json::ToJson(AntiSettingData{tool->projectSettingData, tool->generalSettingData})},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Emptied first, so that the text of the case before cannot pass for a new copy.
        Clipboard::SetText("");
        std::string copied = (tool->*c.copy)();
        EXPECT_EQ(Clipboard::GetText(), copied) << c.name;
        EXPECT_EQ(nlohmann::json::parse(copied), c.want) << c.name;
        EXPECT_TRUE(log.Contains(Anti2Json::CopiedLine)) << c.name;
    }
    EXPECT_EQ(nlohmann::json::parse(tool->CopyAllToJson())["projectSettingData"]["ageTipContent"], "16+");
    // The buttons of a scene reach them by name.
    Clipboard::SetText("");
    // A button in a scene stores only the method's name, so renaming the method would break it
    // without any compile error. This call guards the name.
    EXPECT_TRUE(InvokeMethod(*tool, "CopyGeneralDataToJson"));
    EXPECT_EQ(nlohmann::json::parse(Clipboard::GetText())["showPrivacy"], true);
}

}  // namespace
