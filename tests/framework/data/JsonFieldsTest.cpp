#include "framework/data/JsonFields.h"

#include <gtest/gtest.h>

namespace {

using Keshgame::JsonFields;
using Keshgame::JsonRule;
using nlohmann::json;

struct Slot {
    int n = -1;
    KESH_JSON_FIELDS(Slot, n)
};

// Defaults other than zero, so a kept default shows.
struct Sample {
    bool flag = true;
    int count = 7;
    double ratio = 0.5;
    std::string name = "none";
    std::optional<std::string> note;
    Slot slot;
    std::vector<int> numbers{9};
    std::vector<Slot> slots;
    KESH_JSON_FIELDS(Sample, flag, count, ratio, name, note, slot, numbers, slots)
};

std::vector<int> Ns(const std::vector<Slot>& slots) {
    std::vector<int> out;
    for (const Slot& s : slots) out.push_back(s.n);
    return out;
}

TEST(JsonFields, LenientReadingKeepsTheDefaultOfMissingNullAndMistypedMembers) {
    struct Case {
        const char* text;
        bool flag;
        int count;
        std::string name;
        std::optional<std::string> note;
        int slot;
        std::vector<int> numbers, slots;
    };
    const std::vector<Case> cases = {
        {R"({})", true, 7, "none", std::nullopt, -1, {9}, {}},
        {R"([1, 2])", true, 7, "none", std::nullopt, -1, {9}, {}},
        {R"({"flag": false, "count": 3, "name": "ann", "note": "hi", "slot": {"n": 4}, "numbers": [1, 2], "slots": [{"n": 5}]})",
         false,
         3,
         "ann",
         "hi",
         4,
         {1, 2},
         {5}},
        {R"({"flag": null, "count": null, "name": null, "note": null, "slot": null, "numbers": null, "slots": null})",
         true,
         7,
         "none",
         std::nullopt,
         -1,
         {9},
         {}},
        // Another kind: a flag as a number, a number as text or as a flag, text as a number.
        {R"({"flag": 1, "count": "3", "name": 5, "slot": 4, "numbers": {"a": 1}, "slots": "x"})",
         true,
         7,
         "none",
         std::nullopt,
         -1,
         {9},
         {}},
        {R"({"count": true})", true, 7, "none", std::nullopt, -1, {9}, {}},
        // A fraction is cut to the whole number; items of another kind leave a list of values
        // but a list of records keeps a record of defaults in their place.
        {R"({"count": 2.9, "numbers": [1, "2", null, 3], "slots": [{"n": 1}, 7, {"n": "x"}]})",
         true,
         2,
         "none",
         std::nullopt,
         -1,
         {1, 3},
         {1, -1, -1}},
        // An optional text takes any value as its JSON text.
        {R"({"note": 12})", true, 7, "none", "12", -1, {9}, {}},
        {R"({"note": {"a": [1]}})", true, 7, "none", R"({"a":[1]})", -1, {9}, {}},
    };
    for (const Case& c : cases) {
        Sample s;
        JsonFields::Read(json::parse(c.text), s);
        EXPECT_EQ(s.flag, c.flag) << c.text;
        EXPECT_EQ(s.count, c.count) << c.text;
        EXPECT_EQ(s.name, c.name) << c.text;
        EXPECT_EQ(s.note, c.note) << c.text;
        EXPECT_EQ(s.slot.n, c.slot) << c.text;
        EXPECT_EQ(s.numbers, c.numbers) << c.text;
        EXPECT_EQ(Ns(s.slots), c.slots) << c.text;
        // nlohmann json's own reading of a listed record is the lenient one.
        Sample got = json::parse(c.text).get<Sample>();
        EXPECT_EQ(got.count, c.count) << c.text;
        EXPECT_EQ(Ns(got.slots), c.slots) << c.text;
    }
}

TEST(JsonFields, StrictReadingThrowsOnAMemberOfAnotherKind) {
    for (const char* text : {R"({"flag": 1})", R"({"count": "3"})", R"({"name": 5})", R"({"numbers": [1, "2"]})",
                             R"({"slots": [{"n": "x"}]})", R"({"slot": {"n": [1]}})"}) {
        Sample s;
        EXPECT_THROW(JsonFields::Read<JsonRule::Strict>(json::parse(text), s), json::exception) << text;
    }

    // What the lenient rule also keeps or takes stays so: absent and null members, records that
    // are no objects, lists that are no arrays, optional text of any kind.
    Sample s;
    JsonFields::Read<JsonRule::Strict>(
        json::parse(R"({"flag": null, "count": 3, "note": 5, "slot": "x", "numbers": {"a": 1}, "slots": [4, {"n": 2}]})"), s);
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.name, "none");
    EXPECT_EQ(s.note, "5");
    EXPECT_EQ(s.slot.n, -1);
    EXPECT_EQ(s.numbers, std::vector<int>{9});
    EXPECT_EQ(Ns(s.slots), (std::vector<int>{-1, 2}));
}

TEST(JsonFields, WritesEveryMemberUnderItsKeyInListOrderAndReadsItBack) {
    Sample s;
    s.flag = false;
    s.count = 3;
    s.name = "ann";
    s.slot.n = 4;
    s.numbers = {1, 2};
    s.slots = {Slot{5}, Slot{6}};
    nlohmann::ordered_json ordered;
    JsonFields::Write(ordered, s);
    EXPECT_EQ(ordered.dump(),
              R"({"flag":false,"count":3,"ratio":0.5,"name":"ann","note":null,"slot":{"n":4},"numbers":[1,2],"slots":[{"n":5},{"n":6}]})");

    s.note = "hi";
    json out;
    JsonFields::Write(out, s);
    Sample back;
    JsonFields::Read<JsonRule::Strict>(out, back);
    EXPECT_EQ(back.note, "hi");
    EXPECT_EQ(back.name, "ann");
    EXPECT_EQ(back.slot.n, 4);
    EXPECT_EQ(Ns(back.slots), (std::vector<int>{5, 6}));

    // Written into an object that holds other members, which stay.
    json more = {{"other", 1}};
    JsonFields::Write(more, Slot{2});
    EXPECT_EQ(more, (json{{"other", 1}, {"n", 2}}));
}

TEST(JsonFields, ReadMemberTakesOneMemberUnderAKeyOfItsOwn) {
    const json j = json::parse(R"({"the-count": 4, "text": 5})");
    int count = 0;
    std::string text = "kept";
    JsonFields::ReadMember(j, "the-count", count);
    JsonFields::ReadMember(j, "text", text);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(text, "kept");
    EXPECT_THROW(JsonFields::ReadMember<JsonRule::Strict>(j, "text", text), json::exception);
}

}  // namespace
