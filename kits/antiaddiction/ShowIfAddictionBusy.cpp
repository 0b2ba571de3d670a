/*
 * Sets an overlay's active state from the kit's busy flag, at start and again on each busy event
 * until the component is destroyed.
 */
#include "kits/antiaddiction/ShowIfAddictionBusy.h"

#include "kits/antiaddiction/AntiAddictionSystem.h"

namespace kesh {

void ShowIfAddictionBusy::Start() {
    AntiAddictionSystem::OnBusyStateChanged().Add(Delegate<void()>(this, &ShowIfAddictionBusy::Apply));
    // The listener hears later events only, so the state already in force is applied here.
    Apply();
}

void ShowIfAddictionBusy::OnDestroy() {
    AntiAddictionSystem::OnBusyStateChanged().Remove(Delegate<void()>(this, &ShowIfAddictionBusy::Apply));
}

void ShowIfAddictionBusy::Apply() {
    if (dark) dark->SetActive(AntiAddictionSystem::IsBusy());
}

}  // namespace kesh

KESH_TYPE(kesh::ShowIfAddictionBusy) { KESH_FIELDS(kesh::ShowIfAddictionBusy, dark); }
