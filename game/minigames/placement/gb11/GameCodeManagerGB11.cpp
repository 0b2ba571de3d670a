/*
 * Compares the codes shown by a row of wheels with `answer` after each click. OnStart hooks
 * JudgeToWin to the wheels, and a full match counts in unlocks_ and calls Unlock.
 */
#include "game/minigames/placement/gb11/GameCodeManagerGB11.h"

#include "engine/core/Debug.h"
#include "game/minigames/placement/gb11/Gb11Rules.h"

namespace kesh::gb11 {

void GameCodeManagerGB11::OnStart() {
    BaseMiniGame::OnStart();
    for (const Ptr<mgview::WrapCode>& wheel : codes)
        if (wheel) wheel->onClick.AddListener(Delegate<void()>(this, "judge", [this] { JudgeToWin(); }));
}

void GameCodeManagerGB11::OnDestroyed() {
    for (const Ptr<mgview::WrapCode>& wheel : codes)
        if (wheel) wheel->onClick.RemoveAllListeners();
    BaseMiniGame::OnDestroyed();
}

bool GameCodeManagerGB11::IsRightAnswer() const {
    std::vector<int> shown;
    // A missing wheel counts as -1 and still takes its place, so the later wheels stay lined up
    // with their entries in `answer`.
    for (const Ptr<mgview::WrapCode>& wheel : codes) shown.push_back(wheel ? wheel->code : -1);
    return gb11::IsRightAnswer(shown, answer);
}

void GameCodeManagerGB11::JudgeToWin() {
    if (!IsRightAnswer()) return;
    Debug::Log("Win");
    ++unlocks_;
    Unlock();
}

}  // namespace kesh::gb11

KESH_TYPE(kesh::gb11::GameCodeManagerGB11) {
    KESH_FIELDS(kesh::gb11::GameCodeManagerGB11, codes, answer);
    t.Method("JudgeToWin", &kesh::gb11::GameCodeManagerGB11::JudgeToWin);
}
