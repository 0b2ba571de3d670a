// The service kit against a back end that answers as a hostile or broken one would: deep
// nesting, header injection, redirects to another host, oversized bodies, personal data.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/SecretStore.h"
#include "kits/base/KitLogMask.h"
#include "kits/service/RequestManager.h"
#include "kits/service/TrackingPointModule.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace kesh;

// Runs the real client against a loopback server whose reply each test chooses. The handler works
// on a server thread while the test steps frames on its own, so `answer` and `seen` are touched
// only under `m`.
class HostileReplyTest : public test::EngineTest {
protected:
    struct Seen {
        std::string path, token, clientTag;
        // True when the server parsed X-Injected as a header of its own, which is what a raw line
        // break inside a token or tag would cause.
        bool injected = false;
    };

    void SetUp() override {
        EngineTest::SetUp();
        back.server.Post("(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::function<void(httplib::Response&)> reply;
            {
                // The lock covers only the bookkeeping and the copy of the reply. The reply runs
                // after it is released, so a test can still call Seen_() or Answer() meanwhile.
                std::lock_guard lock(m);
                seen.push_back({req.path, req.get_header_value("token"), req.get_header_value("Client-Tag"), req.has_header("X-Injected")});
                reply = answer;
            }
            if (reply) reply(res);
            else res.set_content(R"({"code":"200","message":"ok","data":null})", "application/json");
        });
        ASSERT_TRUE(back.Start());
        // Comes after the start because the configuration holds the server's own URL. Zero leaves
        // the size setting out.
        Configure(false, 0);
    }
    void TearDown() override {
        // The handler captures this fixture, so the server stops before anything it uses is torn
        // down.
        back.Stop();
        EngineTest::TearDown();
    }

    void Configure(bool showLog, long long maxReplyBytes) {
        nlohmann::json fields = {{"url", back.Url("/api")}, {"showLog", showLog}};
        // Left out when zero, so the setting keeps its default instead of becoming a limit of zero
        // bytes.
        if (maxReplyBytes > 0) fields["maxReplyBytes"] = maxReplyBytes;
        WriteContent("Resources/ServiceConfig.json", nlohmann::json{{"type", "ServiceConfig"}, {"fields", fields}}.dump());
        WriteContent("Resources/ServiceFormatConfig.json", R"({"type": "ServiceFormatConfig", "fields": {}})");
        // Starts over on the content just written, so a test can call Configure again after SetUp
        // and have the new settings read.
        UseContent(content.path());
    }
    void Answer(std::function<void(httplib::Response&)> reply) {
        std::lock_guard lock(m);
        answer = std::move(reply);
    }
    void AnswerJson(const std::string& body) {
        Answer([body](httplib::Response& res) { res.set_content(body, "application/json"); });
    }
    std::vector<Seen> Seen_() {
        // Returns a copy, so the caller can walk it without the lock while requests still arrive.
        std::lock_guard lock(m);
        return seen;
    }

    template <class F>
    void RunUntil(F done) {
        // The bound of 400 rounds lets a reply that never comes end in a failed expectation
        // instead of a hang. Waiting alone is not enough: the actions run in the frames that Step
        // drives.
        for (int i = 0; i < 400 && !done(); ++i) {
            HttpClient::WaitForCompletion(0.05f);
            Step();
        }
    }

    struct Outcome {
        int successes = 0, fails = 0;
        std::string message;
    };
    // A login with the module's own form; waits for its outcome.
    Outcome Login() {
        // The actions hold references to this local, so the wait below must see the outcome before
        // the function returns.
        Outcome o;
        Visitor::user().Login(
            "player01", "secret123", [&](const LoginSuccessResponse&) { ++o.successes; },
            [&](const FailResponse& r) {
                ++o.fails;
                o.message = r.message;
            });
        RunUntil([&] { return o.successes + o.fails > 0; });
        return o;
    }
    // A plain request through the facade; waits for its outcome.
    Outcome Post(const std::string& method) {
        Outcome o;
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            method, "{}", [&](const SuccessResponse&) { ++o.successes; },
            [&](const FailResponse& r) {
                ++o.fails;
                o.message = r.message;
            });
        RunUntil([&] { return o.successes + o.fails > 0; });
        return o;
    }

    test::LoopbackServer back;
    std::mutex m;
    std::function<void(httplib::Response&)> answer;
    std::vector<Seen> seen;
};

TEST_F(HostileReplyTest, AReplyNested100000DeepReachesTheFailActionAndTheGameRunsOn) {
    const int depth = 100000;
    // The token stands ahead of the nested part and is well formed by itself. The empty Token()
    // checked below therefore shows that a refused reply is dropped whole, not used up to the
    // point of failure.
    std::string nested = R"({"code":"200","message":"ok","data":{"token":"t","data":)" + std::string(depth, '[') +
                         std::string(depth, ']') + "}}";
    AnswerJson(nested);
    Outcome login = Login();
    EXPECT_EQ(login.fails, 1);
    EXPECT_EQ(login.successes, 0);
    EXPECT_TRUE(log.Contains("nesting deeper than 256 levels"));
    EXPECT_EQ(Visitor::user().Token(), "");

    // The tracking event of the start takes the same path.
    int tracked = 0;
    TrackingPointData data;
    data.eventId = "start";
    // Success adds 1 and failure adds 10, so exactly 10 means one failure and no success; both
    // actions running would give 11.
    Visitor::trackingPoint().PostEvent(data, [&] { ++tracked; }, [&] { tracked += 10; });
    RunUntil([&] { return tracked > 0; });
    EXPECT_EQ(tracked, 10);
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "");

    // The game keeps running: frames step and the next well-formed reply is read.
    Step(5);
    AnswerJson(R"({"code":"200","message":"ok","data":null})");
    EXPECT_EQ(Post("anything").successes, 1);
}

TEST_F(HostileReplyTest, LineBreaksInATokenOrClientTagAreRefusedAndNoHeaderIsInjected) {
    // In a raw string the \r\n stays a JSON escape, so the reply is valid JSON and the line break
    // appears only once the token has been read.
    AnswerJson(R"({"code":"200","message":"ok","data":{"token":"tok123\r\nX-Injected: yes","data":{"userId":"u"}}})");
    Outcome login = Login();
    EXPECT_EQ(login.fails, 1);
    EXPECT_NE(login.message.find("line break"), std::string::npos);
    EXPECT_EQ(Visitor::user().Token(), "");
    // The refusal must come before the token is stored, or a later run would pick it up.
    EXPECT_FALSE(SecretStore::Get(UserModule::TokenKey).has_value());

    // A client tag from a tracking reply goes the same way.
    AnswerJson(R"({"code":"200","message":"ok","data":{"clientTag":"T1\nX-Injected: yes"}})");
    int tracked = 0;
    TrackingPointData data;
    data.eventId = "start";
    Visitor::trackingPoint().PostEvent(data, [&] { ++tracked; });
    RunUntil([&] { return tracked > 0; });
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "");

    // A token an earlier build stored with a line break is never sent.
    ASSERT_TRUE(SecretStore::Set(UserModule::TokenKey, "old\r\nX-Injected: yes"));
    AnswerJson(R"({"code":"200","message":"ok","data":null})");
    EXPECT_EQ(Post("getOrlimNotice").successes, 1);
    auto all = Seen_();
    ASSERT_FALSE(all.empty());
    // Covers the login, the tracking event and the plain request alike.
    for (auto& s : all) {
        SCOPED_TRACE(s.path);
        EXPECT_FALSE(s.injected);
        EXPECT_EQ(s.token.find('\n'), std::string::npos);
        EXPECT_EQ(s.clientTag, "");
    }
    // The unusable stored token is left out and the request still goes through, so a bad value
    // does not block the player's other calls.
    EXPECT_EQ(all.back().token, "");
}

TEST_F(HostileReplyTest, ARedirectToAnotherHostIsNotFollowedAndTheTokenStaysHome) {
    test::LoopbackServer other;
    // Counted on the other server's thread and read on the test's, hence atomic.
    std::atomic<int> hits{0};
    std::string tokenThere;
    other.server.Post("(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
        ++hits;
        tokenThere = req.get_header_value("token");
        res.set_content(R"({"code":"200","message":"ok","data":null})", "application/json");
    });
    ASSERT_TRUE(other.Start());
    ASSERT_TRUE(UserModule::StoreToken("home-token"));
    std::string target = other.Url("/steal");
    Answer([target](httplib::Response& res) { res.set_redirect(target, 302); });
    Outcome o = Post("getOrlimNotice");
    EXPECT_EQ(o.fails, 1);
    EXPECT_EQ(o.successes, 0);
    // Zero hits means the second host was never contacted, which is stronger than a request
    // arriving there without its token.
    EXPECT_EQ(hits.load(), 0);
    EXPECT_EQ(tokenThere, "");
    ASSERT_EQ(Seen_().size(), 1u);
    // Shows the token really was sent to the configured host, so its absence elsewhere is not just
    // a token that was never attached.
    EXPECT_EQ(Seen_()[0].token, "home-token");
}

TEST_F(HostileReplyTest, AReplyOverTheSizeSettingFailsUnreadAndIsNotLogged) {
    // 128 << 10 is 131072, the number the fail message must quote below. Logging is on so that the
    // lines about the refused body can be measured.
    Configure(true, 128 << 10);
    std::atomic<size_t> sent{0};
    // 64 MiB, or 1024 blocks of 64 KiB, against a limit that two blocks already fill. The gap
    // leaves room for data buffered on the way.
    constexpr size_t total = 64u << 20;
    Answer([&sent](httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [&sent](size_t, httplib::DataSink& sink) {
            static const std::string block = "[" + std::string((64u << 10) - 1, ' ');
            if (sent >= total) {
                sink.done();
                return true;
            }
            // Ends the reply when the client has closed the connection; `sent` then stays at what
            // was written.
            if (!sink.write(block.data(), block.size())) return false;
            sent += block.size();
            return true;
        });
    });
    Outcome o = Post("getOrlimNotice");
    EXPECT_EQ(o.fails, 1);
    EXPECT_NE(o.message.find("larger than 131072 bytes"), std::string::npos) << o.message;
    // Less than the total was sent, so the client gave up during the transfer and did not measure
    // a finished body.
    EXPECT_LT(sent.load(), total);
    // No log line quotes more than a bounded prefix of anything.
    EXPECT_TRUE(log.Contains("larger than"));
    // The extra 64 characters allow for the words around the quoted prefix.
    for (auto& line : log.Lines()) EXPECT_LE(line.text.size(), KitLogMask::MaxLoggedChars + 64);
}

TEST_F(HostileReplyTest, ALoggedRegisterBodyAndItsReplyShowNoPersonalValue) {
    Configure(true, 0);
    // Personal members arrive here as an object, an array inside it and a bare number, so masking
    // that knew only quoted strings would let them through.
    AnswerJson(R"({"code":"200","message":"ok","data":{"nickName":"NickReply","token":{"value":"TokObject","n":[1,2]},)"
               R"("phone":13912345678,"account":{"id":"AccReply"}}})");
    AccountPasswordRegisterForm form("player01", "secret123", "NickSent", std::string("13800138000"), std::string("246810"));
    int done = 0;
    // Either outcome counts, as this test is about what gets logged and not about whether the
    // reply is accepted.
    Visitor::user().Register(form, [&](const SuccessResponse&) { ++done; }, [&](const FailResponse&) { ++done; });
    RunUntil([&] { return done > 0; });
    ASSERT_EQ(done, 1);
    // Proves that the request was logged at all; without it the checks below would also pass on an
    // empty log.
    EXPECT_TRUE(log.Contains("register"));
    for (const char* personal : {"player01", "secret123", "NickSent", "13800138000", "246810", "NickReply", "TokObject", "13912345678",
                                 "AccReply"})
        EXPECT_FALSE(log.Contains(personal)) << personal;
}

}  // namespace
