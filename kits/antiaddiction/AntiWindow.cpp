#include "kits/antiaddiction/AntiWindow.h"

namespace kesh {
template class KitWindow<AntiKit, AntiScreen>;
}  // namespace kesh

KESH_TYPE(kesh::AntiWindow) {
    t.Field("child", &kesh::AntiWindow::child);
    t.Field("modal", &kesh::AntiWindow::modal);
    t.Field("modalAlpha", &kesh::AntiWindow::modalAlpha);
    t.Method("SetTopDepth", &kesh::AntiWindow::SetTopDepth);
    t.Method("SetBottomDepth", &kesh::AntiWindow::SetBottomDepth);
}
