#pragma once
// The pieces of the potion game: the potions on the shelf, the measuring containers, the lamps of
// the goal panel and the mixing flask. Potions and containers pass left clicks (or the first
// finger's taps) to the game, which gates them; levels are drawn by the height of a liquid image
// anchored at the bottom of its glass.

#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg14 {

class PotionGame;

// True for a left click or a tap of the first finger.
bool Gg14FirstPointer(const PointerEventData& data);

class Potion : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(Potion, BaseObject)
public:
    Ptr<PotionGame> game;
    // Its number (1-based), which picks its goal and colour.
    int index = 1;
    float liftHeight = 30;
    float liftSeconds = 0.2f;

    void OnStart() override;
    void OnPointerClick(PointerEventData& data) override;
    void SetLifted(bool value);
    bool Lifted() const { return lifted_; }

private:
    float restY_ = 0;
    bool lifted_ = false;
};

class Container : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(Container, BaseObject)
public:
    Ptr<PotionGame> game;
    int maxCount = 10;
    // The liquid, anchored at the bottom; its height at `maxCount` is `fullHeight`.
    Ptr<Image> water;
    float fullHeight = 200;
    Ptr<Text> text;
    float liftHeight = 30;
    float liftSeconds = 0.2f;
    // The tilt of a pour, in degrees (towards a container on the right; mirrored for the left).
    float pourAngle = 35;

    void OnStart() override;
    void OnPointerClick(PointerEventData& data) override;
    // The level and its label; `colour` tints the liquid.
    void ShowCount(int count, Color colour, float seconds);
    void SetLifted(bool value);
    // Tilts towards the target for `seconds`, then stands up again.
    void PlayPour(bool towardsRight, float seconds);
    int Shown() const { return shown_; }

private:
    float restY_ = 0;
    bool lifted_ = false;
    int shown_ = 0;
};

class GoalPanel : public BaseObject {
    KESH_OBJECT(GoalPanel, BaseObject)
public:
    // The lit lamps, by lamp number; off until their potion reaches its goal.
    std::vector<Ptr<GameObject>> goals;

    void OnAwake() override;
    void SetGoal(int lamp);
    bool IsLit(int lamp) const;
};

class Flask : public BaseObject {
    KESH_OBJECT(Flask, BaseObject)
public:
    Ptr<Image> water;
    float fullHeight = 240;
    int maxCount = 29;
    // The colour once a second potion is in.
    Color mixedColor{0.55f, 0.35f, 0.70f, 1};

    void OnStart() override;
    // `amount` more units of a potion of `colour`.
    void Take(int amount, Color colour, float seconds);
    int CurCount() const { return curCount_; }

private:
    int curCount_ = 0;
    bool mixed_ = false;
};

}  // namespace kesh::gg14
