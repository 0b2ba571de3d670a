#pragma once
// LanguageCfg: the language table "Config/language", one row per shipped language with the name
// of its text table ("id", "file", "displayName").

#include <string>
#include <vector>

#include "framework/core/localisation/LanguageId.h"
#include "framework/tables/CSVConfig.h"

namespace kesh {

// One row of the language table; `inited` is false only in the empty record of a failed lookup.
struct LanguageVO {
    bool inited = false;
    // The language's name as written in the table; also the row key.
    std::string id;
    // The text table's name, without folder.
    std::string file;
    std::string displayName;
    LanguageId languageId = LanguageId::None;
    KESH_TABLE_FIELDS(LanguageVO, TableField("id", &LanguageVO::id), TableField("file", &LanguageVO::file),
                      TableField("displayName", &LanguageVO::displayName))
};

class LanguageCfg : public CSVConfig<LanguageVO, LanguageCfg> {
public:
    LanguageCfg() : CSVConfig("Config/language") {}

    // The row keyed by the language's name (an undefined number by its decimal text), else the empty record.
    const LanguageVO& GetLanguageData(LanguageId language) const;
    bool HasLanguage(LanguageId language) const;
    // The first row in table order, else the empty record.
    const LanguageVO& GetFirstLanguage() const;
    // The first row's language, English for an empty table.
    LanguageId DefaultLanguage() const;

    // Editor: every language name except None.
    static std::vector<std::string> SelectionList();

    static const LanguageVO& Empty();

protected:
    LanguageVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const LanguageVO& record) const override;
};

}  // namespace kesh
