// Registration of the game_minigames_skill library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/xs1/LightsGame.h"
#include "game/minigames/skill/gb9/GameGB9.h"
#include "game/minigames/skill/gb9/SceneControlGB9.h"
#include "game/minigames/skill/gb9/BgControlGB9.h"
#include "game/minigames/skill/gb9/CharacterControlGB9.h"
#include "game/minigames/skill/gb9/DialogControlGB9.h"
#include "game/minigames/skill/gb9/QuestionManagerGB9.h"
#include "game/minigames/skill/gb9/ChoiseButtonGB9.h"
#include "game/minigames/skill/gb9/BallGameGB9.h"
#include "game/minigames/skill/gb9/BallGameAimLineGB9.h"
#include "game/minigames/skill/gb9/BallGameLevelGB9.h"
#include "game/minigames/skill/gb9/BallDragAreaGB9.h"
#include "game/minigames/skill/gb9/BallGB9.h"
#include "game/minigames/skill/gb9/MonsterControlGB9.h"
#include "game/minigames/skill/drt/Dart.h"
#include "game/minigames/skill/drt/DartGamePanel.h"
#include "game/minigames/skill/drt/DartTarget.h"
#include "game/minigames/skill/drt/DartTargetPanel.h"
#include "game/minigames/skill/drt/DartThrowButton.h"
#include "game/minigames/skill/drt/DartsGameController.h"
#include "game/minigames/skill/drt/PowerSlider.h"
#include "game/minigames/skill/gb10/GameGG10.h"
#include "game/minigames/skill/gb10/GameGG10Cake.h"
#include "game/minigames/skill/gb10/GameGG10Four.h"
#include "game/minigames/skill/gb10/GameGG10StatusCtrl.h"
#include "game/minigames/skill/gb10/GameGG10Three.h"
#include "game/minigames/skill/gb10/GameGG10Two.h"
#include "game/minigames/skill/gb10/KnobGG10.h"
#include "game/minigames/skill/gb10/SelectionGG10.h"
#include "game/minigames/skill/gb2/Darts.h"
#include "game/minigames/skill/gb2/DartsBoard.h"
#include "game/minigames/skill/gb2/DartsController.h"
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
#include "game/minigames/skill/gg14/Gg14Pieces.h"
#include "game/minigames/skill/gg14/PotionGame.h"
#include "game/minigames/skill/gg9/Gg9Pieces.h"
#include "game/minigames/skill/gg9/InsectGame.h"
#include "game/minigames/skill/gg11/CakeGame.h"
#include "game/minigames/skill/gg11/Gg11Pieces.h"
#include "game/minigames/skill/viewers/BookViewer.h"
#include "game/minigames/skill/viewers/DiaryGameControl.h"
#include "game/minigames/skill/gg15/BrewGame.h"
#include "game/minigames/skill/gg23/CraneMgr.h"
#include "game/minigames/skill/lk/LockGame.h"
#include "game/minigames/skill/tv53g/Tv53G.h"
#include "game/minigames/skill/gb20/GameGB20.h"
#include "game/minigames/skill/gb20/KeyGB20.h"
#include "game/minigames/skill/gg1/Pencil.h"
#include "game/minigames/skill/gg1/PencilGame.h"
#include "game/minigames/skill/gg1/WaterGame.h"
#include "game/minigames/skill/gb31/Character.h"
#include "game/minigames/skill/gb31/LevelPieces.h"
#include "game/minigames/skill/gb31/Controls.h"
#include "game/minigames/skill/gb31/Enemies.h"
#include "game/minigames/skill/gb31/Platforms.h"
#include "engine/core/RunState.h"
#include "game/minigames/skill/popups/Dialog1929BPop.h"
#include "game/minigames/skill/popups/Diary1908BPop.h"
#include "game/minigames/skill/popups/PopupBinding.h"
#include "game/minigames/skill/popups/Radio1929GPop.h"
#include "game/minigames/skill/popups/Smoke64BPop.h"
#include "game/minigames/skill/sg4/PhoneSG4.h"
#include "game/minigames/skill/sg27/PartCollections.h"
#include "game/minigames/skill/gg28/Gg28Mgr.h"
#include "game/minigames/skill/gg28/Gg28Obj.h"
#include "game/minigames/skill/gg26/Gg26Mgr.h"
#include "game/minigames/skill/gg26/Gg26Obj.h"
#include "game/minigames/skill/gg17/GameGG17.h"
#include "game/minigames/skill/gg17/KnobGG17.h"
#include "game/minigames/skill/gb29/GB29Mgr.h"
#include "game/minigames/skill/gb29/GB29Obj.h"
#include "game/minigames/skill/clk/ClockControl.h"
#include "game/minigames/skill/box/BoxGame.h"
#include "game/minigames/skill/mix/MixPieces.h"
#include "game/minigames/skill/mix/PotionDataManager.h"
#include "game/minigames/skill/surveybag/SurveyBagAnimManager.h"
#include "game/minigames/skill/surveybag/SurveyBagPack.h"
#include "game/minigames/skill/scn/PostCardSG.h"
#include "game/minigames/skill/scn/SceneClicks.h"
#include "game/minigames/skill/scn/SpiderDrag08B.h"
#include "game/minigames/skill/scn/StatusValueView.h"
#include "game/minigames/skill/coin/CoinGet09B.h"
#include "game/minigames/skill/butterfly/ButterflyEndingCtrl.h"

namespace kesh {

// Each group registers its types and then, if the game belongs in the table, adds one row. A row
// holds the game's name, its namespace as a short key, its main type as text and its way of
// reporting. The type text is the C++ name without the leading kesh, with a dot for the colons:
// kesh::gb9::GameGB9 becomes gb9.GameGB9. The compiler checks the RegisterType lines but not these
// strings, so a renamed class or namespace must be changed in its row by hand.
void RegisterGameMinigamesSkillTypes() {
    RegisterType<kesh::xs1::LightsGame>();
    // This name starts with Sample_ where the other rows use C1_, so a search for C1_ does not
    // find every game of the library.
    MiniGameRegistry::Add({"Sample_XS1_Lights", "xs1", "xs1.LightsGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb9::GameGB9>();
    RegisterType<kesh::gb9::SceneControlGB9>();
    RegisterType<kesh::gb9::BgControlGB9>();
    RegisterType<kesh::gb9::CharacterControlGB9>();
    RegisterType<kesh::gb9::DialogControlGB9>();
    // QuestionText has no include of its own name; it comes in with another gb9 header. The list
    // of headers is therefore no measure of the list of types: a helper class added to an existing
    // header still needs its own line here.
    RegisterType<kesh::gb9::QuestionText>();
    RegisterType<kesh::gb9::QuestionManagerGB9>();
    RegisterType<kesh::gb9::ChoiseButtonGB9>();
    RegisterType<kesh::gb9::BallGameGB9>();
    RegisterType<kesh::gb9::BallGameAimLineGB9>();
    RegisterType<kesh::gb9::BallGameLevelGB9>();
    RegisterType<kesh::gb9::BallDragAreaGB9>();
    RegisterType<kesh::gb9::BallGB9>();
    RegisterType<kesh::gb9::MonsterControlGB9>();
    // One row stands for the whole group. It names GameGB9, and the types registered above it,
    // from the scene control to the monsters, are registered as types only.
    MiniGameRegistry::Add({"C1_GB9_Forest", "gb9", "gb9.GameGB9", ReportStyle::OwnUnlock});

    // Darts (drt).
    RegisterType<kesh::drt::DartTarget>();
    RegisterType<kesh::drt::Dart>();
    RegisterType<kesh::drt::DartTargetPanel>();
    RegisterType<kesh::drt::PowerSlider>();
    RegisterType<kesh::drt::DartGamePanel>();
    RegisterType<kesh::drt::DartThrowButton>();
    RegisterType<kesh::drt::DartsGameController>();
    // The row names the controller, which is the last of the drt types registered. All types of a
    // game come before its row, and a new drt type belongs above this line to keep that order.
    MiniGameRegistry::Add({"C1_DRT_Darts", "drt", "drt.DartsGameController", ReportStyle::OwnUnlock});

    // Cake baking (gb10): the root is the BaseMiniGame; its fruit stage calls the root's Unlock.
    RegisterType<kesh::gb10::GameGG10>();
    RegisterType<kesh::gb10::SelectionGG10>();
    RegisterType<kesh::gb10::GameGG10StatusCtrl>();
    RegisterType<kesh::gb10::KnobGG10>();
    RegisterType<kesh::gb10::GameGG10Two>();
    RegisterType<kesh::gb10::GameGG10Three>();
    RegisterType<kesh::gb10::GameGG10Cake>();
    RegisterType<kesh::gb10::GameGG10Four>();
    // The namespace says gb10 while the classes say GG10. The row's name and key follow the
    // namespace, and the type text joins both spellings. There is no gg10 namespace here, so
    // gg10.GameGG10 would match no type registered in this function.
    MiniGameRegistry::Add({"C1_GB10_Cake", "gb10", "gb10.GameGG10", ReportStyle::OwnUnlock});

    // Dart flight along a Bezier curve (gb2): both darts on the board report with Unlock.
    RegisterType<kesh::gb2::Darts>();
    RegisterType<kesh::gb2::DartsController>();
    RegisterType<kesh::gb2::DartsBoard>();
    // This is a second darts game, apart from drt above. The class names are close (drt::Dart,
    // gb2::Darts, drt::DartsGameController, gb2::DartsController), so the namespace is what tells
    // them apart, in the RegisterType lines as well as in the row's text.
    MiniGameRegistry::Add({"C1_GB2_Flight", "gb2", "gb2.DartsBoard", ReportStyle::OwnUnlock});
    RegisterType<kesh::tw::WritingTimeData>();
    RegisterType<kesh::tw::WritingGameButton>();
    RegisterType<kesh::tw::WritingGamePenPosCtr>();
    RegisterType<kesh::tw::WritingGamePen>();
    RegisterType<kesh::tw::WritingGameBubble>();
    RegisterType<kesh::tw::WritingGame>();
    RegisterType<kesh::tw::WritingGameDataManager>();
    // The row names WritingGameDataManager although a WritingGame is registered too, and its style
    // is ManagerUnlock. Type and style belong together: whoever points the row at another class
    // must check the style as well.
    MiniGameRegistry::Add({"C1_TW_Typewriter", "tw", "tw.WritingGameDataManager", ReportStyle::ManagerUnlock});
    RegisterType<kesh::gg2::NoteData>();
    RegisterType<kesh::gg2::NoteGG2>();
    RegisterType<kesh::gg2::GoalGG2>();
    RegisterType<kesh::gg2::TrackPad>();
    RegisterType<kesh::gg2::ViolineGamePegBoxCtr>();
    RegisterType<kesh::gg2::ViolineGameNoteManager>();
    // The style cannot be read off a class name. This type is called a manager and yet reports
    // with OwnUnlock, while WritingGameDataManager above has ManagerUnlock; PotionDataManager
    // further down is OwnUnlock again. Go by how the class reports its result.
    MiniGameRegistry::Add({"C1_GG2_Violin", "gg2", "gg2.ViolineGameNoteManager", ReportStyle::OwnUnlock});
    // s5: the animation-driven games.
    RegisterType<kesh::gg14::Potion>();
    RegisterType<kesh::gg14::Container>();
    RegisterType<kesh::gg14::GoalPanel>();
    RegisterType<kesh::gg14::Flask>();
    // The gg14 pieces have short, general names such as Container and Flask. They stay distinct
    // from classes elsewhere only through their namespace, so keep the full qualification when
    // adding to the list.
    RegisterType<kesh::gg14::PotionGame>();
    MiniGameRegistry::Add({"C1_GG14_Potions", "gg14", "gg14.PotionGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg9::Insect>();
    RegisterType<kesh::gg9::Caterpillar>();
    RegisterType<kesh::gg9::InsectGame>();
    MiniGameRegistry::Add({"C1_GG9_Insects", "gg9", "gg9.InsectGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg11::CakeDrag>();
    RegisterType<kesh::gg11::Fruit>();
    RegisterType<kesh::gg11::PoisonousFruit>();
    RegisterType<kesh::gg11::CakeGame>();
    // The middle part of the name keeps similar games apart: this cake game is not C1_GB10_Cake,
    // and C1_GG14_Potions is not C1_MIX_Potions. A new row needs a first string that no other row
    // has.
    MiniGameRegistry::Add({"C1_GG11_Cake", "gg11", "gg11.CakeGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::viewers::BookViewer>();
    MiniGameRegistry::Add({"C1_GB26_Book", "viewers", "viewers.BookViewer", ReportStyle::Viewer});
    RegisterType<kesh::viewers::DiaryGameControl>();
    RegisterType<kesh::viewers::DiaryClasp>();
    // Both Viewer rows share the key viewers, so the second string does not identify a game by
    // itself; the name and the type text do.
    MiniGameRegistry::Add({"C1_DIARY_Viewer", "viewers", "viewers.DiaryGameControl", ReportStyle::Viewer});
    RegisterType<kesh::gg15::BrewGame>();
    // OwnStatuses here, where most rows around it have an Unlock style. A wrong style compiles
    // just as well, so a game that changes its way of reporting needs its row changed with it.
    MiniGameRegistry::Add({"C1_GG15_Brew", "gg15", "gg15.BrewGame", ReportStyle::OwnStatuses});
    RegisterType<kesh::gg23::CraneMgr>();
    RegisterType<kesh::gg23::Knob>();
    MiniGameRegistry::Add({"C1_GG23_Crane", "gg23", "gg23.CraneMgr", ReportStyle::ManagerUnlock});
    RegisterType<kesh::lk::LockGame>();
    MiniGameRegistry::Add({"C1_LK_WheelLock", "lk", "lk.LockGame", ReportStyle::OwnStatuses});
    RegisterType<kesh::tv53g::TvEvent>();
    RegisterType<kesh::tv53g::Tv53G>();
    // Tv53G is registered once but serves two rows, this one and C1_TV52G_Television further down,
    // with the same key, type and style. Renaming the class or changing how it reports touches
    // both.
    MiniGameRegistry::Add({"C1_TV53G_Television", "tv53g", "tv53g.Tv53G", ReportStyle::OwnStatuses});

    RegisterType<kesh::gb20::GameGB20>();
    RegisterType<kesh::gb20::KeyGB20>();
    MiniGameRegistry::Add({"C1_GB20_Keys", "gb20", "gb20.GameGB20", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg1::PencilGame>();
    RegisterType<kesh::gg1::Pencil>();
    RegisterType<kesh::gg1::WaterGame>();
    // The gg1 namespace holds two game classes, and this row names PencilGame. WaterGame is
    // registered as a type without a row of its own.
    MiniGameRegistry::Add({"C1_GG1_Pencils", "gg1", "gg1.PencilGame", ReportStyle::OwnUnlock});
    // s1: the platformer runs in a level scene of its own (LevelGB31), not in the window.
    RegisterType<kesh::gb31::Character>();
    // Five gb31 headers bring in the sixteen types of this group, several to a header. A new enemy
    // declared in Enemies.h needs no new include, but it does need its line here.
    RegisterType<kesh::gb31::Hazard>();
    RegisterType<kesh::gb31::Goal>();
    RegisterType<kesh::gb31::Entrance>();
    RegisterType<kesh::gb31::Controls>();
    RegisterType<kesh::gb31::JoyButton>();
    RegisterType<kesh::gb31::Jaws>();
    RegisterType<kesh::gb31::Plant>();
    RegisterType<kesh::gb31::Biter>();
    RegisterType<kesh::gb31::Spitter>();
    RegisterType<kesh::gb31::Bubble>();
    RegisterType<kesh::gb31::Thorn>();
    RegisterType<kesh::gb31::MovingPlatform>();
    RegisterType<kesh::gb31::Wheel>();
    RegisterType<kesh::gb31::Cabin>();
    RegisterType<kesh::gb31::Cloud>();
    // s2: the rooms' pop-ups (not window games) and their openers.
    RegisterType<kesh::popups::Diary1908BPop>();
    RegisterType<kesh::popups::Diary1908B>();
    RegisterType<kesh::popups::Dialog1929BPop>();
    RegisterType<kesh::popups::Dialog1929B>();
    RegisterType<kesh::popups::DMgr1929B>();
    RegisterType<kesh::popups::DPos1929B>();
    RegisterType<kesh::popups::Radio1929GPop>();
    RegisterType<kesh::popups::Radio1929G>();
    RegisterType<kesh::popups::Smoke64BPop>();
    RegisterType<kesh::popups::Smoke64B>();
    // RunState is a second registry beside the type registry. Registering Diary1908BPop above does
    // not cover the RunData nested in it, so a pop-up that has a RunData takes two lines:
    // RegisterType for the class and RunState::Register for its data.
    RunState::Register<kesh::popups::Diary1908BPop::RunData>();
    RunState::Register<kesh::popups::Dialog1929BPop::RunData>();
    RunState::Register<kesh::popups::Radio1929GPop::RunData>();
    RunState::Register<kesh::popups::Smoke64BPop::RunData>();
    // PopupBinding is handed to RunState itself, not through a nested RunData, and it has no
    // RegisterType line.
    RunState::Register<kesh::popups::PopupBinding>();
    // The 1952 set: the same television, its template set to that year.
    MiniGameRegistry::Add({"C1_TV52G_Television", "tv53g", "tv53g.Tv53G", ReportStyle::OwnStatuses});
    RegisterType<kesh::sg4::Dia>();
    RegisterType<kesh::sg4::PhoneSG4>();
    RegisterType<kesh::sg4::PhoneSG4Data>();
    RegisterType<kesh::sg4::PhoneSG4Drag>();
    // The run data is nested in PhoneSG4Data, not in PhoneSG4, and the row below names
    // PhoneSG4Data too.
    RunState::Register<kesh::sg4::PhoneSG4Data::RunData>();
    MiniGameRegistry::Add({"C1_SG4_Phone", "sg4", "sg4.PhoneSG4Data", ReportStyle::OwnStatuses});
    // The three sg27 types are registered without a row, so the mini-game table does not lead to
    // them.
    RegisterType<kesh::sg27::SG27_4>();
    RegisterType<kesh::sg27::ToolBoxSB4>();
    RegisterType<kesh::sg27::SG27_5>();

    // s4: the counter and switch puzzles, the clock lock, the code box and the potion mixing.
    RegisterType<kesh::gg28::Gg28Mgr>();
    RegisterType<kesh::gg28::Gg28Obj>();
    MiniGameRegistry::Add({"C1_GG28_Counters", "gg28", "gg28.Gg28Mgr", ReportStyle::ManagerUnlock});
    RegisterType<kesh::gg26::Gg26Mgr>();
    RegisterType<kesh::gg26::Gg26Obj>();
    // Same shape as gg28 just above: the row names the Mgr class, and the Obj class is registered
    // as a type only.
    MiniGameRegistry::Add({"C1_GG26_Switches", "gg26", "gg26.Gg26Mgr", ReportStyle::ManagerUnlock});
    RegisterType<kesh::gg17::Gg17Item>();
    RegisterType<kesh::gg17::KnobGG17>();
    RegisterType<kesh::gg17::GameGG17>();
    // The spelling varies inside this namespace: Gg17Item beside KnobGG17 and GameGG17. The row's
    // text copies the class name letter for letter, so take it from the declaration rather than
    // from a neighbouring line.
    MiniGameRegistry::Add({"C1_GG17_Knobs", "gg17", "gg17.GameGG17", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb29::GB29Mgr>();
    RegisterType<kesh::gb29::GB29Obj>();
    // RegisterType covers the one class it names, so GB29MoonObj needs a line besides GB29Obj.
    RegisterType<kesh::gb29::GB29MoonObj>();
    MiniGameRegistry::Add({"C1_GB29_Moon", "gb29", "gb29.GB29Mgr", ReportStyle::ManagerUnlock});
    RegisterType<kesh::clk::ClockControl>();
    // Listed like the others in spite of Test in its name; the rule at the top makes no exception
    // for names.
    RegisterType<kesh::clk::TestClockDragControl>();
    MiniGameRegistry::Add({"C1_CLK_ClockLock", "clk", "clk.ClockControl", ReportStyle::OwnUnlock});
    RegisterType<kesh::box::BoxGame>();
    RegisterType<kesh::box::BoxGameHandle>();
    // BoxGame shows what goes with OwnUnlock: its JudegToWin calls its own Unlock once the handles
    // show the code. A handle reaches that call through its boxGame pointer, so BoxGameHandle
    // needs a type line but no row.
    MiniGameRegistry::Add({"C1_BOX_CodeBox", "box", "box.BoxGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::mix::PotionDataManager>();
    RegisterType<kesh::mix::ClickSpinePlayBottle>();
    RegisterType<kesh::mix::ClickSpinePlayPotion>();
    MiniGameRegistry::Add({"C1_MIX_Potions", "mix", "mix.PotionDataManager", ReportStyle::OwnUnlock});

    // g2: the survey bag's lock, drag wheels and pockets (a survey close-up, not a table row).
    RegisterType<kesh::surveybag::SurveyBagPack>();
    RegisterType<kesh::surveybag::SurveyPackContent>();
    RegisterType<kesh::surveybag::SurveyPackDragArea>();
    RegisterType<kesh::surveybag::SurveyBagAnimManager>();

    // The rooms' small scene scripts.
    RegisterType<kesh::scn::SpiderDrag08B>();
    // Four scn headers supply the ten types of this group, and none of them has a row.
    RegisterType<kesh::scn::PostCardSG>();
    RegisterType<kesh::scn::SpineCounterClick>();
    RegisterType<kesh::scn::SnowTrackPlay>();
    RegisterType<kesh::scn::PickupObjSetStatus>();
    RegisterType<kesh::scn::VintageSG2>();
    RegisterType<kesh::scn::MinuteClick>();
    RegisterType<kesh::scn::HourClick>();
    RegisterType<kesh::scn::ScnValueObject>();
    RegisterType<kesh::scn::StatusValueView>();

    // The coin switch and the butterfly ending.
    RegisterType<kesh::coin::CoinGet09B>();
    // ButterflyEndingCtrl has no row either. Its type description offers Show as a named method,
    // so the type matters here even though it is no game of the table.
    RegisterType<kesh::butterfly::ButterflyEndingCtrl>();
}

}  // namespace kesh
