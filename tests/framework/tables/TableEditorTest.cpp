/*
 * Follows table records through the editor and back to CSV text. GearCfg decodes rows into GearVO
 * records, EditorItems wraps copies of them in items, and GetTableData turns a record into cells
 * by header, which DecodeTableData can read again. CSVWriteFile edits rows of the text by key, and
 * TableEditSession combines the two: edits go to items first, and WriteBack then produces the new
 * text. The tests check each layer alone, then a whole session whose output is loaded again and
 * compared with the items it held.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "framework/tables/BaseKeyData.h"
#include "framework/tables/CSVConfig.h"
#include "framework/tables/CSVWriteFile.h"
#include "framework/tables/TableEditSession.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

// Cells hold the number, not the name: 2 reads as Rare and Rare is written as 2. Renumbering would
// change what existing rows mean.
enum class GearKind { Plain = 0, Fine = 1, Rare = 2 };

// One of every kind of column an editor writes back.
struct GearVO {
    std::string id;
    int level = 0;
    float weight = 0;
    bool sealed = false;
    GearKind kind = GearKind::Plain;
    KeyCountData cost;
    std::vector<KeyValueData> tags;
    // No motto and an empty one share the same empty cell, so decoding cannot tell them apart and
    // gives none for both.
    std::optional<std::string> motto;
    std::vector<std::string> marks;
    // The names here are the headers that cells are read and written under, so they must match
    // both the header row and the names used when decoding. The marks need ValueListField because
    // their list is joined with '#', unlike the tags.
    KESH_TABLE_FIELDS(GearVO, TableField("id", &GearVO::id), TableField("level", &GearVO::level),
                      TableField("weight", &GearVO::weight), TableField("sealed", &GearVO::sealed),
                      TableField("kind", &GearVO::kind), TableField("cost", &GearVO::cost),
                      TableField("tags", &GearVO::tags), TableField("motto", &GearVO::motto),
                      ValueListField("marks", &GearVO::marks))
};

// Decodes as a game table does: lists with ';', the marks with '#', an empty motto as none.
class GearCfg : public CSVConfig<GearVO> {
public:
    // The tests load the table from text, so this path serves for the names: the file name
    // Config/gear, the config name gear and the start of the tree path.
    GearCfg() : CSVConfig("Config/gear") {}
    int decoded = 0;

protected:
    // Hands the row's key back through the reference parameter besides returning the record. The
    // key has to be the id, since GetData and the session look rows up by it.
    GearVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override {
        ++decoded;
        GearVO gear;
        gear.id = line.GetString("id");
        gear.level = line.GetInt("level");
        gear.weight = line.GetFloat("weight");
        gear.sealed = ConfigUtil::ToBool(line.GetString("sealed"));
        gear.kind = line.GetIntEnum<GearKind>("kind");
        gear.cost = ConfigUtil::ParserToKeyData<KeyCountData>(line.GetString("cost"));
        gear.tags = ConfigUtil::ParserToKeyDatas<KeyValueData>(line.GetString("tags"));
        std::string motto = line.GetString("motto");
        if (!motto.empty()) gear.motto = motto;
        gear.marks = ConfigUtil::ParserValueList(line.GetString("marks"));
        key = gear.id;
        return gear;
    }
    // The bold tags are there on purpose: the tree path must drop them, so <b>sword</b>(3) becomes
    // sword(3) at the end of /gear/sword(3).
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const GearVO& record) const override {
        item.displayName = "<b>" + record.id + "</b>(" + std::to_string(record.level) + ")";
    }
};

// A table of another record type.
struct NoteVO {
    std::string id;
    KESH_TABLE_FIELDS(NoteVO, TableField("id", &NoteVO::id))
};
class NoteCfg : public CSVConfig<NoteVO> {
public:
    using CSVConfig::CSVConfig;

protected:
    NoteVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override {
        key = line.GetString("id");
        return {key};
    }
};

// The second line starts with '#' and gives no item, so three items come from four lines below the
// header. The #memo column is no field of the record either, yet both must survive a write. The
// sealed cells mix 1, 0 and false so that a rewritten cell can be told from an untouched one.
constexpr const char* gearText =
    "id,level,weight,sealed,kind,cost,tags,motto,marks,#memo\n"
    "#编号,等级\n"
    "sword,3,2.5,1,2,gold#5,edge#sharp;hilt#gilt;,\"Keep, it\",a#b,old\n"
    "shield,1,0.1,0,0,wood#2,,,,\n"
    "helm,2,1,false,1,iron#1,crest#red;,,x,n\n";

class TableEditorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gear.LoadTable(CSV("gear", gearText));
    }
    // Gives null for an id that is not in the table; the tests dereference the result directly, so
    // they pass ids from gearText.
    std::shared_ptr<ConfigEditorItem> Item(const std::string& id) {
        for (const auto& item : gear.EditorItems())
            if (item->IdValue() == id) return item;
        return nullptr;
    }
    GearCfg gear;
};

// Starts from a record that was never read from text, so the defaults show their written form: the
// cost is "#0", an empty key and a count of 0 around the separator. The weight 0.1f must come out
// as 0.1, without the extra digits of its binary value. A loaded row is checked after it, where
// sealed was 1 in the text and becomes true, and each tag ends with ';', the last one included.
TEST_F(TableEditorTest, TableDataWritesEachKindOfColumn) {
    GearVO bare;
    bare.weight = 0.1f;
    bare.kind = GearKind::Rare;
    TableData cells = gear.GetTableData(bare);
    const struct {
        const char* header;
        const char* expected;
    } cases[] = {
        {"id", ""},         {"level", "0"},  {"weight", "0.1"}, {"sealed", "false"},
        {"kind", "2"},      {"cost", "#0"},    {"tags", ""},      {"motto", ""},
        {"marks", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        ASSERT_TRUE(cells.contains(c.header));
        EXPECT_EQ(cells[c.header], c.expected);
    }
    EXPECT_EQ(cells.size(), std::size(cases));  // a commented-out column is no field

    TableData sword = Item("sword")->GetTableData();
    EXPECT_EQ(sword["sealed"], "true");
    EXPECT_EQ(sword["cost"], "gold#5");
    EXPECT_EQ(sword["tags"], "edge#sharp;hilt#gilt;");
    EXPECT_EQ(sword["motto"], "Keep, it");
    EXPECT_EQ(sword["marks"], "a#b");
    EXPECT_EQ(sword["weight"], "2.5");
}

TEST_F(TableEditorTest, ItemsCarryCopiesOfTheirRecordsAndTheirTable) {
    auto items = gear.EditorItems();
    ASSERT_EQ(items.size(), 3u);
    auto sword = items[0];
    EXPECT_EQ(sword->CsvConfig, &gear);
    EXPECT_EQ(sword->displayName, "<b>sword</b>(3)");
    EXPECT_EQ(sword->IdName(), "id");
    EXPECT_EQ(sword->IdValue(), "sword");
    EXPECT_EQ(sword->FileName(), "Config/gear");
    EXPECT_EQ(sword->ConfigName(), "gear");
    EXPECT_EQ(sword->treePath, "/gear/sword(3)");
    ASSERT_TRUE(sword->Record<GearVO>());
    // Asking for a record of another type gives null instead of a wrongly typed pointer.
    EXPECT_EQ(sword->Record<NoteVO>(), nullptr);
    sword->Record<GearVO>()->level = 9;
    EXPECT_EQ(gear.GetData("sword")->level, 3);  // the table keeps its own record

    // A default record, labelled by the table.
    auto made = gear.Create();
    EXPECT_EQ(made->CsvConfig, &gear);
    EXPECT_EQ(made->displayName, "<b></b>(0)");
    EXPECT_EQ(made->IdValue(), "");

    // A clone copies the record, edits apart from it and is labelled again.
    auto copy = sword->Clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Record<GearVO>()->level, 9);
    copy->Record<GearVO>()->level = 4;
    EXPECT_EQ(sword->Record<GearVO>()->level, 9);
    copy->Record<GearVO>()->id = "sabre";
    // The label and tree path are worked out again from the record at cloning, so the id and level
    // changed on copy show up here as sabre(4).
    auto again = copy->Clone();
    EXPECT_EQ(again->displayName, "<b>sabre</b>(4)");
    EXPECT_EQ(again->treePath, "/gear/sabre(4)");

    // Nothing to clone without a table, or through a table of another record.
    ConfigEditorItem loose;
    EXPECT_EQ(loose.Clone(), nullptr);
    EXPECT_EQ(loose.IdValue(), "");
    NoteCfg notes;
    EXPECT_EQ(notes.Clone(*sword), nullptr);
    EXPECT_TRUE(notes.GetTableData(*sword).empty());
}

// A leading Config is cut off but the slash after it stays, while a path in another folder is kept
// whole. A tag runs from a '<' to the next '>': in the second label, <<b> goes as one tag and the
// last '>' remains, giving a>. A label made of nothing but a tag leaves the path ending in a
// slash.
TEST_F(TableEditorTest, TreePathDropsTheConfigFolderAndTheLabelsTags) {
    const struct {
        const char* file;
        const char* label;
        const char* path;
    } cases[] = {
        {"Config/diary", "<b>5</b>(x)", "/diary/5(x)"},
        {"Config/diary", "<color=#f00>a</color><<b>>", "/diary/a>"},
        {"Config/sub/item", "plain", "/sub/item/plain"},
        {"Tables/item", "<i>", "Tables/item/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NoteCfg table(c.file);  // not loaded: only its path counts
        ConfigEditorItem item;
        item.CsvConfig = &table;
        item.displayName = c.label;
        EXPECT_EQ(item.GetTreePath(), c.path);
    }
}

// EndChangeCheck reports a pending change and clears it, so a second call gives false. Moving to a
// different state also clears it, whereas setting the state the item already has does not. The
// flag is set before the action runs, so a listener can rely on it.
TEST_F(TableEditorTest, ChangeFlagsFollowTheStateAndTheValueChanges) {
    ConfigEditorItem item;
    std::vector<std::string> seen;
    item.OnValueChangedAction = [&](ConfigEditorItem& changed) {
        seen.push_back(changed.isValueChanged ? "flag set" : "flag not set");
    };
    EXPECT_FALSE(item.EndChangeCheck());
    item.OnValueChanged();
    EXPECT_EQ(seen, std::vector<std::string>{"flag set"});
    item.ModifyState(ConfigEditorItemState::None);  // the same state keeps the change
    EXPECT_TRUE(item.EndChangeCheck());
    EXPECT_FALSE(item.EndChangeCheck());  // once

    item.OnValueChanged();
    item.ModifyState(ConfigEditorItemState::Modified);
    EXPECT_EQ(item.ModifyState(), ConfigEditorItemState::Modified);
    EXPECT_FALSE(item.EndChangeCheck());

    // The item does not keep its source alive. Once the last shared pointer to the source is gone,
    // the getter gives null rather than a dangling item.
    auto source = std::make_shared<ConfigEditorItem>();
    item.InsertUnder(source);
    EXPECT_EQ(item.GetInsertUnderItem(), source);
    item.CleanInsertUnder();
    EXPECT_EQ(item.GetInsertUnderItem(), nullptr);
    item.InsertUnder(source);
    source.reset();  // the item it was made from went: none
    EXPECT_EQ(item.GetInsertUnderItem(), nullptr);
}

// An absent cell reads like an empty one, so the erased motto becomes none. An empty piece between
// two separators is kept: p##q gives three marks, the middle one empty.
TEST_F(TableEditorTest, DecodingCellsReadsThemAsTheTableReadsARow) {
    TableData cells = Item("sword")->GetTableData();
    cells["marks"] = "p##q";
    cells.erase("motto");
    auto decoded = gear.DecodeTableData(cells);
    auto record = decoded->Record<GearVO>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->marks, (std::vector<std::string>{"p", "", "q"}));
    EXPECT_FALSE(record->motto);
    EXPECT_EQ(record->tags.size(), 2u);
    EXPECT_EQ(record->kind, GearKind::Rare);
    EXPECT_EQ(decoded->displayName, "<b>sword</b>(3)");
    // Every kept row reads back to the cells it gave.
    for (const auto& item : gear.EditorItems()) {
        SCOPED_TRACE(item->IdValue());
        // Compares cells with cells, not with the source text, because decoding normalises some of
        // them: a sealed cell of 1 comes back as true.
        EXPECT_EQ(gear.DecodeTableData(item->GetTableData())->GetTableData(), item->GetTableData());
    }
}

TEST_F(TableEditorTest, WriterAddsRowsAfterTheirKeyAndRemovesEveryRowOfAKey) {
    // The key 1 occurs twice with another row between, so the cases can show that adding goes
    // after its later row while removing takes both. A column the row does not name is left empty,
    // and a name that is no header is dropped.
    CSV csv("t", "id,name\n1,a\n2,b\n1,c\n3,d");
    const struct {
        const char* name;
        std::function<bool(CSVWriteFile&)> edit;
        bool done;
        const char* text;
    } cases[] = {
        {"after a key", [](CSVWriteFile& f) { return f.AddLine("2", {{"id", "9"}, {"name", "x,y"}}); }, true,
         "id,name\n1,a\n2,b\n9,\"x,y\"\n1,c\n3,d"},
        {"after the later row of a repeated key", [](CSVWriteFile& f) { return f.AddLine("1", {{"id", "9"}}); }, true,
         "id,name\n1,a\n2,b\n1,c\n9,\n3,d"},
        {"at the end", [](CSVWriteFile& f) { return f.AddLine("", {{"id", "9"}, {"other", "z"}}); }, true,
         "id,name\n1,a\n2,b\n1,c\n3,d\n9,"},
        {"unknown key: at the end", [](CSVWriteFile& f) { return f.AddLine("7", {{"id", "9"}}); }, true,
         "id,name\n1,a\n2,b\n1,c\n3,d\n9,"},
        {"taken key refused", [](CSVWriteFile& f) { return f.AddLine("", {{"id", "3"}}); }, false,
         "id,name\n1,a\n2,b\n1,c\n3,d"},
        {"empty key refused", [](CSVWriteFile& f) { return f.AddLine("", {{"name", "q"}}); }, false,
         "id,name\n1,a\n2,b\n1,c\n3,d"},
        {"comment key refused", [](CSVWriteFile& f) { return f.AddLine("", {{"id", "#9"}}); }, false,
         "id,name\n1,a\n2,b\n1,c\n3,d"},
        {"type-row key refused", [](CSVWriteFile& f) { return f.AddLine("", {{"id", "!9"}}); }, false,
         "id,name\n1,a\n2,b\n1,c\n3,d"},
        {"remove a repeated key", [](CSVWriteFile& f) { return f.RemoveLine("1"); }, true, "id,name\n2,b\n3,d"},
        {"remove an unknown key", [](CSVWriteFile& f) { return f.RemoveLine("8"); }, false,
         "id,name\n1,a\n2,b\n1,c\n3,d"},
        {"cells of a row added after a removal", [](CSVWriteFile& f) {
             // Rows move twice before the cell is changed, so the key 2 must lead to the newly
             // added row and not to the place of the removed one.
             return f.RemoveLine("2") && f.AddLine("3", {{"id", "2"}}) && f.ChangeCellValue("2", "name", "n");
         }, true, "id,name\n1,a\n1,c\n3,d\n2,n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty log and its own writer on the same CSV, so neither edits
        // nor errors carry over to the next.
        log.Clear();
        CSVWriteFile file(csv);
        EXPECT_EQ(c.edit(file), c.done);
        EXPECT_EQ(file.GetResultString(), c.text);
        // True for the cases with "refused" in their name, which must log exactly one error. A new
        // refusal case needs that word in its name. Removing an unknown key also returns false,
        // but without this error.
        bool added = std::string(c.name).find("refused") != std::string::npos;
        EXPECT_EQ(log.Count(LogType::Error, "CSVWriteFile: no row added"), added ? 1 : 0);
    }
}

TEST_F(TableEditorTest, ASessionWritesBackOnlyWhatItChanged) {
    CSV csv("gear", gearText);
    TableEditSession session(gear, csv);
    ASSERT_EQ(session.Items().size(), 3u);

    std::vector<std::string> changes;
    // The action runs once for each successful Set, so the two edits below record the id twice.
    session.Find("shield")->OnValueChangedAction = [&](ConfigEditorItem& item) { changes.push_back(item.IdValue()); };
    EXPECT_TRUE(session.Set("shield", "marks", "m#n"));
    EXPECT_TRUE(session.Set("shield", "motto", "Hold; fast"));
    EXPECT_EQ(changes, (std::vector<std::string>{"shield", "shield"}));
    EXPECT_EQ(session.Find("shield")->Record<GearVO>()->marks, (std::vector<std::string>{"m", "n"}));
    EXPECT_EQ(session.Find("shield")->ModifyState(), ConfigEditorItemState::Modified);

    auto dagger = session.Clone("sword", "dagger");
    ASSERT_TRUE(dagger);
    EXPECT_EQ(dagger->ModifyState(), ConfigEditorItemState::Added);
    EXPECT_EQ(dagger->GetInsertUnderItem(), session.Find("sword"));
    EXPECT_TRUE(session.Set("dagger", "level", "1"));
    // Editing an added row leaves it Added. It has no row in the source text yet, so it must still
    // be inserted rather than treated as a change to an existing one.
    EXPECT_EQ(dagger->ModifyState(), ConfigEditorItemState::Added);
    EXPECT_TRUE(session.Clone("sword", "knife"));  // after the earlier copy
    EXPECT_TRUE(session.Create("boots", "shield"));
    EXPECT_TRUE(session.Create("ring"));
    EXPECT_TRUE(session.Delete("helm"));
    EXPECT_EQ(session.Find("helm"), nullptr);
    EXPECT_TRUE(session.Clone("ring", "band") && session.Delete("band"));  // an added row just goes

    // Changed cells are written one by one: shield keeps its sealed cell of 0 although its record
    // would give false. Clones start from the source row's cells, so dagger keeps sealed as 1 and
    // even the memo, which no record holds. Created rows have no source, so boots shows the
    // written defaults. The tags of the untouched sword row gain quotes because the writer quotes
    // cells containing ';'.
    std::string text = session.WriteBack();
    EXPECT_EQ(text,
              "id,level,weight,sealed,kind,cost,tags,motto,marks,#memo\n"
              "#编号,等级\n"
              "sword,3,2.5,1,2,gold#5,\"edge#sharp;hilt#gilt;\",\"Keep, it\",a#b,old\n"
              "dagger,1,2.5,1,2,gold#5,\"edge#sharp;hilt#gilt;\",\"Keep, it\",a#b,old\n"
              "knife,3,2.5,1,2,gold#5,\"edge#sharp;hilt#gilt;\",\"Keep, it\",a#b,old\n"
              "shield,1,0.1,0,0,wood#2,,\"Hold; fast\",m#n,\n"
              "boots,0,0,false,0,#0,,,,\n"
              "ring,0,0,false,0,#0,,,,");

    // Read again, every record is the one the session held.
    GearCfg reread;
    reread.LoadTable(CSV("gear", text));
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
    std::vector<std::string> ids;
    for (const auto& item : reread.EditorItems()) {
        ids.push_back(item->IdValue());
        // Comparing cells made from the records lets a raw 1 in the text match the true that a
        // record gives.
        EXPECT_EQ(item->GetTableData(), session.Find(item->IdValue())->GetTableData()) << item->IdValue();
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"sword", "dagger", "knife", "shield", "boots", "ring"}));
}

TEST_F(TableEditorTest, ASessionRefusesUnknownRowsColumnsAndTakenIds) {
    TableEditSession session(gear, CSV("gear", gearText));
    // Each reason is compared word for word, so the message texts are part of what is tested. In
    // the last case the first Delete passes no reason string and has to succeed; the refusal and
    // its message come from the second.
    const struct {
        const char* name;
        std::function<bool(TableEditSession&, std::string*)> edit;
        const char* why;
    } cases[] = {
        {"unknown row", [](TableEditSession& s, std::string* w) { return s.Set("axe", "level", "1", w); }, "no row axe"},
        {"unknown column", [](TableEditSession& s, std::string* w) { return s.Set("sword", "edge", "1", w); },
         "no column edge"},
        {"commented-out column", [](TableEditSession& s, std::string* w) { return s.Set("sword", "#memo", "1", w); },
         "no column #memo"},
        {"key column", [](TableEditSession& s, std::string* w) { return s.Set("sword", "id", "axe", w); },
         "the key column is changed by cloning the row"},
        {"clone to a taken id", [](TableEditSession& s, std::string* w) { return s.Clone("sword", "helm", w) != nullptr; },
         "the id \"helm\" is taken"},
        {"clone of an unknown row", [](TableEditSession& s, std::string* w) { return s.Clone("axe", "pike", w) != nullptr; },
         "no row axe"},
        {"create under an unknown row",
         [](TableEditSession& s, std::string* w) { return s.Create("pike", "axe", w) != nullptr; }, "no row axe"},
        {"create with no id", [](TableEditSession& s, std::string* w) { return s.Create("", {}, w) != nullptr; },
         "a row needs an id"},
        {"clone to a comment id", [](TableEditSession& s, std::string* w) { return s.Clone("sword", "#x", w) != nullptr; },
         "an id may not begin with # or !"},
        {"delete twice", [](TableEditSession& s, std::string* w) { return s.Delete("helm") && s.Delete("helm", w); },
         "no row helm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A session of its own for each case, since deleting helm would otherwise affect cases
        // that follow.
        TableEditSession fresh(gear, CSV("gear", gearText));
        std::string why;
        EXPECT_FALSE(c.edit(fresh, &why));
        EXPECT_EQ(why, c.why);
    }
    // The session made at the top was never edited. Its output is compared with what the writer
    // gives for the same text, not with gearText itself, because writing alone already changes
    // quoting and the final line end.
    EXPECT_EQ(session.WriteBack(), CSVWriteFile(CSV("gear", gearText)).GetResultString());
}

}  // namespace
}  // namespace kesh
