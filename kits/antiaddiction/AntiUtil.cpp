/*
 * Validates resident ID-card numbers by form, province, date and, for the long kind, check digit,
 * and reads a birthday and sex from them by position. The validators go from cheap tests to
 * dependent ones: digits are proven before parts are converted. The extracting methods do not call
 * the validators, so callers wanting a valid card must check first. The name checks decode UTF-8
 * and compare code points.
 */
#include "kits/antiaddiction/AntiUtil.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kits/antiaddiction/AntiAddictionSystem.h"

namespace kesh {

namespace {

// Two-digit codes parted by an x, so each begins at a multiple of three.
constexpr std::string_view Provinces =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

bool IsProvince(std::string_view code) {
    // Stepping by three compares whole codes only; the bound admits the last one, which has no x
    // after it.
    for (size_t i = 0; i + 2 <= Provinces.size(); i += 3)
        if (Provinces.substr(i, 2) == code) return true;
    return false;
}

// Digits only, at most 18 of them; false otherwise.
bool ReadNumber(std::string_view text, std::int64_t& value) {
    // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 18) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Expects digits only and checks nothing; callers test the text first and pass short pieces.
int Digits(std::string_view text) {
    int v = 0;
    for (char c : text) v = v * 10 + (c - '0');
    return v;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The code points of UTF-8 text; none when it is no valid UTF-8.
bool CodePoints(const std::string& text, std::vector<char32_t>& out) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte tell how many bytes follow; -1 marks a byte that
        // cannot begin a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) return false;
        // Keeps the payload bits of the first byte: five, four or three as the sequence grows.
        // Bytes E5 A5 B3 give 5, 0x25 and 0x33, which join to U+5973.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

bool IsIdeograph(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FBB; }

}  // namespace

bool AntiUtil::IsDate(int year, int month, int day) {
    static constexpr int daysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    // Century years are leap only when divisible by 400: February has 28 days in 1900 and 29 in
    // 2000.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= daysIn[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string AntiUtil::GetBrithdayFromIdCard(const std::string& id) {
    if (id.size() == 18) return id.substr(6, 4) + "-" + id.substr(10, 2) + "-" + id.substr(12, 2);
    if (id.size() == 15) return "19" + id.substr(6, 2) + "-" + id.substr(8, 2) + "-" + id.substr(10, 2);
    return "1900-01-01";
}

int AntiUtil::GetAge(const std::string& birthday) {
    std::tm today = AntiAddictionSystem::LocalNow();
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return AntiAddictionSystem::AgeOn(birthday, today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}

bool AntiUtil::CheckIDCard(const std::string& id) {
    if (id.size() == 18) return CheckIDCard18(id);
    if (id.size() == 15) return CheckIDCard15(id);
    return false;
}

bool AntiUtil::CheckIDCard18(const std::string& id) {
    if (id.size() != 18) return false;
    std::int64_t head = 0, whole = 0;
    // The lower bound, 10^16, rejects a leading zero in the seventeen digits.
    if (!ReadNumber(std::string_view(id).substr(0, 17), head) || head < 10'000'000'000'000'000) return false;
    // The first seventeen are known to be digits, so only the last character can be an x; zeroing
    // it lets one numeric test accept a digit or an x there.
    std::string zeroed = id;
    std::replace_if(
        zeroed.begin(), zeroed.end(), [](char c) { return c == 'x' || c == 'X'; }, '0');
    if (!ReadNumber(zeroed, whole)) return false;
    if (!IsProvince(std::string_view(id).substr(0, 2))) return false;
    if (!IsDate(Digits(id.substr(6, 4)), Digits(id.substr(10, 2)), Digits(id.substr(12, 2)))) return false;
    static constexpr int weights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char checks[] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += weights[i] * (id[i] - '0');
    char last = id[17] == 'X' ? 'x' : id[17];
    // The weighted sum's remainder by 11 selects the expected character: a sum of 167 leaves 2,
    // which selects 'x'. A capital X was lowered above to match the table.
    return checks[sum % 11] == last;
}

bool AntiUtil::CheckIDCard15(const std::string& id) {
    if (id.size() != 15) return false;
    std::int64_t value = 0;
    // Fifteen digits, the first not zero; this form has no check digit.
    if (!ReadNumber(id, value) || value < 100'000'000'000'000) return false;
    if (!IsProvince(std::string_view(id).substr(0, 2))) return false;
    return IsDate(1900 + Digits(id.substr(6, 2)), Digits(id.substr(8, 2)), Digits(id.substr(10, 2)));
}

std::string AntiUtil::GetSexFromIdCard(const std::string& id) {
    // The three sequence digits sit at a different offset in each form; "002" is even and gives
    // "女".
    std::string sequence = id.size() == 18 ? id.substr(14, 3) : id.size() == 15 ? id.substr(12, 3) : std::string();
    if (sequence.empty() || !AllDigits(sequence)) return "";
    return Digits(sequence) % 2 == 0 ? "女" : "男";
}

bool AntiUtil::IsChineseName(const std::string& text) {
    std::vector<char32_t> cps;
    // Counts code points, not bytes, and invalid UTF-8 fails outright.
    if (!CodePoints(text, cps) || cps.size() < 2) return false;
    return std::all_of(cps.begin(), cps.end(), IsIdeograph);
}

bool AntiUtil::ContainChinese(const std::string& text) {
    std::vector<char32_t> cps;
    // The result is ignored, so ideographs decoded before an invalid byte still count.
    CodePoints(text, cps);
    return std::any_of(cps.begin(), cps.end(), IsIdeograph);
}

}  // namespace kesh
