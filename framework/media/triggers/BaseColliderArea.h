#pragma once
// Collider areas: the 2D physics contact notices of an object turned into hooks and callback
// lists, filtered by the other object's tag. BaseCollisionArea hears solid collisions;
// BaseTriggerArea hears overlaps and remembers which objects are inside.

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class BaseColliderArea : public BaseObject, public PhysicsMessages {
    KESH_OBJECT(BaseColliderArea, BaseObject)
public:
    bool isValid = true;
    // When set, only objects with this tag count.
    std::string filterTag;
    // Objects whose tag is listed here do not count.
    std::vector<std::string> filterTags;

    // Also activates or deactivates the area's object to match.
    void SetValid(bool valid);
    // The tag filter alone; isValid plays no part.
    bool CheckValid(const Collider2D* collider) const;
    void AddFilterTag(const std::string& tag);
    void RemoveFilterTag(const std::string& tag);
};

class BaseCollisionArea : public BaseColliderArea {
    KESH_OBJECT(BaseCollisionArea, BaseColliderArea)
public:
    virtual void OnStayCollision() {}
    virtual void OnEnterCollision() {}
    virtual void OnExitCollision() {}

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
};

class CollisionArea : public BaseCollisionArea {
    KESH_OBJECT(CollisionArea, BaseCollisionArea)
public:
    CallbackList<> onEnterEvent;
    CallbackList<> onExitEvent;
    CallbackList<> onStayEvent;

    void OnStayCollision() override { onStayEvent.Invoke(); }
    void OnEnterCollision() override { onEnterEvent.Invoke(); }
    void OnExitCollision() override { onExitEvent.Invoke(); }
};

class BaseTriggerArea : public BaseColliderArea {
    KESH_OBJECT(BaseTriggerArea, BaseColliderArea)
public:
    // The objects inside, in order of entry.
    std::vector<Ptr<GameObject>> enterObjects;

    void OnDisabled() override;
    virtual void OnEnterTrigger() {}
    virtual void OnStayTrigger(Collider2D* /*other*/) {}
    virtual void OnExitTrigger() {}
    virtual bool IsCanEnter() { return true; }
    virtual bool IsCanExit() { return true; }

    bool IsTriggerIn() const { return !enterObjects.empty(); }
    const std::vector<Ptr<GameObject>>& EnterObjects() const { return enterObjects; }
    bool IsValid() const { return isValid; }

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};

class TriggerArea : public BaseTriggerArea {
    KESH_OBJECT(TriggerArea, BaseTriggerArea)
public:
    CallbackList<> enterHandles;
    CallbackList<> exitHandles;
    CallbackList<> stayHandles;

    void OnEnterTrigger() override { enterHandles.Invoke(); }
    void OnStayTrigger(Collider2D* /*other*/) override { stayHandles.Invoke(); }
    void OnExitTrigger() override { exitHandles.Invoke(); }
};

}  // namespace kesh
