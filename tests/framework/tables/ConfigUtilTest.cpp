/*
 * Covers the compact formats used inside table cells: lists separated by semicolons, values
 * separated by #, and nested values separated by $. The first tests split, convert and join plain
 * texts; the later ones use key records, which read their parts by position in OnRead and hand
 * them over in the same order in OnWrite. Many checks convert in both directions, so a change to a
 * separator or to the treatment of empty parts shows up on the reading and the writing side.
 */
#include "framework/tables/ConfigUtil.h"

#include <gtest/gtest.h>

#include "framework/tables/BaseKeyData.h"
#include "framework/tables/CSV.h"
#include "framework/tables/CSVLine.h"

namespace kesh {

// The values are neither consecutive nor zero-based, so a test can tell a value from a list index.
enum class DoorKind { Wood = 1, Iron = 4 };

}  // namespace kesh

// Names and numbers are listed by hand, so a change to the enum has to be repeated here.
KESH_ENUM_ENTRIES(kesh::DoorKind, {"Wood", 1}, {"Iron", 4})

namespace kesh {
namespace {

using Strings = std::vector<std::string>;
using Type = ConfigUtil::ParserType;

TEST(ConfigUtil, SplittingKeepsOrDropsEmptyPartsBySeparator) {
    struct Case {
        const char* text;
        Type type;
        Strings values;
    };
    // The normal type splits at # and subValue at $, and both keep empty parts. They differ on
    // empty text: none for normal, one empty part for subValue. A type value outside the known
    // ones gives an empty list.
    const Case cases[] = {
        {"", Type::normal, {}},
        {"", Type::subValue, {""}},
        {"a##b", Type::normal, {"a", "", "b"}},
        {"a#", Type::normal, {"a", ""}},
        {"a$$b$", Type::subValue, {"a", "", "b", ""}},
        {"a#b", Type::subValue, {"a#b"}},
        {"a#b", static_cast<Type>(7), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigUtil::ParserValueList(c.text, c.type), c.values) << c.text;
    EXPECT_EQ(ConfigUtil::Parser2Array(";a;;b;"), (Strings{"a", "b"}));
    EXPECT_TRUE(ConfigUtil::Parser2List("").empty());
    // The empty part between the semicolons is dropped, but "x" stays as 0, so a bad number does
    // not shift the numbers after it.
    EXPECT_EQ(ConfigUtil::Parser2IntList("1;;x;-3;"), (std::vector<int>{1, 0, -3}));
}

TEST(ConfigUtil, Parser2Vector3NeedsTwoValues) {
    // A single value is not enough and gives the zero vector. From two on, a missing z is 0, a
    // part that is no number is 0, and parts after the third are ignored.
    const std::pair<const char*, Vector3> cases[] = {
        {"1.5#2", {1.5f, 2, 0}}, {"3", {}}, {"x#2#4", {0, 2, 4}}, {"", {}}, {"1#2#3#9", {1, 2, 3}}, {"#", {}},
    };
    for (const auto& [text, v] : cases) EXPECT_EQ(ConfigUtil::Parser2Vector3(text), v) << text;
}

TEST(ConfigUtil, ToBoolRejectsOnlyEmptyZeroAndFalseUnlikeRowReader) {
    // The key of each row equals its b cell, so one text serves both as the lookup key and as the
    // value under test.
    CSV csv("t", "id,b\nFalse,False\nno,no\nx,x\n0,0\n1,1\ntRuE,tRuE\nyes,yes");
    const struct {
        const char* cell;
        bool toBool;
        bool getBool;
    } cases[] = {
        {"False", false, false}, {"no", true, false},  {"x", true, false},   {"0", false, false},
        {"1", true, true},       {"tRuE", true, true}, {"yes", true, false},
    };
    CSVLine line;
    // The two readers disagree on words: ToBool takes "no", "x" and "yes" as true since they are
    // neither empty, zero nor false, while GetBool accepts just 1 and true, in any letter case.
    for (const auto& c : cases) {
        line.SetData(csv.GetLineText(c.cell));
        EXPECT_EQ(ConfigUtil::ToBool(c.cell), c.toBool) << c.cell;
        EXPECT_EQ(line.GetBool("b"), c.getBool) << c.cell;
    }
    EXPECT_FALSE(ConfigUtil::ToBool(""));
}

TEST(ConfigUtil, NumbersReadZeroWhenNotNumbers) {
    EXPECT_EQ(ConfigUtil::ToInt(" 12 "), 12);
    EXPECT_EQ(ConfigUtil::ToInt("12a"), 0);
    EXPECT_EQ(ConfigUtil::ToInt("+-1"), 0);
    EXPECT_EQ(ConfigUtil::ToFloat("2.25"), 2.25f);
    // Beyond the range of a float; the result is zero and not infinity.
    EXPECT_EQ(ConfigUtil::ToFloat("1e99"), 0.0f);
}

TEST(ConfigUtil, JoiningUsesTheTypesSeparator) {
    Strings values{"a", "", "b"};
    // The empty middle value survives joining in all three formats. Split again at # or $ it comes
    // back, whereas the semicolon list drops it.
    EXPECT_EQ(ConfigUtil::ValueListToText(values), "a##b");
    EXPECT_EQ(ConfigUtil::SubValueListToText(values), "a$$b");
    EXPECT_EQ(ConfigUtil::ValueListToText(values, static_cast<Type>(5)), "");
    EXPECT_EQ(ConfigUtil::Array2Text(values), "a;;b");
    EXPECT_EQ(ConfigUtil::ValueListToText({}), "");
}

TEST(KeyData, ListCellGivesOneRecordPerNonEmptyElement) {
    auto records = ConfigUtil::ParserToKeyDatas<KeyCountData>("a#1;;b#2;");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].key, "a");
    EXPECT_EQ(records[0].count, 1);
    EXPECT_EQ(records[1].key, "b");
    EXPECT_EQ(records[1].count, 2);
    EXPECT_EQ(ConfigUtil::KeyDatasToText(records), "a#1;b#2;");
    // The given type separates the records here; inside a record # stays.
    EXPECT_EQ(ConfigUtil::KeyDatasToText(records, Type::subValue), "a#1$b#2$");
    EXPECT_EQ(ConfigUtil::KeyDatasToText(std::vector<KeyCountData>{}), "");
    EXPECT_EQ(ConfigUtil::KeyDatasToText(std::vector<int>{4, 5}), "4;5;");
    // The elements are created as KeyCountData but returned as BaseKeyData, and writing still uses
    // the derived type's fields. "d" has no count, so 0 is written.
    auto shared = ConfigUtil::ParserToKeyDatas<BaseKeyData, KeyCountData>("c#3;d");
    EXPECT_EQ(ConfigUtil::KeyDatasToText(shared, Type::subValue), "c#3$d#0$");
}

TEST(KeyData, MissingPositionsReadEmptyAndWriteBackInFull) {
    auto record = ConfigUtil::ParserToKeyData<KeyCountSecondData>("a#5");
    EXPECT_EQ(record.second, 0);
    // The text that was read had two parts, but writing emits all three fields, with 0 for the
    // missing one.
    EXPECT_EQ(ConfigUtil::KeyDataToText(record), "a#5#0");
    EXPECT_EQ(record.GetTableStringData(Type::subValue), "a$5$0");
    EXPECT_EQ(record.GetString(-1), "");
    // Indexes outside the parts that were read give empty text, below zero as well as past the
    // end.
    EXPECT_EQ(record.GetString(2), "");
    EXPECT_FALSE(record.HasData(2));
    EXPECT_TRUE(record.HasData(1));

    auto pair = ConfigUtil::ParserToKeyData<IntStringData>("x#door");
    EXPECT_EQ(pair.key, 0);
    EXPECT_EQ(pair.value, "door");
    auto sub = ConfigUtil::ParserToKeyData<KeyValueData>("k$v#w", Type::subValue);
    // With subValue the text is split at $ alone, so "v#w" remains one value.
    EXPECT_EQ(sub.value, "v#w");
    EXPECT_EQ(sub.ToTextValue({"p", "q"}), "p$q");
    EXPECT_EQ(ConfigUtil::ParserToKeyData<KeyCountData>(Strings{"c", "3"}).count, 3);
}

// A record that keeps nothing of its own writes back the text it was read from.
class RawData : public BaseKeyData {
protected:
    // With no fields written, the write-back falls back to the source text, unchanged even in its
    // separators.
    void OnRead() override {}
    void OnWrite() const override {}
};

// A record holding a list of other records, and a write made outside a write-back.
class BundleData : public BaseKeyData {
public:
    std::string name;
    float weight = 0;
    std::vector<KeyCountData> parts;
    void StrayWrite() const { WriteData("stray"); }

protected:
    // Positions 0, 1 and 2 here must match the order of the writes in OnWrite, or a round trip
    // would swap fields.
    void OnRead() override {
        name = GetString(0);
        weight = GetFloat(1);
        parts = ConfigUtil::ParserToKeyDatas<KeyCountData>(GetString(2));
    }
    void OnWrite() const override {
        WriteData(name);
        WriteData(weight);
        WriteData(parts);
    }
};

TEST(KeyData, WriteBackCollectsOnlyDuringOnWrite) {
    EXPECT_EQ(ConfigUtil::ParserToKeyData<RawData>("any#thing;").GetTableStringData(), "any#thing;");

    // Splitting at $ gives "box", "1.5" and "a#2;b#3"; the last part is then a list of its own.
    // The outer separator has to differ from # for this nesting to work.
    auto bundle = ConfigUtil::ParserToKeyData<BundleData>("box$1.5$a#2;b#3", Type::subValue);
    EXPECT_EQ(bundle.weight, 1.5f);
    bundle.StrayWrite();  // before any write-back: nothing is kept
    // Changing a field after reading shows that the text is rebuilt from the fields and not taken
    // from the source.
    bundle.parts.pop_back();
    EXPECT_EQ(bundle.GetTableStringData(Type::subValue), "box$1.5$a#2;");
    bundle.StrayWrite();  // between write-backs: dropped when the next one starts
    EXPECT_EQ(bundle.GetTableStringData(Type::subValue), "box$1.5$a#2;");
}

TEST(ConfigUtil, DropdownListsOfTextsAndEnums) {
    using Pop = std::vector<PopUpDataCollection>;
    // This list uses the index as the stored value, the next one the text itself. The enum lists
    // store either the name or the number, and the latter shows both, as in "4(Iron)".
    EXPECT_EQ(ConfigUtil::GetConfigDropdownList(Strings{"x", "y"}), (Pop{{"0", "x"}, {"1", "y"}}));
    EXPECT_EQ(ConfigUtil::GetStringDropdownList(Strings{"x"}), (Pop{{"x", "x"}}));
    EXPECT_EQ(ConfigUtil::GetStringEnumDropdownList<DoorKind>(), (Pop{{"Wood", "Wood"}, {"Iron", "Iron"}}));
    EXPECT_EQ(ConfigUtil::GetIntEnumDropdownList<DoorKind>(), (Pop{{"1", "1(Wood)"}, {"4", "4(Iron)"}}));
    EXPECT_EQ(ConfigUtil::LevelDropDownItems(), (Pop{{"", ""}}));

    CSV csv("t", "id,kind\n1,Iron\n2,Glass");
    CSVLine line(csv.GetLineText(1));
    EXPECT_EQ(line.GetStringEnum<DoorKind>("kind"), DoorKind::Iron);
    line.SetData(csv.GetLineText(2));
    // "Glass" is no entry of the enum, so the default passed in is returned.
    EXPECT_EQ(line.GetStringEnum("kind", DoorKind::Wood), DoorKind::Wood);
}

}  // namespace
}  // namespace kesh
