/*
 * Joins two independent parts. Wheel clicks lead to JudgeToWin and, on a match, to GetPropItem,
 * which sets the statuses. Slider changes lead to Slide, which ticks and starts a busy spell that
 * a delayed NotBusy call ends. The sliders have no effect on the code.
 */
#include "game/minigames/skill/lk/LockGame.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::lk {

namespace {
constexpr const char* kLkNotBusy[] = {"NotBusy", "NotBusy02", "NotBusy03"};
}  // namespace

void LockGame::OnStart() {
    BaseMiniGame::OnStart();
    for (const Ptr<mgview::WrapCode>& wheel : codes)
        if (wheel) wheel->onClick.AddListener(Delegate<void()>(this, "judge", [this] { JudgeToWin(); }));
    for (size_t n = 0; n < sliders.size() && n < 3; ++n) {
        Slider* slider = sliders[n].get();
        if (!slider) continue;
        // Copied into the lambda, so each slider keeps its own number after the loop ends.
        int index = static_cast<int>(n);
        slider->onValueChanged.AddListener(Delegate<void(float)>(this, "slide", [this, index](float v) { Slide(index, v); }));
    }
}

void LockGame::OnDestroyed() {
    for (const Ptr<mgview::WrapCode>& wheel : codes)
        if (wheel) wheel->onClick.RemoveAllListeners();
    for (const Ptr<Slider>& slider : sliders)
        if (slider) slider->onValueChanged.RemoveAllListeners();
    // Drops the pending NotBusy calls along with the listeners, so none runs on a destroyed game.
    CancelInvoke();
    BaseMiniGame::OnDestroyed();
}

void LockGame::JudgeToWin() {
    std::vector<int> shown;
    // A missing wheel still takes its place as -1, so the wheels after it stay aligned with their
    // code positions.
    for (const Ptr<mgview::WrapCode>& wheel : codes) shown.push_back(wheel ? wheel->code : -1);
    if (CodeMatches(shown, code)) GetPropItem();
}

void LockGame::GetPropItem() {
    // Counts each match, even when the object has no SetStatusForm.
    ++reports_;
    if (SetStatusForm* form = GetComponent<SetStatusForm>())
        for (const StatusParam& param : form->statusParam) GameStatusExtension::SetStatus(param);
}

void LockGame::SetBusy(int n, bool busy) {
    if (n < 0 || n >= static_cast<int>(bs.size())) return;
    bs[static_cast<size_t>(n)] = busy;
}

void LockGame::Slide(int n, float v) {
    // Content can give ks another size, and kLkNotBusy has three names, so each bound is checked
    // before indexing.
    if (n < 0 || n >= 3 || n >= static_cast<int>(bs.size()) || n >= static_cast<int>(ks.size())) return;
    if (!VellicorGameManager::Controllable()) return;
    // This is a copy of the slider's state; the flag and the tenth are written back below.
    SliderTick tick{ks[static_cast<size_t>(n)], bs[static_cast<size_t>(n)]};
    if (tick.busy) return;
    bool ticks = tick.Change(v);
    // The spell starts even when the tenth is unchanged. A move from 0.31 to 0.35 makes no sound,
    // yet it silences this slider for busySeconds.
    SetBusy(n, true);
    Invoke(kLkNotBusy[n], busySeconds);
    ks[static_cast<size_t>(n)] = tick.last;
    if (!ticks) return;
    ++ticks_;
    if (!audioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(audioId);
}

}  // namespace kesh::lk

KESH_TYPE(kesh::lk::LockGame) {
    KESH_FIELDS(kesh::lk::LockGame, codes, code, sliders, ks, audioId);
    t.Method("JudgeToWin", &kesh::lk::LockGame::JudgeToWin)
        .Method("GetPropItem", &kesh::lk::LockGame::GetPropItem)
        .Method("NotBusy", &kesh::lk::LockGame::NotBusy)
        .Method("NotBusy02", &kesh::lk::LockGame::NotBusy02)
        .Method("NotBusy03", &kesh::lk::LockGame::NotBusy03);
}
