#pragma once
// The game's tables a table editor may change, by the file name under Resources/Config. A table
// added to the game is one more row here; the editing tool and the write-back test read this list.

#include <memory>
#include <string>
#include <vector>

#include "framework/tables/CSVConfig.h"

namespace kesh {

struct EditableTable {
    // The file name without folder and extension ("diary").
    std::string name;
    // A new table object of that file, not yet loaded.
    std::unique_ptr<IConfig> (*make)();
};

const std::vector<EditableTable>& EditableTables();
// The row of a file name, or null.
const EditableTable* FindEditableTable(const std::string& name);

}  // namespace kesh
