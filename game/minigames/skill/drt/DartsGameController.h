#pragma once
// DartsGameController: the darts game's root. It draws each round from its seeded rules, shows it
// on the target and the board, throws the dart in hand at the power the bar shows when the throw
// button is clicked, scores it where it lands and judges the round; three won rounds report with
// Unlock. While a throw is under way (`Busy`) the target, the button and the drags take no input;
// input is also ignored while the game is not controllable, for other buttons and other fingers.

#include <cstdint>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/drt/DartGamePanel.h"
#include "game/minigames/skill/drt/DartTarget.h"
#include "game/minigames/skill/drt/DartTargetPanel.h"
#include "game/minigames/skill/drt/DrtRules.h"
#include "game/minigames/skill/drt/PowerSlider.h"

namespace kesh::drt {

class DartsGameController : public BaseMiniGame {
    KESH_OBJECT(DartsGameController, BaseMiniGame)
public:
    static constexpr float fadeSeconds = 0.5f;
    static constexpr float resetDelay = 0.5f;
    static constexpr float readySeconds = 0.3f;

    int seed = 61;
    int targetRange = 3;
    // The fields: the centre, then the inner, middle and outer rings (their anchored places in
    // the target are read once, at the start).
    Ptr<DartTarget> center;
    std::vector<Ptr<DartTarget>> round1;
    std::vector<Ptr<DartTarget>> round2;
    std::vector<Ptr<DartTarget>> round3;
    // The frame the fields' places are in (the centre's parent when none).
    Ptr<RectTransform> targetArea;
    Ptr<PowerSlider> powerSlider;
    Ptr<DartTargetPanel> dartTargetPanel;
    Ptr<DartGamePanel> dartGamePanel;
    float power = 0;

    // The input every piece of the game takes: controllable, the left button or the first finger.
    static bool Accepts(const PointerEventData& data);

    void OnStart() override;
    bool IsUnlock() override { return rules_.Solved(); }

    const DrtRules& Rules() const { return rules_; }
    bool Busy() const { return lock_ || rules_.Solved(); }
    // The landing point of the dart in hand in the target's frame.
    Vector2 LandingPoint(Dart* dart);

    // The throw button.
    void ClickThrowDart();
    // After a click on the target: the right-power marker for the aiming mark.
    void SetCorrectPowerPos();
    // The flight of a dart ended.
    void OnDartLanded(int index);
    void ResetLock() { lock_ = false; }
    void ResetPointAndPos();

private:
    void ShowNumbers();
    // The next dart in hand: the bar plays, marker and mark hide, the line and the dart go ready.
    void PlaySliderTween();
    Dart* DartAt(int index) const;

    DrtRules rules_;
    bool lock_ = false;
};

}  // namespace kesh::drt
