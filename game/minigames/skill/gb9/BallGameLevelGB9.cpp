/*
 * Shows and puts away the obstacle groups as the encounters go by, and tells whether a point lies
 * inside an active obstacle. Init must run before a level is shown, since it builds the skeleton
 * handles that Show and Lift animate. Blocks works from the transforms and colliders instead, so
 * it does not depend on those handles.
 */
#include "game/minigames/skill/gb9/BallGameLevelGB9.h"

#include "engine/physics/Collider2D.h"
#include "game/minigames/skill/gb9/Gb9Anim.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

void BallGameLevelGB9::Init() {
    // Clearing first keeps a second Init from adding duplicate handles.
    _spineEntitys1.clear();
    _spineEntitys2.clear();
    for (const Ptr<Transform>& obj : level1Objs) _spineEntitys1.push_back(Gb9Handle(obj.get()));
    for (const Ptr<Transform>& obj : level2Objs) _spineEntitys2.push_back(Gb9Handle(obj.get()));
}

void BallGameLevelGB9::ToNextLevel() {
    ChangeLevel(curLevel);
    // curLevel moves on after the change, so it is one ahead of the level on screen: once level 1
    // is shown it holds 2, and that is the number PutAway passes on.
    curLevel += 1;
}

void BallGameLevelGB9::Show(Transform* group, const std::vector<std::unique_ptr<SpineEntity>>& objs) {
    if (group) group->gameObject()->SetActive(true);
    for (const auto& e : objs) {
        SpineEntity* entity = e.get();
        // The callback keeps a raw pointer into the handle lists, so they must not be rebuilt by
        // Init while downShow is still playing.
        Gb9Play(entity, this, downShow, false, [this, entity] { Gb9Play(entity, this, loop, false); });
    }
}

void BallGameLevelGB9::Lift(Transform* group, const std::vector<std::unique_ptr<SpineEntity>>& objs, bool thenOff) {
    // The callback keeps this Ptr and tests it again when the lift is done, as the group may be
    // gone by then.
    Ptr<Transform> target(group);
    bool first = true;
    for (const auto& e : objs) {
        // The group goes off with the first object's lift.
        std::function<void()> done;
        if (first && thenOff) {
            done = [target] {
                if (target) target->gameObject()->SetActive(false);
            };
        }
        Gb9Play(e.get(), this, up, false, done);
        first = false;
    }
    // With no objects there is no lift to wait for, so the group goes off at once.
    if (objs.empty() && thenOff && group) group->gameObject()->SetActive(false);
}

void BallGameLevelGB9::ChangeLevel(int level) {
    switch (Gb9LevelStep(level)) {
    case Gb9ObstacleStep::ShowFirst: Show(level1.get(), _spineEntitys1); break;
    case Gb9ObstacleStep::ShowSecond:
        // The first group is switched off outright, so the two groups do not stand on screen
        // together.
        if (level1) level1->gameObject()->SetActive(false);
        Show(level2.get(), _spineEntitys2);
        break;
    case Gb9ObstacleStep::LiftSecond: Lift(level2.get(), _spineEntitys2, true); break;
    default: break;
    }
}

void BallGameLevelGB9::PutAway() {
    switch (Gb9PutAwayStep(curLevel)) {
    case Gb9ObstacleStep::PutAwayFirst: Lift(level1.get(), _spineEntitys1, true); break;
    // Unlike LiftSecond above, this lift leaves the group object active.
    case Gb9ObstacleStep::PutAwaySecond: Lift(level2.get(), _spineEntitys2, false); break;
    default: break;
    }
}

bool BallGameLevelGB9::Blocks(Vector2 point) const {
    for (const auto* objs : {&level1Objs, &level2Objs}) {
        for (const Ptr<Transform>& obj : *objs) {
            // Switching a group off takes its obstacles out of the test, because activeInHierarchy
            // also looks at the parents.
            if (!obj || !obj->gameObject()->activeInHierarchy()) continue;
            auto* collider = obj->gameObject()->GetComponent<Collider2D>();
            if (collider && collider->enabled() && collider->OverlapPoint(point)) return true;
        }
    }
    return false;
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::BallGameLevelGB9) {
    using T = kesh::gb9::BallGameLevelGB9;
    KESH_FIELDS(T, ex, level1, level2, level1Objs, level2Objs, downShow, up, loop, hide, curLevel);
}
