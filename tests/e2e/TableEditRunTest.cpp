// The table editing tool on a copy of the sample content: its edits land in the table files, the
// game reads them, and the game still starts on the edited content.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/world/tables/DiaryCfg.h"
#include "tests/e2e/SampleContent.h"

namespace kesh::test {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

class TableEditRun : public EngineTest {
protected:
    CommandResult Edit(const std::string& args) const {
        return RunCommand(std::string(KESH_TABLE_EDIT_BINARY) + sample.contentArg() + " " + args + " 2>&1");
    }
    std::string Table(const std::string& name) const {
        return ReadText(sample.content() / "Resources" / "Config" / (name + ".csv"));
    }
    SampleContent sample;
};

TEST_F(TableEditRun, EditsLandInTheFilesAndTheGameStartsOnThem) {
    ASSERT_TRUE(sample.ready());
    const std::string diaryBefore = Table("diary");
    const std::string itemBefore = Table("item");
    const struct {
        const char* args;
        int exitCode;
        const char* output;  // a part of what it prints
    } cases[] = {
        {"diary set 1908B-1 statusArr a#b", 0, ""},
        {"item clone P001 P009", 0, ""},
        {"item show P009", 0, "note=brass key"},
        {"diary delete X", 1, "refused: no row X"},
        {"diary set 1908B-1 colour red", 1, "refused: no column colour"},
        {"item clone P002 P003", 1, "refused: the id \"P003\" is taken"},
        {"diary frobnicate 1", 2, "unknown command frobnicate"},
        {"diary set 1908B-1", 2, "set takes 3 argument(s)"},
        {"nothing list", 3, "no editable table nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        CommandResult r = Edit(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.output), std::string::npos) << r.output;
    }

    // Only the edited cell and the copied row differ.
    std::string diary = diaryBefore;
    diary.replace(diary.find("1908B-1,\n"), 9, "1908B-1,a#b\n");
    EXPECT_EQ(Table("diary"), diary.substr(0, diary.find_last_not_of('\n') + 1));
    std::string item = Table("item");
    EXPECT_NE(item.find("P001,Prop_P001,brass key,,\nP009,Prop_P001,brass key,,\nP002"), std::string::npos) << item;

    // The game's table reads the edited cell.
    UseContent(sample.content());
    EXPECT_EQ(DiaryCfg::GetExpectArr("1908B-1"), (std::vector<std::string>{"a", "b"}));

    CommandResult listed = Edit("diary list");
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.output.find("1908B-1\t"), std::string::npos) << listed.output;

    // Written elsewhere, the table stays.
    TempDir out;
    CommandResult elsewhere = Edit("item delete P009 --out " + (out.path() / "item.csv").string());
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.output;
    EXPECT_EQ(Table("item"), item);
    EXPECT_EQ(ReadText(out.path() / "item.csv").find("P009"), std::string::npos);

    TempDir data;
    CommandResult run = sample.Play(data, "game-start.txt", 3000);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("game start script passed"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace kesh::test
