#pragma once
// LevelButton: one year button of the level strip. A click (or the strip centring it) asks the
// chapter scene to show its year.

#include <any>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

class TextMeshLabelUI;

class LevelButton : public MonoBehaviour {
    KESH_OBJECT(LevelButton, MonoBehaviour)
public:
    static constexpr float fadeSeconds = 0.5f;

    LevelVO levelData;
    // The chapter table's own record of the year, when the button was made from it: the chapter
    // scene tells a year it holds from a fresh record of the same year by the record itself.
    std::shared_ptr<const LevelVO> levelRecord;
    Ptr<RectTransform> mRect;
    Ptr<TextMeshLabelUI> text_Year;
    // Its place on the strip, equal to its place in the strip's button list.
    int Index = 0;

    // `data` is taken when it holds a LevelVO or a table's record (std::shared_ptr<const LevelVO>). The year goes to the first text-mesh
    // label as year sprites, or, on a button without one, to its plain label as digits.
    void Init(int defaultIndex, const std::any& data);
    void Call() { LevelChange(); }
    // Makes its year the chapter scene's current one; nothing more when the scene refuses.
    void LevelChange();
    void OnFadeEnd();
};

}  // namespace kesh
