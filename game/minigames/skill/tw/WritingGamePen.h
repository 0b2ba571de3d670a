#pragma once
// WritingGamePen: the pen that travels along the written lines. A second after its first frame
// it gathers the planned paths of its blocks and shows the start button; each PlayTweenQueue
// moves it on to the next point, running on through the points of a line and resting (animation
// 2, looped) at each stop until the next call.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/minigames/frame/BaseGameAnimation.h"
#include "game/minigames/skill/tw/TwRules.h"

namespace kesh::tw {

class WritingGameDataManager;
class WritingGamePenPosCtr;

class WritingGamePen : public MonoBehaviour {
    KESH_OBJECT(WritingGamePen, MonoBehaviour)
public:
    static constexpr float gatherDelay = 1.0f;
    static constexpr int restAnimation = 2;

    std::vector<Ptr<WritingGamePenPosCtr>> PosCtr;
    Ptr<WritingGameDataManager> dataManager;
    Ptr<BaseGameAnimation> penAnim;
    Ptr<GameObject> startButton;
    float charsPerSecond = defaultSecondsPerChar;

    // The whole path and the point reached (-1 before the first move).
    std::vector<TwPenStep> pos;
    int curPos = -1;

    void Start() override;
    void SaveInPosList();
    void PlayTweenQueue();
    // The pen is resting at a stop (or has not moved yet).
    bool Resting() const { return !moving_; }

private:
    bool moving_ = false;
};

}  // namespace kesh::tw
