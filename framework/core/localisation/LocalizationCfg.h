#pragma once
// LocalizationCfg: one language's text table ("id", "text", "note"), keyed by localisation id.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/tables/CSVConfig.h"

namespace kesh {

// One row of a text table; `inited` is false only in an empty record.
struct LocalizeVO {
    bool inited = false;
    std::string id;
    // The authors' note; never shown.
    std::string note;
    std::string text;
    // Filled only by the editor preview: `text` through the rich-tag rules.
    std::string richText;
    KESH_TABLE_FIELDS(LocalizeVO, TableField("id", &LocalizeVO::id), TableField("text", &LocalizeVO::text),
                      TableField("note", &LocalizeVO::note))
};

class LocalizationCfg : public CSVConfig<LocalizeVO> {
public:
    // An empty table bound to no file.
    LocalizationCfg() = default;
    // Loads the table at the path.
    explicit LocalizationCfg(std::string path);

    // The text of the id; absent (not empty) when the table has no row for it.
    std::optional<std::string> GetText(std::string_view id) const;

    // Editor: the id list, built on the first call and kept until the next reset whatever filter
    // and length later calls pass. A label is "id(text)" with line breaks and rich-text tags
    // removed, cut to maxChar characters and "..." when maxChar > 0.
    const std::vector<PopUpDataCollection>& GetSelectionList(std::string_view filter, int maxChar);
    // Editor: the primary table's list, unfiltered and uncut, as (label, value) items.
    static std::vector<std::pair<std::string, std::string>> TextDropDownItems();
    // Editor preview: copies of the records with `richText` set to the text through the rich-tag rules.
    std::vector<LocalizeVO> RichTagPreview() const;

protected:
    LocalizeVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnParserResetHandle() override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const LocalizeVO& record) const override;

private:
    std::optional<std::vector<PopUpDataCollection>> _cacheSelectionList;
};

}  // namespace kesh
