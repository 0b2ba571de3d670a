// Registration of the game_minigames_skill library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/xs1/LightsGame.h"
#include "game/minigames/skill/tw/WritingGame.h"
#include "game/minigames/skill/tw/WritingGameBubble.h"
#include "game/minigames/skill/tw/WritingGameButton.h"
#include "game/minigames/skill/tw/WritingGameDataManager.h"
#include "game/minigames/skill/tw/WritingGamePen.h"
#include "game/minigames/skill/tw/WritingGamePenPosCtr.h"
#include "game/minigames/skill/gg2/GoalGG2.h"
#include "game/minigames/skill/gg2/NoteGG2.h"
#include "game/minigames/skill/gg2/TrackPad.h"
#include "game/minigames/skill/gg2/ViolineGameNoteManager.h"
#include "game/minigames/skill/gg2/ViolineGamePegBoxCtr.h"
#include "game/minigames/skill/tv53g/Tv53G.h"

namespace kesh {

void RegisterGameMinigamesSkillTypes() {
    RegisterType<kesh::xs1::LightsGame>();
    MiniGameRegistry::Add({"Sample_XS1_Lights", "xs1", "xs1.LightsGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::tw::WritingTimeData>();
    RegisterType<kesh::tw::WritingGameButton>();
    RegisterType<kesh::tw::WritingGamePenPosCtr>();
    RegisterType<kesh::tw::WritingGamePen>();
    RegisterType<kesh::tw::WritingGameBubble>();
    RegisterType<kesh::tw::WritingGame>();
    RegisterType<kesh::tw::WritingGameDataManager>();
    MiniGameRegistry::Add({"C1_TW_Typewriter", "tw", "tw.WritingGameDataManager", ReportStyle::ManagerUnlock});
    RegisterType<kesh::gg2::NoteData>();
    RegisterType<kesh::gg2::NoteGG2>();
    RegisterType<kesh::gg2::GoalGG2>();
    RegisterType<kesh::gg2::TrackPad>();
    RegisterType<kesh::gg2::ViolineGamePegBoxCtr>();
    RegisterType<kesh::gg2::ViolineGameNoteManager>();
    MiniGameRegistry::Add({"C1_GG2_Violin", "gg2", "gg2.ViolineGameNoteManager", ReportStyle::OwnUnlock});
    RegisterType<kesh::tv53g::TvEvent>();
    RegisterType<kesh::tv53g::Tv53G>();
    MiniGameRegistry::Add({"C1_TV53G_Television", "tv53g", "tv53g.Tv53G", ReportStyle::OwnStatuses});
}

}  // namespace kesh
