/*
 * Turns clicks on parts into pick-up animations and, after the last one, adds the status form of
 * the object. Each click goes through Pick to the PartCollection rules; an accepted pick-up plays
 * the part's animation, whose completion calls PickedUp, and only there is the part counted as
 * taken. Start must run first, because it builds the skeleton handles that Pick and PickedUp look
 * up by part index. The fading text at the end is separate and shares no state with the parts.
 */
#include "game/minigames/skill/sg27/PartCollections.h"

#include "engine/tweenlib/Tween.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh::sg27 {

namespace {
// A missing object gives a null handle, which the callers test before they play anything.
std::unique_ptr<SpineEntity> Sg27Handle(const Ptr<GameObject>& go) {
    return go ? std::make_unique<SpineEntity>(go->transform()) : nullptr;
}
void Sg27AddForm(Component* owner) {
    if (auto* form = owner->GetComponent<SetStatusForm>()) form->CallToAdd();
}
}  // namespace

// ---- three parts ----

void SG27_4::Start() {
    se_ = {Sg27Handle(target1), Sg27Handle(target2), Sg27Handle(target3)};
}

void SG27_4::Pick(int part) {
    if (parts_.Click(part) != PartClick::PickUp) return;
    const std::string& act = part == 0 ? act_1 : part == 1 ? act_2 : act_3;
    SpineEntity* se = se_[static_cast<size_t>(part)].get();
    // With no skeleton to play there would be no completion callback and the part would stay busy
    // for good, so it counts as picked up at once.
    if (!se || !se->Controller()) {
        PickedUp(part);
        return;
    }
    // The part is already marked busy by Click, so further clicks on it are ignored until this
    // callback marks it taken. Other parts can be picked meanwhile.
    se->PlayAnimation(act, false, SpineCompleteCallback(this, "pick" + std::to_string(part), [this, part] { PickedUp(part); }));
}

void SG27_4::PickedUp(int part) {
    const std::string& rest = part == 0 ? loop2_1 : part == 1 ? loop2_2 : loop2_3;
    if (SpineEntity* se = se_[static_cast<size_t>(part)].get()) se->PlayAnimation(rest, false);
    if (part == 2 && btn03) btn03->SetActive(false);
    // Taken is true just for the call that completes the set, so the form is added once even when
    // several animations overlap.
    if (parts_.Taken(part)) Sg27AddForm(this);
}

// ---- the tool box ----

GameObject* ToolBoxSB4::Part(int part) const {
    // The list order fixes the numbering: index 0 is part1 and index 8 is part9, matching ClickP1
    // to ClickP9, which pass 0 to 8.
    const Ptr<GameObject>* all[] = {&part1, &part2, &part3, &part4, &part5, &part6, &part7, &part8, &part9};
    return part >= 0 && part < 9 ? all[part]->get() : nullptr;
}

std::string ToolBoxSB4::Act(int part) const {
    // The ninth part has two animations before its rest, act_9 to uncover it and act2_9 to pick it
    // up, so it is kept out of the acts list. An index beyond the list gives an empty name.
    if (part == 8) return act2_9;
    return part >= 0 && part < static_cast<int>(acts.size()) ? acts[static_cast<size_t>(part)] : std::string();
}

std::string ToolBoxSB4::Rest(int part) const {
    if (part == 8) return loop2_9;
    return part >= 0 && part < static_cast<int>(loops.size()) ? loops[static_cast<size_t>(part)] : std::string();
}

void ToolBoxSB4::Start() {
    for (int i = 0; i < 9; ++i) {
        GameObject* go = Part(i);
        se_[static_cast<size_t>(i)] = go ? std::make_unique<SpineEntity>(go->transform()) : nullptr;
    }
    // Emptied before: every part rests in its taken pose (still answering clicks).
    if (GameStatusSaveManager::Instance().GetStatus(doneStatus) == doneValue)
        for (int i = 0; i < 9; ++i)
            if (SpineEntity* se = se_[static_cast<size_t>(i)].get()) se->PlayAnimation(Rest(i), false);
}

void ToolBoxSB4::Pick(int part) {
    // The rules were built with 9 parts and hidden index 8, so Uncover can come back only for the
    // ninth part, and only once.
    const PartClick click = parts_.Click(part);
    if (click == PartClick::Ignored) return;
    SpineEntity* se = se_[static_cast<size_t>(part)].get();
    if (click == PartClick::Uncover) {
        if (se) {
            se->PlayAnimation(act_9, false);
            // Queued behind act_9, so the uncovered part loops while it waits for the click that
            // picks it up. That click comes back as PickUp and plays act2_9.
            se->AddAnimation(0, loop1b_9, true, 0);
        }
        return;
    }
    if (!se || !se->Controller()) {
        PickedUp(part);
        return;
    }
    se->PlayAnimation(Act(part), false, SpineCompleteCallback(this, "pick" + std::to_string(part), [this, part] { PickedUp(part); }));
}

void ToolBoxSB4::PickedUp(int part) {
    if (SpineEntity* se = se_[static_cast<size_t>(part)].get()) se->PlayAnimation(Rest(part), false);
    if (parts_.Taken(part)) {
        // The ninth part stays where it lies when the box goes.
        if (part9) part9->transform()->SetParent(transform(), true);
        // Must follow the reparenting above, so that the ninth part is already out of the box when
        // the form gets to work.
        Sg27AddForm(this);
    }
    // Played when the pick-up animation has ended, not at the click, and for the last part after
    // the form was added.
    if (!au_pickup.empty()) AudioSystem::PlayAudioWith(au_pickup);
}

// ---- the fading text ----

void SG27_5::Open() {
    // The getter reads the group's present alpha, so a fade need not begin at 0. Both lambdas hold
    // their own pointer and test it, because the group may go while the tween still runs.
    if (textGP) tweenlib::Tweens::To<float>([g = textGP] { return g ? g->alpha : 0.f; }, [g = textGP](float v) {
                    if (g) g->alpha = v;
                }, 1.f, fadeSeconds)->SetTarget(this);
}

void SG27_5::Close() {
    if (textGP) tweenlib::Tweens::To<float>([g = textGP] { return g ? g->alpha : 0.f; }, [g = textGP](float v) {
                    if (g) g->alpha = v;
                }, 0.f, fadeSeconds)->SetTarget(this);
}

}  // namespace kesh::sg27

KESH_TYPE(kesh::sg27::SG27_4) {
    using T = kesh::sg27::SG27_4;
    KESH_FIELDS(T, btn03, target1, target2, target3, act_1, loop2_1, act_2, loop2_2, act_3, loop2_3);
    t.Method("ClickP1", &T::ClickP1);
    t.Method("ClickP2", &T::ClickP2);
    t.Method("ClickP3", &T::ClickP3);
}

KESH_TYPE(kesh::sg27::ToolBoxSB4) {
    using T = kesh::sg27::ToolBoxSB4;
    KESH_FIELDS(T, part1, part2, part3, part4, part5, part6, part7, part8, part9, acts, loops, act_9, act2_9, loop1b_9, loop2_9,
                au_pickup);
    t.Method("ClickP1", &T::ClickP1);
    t.Method("ClickP2", &T::ClickP2);
    t.Method("ClickP3", &T::ClickP3);
    t.Method("ClickP4", &T::ClickP4);
    t.Method("ClickP5", &T::ClickP5);
    t.Method("ClickP6", &T::ClickP6);
    t.Method("ClickP7", &T::ClickP7);
    t.Method("ClickP8", &T::ClickP8);
    t.Method("ClickP9", &T::ClickP9);
}

KESH_TYPE(kesh::sg27::SG27_5) {
    KESH_FIELDS(kesh::sg27::SG27_5, textGP);
    t.Method("Open", &kesh::sg27::SG27_5::Open);
    t.Method("Close", &kesh::sg27::SG27_5::Close);
}
