/*
 * Drives the notice, mail, captcha and blocked word modules through Visitor against the fake back
 * end, and checks both what was sent and how the reply was read. Requests finish later, so a test
 * starts its calls, pumps frames with RunUntil until the actions have written into its locals, and
 * only then looks at them. The received requests are read back from the fake by method name.
 */
#include "kits/service/ServiceModules.h"

#include <set>

#include "kits/service/Visitor.h"
#include "tests/kits/service/ServiceTestSupport.h"

namespace {

using namespace kesh;

class ServiceModulesTest : public test::ServiceTest {
protected:
    void TearDown() override {
        ServiceTest::TearDown();
    }
    template <class T>
    ReplyAction<T> Keep(std::optional<T>& out) {
        // The action holds a reference to the caller's optional, which must therefore outlive the
        // request. An empty optional means no reply has come yet, and that is what the waits test.
        return [&out](const T& reply) { out = reply; };
    }
    FailAction Failed(int& fails) {
        return [&fails](const FailResponse&) { ++fails; };
    }
};

TEST_F(ServiceModulesTest, TheNoticeListSendsExactlyItsFourMembersAndReadsThePage) {
    std::optional<NoticeSuccessResponse> reply;
    int fails = 0;
    Visitor::notice().GetOrlimNotice(1, 10, Keep(reply), Failed(fails));
    // A failure ends the wait too, so the assertion below reports it at once instead of after all
    // the rounds of RunUntil.
    RunUntil([&] { return reply || fails; });
    ASSERT_TRUE(reply);
    auto sent = RequestsTo("getOrlimNotice");
    ASSERT_EQ(sent.size(), 1u);
    // Whole objects are compared, so an extra or a missing member fails. The unused id has to go
    // out as an explicit null, not be left out.
    EXPECT_EQ(nlohmann::json::parse(sent[0].body),
              (nlohmann::json{{"id", nullptr}, {"noticeShow", 1}, {"pageIndex", 1}, {"pageSize", 10}}));
    ASSERT_EQ(reply->data.records.size(), 1u);
    EXPECT_EQ(reply->data.size, 10);
    EXPECT_EQ(reply->data.pages, 1);
    auto content = reply->data.records[0].GetContentData();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->bannerPath, "Banners/1");
    EXPECT_EQ(content->content, "New chapter");

    // Without the reset the first page would still be in the optional, end the next wait at once
    // and be checked as the second.
    reply.reset();
    Visitor::notice().GetOrlimNotice(2, 10, Keep(reply), Failed(fails));  // the fake's second page is empty
    RunUntil([&] { return reply || fails; });
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->data.records.empty());
    EXPECT_EQ(reply->data.current, 2);
}

TEST_F(ServiceModulesTest, MailPagesCarryTheirRecordsAndTheirContentDocument) {
    std::optional<GetEMailSuccessResponse> page;
    std::optional<SuccessResponse> marked;
    int fails = 0;
    Visitor::email().GetEmail(1, 5, Keep(page), Failed(fails));
    Visitor::email().SetEmailAlready("m1", Keep(marked), Failed(fails));
    // Both requests are in flight together and may finish in either order, so the wait needs both
    // replies or one failure.
    RunUntil([&] { return (page && marked) || fails; });
    ASSERT_TRUE(page && marked);
    ASSERT_EQ(page->data.records.size(), 1u);
    const EmailData& mail = page->data.records[0];
    EXPECT_EQ(mail.title, "Welcome");
    EXPECT_DOUBLE_EQ(mail.create_time, 1700000000000.0);
    auto content = mail.GetContentData();
    ASSERT_TRUE(content);
    ASSERT_EQ(content->itemData.size(), 1u);
    EXPECT_EQ(content->itemData[0].itemId, "coin");
    EXPECT_EQ(content->itemData[0].count, 5);
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("postEmailAlready").at(0).body), (nlohmann::json{{"emailId", "m1"}}));

    // The content member is text that is parsed only when GetContentData is called. Text that is
    // not JSON gives an empty result there, not an exception.
    EmailData broken;
    broken.content = "not json";
    EXPECT_FALSE(broken.GetContentData());
}

TEST_F(ServiceModulesTest, TheCodeMethodNameIsReadFromTheSettingsAtEachCall) {
    for (const char* method : {"sendSms", "sendCode"}) {
        WriteContent("Resources/ServiceConfig.json",
                     nlohmann::json{{"type", "ServiceConfig"}, {"fields", {{"url", fake.Url("/api")}, {"codePostName", method}}}}.dump());
        // Boots on the file just written, so each round sees its own codePostName: first sendSms,
        // then sendCode.
        UseContent(content.path());
        EXPECT_EQ(CaptchaModule::CodePath(), method);
        int done = 0;
        // One generic action serves as success and failure alike, so done reaches 2 whatever the
        // answers are. Only the requests matter here.
        auto count = [&](const auto&) { ++done; };
        Visitor::captchaModule().SendSmsByPhone("13800000000", count, count);
        Visitor::captchaModule().SendSmsByAccount("ann01", count, count);
        RunUntil([&] { return done == 2; });
        auto sent = RequestsTo(method);
        ASSERT_EQ(sent.size(), 2u) << method;
        // The two requests may arrive in either order, hence the set. The exact text also shows
        // that each body has just its own member, with no null for the other.
        std::set<std::string> bodies = {sent[0].body, sent[1].body};
        EXPECT_TRUE(bodies.count(R"({"phone":"13800000000"})")) << method;
        EXPECT_TRUE(bodies.count(R"({"account":"ann01"})")) << method;
    }
}

TEST_F(ServiceModulesTest, BlockedWordsAreFoundAndReplaced) {
    std::optional<CheckSensitiveResponse> clean, dirty;
    std::optional<ReplaceSensitiveResponse> replaced;
    int fails = 0;
    Visitor::sensitive().CheckSensitiveWords(SensitiveWordPostForm("你好"), Keep(clean), Failed(fails));
    Visitor::sensitive().CheckSensitiveWords(SensitiveWordPostForm("去你大爷的"), Keep(dirty), Failed(fails));
    Visitor::sensitive().ReplaceSensitiveWords(SensitiveWordPostForm("去你大爷的"), Keep(replaced), Failed(fails));
    RunUntil([&] { return (clean && dirty && replaced) || fails; });
    ASSERT_TRUE(clean && dirty && replaced);
    EXPECT_FALSE(clean->data.isDirty);
    EXPECT_TRUE(dirty->data.isDirty);
    EXPECT_TRUE(replaced->data.isDirty);
    // Each blocked character gives one asterisk: the two characters 大爷 become **, though they take
    // six bytes in UTF-8.
    EXPECT_EQ(replaced->data.content, "去你**的");
}

}  // namespace
