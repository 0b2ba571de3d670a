/*
 * Checks the service settings asset and the text format checks. The first test follows one
 * settings file from missing to loaded: it asks for the instance, writes the JSON, asks again, and
 * compares both the fields the file sets and those it leaves out. The second needs no content at
 * all, since a default-built ServiceFormatConfig already holds its patterns, and it runs a table
 * of texts through them.
 */
#include "kits/service/ServiceConfig.h"

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class ServiceConfigTest : public test::EngineTest {};

TEST_F(ServiceConfigTest, InstanceIsNoneWhileMissingAndFoundOnceWritten) {
    // This miss must not be remembered: the call after the write is in the same run and has to
    // find the file.
    EXPECT_EQ(ServiceConfig::Instance(), nullptr);
    WriteContent("Resources/ServiceConfig.json",
                 R"({"type": "ServiceConfig", "fields": {"url": "http://127.0.0.1:1/api", "ignoreTokenMethods": ["sendSms"]}})");
    ServiceConfig* config = ServiceConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Url(), "http://127.0.0.1:1/api");
    EXPECT_EQ(config->ignoreTokenMethods, std::vector<std::string>{"sendSms"});
    EXPECT_EQ(config->projectName, "pellan");  // unset fields keep the defaults
    EXPECT_EQ(config->responseCode_Success, "200");
    EXPECT_FALSE(config->showLog);
    // A repeated call has to give the same pointer, not a freshly loaded copy.
    EXPECT_EQ(ServiceConfig::Instance(), config);
}

TEST_F(ServiceConfigTest, FormatChecksSearchWithTheDefaultPatterns) {
    ServiceFormatConfig f;
    struct Case {
        const char* what;
        bool (ServiceFormatConfig::*check)(std::string_view) const;
        std::string text;
        bool ok;
    };
    // Captcha finds its digits inside other text, but not every check is that loose. "1008711"
    // begins with the valid postal code "100871" and still fails, and the sixteen-digit id card
    // begins with the valid fifteen-digit one, so extra characters at the end must be refused
    // there.
    const std::vector<Case> cases = {
        {"captcha inside letters", &ServiceFormatConfig::CheckMatchForCaptcha, "ab123456cd", true},
        {"captcha of five digits", &ServiceFormatConfig::CheckMatchForCaptcha, "12345", false},
        {"account of five", &ServiceFormatConfig::CheckMatchForAccount, "a1_2b", true},
        {"account of seventeen", &ServiceFormatConfig::CheckMatchForAccount, "abcdefghijklmnopq", false},
        {"account from a digit", &ServiceFormatConfig::CheckMatchForAccount, "1abcd", false},
        {"account from an underscore", &ServiceFormatConfig::CheckMatchForAccount, "_abcd", false},
        {"password of eight", &ServiceFormatConfig::CheckMatchForPassWord, "abcd_123", true},
        {"password of sixteen", &ServiceFormatConfig::CheckMatchForPassWord, "abcdefgh12345678", false},
        {"id card ending in x", &ServiceFormatConfig::CheckMatchForIdCard, "11010519491231002x", true},
        {"id card of fifteen", &ServiceFormatConfig::CheckMatchForIdCard, "110105491231002", true},
        {"id card of sixteen", &ServiceFormatConfig::CheckMatchForIdCard, "1101054912310021", false},
        {"phone", &ServiceFormatConfig::CheckMatchForPhone, "13812345678", true},
        {"phone with a wrong second digit", &ServiceFormatConfig::CheckMatchForPhone, "12812345678", false},
        {"mail", &ServiceFormatConfig::CheckMatchForMail, "first.last@mail.example.com", true},
        {"mail without a domain dot", &ServiceFormatConfig::CheckMatchForMail, "someone@localhost", false},
        {"postal code", &ServiceFormatConfig::CheckMatchForPostal, "100871", true},
        {"postal code of seven", &ServiceFormatConfig::CheckMatchForPostal, "1008711", false},
    };
    for (auto& c : cases) EXPECT_EQ((f.*c.check)(c.text), c.ok) << c.what;
}

}  // namespace
