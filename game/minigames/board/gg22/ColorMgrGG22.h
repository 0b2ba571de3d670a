#pragma once
// ColorMgrGG22: the colour-bar board. Each button's knob presses a group of bars one step up or
// down; a blocked group bounces its boundary bars instead. 0.2 s after a move that went through
// the timed call "CheckClear" tests the bars and, with all at the middle, calls Unlock of the
// BaseMiniGame on this object. One press runs at a time: presses during a move or a bounce are
// ignored, but each plays the click sound.

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg22/Gg22Rules.h"

namespace kesh::gg22 {

class ColorMgrGG22 : public BaseObject {
    KESH_OBJECT(ColorMgrGG22, BaseObject)
public:
    // The eight bars and their grey shadows, bar 0 first.
    std::vector<Ptr<RectTransform>> colors;
    std::vector<Ptr<RectTransform>> grays;
    // The start height of each bar (0 top .. 4 bottom) and the local y of each height.
    std::vector<int> startHeights{Gg22Rules::StartHeights.begin(), Gg22Rules::StartHeights.end()};
    std::vector<float> levelY{40, -30, -100, -170, -240};
    // Where a bounce goes, up and down.
    float topPos = 50;
    float bottomPos = -250;
    float moveSeconds = 0.2f;
    std::string clickAudioId;

    void OnAwake() override;

    // A button's press: group 0..5, up or down.
    void OnClick(int group, bool isUp);
    void CheckClear();

    const Gg22Rules& Rules() const { return rules_; }
    bool Busy() const { return busy_; }
    bool Solved() const { return solved_; }

private:
    void Move(int bar);
    void Bounce(int bar, bool up);
    void Place();
    float LevelY(int height) const;
    RectTransform* Bar(const std::vector<Ptr<RectTransform>>& list, int bar) const;

    Gg22Rules rules_;
    bool busy_ = false;
    bool solved_ = false;
};

}  // namespace kesh::gg22
