/*
 * Checks the helpers that read identity numbers, names and ages. The identity tests use tables
 * that pair each number with its validity and the birthday cut from it, since the two are worked
 * out separately. The age test replaces the kit's clock, so its results do not depend on the day
 * it runs.
 */
#include "kits/antiaddiction/AntiUtil.h"

#include <gtest/gtest.h>

#include "kits/antiaddiction/AntiAddictionSystem.h"

namespace {

using kesh::AntiAddictionSystem;
using kesh::AntiUtil;

TEST(AntiUtil, IdNumbersAndTheirBirthdays) {
    // The birthday is cut from the digits without checking them, so an invalid number can give
    // month 13. Any other length gives 1900-01-01. Numbers of 15 digits have a two-digit year,
    // read as 19xx, and no check character. For 110101201006150017 the weighted sum is 126, which
    // leaves 5 when divided by 11 and calls for a final 7.
    struct Case {
        const char* id;
        bool valid;
        const char* birthday;
    } cases[] = {
        {"11010519491231002x", true, "1949-12-31"},
        {"11010519491231002X", true, "1949-12-31"},  // the check character in upper case
        {"110101201006150017", true, "2010-06-15"},
        {"110101201006150018", false, "2010-06-15"},  // wrong check character
        {"990101201006150017", false, "2010-06-15"},  // no such province
        {"110101201013150017", false, "2010-13-15"},  // no such month
        {"1101012010061500a7", false, "2010-06-15"},
        {"010101201006150017", false, "2010-06-15"},  // below 10^16
        {"11010120100615001", false, "1900-01-01"},   // 17 characters
        {"", false, "1900-01-01"},
        {"110101800615123", true, "1980-06-15"},
        {"110101801315123", false, "1980-13-15"},
        {"11010180061512x", false, "1980-06-15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AntiUtil::CheckIDCard(c.id), c.valid) << c.id;
        EXPECT_EQ(AntiUtil::GetBrithdayFromIdCard(c.id), c.birthday) << c.id;
    }
    // Each of the two checks accepts its own length alone; CheckIDCard takes either.
    EXPECT_FALSE(AntiUtil::CheckIDCard18("110101800615123"));
    EXPECT_FALSE(AntiUtil::CheckIDCard15("110101201006150017"));
    // A leap day only in a leap year.
    EXPECT_TRUE(AntiUtil::CheckIDCard("110105200802290011"));
    EXPECT_FALSE(AntiUtil::IsDate(2010, 2, 29));
    // 2000 divides by 400 and is a leap year. 1900 divides by 100 but not by 400 and is not.
    EXPECT_TRUE(AntiUtil::IsDate(2000, 2, 29));
    EXPECT_FALSE(AntiUtil::IsDate(1900, 2, 29));
}

TEST(AntiUtil, SexNamesAndHours) {
    // An odd digit means male: the 17th of 18 digits, or the last of 15. Other lengths give an
    // empty text.
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("110101201006150017"), "男");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("110101201006150029"), "女");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("110101800615124"), "女");
    EXPECT_EQ(AntiUtil::GetSexFromIdCard("11010120100615001"), "");
    // A name needs at least two characters, all of them Chinese. The last row is a three-byte
    // character cut after two bytes, which counts as none.
    struct Name {
        const char* text;
        bool name, contains;
    } names[] = {{"张三", true, true},  {"张", false, true},    {"张a", false, true},      {"", false, false},
                 {"abc", false, false}, {"欧阳龻", true, true}, {"\xe5\xbc", false, false}};
    for (const Name& n : names) {
        EXPECT_EQ(AntiUtil::IsChineseName(n.text), n.name) << n.text;
        EXPECT_EQ(AntiUtil::ContainChinese(n.text), n.contains) << n.text;
    }
    EXPECT_FLOAT_EQ(AntiUtil::MinutesToHour(90), 1.5f);
}

TEST(AntiUtil, AgeOnTheDayBeforeAndOnTheBirthday) {
    struct Case {
        int y, m, d, age;
    } cases[] = {{2024, 6, 14, 17}, {2024, 6, 15, 18}, {2024, 12, 31, 18}};
    for (const Case& c : cases) {
        AntiAddictionSystem::localClock() = [c] {
            std::tm t{};
            // std::tm counts years from 1900 and months from 0.
            t.tm_year = c.y - 1900;
            t.tm_mon = c.m - 1;
            t.tm_mday = c.d;
            return t;
        };
        EXPECT_EQ(AntiUtil::GetAge("2006-06-15"), c.age) << c.m << "-" << c.d;
        EXPECT_EQ(AntiUtil::IsBeyondAge("2006-06-15", 18), c.age >= 18);
    }
    EXPECT_EQ(AntiUtil::GetAge("no date"), -1);
    // The clock is shared by the whole program, so it is put back for the tests that run later.
    AntiAddictionSystem::localClock() = nullptr;
}

}  // namespace
