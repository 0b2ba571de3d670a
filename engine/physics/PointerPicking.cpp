// Gives the event system's world raycaster the colliders under a point, so that objects with 2D
// colliders get pointer events. Topmost first: sorting layer, then order, then nearer in z.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Raycasters.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

namespace kesh {
namespace {

std::vector<Physics2DRaycaster::Hit> CollidersUnder(Vector2 point, int layerMask) {
    std::vector<Physics2DRaycaster::Hit> hits;
    for (Collider2D* c : Physics2D::OverlapPointAll(point, layerMask)) {
        Physics2DRaycaster::Hit h;
        h.gameObject = c->gameObject();
        h.point = Vector3(point.x, point.y, c->transform()->position().z);
        h.distance = h.point.z;
        if (auto* r = c->GetComponent<Renderer>()) {
            h.sortingLayer = r->sortingLayerValue();
            h.sortingOrder = r->sortingOrder;
        }
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.distance < b.distance;
    });
    return hits;
}

struct InstallPicking {
    InstallPicking() { Physics2DRaycaster::SetPointQuery(CollidersUnder); }
} installPicking;

}  // namespace
}  // namespace kesh
