#include "kits/antiaddiction/AntiScreen.h"

namespace kesh {
template class KitScreen<AntiKit, AntiBaseObject>;
}  // namespace kesh

KESH_TYPE(kesh::AntiScreen) {
    t.Field("target", &kesh::AntiScreen::target);
    t.Field("donotCache", &kesh::AntiScreen::donotCache);
    t.Field("screenName", &kesh::AntiScreen::screenName);
    t.Method("OpenScreen", &kesh::AntiScreen::OpenScreen);
    t.Method("CloseScreen", &kesh::AntiScreen::CloseScreen);
    t.Method("BackScreen", &kesh::AntiScreen::BackScreen);
}
