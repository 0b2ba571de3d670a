/*
 * Runs a small state machine, one step per Internal_Update: with no source it looks for a press,
 * then follows that one source until release. The followed pointer sits in the run's Follow
 * record, which is updated before each event is invoked, so a listener asking IsDragging gets the
 * new state.
 */
#include "engine/input/DragGesture.h"

#include "engine/input/Input.h"

namespace kesh {
namespace {

using Source = DragGesture::RunData::Source;
using Follow = DragGesture::RunData::Follow;

Follow& State() { return RunState::Get<DragGesture::RunData>().follow; }

const Touch* FindTouch(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Press(Follow& f, Source source, int fingerId, Vector2 at) { f = Follow{source, fingerId, false, at, at}; }

// A pointer that is held at `at` this frame.
void Held(Follow& f, Vector2 at) {
    if (!f.dragging) {
        float limit = DragGesture::threshold();
        // Compares squared lengths, so no root is needed. With a threshold of 5, a travel of (3,
        // 4) gives 25, which is not below 25, and the drag begins.
        if ((at - f.start).SqrMagnitude() < limit * limit) return;
        f.dragging = true;
        f.last = at;
        DragGesture::OnDragBegin().Invoke(at, f.start);
        return;
    }
    if (at == f.last) return;
    Vector2 delta = at - f.last;
    f.last = at;
    DragGesture::OnDragMove().Invoke(at, delta);
}

void Released(Follow& f, Vector2 at) {
    // The flag is read before the reset; a press that never became a drag ends without an event.
    bool wasDragging = f.dragging;
    f = Follow{};
    if (wasDragging) DragGesture::OnDragEnd().Invoke(at);
}

}  // namespace

bool DragGesture::IsDragging() { return State().dragging; }

void DragGesture::Internal_Update() {
    Follow& f = State();
    switch (f.source) {
        case Source::None:
            if (Input::GetMouseButtonDown(0)) {
                Press(f, Source::Mouse, 0, Input::mousePosition());
                if (!Input::GetMouseButton(0)) f = Follow{};  // pressed and released in one frame
            } else {
                for (const Touch& t : Input::touches()) {
                    if (t.phase != TouchPhase::Began) continue;
                    Press(f, Source::Touch, t.fingerId, t.position);
                    break;
                }
            }
            break;
        case Source::Mouse:
            if (Input::GetMouseButton(0))
                Held(f, Input::mousePosition());
            else
                Released(f, Input::mousePosition());
            break;
        case Source::Touch: {
            const Touch* t = FindTouch(f.fingerId);
            // A touch that left the list without an ending phase ends its drag at the last
            // position seen.
            if (!t)
                Released(f, f.last);
            else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
                Released(f, t->position);
            else
                Held(f, t->position);
            break;
        }
    }
}

}  // namespace kesh
