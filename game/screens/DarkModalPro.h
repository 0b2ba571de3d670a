#pragma once
// DarkModalPro: the game's dark background behind windows. While the story lock is on (story
// mode) whether a click on it closes its window cannot be changed.

#include "engine/core/RunState.h"
#include "framework/core/screens/DarkModal.h"

namespace kesh {

class DarkModalPro : public DarkModal {
    KESH_OBJECT(DarkModalPro, DarkModal)
public:
    static DarkModalPro* darkModalController() { return Run()._controller.get(); }
    // Set by the game mode's switch; off at the start of every run.
    static bool& StroyLock() { return Run().StroyLock; }

    // Whether a click on the background reaches its window; false without a dark modal.
    static bool CloseEnable();
    // Ignored while the story lock is on.
    static void CloseEnable(bool value);

    bool RaycastTarget() const;
    void RaycastTarget(bool value);
    void DarkModalActvie(bool value) { gameObject()->SetActive(value); }
    void DarkModalDarkImmediately();
    // Fades the background to transparent black over `durtion` seconds.
    void DarkModalClear(float durtion);

    void OnAwake() override;

    struct RunData {
        Ptr<DarkModalPro> _controller;
        bool StroyLock = false;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
