/*
 * Starts one alpha tween for each kind of display part found on an object, all with the same range
 * and duration, and gathers them so that an optional switch-off can be hooked to their ends. The
 * result tells the caller whether there was a part to fade.
 */
#include "game/world/machines/actions/FadeDisplayParts.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "framework/media/skeleton/SpineTweenAlpha.h"
#include "framework/tween/shortcuts/KeshTweenModuleSprite.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/world/machines/actions/ObjectFadeHelpers.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

using namespace KeshGame::Tween;

using object_fades::SetSkeletonAlpha;

bool FadeDisplayParts(GameObject& go, float from, float to, float duration, bool deactivateAtEnd, const Object& owner) {
    std::vector<KeshTweener*> fades;
    if (auto* sprite = go.GetComponent<SpriteRenderer>()) fades.push_back(KeshTweenModuleSprite::TweenFade(sprite, duration, from, to));
    if (auto* graphic = go.GetComponent<Graphic>()) {
        // The start alpha is written before the tween is created, so the graphic does not depend
        // on the tween's first step to leave its old alpha.
        graphic->color.a = from;
        graphic->SetVerticesDirty();
        fades.push_back(KeshTweenModuleUI::TweenFade(graphic, duration, from, to));
    }
    if (auto* skeleton = go.GetComponent<WorldSkeleton>()) {
        SetSkeletonAlpha(*skeleton, from);
        fades.push_back(SpineShortcutExtensions::TweenFade(skeleton, duration, from, to));
    }
    if (auto* group = go.GetComponent<CanvasGroup>()) {
        group->alpha = from;
        fades.push_back(KeshTweenModuleUI::TweenFade(group, duration, from, to));
    }
    if (auto* group = go.GetComponent<KeshRendererGroup>()) {
        group->SetAlpha(from);
        fades.push_back(ShortcutExtensions::TweenFade(static_cast<IAlphaGroup*>(group), duration, from, to));
    }
    if (deactivateAtEnd) {
        // The callback runs after this function has returned, when the object may be destroyed, so
        // it holds a checked pointer instead of the reference.
        Ptr<GameObject> target(&go);
        // Each fade gets the callback; with a sprite and a canvas group the object is switched off
        // twice, and the second call just repeats the first.
        for (KeshTweener* fade : fades)
            if (fade)
                fade->AddOnFinished(TweenCallback(&owner, "fadeOutDone",
                                                  [target] {
                                                      if (target) target->SetActive(false);
                                                  }),
                                    true);
    }
    return !fades.empty();
}

}  // namespace kesh
