/*
 * Compiles the kit's window template once for its includers and exposes its fields and depth
 * methods by name.
 */
#include "kits/antiaddiction/AntiWindow.h"

namespace kesh {
template class KitWindow<AntiKit, AntiScreen>;
}  // namespace kesh

KESH_TYPE(kesh::AntiWindow) {
    KESH_FIELDS(kesh::AntiWindow, child, modal, modalAlpha);
    t.Method("SetTopDepth", &kesh::AntiWindow::SetTopDepth);
    t.Method("SetBottomDepth", &kesh::AntiWindow::SetBottomDepth);
}
