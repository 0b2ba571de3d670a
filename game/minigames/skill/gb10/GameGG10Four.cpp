/*
 * Runs the throw in the fruit stage: a click locks input and starts the flight, Update moves the
 * fruit until its time is up, and Landed asks the cake for a free point. A miss or a hit before
 * the last unlocks the next throw; the last hit leaves input locked and finishes the game through
 * OnClear.
 */
#include "game/minigames/skill/gb10/GameGG10Four.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "game/minigames/skill/gb10/GameGG10.h"
#include "game/minigames/skill/gb10/GameGG10Cake.h"

namespace kesh::gb10 {

void GameGG10Four::OnStart() {
    BaseObject::OnStart();
    if (fruitObj) rest_ = fruitObj->localPosition();
    if (gameCake) gameCake->Unlock();
}

void GameGG10Four::OnPointerClick(PointerEventData& data) {
    if (Lock || counter_ >= _fruitCount || !GameGG10::Accepts(data)) return;
    Lock = true;
    flyLeft_ = flySeconds;
    // Update ignores a flight with no time left, so a flight time of zero has to land here.
    if (flyLeft_ <= 0) Landed();
}

void GameGG10Four::Update() {
    if (flyLeft_ <= 0) return;
    flyLeft_ = std::max(0.f, flyLeft_ - Time::deltaTime());
    if (fruitObj && gameCake && gameCake->checkPoint && fruitObj->parent()) {
        // Worked out anew each frame in the parent's space, because the rest position is local to
        // that parent.
        Vector3 to = fruitObj->parent()->InverseTransformPoint(gameCake->checkPoint->position());
        // With a 0.4 second flight and 0.1 left, the fruit is at 1 - 0.25 = 0.75 of the way.
        float f = flySeconds > 0 ? 1.f - flyLeft_ / flySeconds : 1.f;
        fruitObj->SetLocalPosition(rest_ + (to - rest_) * f);
    }
    if (flyLeft_ <= 0) Landed();
}

void GameGG10Four::Landed() {
    if (fruitObj) fruitObj->SetLocalPosition(rest_);
    // The hit count doubles as the fruit's index, so a miss throws the same fruit again.
    bool hit = gameCake && gameCake->CheckToSetFruit(counter_);
    Debug::Log(std::string("cake: fruit ") + std::to_string(counter_ + 1) + (hit ? " landed" : " missed"));
    if (!hit) {
        ++misses_;
        Lock = false;
        return;
    }
    if (++counter_ < _fruitCount) {
        Lock = false;
        return;
    }
    if (_cover) _cover->SetActive(true);
    if (fruitObj) fruitObj->gameObject()->SetActive(false);
    // OnClear is called by the name registered below.
    Invoke("OnClear", 0.3f);
}

void GameGG10Four::OnClear() {
    if (game) game->Unlock();
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::GameGG10Four) {
    using T = kesh::gb10::GameGG10Four;
    KESH_FIELDS(T, game, gameCake, _cover, fruitObj, _fruitCount, flySeconds);
    t.Method("OnClear", &T::OnClear);
}
