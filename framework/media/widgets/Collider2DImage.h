#pragma once
// Collider2DImage: a UI image whose pointer hits are decided by the 2D collider on its object
// (the screen point taken as a world point, as on an overlay canvas) instead of its rectangle.

#include "engine/physics/Collider2D.h"
#include "engine/ui/Graphic.h"

namespace kesh {

class Collider2DImage : public Image {
    KESH_OBJECT(Collider2DImage, Image)
public:
    Ptr<Collider2D> _touchCollider;

    // Finds the collider and sizes the image rectangle to its bounds.
    void Awake() override;
    bool Raycast(Vector2 screenPoint) const override;
};

}  // namespace kesh
