/*
 * Holds the explicit instantiation of the dark modal template that the header declares extern, and
 * registers the resulting type.
 */
#include "kits/antiaddiction/AntiDarkModal.h"

#include "kits/antiaddiction/AntiGUIControl.h"

namespace kesh {
template class KitDarkModal<AntiKit, AntiBaseObject>;
}  // namespace kesh

KESH_TYPE(kesh::AntiDarkModal) {
    KESH_FIELDS(kesh::AntiDarkModal, darkImage);
    t.Method("OnClickDarkModal", &kesh::AntiDarkModal::OnClickDarkModal);
    t.Method("Close", &kesh::AntiDarkModal::Close);
}
