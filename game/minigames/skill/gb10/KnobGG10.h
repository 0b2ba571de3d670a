/*
 * Keeps a knob's state in plain fields and borrows the stepping and value rules from Gb10Knob,
 * built afresh for each use.
 */
#pragma once
// KnobGG10: one oven knob; a click steps it (0, 1, 2, 3, 4, 3, ... 0, 1) and turns its icon.

#include <vector>

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/gb10/Gb10Rules.h"

namespace kesh::gb10 {

class GameGG10Two;

class KnobGG10 : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(KnobGG10, BaseObject)
public:
    Ptr<GameGG10Two> gameTwo;
    Ptr<RectTransform> icon;
    std::vector<int> values;
    int correctMark = 0;
    int direction = 1;
    int counter = 0;

    // The order must match Gb10Knob's members; direction and counter are both int, so a swap would
    // still compile.
    Gb10Knob Knob() const { return {values, correctMark, direction, counter}; }
    int Value() const { return Knob().Value(); }
    void Step();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gb10
