/*
 * Lets one edited record answer questions about its table and track its own changes. Names and
 * cells are fetched through CsvConfig on demand, and an item without a table gives empty results
 * or a null clone. Changes raise a flag that EndChangeCheck reads and clears.
 */
#include "framework/tables/ConfigEditorItem.h"

#include <regex>

#include "framework/tables/CSVConfig.h"

namespace kesh {

std::string ConfigEditorItem::FileName() const { return CsvConfig ? CsvConfig->FileName() : std::string(); }

std::string ConfigEditorItem::ConfigName() const {
    std::string name = FileName();
    constexpr std::string_view folder = "Config/";
    if (name.starts_with(folder)) name.erase(0, folder.size());
    return name;
}

std::string ConfigEditorItem::IdName() const { return CsvConfig ? CsvConfig->IdName() : std::string(); }

std::string ConfigEditorItem::IdValue() const {
    TableData cells = GetTableData();
    auto it = cells.find(IdName());
    return it == cells.end() ? std::string() : it->second;
}

// For the file "Config/diary" and the label "<b>Day 1</b>" the path is "/diary/Day 1". The lazy
// pattern stops at the nearest ">", so text between two tags is kept.
std::string ConfigEditorItem::GetTreePath() const {
    std::string path = FileName();
    if (path.starts_with("Config")) path.erase(0, 6);
    static const std::regex tag("<(.*?)>");
    return path + "/" + std::regex_replace(displayName, tag, "");
}

void ConfigEditorItem::ModifyState(ConfigEditorItemState state) {
    // Setting the same state again must not lose a pending change flag.
    if (state == _modifyState) return;
    _modifyState = state;
    isValueChanged = false;
}

bool ConfigEditorItem::EndChangeCheck() {
    bool changed = isValueChanged;
    isValueChanged = false;
    return changed;
}

TableData ConfigEditorItem::GetTableData() const { return CsvConfig ? CsvConfig->GetTableData(*this) : TableData(); }

std::shared_ptr<ConfigEditorItem> ConfigEditorItem::Clone() const {
    if (!CsvConfig) return nullptr;
    std::shared_ptr<ConfigEditorItem> copy = CsvConfig->Clone(*this);
    if (copy) copy->treePath = copy->GetTreePath();
    return copy;
}

void ConfigEditorItem::OnValueChanged() {
    OnValueChangedHandle();
    // Raised before the callback, so a listener that calls EndChangeCheck sees this change.
    isValueChanged = true;
    if (OnValueChangedAction) OnValueChangedAction(*this);
}

}  // namespace kesh
