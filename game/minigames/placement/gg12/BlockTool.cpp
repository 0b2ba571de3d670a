/*
 * Turns drags of the drill into drops on the board and plays out their result. OnStart builds the
 * Gg12Drill from the scene's places and block lists, the drag handlers move the object in the
 * centre's space, and OnDragEndHandle asks the drill what the drop means. A drilled place goes on
 * to DrillAt, which holds drilling_ until the animation ends so that no second drag begins. Place
 * indices are shared by holes, the drill and Result::hole.
 */
#include "game/minigames/placement/gg12/BlockTool.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gg12 {

RectTransform* BlockTool::Rect() const { return dynamic_cast<RectTransform*>(transform()); }

void BlockTool::OnStart() {
    if (RectTransform* rect = Rect()) originPos_ = rect->anchoredPosition;
    if (anim) spineEntity_ = std::make_unique<SpineEntity>(anim.get());
    std::vector<Gg12Vec> places;
    // A missing place still takes its slot, far beyond the combine distance, so later indices stay
    // matched to holes and NearestHole does not pick it.
    for (const auto& h : holes) places.push_back(h ? Gg12Vec{h->anchoredPosition.x, h->anchoredPosition.y} : Gg12Vec{1e9f, 1e9f});
    std::vector<int> down, up;
    if (gameManager) {
        // IndexOf gives -1 for a block the game has not collected yet, so the game's own OnStart
        // has to run before this one.
        for (const auto& b : downtargets) down.push_back(gameManager->IndexOf(b.get()));
        for (const auto& b : upTargets) up.push_back(gameManager->IndexOf(b.get()));
    }
    drill_.emplace(places, down, up);
}

void BlockTool::OnDisabled() {
    // While the base call runs, OnDragEndHandle returns at once, so a drag ended from within it
    // neither drills nor starts a glide.
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

void BlockTool::OnBeginDrag(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || !IsLeftMouse(data) || drilling_ || !gameManager || !gameManager->Ready()) return;
    // The pick-up is where the press was, not where the drag threshold was passed.
    pressAt_ = data.pressPosition;
    KeshDragInput::OnBeginDrag(data);
}

void BlockTool::OnDragBeginHandle(Vector2, Vector2) {
    RectTransform* rect = Rect();
    if (!rect) return;
    // A glide home still running would go on writing the position against the drag.
    tweenlib::Tweens::Kill(rect);
    Gg12Vec at = gameManager->ToArea(pressAt_);
    // Keeps the grabbed point under the finger: with the drill at (100, 50) and the press at (90,
    // 45) the offset is (10, 5), so a finger at (200, 45) puts the drill at (210, 50).
    offset_ = Gg12Vec{rect->anchoredPosition.x, rect->anchoredPosition.y} - at;
    transform()->SetAsLastSibling();
}

void BlockTool::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    if (RectTransform* rect = Rect()) {
        Gg12Vec to = gameManager->ToArea(fingerPos) + offset_;
        rect->anchoredPosition = {to.x, to.y};
    }
}

int BlockTool::CollidersUnder(const Transform* hole) const {
    int mask = LayerMask::GetMask({"Game"});
    if (mask == 0) mask = Physics2D::AllLayers;
    Vector3 at = hole->position();
    auto hits = Physics2D::RaycastAll({at.x, at.y}, {0, -1}, 1, mask);
    if (hits.size() > 1) {
        std::string names;
        for (const auto& hit : hits)
            if (hit.collider) names += " " + hit.collider->gameObject()->name;
        Debug::Log("BlockTool: the drill place lies over more than one piece:" + names);
    }
    return static_cast<int>(hits.size());
}

void BlockTool::OnDragEndHandle(Vector2) {
    RectTransform* rect = Rect();
    if (disabling_ || !rect || !drill_) return;
    Gg12Vec at{rect->anchoredPosition.x, rect->anchoredPosition.y};
    // Needed here only to know which place to cast the ray under; DropAt repeats the search with
    // the same distance and state and so reaches the same place.
    std::optional<int> hole = drill_->NearestHole(at, gameManager->Board().CombineDistance());
    int colliders = hole && holes[static_cast<size_t>(*hole)] ? CollidersUnder(holes[static_cast<size_t>(*hole)].get()) : 0;
    Gg12Drill::Result r = drill_->DropAt(gameManager->Board(), at, colliders);
    switch (r.drop) {
        case Gg12Drill::Drop::Back:
            tweenlib::DOAnchorPos(rect, originPos_, backSeconds);
            break;
        case Gg12Drill::Drop::Drilled:
            DrillAt(r.hole);
            for (int pair : r.linked) {
                if (pair == 0) linkEvent0.Invoke();
                if (pair == 1) linkEvent1.Invoke();
                if (pair == 2) linkEvent2.Invoke();
            }
            break;
        case Gg12Drill::Drop::Stays:
        case Gg12Drill::Drop::Blocked:
            break;
    }
}

void BlockTool::DrillAt(int hole) {
    RectTransform* place = holes[static_cast<size_t>(hole)].get();
    RectTransform* rect = Rect();
    drilling_ = true;
    if (cover) cover->SetActive(true);
    rect->anchoredPosition = place->anchoredPosition;
    if (auto* picture = place->gameObject()->GetComponent<Image>()) {
        Ptr<GameObject> placeObject(place->gameObject());
        // The callback checks the object it holds, as the place may be destroyed during the fade.
        tweenlib::DOFade(picture, 0.f, 0.1f)->OnComplete([placeObject] {
            if (placeObject) placeObject->SetActive(false);
        });
    } else {
        place->gameObject()->SetActive(false);
    }
    if (gameManager && !gameManager->makeHoleAudioId.empty()) AudioSystem::PlayAudioWith(gameManager->makeHoleAudioId);
    // Ends the drilling, at once without a skeleton or else when "act" completes; until drilling_
    // is cleared here, OnBeginDrag refuses new drags.
    auto done = [this] {
        if (RectTransform* self = Rect()) self->anchoredPosition = originPos_;
        if (cover) cover->SetActive(false);
        drilling_ = false;
        if (spineEntity_) spineEntity_->PlayAnimation("loop", false);
    };
    if (!spineEntity_) {
        done();
        return;
    }
    spineEntity_->PlayAnimation("act", false, SpineCompleteCallback(this, "drilled", done));
}

void BlockTool::OnDestroyed() {
    spineEntity_.reset();
    KeshDragInput::OnDestroyed();
}

}  // namespace kesh::gg12

KESH_TYPE(kesh::gg12::BlockTool) {
    using T = kesh::gg12::BlockTool;
    KESH_FIELDS(T, gameManager, cover, downtargets, upTargets, holes, anim, linkEvent0, linkEvent1, linkEvent2);
}
