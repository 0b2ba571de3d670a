/*
 * Runs the built game headless against a fake back end inside the test process and checks which
 * tracking events reach it. Setup points a private copy of the content at the fake; each run is a
 * child process whose exit code and output are checked before the recorded requests are filtered
 * by event id. The requests and the data folder both last for a whole test, so a second run
 * continues from the first one's saved files and its events add to the same list.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"
#include "tools/servicefake/ServiceFake.h"

namespace fs = std::filesystem;

namespace {

// The game on a copy of the sample content whose service address and kit settings point at a
// fake back end of the test's own.
class PlayTrackingRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.Start());
        content = dir.path() / "content";
        // Copying first keeps the rewrites below away from the source tree's own files.
        fs::copy(kesh::test::SourceDir() / "content", content, fs::copy_options::recursive);
        Rewrite("Resources/ServiceConfig.json", [&](nlohmann::json& j) { j["fields"]["url"] = fake.Url("/"); });
        Rewrite("Resources/AntiSetting.json",
                [&](nlohmann::json& j) { j["fields"]["isAntiDataUrl"] = fake.Url(kesh::fake::ServiceFake::AntiSettingPath); });
    }
    // GoogleTest calls this even after a fatal failure in SetUp, so Stop also follows a failed
    // Start.
    void TearDown() override { fake.Stop(); }

    template <class F>
    void Rewrite(const std::string& file, F change) {
        // The temporary input stream closes at the end of this statement, before the same file is
        // truncated for writing. A missing or malformed file makes parse throw, which fails the
        // test.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(content / file));
        change(j);
        std::ofstream(content / file) << j.dump();
    }
    kesh::test::CommandResult Run(const std::string& scene, const std::string& script, int frames) {
        // The data folder is the same for every call within a test, which is what lets a relaunch
        // find earlier saves.
        std::string cmd = std::string(KESH_GAME_BINARY) + " --headless --content " + content.string() + " --scene " + scene +
                          " --data-dir " + (dir.path() / "data").string() + " --frames " + std::to_string(frames);
        if (!script.empty()) cmd += " --script " + (content / "Scripts" / script).string();
        return kesh::test::RunCommand(cmd + " 2>&1");
    }
    // The tracking events the fake received, as their bodies.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        // A body that is not JSON becomes a discarded value instead of throwing; EventsOf drops it
        // through is_object.
        for (const auto& r : fake.Requests())
            if (r.path == kesh::fake::ServiceFake::TrackPath) out.push_back(nlohmann::json::parse(r.body, nullptr, false));
        return out;
    }
    std::vector<nlohmann::json> EventsOf(const std::string& id) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : Events())
            if (e.is_object() && e.value("eventId", "") == id) out.push_back(e);
        return out;
    }

    kesh::fake::ServiceFake fake;
    kesh::test::TempDir dir;
    fs::path content;
};

// The first scene's launcher reports the channel once per start, with the kit's project name.
TEST_F(PlayTrackingRun, TheGamesStartSendsTheChannelOnce) {
    auto r = Run("GameStart", "", 240);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto channel = EventsOf("channel_statistics");
    // Fatal, because the checks below index the first element.
    ASSERT_EQ(channel.size(), 1u) << r.output;
    EXPECT_EQ(channel[0]["projectName"], "PELLANGAME_SERVICE");
    // Compares the whole object, so an extra or missing parameter fails too.
    EXPECT_EQ(channel[0]["eventParams"], (nlohmann::json{{"channelName", "IOS"}, {"projectName", "KeshDemo"}}));
    EXPECT_NE(r.output.find("baseResponse:ok"), std::string::npos) << r.output;
}

// An unsolved stay in a puzzle and the end of the game reach the back end; a second run on the
// same settings file sends no second "chapterClear".
TEST_F(PlayTrackingRun, APuzzleStayAndTheEndReachTheBackEndAndTheEndOnlyOnce) {
    auto first = Run("PlayTrackingDemo", "play-tracking-demo.txt", 1200);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("play tracking demo script passed"), std::string::npos) << first.output;
    auto stays = EventsOf("miniGameTime");
    ASSERT_EQ(stays.size(), 1u) << first.output;
    const nlohmann::json& stay = stays[0]["eventParams"];
    EXPECT_EQ(stays[0]["projectName"], "Zerovever");
    EXPECT_EQ(stay["gameId"], "Demo_Lens_Puzzle");
    EXPECT_EQ(stay["isFinished"], "False");
    const long long start = std::stoll(stay["startTime"].get<std::string>()), end = std::stoll(stay["endTime"].get<std::string>());
    // The duration is sent as text and must match the two stamps exactly: 100 and 102 need "2".
    EXPECT_EQ(std::to_string(end - start), stay["playTimes"]);
    EXPECT_GE(end - start, 2);
    EXPECT_LE(end - start, 3);
    auto ends = EventsOf("chapterClear");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["eventParams"], (nlohmann::json{{"chapterName", "C1-S1"}, {"time", "0"}}));
    auto second = Run("PlayTrackingDemo", "play-tracking-demo.txt", 1200);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // Counts cover both runs. The stay count rising to 2 shows that the second run did report, so
    // the single "chapterClear" is not just silence.
    EXPECT_EQ(EventsOf("chapterClear").size(), 1u);
    EXPECT_EQ(EventsOf("miniGameTime").size(), 2u);
}

}  // namespace
