#pragma once
// AntiScreen: a screen of the anti-addiction kit (show and close life cycle, static events).

#include "kits/antiaddiction/AntiBaseObject.h"
#include "kits/antiaddiction/AntiKit.h"
#include "kits/base/KitScreen.h"

namespace kesh {

extern template class KitScreen<AntiKit, AntiBaseObject>;

class AntiScreen : public KitScreen<AntiKit, AntiBaseObject> {
    KESH_OBJECT(AntiScreen, AntiBaseObject)
};

}  // namespace kesh
