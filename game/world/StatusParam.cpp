/*
 * Turns a status type, id and value into selection lists and display text through GameHelper, and
 * tests a status against a wanted condition. The value is a position in the list that type and id
 * select, so a change of either can change the label it stands for.
 */
#include "game/world/StatusParam.h"

#include "game/world/GameHelper.h"
#include "game/world/GameStatusExtension.h"

namespace kesh {

// For a list of three, value 2 gives the last label; a negative value or 3 and above gives an
// empty string.
std::string StatusParam::ValueStr() const {
    std::vector<PopUpDataCollection> values = ValueSelectionList();
    int index = Value();
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return {};
    return values[static_cast<size_t>(index)].guiLabel;
}

std::vector<PopUpDataCollection> StatusParam::IdSelectionList() const { return GameHelper::GetIdSelectionListForSaveType(type); }

std::vector<PopUpDataCollection> StatusParam::ValueSelectionList() const { return GameHelper::GetValueSelectionListForSaveType(type, id); }

std::string StatusParam::IdText() const { return GameHelper::GetIdTextForSaveType(type); }

// _gender is derived from id, so this has to run after id changes or the two drift apart.
void StatusParam::OnIdChanged() { _gender = GenderOfId(id, true, _gender); }

// With condition false, this holds while the status is off.
bool StatusArgs::Holds() const { return GameStatusExtension::TypeToBool(status) == condition; }

}  // namespace kesh

KESH_TYPE(kesh::StatusParam) {
    t.Field("type", &kesh::StatusParam::type);
    t.Field("id", &kesh::StatusParam::id);
    t.Field("value", &kesh::StatusParam::value);
    t.Field("_gender", &kesh::StatusParam::_gender);
}

KESH_TYPE(kesh::StatusArgs) {
    t.Field("status", &kesh::StatusArgs::status);
    t.Field("condition", &kesh::StatusArgs::condition);
}
