#pragma once
// GameStart: the game's start in its first scene. When it wakes (before the root object's first
// frame) it installs the root object's hand-over: the game's window openers, achievements and year
// tools, the two achievement listeners, then the switch of
// the service facade's flow manager to the login flow.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class GameStart : public MonoBehaviour {
    KESH_OBJECT(GameStart, MonoBehaviour)
public:
    void Awake() override;
    // What the hand-over runs.
    static void Enter();
};

}  // namespace kesh
