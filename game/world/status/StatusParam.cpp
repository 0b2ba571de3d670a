/*
 * Gives a status its editor lists and labels, looked up by kind through GameHelper, and lets
 * StatusArgs compare a live test with the expected result.
 */
#include "game/world/status/StatusParam.h"

#include "game/world/GameHelper.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh {

std::string StatusParam::ValueStr() const {
    std::vector<PopUpDataCollection> values = ValueSelectionList();
    // The value serves as a position in the list: "1" picks the second label, and text that is no
    // number picks the first.
    int index = Value();
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return {};
    return values[static_cast<size_t>(index)].guiLabel;
}

std::vector<PopUpDataCollection> StatusParam::IdSelectionList() const { return GameHelper::GetIdSelectionListForSaveType(type); }

std::vector<PopUpDataCollection> StatusParam::ValueSelectionList() const { return GameHelper::GetValueSelectionListForSaveType(type, id); }

std::string StatusParam::IdText() const { return GameHelper::GetIdTextForSaveType(type); }

// Passing the current gender as the fallback is what keeps it for an id with neither letter.
void StatusParam::OnIdChanged() { _gender = GenderOfId(id, true, _gender); }

// An empty id tests false, so it holds when the condition is false.
bool StatusArgs::Holds() const { return GameStatusExtension::TypeToBool(status) == condition; }

}  // namespace kesh

KESH_TYPE(kesh::StatusParam) { KESH_FIELDS(kesh::StatusParam, type, id, value, _gender); }

KESH_TYPE(kesh::StatusArgs) { KESH_FIELDS(kesh::StatusArgs, status, condition); }
