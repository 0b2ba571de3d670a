#include "kits/antiaddiction/AntiDarkModal.h"

#include "kits/antiaddiction/AntiGUIControl.h"

namespace kesh {
template class KitDarkModal<AntiKit, AntiBaseObject>;
}  // namespace kesh

KESH_TYPE(kesh::AntiDarkModal) {
    t.Field("darkImage", &kesh::AntiDarkModal::darkImage);
    t.Method("OnClickDarkModal", &kesh::AntiDarkModal::OnClickDarkModal);
    t.Method("Close", &kesh::AntiDarkModal::Close);
}
