/*
 * Converts between LanguageId values and text and looks up the language table's rows. Decoding
 * keys a row by its id cell as written, while lookups rebuild the key from the language's name, so
 * the cell must hold that exact name. Lookups that find no row return one shared empty record.
 */
#include "framework/core/localisation/LanguageCfg.h"

#include <charconv>

namespace kesh {

bool IsLanguageIdValue(long long value) {
    // The registered entries decide, so a new enumerator must be added to them as well.
    for (const auto& [name, number] : EnumNames<LanguageId>::Entries())
        if (number == value) return true;
    return false;
}

std::string LanguageIdName(LanguageId id) {
    for (const auto& [name, number] : EnumNames<LanguageId>::Entries())
        if (number == static_cast<long long>(id)) return name;
    // ParseLanguageId reads this text back: 40 gives "40", which parses to 40 again.
    return std::to_string(static_cast<int>(id));
}

std::optional<LanguageId> ParseLanguageId(std::string_view text) {
    for (const auto& [name, number] : EnumNames<LanguageId>::Entries())
        if (name == text) return static_cast<LanguageId>(number);
    int number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be a number that fits an int: "10x" stops before the end, and a number
    // too large sets the error code.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return static_cast<LanguageId>(number);
}

const LanguageVO& LanguageCfg::Empty() {
    // Static, so the returned reference stays valid after the call.
    static const LanguageVO empty;
    return empty;
}

LanguageVO LanguageCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    LanguageVO record;
    record.inited = true;
    record.id = line.GetString("id");
    record.file = line.GetString("file");
    record.displayName = line.GetString("displayName");
    std::optional<LanguageId> parsed = ParseLanguageId(record.id);
    // A number without a name, such as 40, is logged here too, but its row is kept.
    if (!parsed || !IsLanguageIdValue(static_cast<long long>(*parsed))) Debug::LogError("语言id配置错误：" + record.id);
    // A cell naming no language at all cannot stand for one: the row is dropped.
    if (!parsed) return record;
    record.languageId = *parsed;
    key = record.id;
    return record;
}

void LanguageCfg::OnProviderEditorItemHandle(ConfigEditorItem& item, const LanguageVO& record) const {
    item.displayName = record.id + "(" + record.file + ")";
}

const LanguageVO& LanguageCfg::GetLanguageData(LanguageId language) const {
    Record record = GetData(LanguageIdName(language));
    return record ? *record : Empty();
}

bool LanguageCfg::HasLanguage(LanguageId language) const { return HasData(LanguageIdName(language)); }

const LanguageVO& LanguageCfg::GetFirstLanguage() const {
    const auto& items = Data().ItemList();
    return items.empty() ? Empty() : *items.front().second;
}

// Row order decides: moving another language to the top of the table changes the default.
LanguageId LanguageCfg::DefaultLanguage() const {
    const auto& items = Data().ItemList();
    return items.empty() ? LanguageId::English : items.front().second->languageId;
}

std::vector<std::string> LanguageCfg::SelectionList() {
    std::vector<std::string> names;
    for (const auto& [name, number] : EnumNames<LanguageId>::Entries())
        if (number != static_cast<long long>(LanguageId::None)) names.push_back(name);
    return names;
}

}  // namespace kesh
