/*
 * Holds an editing session over one CSV table and writes the edits back as text. Each entry pairs
 * a row's cells with the decoded item an editor shows; Set, Clone and Create change the cells
 * first and then decode them, so that the two agree. The item's ModifyState records what happened
 * to the row, and WriteBack replays these states onto the CSV held since construction. Lookups by
 * id go through Live, which passes over deleted rows. A refused edit changes nothing and gives its
 * reason through why, if that is set.
 */
#include "framework/tables/TableEditSession.h"

#include <algorithm>
#include <unordered_set>

#include "framework/tables/CSVWriteFile.h"

namespace kesh {

TableEditSession::TableEditSession(IConfig& table, CSV csv) : table(table), csv(std::move(csv)) {
    // The parameter csv was moved from in the initializer, so the body has to use the member. The
    // table is loaded before rows are decoded through it.
    this->table.LoadTable(this->csv);
    std::unordered_set<std::string> seen;
    for (const CSVRow& row : this->csv.LineDatas()) {
        if (!seen.insert(row.Key()).second) continue;
        // Every row of a key is written from the row kept under it.
        const CSVRow& kept = *this->csv.GetLineText(row.Key());
        Entry entry{row.Key(), {}, nullptr, {}};
        const std::vector<std::string>& headers = this->csv.Headers();
        for (size_t i = 0; i < headers.size() && i < kept.Cells().size(); ++i) entry.cells[headers[i]] = kept.Cells()[i];
        Decode(entry);
        entries.push_back(std::move(entry));
    }
}

std::string TableEditSession::KeyHeader() const { return table.Headers().empty() ? std::string() : table.Headers().front(); }

void TableEditSession::Decode(Entry& entry) {
    std::shared_ptr<ConfigEditorItem> decoded = table.DecodeTableData(entry.cells);
    if (!entry.item) {
        entry.item = decoded;
        return;
    }
    // The item object stays the same, so pointers handed out by Find or Items see the new record,
    // and its state and callback are kept.
    entry.item->data = decoded->data;
    entry.item->displayName = decoded->displayName;
    entry.item->treePath = decoded->treePath;
}

std::vector<std::shared_ptr<ConfigEditorItem>> TableEditSession::Items() const {
    std::vector<std::shared_ptr<ConfigEditorItem>> items;
    for (const Entry& entry : entries) items.push_back(entry.item);
    return items;
}

TableEditSession::Entry* TableEditSession::Live(std::string_view id) {
    return const_cast<Entry*>(static_cast<const TableEditSession*>(this)->Live(id));
}

// A deleted entry does not hold its id, so an id can occur twice, once deleted and once live. The
// pointer is good only until an entry is inserted or erased.
const TableEditSession::Entry* TableEditSession::Live(std::string_view id) const {
    for (const Entry& entry : entries)
        if (entry.key == id && entry.item->ModifyState() != ConfigEditorItemState::Deleted) return &entry;
    return nullptr;
}

std::shared_ptr<ConfigEditorItem> TableEditSession::Find(std::string_view id) const {
    const Entry* entry = Live(id);
    return entry ? entry->item : nullptr;
}

const TableData* TableEditSession::Cells(std::string_view id) const {
    const Entry* entry = Live(id);
    return entry ? &entry->cells : nullptr;
}

std::string TableEditSession::NewIdFault(std::string_view id) const {
    if (id.empty()) return "a row needs an id";
    if (id.starts_with('#') || id.starts_with('!')) return "an id may not begin with # or !";
    if (Live(id)) return "the id \"" + std::string(id) + "\" is taken";
    return {};
}

bool TableEditSession::Refuse(std::string* why, std::string reason) const {
    if (why) *why = std::move(reason);
    return false;
}

bool TableEditSession::Set(std::string_view id, std::string_view header, std::string_view value, std::string* why) {
    Entry* entry = Live(id);
    if (!entry) return Refuse(why, "no row " + std::string(id));
    const std::vector<std::string>& headers = table.Headers();
    if (header.empty() || header.starts_with('#') || std::find(headers.begin(), headers.end(), header) == headers.end())
        return Refuse(why, "no column " + std::string(header));
    if (header == KeyHeader()) return Refuse(why, "the key column is changed by cloning the row");
    entry->cells[std::string(header)] = std::string(value);
    entry->changed.insert(std::string(header));
    Decode(*entry);
    // An added row stays Added, since WriteBack writes it whole. The state is set before
    // OnValueChanged because the item forgets a pending change when its state changes.
    if (entry->item->ModifyState() == ConfigEditorItemState::None) entry->item->ModifyState(ConfigEditorItemState::Modified);
    entry->item->OnValueChanged();
    return true;
}

std::shared_ptr<ConfigEditorItem> TableEditSession::Clone(std::string_view id, std::string_view newId, std::string* why) {
    const Entry* source = Live(id);
    if (!source) {
        Refuse(why, "no row " + std::string(id));
        return nullptr;
    }
    if (std::string reason = NewIdFault(newId); !reason.empty()) {
        Refuse(why, std::move(reason));
        return nullptr;
    }
    // The copy starts from the source's cells as edited so far, then gets its own key and is
    // decoded again, so that its record carries the new id.
    Entry entry{std::string(newId), source->cells, source->item->Clone(), {}};
    entry.cells[KeyHeader()] = std::string(newId);
    Decode(entry);
    entry.item->ModifyState(ConfigEditorItemState::Added);
    entry.item->InsertUnder(source->item);
    // After the source and the copies made of it before.
    auto at = entries.begin() + (source - entries.data()) + 1;
    // Keeps copies in the order they were made: cloning 5 to 6 and then to 7 gives 5, 6, 7.
    // Without the loop it would be 5, 7, 6.
    while (at != entries.end() && at->item->ModifyState() == ConfigEditorItemState::Added &&
           at->item->GetInsertUnderItem() == source->item)
        ++at;
    return entries.insert(at, std::move(entry))->item;
}

std::shared_ptr<ConfigEditorItem> TableEditSession::Create(std::string_view newId, std::string_view underId,
                                                           std::string* why) {
    if (std::string reason = NewIdFault(newId); !reason.empty()) {
        Refuse(why, std::move(reason));
        return nullptr;
    }
    const Entry* under = underId.empty() ? nullptr : Live(underId);
    if (!underId.empty() && !under) {
        Refuse(why, "no row " + std::string(underId));
        return nullptr;
    }
    std::shared_ptr<ConfigEditorItem> fresh = table.Create();
    Entry entry{std::string(newId), table.GetTableData(*fresh), fresh, {}};
    entry.cells[KeyHeader()] = std::string(newId);
    Decode(entry);
    entry.item->ModifyState(ConfigEditorItemState::Added);
    auto at = entries.end();
    if (under) {
        entry.item->InsertUnder(under->item);
        // Directly below the named row, so of two rows created under the same one the later comes
        // first.
        at = entries.begin() + (under - entries.data()) + 1;
    }
    return entries.insert(at, std::move(entry))->item;
}

bool TableEditSession::Delete(std::string_view id, std::string* why) {
    Entry* entry = Live(id);
    if (!entry) return Refuse(why, "no row " + std::string(id));
    // The CSV has no line for an added row, so its entry simply goes. A loaded row stays, marked,
    // for WriteBack to remove its line.
    if (entry->item->ModifyState() == ConfigEditorItemState::Added) {
        entries.erase(entries.begin() + (entry - entries.data()));
        return true;
    }
    entry->item->ModifyState(ConfigEditorItemState::Deleted);
    return true;
}

std::string TableEditSession::WriteBack() const {
    CSVWriteFile file(csv);
    for (const Entry& entry : entries) {
        switch (entry.item->ModifyState()) {
            case ConfigEditorItemState::Deleted: file.RemoveLine(entry.key); break;
            case ConfigEditorItemState::Modified:
                // Set stores the cell before it notes the header as changed, so at() finds it.
                // Columns left alone are not written.
                for (const std::string& header : entry.changed) file.ChangeCellValue(entry.key, header, entry.cells.at(header));
                break;
            default: break;
        }
    }
    // Added rows go after the nearest row before them that stays.
    std::string after;
    // Removals are done in the pass before, so a new row that reuses a deleted row's id is not
    // there yet when the old line is removed by that key.
    for (const Entry& entry : entries) {
        if (entry.item->ModifyState() == ConfigEditorItemState::Deleted) continue;
        if (entry.item->ModifyState() == ConfigEditorItemState::Added) file.AddLine(after, entry.cells);
        // Added rows count as well: with 5 followed by the new 6 and 7, 6 goes after 5 and 7 after
        // 6, which keeps the session's order.
        after = entry.key;
    }
    return file.GetResultString();
}

}  // namespace kesh
