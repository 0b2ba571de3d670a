/*
 * Turns a wheel by moving slot objects between fixed marks and renumbering them. MoveNum starts
 * the glides and rotates the slot list at once, so CurrentNum already gives the new symbol while
 * the slots still move. The first tween to finish calls OnTweenFinished, which gives the edge
 * slots fresh sprites and clears isPlaying, the flag that blocks a further step until then.
 */
#include "game/minigames/frame/ScrollNum.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "framework/tween/components/TweenTransform.h"

namespace kesh {

namespace {

Image* SlotImage(const std::vector<Ptr<Transform>>& slots, int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[slot]) return nullptr;
    return slots[slot]->gameObject()->GetComponent<Image>();
}

TweenTransform* SlotTween(const Ptr<Transform>& slot) {
    return slot ? slot->gameObject()->GetComponent<TweenTransform>() : nullptr;
}

}  // namespace

void ScrollNum::OnAwake() {
    BaseObject::OnAwake();
    for (const Ptr<Transform>& slot : numTransforms)
        if (TweenTransform* tween = SlotTween(slot)) tween->AddOnFinished(TweenCallback(this, &ScrollNum::OnTweenFinished));
}

int ScrollNum::GetNum(int slot) const {
    Image* image = SlotImage(numTransforms, slot);
    if (!image || !image->sprite) return -1;
    // Sprites are matched by identity, so a sprite listed twice gives its first index.
    for (size_t i = 0; i < numSprites.size(); ++i)
        if (numSprites[i].get() == image->sprite.get()) return static_cast<int>(i);
    return -1;
}

void ScrollNum::SetNum(int slot, int sprite) {
    Image* image = SlotImage(numTransforms, slot);
    if (!image || sprite < 0 || sprite >= static_cast<int>(numSprites.size())) return;
    image->sprite = numSprites[sprite];
    image->SetVerticesDirty();
}

void ScrollNum::MoveNum(int direction) {
    if (isPlaying || direction == 0 || numTransforms.empty() || numPos.size() != numTransforms.size()) return;
    const int d = direction > 0 ? 1 : -1;
    const int last = static_cast<int>(numPos.size()) - 1;
    isPlaying = true;
    int playing = 0;
    for (int k = 0; k <= last; ++k) {
        const Ptr<Transform>& slot = numTransforms[k];
        if (!slot) continue;
        // With three slots, a step up (d = 1) sends slot 1 to mark 0 and slot 2 to mark 1, while
        // slot 0 gets target -1 and wraps to mark 2.
        const int target = k - d;
        if (target < 0 || target > last) {
            // The slot leaving one edge reappears at the other without gliding across.
            const Ptr<Transform>& far = numPos[target < 0 ? last : 0];
            if (far) slot->SetPosition(far->position());
            continue;
        }
        TweenTransform* tween = SlotTween(slot);
        if (!tween || !numPos[k] || !numPos[target]) {
            if (numPos[target]) slot->SetPosition(numPos[target]->position());
            continue;
        }
        tween->from = numPos[k];
        tween->to = numPos[target];
        tween->ResetToBeginning();
        tween->PlayForward();
        ++playing;
    }
    // The list follows the slots: [A, B, C] becomes [B, C, A] after a step up and [C, A, B] after
    // a step down. This comes before the finish call, which reads index 1 as the middle.
    if (d > 0)
        std::rotate(numTransforms.begin(), numTransforms.begin() + 1, numTransforms.end());
    else
        std::rotate(numTransforms.rbegin(), numTransforms.rbegin() + 1, numTransforms.rend());
    // Without a tween to wait for, the step ends at once.
    if (playing == 0) OnTweenFinished();
}

void ScrollNum::OnTweenFinished() {
    // When two slots glide, this runs twice in one step; the second call finds the flag down and
    // changes nothing.
    if (isPlaying) ChangeEdgeNum();
    isPlaying = false;
}

void ScrollNum::ChangeEdgeNum() {
    const int count = static_cast<int>(numSprites.size());
    if (count == 0) return;
    const int n = CurrentNum();
    // With ten symbols, a middle of 0 gives edges 9 and 1, and a middle of 9 gives 8 and 0. An
    // unknown middle (-1) gives 9 and 0.
    SetNum(0, n <= 0 ? count - 1 : n - 1);
    SetNum(2, n + 1 >= count || n < 0 ? 0 : n + 1);
}

}  // namespace kesh

KESH_TYPE(kesh::ScrollNum) {
    KESH_FIELDS(kesh::ScrollNum, numSprites, numTransforms, numPos, isPlaying);
    t.Method("OnScrollUp", &kesh::ScrollNum::OnScrollUp)
        .Method("OnScrollDown", &kesh::ScrollNum::OnScrollDown)
        .Method("OnTweenFinished", &kesh::ScrollNum::OnTweenFinished);
}
