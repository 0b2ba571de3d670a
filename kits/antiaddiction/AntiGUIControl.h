#pragma once
// AntiGUIControl: the anti-addiction kit's window manager, apart from the game's screens.

#include "kits/antiaddiction/AntiDarkModal.h"
#include "kits/antiaddiction/AntiWindow.h"
#include "kits/base/KitGUIControl.h"

namespace kesh {

extern template class KitGUIControl<AntiKit>;
using AntiGUIControl = KitGUIControl<AntiKit>;

}  // namespace kesh
