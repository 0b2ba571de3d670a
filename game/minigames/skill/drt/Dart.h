#pragma once
// Dart: one of the three darts. Its holder (this object's parent unless set) carries it up and
// down; the dart itself flies inside the holder along its Bezier tween to the landing point,
// whose x the throw's power sets between `endPos2` (power 0) and `endPos1` (power 100). Dragging
// the dart in hand moves its holder to the pointer's height, within `downPos` and `upPos`, while
// its drag is free. The shadow follows the flight, smaller the higher the dart.

#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/tween/components/TweenBezier.h"

namespace kesh::drt {

class DartTargetPanel;

class Dart : public BaseObject, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    KESH_OBJECT(Dart, BaseObject)
public:
    Ptr<DartTargetPanel> dartTargetPanel;
    // The moving parent; this object's parent when none.
    Ptr<RectTransform> holder;
    // The dart's picture, faded and tinted; the Image of this object when none.
    Ptr<Image> image;
    // The flight; the TweenBezier of this object when none.
    Ptr<TweenBezier> dartTweenBezier;
    // Children of the holder: the landing point and the landing points of power 100 and 0.
    Ptr<RectTransform> endPos;
    Ptr<RectTransform> endPos1;
    Ptr<RectTransform> endPos2;
    // The holder's place in the rack (the same frame as the holder).
    Ptr<RectTransform> DefaultPos;
    // The height limits of a drag (the same frame as the holder).
    Ptr<RectTransform> downPos;
    Ptr<RectTransform> upPos;
    Ptr<RectTransform> shadow;
    bool isPlayTween = false;
    bool DragLock = true;

    RectTransform* Holder();
    // Starts the flight to the landing point of a power (0..100).
    void Throw(float power);
    // The landing point's x in the holder for a power.
    float LandingX(float power) const;
    // The holder glides to a point of its frame over `seconds` (at once for 0).
    void MoveHolderTo(Vector2 to, float seconds);
    // The holder at a height of its frame; a glide under way keeps going at that height.
    void SetHeight(float y);
    // The picture's alpha goes to `alpha` over `seconds` (at once for 0).
    void FadeTo(float alpha, float seconds);
    // Back in the rack: at rest in its holder, the holder at DefaultPos, full colour, not flying.
    void Return();
    bool Moving() const { return moveLeft_ > 0; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override {}
    void Update() override;

private:
    Vector2 moveFrom_, moveTo_;
    float moveLeft_ = 0, moveSeconds_ = 0;
    float fadeFrom_ = 1, fadeTo_ = 1, fadeLeft_ = 0, fadeSeconds_ = 0;
};

}  // namespace kesh::drt
