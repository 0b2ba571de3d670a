/*
 * Runs the tracking components against a local fake service and checks which events go out and
 * with what content. SetUp starts the fake and writes its address into the service config; the
 * tests then drive mini-games, the play clock, the ending and the launcher by stepping time.
 * Requests finish in the background, so Settle must run before Events reads what the fake
 * received.
 */
#include "game/progression/PopUpTrackingPoint.h"

#include "engine/platform/HttpClient.h"
#include "framework/core/util/KeshTool.h"
#include "framework/data/SaveDataManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "kits/service/Visitor.h"
#include "tests/game/world/WorldFixture.h"
#include "tools/servicefake/ServiceFake.h"

namespace kesh::test {
namespace {

// The game's tracking against a fake back end on 127.0.0.1, with a clock the test sets.
class PopUpTrackingPointTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(fake.Start());
        // The address is known only once the fake has started, so this file is written after Start
        // and before a test sends anything.
        WriteContent("Resources/ServiceConfig.json", nlohmann::json{{"type", "ServiceConfig"}, {"fields", {{"url", fake.Url()}}}}.dump());
        WriteContent("Resources/AntiSetting.json", R"({"type": "AntiSetting", "fields": {"projectName": "KeshDemo", "channel": "STEAM"}})");
    }
    void TearDown() override {
        fake.Stop();
        WorldTest::TearDown();
    }

    // Lets every request in flight reach the fake and its reply come back.
    void Settle() {
        // At most 400 rounds of up to 0.05 s each, about 20 s of waiting, so a reply that never
        // comes cannot hang the test. The Step in each round lets the game handle what has
        // completed.
        for (int i = 0; i < 400 && HttpClient::PendingCount() > 0; ++i) {
            HttpClient::WaitForCompletion(0.05f);
            Step();
        }
        Step(2);
    }
    // The events the fake received, as their JSON bodies.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        for (const auto& r : fake.Requests())
            if (r.path == fake::ServiceFake::TrackPath) out.push_back(nlohmann::json::parse(r.body));
        return out;
    }
    // A mini-game object whose status is "7" of the mini-game table.
    MiniGameTrackPoint* MiniGame() {
        GameObject* go = GameObject::Create("MiniGame7");
        // Inactive until Stay shows it, so statusParam is set before the first enable and the stay
        // begins when the test says so.
        go->SetActive(false);
        auto* point = go->AddComponent<MiniGameTrackPoint>();
        point->statusParam = StatusParam(SaveType::MiniGame, "7", "1");
        return point;
    }
    // Shows the mini-game for `seconds`.
    void Stay(MiniGameTrackPoint* point, float seconds) {
        point->gameObject()->SetActive(true);
        StepSeconds(seconds);
        point->gameObject()->SetActive(false);
    }

    fake::ServiceFake fake;
};

TEST_F(PopUpTrackingPointTest, AStayUnderASecondSendsNothingAndALongUnsolvedStaySendsItsTimes) {
    MiniGameTrackPoint* point = MiniGame();
    Stay(point, 0.5f);
    // The pending open of the short stay must not count for the next one either.
    StepSeconds(0.6f);
    Stay(point, 0.5f);
    // The only stay above one second, hence the single event expected below. The two short ones
    // add up to a full second, yet must not be summed.
    Stay(point, 95);
    Settle();
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    // The parameters travel as strings, numbers included, which is why 95 is compared as text and
    // the times go through stoll.
    EXPECT_EQ(events[0]["eventId"], "miniGameTime");
    EXPECT_EQ(events[0]["projectName"], "Zerovever");
    const nlohmann::json& params = events[0]["eventParams"];
    EXPECT_EQ(params["gameId"], "7");
    EXPECT_EQ(params["playTimes"], "95");
    EXPECT_EQ(params["isFinished"], "True");
    // Unix seconds of this run, 95 apart.
    const int64_t start = std::stoll(params["startTime"].get<std::string>()), end = std::stoll(params["endTime"].get<std::string>());
    EXPECT_EQ(end - start, 95);
    EXPECT_GT(start, 1700000000);
}

TEST_F(PopUpTrackingPointTest, ASolvedMiniGameSendsNothing) {
    MiniGameTrackPoint* point = MiniGame();
    // The same type, id and value as the object's statusParam, so the game counts as solved before
    // it is shown. Thirty seconds is well past the one-second limit, so the length of the stay
    // cannot be why nothing is sent.
    GameStatusExtension::SetStatus(StatusParam(SaveType::MiniGame, "7", "1"));
    Stay(point, 30);
    Settle();
    EXPECT_TRUE(Events().empty());
}

TEST_F(PopUpTrackingPointTest, PlayTimeCountsWholeMinutesAndTheEndSendsItOnce) {
    GameObject::Create("Clock")->AddComponent<TimeTrackDriver>();
    // 210 s are three and a half minutes: playTimes holds 3, the half is dropped, and the ending
    // below reports 3 * 60 = 180 seconds.
    StepSeconds(210);
    EXPECT_EQ(Keshgame::SaveDataManager::Global().GetInt("playTimes"), 3);
    // The ending is entered twice; popup_playTimes in the save data is 1 afterwards and only one
    // event has gone out.
    for (int entry = 0; entry < 2; ++entry) {
        GameObject* end = GameObject::Create("End");
        // chapterName is assigned after the component is already live, so the event has to be
        // built later than AddComponent for the name to be in it.
        end->AddComponent<PopupPlayEndTrack>()->chapterName = "C1-S1-B";
        Step();
        KeshTool::DestroyObject(end);
        Step();
    }
    Settle();
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["eventId"], "chapterClear");
    EXPECT_EQ(events[0]["eventParams"], (nlohmann::json{{"chapterName", "C1-S1-B"}, {"time", "180"}}));
    EXPECT_EQ(Keshgame::SaveDataManager::Global().GetInt("popup_playTimes"), 1);
}

TEST_F(PopUpTrackingPointTest, TheLauncherSendsTheChannelAndKeepsTheFirstTag) {
    // Set before the launcher exists, so the reply to its first request can already carry the tag
    // that ClientTag returns below.
    fake.SetTag("tag-1");
    GameObject::Create("Launcher")->AddComponent<TrackPointLauncher>();
    Settle();
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["eventId"], "channel_statistics");
    EXPECT_EQ(events[0]["eventParams"], (nlohmann::json{{"channelName", "STEAM"}, {"projectName", "KeshDemo"}}));
    EXPECT_TRUE(log.Contains("baseResponse:ok"));
    EXPECT_EQ(TrackingJsonRequest::ClientTag(), "tag-1");
}

}  // namespace
}  // namespace kesh::test
