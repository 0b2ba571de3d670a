#pragma once
// The pieces of the cake game: the drag area that turns the cake, the good fruits that lift to look
// under them and the poisonous fruits removed by a click. Each passes left-button input (or the first
// finger's) to the game, which gates it.

#include <string>

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/widgets/KeshUIInput.h"

namespace kesh::gg11 {

class CakeGame;

class CakeDrag : public KeshUIInput {
    KESH_OBJECT(CakeDrag, KeshUIInput)
public:
    // The area whose width is one full turn; this object's when none.
    Ptr<RectTransform> area;
    Ptr<CakeGame> game;
    float speed = 1;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // The area's width on the screen.
    float Width() const;

private:
    int dragging_ = -2;  // the pointer that drags, -2 none
};

class Fruit : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(Fruit, BaseObject)
public:
    Ptr<CakeGame> game;
    float time = 0.3f;

    void OnPointerClick(PointerEventData& data) override;
    void TweenUp(float distance);
    void TweenDown();
    bool IsUp() const { return up_; }

private:
    bool up_ = false;
};

class PoisonousFruit : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(PoisonousFruit, BaseObject)
public:
    Ptr<CakeGame> game;
    // Where the fruit goes while it is taken away (optional).
    Ptr<Transform> parent;
    float animSeconds = 0.5f;

    void OnPointerClick(PointerEventData& data) override;
    // Shrinks away; `gone` runs when it is over.
    void PlayRemove();
};

}  // namespace kesh::gg11
