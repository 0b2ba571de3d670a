#pragma once
// AntiDarkModal: the anti-addiction kit's dark layer behind its topmost modal window.

#include "kits/antiaddiction/AntiWindow.h"
#include "kits/base/KitDarkModal.h"

namespace kesh {

extern template class KitDarkModal<AntiKit, AntiBaseObject>;

class AntiDarkModal : public KitDarkModal<AntiKit, AntiBaseObject> {
    KESH_OBJECT(AntiDarkModal, AntiBaseObject)
};

}  // namespace kesh
