#pragma once
// InsectObj: the insect on the weed trap board. It shows the rule model's steps: a walk to the
// new cell, a fade out when it escapes, the walk home and fade in on a reset. While `eggSp` or
// `toxicSapSp` holds no animation starts on it; `EggUsed` (bound in content) wakes it.

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/status/StatusParam.h"

namespace kesh::gb25 {

class GB25Data;

class InsectObj : public BaseObject {
    KESH_OBJECT(InsectObj, BaseObject)
public:
    // The start cell (row, column).
    Vector2 gridCoord;
    Ptr<RectTransform> rect;
    Ptr<Graphic> insectGraphic;
    Ptr<Transform> insectSg;
    StatusParam eggSp;
    StatusParam toxicSapSp;
    std::string au_move;
    float stepSeconds = 0.3f;

    InsectObj();
    ~InsectObj() override;

    void OnStart() override;

    // The egg or the sap was used on it (bound in content).
    void EggUsed();
    void ToxicSapUsed() { WakeUp(); }
    // Whether the egg was used in an earlier opening: the insect starts awake.
    bool StartsAwake() const;

    // A step to the cell; `escaped` fades it out.
    void ShowMove(RowCol cell, bool escaped);
    // Back on the start cell, faded in.
    void ShowBack();
    void Idle();
    void WakeUp();

    bool PlayingWakeUp() const { return playingWakeUp; }

private:
    bool Asleep() const;
    void Play(const std::string& name, bool loop);
    GB25Data* Data() const;

    std::unique_ptr<SpineEntity> _seInsect;
    bool playingWakeUp = false;
};

}  // namespace kesh::gb25
