/*
 * Checks when the service log writes and what it hides. Lines appear only while the showLog
 * setting is on, and they pass through masking on the way. The masking is then tested alone, as a
 * table of texts with their expected results, followed by the shortening that keeps a quoted body
 * within a limit. The order of the last two matters: text is masked first and cut afterwards.
 */
#include "kits/service/LogUtils.h"

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class LogUtilsTest : public test::EngineTest {};

TEST_F(LogUtilsTest, WritesOnlyWithShowLogOn) {
    // Logged before any settings file exists, which must count as switched off.
    LogUtils::Log("no settings");
    WriteContent("Resources/ServiceConfig.json", R"({"type": "ServiceConfig", "fields": {"showLog": false}})");
    LogUtils::Log("switched off");
    EXPECT_FALSE(log.Contains("no settings"));
    EXPECT_FALSE(log.Contains("switched off"));

    WriteContent("Resources/ServiceConfig.json", R"({"type": "ServiceConfig", "fields": {"showLog": true}})");
    UseContent(content.path());  // a new run reads the asset again
    LogUtils::Log(R"(sent {"password":"hunter22"})");
    // The line is written with its harmless part intact, so the next check is about masking and
    // not about a lost line.
    EXPECT_EQ(log.Count(LogType::Log, "sent "), 1);
    EXPECT_FALSE(log.Contains("hunter22"));
}

TEST(LogUtilsMask, SecretsNeverSurvive) {
    struct Case {
        std::string text, masked;
    };
    // Names match whatever their case and also as the tail of a longer name, as in "mobilePhone"
    // and "newPassWord". A masked value always becomes a quoted "******", even for a number, null
    // or an empty string, so neither its type nor its length shows.
    const std::vector<Case> cases = {
        {R"({"account":"ann","password":"hunter22"})", R"({"account":"******","password":"******"})"},
        {R"({"pin":1,"mobilePhone":13800138000,"smsCode":"246810"})", R"({"pin":1,"mobilePhone":"******","smsCode":"******"})"},
        {R"({"nickName":"Ann","IdCard":"110101","eMail":"a@b.c","captcha":"1"})",
         R"({"nickName":"******","IdCard":"******","eMail":"******","captcha":"******"})"},
        // An object or array value goes whole, at any depth, brackets in its texts included.
        {R"({"data":{"token":{"v":"a}b","n":[1,{"x":2}]},"ok":true}})", R"({"data":{"token":"******","ok":true}})"},
        {R"({"list":[{"name":["x","y"]},{"level":3}]})", R"({"list":[{"name":"******"},{"level":3}]})"},
        {R"({"token":null,"flag":false})", R"({"token":"******","flag":false})"},
        // Cut short: the rest of a masked value is dropped, never shown.
        {R"({"ok":1,"password":"hun)", R"({"ok":1,"password":"******")"},
        {R"({"token":{"a":[1,2)", R"({"token":"******")"},
        // A string that only looks like a member name inside a value is left alone.
        {R"({"message":"token: none"})", R"({"message":"token: none"})"},
        {"sms=123456&lang=zh", "sms=******&lang=zh"},
        {R"({"Token" : "a\"b"})", R"({"Token" : "******"})"},
        {R"({"newPassWord":"x","pin":1})", R"({"newPassWord":"******","pin":1})"},
        {R"({"token":12345})", R"({"token":"******"})"},
        {R"({"token":""})", R"({"token":"******"})"},
        {"http://host/api/login?user=ann&password=hunter22&x=1", "http://host/api/login?user=ann&password=******&x=1"},
        {R"({"data":{"token":"abc","clientTag":"T1"}})", R"({"data":{"token":"******","clientTag":"T1"}})"},
        {"no secrets here", "no secrets here"},
    };
    for (auto& c : cases) EXPECT_EQ(LogUtils::MaskSecrets(c.text), c.masked) << c.text;
}

TEST(LogUtilsMask, ABodyIsQuotedAsABoundedMaskedPrefix) {
    std::string body = R"({"password":")" + std::string(5000, 'p') + R"(","rest":")" + std::string(5000, 'r') + R"("})";
    std::string quoted = LogUtils::Bounded(body, 100);
    // Cutting first would leave 100 characters filled with the password's p's. Masking first
    // shrinks those 5000 to six stars, so the prefix reaches "rest".
    EXPECT_EQ(quoted.rfind(R"({"password":"******","rest":")", 0), 0u) << quoted;
    EXPECT_NE(quoted.find("characters in all"), std::string::npos);
    // 100 characters of body plus the note giving the full length.
    EXPECT_LT(quoted.size(), 160u);
    // Never cut inside a character.
    std::string wide = LogUtils::Bounded(std::string(60, 'a') + "中中中中中中中中中中", 61);
    // The limit of 61 falls inside the first 中, which takes bytes 61 to 63 in UTF-8. The cut moves
    // back to 60, and the ellipsis follows the last whole character.
    EXPECT_EQ(wide.rfind(std::string(60, 'a') + "…", 0), 0u);
    // Text within the limit comes back unchanged, with no note about its length.
    EXPECT_EQ(LogUtils::Bounded("short"), "short");
}

}  // namespace
