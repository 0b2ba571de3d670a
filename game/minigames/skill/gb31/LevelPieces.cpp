/*
 * Links the level's contacts and clicks to the character, the closing dialogue and level loading.
 * A hazard resolves the touching collider to a character and passes on damage as its gate allows.
 * The goal takes hold of the character once, then each frame turns the cues of its dialogue
 * timeline into animations, bars, a status change and the fade that leads back to the main game.
 * The entrance checks that a load may start before asking for the level.
 */
#include "game/minigames/skill/gb31/LevelPieces.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshManager.h"
#include "game/minigames/skill/gb31/Character.h"
#include "game/minigames/skill/gb31/Controls.h"
#include "game/progression/Flows.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/StoryScreens.h"
#include "game/world/status/GameStatusExtension.h"
#include "kits/service/Visitor.h"

namespace kesh::gb31 {

Character* Gb31CharacterOf(Collider2D* collider) {
    // The tag is read from the collider's own object, so a collider on a child needs the Player
    // tag too, even though the component may sit on the body.
    if (!collider || !collider->gameObject()->CompareTag("Player")) return nullptr;
    if (auto* c = collider->GetComponent<Character>()) return c;
    Rigidbody2D* body = collider->attachedRigidbody();
    return body ? body->GetComponent<Character>() : nullptr;
}

void Hazard::Update() { gate_.Advance(Time::deltaTime()); }

void Hazard::Touch(Collider2D* other, bool enter) {
    Character* c = Gb31CharacterOf(other);
    if (!c) return;
    // With onEnterOnly the gate isn't consulted: each entry hurts, however soon after the last,
    // and staying never does.
    if (onEnterOnly ? !enter : !(enter ? gate_.Enter() : gate_.Stay())) return;
    c->TakeDamage(damage, hurtType, resetPos);
}

void Goal::OnTriggerEnter2D(Collider2D* other) {
    // Lets the goal fire once; a second collider of the same character would otherwise restart the
    // dialogue.
    if (character_ || dialog_.Ready()) return;
    Character* c = Gb31CharacterOf(other);
    if (!c) return;
    character_ = Ptr<Character>(c);
    c->dialogMode = true;
    if (controls) controls->InDialog();
    if (UI_MGameView* view = UI_MGameView::instance().get()) view->CloseGroup();
    // Rebuilt because the member was made with point 0. Enter has to follow, since a new dialogue
    // yields no cues until then.
    dialog_ = Gb31Dialog(pointX);
    dialog_.Enter();
}

void Goal::Update() {
    if (!character_) return;
    for (Gb31Dialog::Cue cue : dialog_.Advance(Time::deltaTime(), character_->transform()->position().x)) {
        switch (cue) {
        case Gb31Dialog::Cue::Run: character_->PlayRun(); break;
        case Gb31Dialog::Cue::LookUp: character_->PlayLookUp(); break;
        case Gb31Dialog::Cue::Bar1:
        case Gb31Dialog::Cue::Bar2: {
            const size_t i = cue == Gb31Dialog::Cue::Bar1 ? 0 : 1;
            // A level with fewer than two bars, or an empty slot, just skips that cue.
            if (i < bars.size() && bars[i]) bars[i]->SetActive(true);
            break;
        }
        case Gb31Dialog::Cue::Status: GameStatusExtension::SetStatus(completedStatus); break;
        case Gb31Dialog::Cue::FadeOut:
            // The change of flow is the fade's callback, so without a KeshManager neither takes
            // place.
            if (KeshManager* root = KeshManager::Current())
                root->LightToDark(fadeSeconds, [] { Visitor::Flow().Change<FlowMainGame>(); });
            break;
        case Gb31Dialog::Cue::Answer:
        case Gb31Dialog::Cue::Return: break;  // the answer is drawn by the bars; the fade returns
        }
    }
}

void Entrance::Load() {
    if (_busy || !VellicorGameManager::Controllable()) return;
    KeshManager* root = KeshManager::Current();
    if (!root || KeshManager::IsLoading()) return;
    if (!SceneManager::SceneExists(level)) {
        Debug::LogError("gb31.Entrance: no scene " + level);
        return;
    }
    // Set only after every check has passed, so a refused click can be tried again, while a second
    // click during the load is ignored.
    _busy = true;
    root->GotoLevel(level);
}

}  // namespace kesh::gb31

KESH_TYPE(kesh::gb31::Hazard) {
    KESH_FIELDS(kesh::gb31::Hazard, damage, hurtType, resetPos, damageInterval, onEnterOnly);
}
KESH_TYPE(kesh::gb31::Goal) { KESH_FIELDS(kesh::gb31::Goal, pointX, completedStatus, bars, controls, fadeSeconds); }
KESH_TYPE(kesh::gb31::Entrance) {
    KESH_FIELDS(kesh::gb31::Entrance, level);
    t.Method("Load", &kesh::gb31::Entrance::Load);
}
