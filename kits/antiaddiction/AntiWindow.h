#pragma once
// AntiWindow: a window of the anti-addiction kit; modal by default, with the dark modal at 0.3
// behind it.

#include "kits/antiaddiction/AntiScreen.h"
#include "kits/base/KitWindow.h"

namespace kesh {

extern template class KitWindow<AntiKit, AntiScreen>;

class AntiWindow : public KitWindow<AntiKit, AntiScreen> {
    KESH_OBJECT(AntiWindow, AntiScreen)
};

}  // namespace kesh
