/*
 * Sends real HTTP requests to a fake back end on the loopback address and checks what the caller
 * gets back and what the server received. A test posts with a success and a fail action that both
 * write into an Outcome, then steps frames until one has run. The fixture's routes each stand for
 * one kind of reply, from a numeric code to a request that hangs. Further tests cover URL joining,
 * the token header, multipart bodies, downloads, logging and actions tied to a destroyed object.
 * The static client time-out and the held route must be reset at the end of each test.
 */
#include "kits/service/RequestManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Delegate.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/PreferenceStore.h"
#include "kits/service/BaseModule.h"
#include "tests/support/EngineFixture.h"
#include "tools/servicefake/ServiceFake.h"

namespace {

using namespace kesh;

// A loopback port that was free a moment ago and has no listener: connection refused.
int DeadPort() {
    // The address keeps port 0, so bind lets the system pick a free port and getsockname reads
    // back which one. Closing the socket leaves that port without a listener.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is stored in network byte order, so it must be converted before it goes into a URL.
    return ntohs(addr.sin_port);
}

class AccountForm : public BasePostForm {
public:
    std::string account, password;
    void Write(nlohmann::json& out) const override {
        out["account"] = account;
        out["password"] = password;
    }
};

// What reached the caller's two actions.
struct Outcome {
    // Both counts are kept because a test must be able to tell one call from two, and a success
    // from a failure.
    int successes = 0, fails = 0;
    // Combined with "and" in each action, so a single call on another thread leaves it false for
    // good.
    bool onMainThread = true;
    std::string code, message, responseText;
    std::vector<uint8_t> bytes;
    int Calls() const { return successes + fails; }
};

// The back end on 127.0.0.1 with the replies of each outcome, under the service address "/api".
class RequestManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto reply = [this](int status, std::string body, std::string type) {
            // Status, body and type are copied into the handler, which runs long after this call
            // has returned.
            return [this, status, body, type](const httplib::Request& req, httplib::Response& res) {
                fake.Keep(req);
                res.status = status;
                // With an empty body no content is set at all, which gives the "404 without body"
                // case its reply.
                if (!body.empty()) res.set_content(body, type);
            };
        };
        fake.server.Post("/api/pellan/code500", reply(200, R"({"code":"500","message":"broken"})", "application/json"));
        fake.server.Post("/api/pellan/numeric", reply(200, R"({"code":200,"message":"fine"})", "application/json"));
        fake.server.Post("/api/pellan/missing", reply(404, "no such method", "text/plain"));
        fake.server.Post("/api/pellan/empty404", reply(404, "", ""));
        fake.server.Post("/api/pellan/html", reply(200, "<html><body>hello</body></html>", "text/html"));
        // Sends the multipart parts back as the message, such as "map=cells;". The token in its
        // data gives the logging test a secret that comes from the server's side.
        fake.server.Post("/api/pellan/echo", [this](const httplib::Request& req, httplib::Response& res) {
            fake.Keep(req);
            std::string parts;
            for (auto& [name, file] : req.files) parts += name + "=" + file.content + ";";
            nlohmann::json reply = {{"code", "200"}, {"message", parts}, {"data", {{"token", "server-secret"}}}};
            res.set_content(reply.dump(), "application/json");
        });
        fake.server.Post("/api/pellan/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m);
            // Occupies a server thread until TearDown sets `released`, so the client's time-out is
            // the only way the request can end before that.
            cv.wait(lock, [this] { return released; });  // held until the test ends
            res.set_content(R"({"code":"200"})", "application/json");
        });
        fake.server.Get("/files/blob", [this](const httplib::Request& req, httplib::Response& res) {
            fake.Keep(req);
            // The length is given because the body holds a zero byte, at which a plain literal
            // would end: three characters of "<p>" and three raw bytes make 6.
            res.set_content(std::string("<p>\0\1\377", 6), "application/octet-stream");
        });
        ASSERT_TRUE(fake.Start());
        // Needs the fake's URL, so it follows the start.
        WriteConfig(false);
    }
    void TearDown() override {
        {
            // The flag changes under the lock, so the waiting handler cannot check it, miss the
            // notification and sleep on.
            std::lock_guard lock(m);
            released = true;
        }
        cv.notify_all();
        // Stopped only after the held handler has been let go, since a server thread may still be
        // waiting in it.
        fake.Stop();
        // The time-out is static and one test shortens it; left alone, it would carry over into
        // later tests.
        HttpClient::SetDefaultTimeout(10);
        EngineTest::TearDown();
    }

    void WriteConfig(bool showLog) {
        // "sendSms" is the one method listed as going out without the token.
        nlohmann::json fields = {{"url", fake.Url("/api")}, {"ignoreTokenMethods", {"sendSms"}}, {"showLog", showLog}};
        WriteContent("Resources/ServiceConfig.json", nlohmann::json{{"type", "ServiceConfig"}, {"fields", fields}}.dump());
    }

    template <class T = SuccessResponse>
    ReplyAction<T> Success(Outcome& o) {
        // Taken where the action is made, on the test's thread, and compared later with the thread
        // that runs the action. The Outcome is held by reference, so it must outlive the request.
        auto main = std::this_thread::get_id();
        return [&o, main](const T& r) {
            ++o.successes;
            o.onMainThread = o.onMainThread && std::this_thread::get_id() == main;
            o.code = r.code;
            o.message = r.message;
            o.responseText = r.responseText;
            o.bytes = r.responseBytes;
        };
    }
    FailAction Fail(Outcome& o) {
        auto main = std::this_thread::get_id();
        return [&o, main](const FailResponse& r) {
            ++o.fails;
            o.onMainThread = o.onMainThread && std::this_thread::get_id() == main;
            o.code = r.code;
            o.message = r.message;
            o.responseText = r.responseText;
        };
    }

    // Runs frames until `done` holds, waiting on the client (not on a clock) between frames.
    template <class F>
    void RunUntil(F done) {
        // Stops after 400 rounds, so a reply that never comes shows up as a failed check on the
        // outcome and does not hang the run.
        for (int i = 0; i < 400 && !done(); ++i) {
            HttpClient::WaitForCompletion(0.05f);
            Step();
        }
    }

    fake::ServiceFake fake;
    std::mutex m;
    std::condition_variable cv;
    // Guarded by `m`; the server's thread reads it and TearDown sets it.
    bool released = false;
};

TEST_F(RequestManagerTest, EveryOutcomeReachesExactlyOneActionOnTheMainThread) {
    // Short, so that the "slow" case times out quickly.
    HttpClient::SetDefaultTimeout(0.3f);
    std::string refused = "http://127.0.0.1:" + std::to_string(DeadPort()) + "/api";
    struct Case {
        std::string name, address, method;
        bool success;
        std::string code, message, responseText;
    };
    // With status 404 the server's text becomes the message and responseText stays empty. The html
    // page is the reverse: its status is 200 but it cannot be read as a reply, so it fails with
    // the raw page in responseText and no message.
    const std::vector<Case> cases = {
        {"success", fake.Url("/api"), "anything", true, "200", "ok", R"({"code":"200","message":"ok","data":null})"},
        {"numeric success code", fake.Url("/api"), "numeric", true, "200", "fine", R"({"code":200,"message":"fine"})"},
        {"server code 500", fake.Url("/api"), "code500", false, "500", "broken", R"({"code":"500","message":"broken"})"},
        {"404 with text", fake.Url("/api"), "missing", false, "", "no such method", ""},
        {"404 without body", fake.Url("/api"), "empty404", false, "", "NotFound", ""},
        {"2xx html page", fake.Url("/api"), "html", false, "", "", "<html><body>hello</body></html>"},
        {"time-out", fake.Url("/api"), "slow", false, "", "Request timeout", ""},
        {"refused", refused, "anything", false, "", "", ""},
    };
    // Sized once before any request starts: the actions keep references to the elements, and
    // growing the vector would leave them dangling.
    std::vector<Outcome> outcomes(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        RequestManager::JsonPost<SuccessResponse>(RequestManager::CombineUrlAndProjectName(cases[i].address), cases[i].method, "{}",
                                                  Success(outcomes[i]), Fail(outcomes[i]));
    for (auto& o : outcomes) EXPECT_EQ(o.Calls(), 0);  // nothing completes inside the call

    RunUntil([&] { return std::all_of(outcomes.begin(), outcomes.end(), [](auto& o) { return o.Calls() > 0; }); });
    // Extra frames give a wrong second call the chance to arrive before the counts are compared.
    Step(3);
    for (size_t i = 0; i < cases.size(); ++i) {
        auto& c = cases[i];
        auto& o = outcomes[i];
        EXPECT_EQ(o.Calls(), 1) << c.name;
        EXPECT_EQ(o.successes, c.success ? 1 : 0) << c.name;
        EXPECT_TRUE(o.onMainThread) << c.name;
        EXPECT_EQ(o.code, c.code) << c.name;
        // The wording for a refused connection depends on the client, so only its presence is
        // checked.
        if (c.name == "refused") {
            EXPECT_FALSE(o.message.empty()) << c.name;  // the client's own words
        } else {
            EXPECT_EQ(o.message, c.message) << c.name;
        }
        EXPECT_EQ(o.responseText, c.responseText) << c.name;
    }
    // The html page fails to read once as the typed reply and once more as the fail reply.
    EXPECT_EQ(log.Count("解析错误:"), 2);
}

TEST_F(RequestManagerTest, UrlsJoinWithOneSlashAndTheTokenFollowsTheIgnoreList) {
    struct Case {
        std::string address, method, storedToken;
        bool token;
    };
    const std::vector<Case> cases = {
        {fake.Url("/api"), "getEmail", "", false},       // no stored token: no header
        {fake.Url("/api/"), "getEmail", "tok-1", true},  // trailing slash: same URL
        {fake.Url("/api"), "sendSms", "tok-1", false},   // listed in ignoreTokenMethods
    };
    for (auto& c : cases) {
        // An empty stored token counts as none. Each case waits for its reply before the next
        // begins, so the requests below are in the same order as the cases.
        PreferenceStore::SetString(RequestManager::TokenKey, c.storedToken);
        Outcome o;
        RequestManager::JsonPost<SuccessResponse>(RequestManager::CombineUrlAndProjectName(c.address), c.method, "{}", Success(o), Fail(o));
        RunUntil([&] { return o.Calls() > 0; });
        ASSERT_EQ(o.successes, 1) << c.address << " " << c.method;
    }
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Both "/api" and "/api/" must lead here; a doubled slash would give a different path.
        EXPECT_EQ(got[i].path, "/api/pellan/" + cases[i].method);
        EXPECT_EQ(got[i].contentType, "application/json");
        EXPECT_EQ(got[i].hasToken, cases[i].token) << i;
        if (cases[i].token) {
            EXPECT_EQ(got[i].token, cases[i].storedToken);
        }
    }
}

TEST_F(RequestManagerTest, ModuleFormsGoToTheConfiguredAddressAndProject) {
    AccountForm form;
    form.account = "ann";
    form.password = "pw";
    Outcome o;
    BaseModule::PostData<SuccessResponse>("playerLogin", form, Success(o), Fail(o));
    RunUntil([&] { return o.Calls() > 0; });
    ASSERT_EQ(o.successes, 1);
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 1u);
    // The caller named only the method: "/api" comes from the configured address and "pellan" is
    // the project part added to it.
    EXPECT_EQ(got[0].path, "/api/pellan/playerLogin");
    // Compared as parsed JSON, so the order in which the members were written does not matter.
    EXPECT_EQ(nlohmann::json::parse(got[0].body), (nlohmann::json{{"account", "ann"}, {"password", "pw"}}));
}

TEST_F(RequestManagerTest, MultipartCarriesItsPartsAndTheTokenOnce) {
    PreferenceStore::SetString(RequestManager::TokenKey, "tok-2");
    struct Case {
        HttpHeaders headers;
        std::string token;
    };
    // A token header set on the request itself wins over the stored "tok-2"; the stored one is
    // only filled in when there is none.
    const std::vector<Case> cases = {{{}, "tok-2"}, {{{"token", "own"}}, "own"}};
    for (auto& c : cases) {
        auto request = std::make_shared<MultiRequest>(MultipartContent{{{"map", "cells", "map.txt", "text/plain"}}, c.headers});
        Outcome o;
        BaseModule::PostData<SuccessResponse>("echo", request, Success(o), Fail(o));
        RunUntil([&] { return o.Calls() > 0; });
        ASSERT_EQ(o.successes, 1);
        // The echo route lists each part it parsed, so this also shows that the part's name and
        // content arrived intact.
        EXPECT_EQ(o.message, "map=cells;");
    }
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 2u);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(got[i].token, cases[i].token);
}

TEST_F(RequestManagerTest, ADownloadOfA2xxBodyAlwaysSucceeds) {
    PreferenceStore::SetString(RequestManager::TokenKey, "tok-3");
    Outcome bytes, text, missing;
    // Post takes the address as given, without a project part, so the request goes to /files/blob.
    RequestManager::Post<SuccessResponse>(fake.Url("/files"), "blob", std::make_shared<DownLoadRequest>(DownLoadType::ByteArray),
                                          Success(bytes), Fail(bytes));
    RequestManager::Post<SuccessResponse>(fake.Url("/files/"), "blob", std::make_shared<DownLoadRequest>(DownLoadType::String),
                                          Success(text), Fail(text));
    RequestManager::Post<SuccessResponse>(fake.Url("/files"), "nothing", std::make_shared<DownLoadRequest>(), Success(missing),
                                          Fail(missing));
    RunUntil([&] { return bytes.Calls() && text.Calls() && missing.Calls(); });
    std::string body("<p>\0\1\377", 6);
    EXPECT_EQ(bytes.successes, 1);
    // The body is not JSON and a typed request would fail to read it. For a download the status
    // alone decides, and it becomes the code.
    EXPECT_EQ(bytes.code, "200");
    EXPECT_EQ(bytes.bytes, std::vector<uint8_t>(body.begin(), body.end()));
    EXPECT_EQ(text.successes, 1);
    // The string form keeps all 6 bytes, including the zero byte.
    EXPECT_EQ(text.responseText, body);
    EXPECT_EQ(missing.fails, 1);
    // No route answers this method, so the 404 takes the fail path like any other request.
    EXPECT_EQ(missing.message, "NotFound");
    for (auto& r : fake.Requests()) EXPECT_FALSE(r.hasToken);  // downloads never send the token
}

TEST_F(RequestManagerTest, RequestLogLinesFollowShowLogAndNeverHoldSecrets) {
    for (bool showLog : {false, true}) {
        WriteConfig(showLog);
        // Begins a new run so that the changed showLog value is read. The log is cleared next,
        // leaving only lines of this round to count.
        UseContent(content.path());
        log.Clear();
        PreferenceStore::SetString(RequestManager::TokenKey, "stored-secret");
        AccountForm form;
        form.account = "ann";
        form.password = "hunter22";
        Outcome o;
        BaseModule::PostData<SuccessResponse>("echo", form, Success(o), Fail(o));
        RunUntil([&] { return o.Calls() > 0; });
        // The request succeeds in both rounds, so a count of 0 comes from the setting and not from
        // a request that was never made.
        ASSERT_EQ(o.successes, 1);
        EXPECT_EQ(log.Count("[Json]url请求：" + fake.Url("/api/pellan/echo") + "==="), showLog ? 1 : 0);
        EXPECT_EQ(log.Count("[Json]" + fake.Url("/api/pellan/echo") + "请求返回："), showLog ? 1 : 0);
        // The account is personal data: the body is logged with its member, not its value.
        EXPECT_EQ(log.Count("\"account\":\"******\""), showLog ? 1 : 0);
        // The account is searched for with its quotes, since the bare letters could occur inside
        // another word. "server-secret" covers the reply; the other values come from the request.
        for (const char* secret : {"hunter22", "stored-secret", "server-secret", "\"ann\""}) EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(RequestManagerTest, AnActionBoundToAnObjectDestroyedBeforeTheReplyNeverRuns) {
    int calls = 0;
    GameObject* panel = GameObject::Create("LoginPanel");
    // How a caller keeps its actions from outliving its object: a delegate owned by the object.
    ReplyAction<SuccessResponse> success = Delegate<void(const SuccessResponse&)>(
        panel, "loggedIn", [&calls, panel](const SuccessResponse&) { calls += panel->name == "LoginPanel"; });
    FailAction fail = Delegate<void(const FailResponse&)>(panel, "failed", [&calls](const FailResponse&) { ++calls; });
    // A second request with ordinary actions shows that replies are being delivered, so silence
    // from the first means something.
    Outcome witness;
    RequestManager::JsonPostWithCfgUrl<SuccessResponse>("anything", "{}", std::move(success), std::move(fail));
    RequestManager::JsonPostWithCfgUrl<SuccessResponse>("anything", "{}", Success(witness), Fail(witness));
    // Done before any frame runs, so the first reply cannot have been delivered yet. The success
    // action reads the panel's name, which would be a read of a destroyed object if it still ran.
    DestroyImmediate(panel);
    // The witness could be answered first, so the wait also requires that no request is pending.
    RunUntil([&] { return witness.Calls() > 0 && HttpClient::PendingCount() == 0; });
    EXPECT_EQ(witness.successes, 1);
    EXPECT_EQ(calls, 0);
}

TEST(RequestOverData, ErrorMessageTakesTheFirstThatApplies) {
    struct Case {
        RequestOverData data;
        std::string message;
    };
    // With status 0 the client's own error text is used. A 2xx status has no error. Otherwise the
    // body's text comes first, then its bytes read as text ('n', 'o' gives "no"), then the name of
    // the status, and for a status without a name, such as 599, its number.
    const std::vector<Case> cases = {
        {{0, {}, "", std::nullopt, "Couldn't connect"}, "Couldn't connect"},
        {{0, {}, "", std::nullopt, ""}, ""},
        {{204, {}, "", std::nullopt, ""}, ""},
        {{500, {}, "oops", std::nullopt, ""}, "oops"},
        {{403, {}, "", std::vector<uint8_t>{'n', 'o'}, ""}, "no"},
        {{500, {}, "", std::nullopt, ""}, "InternalServerError"},
        {{599, {}, "", std::nullopt, ""}, "599"},
    };
    for (auto& c : cases) EXPECT_EQ(c.data.ErrorMessage(), c.message) << c.data.status;
}

}  // namespace
