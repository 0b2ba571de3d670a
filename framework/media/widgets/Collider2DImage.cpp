/*
 * Sizes the image to its 2D collider at awake and lets that collider decide hits, or acts as a
 * plain image without one.
 */
#include "framework/media/widgets/Collider2DImage.h"

namespace kesh {

void Collider2DImage::Awake() {
    Image::Awake();
    _touchCollider = Ptr<Collider2D>(GetComponent<Collider2D>());
    if (!_touchCollider) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Vector3 size = _touchCollider->bounds().size();
    Vector3 scale = _touchCollider->transform()->lossyScale();
    // A world width of 200 at scale 2 gives 100; a zero scale keeps the world size to avoid
    // dividing by zero.
    rect->sizeDelta = {scale.x != 0 ? size.x / scale.x : size.x, scale.y != 0 ? size.y / scale.y : size.y};
}

bool Collider2DImage::Raycast(Vector2 screenPoint) const {
    if (_touchCollider) return _touchCollider->OverlapPoint(screenPoint);
    return Image::Raycast(screenPoint);
}

}  // namespace kesh

KESH_TYPE(kesh::Collider2DImage) {}
