/*
 * Checks how a list of names and values becomes a JSON body, and whether a reply to the query ends
 * in the success action, the fail action or neither. The fixture points the shared query address
 * at the fake server and restores it afterwards. Ask starts a query as a coroutine on a fresh
 * component and records both actions in a Heard, and the tests run frames until no request is
 * pending before they read it.
 */
#include "kits/antiaddiction/PublishInformation.h"

#include "engine/core/Lifecycle.h"
#include "kits/antiaddiction/AntiBaseObject.h"
#include "tests/kits/antiaddiction/AntiKitFixture.h"

namespace {

using namespace kesh;
using fake::ServiceFake;

// The list alternates name and value. An empty list gives an empty string rather than {}, and a
// last name without a value is dropped: projectName, Zerovever, dangling gives an object with
// projectName alone.
TEST(PublishInformation, PairsBecomeOneEscapedObject) {
    struct Case {
        std::vector<std::string> pairs;
        std::string json;
    } cases[] = {
        {{}, ""},
        {{"projectName", "Zerovever"}, R"({"projectName":"Zerovever"})"},
        {{"projectName", "Zerovever", "channel", "TEST"}, R"({"projectName":"Zerovever","channel":"TEST"})"},
        {{"projectName", "a\"b\\c"}, R"({"projectName":"a\"b\\c"})"},
        {{"projectName", "Zerovever", "dangling"}, R"({"projectName":"Zerovever"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PublishInformation::SendJson(c.pairs), c.json) << c.json;
        // Empty text is not valid JSON, so the parser check is left out for the empty list.
        if (!c.json.empty()) {
            EXPECT_TRUE(nlohmann::json::accept(c.json));
        }
    }
}

// What reached a caller's two actions.
struct Heard {
    int successes = 0, fails = 0;
    std::string plate;
};

class PublishInformationTest : public test::AntiKitTest {
protected:
    void SetUp() override {
        // Each request's plate is its own project name, so replies can be told apart.
        fake.server.Post("/echo/querySingleProjectData", [this](const httplib::Request& req, httplib::Response& res) {
            fake.Keep(req);
            // With exceptions off, a body that does not parse gives a discarded value, which is no
            // object, so the name falls back to empty text.
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            std::string name = body.is_object() ? body.value("projectName", "") : "";
            nlohmann::json reply = {{"code", 200}, {"data", {{"copyrightMsg", nlohmann::json{{"plateNumber", name}}.dump()}}}};
            res.set_content(reply.dump(), "application/json");
        });
        AntiKitTest::SetUp();
        PublishInformation::querySingleProjectDataPath() = fake.Url(ServiceFake::PublishPath);
    }
    void TearDown() override {
        PublishInformation::querySingleProjectDataPath() = saved;
        AntiKitTest::TearDown();
    }

    // Starts a query on a component of a new object.
    AntiBaseObject* Ask(Heard& heard, const std::string& json) {
        auto* caller = GameObject::Create("Caller")->AddComponent<AntiBaseObject>();
        caller->StartCoroutine(PublishInformation::GetRequestData(
            json,
            [&heard](const std::string& plate) {
                ++heard.successes;
                heard.plate = plate;
            },
            [&heard] { ++heard.fails; }));
        return caller;
    }

    // Read when the fixture is constructed, which is before SetUp changes the address.
    std::string saved = PublishInformation::querySingleProjectDataPath();
};

TEST_F(PublishInformationTest, EachReplyReachesTheRightAction) {
    struct Case {
        const char* name;
        ServiceFake::Reply reply;
        bool down;
        int successes, fails;
        std::string plate;
    };
    auto copyright = [](const std::string& inner) {
        return nlohmann::json{{"code", 200}, {"message", "ok"}, {"data", {{"copyrightMsg", inner}}}}.dump();
    };
    // Successes and fails are counted apart because some replies call neither action. An empty
    // plate, inner text that is no JSON, code 500 and an HTML body expect 0 and 0; code 741, HTTP
    // 404 and a dead back end expect one fail.
    const std::vector<Case> cases = {
        {"plate", {200, copyright(R"({"plateNumber":"ISBN 1"})")}, false, 1, 0, "ISBN 1"},
        {"sample", {}, false, 1, 0, "示例出版号 0000-0000"},
        {"empty plate", {200, copyright(R"({"plateNumber":""})")}, false, 0, 0, ""},
        {"inner text no JSON", {200, copyright("plate?")}, false, 0, 0, ""},
        {"code 500", {200, R"({"code":500,"message":"no"})"}, false, 0, 0, ""},
        {"code 741", {200, R"({"code":741,"message":"bad parameters"})"}, false, 0, 1, ""},
        {"no JSON", {200, "<html></html>", "text/html"}, false, 0, 0, ""},
        {"HTTP 404", {404, "missing", "text/plain"}, false, 0, 1, ""},
        {"back end down", {}, true, 0, 1, ""},
    };
    for (const Case& c : cases) {
        // A row whose reply is {} has an empty body and status 200, and gets the sample reply
        // instead. The 404 row has a body and another status, so it goes through as written.
        fake.SetPublishReply(c.reply.body.empty() && c.reply.status == 200 ? ServiceFake::Reply{200, ServiceFake::SamplePublish()}
                                                                           : c.reply);
        PublishInformation::querySingleProjectDataPath() =
            c.down ? "http://127.0.0.1:" + std::to_string(test::DeadPort()) + ServiceFake::PublishPath : fake.Url(ServiceFake::PublishPath);
        size_t before = fake.Requests().size();
        Heard heard;
        Ask(heard, PublishInformation::SendJson({"projectName", "Zerovever"}));
        // A request to the dead port does not reach the fake, so its request count would not grow;
        // for that row the pending count alone ends the wait.
        RunUntil([&] { return HttpClient::PendingCount() == 0 && (c.down || fake.Requests().size() > before); });
        Step(3);
        EXPECT_EQ(heard.successes, c.successes) << c.name;
        EXPECT_EQ(heard.fails, c.fails) << c.name;
        EXPECT_EQ(heard.plate, c.plate) << c.name;
    }
    // The rows that reach the fake send the same body to the same path, so the first request can
    // speak for them.
    auto got = fake.Requests();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].path, ServiceFake::PublishPath);
    EXPECT_EQ(got[0].body, R"({"projectName":"Zerovever"})");
    EXPECT_EQ(got[0].contentType, "application/json;charset=utf-8");
}

// The echo route answers with the project name it was sent, so a reply handed to the wrong caller
// would show up as first.plate being "second". Three queries are started before a frame runs.
TEST_F(PublishInformationTest, OverlappingRequestsAnswerTheirOwnCallers) {
    PublishInformation::querySingleProjectDataPath() = fake.Url("/echo/querySingleProjectData");
    Heard first, second, gone;
    Ask(first, PublishInformation::SendJson({"projectName", "first"}));
    Ask(second, PublishInformation::SendJson({"projectName", "second"}));
    AntiBaseObject* leaving = Ask(gone, PublishInformation::SendJson({"projectName", "gone"}));
    DestroyImmediate(leaving->gameObject());
    RunUntil([&] { return first.successes && second.successes && HttpClient::PendingCount() == 0; });
    Step(3);
    EXPECT_EQ(first.plate, "first");
    EXPECT_EQ(second.plate, "second");
    // Both plates are filled in, so each caller succeeded at least once; a sum of 2 then means
    // exactly once each.
    EXPECT_EQ(first.successes + second.successes, 2);
    // A caller that went away hears nothing.
    EXPECT_EQ(gone.successes + gone.fails, 0);
}

}  // namespace
