/*
 * Cuts cell text into strings, numbers and vectors, joins values back into text, and fills editor
 * drop-down lists from tables or texts. The list parsers share one Split, which either keeps empty
 * parts, so that a value's position means something, or drops them. ToInt and ToFloat turn a
 * failed parse into zero, so one bad number does not stop a list from being read. Nothing here
 * keeps state between calls.
 */
#include "framework/tables/ConfigUtil.h"

#include <charconv>

#include "framework/tables/CSVConfig.h"

namespace kesh {

namespace {
std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Drops a leading '+' that stands before a number; from_chars takes only '-'.
bool StripPlus(std::string_view& text) {
    // Text without a '+' passes unchanged. After one, the rest may not begin with a sign: "+5"
    // becomes "5", while "+", "+-5" and "++5" are refused.
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return !text.empty() && text.front() != '-' && text.front() != '+';
}

// With empty parts kept there is one part more than there are separators: "a##b" gives "a", "" and
// "b", and the empty text gives one empty part. Without them, "a;;b;" gives just "a" and "b".
std::vector<std::string> Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        std::string_view part =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (keepEmpty || !part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}
}  // namespace

std::optional<int> ConfigUtil::TryParseInt(std::string_view text) {
    text = Trim(text);
    if (!StripPlus(text) || text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end as well as the error refuses trailing text such as "12abc". A number too
    // large for an int is an error too, so it is refused, not clamped.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// from_chars ignores the locale, so the decimal point is '.' everywhere; exponents as in "1e3" are
// read too.
std::optional<float> ConfigUtil::TryParseFloat(std::string_view text) {
    text = Trim(text);
    if (!StripPlus(text) || text.empty()) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> ConfigUtil::ParserValueList(std::string_view text) {
    // Split would make one empty value of the empty text; here an empty cell means no values.
    if (text.empty()) return {};
    return Split(text, '#', true);
}

// Unlike the '#' list, the empty text gives one empty value here.
std::vector<std::string> ConfigUtil::ParserSubValueList(std::string_view text) { return Split(text, '$', true); }

std::vector<std::string> ConfigUtil::ParserValueList(std::string_view text, ParserType type) {
    switch (type) {
        case ParserType::normal: return ParserValueList(text);
        case ParserType::subValue: return ParserSubValueList(text);
    }
    return {};
}

std::vector<std::string> ConfigUtil::Parser2Array(std::string_view text) { return Split(text, ';', false); }

// An element that is no number becomes 0 and keeps its place, while an empty one is dropped:
// "1;x;;3" gives 1, 0, 3.
std::vector<int> ConfigUtil::Parser2IntList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : Parser2Array(text)) numbers.push_back(ToInt(part));
    return numbers;
}

// At least two values are needed: "1#2" gets 0 as its third component, "1" gives a default
// Vector3, and values past the third are ignored.
Vector3 ConfigUtil::Parser2Vector3(std::string_view text) {
    std::vector<std::string> values = ParserValueList(text);
    if (values.size() < 2) return {};
    return {ToFloat(values[0]), ToFloat(values[1]), values.size() > 2 ? ToFloat(values[2]) : 0.0f};
}

int ConfigUtil::ToInt(std::string_view text) { return TryParseInt(text).value_or(0); }
float ConfigUtil::ToFloat(std::string_view text) { return TryParseFloat(text).value_or(0.0f); }

// The text is not trimmed here, so " 0" counts as true, as does "00".
bool ConfigUtil::ToBool(std::string_view text) {
    return !(text.empty() || text == "0" || EqualsIgnoreCase(text, "false"));
}

std::string_view ConfigUtil::ValueSeparator(ParserType type) {
    switch (type) {
        case ParserType::normal: return "#";
        case ParserType::subValue: return "$";
    }
    return {};
}

std::string_view ConfigUtil::ListSeparator(ParserType type) {
    switch (type) {
        case ParserType::normal: return ";";
        case ParserType::subValue: return "$";
    }
    return {};
}

std::string ConfigUtil::Join(const std::vector<std::string>& values, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += separator;
        text += values[i];
    }
    return text;
}

std::string ConfigUtil::ValueListToText(const std::vector<std::string>& values) { return Join(values, "#"); }
std::string ConfigUtil::SubValueListToText(const std::vector<std::string>& values) { return Join(values, "$"); }

std::string ConfigUtil::ValueListToText(const std::vector<std::string>& values, ParserType type) {
    std::string_view separator = ValueSeparator(type);
    // An unknown type has no separator; the result is then empty rather than the values run
    // together.
    return separator.empty() ? std::string() : Join(values, separator);
}

std::string ConfigUtil::Array2Text(const std::vector<std::string>& values) { return Join(values, ";"); }

std::string ConfigUtil::KeyDataToText(const BaseKeyData& record, ParserType type) {
    return record.GetTableStringData(type);
}

std::string ConfigUtil::ElementText(const BaseKeyData& record) { return record.GetTableStringData(ParserType::normal); }

std::vector<PopUpDataCollection> ConfigUtil::GetConfigDropdownItems(const IConfig* table) {
    // The entry with the empty value comes first even without a table, so the list is never empty.
    std::vector<PopUpDataCollection> list{{"", "None"}};
    if (!table) return list;
    for (const auto& item : table->EditorItems()) list.push_back({item->IdValue(), item->displayName});
    return list;
}

std::vector<PopUpDataCollection> ConfigUtil::GetConfigDropdownList(const IConfig* table) {
    std::vector<PopUpDataCollection> list;
    if (!table) return list;
    for (const auto& item : table->EditorItems()) list.push_back({item->IdValue(), item->displayName});
    return list;
}

// The value is the position in the list, from 0, so it fits only the same texts in the same order.
std::vector<PopUpDataCollection> ConfigUtil::GetConfigDropdownList(const std::vector<std::string>& texts) {
    std::vector<PopUpDataCollection> list;
    for (size_t i = 0; i < texts.size(); ++i) list.push_back({std::to_string(i), texts[i]});
    return list;
}

std::vector<PopUpDataCollection> ConfigUtil::GetStringDropdownList(const std::vector<std::string>& texts) {
    std::vector<PopUpDataCollection> list;
    for (const std::string& text : texts) list.push_back({text, text});
    return list;
}

std::vector<PopUpDataCollection> ConfigUtil::LevelDropDownItems() { return {{"", ""}}; }

}  // namespace kesh
