#pragma once
// AntiUIAutoFix: anchors of its object for landscape and for portrait, chosen by the kit's
// orientation before its first frame.

#include "engine/core/Record.h"
#include "kits/antiaddiction/AntiBaseObject.h"

namespace kesh {

struct AnchorData : Record {
    KESH_OBJECT(AnchorData, Record)
public:
    Vector2 anchorMin;
    Vector2 anchorMax;
};

class AntiUIAutoFix : public AntiBaseObject {
    KESH_OBJECT(AntiUIAutoFix, AntiBaseObject)
public:
    AnchorData horizontalData;
    AnchorData verticalData;
    bool isHorizontal = true;

    void UpdateSize();
    void OnStart() override { UpdateSize(); }
};

}  // namespace kesh
