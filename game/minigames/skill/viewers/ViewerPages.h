#pragma once
// ViewerPages: the two-page viewer's turns. It opens on the first page; the right button turns to
// the second and the left one back; a close ends it. While an opening, a turn or a close runs the
// viewer is locked and every other request is refused, so a second click during a turn starts
// nothing.

namespace kesh::viewers {

enum class ViewerState { Shut, Opening, First, TurningRight, Second, TurningLeft, Closing, Closed };

class ViewerPages {
public:
    // Each returns whether the step started; a refused one changes nothing.
    bool Open();
    bool TurnRight();
    bool TurnLeft();
    bool Close();
    // The running opening, turn or close ended.
    void Finish();

    ViewerState State() const { return state_; }
    bool Locked() const;
    // The page on show (1 or 2), 0 while shut, turning or closed.
    int Page() const;

private:
    ViewerState state_ = ViewerState::Shut;
};

}  // namespace kesh::viewers
