#pragma once
// AntiText: gives its label the kit's font (the settings asset's textFont) before its first frame.

#include "kits/antiaddiction/AntiBaseObject.h"

namespace kesh {

class AntiText : public AntiBaseObject {
    KESH_OBJECT(AntiText, AntiBaseObject)
public:
    void UpdateFont();
    void OnStart() override { UpdateFont(); }
};

}  // namespace kesh
