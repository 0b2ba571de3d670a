/*
 * Runs the drawing game from a dropped pen to the unlock. OnDropped brings points and pen into one
 * space and asks Gg30Rules for a match; OnFound marks the point done and acts by its kind. Trees
 * and houses finish through timed calls that lead back to CheckClear, the other kinds call it
 * directly. storyPending_ counts the houses still being drawn, so that OnDestroyed knows whether
 * input must be opened.
 */
#include "game/minigames/placement/gg30/GameGG30.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg30 {
namespace {

std::unique_ptr<SpineEntity> Gg30Entity(SkeletonGraphic* graphic) {
    // A missing graphic gives a null entity, which PlayThenHide skips.
    return graphic ? std::make_unique<SpineEntity>(graphic) : nullptr;
}

}  // namespace

void GameGG30::OnAwake() {
    BaseObject::OnAwake();
    // Later loops dereference every point, so null ones are removed. Null pens stay in their list
    // and are tested where it is read.
    std::erase_if(points, [](const Ptr<GG30Point>& p) {
        if (!p) Debug::LogError("GameGG30: a point is missing");
        return !p;
    });
    // The points' timed calls report back through this pointer.
    for (const auto& point : points) point->game = this;
    for (const auto& pen : pens)
        if (pen) pen->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &GameGG30::OnDropped));
    hPen_ = Gg30Entity(hPenSg.get());
    hBottle_ = Gg30Entity(hBottleSg.get());
    tPen_ = Gg30Entity(tPenSg.get());
    flash_ = Gg30Entity(flashSg.get());
}

void GameGG30::OnDestroyed() {
    // Closed while a house was being drawn: its timed call will not run, so input opens here.
    if (storyPending_ > 0) VellicorGameManager::InPlayModel();
    storyPending_ = 0;
    hPen_.reset();
    hBottle_.reset();
    tPen_.reset();
    flash_.reset();
    BaseObject::OnDestroyed();
}

Vector2 GameGG30::PlaceOf(Transform* t) const {
    // The parent of the first pen sets the space for all places, since the tray and reach limits
    // are plain numbers in it. If the first pen is missing, the game's own transform serves; if
    // that pen has no parent, world positions do.
    Transform* space = !pens.empty() && pens.front() ? pens.front()->transform()->parent() : transform();
    Vector3 p = space ? space->InverseTransformPoint(t->position()) : t->position();
    return {p.x, p.y};
}

void GameGG30::OnDropped(mgview::FreeDragPiece* piece) {
    auto* pen = dynamic_cast<GG30Obj*>(piece);
    if (!pen || unlocked_) return;
    std::vector<Gg30Spot> spots;
    // Spots are built in the order of `points`, so the index Find returns fits both lists.
    for (const auto& point : points) {
        Vector2 at = PlaceOf(point->transform());
        spots.push_back({point->pointType, at.x, at.y, point->done});
    }
    Vector2 a = PlaceOf(pen->transform());
    int found = Gg30Rules::Find(spots, pen->targetType, a.x, a.y);
    if (found < 0) {
        pen->ToOrigin();
        return;
    }
    OnFound(points[static_cast<size_t>(found)].get(), pen);
    if (!au_put.empty()) AudioSystem::PlayAudioWith(au_put);
}

void GameGG30::PlayThenHide(SpineEntity* se, const std::string& anim) {
    if (!se) return;
    se->SetAnimation(0, anim, false);
    // Queued on the same track with no delay, "hide" follows once the one-shot animation has
    // ended.
    se->AddAnimation(0, "hide", false, 0);
}

void GameGG30::OnFound(GG30Point* point, GG30Obj* pen) {
    // Set before any effect: CheckClear below must see it, and no other pen may find this point
    // while its timed call is pending.
    point->done = true;
    const Vector3 p = point->transform()->position();
    // Sends a pen back to its origin or retires it at its last use. With 3 uses, counts 1 and 2
    // send the tree pen back and count 3 hides it.
    auto useUp = [pen](int count, int uses) {
        if (count >= uses) {
            pen->dragable = false;
            pen->gameObject()->SetActive(false);
        } else {
            pen->ToOrigin();
        }
    };
    switch (point->pointType) {
        case GG30PointType::Tree:
            useUp(++treeUseCount, Gg30Rules::Uses(GG30PointType::Tree));
            if (treePenRoot) treePenRoot->SetPosition(p);
            PlayThenHide(tPen_.get(), "act");
            // This call brings the clear test, so when a tree is the last point drawn the unlock
            // waits for it.
            point->Invoke("DeActiveBg", treeBgDelay);
            break;
        case GG30PointType::House:
            useUp(++houseUseCount, Gg30Rules::Uses(GG30PointType::House));
            // Counted up until HouseShown takes it back; a game destroyed in between opens input
            // itself.
            ++storyPending_;
            VellicorGameManager::InStoryModel();
            if (housePenRoot) housePenRoot->SetPosition(p);
            PlayThenHide(hBottle_.get(), "act");
            // The house pen starts at 4.2 s, 0.4 s before the picture begins to fade in.
            Invoke("PlayHousePen", housePenDelay);
            point->Invoke("ActiveBg", houseBgDelay);
            break;
        case GG30PointType::Rope:
            if (GameObject* bg = point->Bg()) bg->SetActive(true);
            pen->dragable = false;
            pen->gameObject()->SetActive(false);
            CheckClear();
            break;
        case GG30PointType::Car:
        case GG30PointType::Bridge:
            pen->dragable = false;
            // The parent changes first, because the local position and scale set next are relative
            // to the point.
            pen->transform()->SetParent(point->transform(), false);
            pen->transform()->SetLocalPosition({0, 0, 0});
            pen->transform()->SetLocalScale({1, 1, 1});
            CheckClear();
            break;
    }
    if (flashRoot) flashRoot->SetPosition(p);
    PlayThenHide(flash_.get(), "act1");
}

void GameGG30::PlayHousePen() { PlayThenHide(hPen_.get(), "act"); }

void GameGG30::HouseShown() {
    // The test keeps the count from going below zero when no house is pending.
    if (storyPending_ > 0) --storyPending_;
    VellicorGameManager::InPlayModel();
    CheckClear();
}

void GameGG30::CheckClear() {
    // Several paths lead here, some delayed; this keeps Unlock to a single call.
    if (unlocked_) return;
    for (const auto& point : points)
        if (!point->done) return;
    unlocked_ = true;
    if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gg30

KESH_TYPE(kesh::gg30::GameGG30) {
    using T = kesh::gg30::GameGG30;
    KESH_FIELDS(T, points, pens, housePenRoot, hPenSg, hBottleSg, treePenRoot, tPenSg, flashSg, flashRoot, au_put,
                treeUseCount, houseUseCount);
    // Both names must match the strings given to Invoke.
    t.Method("PlayHousePen", &T::PlayHousePen);
    t.Method("CheckClear", &T::CheckClear);
}
