#pragma once
// TypedTweenDemo: the sample content's typed-tween demo. Every `cycleSeconds` it punches the scale
// of its child "Punch", shakes the position of "Shake", sends "Path" along a Bezier curve and moves
// "Mover" towards one end, then, `takeOverSeconds` later, to the other end with a second move that
// takes the first one over (its finished callback never runs) while a shake runs beside it. The
// status label "TypedTweenCanvas/Status" counts what finished.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class TypedTweenDemo : public MonoBehaviour {
    KESH_OBJECT(TypedTweenDemo, MonoBehaviour)
public:
    float cycleSeconds = 2;
    float takeOverSeconds = 0.4f;

    int firstMovesFinished = 0;
    int secondMovesFinished = 0;
    int punchesFinished = 0;

    void Start() override;
    // One round of the four tweens.
    void Play();
    // The second move, which takes over the first.
    void TakeOver();

private:
    Transform* Child(const char* name) const;
    void ShowStatus();
};

}  // namespace kesh::demo
