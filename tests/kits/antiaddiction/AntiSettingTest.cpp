/*
 * Checks how the kit's rule document is read from JSON and how its values become what the player
 * sees. The document tests feed text to Parse and look at the resulting structs, once with a full
 * sample and once with broken ones. The reader tests start with pure conversions from plain
 * values, then read texts built from the document installed on the system object. That last part
 * needs the engine fixture, while the tests before it run without one.
 */
#include "kits/antiaddiction/AntiSetting.h"

#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// The sample holds one rule by week and one by day, so both branches under a time rule are read.
// Members are matched by key, and one that is left out keeps its default.
TEST(AntiSettingDocument, NestedRulesReadByName) {
    AntiSettingResponse reply = AntiSettingResponse::Parse(R"({"code":"200","message":"ok","data":{
        "projectSettingData":{"aboveAge":2,"ageTipContent":"适龄","hasPayContent":true},
        "generalSettingData":{"showPrivacy":true,"isRealIdUrl":"https://id.example.invalid/q","limitTimeTextRate":-1,
          "paySetting":{"limitSettings":[{"minAge":8,"maxAge":16,"payDatas":{"datas":[{"payLimitType":0,"limitValue":5000},{"payLimitType":3,"limitValue":20000}]}}]},
          "timeLimitSetting":{"settings":[
            {"limitMode":[0],"limitCondition":1,"weekLimitData":{"weekDataList":[
              {"week":[1,2,3,4,5],"setting":{"isLimitAccumulative":true,"limitAccumulativeValue":5400}},
              {"week":[0,6],"setting":{"isLimitTimePeriod":true,"startTime":{"hour":8},"endTime":{"hour":22,"minute":30,"second":15}}}]}},
            {"limitMode":[1,2],"limitCondition":0,"dayLimitData":{"setting":{"isLimitAccumulative":true,"limitAccumulativeValue":10800}}}]}}}})");
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.message, "ok");
    const AntiSettingData& d = reply.data;
    EXPECT_EQ(d.projectSettingData.aboveAge, 2);
    EXPECT_EQ(d.projectSettingData.ageTipContent, "适龄");
    EXPECT_TRUE(d.projectSettingData.hasPayContent);
    const AntiGeneralSettingData& g = d.generalSettingData;
    EXPECT_TRUE(g.showPrivacy);
    EXPECT_EQ(g.isRealIdUrl, "https://id.example.invalid/q");
    EXPECT_EQ(g.limitTimeTextRate, -1);
    // ASSERT is used for the sizes because the indexing that follows would run past a list that
    // came out short.
    ASSERT_EQ(g.paySetting.limitSettings.size(), 1u);
    const AntiPayRange& range = g.paySetting.limitSettings[0];
    EXPECT_EQ(range.minAge, 8);
    EXPECT_EQ(range.maxAge, 16);
    ASSERT_EQ(range.payDatas.datas.size(), 2u);
    EXPECT_EQ(range.payDatas.datas[1].payLimitType, 3);
    EXPECT_EQ(range.payDatas.datas[1].limitValue, 20000);
    ASSERT_EQ(g.timeLimitSetting.settings.size(), 2u);
    const SingleTimeLimitData& weekly = g.timeLimitSetting.settings[0];
    EXPECT_EQ(weekly.limitMode, std::vector<int>{0});
    EXPECT_EQ(weekly.limitCondition, 1);
    ASSERT_EQ(weekly.weekLimitData.weekDataList.size(), 2u);
    EXPECT_EQ(weekly.weekLimitData.weekDataList[0].week, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(weekly.weekLimitData.weekDataList[0].setting.limitAccumulativeValue, 5400);
    const AntiTimeLimitSetting& weekend = weekly.weekLimitData.weekDataList[1].setting;
    EXPECT_TRUE(weekend.isLimitTimePeriod);
    // The weekend entry does not mention the accumulative flag, so it must read false even though
    // the weekday entry before it set the flag.
    EXPECT_FALSE(weekend.isLimitAccumulative);
    EXPECT_EQ(weekend.startTime.hour, 8);
    // The start time gives an hour and no minute, so the minute stays 0.
    EXPECT_EQ(weekend.startTime.minute, 0);
    EXPECT_EQ(weekend.endTime.minute, 30);
    EXPECT_EQ(weekend.endTime.second, 15);
    EXPECT_EQ(g.timeLimitSetting.settings[1].limitMode, (std::vector<int>{1, 2}));
    EXPECT_EQ(g.timeLimitSetting.settings[1].dayLimitData.setting.limitAccumulativeValue, 10800);
}

// A member of the wrong type is passed over and keeps its default, and the rest of the reply is
// still read: the first row has a string for projectSettingData, yet its code arrives.
TEST(AntiSettingDocument, MissingOrMistypedMembersKeepTheirDefaults) {
    // The code member is the expected reply code. A numeric 200 is turned into the text "200",
    // while an array at the top or text that is not JSON leaves the code empty.
    struct Case {
        const char* text;
        std::string code;
    } cases[] = {
        {R"({"code":"200","data":{"projectSettingData":"none","generalSettingData":{"showPrivacy":"yes","limitTimeTextRate":"1",
             "payText":7,"paySetting":{"limitSettings":{}},"timeLimitSetting":{"settings":[{"limitMode":"0","dayLimitData":[]}]}}}})",
         "200"},
        {R"({"code":200})", "200"},
        {R"({"code":"500","data":null})", "500"},
        {R"([1,2])", ""},
        {"not json", ""},
    };
    // One set of checks fits every row, because no row gives a value of the right type for the
    // members read here.
    for (const Case& c : cases) {
        AntiSettingResponse reply = AntiSettingResponse::Parse(c.text);
        EXPECT_EQ(reply.code, c.code) << c.text;
        const AntiGeneralSettingData& g = reply.data.generalSettingData;
        EXPECT_EQ(reply.data.projectSettingData.aboveAge, 0) << c.text;
        EXPECT_FALSE(g.showPrivacy) << c.text;
        EXPECT_EQ(g.limitTimeTextRate, 0) << c.text;
        EXPECT_EQ(g.payText, "") << c.text;
        EXPECT_TRUE(g.paySetting.limitSettings.empty()) << c.text;
        // The first row is the one that lists a rule, with a string for limitMode and an array for
        // dayLimitData. The other rows have no rules to go through.
        for (const auto& rule : g.timeLimitSetting.settings) {
            EXPECT_TRUE(rule.limitMode.empty());
            EXPECT_FALSE(rule.dayLimitData.setting.isLimitAccumulative);
        }
    }
}

TEST(AntiSettingReaders, BadgesQuotientsAndFormats) {
    // 2 and 1 have badges of their own. 0 gives Eight, and so do the numbers outside the range, 3
    // and -1.
    struct Badge {
        int value;
        AgeTipType type;
    } badges[] = {
        {2, AgeTipType::Sixteen}, {1, AgeTipType::Twelve}, {0, AgeTipType::Eight}, {3, AgeTipType::Eight}, {-1, AgeTipType::Eight}};
    for (const Badge& b : badges) EXPECT_EQ(AntiSetting::AgeTipFor(b.value), b.type) << b.value;

    // The results are those of the whole-number quotient 1 / rate: 1 / -1 is -1, and 1 / 60 is cut
    // to 0. A rate of 0 has to give 0 instead of dividing.
    struct Rate {
        int rate, shown;
    } rates[] = {{1, 1}, {-1, -1}, {0, 0}, {2, 0}, {60, 0}, {-60, 0}};
    for (const Rate& r : rates) EXPECT_EQ(AntiSetting::TimeEndValue(r.rate), r.shown) << r.rate;

    // Fields pick their argument by index, so they may repeat or come out of order. An index past
    // the arguments stays as written, as {2} does with one argument, and so do braces that hold no
    // number.
    struct Format {
        std::string format;
        std::vector<std::string> args;
        std::string out;
    } formats[] = {
        {"{0}/{1}", {"90", "90"}, "90/90"}, {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{2} stays", {"a"}, "{2} stays"},  {"{x} and {} and {", {"a"}, "{x} and {} and {"},
        {"no fields", {"a"}, "no fields"},  {"{0}", {"{1}"}, "{1}"},
    };
    for (const Format& f : formats) EXPECT_EQ(AntiFormat(f.format, f.args), f.out) << f.format;
}

class AntiSettingReadersTest : public test::EngineTest {};

// The readers must also answer before a document exists: a null pointer, the lowest badge and an
// empty text.
TEST_F(AntiSettingReadersTest, TextsFollowTheInstalledDocument) {
    EXPECT_EQ(AntiSetting::antiSettingData(), nullptr);
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Eight);
    EXPECT_EQ(AntiSetting::warningText(), "");

    AntiAddictionSystem* system = AntiAddictionSystem::Instance();
    auto document = std::make_shared<AntiSettingData>();
    document->projectSettingData.aboveAge = 2;
    AntiGeneralSettingData& g = document->generalSettingData;
    g.warningText = "先注册：{0}|{1}";
    g.timeLimitText = "每日一小时";
    g.payText = "付费规则";
    g.noPayText = "无付费";
    g.timeEndText = "用完了{0}";
    g.limitTimeTextRate = -1;
    g.registerSuccessText_UnderAge = "未成年：{0}";
    // The system shares this object with the test, so changes made later through document show up
    // in the readers without installing it again.
    system->settingData = document;
    EXPECT_EQ(AntiSetting::aboveAge(), AgeTipType::Sixteen);
    // {0} takes the time limit text and {1} the payment text. hasPayContent is still false here,
    // so {1} becomes noPayText.
    EXPECT_EQ(AntiSetting::warningText(), "先注册：每日一小时|无付费");
    // Switching the flag on the installed document is enough to change the text, so the text is
    // put together on each call.
    document->projectSettingData.hasPayContent = true;
    EXPECT_EQ(AntiSetting::warningText(), "先注册：每日一小时|付费规则");
    // The field is filled with the quotient for the rate of -1, which is -1 again.
    EXPECT_EQ(AntiSetting::timeEndText(), "用完了-1");
    EXPECT_EQ(AntiSetting::registerSuccessText_UnderAge(), "未成年：每日一小时");
}

}  // namespace
