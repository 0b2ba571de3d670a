/*
 * Holds the explicit instantiation of the kit's window manager template, which the header declares
 * extern.
 */
#include "kits/antiaddiction/AntiGUIControl.h"

namespace kesh {
template class KitGUIControl<AntiKit>;
}  // namespace kesh
