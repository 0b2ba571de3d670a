#include "game/world/machines/SetStatusForm.h"

#include "game/world/status/GameStatusExtension.h"

namespace kesh {

// A listener of one entry may change the list or destroy the form itself, so the form applies
// a copy and does not touch itself afterwards.
void SetStatusForm::CallToAdd() { AddStatus(std::vector<StatusParam>(statusParam)); }
void SetStatusForm::CallToDel() { DelStatus(std::vector<StatusParam>(statusParam)); }
void SetStatusForm::CallToSetStatus(bool isDel) { SetStatus(std::vector<StatusParam>(statusParam), isDel); }

void SetStatusForm::SetStatus(const std::vector<StatusParam>& list, bool isDel) {
    if (isDel)
        DelStatus(list);
    else
        AddStatus(list);
}

void SetStatusForm::AddStatus(const std::vector<StatusParam>& list) {
    for (const StatusParam& param : list) GameStatusExtension::SetStatus(param);
}

void SetStatusForm::DelStatus(const std::vector<StatusParam>& list) {
    for (const StatusParam& param : list) GameStatusExtension::DelStatus(param);
}

}  // namespace kesh

KESH_TYPE(kesh::SetStatusForm) {
    KESH_FIELDS(kesh::SetStatusForm, statusParam);
    t.Method("CallToAdd", &kesh::SetStatusForm::CallToAdd);
    t.Method("CallToDel", &kesh::SetStatusForm::CallToDel);
    t.Method("CallToSetStatus", &kesh::SetStatusForm::CallToSetStatus);
}
