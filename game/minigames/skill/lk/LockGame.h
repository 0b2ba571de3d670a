#pragma once
// LockGame: the wheel lock. A row of code wheels; each click judges them, and when every wheel
// shows its digit of `code` the game applies the statuses of the SetStatusForm on its object
// itself (no Unlock, no unlock motion), again at each later click that leaves the code right.
// Three tick sliders only click: a slider ticks once per tenth it reaches, at most once in 0.5 s.
// The sliders move only while the game is controllable.

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/lk/LkRules.h"
#include "game/minigames/views/WrapCode.h"

namespace kesh::lk {

class LockGame : public BaseMiniGame {
    KESH_OBJECT(LockGame, BaseMiniGame)
public:
    static constexpr float busySeconds = 0.5f;

    std::vector<Ptr<mgview::WrapCode>> codes;
    std::vector<int> code;
    // The three tick sliders, index-matched to ks and bs.
    std::vector<Ptr<Slider>> sliders;
    std::vector<int> ks{0, 0, 0};
    // The busy flags (run state, not read from content).
    std::vector<bool> bs{false, false, false};
    std::string audioId;

    void OnStart() override;
    void OnDestroyed() override;

    void JudgeToWin();
    void GetPropItem();
    void OnSliderValueChanged(float v) { Slide(0, v); }
    void OnSliderValueChanged02(float v) { Slide(1, v); }
    void OnSliderValueChanged03(float v) { Slide(2, v); }
    void NotBusy() { SetBusy(0, false); }
    void NotBusy02() { SetBusy(1, false); }
    void NotBusy03() { SetBusy(2, false); }

    int Ticks() const { return ticks_; }
    int Reports() const { return reports_; }

private:
    void Slide(int n, float v);
    void SetBusy(int n, bool busy);

    int ticks_ = 0;
    int reports_ = 0;
};

}  // namespace kesh::lk
