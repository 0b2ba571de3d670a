// Every bundled table of the game written back by the editor reads as the game read it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "framework/tables/TableEditSession.h"
#include "game/progression/EditableTables.h"
#include "game/world/tables/ItemCfg.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// Opened in binary so the line endings reach the CSV reader as they are stored. A file that cannot
// be opened gives an empty string instead of an error, so the caller has to check for that before
// parsing.
std::string BundledTable(const std::string& name) {
    std::ifstream in(SourceDir() / "content" / "Resources" / "Config" / (name + ".csv"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class EditableTablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseContent(SourceDir() / "content");
    }
};

TEST_F(EditableTablesTest, EveryTableWritesBackToTheRecordsItRead) {
    std::vector<EditableTable> tables = {};
    // Copied entry by entry because one more reader of the item file is appended below and the
    // game's own list stays as it is.
    for (const EditableTable& table : EditableTables()) tables.push_back({table.name, table.make});
    // The item file's other reader, with its own list column.
    tables.push_back({"item", [] { return std::unique_ptr<IConfig>(std::make_unique<PropItemCfg>()); }});
    for (const EditableTable& editable : tables) {
        SCOPED_TRACE(editable.name);
        std::string text = BundledTable(editable.name);
        ASSERT_FALSE(text.empty());
        std::unique_ptr<IConfig> table = editable.make();
        TableEditSession session(*table, CSV(editable.name, text));
        // Taken by value before any cell is set, so it still holds what was first read once the
        // session has been edited.
        std::vector<std::pair<std::string, TableData>> read;
        for (const auto& item : session.Items()) read.emplace_back(item->IdValue(), item->GetTableData());
        ASSERT_FALSE(read.empty());

        // Every column of every row rewritten from the record.
        for (const auto& [id, cells] : read)
            for (const auto& [header, value] : cells)
                if (header != table->IdName()) {
                    ASSERT_TRUE(session.Set(id, header, value)) << id << " " << header;
                }
        // Setting a cell to the value it already has must still mark the row as modified.
        for (const auto& item : session.Items()) EXPECT_EQ(item->ModifyState(), ConfigEditorItemState::Modified);

        std::unique_ptr<IConfig> reread = editable.make();
        // A new reader takes the written text, so nothing left in the edited table can make the
        // comparison pass.
        reread->LoadTable(CSV(editable.name, session.WriteBack()));
        auto items = reread->EditorItems();
        // Asserted, not expected, because the loop below indexes both lists. Rows are compared by
        // position, so their order has to survive too.
        ASSERT_EQ(items.size(), read.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->IdValue(), read[i].first);
            EXPECT_EQ(items[i]->GetTableData(), read[i].second) << read[i].first;
        }
    }
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

TEST_F(EditableTablesTest, EveryBundledGameTableIsEditable) {
    // Tables of the framework's samples, which the game does not read.
    const std::set<std::string> samples = {"sampleProps"};
    // Walks the folder instead of the list, so a CSV added later without an entry in the list
    // fails here by name.
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content" / "Resources" / "Config")) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".csv" || samples.contains(name)) continue;
        EXPECT_NE(FindEditableTable(name), nullptr) << name;
    }
    EXPECT_EQ(FindEditableTable("nothing"), nullptr);
}

}  // namespace
}  // namespace kesh::test
