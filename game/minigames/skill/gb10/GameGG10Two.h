#pragma once
// GameGG10Two: the oven stage. Each knob click shows the temperature (knob 0 × knob 1) and the time
// (knob 2 × knob 3) in three digits each; while a knob is off its mark a tip shows, and once all
// four are on their marks the oven bakes and the stage's status form applies.

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb10 {

class GameGG10StatusCtrl;
class KnobGG10;

class GameGG10Two : public BaseObject {
    KESH_OBJECT(GameGG10Two, BaseObject)
public:
    Ptr<GameGG10StatusCtrl> statusCtrl;
    Ptr<GameObject> _cover;
    Ptr<CanvasGroup> tipGroup;
    Ptr<Text> num_a1;
    Ptr<Text> num_a2;
    Ptr<Text> num_a3;
    Ptr<Text> num_b1;
    Ptr<Text> num_b2;
    Ptr<Text> num_b3;
    std::vector<Ptr<KnobGG10>> knobList;
    // The oven's bake before the stage ends.
    float ovenSeconds = 1;
    bool isTipShowed = false;

    bool CoverShown() const { return _cover && _cover->activeSelf(); }
    void OnKnob(KnobGG10* knob);
    void OnClear();
    void OnStart() override;

private:
    void Show();
};

}  // namespace kesh::gb10
