/*
 * Checks that key records survive a trip through JSON. A record is written as its parser type, as
 * a number, and its own separator text, so reading it back means parsing that text again with the
 * separator the type stands for. Lists become arrays of such objects. Text that is not JSON gives
 * no record and one logged error, while valid JSON of the wrong shape gives a record of defaults.
 */
#include "framework/data/KeyDataJson.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

TEST(KeyDataJson, RecordsGoToJsonAndComeBackAsTheyWere) {
    // The text names no third part, so second becomes 0 and is written out: "a#5" turns into
    // "a#5#0".
    auto second = ConfigUtil::ParserToKeyData<KeyCountSecondData>("a#5");
    std::string text = BaseKeyData::ToJson(second);
    EXPECT_EQ(text, R"({"ParserType":0,"Text":"a#5#0"})");
    auto back = BaseKeyData::FromJson<KeyCountSecondData>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key, "a");
    EXPECT_EQ(back->count, 5);
    EXPECT_EQ(back->second, 0);

    // A record split at '$' keeps its parser type.
    auto pair = ConfigUtil::ParserToKeyData<KeyValueData>("k$v", ConfigUtil::ParserType::subValue);
    text = BaseKeyData::ToJson(pair);
    EXPECT_EQ(text, R"({"ParserType":1,"Text":"k$v"})");
    auto pairBack = BaseKeyData::FromJson<KeyValueData>(text);
    ASSERT_TRUE(pairBack);
    EXPECT_EQ(pairBack->GetParserType(), ConfigUtil::ParserType::subValue);
    EXPECT_EQ(pairBack->value, "v");

    // A list of records is an array of them.
    auto list = ConfigUtil::ParserToKeyDatas<KeyCountData>("a#1;b#2");
    auto listBack = BaseKeyData::FromJson<std::vector<KeyCountData>>(BaseKeyData::ToJson(list));
    ASSERT_TRUE(listBack);
    // Every record is closed with ';', so "a#1;b#2" gains one at its end.
    EXPECT_EQ(ConfigUtil::KeyDatasToText(*listBack), "a#1;b#2;");
    EXPECT_EQ(BaseKeyData::ToJson(list), R"([{"ParserType":0,"Text":"a#1"},{"ParserType":0,"Text":"b#2"}])");
}

TEST(KeyDataJson, BadTextGivesNoneOrAnEmptyRecord) {
    LogCapture log;
    // errors is the number of error lines expected. JSON with unusable or absent members still
    // counts as read and logs nothing.
    const struct {
        const char* text;
        bool read;
        int errors;
    } cases[] = {
        {"", false, 0},
        {"{\"Text\":", false, 1},
        {"not json", false, 1},
        {R"({"Text": 3, "ParserType": "x"})", true, 0},
        {R"([1, 2])", true, 0},
        {R"({})", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        auto record = BaseKeyData::FromJson<KeyCountData>(c.text);
        ASSERT_EQ(record.has_value(), c.read);
        if (record) {
            EXPECT_EQ(record->key, "");
            EXPECT_EQ(record->count, 0);
            EXPECT_EQ(record->GetParserType(), ConfigUtil::ParserType::normal);
        }
        EXPECT_EQ(log.Count(LogType::Error, ""), c.errors);
    }
}

}  // namespace
}  // namespace kesh
