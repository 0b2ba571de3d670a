/*
 * Enabled raycasters add themselves to one shared list, and All() hands out those that can be used
 * right now. The physics raycaster does no physics itself: it turns the pointer's screen position
 * into a world point, passes it to an installed query function and translates the hits into
 * raycast results. The list, the query and the converter are function-local statics, so they are
 * shared by the whole process rather than tied to a run.
 */
#include "engine/input/Raycasters.h"

#include <algorithm>

namespace kesh {
namespace {
std::vector<Ptr<BaseRaycaster>>& Registered() {
    static std::vector<Ptr<BaseRaycaster>> list;
    return list;
}
Physics2DRaycaster::PointQuery& Query() {
    static Physics2DRaycaster::PointQuery q;
    return q;
}
Physics2DRaycaster::ScreenToWorld& Convert() {
    static Physics2DRaycaster::ScreenToWorld c;
    return c;
}
}  // namespace

void BaseRaycaster::OnEnable() { Registered().emplace_back(this); }

void BaseRaycaster::OnDisable() {
    // Entries whose object is gone are swept out along with this one.
    std::erase_if(Registered(), [this](const Ptr<BaseRaycaster>& p) { return !p || p.get() == this; });
}

// Drops dead entries, then returns a separate list in the order of enabling, so a raycaster that
// is switched on or off while a caller loops does not disturb that loop.
std::vector<BaseRaycaster*> BaseRaycaster::All() {
    std::erase_if(Registered(), [](const Ptr<BaseRaycaster>& p) { return !p; });
    std::vector<BaseRaycaster*> out;
    for (auto& p : Registered())
        if (p->isActiveAndEnabled()) out.push_back(p.get());
    return out;
}

void Physics2DRaycaster::SetPointQuery(PointQuery query) { Query() = std::move(query); }
const Physics2DRaycaster::PointQuery& Physics2DRaycaster::CurrentPointQuery() { return Query(); }
void Physics2DRaycaster::SetScreenToWorld(ScreenToWorld convert) { Convert() = std::move(convert); }
// With no converter installed, screen pixels are used as world units unchanged.
Vector2 Physics2DRaycaster::ScreenToWorldPoint(Vector2 screenPoint) { return Convert() ? Convert()(screenPoint) : screenPoint; }

// Appends to out without clearing it, so one list can gather the hits of several raycasters.
// Without a query it adds nothing.
void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    if (!Query()) return;
    Vector2 world = ScreenToWorldPoint(eventData.position);
    int index = 0;
    for (const Hit& h : Query()(world, eventMask)) {
        if (!h.gameObject) continue;
        RaycastResult r;
        r.gameObject = Ptr<GameObject>(h.gameObject);
        r.module = this;
        r.distance = h.distance;
        // Counts only the hits that are kept, in query order: if the second of three hits has no
        // object, the others get 0 and 1.
        r.index = index++;
        r.sortingLayer = h.sortingLayer;
        r.sortingOrder = h.sortingOrder;
        r.worldPosition = h.point;
        r.screenPosition = eventData.position;
        out.push_back(r);
    }
}

}  // namespace kesh

KESH_TYPE(kesh::BaseRaycaster) {}
KESH_TYPE(kesh::Physics2DRaycaster) { KESH_FIELDS(kesh::Physics2DRaycaster, eventMask); }
