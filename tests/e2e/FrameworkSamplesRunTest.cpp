/*
 * Drives the samples' hub scene in a child process and judges each run by its exit code, its log
 * and the files it leaves under savedatas. Both tests go through RunSamples, which merges the
 * game's error stream into the captured output, and then read the stores back with ReadJson. Each
 * test has a temporary data folder of its own, so no saved slot or setting carries over from one
 * to the other.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

using SamplesRun = kesh::test::CommandResult;

// The samples' hub, headless, with its own data folder and a script.
SamplesRun RunSamples(const kesh::test::TempDir& data, const std::string& script) {
    std::string cmd = std::string(KESH_GAME_BINARY) + " --headless --content " + (kesh::test::SourceDir() / "content").string() +
                      " --data-dir " + data.str() + " --scene FrameworkSamplesHub --frames 3000 --script " + script + " 2>&1";
    return kesh::test::RunCommand(cmd);
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file gives a discarded value, for which
    // is_object() and contains() are false, so the checks on it fail instead of throwing.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(FrameworkSamplesRun, SavingSlot2WritesItsFileItsPictureAndItsDescription) {
    kesh::test::TempDir data;
    kesh::test::TempDir steps;
    // The script goes into a folder apart from the game's data, so savedatas holds only what the
    // run wrote.
    fs::path script = steps.Write("slot2.txt",
                                  "wait for SamplesCanvas/SceneLayer/Menu 5\n"
                                  "wait 1\n"
                                  "click SamplesCanvas/SceneLayer/Menu/Slots\n"
                                  "frames 2\n"
                                  "click SamplesCanvas/SceneLayer/SaveSlot/Slots/Slot2/Save\n"
                                  "frames 3\n"
                                  "quit 0\n");
    SamplesRun r = RunSamples(data, script.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("存储成功:Slot2"), std::string::npos) << r.output;
    fs::path saves = data.path() / "savedatas";
    EXPECT_TRUE(ReadJson(saves / "savedata_Slot2.sav").is_object());
    EXPECT_GT(fs::file_size(saves / "capture/Slot2.png"), 100u);
    nlohmann::json descriptions = ReadJson(saves / "slotDescription.sav");
    ASSERT_TRUE(descriptions.contains("SlotDescription")) << descriptions.dump();
    // The descriptions are JSON nested in strings: the store's SlotDescription is text holding an
    // object, whose Slot2 is again text, hence a parse for each level.
    nlohmann::json slots = nlohmann::json::parse(descriptions["SlotDescription"].get<std::string>());
    nlohmann::json slot2 = nlohmann::json::parse(slots["Slot2"].get<std::string>());
    EXPECT_EQ(slot2["slotName"], "Slot2");
    // The time differs on every run, so only its length is checked.
    EXPECT_EQ(slot2["time"].get<std::string>().size(), 19u) << slot2.dump();
    EXPECT_FALSE(slots.contains("Slot1"));
}

// The whole script: its volumes and language reach settings.sav with the autosave.
TEST(FrameworkSamplesRun, TheOptionsReachTheSettingsFile) {
    kesh::test::TempDir data;
    SamplesRun r = RunSamples(data, (kesh::test::SourceDir() / "content/Scripts/framework-samples.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json settings = ReadJson(data.path() / "savedatas/settings.sav");
    // Values are stored as text and compared as text; a missing key reads as "" and fails the
    // comparison.
    EXPECT_EQ(settings.value("MusicVolume", ""), "0.75") << settings.dump();
    EXPECT_EQ(settings.value("SoundVolume", ""), "0.25") << settings.dump();
    EXPECT_EQ(settings.value("Current_Language", ""), "10") << settings.dump();
    // Slot2 was saved, then deleted.
    EXPECT_FALSE(fs::exists(data.path() / "savedatas/savedata_Slot2.sav"));
}

}  // namespace
