#pragma once
// Event points: the skeleton and contact data that the event controllers read. SpineEventPoint
// (and its UI twin) names a skeleton callback; ColliderEventPoint and TriggerEventPoint fire event
// groups on 2D contacts matched by transform or tag; SliderPoint is a UI slider moved by drag deltas.

#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/ui/Selectable.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

enum class EventSpine { Start = 0, End = 1, Interrupt = 2, Complete = 3, Event = 4 };

class SpineEventPoint : public MonoBehaviour {
    KESH_OBJECT(SpineEventPoint, MonoBehaviour)
public:
    EventSpine type = EventSpine::Start;
    SpineAssetData spineData;
    std::string animName;
    std::string eventName;

    void Awake() override { spineData.ComponentsGet(this); }
};

// The same for a UI skeleton graphic.
class UISpineEventPoint : public SpineEventPoint {
    KESH_OBJECT(UISpineEventPoint, SpineEventPoint)
};

// One contact rule: the other collider's transform, else its object's tag, picks the group.
class ColliderInfo : public Record {
    KESH_OBJECT(ColliderInfo, Record)
public:
    std::string tag;
    Ptr<Transform> trans;
    Ptr<EventAbstract> events;

    bool Matches(const Collider2D* other) const;
};

// The groups fired on contact begin, on each physics step of the contact, and on its end.
class ContactEventPoint : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(ContactEventPoint, MonoBehaviour)
public:
    std::vector<ColliderInfo> enters;
    std::vector<ColliderInfo> stays;
    std::vector<ColliderInfo> exits;

protected:
    // Fires the group of the first rule that matches `other`; nothing without a match.
    static void Fire(const std::vector<ColliderInfo>& rules, const Collider2D* other);
};

class ColliderEventPoint : public ContactEventPoint {
    KESH_OBJECT(ColliderEventPoint, ContactEventPoint)
public:
    void OnCollisionEnter2D(const Collision2D& c) override { Fire(enters, c.collider.get()); }
    void OnCollisionStay2D(const Collision2D& c) override { Fire(stays, c.collider.get()); }
    void OnCollisionExit2D(const Collision2D& c) override { Fire(exits, c.collider.get()); }
};

class TriggerEventPoint : public ContactEventPoint {
    KESH_OBJECT(TriggerEventPoint, ContactEventPoint)
public:
    void OnTriggerEnter2D(Collider2D* other) override { Fire(enters, other); }
    void OnTriggerStay2D(Collider2D* other) override { Fire(stays, other); }
    void OnTriggerExit2D(Collider2D* other) override { Fire(exits, other); }
};

// A UI slider that drag deltas move forward, in the slider's own units.
class SliderPoint : public Slider {
    KESH_OBJECT(SliderPoint, Slider)
public:
    // The slider's length along its direction, measured on each use.
    float totalLength = 0;

    void AddRight(float x, float y);
    void AddLeft(float x, float y);
    void AddUp(float x, float y);
    void AddDown(float x, float y);

private:
    void Measure();
    void Add(float delta);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::EventSpine, "Start", "End", "Interrupt", "Complete", "Event")
