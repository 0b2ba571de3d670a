/*
 * Checks that values become compact JSON text and come back, either as a typed record or as a
 * plain tree. Text that cannot be parsed or does not fit the type is logged as one error and then
 * thrown on to the caller, so a caller has to expect both. The log writer lets error traces
 * through and drops warnings.
 */
#include "framework/data/JsonUtil.h"

#include <map>
#include <string>

#include "tests/support/EngineFixture.h"

namespace {

using Keshgame::JsonErrorLog;
using Keshgame::JsonUtil;

struct Door {
    std::string id;
    int opened = 0;
};
void to_json(nlohmann::json& j, const Door& d) { j = {{"id", d.id}, {"opened", d.opened}}; }
// at() throws on a missing key and get_to() on a value of the wrong type; the error test relies on
// this.
void from_json(const nlohmann::json& j, Door& d) {
    j.at("id").get_to(d.id);
    j.at("opened").get_to(d.opened);
}

TEST(JsonUtil, WritesCompactTextAndReadsItBack) {
    EXPECT_EQ(JsonUtil::ToJson(std::map<std::string, std::string>{{"a", "1"}}), R"({"a":"1"})");
    std::string text = JsonUtil::ToJson(Door{"d1", 2});
    auto door = JsonUtil::FromJson<Door>(text);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->id, "d1");
    EXPECT_EQ(door->opened, 2);
    auto tree = JsonUtil::FromJson(R"([1, {"b": null}])");
    ASSERT_TRUE(tree);
    EXPECT_TRUE((*tree)[1]["b"].is_null());
    EXPECT_FALSE(JsonUtil::FromJson(""));
    EXPECT_FALSE(JsonUtil::FromJson<Door>(""));
}

TEST(JsonUtil, ErrorsAreLoggedWithTheirLevelAndReachTheCaller) {
    kesh::LogCapture log;
    struct Case {
        const char* text;
        bool typed;
    };
    // The first two texts fail while being parsed; the third is valid JSON and fails only when the
    // number 3 is converted to a string.
    for (Case c : {Case{"{cut", false}, Case{"{cut", true}, Case{R"({"id": 3})", true}}) {
        log.Clear();
        if (c.typed)
            EXPECT_THROW(JsonUtil::FromJson<Door>(c.text), nlohmann::json::exception) << c.text;
        else
            EXPECT_THROW(JsonUtil::FromJson(c.text), nlohmann::json::exception) << c.text;
        ASSERT_EQ(log.Lines().size(), 1u) << c.text;
        EXPECT_EQ(log.Lines()[0].text.rfind("[Error]", 0), 0u) << log.Joined();
        EXPECT_EQ(log.Count(kesh::LogType::Error, "[Error]"), 1);
    }
    // Only error traces pass the filter.
    log.Clear();
    // The level alone decides here: both calls pass no exception.
    JsonErrorLog().Trace(JsonErrorLog::TraceLevel::Warning, "ignored", nullptr);
    JsonErrorLog().Trace(JsonErrorLog::TraceLevel::Error, "shown", nullptr);
    EXPECT_EQ(log.Joined().find("ignored"), std::string::npos);
    EXPECT_EQ(log.Count(kesh::LogType::Error, "[Error]shown"), 1);
}

}  // namespace
