#pragma once
// Rectangles sized after other rectangles, every frame and on demand: SizeDeltaFollow spans the
// distance between two anchors (SizeDeltaFollowMore takes the larger or smaller of two such
// spans), SizeDeltaGet copies another rectangle's size plus an offset. Each needs a canvas above
// it and does nothing without one.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace kesh {

class SizeDeltaFollow : public MonoBehaviour {
    KESH_OBJECT(SizeDeltaFollow, MonoBehaviour)
public:
    Ptr<RectTransform> rect;
    Ptr<RectTransform> followRect;
    Ptr<RectTransform> anFollowRect;
    bool widthFollow = false;
    bool heightFollow = false;
    // One-sided: a negative distance gives 0 instead of its size.
    bool widthSingle = false;
    bool heightSingle = false;
    Ptr<Canvas> canvas;

    void Update() override { SetSizeDelta(); }
    void ManualSetSizeDelta() { SetSizeDelta(); }
    // Fill the cached references; whether they exist.
    bool GetRect();
    bool GetCanvas();

    virtual void SetSizeDelta();
};

class SizeDeltaFollowMore : public SizeDeltaFollow {
    KESH_OBJECT(SizeDeltaFollowMore, SizeDeltaFollow)
public:
    bool needBig = false;
    Ptr<RectTransform> moreAnotherFollowRect;

    void SetSizeDelta() override;
};

class SizeDeltaGet : public MonoBehaviour {
    KESH_OBJECT(SizeDeltaGet, MonoBehaviour)
public:
    Ptr<RectTransform> rect;
    Ptr<RectTransform> followRect;
    float wightOffset = 0;
    float heightOffset = 0;
    bool widthFollow = false;
    bool heightFollow = false;
    Ptr<Canvas> canvas;

    void Update() override { SetSizeDelta(); }
    void ManualSetSizeDelta() { SetSizeDelta(); }
    bool GetRect();
    bool GetCanvas();

    virtual void SetSizeDelta();
};

}  // namespace kesh
