#pragma once
// GoalGG2: the goal of one track. It shows either the tap goal (the picture of the first note's
// sprite) or the hold goal (a bar whose mask grows while a hold is pressed), the other parked out
// of sight, and stands at the marker x of its first note.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kesh::gg2 {

class GoalGG2 : public MonoBehaviour {
    KESH_OBJECT(GoalGG2, MonoBehaviour)
public:
    static constexpr float outSeconds = 0.5f;

    Ptr<Image> singleBg;
    Ptr<RectTransform> maskRect;
    Ptr<CanvasGroup> singleG;
    Ptr<CanvasGroup> longG;
    Ptr<CanvasGroup> cg;
    Vector3 rightPos{0, -1000, 0};
    // The tap goal's pictures by sprite index.
    std::vector<Ptr<Sprite>> goalSp;

    // Sprite index -1 shows the hold goal; any other the tap goal with that picture.
    void Set(int spriteIndex, float x);
    void SetOrigin() { Set(0, 820); }
    void Out();
    void SetMask(float width);

    int Shown() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace kesh::gg2
