#pragma once
// KeshTweenModuleUI: one-call tweens of the UI layer: canvas groups, graphics, images, raw
// images, layout elements, outlines, rectangle transforms, scroll views, scrollbars, sliders and
// the framework's progress bar, in the manner of ShortcutExtensions. The members come from
// KeshTweenModuleMembers.h.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "framework/tween/shortcuts/IProgressBar.h"
#include "framework/tween/shortcuts/KeshTweenModuleMembers.h"
#include "framework/tween/typed/KeshTweenPro.h"
#include "framework/tween/shortcuts/ShortcutShapes.h"

namespace kesh::KeshGame::Tween {

class KeshTweenModuleUI {
public:
    KESH_TWEEN_MODULE_UI_MEMBERS(KESH_SHORTCUT_DECLARE)

    // The member table as data, in table order.
    static const std::vector<ShortcutMember>& Members();
};

}  // namespace kesh::KeshGame::Tween
