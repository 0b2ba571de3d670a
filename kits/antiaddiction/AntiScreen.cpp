/*
 * Holds the kit's explicit instantiation of the screen template and registers the fields and
 * methods that are reached by name.
 */
#include "kits/antiaddiction/AntiScreen.h"

namespace kesh {
template class KitScreen<AntiKit, AntiBaseObject>;
}  // namespace kesh

KESH_TYPE(kesh::AntiScreen) {
    KESH_FIELDS(kesh::AntiScreen, target, donotCache, screenName);
    t.Method("OpenScreen", &kesh::AntiScreen::OpenScreen);
    t.Method("CloseScreen", &kesh::AntiScreen::CloseScreen);
    t.Method("BackScreen", &kesh::AntiScreen::BackScreen);
}
