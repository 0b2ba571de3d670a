/*
 * Passes clicks on insects and the caterpillar to the game and draws what the game decides. For
 * the caterpillar, Play stores the target lengths, the place and the callback, and Step then
 * re-arms its own timer until every target is reached. These pieces hold only what is drawn; the
 * game holds the rules.
 */
#include "game/minigames/skill/gg9/Gg9Pieces.h"

#include "framework/core/util/DOTimer.h"
#include "game/minigames/skill/gg9/InsectGame.h"

namespace kesh::gg9 {

namespace {

bool Gg9FirstPointer(const PointerEventData& data) {
    // The mouse is pointer -1, the first finger 0.
    return (data.pointerId == -1 || data.pointerId == 0) && data.button == InputButton::Left;
}

}  // namespace

void Insect::OnPointerClick(PointerEventData& data) {
    if (Gg9FirstPointer(data) && game) game->OnInsectClicked(this);
}

void Insect::Show(bool out) {
    if (image && outSprite && inSprite) image->sprite = out ? outSprite : inSprite;
}

void Caterpillar::OnAwake() {
    BaseObject::OnAwake();
    rest_ = transform()->localPosition();
}

void Caterpillar::OnPointerClick(PointerEventData& data) {
    if (Gg9FirstPointer(data) && game) game->OnCaterpillarClicked();
}

void Caterpillar::ShowLength(int length) {
    drawn_ = length;
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i]) segments[i]->SetActive(static_cast<int>(i) < length);
    if (body) body->SetActive(length > 0);
}

void Caterpillar::Play(const std::vector<Gg9Growth>& moves, Vector3 place, std::function<void()> done) {
    targets_.clear();
    for (const Gg9Growth& m : moves) targets_.push_back(m.to);
    place_ = place;
    done_ = std::move(done);
    Step();
}

// Moves 3 to 0 and 0 to 2 give targets 0 and 2: it draws 2, 1, 0, goes to its place, then draws 1
// and 2. With nothing left to draw, `done` runs at once, inside Play.
void Caterpillar::Step() {
    while (!targets_.empty() && targets_.front() == drawn_) targets_.erase(targets_.begin());
    if (drawn_ == 0) transform()->SetLocalPosition(place_);
    if (targets_.empty()) {
        // Moved out first, so a callback that calls Play again does not have its new done_
        // cleared.
        auto done = std::move(done_);
        done_ = nullptr;
        if (done) done();
        return;
    }
    ShowLength(drawn_ + (targets_.front() > drawn_ ? 1 : -1));
    // The jump to the new place happens at length 0, when neither segments nor body show.
    if (drawn_ == 0) transform()->SetLocalPosition(place_);
    DOTimer::Timer(stepSeconds, this, [this] { Step(); });
}

}  // namespace kesh::gg9

KESH_TYPE(kesh::gg9::Insect) {
    KESH_FIELDS(kesh::gg9::Insect, game, holeIndex, nextInsercts, image, outSprite, inSprite);
}
KESH_TYPE(kesh::gg9::Caterpillar) { KESH_FIELDS(kesh::gg9::Caterpillar, game, segments, body, stepSeconds); }
