#pragma once
// Diary1908BPop: the diary that flies from a point of the room to its place: shown at the point at
// 0.8 of its size, it grows to full size, holds, flies to `target` while it shrinks, and on
// arrival adds the statuses of the status form on the pop-up and hides. One copy per run, made
// from "UI/Diary1908B" under the front UI layer on first use. Diary1908B is the room's opener.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"

namespace kesh::popups {

class Diary1908BPop : public MonoBehaviour {
    KESH_OBJECT(Diary1908BPop, MonoBehaviour)
public:
    static constexpr const char* templatePath = "UI/Diary1908B";
    static constexpr float growSeconds = 0.2f, holdSeconds = 0.5f, flySeconds = 0.8f;
    static constexpr float shrinkAt = 0.7f, shrinkSeconds = 0.8f;
    static constexpr float startScale = 0.8f, shrinkScale = 0.6f;

    Ptr<Transform> diary;
    Ptr<Transform> target;
    Vector2 startPos;

    static Diary1908BPop* Instance() { return Run().instance.get(); }
    // Makes the copy on first use, then flies the diary from the screen point.
    static Diary1908BPop* Show(Vector2 point);
    static void DestroyThis();

    void Move();
    bool Flying() const { return flying_; }

    struct RunData {
        Ptr<Diary1908BPop> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void Arrived();
    bool flying_ = false;
};

// The room's diary: a click flies the diary pop-up from the anchor (this object without one).
class Diary1908B : public MonoBehaviour {
    KESH_OBJECT(Diary1908B, MonoBehaviour)
public:
    Ptr<Transform> anchor;
    void OnClick();
};

}  // namespace kesh::popups
