/*
 * Runs the charts as a chain of timers: Begin clears busy_, NextCreate schedules the next entry,
 * and CreateNoteTask spawns it and schedules the one after. Notes stand in noteList_ in creation
 * order; a played or failed one moves to cacheList_, from which CreateNote can take it again once
 * idle. firstNote_ holds, per track, the note that presses and releases are judged against, so
 * UpdateFirstNote has to run after a note is added, played or changes track. While busy_ is set,
 * nothing is created or judged.
 */
#include "game/minigames/skill/gg2/ViolineGameNoteManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ContentReader.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gg2 {

void ViolineGameNoteManager::InitGame() {
    progress_ = Gg2Progress({static_cast<int>(ndA.size()), static_cast<int>(ndD.size()), static_cast<int>(ndE.size()),
                             static_cast<int>(ndG.size())});
}

// busy_ starts out true, so no press is judged and no note is made until Begin runs 2 s later.
void ViolineGameNoteManager::OnStart() {
    Invoke("ViolinBegin", beginDelay);
    Invoke("Begin", beginDelay);
}

const std::vector<NoteData>& ViolineGameNoteManager::Chart(int phase) const {
    static const std::vector<NoteData> kGg2NoChart;
    switch (phase) {
        case 0:
            return ndA;
        case 1:
            return ndD;
        case 2:
            return ndE;
        case 3:
            return ndG;
        default:
            return kGg2NoChart;
    }
}

GoalGG2* ViolineGameNoteManager::Goal(int track) const {
    return track >= 0 && static_cast<size_t>(track) < goals.size() ? goals[static_cast<size_t>(track)].get() : nullptr;
}

NoteGG2* ViolineGameNoteManager::FirstNote(int track) const {
    return track == 0 || track == 1 ? firstNote_[static_cast<size_t>(track)].get() : nullptr;
}

void ViolineGameNoteManager::PlaySound(size_t index) const {
    if (index < noteAudioIds.size() && !noteAudioIds[index].empty()) AudioSystem::PlayAudioWith(noteAudioIds[index]);
}

void ViolineGameNoteManager::ViolinBegin() {
    if (violineGamePegBoxCtr) violineGamePegBoxCtr->Up(progress_.Phase());
}

void ViolineGameNoteManager::Begin() {
    if (progress_.NotesIn(progress_.Phase()) <= 0) return;
    busy_ = false;
    NextCreate();
}

// The wait is the coming note's own interval: with 1 on entry 0 and 0.5 on entry 1, entry 1
// appears 0.5 s after entry 0.
void ViolineGameNoteManager::NextCreate() {
    if (accomplished_ || busy_ || !progress_.MoreToCreate()) return;
    const std::vector<NoteData>& chart = Chart(progress_.Phase());
    const size_t next = static_cast<size_t>(progress_.NextNote());
    if (next >= chart.size()) return;
    Invoke("CreateNoteTask", chart[next].interval);
}

void ViolineGameNoteManager::CreateNoteTask() {
    if (accomplished_ || busy_) return;
    // CreateNote reads NextNote(), so the progress advances after it, and before NextCreate looks
    // up the following entry.
    CreateNote();
    progress_.Created();
    NextCreate();
    UpdateFirstNote();
}

void ViolineGameNoteManager::CreateNote() {
    const std::vector<NoteData>& chart = Chart(progress_.Phase());
    const size_t index = static_cast<size_t>(progress_.NextNote());
    if (index >= chart.size() || !noteTemplate) return;
    NoteGG2* note = nullptr;
    // The front was retired earliest, so it alone is looked at; while it is not idle yet, a copy
    // is made instead.
    if (!cacheList_.empty() && cacheList_.front() && cacheList_.front()->idle) {
        note = cacheList_.front().get();
        cacheList_.erase(cacheList_.begin());
    } else if (noteList_.empty() && cacheList_.empty()) {
        // With both lists empty no note has been made yet, and the template itself serves as the
        // first one.
        note = noteTemplate.get();
    } else {
        // Copies stand beside the template, in the tracks' space.
        GameObject* copy = Instantiate(noteTemplate->gameObject(), noteTemplate->transform()->parent());
        note = copy ? copy->GetComponent<NoteGG2>() : nullptr;
    }
    if (!note) return;
    note->Set(chart[index]);
    Ptr<ViolineGameNoteManager> self(this);
    note->goalChangeAction = [self] {
        if (self) self->UpdateFirstNote();
    };
    noteList_.push_back(Ptr<NoteGG2>(note));
}

void ViolineGameNoteManager::UpdateFirstNote() {
    std::vector<Gg2NoteState> states;
    // An empty entry still gets a state, marked idle, so that an index from FirstOnTrack also fits
    // noteList_.
    for (const auto& note : noteList_) states.push_back(note ? Gg2NoteState{note->Track(), note->idle} : Gg2NoteState{0, true});
    for (int t = 0; t < 2; ++t) {
        const int index = FirstOnTrack(states, t);
        firstNote_[static_cast<size_t>(t)] = index >= 0 ? noteList_[static_cast<size_t>(index)] : Ptr<NoteGG2>();
    }
    UpdateNoteWhite();
}

void ViolineGameNoteManager::UpdateNoteWhite() {
    for (size_t t = 0; t < 2; ++t) {
        NoteGG2* note = firstNote_[t].get();
        if (!note) continue;
        const auto show = GoalFor(note->data.type, note->data.spriteIndex, firstNoteType_[t], firstNoteSprite_[t], inLongNotePress_);
        if (!show) continue;
        firstNoteType_[t] = note->data.type;
        // A hold note leaves the stored sprite alone, so the next comparison still uses the one
        // from before it.
        if (note->data.type == Tap) firstNoteSprite_[t] = note->data.spriteIndex;
        if (GoalGG2* goal = Goal(static_cast<int>(t))) goal->Set(show->sprite, show->x);
    }
}

// The note is still fading when it enters the cache; its idle flag keeps CreateNote from reusing
// it too early.
void ViolineGameNoteManager::Played(NoteGG2* note) {
    note->OnRight();
    auto it = std::find(noteList_.begin(), noteList_.end(), note);
    if (it != noteList_.end()) noteList_.erase(it);
    cacheList_.push_back(Ptr<NoteGG2>(note));
}

void ViolineGameNoteManager::PointDown(int track) {
    inPress_ = true;
    NoteGG2* note = FirstNote(track);
    if (accomplished_ || busy_ || !note) return;
    track_ = track;
    switch (JudgePress(note->data.type, note->X())) {
        case PressResult::HoldStart:
            // The note stays in noteList_ while it is held; PointUp or a miss retires it.
            inLongNotePress_ = true;
            PlaySound(1);
            break;
        case PressResult::Hit:
            PlaySound(static_cast<size_t>(std::max(0, note->data.spriteIndex)));
            Played(note);
            Next();
            UpdateFirstNote();
            break;
        case PressResult::Miss:
            NoteError();
            break;
        case PressResult::Nothing:
            break;
    }
}

void ViolineGameNoteManager::PointUp(int track) {
    inPress_ = false;
    NoteGG2* note = FirstNote(track);
    if (accomplished_ || busy_ || !note || note->data.type != Hold || !inLongNotePress_) return;
    if (!ReleaseHits(note->X())) {
        NoteError();
        return;
    }
    inLongNotePress_ = false;
    Played(note);
    Next();
    if (GoalGG2* goal = Goal(track)) goal->SetOrigin();
    UpdateFirstNote();
}

void ViolineGameNoteManager::Update() {
    if (accomplished_ || busy_) return;
    NoteGG2* oldest = nullptr;
    for (const auto& note : noteList_)
        if (note && !note->idle) {
            oldest = note.get();
            break;
        }
    if (oldest) {
        // The limit comes from the first note on the oldest note's track: its press target, or its
        // release target during a hold. If the target were 100 and the window 50, a note at 150
        // would still stand and one at 151 would be a miss.
        NoteGG2* first = FirstNote(oldest->Track());
        const int type = first ? first->data.type : -1;
        const float target = first ? (inLongNotePress_ ? TargetsOf(type).release : TargetsOf(type).press) : 0.f;
        if (oldest->X() > target + hitWindow) {
            NoteError();
            return;
        }
    }
    if (inLongNotePress_ && inPress_) {
        NoteGG2* held = FirstNote(track_);
        GoalGG2* goal = Goal(track_);
        if (held && goal) goal->SetMask(HoldProgress(held->X()));
    }
}

void ViolineGameNoteManager::Next() {
    // Right() can move on to another phase, so the one just played is read beforehand for Pass.
    const int finished = progress_.Phase();
    const Gg2Progress::Step step = progress_.Right();
    if (step == Gg2Progress::Step::Continue) return;
    if (step == Gg2Progress::Step::Finished) accomplished_ = true;
    if (violineGamePegBoxCtr) violineGamePegBoxCtr->Pass(finished);
    for (const auto& goal : goals)
        if (goal) goal->SetOrigin();
    // After the last phase accomplished_ is already set, so NextCreate schedules nothing from
    // here.
    Begin();
    if (!accomplished_) return;
    Unlock();
    for (const auto& goal : goals)
        if (goal) goal->Out();
}

// A creation left pending could outlast the pause: one due 2.5 s after the miss would find busy_
// cleared at 2 s and start a second chain of notes beside the restarted one.
void ViolineGameNoteManager::NoteError() {
    busy_ = true;
    // The notes still to come are dropped with the phase.
    CancelInvoke("CreateNoteTask");
    for (const auto& note : noteList_) {
        if (!note) continue;
        note->OnError();
        cacheList_.push_back(note);
    }
    noteList_.clear();
    firstNote_ = {};
    progress_.Miss();
    inLongNotePress_ = false;
    if (violineGamePegBoxCtr) violineGamePegBoxCtr->Down(progress_.Phase());
    PlaySound(5);
    for (size_t t = 0; t < 2; ++t) {
        // Keeps the stored sprite in step with what the goals now show, since UpdateNoteWhite
        // compares against it.
        firstNoteSprite_[t] = missSprite;
        if (GoalGG2* goal = Goal(static_cast<int>(t))) goal->Set(missSprite, TargetsOf(Tap).marker);
    }
    Invoke("Begin", beginDelay);
    Invoke("ViolinBegin", beginDelay);
}

}  // namespace kesh::gg2

KESH_TYPE(kesh::gg2::ViolineGameNoteManager) {
    using T = kesh::gg2::ViolineGameNoteManager;
    KESH_FIELDS(T, violineGamePegBoxCtr, noteTemplate, ndA, ndD, ndE, ndG, goals, noteAudioIds);
    // Invoke and CancelInvoke name their methods by string, so renaming one means changing it here
    // and there.
    t.Method("ViolinBegin", &T::ViolinBegin);
    t.Method("Begin", &T::Begin);
    t.Method("CreateNoteTask", &T::CreateNoteTask);
    t.Method("PointDown", &T::PointDown);
    t.Method("PointUp", &T::PointUp);
    t.Method("AuPass", &T::AuPass);
}
