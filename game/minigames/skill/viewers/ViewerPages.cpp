/*
 * Keeps the viewer's state as resting states joined by running ones. A request moves a resting
 * state into a running one, and Finish moves that on to the next resting state. Callers must
 * therefore pair each accepted request with one Finish.
 */
#include "game/minigames/skill/viewers/ViewerPages.h"

namespace kesh::viewers {

bool ViewerPages::Open() {
    if (state_ != ViewerState::Shut) return false;
    state_ = ViewerState::Opening;
    return true;
}

bool ViewerPages::TurnRight() {
    if (state_ != ViewerState::First) return false;
    state_ = ViewerState::TurningRight;
    return true;
}

bool ViewerPages::TurnLeft() {
    if (state_ != ViewerState::Second) return false;
    state_ = ViewerState::TurningLeft;
    return true;
}

bool ViewerPages::Close() {
    // Anything resting except Closed may close, so this is accepted from Shut as well as from
    // either page.
    if (Locked() || state_ == ViewerState::Closed) return false;
    state_ = ViewerState::Closing;
    return true;
}

void ViewerPages::Finish() {
    switch (state_) {
        case ViewerState::Opening:
        case ViewerState::TurningLeft: state_ = ViewerState::First; break;
        case ViewerState::TurningRight: state_ = ViewerState::Second; break;
        case ViewerState::Closing: state_ = ViewerState::Closed; break;
        // A Finish with nothing running changes nothing. Closed is final, as no method leaves it.
        default: break;
    }
}

bool ViewerPages::Locked() const {
    return state_ == ViewerState::Opening || state_ == ViewerState::TurningRight || state_ == ViewerState::TurningLeft ||
           state_ == ViewerState::Closing;
}

int ViewerPages::Page() const {
    if (state_ == ViewerState::First) return 1;
    if (state_ == ViewerState::Second) return 2;
    return 0;
}

}  // namespace kesh::viewers
