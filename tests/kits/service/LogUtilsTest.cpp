#include "kits/service/LogUtils.h"

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class LogUtilsTest : public test::EngineTest {};

TEST_F(LogUtilsTest, WritesOnlyWithShowLogOn) {
    LogUtils::Log("no settings");
    WriteContent("Resources/ServiceConfig.json", R"({"type": "ServiceConfig", "fields": {"showLog": false}})");
    LogUtils::Log("switched off");
    EXPECT_FALSE(log.Contains("no settings"));
    EXPECT_FALSE(log.Contains("switched off"));

    WriteContent("Resources/ServiceConfig.json", R"({"type": "ServiceConfig", "fields": {"showLog": true}})");
    UseContent(content.path());  // a new run reads the asset again
    LogUtils::Log(R"(sent {"password":"hunter22"})");
    EXPECT_EQ(log.Count(LogType::Log, "sent "), 1);
    EXPECT_FALSE(log.Contains("hunter22"));
}

TEST(LogUtilsMask, SecretsNeverSurvive) {
    struct Case {
        std::string text, masked;
    };
    const std::vector<Case> cases = {
        {R"({"account":"ann","password":"hunter22"})", R"({"account":"ann","password":"******"})"},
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

}  // namespace
