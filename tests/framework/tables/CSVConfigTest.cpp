/*
 * Tests tables that turn CSV rows into typed records. Loading reads a text resource, passes its
 * rows in file order to a decode hook supplied by the subclass, and stores the records both under
 * the key the hook hands back and in an ordered list. The small subclasses here count decodes,
 * record hook calls or nest one load in another, which makes the inner order of a load visible.
 * The log is part of the contract: the tests check which messages appear and how often. Most
 * content is written by the tests; the sample table at the end comes from the source tree.
 */
#include "framework/tables/CSVConfig.h"

#include <functional>

#include "engine/scene/ContentReader.h"
#include "framework/tables/BaseKeyData.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

struct ItemVO {
    int id = 0;
    std::string name;
    // Holds the position in decoding order, starting at 1. It has no column and is not among the
    // declared table fields.
    int decodedRow = 0;
    KESH_TABLE_FIELDS(ItemVO, TableField("id", &ItemVO::id), TableField("name", &ItemVO::name))
};

// Decodes rows in order and counts them, so tests see that dropped rows were decoded too.
class ItemCfg : public CSVConfig<ItemVO> {
public:
    using CSVConfig::CSVConfig;
    // Nothing sets this back, so it keeps growing across reloads of the same table.
    int decoded = 0;

protected:
    // The key leaves through the reference and the record through the return value. The braces
    // fill ItemVO in member order, so reordering the struct would change which column lands where.
    ItemVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override {
        key = line.GetString("id");
        return {line.GetInt("id"), line.GetString("name"), ++decoded};
    }
    // Builds labels such as "first(3)" from the name and the id, which the dropdown test expects.
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const ItemVO& record) const override {
        item.displayName = record.name + "(" + item.IdValue() + ")";
    }
};

// A table reached through its single instance.
class ShopCfg : public CSVConfig<ItemVO, ShopCfg> {
public:
    ShopCfg() : CSVConfig("Config/shop") { ++made; }
    // Static, so it counts constructions over the whole process and is not reset by a restart.
    static inline int made = 0;

protected:
    ItemVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override {
        key = line.GetString("code");  // the decoded key need not be the first cell
        return {line.GetInt("id"), line.GetString("code"), 0};
    }
};

class CSVConfigTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Key 3 occurs twice, and the keys are not in ascending order. Tests can thus tell file
        // order (3, 1) from sorted order and the first record (first) from the later one (other).
        WriteContent("Resources/Config/keys.csv", "id,name\n3,first\n1,one\n3,other\n");
    }
};

TEST_F(CSVConfigTest, RepeatedDecodedKeyKeepsFirstRecordAndLogsOnce) {
    ItemCfg cfg("Config/keys");
    cfg.Load();
    // All three rows reach the decoder even though two records remain: the duplicate is found by
    // the key that decoding yields.
    EXPECT_EQ(cfg.decoded, 3);
    ASSERT_TRUE(cfg.GetData(3));
    EXPECT_EQ(cfg.GetData(3)->name, "first");
    auto list = cfg.ConfigList();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->id, 3);
    EXPECT_EQ((*list)[1]->id, 1);
    // The general text and the exact text are both expected once, so key 3 is reported and no
    // second key is.
    EXPECT_EQ(log.Count(LogType::Error, "文件键值重复:"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "keys文件键值重复:3"), 1);
    // The table's own keyed rows keep the later row; that is logged as well.
    EXPECT_EQ(log.Count(LogType::Error, "keys表里有数据重复，重复值为3"), 1);
}

TEST_F(CSVConfigTest, LookupsByTextAndNumberAgreeAndEmptyKeysFindNothing) {
    WriteContent("Resources/Config/nums.csv", "id,name\n7,seven\n");
    ItemCfg cfg("Config/nums");
    cfg.Load();
    // Drops whatever loading logged, so the later check for an empty log covers the lookups alone:
    // a key that is not found is silent.
    log.Clear();
    // Compares pointers: the number 7 and the text "7" must lead to the same record object.
    EXPECT_EQ(cfg.GetData(7), cfg.GetData("7"));
    EXPECT_TRUE(cfg.HasData(7));
    EXPECT_TRUE(cfg.HasData("7"));
    EXPECT_EQ(cfg.GetData(""), nullptr);
    EXPECT_FALSE(cfg.HasData(""));
    EXPECT_EQ(cfg.GetData(8), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(cfg.IdName(), "id");
    EXPECT_EQ(cfg.FileName(), "Config/nums");
    EXPECT_TRUE(cfg.IsSameFile("Config/nums"));
    // A table without a file name does not match the empty name either.
    EXPECT_FALSE(ItemCfg().IsSameFile(""));
}

TEST_F(CSVConfigTest, ListKeepsItsIdentityUntilReloadAndOldListStaysWhole) {
    ItemCfg cfg("Config/keys");
    cfg.Load();
    auto first = cfg.ConfigList();
    // Pointer equality shows that the list is shared and not rebuilt on each call, and that both
    // accessors hand out the same one.
    EXPECT_EQ(cfg.ConfigList(), first);
    EXPECT_EQ(cfg.GetConfigList(), first);

    WriteContent("Resources/Config/keys.csv", "id,name\n4,four\n");
    cfg.Reload();
    EXPECT_EQ(log.Count(LogType::Log, "重新读取:Config/keys"), 1);
    auto second = cfg.ConfigList();
    EXPECT_NE(second, first);
    ASSERT_EQ(second->size(), 1u);
    EXPECT_EQ((*second)[0]->name, "four");  // the edited file was read again
    // A reload builds a new list and leaves the old one alone. Code that still holds the earlier
    // pointer keeps a complete snapshot with its two records, while lookups on the table already
    // use the new content.
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0]->name, "first");
    EXPECT_FALSE(cfg.HasData(3));
}

TEST_F(CSVConfigTest, MissingResourceGivesEmptyTableAfterOneError) {
    ItemCfg cfg("Config/none");
    // The counter is shared beyond this test, so the check compares with its value before the load
    // and not with a fixed number.
    int contentErrors = ContentReader::ErrorCount();
    cfg.Load();
    EXPECT_EQ(log.Count(LogType::Error, "csv文件不存在：Config/none (the table Config/none.csv is missing)"), 1);
    EXPECT_EQ(ContentReader::ErrorCount(), contentErrors + 1);  // the run fails with the content errors
    EXPECT_EQ(log.Count(LogType::Error, ""), 1);
    EXPECT_TRUE(cfg.ConfigList()->empty());
    EXPECT_EQ(cfg.GetData(1), nullptr);
    EXPECT_EQ(cfg.IdName(), "");
    // Asked again after the lookups: reading from the empty table must not add errors to the one
    // from loading.
    EXPECT_EQ(log.Count(LogType::Error, ""), 1);
}

TEST_F(CSVConfigTest, RowsWithEmptyDecodedKeysAreDropped) {
    // The first cells are filled, so the rows exist for the parser; it is the decoder's key, read
    // from the empty id column, that makes the table drop them.
    WriteContent("Resources/Config/blank.csv", "name,id\na,\nb,\n");
    ItemCfg cfg("Config/blank");
    cfg.Load();
    EXPECT_EQ(cfg.decoded, 2);
    EXPECT_TRUE(cfg.ConfigList()->empty());
    // The id name comes from the first header, even though the decoder takes its key from another
    // column.
    EXPECT_EQ(cfg.IdName(), "name");
}

TEST_F(CSVConfigTest, EditorItemsAndDropdownsListRecordsInOrder) {
    ItemCfg cfg("Config/keys");
    cfg.Load();
    std::vector<PopUpDataCollection> expected{{"3", "first(3)"}, {"1", "one(1)"}};
    EXPECT_EQ(cfg.SelectionIdList(), expected);
    // The dropdown is the selection list with an empty choice in front; without a table that
    // choice is all that remains.
    expected.insert(expected.begin(), {"", "None"});
    EXPECT_EQ(ConfigUtil::GetConfigDropdownItems(&cfg), expected);
    EXPECT_EQ(ConfigUtil::GetConfigDropdownItems(nullptr), (std::vector<PopUpDataCollection>{{"", "None"}}));
}

TEST_F(CSVConfigTest, OnCSVFileReloadAnswersOnlyItsOwnFile) {
    ItemCfg cfg("Config/keys");
    cfg.Load();
    auto before = cfg.ConfigList();
    // The argument is a project path with folder prefix and extension, and the table has to match
    // it to its own short name "Config/keys". For another file the list object stays the same one.
    cfg.OnCSVFileReload("Assets/Resources/Config/other.csv");
    EXPECT_EQ(cfg.ConfigList(), before);
    cfg.OnCSVFileReload("Assets/Resources/Config/keys.csv");
    EXPECT_NE(cfg.ConfigList(), before);
}

TEST_F(CSVConfigTest, LoadCSVResetsBeforeDecoding) {
    ItemCfg cfg("Config/keys");
    cfg.Load();
    // Takes an already parsed table, so no resource is read. Key 3 from the earlier load must be
    // gone, not merged with key 9.
    cfg.LoadCSV(CSV("mem", "id,name\n9,nine"));
    EXPECT_FALSE(cfg.HasData(3));
    EXPECT_EQ(cfg.GetData(9)->name, "nine");
}

TEST_F(CSVConfigTest, InstanceIsMadeAndLoadedOnFirstUse) {
    WriteContent("Resources/Config/shop.csv", "id,code\n1,apple\n2,pear\n");
    // Must still be zero here: nothing may construct the table before the first call to Instance.
    EXPECT_EQ(ShopCfg::made, 0);
    ShopCfg& shop = ShopCfg::Instance();
    EXPECT_EQ(ShopCfg::made, 1);
    EXPECT_EQ(&ShopCfg::Instance(), &shop);
    EXPECT_EQ(shop.GetData("pear")->id, 2);
    // Records are stored under the code column, so the number 2 is looked up as the text "2" and
    // finds nothing, although a record with id 2 exists.
    EXPECT_EQ(shop.GetData(2), nullptr);

    Restart();  // a new run loads it again
    // The instance is fetched anew because the restart ended the one that `shop` refers to.
    EXPECT_TRUE(ShopCfg::Instance().HasData("apple"));
    EXPECT_EQ(ShopCfg::made, 2);
}

// Records the parser hooks in the order they run.
class HookCfg : public CSVConfig<ItemVO> {
public:
    using CSVConfig::CSVConfig;
    std::vector<std::string> calls;

protected:
    ItemVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override {
        key = line.GetString("id");
        return {};
    }
    void OnParserBeginHandle() override { calls.push_back("begin"); }
    // Notes the row count first and then forwards to the base, which does the actual decoding.
    // Without the forward call the table would stay empty; the same holds for clearing in the
    // reset hook.
    void OnParserHandle(const CSV& csv) override {
        calls.push_back("parse " + std::to_string(csv.Count()));
        CSVConfig::OnParserHandle(csv);
    }
    void OnParserResetHandle() override {
        calls.push_back("reset");
        CSVConfig::OnParserResetHandle();
    }
    void OnParserEndHandle() override { calls.push_back("end"); }
};

TEST_F(CSVConfigTest, LoadingRunsTheParserHooksInOrder) {
    using Calls = std::vector<std::string>;
    // A first load and SetCSV start without a reset, while LoadCSV, Reload and LoadFile reset even
    // a table that holds nothing yet. A missing file still runs the full sequence, with zero rows.
    const struct {
        const char* name;
        std::function<void(HookCfg&)> load;
        Calls calls;
    } cases[] = {
        {"first load", [](HookCfg& c) { c.Load(); }, {"begin", "parse 3", "end"}},
        {"set csv", [](HookCfg& c) { c.SetCSV(CSV("m", "id,x\n1,a")); }, {"begin", "parse 1", "end"}},
        {"load csv", [](HookCfg& c) { c.LoadCSV(CSV("m", "id,x\n1,a")); }, {"reset", "begin", "parse 1", "end"}},
        {"reload", [](HookCfg& c) { c.Reload(); }, {"reset", "begin", "parse 3", "end"}},
        {"load file", [](HookCfg& c) { c.LoadFile("Config/none"); }, {"reset", "begin", "parse 0", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table per case, so the recorded calls start empty and no earlier load can
        // influence them.
        HookCfg cfg("Config/keys");
        c.load(cfg);
        EXPECT_EQ(cfg.calls, c.calls);
    }
}

// While its first row decodes, this table loads another table of the same record type.
class NestingCfg : public CSVConfig<ItemVO> {
public:
    using CSVConfig::CSVConfig;
    // Doubles as the guard against recursion: null means that the nested load has not happened
    // yet.
    std::shared_ptr<const RecordList> inner;

protected:
    ItemVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override {
        if (!inner) {
            NestingCfg other("Config/nums");
            other.inner = std::make_shared<RecordList>();  // no further nesting
            other.Load();
            // Shared ownership keeps the inner records alive after `other` goes out of scope at
            // the end of this block.
            inner = other.ConfigList();
        }
        // The outer row's cells are read after the nested load on purpose. If tables of one record
        // type shared their current line, key and name would now come from the inner table.
        key = line.GetString("id");
        return {line.GetInt("id"), line.GetString("name"), 0};
    }
};

TEST_F(CSVConfigTest, DecoderMayLoadAnotherTableOfTheSameRecordType) {
    WriteContent("Resources/Config/nums.csv", "id,name\n7,seven\n8,eight\n");
    NestingCfg cfg("Config/keys");
    cfg.Load();
    ASSERT_EQ(cfg.inner->size(), 2u);
    EXPECT_EQ((*cfg.inner)[1]->name, "eight");
    ASSERT_EQ(cfg.ConfigList()->size(), 2u);
    EXPECT_EQ(cfg.GetData(3)->name, "first");  // the row being decoded still reads its own cells
}

// The bundled sample table read the way a game table reads it: list cells of key records,
// positions and flags.
struct SamplePropVO {
    int id = 0;
    std::string name;
    int price = 0;
    std::vector<KeyCountData> parts;
    Vector3 offset;
    bool stackable = false;
    KESH_TABLE_FIELDS(SamplePropVO, TableField("id", &SamplePropVO::id), TableField("name", &SamplePropVO::name),
                      TableField("price", &SamplePropVO::price), TableField("parts", &SamplePropVO::parts),
                      TableField("stackable", &SamplePropVO::stackable))
};

class SamplePropsCfg : public CSVConfig<SamplePropVO> {
public:
    SamplePropsCfg() : CSVConfig("Config/sampleProps") {}

protected:
    SamplePropVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override {
        key = line.GetString("id");
        // Values follow the member order of SamplePropVO. A parts cell like "wick#1;gear#4"
        // becomes two records, and an offset cell like "1.5#-2" becomes (1.5, -2, 0).
        return {line.GetInt("id"),
                line.GetString("name"),
                line.GetInt("price"),
                ConfigUtil::ParserToKeyDatas<KeyCountData>(line.GetString("parts")),
                ConfigUtil::Parser2Vector3(line.GetString("offset")),
                line.GetBool("stackable")};
    }
};

class SamplePropsTableTest : public test::EngineTest {};

TEST_F(SamplePropsTableTest, BundledTableDecodesEveryRow) {
    // Reads the content folder of the source tree, so edits to the bundled table have to be
    // matched by the numbers and texts below.
    UseContent(test::SourceDir() / "content");
    SamplePropsCfg cfg;
    cfg.Load();
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
    ASSERT_EQ(cfg.ConfigList()->size(), 4u);
    EXPECT_EQ(cfg.Comments()->front(), "编号");

    auto lamp = cfg.GetData(2);
    ASSERT_TRUE(lamp);
    // The comma belongs to the name, so this row also checks a quoted cell; the doubled quotes in
    // row 3 do the same for quote marks.
    EXPECT_EQ(lamp->name, "Lamp, oil");
    ASSERT_EQ(lamp->parts.size(), 2u);
    EXPECT_EQ(lamp->parts[1].key, "oil");
    EXPECT_EQ(lamp->parts[1].count, 2);
    EXPECT_EQ(lamp->offset, Vector3(1.5f, -2, 0));
    EXPECT_FALSE(lamp->stackable);

    EXPECT_EQ(cfg.GetData(3)->name, "The \"old\" map");
    EXPECT_TRUE(cfg.GetData(3)->stackable);
    EXPECT_EQ(cfg.GetData(3)->offset, Vector3());
    // Writing ends every record with a semicolon, the last one included.
    EXPECT_EQ(ConfigUtil::KeyDatasToText(cfg.GetData(4)->parts), "wick#1;gear#4;spring#2;");
}

}  // namespace
}  // namespace kesh
