/*
 * Places the aim dots along the path the ball would take, using the drag area's present release
 * velocity and the ball's gravity. Both are read again on each call, so SetAnimLinePoint has to be
 * called again whenever the pull changes.
 */
#include "game/minigames/skill/gb9/BallGameAimLineGB9.h"

#include "game/minigames/skill/gb9/BallGameGB9.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

// The first dot stands for the whole line: its parent is switched on and off, and without it
// nothing is toggled.
GameObject* BallGameAimLineGB9::Dots() const {
    if (linePoint.empty() || !linePoint[0] || !linePoint[0]->parent()) return nullptr;
    return linePoint[0]->parent()->gameObject();
}

namespace {
Vector2 Gb9ShotVelocity(const BallGameGB9* game) { return game && game->area ? game->area->GetVelocity() : Vector2{0, 0}; }
float Gb9ShotGravity(const BallGameGB9* game) { return game && game->ball ? game->ball->GetGravity() : 0.f; }
}  // namespace

void BallGameAimLineGB9::SetAnimLinePoint() {
    if (GameObject* dots = Dots()) dots->SetActive(true);
    if (!startingPoint) return;
    const Vector3 s = startingPoint->position();
    const Vector2 v = Gb9ShotVelocity(game.get());
    const float g = Gb9ShotGravity(game.get());
    for (size_t i = 0; i < linePoint.size(); ++i) {
        if (!linePoint[i]) continue;
        // Dot 0 sits on startingPoint; with a time of 0.1, dot 3 shows the ball 0.3 s into its
        // flight.
        Gb9Point dot = Gb9AimDot({s.x, s.y}, {v.x, v.y}, g, time * static_cast<float>(i));
        linePoint[i]->SetPosition({dot.x, dot.y, 0});
    }
}

void BallGameAimLineGB9::HideLine() {
    if (GameObject* dots = Dots()) dots->SetActive(false);
}

float BallGameAimLineGB9::GetHDistance(float t) const { return Gb9ShotVelocity(game.get()).x * t; }

float BallGameAimLineGB9::GetVDistance(float t) const {
    // Starting at the origin with no x speed leaves just the vertical offset, gravity included.
    return Gb9AimDot({0, 0}, {0, Gb9ShotVelocity(game.get()).y}, Gb9ShotGravity(game.get()), t).y;
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::BallGameAimLineGB9) {
    KESH_FIELDS(kesh::gb9::BallGameAimLineGB9, linePoint, startingPoint, game, time);
}
