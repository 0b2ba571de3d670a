/*
 * Slides two mirrored bars in and out on one shared instance, which is looked up or built on
 * demand. Move is the static way in: it fetches the instance, wraps the caller's continuation and
 * picks a direction, and both directions end in Slide.
 */
#include "game/screens/FilmCurtain.h"

#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/util/KeshTool.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/components/KeshTweener.h"

namespace kesh {

using KeshGame::Tween::KeshTweenModuleUI;

FilmCurtain* FilmCurtain::instance() {
    // A destroyed instance reads as null here, so the next call builds a new one.
    if (Run()._instance) return Run()._instance.get();
    Transform* parent = effectLayer().get();
    if (!parent)
        if (KeshManager* root = KeshManager::Current()) parent = root->uiParent.get();
    GameObject* made = GUIControl::LoadInstancePrefab(templatePath, parent);
    if (!made) return nullptr;
    auto* curtain = made->GetComponent<FilmCurtain>();
    if (!curtain) {
        Debug::LogError(std::string(templatePath) + " has no FilmCurtain");
        // The wrong object is removed so that repeated calls do not pile up useless copies.
        KeshTool::DestroyObject(made);
        return nullptr;
    }
    Run()._instance = Ptr<FilmCurtain>(curtain);
    return curtain;
}

// With the default offsets the top bar goes from 80 to -70 and the bottom one from -80 to 70.
void FilmCurtain::Open(float duration, const TweenCallback& del) { Slide(y0, -y, duration, del); }

void FilmCurtain::Close(float duration, const TweenCallback& del) { Slide(-y, y0, duration, del); }

void FilmCurtain::Slide(float topFrom, float topTo, float duration, const TweenCallback& del) {
    if (!topCurtain || !downCurtain) {
        Debug::LogError("FilmCurtain: a bar is not set");
        // The callback still runs, so whoever waits for the slide can go on.
        if (del) del();
        return;
    }
    KeshTweener* top = KeshTweenModuleUI::TweenAnchorPosY(topCurtain.get(), duration, topFrom, topTo, false);
    KeshTweenModuleUI::TweenAnchorPosY(downCurtain.get(), duration, -topFrom, -topTo, false);
    if (!del) return;
    // Only the top tween carries the callback, which keeps it to one call for the pair; without
    // that tween it runs at once.
    if (top)
        top->OnComplete(del, true);
    else
        del();
}

void FilmCurtain::Move(bool open, float duration, std::function<void()> done) {
    FilmCurtain* curtain = instance();
    if (!curtain) {
        if (done) done();
        return;
    }
    TweenCallback del;
    if (done) del = TweenCallback(curtain, "curtainMoved", std::move(done));
    if (open)
        curtain->Open(duration, del);
    else
        curtain->Close(duration, del);
}

}  // namespace kesh

KESH_TYPE(kesh::FilmCurtain) {
    using kesh::FilmCurtain;
    KESH_FIELDS(FilmCurtain, topCurtain, downCurtain, y0, y);
}
