#pragma once
// ViolineGameNoteManager: the violin game. Four phases (strings A, D, E, G), each a chart of
// notes created one after another, each after its interval. A tap note is pressed at its goal;
// a hold note pressed at its start mark and released at its end mark. A miss (a press or
// release too far off, or a note let through) fails the phase: the notes on screen fail, the
// notes still to come are dropped, and the phase starts again 2 s later. After the fourth phase
// the game calls Unlock. Input: the two tracks' press areas call PointDown and PointUp.

#include <array>
#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/gg2/Gg2Rules.h"
#include "game/minigames/skill/gg2/GoalGG2.h"
#include "game/minigames/skill/gg2/NoteGG2.h"
#include "game/minigames/skill/gg2/ViolineGamePegBoxCtr.h"

namespace kesh::gg2 {

class ViolineGameNoteManager : public BaseMiniGame {
    KESH_OBJECT(ViolineGameNoteManager, BaseMiniGame)
public:
    static constexpr float beginDelay = 2.0f;

    Ptr<ViolineGamePegBoxCtr> violineGamePegBoxCtr;
    Ptr<NoteGG2> noteTemplate;
    std::vector<NoteData> ndA, ndD, ndE, ndG;
    std::vector<Ptr<GoalGG2>> goals;
    // 0 to 4: the note sounds by sprite index; 5 the miss; 6 the pass.
    std::vector<std::string> noteAudioIds;

    void InitGame() override;
    void OnStart() override;
    void Update() override;
    bool IsUnlock() override { return accomplished_; }

    void ViolinBegin();
    void Begin();
    void CreateNoteTask();
    void PointDown(int track);
    void PointUp(int track);
    void AuPass() { PlaySound(6); }

    const Gg2Progress& Progress() const { return progress_; }
    const std::vector<Ptr<NoteGG2>>& Notes() const { return noteList_; }
    NoteGG2* FirstNote(int track) const;
    bool Busy() const { return busy_; }
    bool Accomplished() const { return accomplished_; }
    bool Holding() const { return inLongNotePress_; }

private:
    const std::vector<NoteData>& Chart(int phase) const;
    GoalGG2* Goal(int track) const;
    void NextCreate();
    void CreateNote();
    void UpdateFirstNote();
    void UpdateNoteWhite();
    void Played(NoteGG2* note);
    void Next();
    void NoteError();
    void PlaySound(size_t index) const;

    Gg2Progress progress_;
    std::vector<Ptr<NoteGG2>> noteList_;
    std::vector<Ptr<NoteGG2>> cacheList_;
    std::array<Ptr<NoteGG2>, 2> firstNote_;
    std::array<int, 2> firstNoteType_{-1, -1};
    std::array<int, 2> firstNoteSprite_{-1, -1};
    int track_ = 0;
    bool accomplished_ = false;
    bool busy_ = true;
    bool inPress_ = false;
    bool inLongNotePress_ = false;
};

}  // namespace kesh::gg2
