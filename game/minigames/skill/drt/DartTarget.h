#pragma once
// DartTarget: one numbered field of the darts target. Its place (anchored in the target) and
// colour are content; the game writes its number, which the field's text shows.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/drt/DrtRules.h"

namespace kesh::drt {

class DartTarget : public BaseObject {
    KESH_OBJECT(DartTarget, BaseObject)
public:
    // The number's label; the Text of this object when none.
    Ptr<Text> pointText;
    DrtColor targetColor = DrtColor::Red;

    int Point() const { return point_; }
    void SetPoint(int value);

private:
    int point_ = 0;
};

}  // namespace kesh::drt

KESH_ENUM_NAMES(kesh::drt::DrtColor, "red", "green", "yellow", "blue")
