/*
 * Walks one long path joined from the plans of several blocks, one tween per point. Each finished
 * tween either starts the next itself or, at a Stop step, halts until PlayTweenQueue is called
 * from outside. The blocks plan half a second after their Start and the gathering here waits a
 * full second, so the first delay must stay the shorter one.
 */
#include "game/minigames/skill/tw/WritingGamePen.h"

#include "engine/core/Transform.h"
#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/tw/WritingGameDataManager.h"
#include "game/minigames/skill/tw/WritingGamePenPosCtr.h"

namespace kesh::tw {

void WritingGamePen::Start() {
    if (dataManager) charsPerSecond = dataManager->GetCharsPerSecond();
    Invoke("SaveInPosList", gatherDelay);
}

void WritingGamePen::SaveInPosList() {
    // Blocks are appended in PosCtr order, so that order is the order of writing.
    for (const auto& ctr : PosCtr)
        if (ctr) pos.insert(pos.end(), ctr->writingPosList.begin(), ctr->writingPosList.end());
    if (startButton) startButton->SetActive(true);
}

void WritingGamePen::PlayTweenQueue() {
    ++curPos;
    if (curPos >= static_cast<int>(pos.size())) {
        // Held at the size, so calls past the end do not push it further: with 3 points it stays
        // at 3.
        curPos = static_cast<int>(pos.size());
        moving_ = false;
        return;
    }
    const TwPenStep step = pos[static_cast<size_t>(curPos)];
    moving_ = true;
    // The tween belongs to this object's transform: it ends with the pen.
    auto* tween = tweenlib::DOLocalMove(transform(), {step.position.x, step.position.y, step.position.z},
                                        MoveSeconds(step, charsPerSecond));
    Ptr<WritingGamePen> self(this);
    tween->OnComplete([self, mode = step.mode] {
        if (!self) return;
        if (mode != PenMoveMode::Stop) {
            self->PlayTweenQueue();
            return;
        }
        self->moving_ = false;
        if (self->penAnim) self->penAnim->PlayAnimationLoop(restAnimation);
    });
}

}  // namespace kesh::tw

KESH_TYPE(kesh::tw::WritingGamePen) {
    using T = kesh::tw::WritingGamePen;
    KESH_FIELDS(T, PosCtr, dataManager, penAnim, startButton, charsPerSecond);
    t.Method("SaveInPosList", &T::SaveInPosList);
    t.Method("PlayTweenQueue", &T::PlayTweenQueue);
}
