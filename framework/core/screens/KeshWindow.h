#pragma once
// KeshWindow: a dialog screen. Any number are shown at once; a modal one gets the dark modal
// under it at its own dim level. Its depth is its node's place among its siblings.

#include "engine/core/Record.h"
#include "framework/core/screens/KeshScreen.h"

namespace kesh {

// What the scene-blur listeners are told when a modal window shows.
class SceneBlurData : public Record {
    KESH_OBJECT(SceneBlurData, Record)
public:
    bool useBlurEffect = false;
    float showDuration = 0.1f;
    float closeDuration = 0.1f;
};

class KeshWindow : public KeshScreen {
    KESH_OBJECT(KeshWindow, KeshScreen)
public:
    // The part the motions move.
    Ptr<GameObject> child;
    bool modal = true;
    float modalAlpha = 0.3f;
    SceneBlurData sceneBlurEffect;

    // Closes itself with its close motion played.
    void OnBackScreenHandle() override { CloseScreen(); }
    GameObject* TweenTarget() override { return child.get(); }
    // A click on the dark modal under this window while it is the current one.
    virtual void OnClickModalHandle() {}

    // The sibling index of a UI rectangle node; 0 (and writes ignored) for other nodes.
    int Depth() const;
    void Depth(int value);
    void SetTopDepth();
    void SetBottomDepth();
    // OnClickModalHandle when this is the screen manager's current window.
    void ClickDarkModal();
};

}  // namespace kesh
