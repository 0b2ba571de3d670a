#pragma once
// KitBaseObject: the component base of a kit's window layer, with the framework's hooks in their
// fixed order (ObjectHooks). Kits derive their own named base from it (AntiBaseObject, ...); it
// carries no state of any kit.

#include "framework/core/app/ObjectHooks.h"

namespace kesh {

class KitBaseObject : public ObjectHooks {};

}  // namespace kesh
