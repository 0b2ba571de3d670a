/*
 * Plays the bag's pocket, shake and middle animations in answer to clicks. A click is first tested
 * against Lock (first skeleton), Lock2 (second) or both; the rules then choose the pocket and
 * middle moves, and the completion callbacks start the next step or release the lock. PlayPockets
 * sets curState only after a plan's last move. A move that cannot start counts as finished, so a
 * missing skeleton or name does not leave a lock set.
 */
#include "game/minigames/skill/surveybag/SurveyBagAnimManager.h"

#include "framework/media/skeleton/SpineEntity.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::surveybag {

namespace {
// The name at `i`, or none.
const std::string* BagAnimAt(const std::vector<std::string>& names, int i) {
    if (i < 0 || i >= static_cast<int>(names.size()) || names[static_cast<size_t>(i)].empty()) return nullptr;
    return &names[static_cast<size_t>(i)];
}

// Plays `anim` once on `entity`; false when nothing plays (no skeleton, no such animation), so
// the caller's completion would never come.
bool BagPlayOnce(SpineEntity* entity, const std::string* anim, const SpineCompleteCallback& done) {
    return entity && entity->Controller() && anim && entity->SetAnimation(0, *anim, false, done) != nullptr;
}
}  // namespace

// Defined here, where SpineEntity is complete: the header only forward-declares it, and unique_ptr
// needs the full type to destroy it.
SurveyBagAnimManager::SurveyBagAnimManager() = default;
SurveyBagAnimManager::~SurveyBagAnimManager() = default;

void SurveyBagAnimManager::OnStart() {
    BaseObject::OnStart();
    if (target1) spineEntity1_ = std::make_unique<SpineEntity>(target1.get());
    if (target2) spineEntity2_ = std::make_unique<SpineEntity>(target2.get());
}

// Tests Lock alone, so the pockets can move while the middle part is busy. Lock is taken before
// PlayPockets, which clears it itself, at once if no move can play.
void SurveyBagAnimManager::ClickPocketSide(PocketSide side) {
    if (Lock || !VellicorGameManager::Controllable()) return;
    PocketPlan plan = ClickPocket(curState, side);
    Lock = true;
    PlayPockets(std::move(plan.moves), 0, plan.end);
}

void SurveyBagAnimManager::PlayPockets(std::vector<PocketMove> moves, size_t at, State end) {
    if (at >= moves.size()) {
        curState = end;
        Lock = false;
        return;
    }
    const PocketMove move = moves[at];
    const std::string* anim = BagAnimAt(move.open ? openAnim : closeAnim, move.pocket);
    // The callback holds its own copy of the moves, since it has to outlive this call. With the
    // right pocket open, a click on the left closes 1 at step 0, opens 0 at step 1, and step 2
    // sets LeftOpen and unlocks.
    SpineCompleteCallback next(this, "pocketDone", [this, moves, at, end] { PlayPockets(moves, at + 1, end); });
    // A move that cannot play is passed over at once.
    if (!BagPlayOnce(spineEntity1_.get(), anim, next)) PlayPockets(std::move(moves), at + 1, end);
}

int SurveyBagAnimManager::MiddleRest() const {
    std::string playing = spineEntity2_ ? spineEntity2_->AnimationName() : std::string();
    for (int i = 0; i < 2; ++i)
        if (const std::string* loop = BagAnimAt(loops2, i); loop && *loop == playing) return i;
    return -1;
}

void SurveyBagAnimManager::PlayMiddle(const std::string& anim, int rest) {
    Lock2 = true;
    // With `rest` -1 no loop is found, and the callback only clears Lock2.
    SpineCompleteCallback settled(this, "middleDone", [this, rest] {
        Lock2 = false;
        if (const std::string* loop = BagAnimAt(loops2, rest); loop && spineEntity2_) spineEntity2_->SetAnimation(0, *loop, true);
    });
    if (!BagPlayOnce(spineEntity2_.get(), &anim, settled)) Lock2 = false;
}

void SurveyBagAnimManager::ClickMidBag() {
    if (Lock2 || !VellicorGameManager::Controllable() || !spineEntity2_) return;
    std::optional<MidMove> move = ClickMiddle(spineEntity2_->AnimationName(), loops2, act2);
    if (!move) return;
    PlayMiddle(act2[static_cast<size_t>(move->act)], move->nextLoop);
}

void SurveyBagAnimManager::Shake(int which, const std::string& middle) {
    if (Lock || Lock2 || !VellicorGameManager::Controllable()) return;
    // Read before PlayMiddle replaces the loop; afterwards the playing name would be the shake's
    // and the resting pose could no longer be told.
    int rest = MiddleRest();
    Lock = true;
    if (!BagPlayOnce(spineEntity1_.get(), BagAnimAt(shakeAnims, which), SpineCompleteCallback(this, "shakeDone", [this] { Lock = false; })))
        Lock = false;
    // An empty name leaves the middle part in its loop and Lock2 untouched.
    if (!middle.empty()) PlayMiddle(middle, rest);
}

void SurveyBagAnimManager::ClickShake() { Shake(0, shakeAnim2); }

void SurveyBagAnimManager::ClickLock() {
    const std::string* middle = BagAnimAt(loopAnim2, 0);
    Shake(1, middle ? *middle : std::string());
}

}  // namespace kesh::surveybag

KESH_TYPE(kesh::surveybag::SurveyBagAnimManager) {
    using kesh::surveybag::SurveyBagAnimManager;
    KESH_FIELDS(SurveyBagAnimManager, target1, target2, shakeAnims, shakeAnim2, loopAnim2, closeAnim, openAnim, loops2, act2);
    t.Method("ClickShake", &SurveyBagAnimManager::ClickShake)
        .Method("ClickLock", &SurveyBagAnimManager::ClickLock)
        .Method("ClickLeftBag", &SurveyBagAnimManager::ClickLeftBag)
        .Method("ClickRightBag", &SurveyBagAnimManager::ClickRightBag)
        .Method("ClickMidBag", &SurveyBagAnimManager::ClickMidBag);
}
