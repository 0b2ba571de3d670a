/*
 * Runs the HTTP client against a loopback server that the fixture starts before each test and
 * stops after it. A test sends requests with recording callbacks, steps frames until nothing is
 * pending, and then compares what the callbacks stored. The one polling test goes through a
 * component and its routine instead, which copy the finished request into fields. Handlers run on
 * the server's threads while callbacks are expected on the test's own thread, so counters shared
 * with handlers are atomic. The client's default timeout and reply limit outlive a single test,
 * and the teardown puts them back.
 */
#include "engine/platform/HttpClient.h"

#include <atomic>
#include <thread>

#include "engine/platform/WebRequest.h"
#include "engine/time/Routine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace kesh {
namespace {

// A back end on the shared loopback server, run by the test.
class HttpClientTest : public test::EngineTest {
protected:
    // The server starts last, once the shared routes are in place. A failed start is a fatal
    // failure here, and GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        test::EngineTest::SetUp();
        auto& server = back.server;
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello 中", "text/plain");
        });
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            // The length is given because the text begins with a zero byte: without the 4 the
            // string would end there and be empty. The octal escapes make the bytes 0, 1, 2 and
            // 255.
            res.set_content(std::string("\0\1\2\377", 4), "application/octet-stream");
        });
        // Echoes what arrived: method, content type, the token header and the body.
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Stays empty unless the request carried multipart parts, and that decides below
            // whether the parts or the raw body are echoed.
            std::string fields;
            for (auto& [name, file] : req.files) fields += name + "=" + file.content + "(" + file.filename + ");";
            // Cutting at 19 characters keeps exactly "multipart/form-data" and drops the boundary
            // after it, which a test could not predict. The same cut turns the form type into
            // "application/x-www-f" and leaves "application/json" whole.
            res.set_content(req.get_header_value("Content-Type").substr(0, 19) + "|" + req.get_header_value("token") +
                                "|" + (fields.empty() ? req.body : fields),
                            "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            back.Hold();  // held until the test ends
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(back.Start());
    }
    // Tests lower the timeout to 0.2 s and the reply limit to 256 KiB through static setters, so
    // without this reset the later tests of the same process would inherit them.
    void TearDown() override {
        back.Stop();
        HttpClient::SetDefaultTimeout(10);
        HttpClient::SetDefaultMaxReplyBytes(HttpClient::StandardMaxReplyBytes);
        test::EngineTest::TearDown();
    }

    static int FreePort() { return test::LoopbackServer::DeadPort(); }

    std::string Url(const std::string& path) const { return back.Url(path); }

    // Runs frames until `done` holds, waiting on the client (not on a clock) between frames.
    template <class F>
    void RunUntil(F done) {
        // Gives up after 200 turns, at most about 10 s of waiting at 0.05 s each, so a lost
        // callback cannot hang the run. It ends without a failure of its own, so the assertions
        // after the call must show whether `done` was reached.
        for (int i = 0; i < 200 && !done(); ++i) {
            HttpClient::WaitForCompletion(0.05f);
            Step();
        }
    }

    // What one callback left behind. Since `calls` starts at 0 and only counts up, a callback that
    // never came and one that came twice both differ from the expected 1.
    struct Outcome {
        int calls = 0;
        bool onMainThread = false;
        HttpResponse response;
    };
    // Notes the thread that calls Record, which is the test's main thread, and compares it when
    // the callback runs. The outcome is held by reference, so it must outlive the request; the
    // response is copied into it because `r` is only a reference.
    HttpClient::Callback Record(Outcome& o) {
        auto main = std::this_thread::get_id();
        return [&o, main](const HttpResponse& r) {
            ++o.calls;
            o.onMainThread = std::this_thread::get_id() == main;
            o.response = r;
        };
    }

    // GoogleTest builds a new fixture for each test, so a route that one test adds is gone in the
    // next.
    test::LoopbackServer back;
};

// Sends four requests with different endings together, so that a mix-up between them would show as
// a wrong result at some index.
TEST_F(HttpClientTest, EachOutcomeReachesExactlyOneCallbackOnTheMainThread) {
    int deadPort = FreePort();

    struct Case {
        std::string name, url;
        float timeout;
        long status;
        bool succeeded, timedOut;
        std::string body;
    };
    // Status 0 stands for no HTTP reply at all, as with the time-out and the dead port, while a
    // 404 keeps its status and still does not count as succeeded. The body is compared for the
    // successful case only.
    const std::vector<Case> cases = {
        {"success", Url("/hello"), -1, 200, true, false, "hello 中"},
        {"not found", Url("/missing"), -1, 404, false, false, ""},
        {"time-out", Url("/slow"), 0.2f, 0, false, true, ""},
        {"unreachable", "http://127.0.0.1:" + std::to_string(deadPort) + "/", -1, 0, false, false, ""},
    };
    // Sized before the loop because the callbacks hold references to the elements; growing the
    // vector later would leave them dangling.
    std::vector<Outcome> outcomes(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        HttpRequest r;
        r.url = cases[i].url;
        r.timeoutSeconds = cases[i].timeout;
        HttpClient::Send(r, Record(outcomes[i]));
    }
    // No frame has run since the sends, so all four must still count as pending, even one that has
    // already failed on its worker.
    EXPECT_EQ(HttpClient::PendingCount(), 4);
    // A finished request waits for the next frame: nothing is called from the worker.
    ASSERT_TRUE(HttpClient::WaitForCompletion(5.0f));
    EXPECT_EQ(outcomes[0].calls + outcomes[1].calls + outcomes[2].calls + outcomes[3].calls, 0);
    RunUntil([&] { return HttpClient::PendingCount() == 0; });
    // Three spare frames after the last request is done, so that a second call of the same
    // callback would show up as a count of 2.
    Step(3);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(outcomes[i].calls, 1);
        EXPECT_TRUE(outcomes[i].onMainThread);
        EXPECT_EQ(outcomes[i].response.status, cases[i].status);
        EXPECT_EQ(outcomes[i].response.succeeded(), cases[i].succeeded);
        EXPECT_EQ(outcomes[i].response.timedOut, cases[i].timedOut);
        // The error text must be empty exactly when the request succeeded, so a 404 needs one as
        // well.
        EXPECT_EQ(outcomes[i].response.error.empty(), cases[i].succeeded);
        if (cases[i].succeeded) {
            EXPECT_EQ(outcomes[i].response.body, cases[i].body);
        }
    }
    EXPECT_EQ(outcomes[1].response.error, "HTTP/1.1 404");
    EXPECT_EQ(outcomes[2].response.error, "Request timeout");
}

// The four requests are in flight together, and the echo route shows each one as type, token and
// content, separated by bars.
TEST_F(HttpClientTest, PostsJsonFormAndMultipartWithHeaders) {
    Outcome json, form, multipart, bytes;
    HttpClient::PostJson(Url("/echo"), R"({"a":1})", {{"token", "t-1"}}, Record(json));
    HttpClient::PostForm(Url("/echo"), {{"name", "a b"}, {"x", "1&2"}}, {}, Record(form));
    HttpClient::PostMultipart(Url("/echo"), {{"field", "v", "", ""}, {"pic", "PNGDATA", "p.png", "image/png"}}, {},
                              Record(multipart));
    HttpClient::Get(Url("/bytes"), {}, Record(bytes));
    RunUntil([&] { return HttpClient::PendingCount() == 0; });
    EXPECT_EQ(json.response.body, R"(application/json|t-1|{"a":1})");
    // A space becomes %20 rather than a plus sign, and the ampersand inside the value becomes %26;
    // left bare it would split "1&2" into two fields. Nothing stands between the two bars because
    // this request sent no token.
    EXPECT_EQ(form.response.body, "application/x-www-f||name=a%20b&x=1%262");
    // The empty brackets after "v" show that a part without a file name arrives as a plain field.
    EXPECT_EQ(multipart.response.body, "multipart/form-data||field=v();pic=PNGDATA(p.png);");
    // Compared as bytes to show that the leading zero does not cut the body short.
    EXPECT_EQ(bytes.response.bytes(), (std::vector<uint8_t>{0, 1, 2, 255}));
}

// Neither request names a timeout, so the slow one can only end early through the default of 0.2 s
// set here.
TEST_F(HttpClientTest, DefaultTimeoutAppliesAndOnlyWebSchemesAreFetched) {
    HttpClient::SetDefaultTimeout(0.2f);
    Outcome slow, file;
    HttpClient::Get(Url("/slow"), {}, Record(slow));
    // This file exists on a usual Linux machine, so a client that did open the file scheme would
    // probably return a body. The refusal still has to arrive through the callback, once.
    HttpClient::Get("file:///etc/hostname", {}, Record(file));
    RunUntil([&] { return HttpClient::PendingCount() == 0; });
    EXPECT_TRUE(slow.response.timedOut);
    EXPECT_EQ(file.calls, 1);
    EXPECT_FALSE(file.response.succeeded());
    EXPECT_TRUE(file.response.body.empty());
}

TEST_F(HttpClientTest, ShutdownDropsCallbacksOfRequestsInFlight) {
    Outcome o;
    HttpClient::Get(Url("/slow"), {}, Record(o));
    // The server is still holding the reply at this point, so the engine goes down with the
    // request unfinished.
    Engine::Shutdown();
    EXPECT_EQ(HttpClient::PendingCount(), 0);
    // The engine comes up again so that frames can run and a leftover callback would have its
    // chance to be called.
    Engine::Init(Engine::Config());
    Step(2);
    EXPECT_EQ(o.calls, 0);
}

}  // namespace

// Fetches one address from a routine and copies the outcome into its fields, because the request
// object is local to the routine and the test looks only after it has ended.
struct Poller : MonoBehaviour {
    KESH_OBJECT(Poller, MonoBehaviour)
public:
    std::string url, text, error;
    // Neither -1 nor InProgress is a value the test expects, so a field that was never filled in
    // cannot pass for a result.
    long code = -1;
    bool finished = false;
    WebRequest::Result result = WebRequest::Result::InProgress;
    // Sends the request, then gives up control for one frame at a time until it is done.
    // `finished` is set last, so whoever sees it true finds the other fields filled.
    Routine Fetch() {
        auto req = WebRequest::Get(url);
        req->timeout = 5;
        req->SendWebRequest();
        while (!req->isDone()) co_await NextFrame{};
        // EXPECT works inside a coroutine, whereas a fatal ASSERT would not compile here, since it
        // contains a plain return.
        EXPECT_EQ(req->progress(), 1.0f);
        text = req->text();
        error = req->error();
        code = req->responseCode();
        result = req->result();
        finished = true;
    }
};

namespace {

TEST_F(HttpClientTest, PolledRequestsFromARoutine) {
    struct Case {
        std::string path;
        WebRequest::Result result;
        long code;
    };
    const Case cases[] = {{"/hello", WebRequest::Result::Success, 200},
                          {"/missing", WebRequest::Result::ProtocolError, 404}};
    for (auto& c : cases) {
        auto* go = GameObject::Create("poller");
        auto* p = go->AddComponent<Poller>();
        // The address has to be in place before Fetch is called, as the routine's first statement
        // reads it.
        p->url = Url(c.path);
        p->StartCoroutine(p->Fetch());
        RunUntil([&] { return p->finished; });
        // Fatal, because the fields below would still hold their starting values if the routine
        // had not ended.
        ASSERT_TRUE(p->finished) << c.path;
        EXPECT_EQ(p->result, c.result);
        EXPECT_EQ(p->code, c.code);
        if (c.result == WebRequest::Result::Success) {
            EXPECT_EQ(p->text, "hello 中");
        } else {
            EXPECT_FALSE(p->error.empty());
        }
        Destroy(go);
        Step();
    }
}

TEST_F(HttpClientTest, AHeaderWithALineBreakIsRefusedAndNothingIsSent) {
    // The handler writes these on a server thread while the test's thread reads them, hence the
    // atomics.
    std::atomic<int> arrived{0};
    std::atomic<bool> injected{false};
    back.server.Get("/count", [&](const httplib::Request& req, httplib::Response& res) {
        ++arrived;
        if (req.has_header("X-Injected")) injected = true;
        res.set_content("ok", "text/plain");
    });
    struct Case {
        std::string name, value;
    };
    // Covers both halves of a header: CR LF, a lone LF, a lone CR and a zero byte in the value,
    // then a line break, a space and nothing at all in the name. The explicit length 5 keeps the
    // zero byte and the X behind it in the string.
    const std::vector<Case> cases = {
        {"token", "tok123\r\nX-Injected: yes"},
        {"token", "tok123\nX-Injected: yes"},
        {"Client-Tag", "T1\rX-Injected: yes"},
        {"token", std::string("tok\0X", 5)},
        {"X-Injected: yes\r\ntoken", "t"},
        {"to ken", "t"},
        {"", "t"},
    };
    std::vector<Outcome> outcomes(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) HttpClient::Get(Url("/count"), {{cases[i].name, cases[i].value}}, Record(outcomes[i]));
    Outcome clean;
    // A valid request to the same route shows that the route answers, so the count of 1 below is
    // not just a server that heard nothing.
    HttpClient::Get(Url("/count"), {{"token", "tok123"}}, Record(clean));
    RunUntil([&] { return HttpClient::PendingCount() == 0; });
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcomes[i].calls, 1);
        // A refusal reaches the caller like any other failure: one callback, no HTTP status, and a
        // reason in the error text.
        EXPECT_EQ(outcomes[i].response.status, 0);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // text begins with "refused".
        EXPECT_EQ(outcomes[i].response.error.rfind("refused", 0), 0u) << outcomes[i].response.error;
    }
    EXPECT_TRUE(clean.response.succeeded());
    // Only the clean request reached the server, and no header was smuggled in.
    EXPECT_EQ(arrived.load(), 1);
    EXPECT_FALSE(injected.load());
}

TEST_F(HttpClientTest, ARedirectIsNotFollowedSoNoHeaderReachesAnotherHost) {
    // A second server on a port of its own plays the foreign host, and its counter tells whether
    // the client ever went there.
    test::LoopbackServer other;
    std::atomic<int> stolen{0};
    other.server.Get("/steal", [&](const httplib::Request&, httplib::Response& res) {
        ++stolen;
        res.set_content("got it", "text/plain");
    });
    ASSERT_TRUE(other.Start());
    back.server.Get("/moved", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(other.Url("/steal"), 302); });
    // A redirect within the same server must not be followed either: the status has to stay 301,
    // where following it would end in the 200 of /hello.
    back.server.Get("/here", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello", 301); });
    Outcome away, here;
    HttpClient::Get(Url("/moved"), {{"token", "secret-token"}}, Record(away));
    HttpClient::Get(Url("/here"), {{"token", "secret-token"}}, Record(here));
    RunUntil([&] { return HttpClient::PendingCount() == 0; });
    // The redirect itself is the final reply, reported as a failure with its own status.
    EXPECT_EQ(away.response.status, 302);
    EXPECT_EQ(away.response.error, "HTTP/1.1 302");
    EXPECT_EQ(here.response.status, 301);
    EXPECT_FALSE(here.response.succeeded());
    EXPECT_EQ(stolen.load(), 0);
}

TEST_F(HttpClientTest, ABodyOverTheLimitFailsWithoutBeingReadWhole) {
    // 64 MiB in blocks of 64 KiB makes 1024 blocks, while the limit of 262144 bytes set below is
    // reached after four.
    constexpr size_t total = 64u << 20, chunk = 64u << 10;
    std::atomic<size_t> written{0};
    back.server.Get("/stream", [&](const httplib::Request&, httplib::Response& res) {
        // The server calls this again and again for the next block. Returning false ends the
        // transfer, which is what happens once the client has closed the connection and a write
        // fails.
        res.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
            if (written >= total) {
                sink.done();
                return true;
            }
            static const std::string block(chunk, 'x');
            if (!sink.write(block.data(), block.size())) return false;
            // Added only after a successful write, so the sum is what the server managed to hand
            // over.
            written += block.size();
            return true;
        });
    });
    // This reply states its length of 1048576 bytes in advance, while the stream is chunked and
    // states none, so the limit is tested both ways.
    back.server.Get("/sized", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1u << 20, 'y'), "application/octet-stream");
    });
    HttpClient::SetDefaultMaxReplyBytes(256 << 10);
    Outcome streamed, sized, allowed;
    HttpClient::Get(Url("/stream"), {}, Record(streamed));
    HttpClient::Get(Url("/sized"), {}, Record(sized));
    HttpRequest bigger;
    bigger.url = Url("/sized");
    // The request's own limit of 2097152 bytes takes the place of the default of 262144, so the
    // same reply of 1 MiB passes.
    bigger.maxReplyBytes = 2 << 20;
    HttpClient::Send(bigger, Record(allowed));
    RunUntil([&] { return HttpClient::PendingCount() == 0; });
    // Both fail with the limit in the message, and the part that had already arrived is not handed
    // out as a body.
    for (auto* o : {&streamed, &sized}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_FALSE(o->response.succeeded());
        EXPECT_NE(o->response.error.find("larger than 262144 bytes"), std::string::npos) << o->response.error;
        EXPECT_TRUE(o->response.body.empty());
    }
    // The transfer stopped at the limit: the server could not hand over the whole stream.
    EXPECT_LT(written.load(), total);
    ASSERT_TRUE(allowed.response.succeeded()) << allowed.response.error;
    EXPECT_EQ(allowed.response.body.size(), 1u << 20);
}

}  // namespace
}  // namespace kesh

KESH_TYPE(kesh::Poller) {}
