#pragma once
// ConfigEditorItem: one record of a table as a table editor holds it: a copy of the record, its
// label, the table it belongs to and what the editor did with it (changed, added, deleted).

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace kesh {

class IConfig;

// Column to cell text: a record as a table row.
using TableData = std::map<std::string, std::string>;

enum class ConfigEditorItemState { None = 0, Modified = 1, Deleted = 2, Added = 3 };

class ConfigEditorItem {
public:
    ConfigEditorItem() = default;
    ConfigEditorItem(const ConfigEditorItem&) = default;
    ConfigEditorItem& operator=(const ConfigEditorItem&) = default;
    virtual ~ConfigEditorItem() = default;

    // The record, as std::shared_ptr<T> of the table's record type.
    std::any data;
    std::string displayName;
    const IConfig* CsvConfig = nullptr;
    std::string treePath;
    std::function<void(ConfigEditorItem&)> OnValueChangedAction;
    bool isValueChanged = false;

    // The record, or null when the item holds none of type T.
    template <class T>
    std::shared_ptr<T> Record() const {
        const auto* held = std::any_cast<std::shared_ptr<T>>(&data);
        return held ? *held : nullptr;
    }

    // The table's path ("Config/diary"), the same without "Config/", its first header; the
    // empty text without a table.
    std::string FileName() const;
    std::string ConfigName() const;
    std::string IdName() const;
    // The record's cell under IdName.
    std::string IdValue() const;
    // "/" + the path without "Config" and its slash, "/", the label without its "<...>" tags:
    // "/diary/5(x)".
    std::string GetTreePath() const;

    // The item this one was cloned from (an added row goes after it).
    void InsertUnder(const std::shared_ptr<ConfigEditorItem>& item) { _underByItem = item; }
    void CleanInsertUnder() { _underByItem.reset(); }
    std::shared_ptr<ConfigEditorItem> GetInsertUnderItem() const { return _underByItem.lock(); }

    ConfigEditorItemState ModifyState() const { return _modifyState; }
    // A different state forgets the pending change.
    void ModifyState(ConfigEditorItemState state);
    // Whether the record changed since the last check; the check clears it.
    bool EndChangeCheck();

    TableData GetTableData() const;
    // A copy through the table, with its tree path; null without a table.
    std::shared_ptr<ConfigEditorItem> Clone() const;

    // After an edit of the record: the hook, then the change flag, then OnValueChangedAction.
    void OnValueChanged();

protected:
    virtual void OnValueChangedHandle() {}

private:
    ConfigEditorItemState _modifyState = ConfigEditorItemState::None;
    std::weak_ptr<ConfigEditorItem> _underByItem;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ConfigEditorItemState, "None", "Modified", "Deleted", "Added")
