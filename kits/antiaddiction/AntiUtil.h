#pragma once
// AntiUtil: checks of resident ID-card numbers (18 and 15 characters), the birthday and sex they
// carry, ages from a birthday, and checks of Chinese names.

#include <string>

namespace kesh {

class AntiUtil {
public:
    // "yyyy-MM-dd" from an 18-character number; a 15-character number gives its two-digit year
    // read as 19yy; any other length "1900-01-01". The digits are not checked here.
    static std::string GetBrithdayFromIdCard(const std::string& id);
    // Whole years from `birthday` ("yyyy-MM-dd") to today on the kit's local clock; -1 when it is
    // no date.
    static int GetAge(const std::string& birthday);
    static bool IsBeyondAge(const std::string& birthday, int age) { return GetAge(birthday) >= age; }

    static bool CheckIDCard(const std::string& id);
    static bool CheckIDCard18(const std::string& id);
    static bool CheckIDCard15(const std::string& id);
    // "女" for an even sequence number, "男" for an odd one; empty for other lengths.
    static std::string GetSexFromIdCard(const std::string& id);

    // At least two characters, each a CJK ideograph (U+4E00 to U+9FBB).
    static bool IsChineseName(const std::string& text);
    static bool ContainChinese(const std::string& text);
    static float MinutesToHour(int minutes) { return static_cast<float>(minutes) / 60.0f; }

    // Whether the parts name a day of the calendar.
    static bool IsDate(int year, int month, int day);
};

}  // namespace kesh
