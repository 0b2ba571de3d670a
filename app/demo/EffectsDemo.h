#pragma once
// EffectsDemo: the sample content's scene-effects demo. Through its logic module it closes the
// hole effect (a second play at once is dropped), opens it again, starts a switch to dark and
// stops it, then closes the hole once more to show that a stopped effect no longer blocks the
// next one, and finally opens it. The label "EffectsDemoCanvas/Status" counts what happened.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "framework/core/app/KeshModule.h"

namespace kesh::demo {

class EffectsDemo : public MonoBehaviour {
    KESH_OBJECT(EffectsDemo, MonoBehaviour)
public:
    Ptr<LogicModule> logic;
    float startDelay = 0.5f;

    int holeFinishes = 0;
    int droppedFinishes = 0;
    bool playedAfterStop = false;

    void Start() override;

private:
    Routine Run();
    void ShowStatus();
};

}  // namespace kesh::demo
