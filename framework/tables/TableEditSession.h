#pragma once
// TableEditSession: edits one table the way a table editor does and writes it back as CSV text.
// Each row of the file is an item decoded by the table's own decoder; an edit changes the row's
// cells and decodes them again, so an item always holds what the game would read. Only the
// cells an edit touched, and the rows added or deleted, differ in the text written back.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/CSV.h"
#include "framework/tables/CSVConfig.h"
#include "framework/tables/ConfigEditorItem.h"

namespace kesh {

class TableEditSession {
public:
    // Loads the table from the CSV; one item per key of the file, in file order.
    TableEditSession(IConfig& table, CSV csv);

    // The items in the order they are written, deleted ones included (state Deleted).
    std::vector<std::shared_ptr<ConfigEditorItem>> Items() const;
    // The item of a row key that is not deleted, or null.
    std::shared_ptr<ConfigEditorItem> Find(std::string_view id) const;
    // The row's cells as they will be written.
    const TableData* Cells(std::string_view id) const;

    // Each returns false (or null) and says why for an unknown id or header, a taken id, or a
    // change of the key column itself.
    bool Set(std::string_view id, std::string_view header, std::string_view value, std::string* why = nullptr);
    // A copy of the row under a new id, written right after it.
    std::shared_ptr<ConfigEditorItem> Clone(std::string_view id, std::string_view newId, std::string* why = nullptr);
    // A default record under a new id, after the row `underId` (at the end when it is empty).
    std::shared_ptr<ConfigEditorItem> Create(std::string_view newId, std::string_view underId = {},
                                             std::string* why = nullptr);
    bool Delete(std::string_view id, std::string* why = nullptr);

    // The whole table as CSV text with the session's changes.
    std::string WriteBack() const;

private:
    struct Entry {
        std::string key;
        TableData cells;
        std::shared_ptr<ConfigEditorItem> item;
        std::set<std::string> changed;
    };

    Entry* Live(std::string_view id);
    const Entry* Live(std::string_view id) const;
    bool Refuse(std::string* why, std::string reason) const;
    // Why a new row cannot take the id (empty, a comment or type marker first, taken), or nothing.
    std::string NewIdFault(std::string_view id) const;
    // The entry's item takes the record decoded from its cells.
    void Decode(Entry& entry);
    std::string KeyHeader() const;

    IConfig& table;
    CSV csv;
    std::vector<Entry> entries;
};

}  // namespace kesh
