#pragma once
// The platformer level's pieces: Hazard (a trap box or a death zone: hurts the character on
// contact, again at most once per interval while the contact lasts), Goal (the closing dialogue:
// takes the character over, runs it on to the point, sets the status, fades out and goes back to
// the main game) and Entrance (a room's picture whose click loads the level).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics2D.h"
#include "game/minigames/skill/gb31/Gb31Rules.h"
#include "game/world/areas/BaseArea.h"
#include "game/world/status/StatusParam.h"

KESH_ENUM_NAMES(kesh::gb31::Gb31Hurt, "Normal", "Dead")

namespace kesh::gb31 {

class Character;
class Controls;

class Hazard : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(Hazard, MonoBehaviour)
public:
    int damage = 1;
    Gb31Hurt hurtType = Gb31Hurt::Normal;
    std::string resetPos;  // where a hurt that leaves health respawns
    float damageInterval = 1;
    bool onEnterOnly = false;  // a death zone: only entering hurts

    void Awake() override { gate_ = Gb31Gate(damageInterval); }
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override { Touch(other, true); }
    void OnTriggerStay2D(Collider2D* other) override { Touch(other, false); }
    void OnTriggerExit2D(Collider2D*) override { gate_.Exit(); }
    void OnCollisionEnter2D(const Collision2D& c) override { Touch(c.collider.get(), true); }
    void OnCollisionStay2D(const Collision2D& c) override { Touch(c.collider.get(), false); }
    void OnCollisionExit2D(const Collision2D&) override { gate_.Exit(); }

private:
    void Touch(Collider2D* other, bool enter);
    Gb31Gate gate_;
};

class Goal : public MonoBehaviour, public PhysicsMessages {
    KESH_OBJECT(Goal, MonoBehaviour)
public:
    float pointX = 0;  // where the character stops to talk
    StatusParam completedStatus;
    std::vector<Ptr<GameObject>> bars;  // the two dialogue bars, shown in turn
    Ptr<Controls> controls;             // hidden when the dialogue takes over
    float fadeSeconds = Gb31Dialog::Fade;

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    bool Playing() const { return dialog_.Playing(); }

private:
    Gb31Dialog dialog_{0};
    Ptr<Character> character_;
};

class Entrance : public BaseArea {
    KESH_OBJECT(Entrance, BaseArea)
public:
    std::string level;
    bool _busy = false;

    void OnClickHandle(PointerEventData&) override { Load(); }
    void Load();
};

// The character whose collider this is, on its object or its body's.
Character* Gb31CharacterOf(Collider2D* collider);

}  // namespace kesh::gb31
