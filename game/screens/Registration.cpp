// Registration of the game_screens library: its types, its per-run state and the services it binds
// for the layers below it. A type defined with KESH_TYPE in the library is listed here; a test
// checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "game/screens/AchievementPop.h"
#include "game/screens/AlertWindow.h"
#include "game/screens/AutoFixSize.h"
#include "game/screens/CameraEffectController.h"
#include "game/screens/ChapterLevelChanger.h"
#include "game/screens/CircleText.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/DragItems.h"
#include "game/screens/FilmCurtain.h"
#include "game/screens/FingerControls.h"
#include "game/screens/GameDebugPanel.h"
#include "game/screens/GameModeScreens.h"
#include "game/screens/GlobalPostProcessing.h"
#include "game/screens/GraphicFade.h"
#include "game/screens/GraphicLine.h"
#include "game/screens/GuidingPop.h"
#include "game/screens/HintAreas.h"
#include "game/screens/JointFollow.h"
#include "game/screens/KeshWindowEvent.h"
#include "game/screens/LevelButton.h"
#include "game/screens/LevelPopups.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/LoadingTip.h"
#include "game/screens/PropItemGet.h"
#include "game/screens/PropItems.h"
#include "game/screens/SceneTool.h"
#include "game/screens/ScreenEffectForm.h"
#include "game/screens/ScrollRectOnCenter.h"
#include "game/screens/SizeAdaptiveBySpineBone.h"
#include "game/screens/SizeDeltaFollow.h"
#include "game/screens/behaviours/AutoHideByTime.h"
#include "game/screens/behaviours/CaptionScroll.h"
#include "game/screens/behaviours/CloseWindowButton.h"
#include "game/screens/behaviours/CursorMgr.h"
#include "game/screens/behaviours/DisplayGroup.h"
#include "game/screens/behaviours/DoEventWhenWindowClosing.h"
#include "game/screens/behaviours/LanguageObjectActive.h"
#include "game/screens/behaviours/TouchScaleEffect.h"
#include "game/screens/behaviours/UIAutoShakeOnActive.h"
#include "game/screens/behaviours/UIClickScale.h"
#include "game/screens/StoryLevel.h"
#include "game/screens/StoryScreens.h"
#include "game/screens/SurveyCloseUps.h"
#include "game/screens/TextSizeScaler.h"
#include "game/screens/TextSymbolProcessing.h"
#include "game/screens/UGUIScrollOnCenter.h"
#include "game/screens/UGUIScrollShowHelper.h"
#include "game/screens/UI_AchievementWindow.h"
#include "game/screens/UI_Coin.h"
#include "game/screens/UI_Diary.h"
#include "game/screens/UI_DiaryForm.h"
#include "game/screens/UI_DiaryTip.h"
#include "game/screens/UI_FormWindow.h"
#include "game/screens/UI_GameView.h"
#include "game/screens/UI_HintForm.h"
#include "game/screens/UI_MainMenuView.h"
#include "game/screens/UI_OptionView.h"
#include "game/screens/UI_Scroll.h"
#include "game/screens/UI_StaffWindow.h"

namespace kesh {

// Declared by hand, without parameters or result, because RegisterGameScreensTypes calls it as its
// final step. The definition has to sit in namespace kesh with this same signature, or the link
// fails.
void RegisterScreenServicesRun();

// Registers in two passes, first the object types and then the per-run state structs, and ends
// with the services. To add a class, include its header above and give it a RegisterType line; if
// it also keeps a RunData struct fetched through RunState::Get, add a RunState::Register line. The
// two lists are independent: PropItem has a type line only, UI_PropItemManager has one in both,
// and SceneTool has a state line only.
void RegisterGameScreensTypes() {
    // When BeginLibrary returns false nothing below runs, so the types, the per-run state and the
    // service binding are registered together or not at all. Keep new registrations under this
    // line; one placed above it would run even when the library is turned down.
    if (!TypeRegistry::Get().BeginLibrary("game_screens")) return;
    // The class is passed as a template argument, not as a string, so renaming or removing a class
    // stops the build at its line. A class that was never added still compiles, which is why the
    // list needs the test. No class appears twice; search the list before adding one.
    RegisterType<kesh::GraphicLine>();
    RegisterType<kesh::GraphicLineFollow>();
    RegisterType<kesh::LevelButton>();
    RegisterType<kesh::ScrollRectOnCenter>();
    RegisterType<kesh::ScrollRectOnCenterShow>();
    RegisterType<kesh::ScrollRectOnCenterShowPro>();
    RegisterType<kesh::UGUIScrollOnCenter>();
    RegisterType<kesh::UGUIScrollShowHelper>();
    // Has a second entry among the per-run state below. Code that wants the strip asks
    // UI_Scroll::Instance() and has to cope with none, as the tools in SceneTool do.
    RegisterType<kesh::UI_Scroll>();
    RegisterType<kesh::ChapterLevelChanger>();
    RegisterType<kesh::UI_GameView>();
    RegisterType<kesh::GameViewHome>();
    RegisterType<kesh::FingerScrollCtl>();
    RegisterType<kesh::FingerDrag>();
    RegisterType<kesh::FilmCurtain>();
    RegisterType<kesh::GraphicFade>();
    RegisterType<kesh::LoadingTip>();
    RegisterType<kesh::ScreenEffectForm>();
    RegisterType<kesh::FadeLoadEffect>();
    RegisterType<kesh::BlackenLoadEffect>();
    RegisterType<kesh::WaveLoadEffect>();
    RegisterType<kesh::MoveLoadEffect>();
    RegisterType<kesh::DarkModalPro>();
    RegisterType<kesh::UI_FormWindow>();
    RegisterType<kesh::UI_SurveyWindow>();
    RegisterType<kesh::AlertWindow>();
    RegisterType<kesh::UI_PlayTipWindow>();
    RegisterType<kesh::KeshWindowEvent>();
    RegisterType<kesh::KeshViewEvent>();
    RegisterType<kesh::UI_StaffWindow>();
    RegisterType<kesh::UI_Coin>();
    RegisterType<kesh::UI_Diary>();
    RegisterType<kesh::DiaryArea>();
    RegisterType<kesh::DiaryPage>();
    RegisterType<kesh::UI_DiaryForm>();
    RegisterType<kesh::DiaryChangeCharpter>();
    RegisterType<kesh::UI_DiaryTip>();
    RegisterType<kesh::SurveyArea>();
    RegisterType<kesh::GameTool>();
    RegisterType<kesh::SnowGlobeSG2>();
    RegisterType<kesh::BookSG1>();
    RegisterType<kesh::Shop15GS2>();
    RegisterType<kesh::MainMenuChapterOption>();
    RegisterType<kesh::UI_MainMenuView>();
    RegisterType<kesh::Chapter_Quillane>();
    RegisterType<kesh::UI_StoryView>();
    RegisterType<kesh::StoryLevel>();
    RegisterType<kesh::UI_EndingWindow>();
    RegisterType<kesh::UI_CurtainCallView>();
    RegisterType<kesh::UI_MGameView>();
    RegisterType<kesh::UI_OptionView>();
    RegisterType<kesh::HintOption>();
    RegisterType<kesh::LanguageItem>();
    RegisterType<kesh::LanguageOption>();
    RegisterType<kesh::ResolutionOption>();
    RegisterType<kesh::GlobalPostProcessing>();
    RegisterType<kesh::TextSymbolProcessing>();
    RegisterType<kesh::AutoTextSymbolProcessing>();
    RegisterType<kesh::CircleText>();
    RegisterType<kesh::CircleTextAndImage>();
    RegisterType<kesh::CircleTextMesh>();
    RegisterType<kesh::CircleTextMeshAndImage>();
    RegisterType<kesh::LinkOpener>();
    RegisterType<kesh::TextSizeScaler>();
    RegisterType<kesh::TouchScaleEffect>();
    RegisterType<kesh::UIClickScale>();
    RegisterType<kesh::UIAutoShakeOnActive>();
    RegisterType<kesh::DoEventWhenWindowClosing>();
    RegisterType<kesh::LanguageObjectData>();
    RegisterType<kesh::LanguageObjectActive>();
    RegisterType<kesh::AutoHideByTime>();
    RegisterType<kesh::DisplayGroup>();
    RegisterType<kesh::DisplayGroupGraphic>();
    RegisterType<kesh::DisplayTextMeshGraphic>();
    RegisterType<kesh::CloseWindowButton>();
    RegisterType<kesh::CaptionScroll>();
    RegisterType<kesh::CursorMgr>();
    RegisterType<kesh::BlurEffectController>();
    RegisterType<kesh::MirrorEffectController>();
    // Hints, guides and bubble sizing.
    RegisterType<kesh::SizeAdaptiveBySpineBone>();
    RegisterType<kesh::SizeDeltaFollow>();
    RegisterType<kesh::SizeDeltaFollowMore>();
    RegisterType<kesh::SizeDeltaGet>();
    RegisterType<kesh::HintBar01>();
    RegisterType<kesh::HintBar02>();
    RegisterType<kesh::BubbleTipBar>();
    RegisterType<kesh::HintPoolBase>();
    RegisterType<kesh::UI_HintForm01>();
    RegisterType<kesh::UI_HintForm02>();
    RegisterType<kesh::BubbleTipPop>();
    RegisterType<kesh::HintArea01>();
    RegisterType<kesh::HintArea02>();
    RegisterType<kesh::SurveyHint>();
    RegisterType<kesh::BubbleTipArea>();
    RegisterType<kesh::BubbleTipPlay>();
    RegisterType<kesh::HintEffectArea>();
    RegisterType<kesh::GuidingBar>();
    RegisterType<kesh::GuidingPop>();
    RegisterType<kesh::GuideCtrl>();
    RegisterType<kesh::AutoFixSize>();
    RegisterType<kesh::FixScaleForMobile>();
    RegisterType<kesh::FixSizeForMoblie>();
    RegisterType<kesh::LPSData>();
    RegisterType<kesh::LanguagePosSize>();
    RegisterType<kesh::GameBorderCtrl>();
    RegisterType<kesh::JointFollow>();
    RegisterType<kesh::JointChange>();
    // Achievements' screens and the developer tools.
    RegisterType<kesh::AchievementBar>();
    RegisterType<kesh::AchievementPop>();
    RegisterType<kesh::AchvItemData>();
    RegisterType<kesh::AchievementItem>();
    RegisterType<kesh::AchievementGroupCtrl>();
    RegisterType<kesh::UI_AchievementWindow>();
    RegisterType<kesh::FrameRateDebug>();
    RegisterType<kesh::GameDebugPanel>();
    RegisterType<kesh::InGameDebugUI>();
    RegisterType<kesh::PropGainTest>();
    RegisterType<kesh::AutoShadow>();
    RegisterType<kesh::GUIBoxTest>();
    RegisterType<kesh::UnderlineProperty>();
    // The drag kit, the prop bar, prop use and the prop-get window.
    RegisterType<kesh::DragItem>();
    RegisterType<kesh::GridDragItem>();
    RegisterType<kesh::GridTweener>();
    RegisterType<kesh::HorizontalGridTweener>();
    RegisterType<kesh::VerticalGridTweener>();
    RegisterType<kesh::UIDragAreaForm>();
    RegisterType<kesh::UIDragItemForm>();
    // From here to PropItemUseArea stand the five object classes of PropItems.h. A class added to
    // that header with KESH_OBJECT belongs in this run of lines; the header's free functions and
    // nested RunData struct need no type line.
    RegisterType<kesh::BubbleBar>();
    RegisterType<kesh::UI_PropItemManager>();
    RegisterType<kesh::PropItem>();
    // Derives from DragItem, where the other four classes of its header derive from BaseObject.
    // Its base opens this group and so is registered before it; keep that order when moving lines.
    RegisterType<kesh::PropItemDrag>();
    RegisterType<kesh::PropItemUseArea>();
    RegisterType<kesh::PropItemGetArea>();
    RegisterType<kesh::UI_PropItemShowWindow>();
    // The library's per-run state, made at every engine start in this order; the last binds the
    // layer's services for the run.
    RunState::Register<HintLayers::RunData>();
    // A state struct usually belongs to a class that is in the type list too. HintLayers,
    // LevelPopups and SceneTool are the exceptions: they register state here and have no
    // RegisterType line, so their absence above is no reason to drop these entries.
    RunState::Register<UI_HintForm01::RunData>();
    RunState::Register<UI_HintForm02::RunData>();
    RunState::Register<BubbleTipPop::RunData>();
    RunState::Register<GuidingPop::RunData>();
    RunState::Register<LevelPopups::RunData>();
    RunState::Register<AchievementPop::RunData>();
    RunState::Register<DarkModalPro::RunData>();
    RunState::Register<FilmCurtain::RunData>();
    // Holds the pointer to the one prop bar. UI_PropItemManager::Run() fetches this struct through
    // RunState::Get, and Current() returns the pointer in it. As the struct is made anew at an
    // engine start, a run begins with a null pointer and Current() gives none until Instance() has
    // made the bar.
    RunState::Register<UI_PropItemManager::RunData>();
    RunState::Register<SceneTool::RunData>();
    RunState::Register<Chapter_Quillane::RunData>();
    RunState::Register<UI_StoryView::RunData>();
    RunState::Register<UI_MGameView::RunData>();
    RunState::Register<UI_Coin::RunData>();
    RunState::Register<UI_Diary::RunData>();
    RunState::Register<UI_GameView::RunData>();
    RunState::Register<UI_Scroll::RunData>();
    // Stays last: the state is made in the order of registration, so a struct registered after
    // this call would not exist yet when the services are bound. Add new per-run state above it.
    RegisterScreenServicesRun();
}

}  // namespace kesh
