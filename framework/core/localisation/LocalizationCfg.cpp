/*
 * Loads one language's text rows, answers lookups by id and prepares views of the same rows for
 * the editor. Each CSV line becomes a record keyed by its id. The editor's selection list is built
 * from those records on demand and cached until the parser resets.
 */
#include "framework/core/localisation/LocalizationCfg.h"

#include <algorithm>
#include <cctype>

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/localisation/richtags/RichTagManager.h"
#include "framework/core/localisation/richtags/RichTagSettings.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII text can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The text without line-break characters and without its rich-text tag pairs.
std::string PlainLabelText(std::string_view text) {
    std::string flat;
    for (char c : text)
        if (c != '\n' && c != '\r') flat += c;  // the parser keeps a quoted line break as "\r\n"
    return KeshTool::RemoveRichTags(flat);
}

// Counts characters, not bytes: a cut never splits a UTF-8 sequence.
std::string CutCharacters(const std::string& text, int maxChar) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the bit form 10xxxxxx and are not counted. With a limit of 2,
        // "añb" reaches "b" at byte 3 with the count at 2 and becomes "añ...". A text of exactly
        // the limit is returned whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count == static_cast<size_t>(maxChar)) return text.substr(0, i) + "...";
        ++count;
    }
    return text;
}

}  // namespace

// Loading starts here and not in the base constructor, where virtual calls would not yet reach
// this class's overrides.
LocalizationCfg::LocalizationCfg(std::string path) : CSVConfig(std::move(path)) { Load(); }

std::optional<std::string> LocalizationCfg::GetText(std::string_view id) const {
    Record record = GetData(id);
    if (!record) return std::nullopt;
    return record->text;
}

LocalizeVO LocalizationCfg::OnDecodeCSVHandle(CSVLine& line, std::string& key) {
    LocalizeVO record;
    record.inited = true;
    record.id = line.GetString("id");
    record.text = line.GetString("text");
    record.note = line.GetString("note");
    key = record.id;
    return record;
}

void LocalizationCfg::OnParserResetHandle() {
    CSVConfig::OnParserResetHandle();
    // The list holds copies of ids and texts, so keeping it past a reset would show the old rows.
    _cacheSelectionList.reset();
}

void LocalizationCfg::OnProviderEditorItemHandle(ConfigEditorItem& item, const LocalizeVO& record) const {
    item.displayName = record.id + "(" + record.text + ")";
}

const std::vector<PopUpDataCollection>& LocalizationCfg::GetSelectionList(std::string_view filter, int maxChar) {
    if (_cacheSelectionList) return *_cacheSelectionList;
    // Callers get a reference into this cache, so it must not be used after a reset.
    auto& list = _cacheSelectionList.emplace();
    std::string lowerFilter(filter);  // the rows are lowered, the filter is taken as given
    for (const auto& [key, record] : Data().ItemList()) {
        // A row stays when either its text or its id contains the filter; an empty filter keeps
        // all rows.
        if (!lowerFilter.empty() && Lower(record->text).find(lowerFilter) == std::string::npos &&
            Lower(record->id).find(lowerFilter) == std::string::npos)
            continue;
        std::string label = record->id + "(" + PlainLabelText(record->text) + ")";
        // The limit covers the whole label, id and bracket included: "ok(Yes please)" cut to 6 is
        // "ok(Yes...".
        if (maxChar > 0) label = CutCharacters(label, maxChar);
        list.push_back({record->id, std::move(label)});
    }
    return list;
}

std::vector<std::pair<std::string, std::string>> LocalizationCfg::TextDropDownItems() {
    std::vector<std::pair<std::string, std::string>> items;
    for (const PopUpDataCollection& entry : LocalizationManager::PrimaryLocalizeCfg().GetSelectionList("", 0))
        items.emplace_back(entry.guiLabel, entry.stringValue);
    return items;
}

std::vector<LocalizeVO> LocalizationCfg::RichTagPreview() const {
    std::vector<LocalizeVO> preview;
    for (const auto& [key, record] : Data().ItemList()) {
        // The converted text goes into a copy, so the table's own records keep `richText`
        // unchanged.
        LocalizeVO copy = *record;
        copy.richText = RichTagManager::CovertText(copy.text);
        preview.push_back(std::move(copy));
    }
    return preview;
}

}  // namespace kesh
