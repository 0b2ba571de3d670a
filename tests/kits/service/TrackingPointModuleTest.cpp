/*
 * Posts tracking events to a fake back end and checks their wire format, the client tag and the
 * handling of failures. The tag links one request to the next: a reply brings it, the client
 * stores it in the preferences, and later requests carry it, also after a restart. Tests post
 * through Visitor, pump until the HTTP client has nothing pending, and then read what the fake
 * received. Calling UseContent or UseAddress starts a new run, which stands for a restart of the
 * game.
 */
#include "kits/service/TrackingPointModule.h"

#include <fstream>
#include <iterator>
#include <map>

#include "engine/platform/PreferenceStore.h"
#include "kits/service/Visitor.h"
#include "tests/support/EngineFixture.h"
#include "tools/servicefake/ServiceFake.h"

namespace {

using namespace kesh;

// The tracking endpoint of a fake back end on 127.0.0.1; the service address is the fake's root.
class TrackingPointModuleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(fake.Start());
        UseAddress(fake.Url());
    }
    void TearDown() override {
        fake.Stop();
        EngineTest::TearDown();
    }

    // A new run over a settings asset with this service address.
    void UseAddress(const std::string& url) {
        WriteContent("Resources/ServiceConfig.json", nlohmann::json{{"type", "ServiceConfig"}, {"fields", {{"url", url}}}}.dump());
        UseContent(content.path());
    }

    template <class F>
    void RunUntil(F done) {
        // Gives up without a word after 400 rounds, so callers must check the outcome themselves.
        // Each round needs the Step as well as the wait, so that the engine gets a frame to act on
        // what has arrived.
        for (int i = 0; i < 400 && !done(); ++i) {
            HttpClient::WaitForCompletion(0.05f);
            Step();
        }
    }

    // Posts one game event with no actions and waits until the client has nothing in flight.
    void PostAndWait(const TrackingPointData& data) {
        Visitor::trackingPoint().PostEvent(data);
        RunUntil([] { return HttpClient::PendingCount() == 0; });
    }

    // Parameter values are text on the wire, numbers too: seconds "600" goes out as "time":"600",
    // with quotes.
    static TrackingPointData ChapterClear(const std::string& chapter, const std::string& seconds) {
        TrackingPointData data;
        data.eventId = TrackingConfig::CHANNEL_PLAYTIMES;
        data.projectName = "Zerovever";
        data.eventParams = std::make_shared<TextEventParam>(TextEventParam{{"chapterName", chapter}, {"time", seconds}});
        return data;
    }

    fake::ServiceFake fake;
};

TEST_F(TrackingPointModuleTest, TheFirstClientTagIsKeptAndSentFromThenOnAlsoAfterARestart) {
    PostAndWait(ChapterClear("C1-S1-B", "61"));
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "T1");
    // Reads the file itself. Asking PreferenceStore would also find a value that is so far only in
    // memory.
    std::ifstream file(PreferenceStore::FilePath());
    std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("\"T1\""), std::string::npos) << "saved at once, not only at shutdown";

    fake.SetTag("T2");  // a later, different tag never replaces the first
    PostAndWait(ChapterClear("C1-S2-B", "62"));
    // After this the tag can only come from disk, so the third request shows that the stored tag
    // is loaded again.
    UseContent(content.path());  // the preference file is read again
    PostAndWait(ChapterClear("C1-S3-B", "63"));
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "T1");
    EXPECT_EQ(PreferenceStore::GetString("PellanGame_ClientTag"), "T1");

    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 3u);
    // No reply had come before the first request, so there was no tag to send. Each post is waited
    // for before the next, which makes the order of this list certain.
    EXPECT_FALSE(got[0].hasClientTag);
    for (size_t i = 1; i < got.size(); ++i) {
        EXPECT_TRUE(got[i].hasClientTag) << i;
        EXPECT_EQ(got[i].clientTag, "T1") << i;
    }
    EXPECT_EQ(log.Count("baseResponse:ok"), 3);
}

TEST_F(TrackingPointModuleTest, TheGameEventsReachTheTrackingEndpointInTheirWireFormat) {
    Visitor::trackingPoint().SetProjectName("KeshDemo");
    int channelReplies = 0;
    std::string channelTag;
    // The second argument is the success action; the empty third one shows that a failure action
    // may be left out.
    Visitor::trackingPoint().PostChannel(ChannelNameText(ChannelName::STEAM),
                                         [&](const TrackingPointResponse& r) {
                                             ++channelReplies;
                                             channelTag = r.data.clientTag;
                                         },
                                         {});
    // The module sends the parameters as they are given and works nothing out. Here playTimes is
    // the difference of the two times, 1700000095 - 1700000000 = 95.
    TrackingPointData miniGame;
    miniGame.eventId = TrackingConfig::CHANNEL_MINIGAME;
    miniGame.projectName = "Zerovever";
    miniGame.eventParams = std::make_shared<TextEventParam>(TextEventParam{
        {"gameId", "GB25"}, {"startTime", "1700000000"}, {"endTime", "1700000095"}, {"playTimes", "95"}, {"isFinished", "True"}});
    Visitor::trackingPoint().PostEvent(miniGame);
    // Both posts have to be finished before the next line starts a new run.
    RunUntil([] { return HttpClient::PendingCount() == 0; });
    UseAddress(fake.Url("/"));  // a trailing slash gives the same URL
    PostAndWait(ChapterClear("C1-S1-G", "600"));

    EXPECT_EQ(channelReplies, 1);
    EXPECT_EQ(channelTag, "T1");
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 3u);
    // The first two events are in flight together and may arrive in either order, so the bodies
    // are looked up by event id and not by position.
    std::map<std::string, nlohmann::json> bodies;
    for (auto& r : got) {
        EXPECT_EQ(r.path, fake::ServiceFake::TrackPath);  // no project segment
        EXPECT_EQ(r.contentType, "application/json");
        EXPECT_FALSE(r.hasToken);  // none stored
        auto body = nlohmann::json::parse(r.body);
        bodies[body.value("eventId", "")] = body;
    }
    // A channel event has two project names: the outer one is fixed for this kind of event, and
    // the one set with SetProjectName goes inside eventParams. If an event were lost, the lookup
    // would give a null value and the comparison would fail.
    EXPECT_EQ(bodies["channel_statistics"], nlohmann::json::parse(R"({"eventId":"channel_statistics","projectName":"PELLANGAME_SERVICE",
        "eventParams":{"channelName":"STEAM","projectName":"KeshDemo"}})"));
    EXPECT_EQ(bodies["miniGameTime"], nlohmann::json::parse(R"({"eventId":"miniGameTime","projectName":"Zerovever",
        "eventParams":{"gameId":"GB25","startTime":"1700000000","endTime":"1700000095","playTimes":"95","isFinished":"True"}})"));
    EXPECT_EQ(bodies["chapterClear"], nlohmann::json::parse(R"({"eventId":"chapterClear","projectName":"Zerovever",
        "eventParams":{"chapterName":"C1-S1-G","time":"600"}})"));
}

TEST_F(TrackingPointModuleTest, AChannelEventWithoutProjectNameIsStillSentWithNull) {
    // SetProjectName has not been called in this test, and both actions are left empty.
    Visitor::trackingPoint().PostChannel("TEST", {}, {});
    RunUntil([] { return HttpClient::PendingCount() == 0; });
    EXPECT_EQ(log.Count(LogType::Error, "项目名称没有设置"), 1);
    auto got = fake.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(nlohmann::json::parse(got[0].body)["eventParams"]["projectName"].is_null());
}

TEST_F(TrackingPointModuleTest, AFailedEventIsLoggedAndDroppedWithOrWithoutAnAction) {
    // TearDown stops the fake once more, so Stop has to bear a second call.
    fake.Stop();  // nothing listens any more
    int fails = 0;
    Visitor::trackingPoint().PostEvent(ChapterClear("C2-S1-B", "5"), {}, [&] { ++fails; });
    Visitor::trackingPoint().PostEvent(ChapterClear("C2-S1-B", "5"));
    RunUntil([] { return HttpClient::PendingCount() == 0; });
    // Two more frames in which a late or repeated failure action would still be counted.
    Step(2);
    EXPECT_EQ(fails, 1);
    // The log line does not depend on an action: two failed posts give two lines, but only the
    // first post had an action to count.
    EXPECT_EQ(log.Count("failHandle:"), 2);
    // A failed post brings no tag, so the next one that succeeds is still free to set the first.
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "");
}

}  // namespace
