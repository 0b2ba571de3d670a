/*
 * Shows coloured and gray bars at the heights held by rules_ and turns clicks into moves of a
 * group. The rules change first and the tweens then follow: a free move slides the bars to their
 * new level and schedules the solved test, a blocked one sends the blocked bars out and back.
 * busy_ refuses clicks meanwhile and is released by the coloured bars' tweens, while the gray bars
 * only move along.
 */
#include "game/minigames/board/gg22/ColorMgrGG22.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg22 {

void ColorMgrGG22::OnAwake() {
    BaseObject::OnAwake();
    Gg22Rules::Heights start = Gg22Rules::StartHeights;
    // A short list overrides only the first bars and the others keep their default; extra entries
    // are ignored.
    for (size_t i = 0; i < start.size() && i < startHeights.size(); ++i) start[i] = startHeights[i];
    rules_ = Gg22Rules(start);
    Place();
}

float ColorMgrGG22::LevelY(int height) const {
    if (levelY.empty()) return 0;
    // Heights outside the table use its nearest end: with 4 levels, height 6 reads entry 3.
    return levelY[static_cast<size_t>(std::clamp(height, 0, static_cast<int>(levelY.size()) - 1))];
}

RectTransform* ColorMgrGG22::Bar(const std::vector<Ptr<RectTransform>>& list, int bar) const {
    return bar >= 0 && static_cast<size_t>(bar) < list.size() ? list[static_cast<size_t>(bar)].get() : nullptr;
}

void ColorMgrGG22::Place() {
    for (int bar = 0; bar < Gg22Rules::Bars; ++bar) {
        for (RectTransform* t : {Bar(colors, bar), Bar(grays, bar)}) {
            if (!t) continue;
            Vector3 p = t->localPosition();
            t->SetLocalPosition({p.x, LevelY(rules_.Height(bar)), p.z});
        }
    }
}

void ColorMgrGG22::OnClick(int group, bool isUp) {
    if (!busy_ && !solved_) {
        busy_ = true;
        std::vector<int> blocked = rules_.Apply({group, isUp});
        // No blocked bars means the move was made, so only this branch can lead to a solved board.
        if (blocked.empty()) {
            for (int bar : Gg22Rules::Group(group)) Move(bar);
            Invoke("CheckClear", moveSeconds);
        } else {
            for (int bar : blocked) Bounce(bar, isUp);
        }
        // An unknown group moves and bounces nothing: free again at once.
        if (Gg22Rules::Group(group).empty()) busy_ = false;
    }
    // Outside the check, so the sound also plays for clicks that are ignored.
    if (!clickAudioId.empty()) AudioSystem::PlayAudioWith(clickAudioId);
}

void ColorMgrGG22::Move(int bar) {
    const float y = LevelY(rules_.Height(bar));
    if (RectTransform* gray = Bar(grays, bar)) tweenlib::DOLocalMoveY(gray, y, moveSeconds);
    RectTransform* color = Bar(colors, bar);
    if (!color) {
        // With no coloured bar there is no tween to wait for, so the lock is released here.
        busy_ = false;
        return;
    }
    tweenlib::DOLocalMoveY(color, y, moveSeconds)->OnComplete([self = Ptr<ColorMgrGG22>(this)] {
        // Each moved bar has this callback and the first to finish releases the lock; all share
        // the same duration.
        if (self) self->busy_ = false;
    });
}

void ColorMgrGG22::Bounce(int bar, bool up) {
    // The bar runs to the outer position on the side of the click, then returns to its level in
    // rules_.
    const float out = up ? topPos : bottomPos;
    const float back = LevelY(rules_.Height(bar));
    const float seconds = moveSeconds;
    if (RectTransform* gray = Bar(grays, bar)) {
        tweenlib::DOLocalMoveY(gray, out, seconds)->OnComplete([gray = Ptr<RectTransform>(gray), back, seconds] {
            if (gray) tweenlib::DOLocalMoveY(gray.get(), back, seconds);
        });
    }
    RectTransform* color = Bar(colors, bar);
    if (!color) {
        busy_ = false;
        return;
    }
    tweenlib::DOLocalMoveY(color, out, seconds)
        ->OnComplete([self = Ptr<ColorMgrGG22>(this), color = Ptr<RectTransform>(color), back, seconds] {
            if (!self || !color) return;
            // The return starts only when the way out is done, so the lock lasts two times
            // moveSeconds. Both objects are tested first because they may be gone by then.
            tweenlib::DOLocalMoveY(color.get(), back, seconds)->OnComplete([self] {
                if (self) self->busy_ = false;
            });
        });
}

void ColorMgrGG22::CheckClear() {
    // solved_ blocks further moves in OnClick and keeps Unlock to a single call.
    if (solved_ || !rules_.IsSolved()) return;
    solved_ = true;
    if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gg22

KESH_TYPE(kesh::gg22::ColorMgrGG22) {
    KESH_FIELDS(kesh::gg22::ColorMgrGG22, colors, grays, startHeights, levelY, topPos, bottomPos, moveSeconds, clickAudioId);
    using T = kesh::gg22::ColorMgrGG22;
    // OnClick schedules this method by name, so the string here and the one there must match.
    t.Method("CheckClear", &T::CheckClear);
}
