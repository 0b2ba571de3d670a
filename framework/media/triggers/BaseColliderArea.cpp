/*
 * Filters 2D contact messages by tag and passes the accepted ones to virtual hooks. Collision
 * areas forward each message directly, while trigger areas also keep a list of the objects inside,
 * which entering, leaving and disabling update before their hook runs. A hook that asks
 * IsTriggerIn therefore sees the new state.
 */
#include "framework/media/triggers/BaseColliderArea.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace kesh {

void BaseColliderArea::SetValid(bool valid) {
    GameObject* object = gameObject();
    if (!object) return;
    // Set before SetActive, so code that runs during the switch already reads the new value.
    isValid = valid;
    object->SetActive(valid);
}

bool BaseColliderArea::CheckValid(const Collider2D* collider) const {
    if (!collider || !collider->gameObject()) return false;
    const std::string& tag = collider->gameObject()->tag;
    // Both filters must pass: a tag equal to filterTag is still refused when filterTags lists it.
    if (!filterTag.empty() && tag != filterTag) return false;
    return std::find(filterTags.begin(), filterTags.end(), tag) == filterTags.end();
}

void BaseColliderArea::AddFilterTag(const std::string& tag) {
    if (std::find(filterTags.begin(), filterTags.end(), tag) == filterTags.end()) filterTags.push_back(tag);
}

void BaseColliderArea::RemoveFilterTag(const std::string& tag) {
    auto it = std::find(filterTags.begin(), filterTags.end(), tag);
    if (it != filterTags.end()) filterTags.erase(it);
}

void BaseCollisionArea::OnCollisionEnter2D(const Collision2D& collision) {
    if (CheckValid(collision.collider.get())) OnEnterCollision();
}

void BaseCollisionArea::OnCollisionStay2D(const Collision2D& collision) {
    if (CheckValid(collision.collider.get())) OnStayCollision();
}

void BaseCollisionArea::OnCollisionExit2D(const Collision2D& collision) {
    if (CheckValid(collision.collider.get())) OnExitCollision();
}

void BaseTriggerArea::OnTriggerEnter2D(Collider2D* other) {
    if (!IsCanEnter() || !CheckValid(other)) return;
    Ptr<GameObject> object(other->gameObject());
    // An object with several colliders sends several enter messages but is listed, and reported,
    // once.
    if (std::find(enterObjects.begin(), enterObjects.end(), object) != enterObjects.end()) return;
    enterObjects.push_back(object);
    OnEnterTrigger();
}

void BaseTriggerArea::OnTriggerStay2D(Collider2D* other) {
    if (CheckValid(other)) OnStayTrigger(other);
}

void BaseTriggerArea::OnTriggerExit2D(Collider2D* other) {
    if (!IsCanExit() || enterObjects.empty() || !CheckValid(other)) return;
    auto it = std::find(enterObjects.begin(), enterObjects.end(), Ptr<GameObject>(other->gameObject()));
    if (it != enterObjects.end()) enterObjects.erase(it);
    // Runs per departure, not just when the area empties: if two objects are inside and one
    // leaves, the hook runs while IsTriggerIn is still true.
    OnExitTrigger();
}

void BaseTriggerArea::OnDisabled() {
    BaseColliderArea::OnDisabled();
    if (enterObjects.empty()) return;
    // Emptied first, then one exit is reported however many objects were inside.
    enterObjects.clear();
    OnExitTrigger();
}

}  // namespace kesh

KESH_TYPE(kesh::BaseColliderArea) {
    using T = kesh::BaseColliderArea;
    KESH_FIELDS(T, isValid, filterTag, filterTags);
    t.Method("SetValid", &T::SetValid);
}
KESH_TYPE(kesh::BaseCollisionArea) {}
KESH_TYPE(kesh::CollisionArea) {
    using T = kesh::CollisionArea;
    KESH_FIELDS(T, onEnterEvent, onExitEvent, onStayEvent);
}
KESH_TYPE(kesh::BaseTriggerArea) {}
KESH_TYPE(kesh::TriggerArea) {
    using T = kesh::TriggerArea;
    KESH_FIELDS(T, enterHandles, exitHandles, stayHandles);
}
