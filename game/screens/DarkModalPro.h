#pragma once
// DarkModalPro: the game's dark background behind windows. While the story lock is on (story
// mode) whether a click on it closes its window cannot be changed.

#include "framework/core/screens/DarkModal.h"

namespace kesh {

class DarkModalPro : public DarkModal {
    KESH_OBJECT(DarkModalPro, DarkModal)
public:
    static DarkModalPro* darkModalController() { return _controller.get(); }
    static inline bool StroyLock = false;

    // Whether a click on the background reaches its window; false without a dark modal.
    static bool CloseEnable();
    // Ignored while the story lock is on.
    static void CloseEnable(bool value);
    // The game mode's switch: the story lock, then whether clicks close.
    static void SetStoryLock(bool stroyLock, bool closeEnable);

    bool RaycastTarget() const;
    void RaycastTarget(bool value);
    void DarkModalActvie(bool value) { gameObject()->SetActive(value); }
    void DarkModalDarkImmediately();
    // Fades the background to transparent black over `durtion` seconds.
    void DarkModalClear(float durtion);

    void OnAwake() override;

private:
    static inline Ptr<DarkModalPro> _controller;
};

}  // namespace kesh
