// Registration of the game_play library (game/world, game/progression, game/screens): its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "framework/core/app/FrameworkRun.h"
#include "game/progression/AchievementPop.h"
#include "game/progression/AchievementUnlockListener.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/EditionSwitches.h"
#include "game/progression/Flows.h"
#include "game/progression/GameDebugPanel.h"
#include "game/progression/GameStart.h"
#include "game/progression/LanguageSkin.h"
#include "game/progression/LogicCenter.h"
#include "game/progression/PopUpTrackingPoint.h"
#include "game/progression/PropItemGet.h"
#include "game/progression/PropItems.h"
#include "game/progression/SceneTool.h"
#include "game/progression/ShowerGradualHelper.h"
#include "game/progression/SocialManager.h"
#include "game/progression/StartScenes.h"
#include "game/progression/TMPParserTranser.h"
#include "game/progression/UI_AchievementWindow.h"
#include "game/progression/UI_Coin.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/AlertWindow.h"
#include "game/screens/CameraEffectController.h"
#include "game/screens/CircleText.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/DragItems.h"
#include "game/screens/FilmCurtain.h"
#include "game/screens/FingerControls.h"
#include "game/screens/GameModeScreens.h"
#include "game/screens/GlobalPostProcessing.h"
#include "game/screens/GraphicFade.h"
#include "game/screens/GraphicLine.h"
#include "game/screens/KeshWindowEvent.h"
#include "game/screens/LevelButton.h"
#include "game/screens/LoadingTip.h"
#include "game/screens/ScreenEffectForm.h"
#include "game/screens/ScrollRectOnCenter.h"
#include "game/screens/SmallUIBehaviours.h"
#include "game/screens/StoryScreens.h"
#include "game/screens/SurveyCloseUps.h"
#include "game/screens/TextSymbolProcessing.h"
#include "game/screens/UGUIScrollOnCenter.h"
#include "game/screens/UI_Diary.h"
#include "game/screens/UI_DiaryForm.h"
#include "game/screens/UI_DiaryTip.h"
#include "game/screens/UI_FormWindow.h"
#include "game/screens/UI_GameView.h"
#include "game/screens/UI_MainMenuView.h"
#include "game/screens/UI_OptionView.h"
#include "game/screens/UI_Scroll.h"
#include "game/screens/UI_StaffWindow.h"
#include "game/world/AnimController.h"
#include "game/world/BaseArea.h"
#include "game/world/BaseTrigger.h"
#include "game/world/CharacterSortOrder.h"
#include "game/world/ClickSpinePlayArea.h"
#include "game/world/DragArea.h"
#include "game/world/EventAbstract.h"
#include "game/world/EventControllers.h"
#include "game/world/EventPoints.h"
#include "game/world/ObjectActions.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/SceneActions.h"
#include "game/world/SceneEvents.h"
#include "game/world/SceneLights.h"
#include "game/world/SceneSounds.h"
#include "game/world/SetStatusForm.h"
#include "game/world/SpineAreas.h"
#include "game/world/SpineCycleArea.h"
#include "game/world/status/StatusParam.h"
#include "game/world/StatusViews.h"
// Hints, guides and bubble sizing.
#include "game/progression/GuidingPop.h"
#include "game/progression/HintAreas.h"
#include "game/progression/UI_HintForm.h"
#include "game/screens/AutoFixSize.h"
#include "game/screens/JointFollow.h"
#include "game/screens/SizeAdaptiveBySpineBone.h"
#include "game/screens/SizeDeltaFollow.h"

namespace kesh {

void RegisterGamePlayTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_play")) return;
    RegisterType<kesh::SetStatusForm>();
    RegisterType<kesh::StatusParam>();
    RegisterType<kesh::StatusArgs>();
    RegisterType<kesh::SaveDataStarter>();
    RegisterType<kesh::GameStart>();
    RegisterType<kesh::GameFlowSwitch>();
    RegisterType<kesh::Health_Quillane>();
    RegisterType<kesh::Logo_Quillane>();
    RegisterType<kesh::LevelContextController>();
    RegisterType<kesh::LevelPrefabObject>();
    RegisterType<kesh::ChapterLevel>();
    RegisterType<kesh::LevelChangeController>();
    RegisterType<kesh::world::BaseState>();
    RegisterType<kesh::world::BaseStateMachine>();
    RegisterType<kesh::world::DefaultStateMachine>();
    RegisterType<kesh::world::StateTool>();
    RegisterType<kesh::world::BaseAction>();
    RegisterType<kesh::world::ConditionAction>();
    RegisterType<kesh::world::BaseTrigger>();
    RegisterType<kesh::world::StatusTrigger>();
    RegisterType<kesh::world::YearTrigger>();
    RegisterType<kesh::world::SpineEventTrigger>();
    RegisterType<kesh::world::AchievementUnlockAction>();
    RegisterType<kesh::world::AlphaAction>();
    RegisterType<kesh::world::GameModeAction>();
    RegisterType<kesh::world::GlobalDataSetAction>();
    RegisterType<kesh::world::HintAction>();
    RegisterType<kesh::world::LayerAction>();
    RegisterType<kesh::world::LevelAction>();
    RegisterType<kesh::world::LogAction>();
    RegisterType<kesh::world::MiniGameAction>();
    RegisterType<kesh::world::MiniGameUnlockMotionAction>();
    RegisterType<kesh::world::SetPanetSceneObjs>();
    RegisterType<kesh::world::ParentAction>();
    RegisterType<kesh::world::PositionAction>();
    RegisterType<kesh::world::PropItemAction>();
    RegisterType<kesh::world::ScriptAction>();
    RegisterType<kesh::world::ScrollAction>();
    RegisterType<kesh::world::SetDiaryAction>();
    RegisterType<kesh::world::SetStatusAction>();
    RegisterType<kesh::world::SpineChangeSkinAction>();
    RegisterType<kesh::world::SpinePlayAction>();
    RegisterType<kesh::world::SurveyAction>();
    RegisterType<kesh::world::TweenAction>();
    RegisterType<kesh::world::WindowAction>();
    RegisterType<kesh::world::YearAction>();
    RegisterType<kesh::SpineEventAudio>();
    RegisterType<kesh::BaseArea>();
    RegisterType<kesh::ClickObjectArea>();
    RegisterType<kesh::ClickObjectAreas>();
    RegisterType<kesh::ClickSpinePlayArea>();
    RegisterType<kesh::ClickSpinePlayAreaAdd>();
    RegisterType<kesh::ClickSpinePlayAreaM>();
    RegisterType<kesh::ClickSpinePlayAreaS>();
    RegisterType<kesh::ClickSpinePlayAreaSS>();
    RegisterType<kesh::ClickSpinePlayBee>();
    RegisterType<kesh::SpineCycleArea>();
    RegisterType<kesh::ClickSpinePlayMSingleArea>();
    RegisterType<kesh::ClickSpineMSingleNotSaveArea>();
    RegisterType<kesh::PointerSpinePlayArea>();
    RegisterType<kesh::SetStatusPlaySpine>();
    RegisterType<kesh::ClickSpineDairyGMArea>();
    RegisterType<kesh::PlaySpine>();
    RegisterType<kesh::AnimTrackPlayCtrl>();
    RegisterType<kesh::EventAudioPlay>();
    RegisterType<kesh::ClickSoundPlay>();
    RegisterType<kesh::SoundData>();
    RegisterType<kesh::PlaySound>();
    RegisterType<kesh::PlaySoundOnEnable>();
    RegisterType<kesh::BgSoundCtrl>();
    RegisterType<kesh::StopSound>();
    RegisterType<kesh::UIPlaySound>();
    RegisterType<kesh::UIPointDownSound>();
    RegisterType<kesh::AudioEventListener>();
    // The areas' switches open again at every engine run.
    FrameworkRun::OnEngineStart([] {
        BaseArea::Internal_ResetRun();
        ClickObjectAreas::Internal_ResetRun();
        ClickSpinePlayMSingleArea::Internal_ResetRun();
        ClickSpineMSingleNotSaveArea::Internal_ResetRun();
    });
    RegisterType<kesh::GraphicLine>();
    RegisterType<kesh::GraphicLineFollow>();
    RegisterType<kesh::LevelButton>();
    RegisterType<kesh::ScrollRectOnCenter>();
    RegisterType<kesh::ScrollRectOnCenterShow>();
    RegisterType<kesh::ScrollRectOnCenterShowPro>();
    RegisterType<kesh::UGUIScrollOnCenter>();
    RegisterType<kesh::UI_Scroll>();
    RegisterType<kesh::UI_GameView>();
    RegisterType<kesh::GameViewHome>();
    RegisterType<kesh::FingerScrollCtl>();
    RegisterType<kesh::FingerDrag>();
    // The framework's input gates last one run: the game's go in at every start.
    FrameworkRun::OnEngineStart([] { VellicorGameManager::InstallGates(); });
    BindGameModeScreens();
    // Scene events, their event points and controllers.
    RegisterType<kesh::EventAbstract>();
    RegisterType<kesh::SwitchEvent>();
    RegisterType<kesh::SliderEvent>();
    RegisterType<kesh::TransMoveEvent>();
    RegisterType<kesh::TransSliderEvent>();
    RegisterType<kesh::SpineAssetData>();
    RegisterType<kesh::ActionEvent>();
    RegisterType<kesh::AddForceEvent>();
    RegisterType<kesh::AnimEvent>();
    RegisterType<kesh::RandomAnimEvent>();
    RegisterType<kesh::AnimSliderEvent>();
    RegisterType<kesh::AnimSwitchEvent>();
    RegisterType<kesh::SpriteData>();
    RegisterType<kesh::ChangeSpriteEvent>();
    RegisterType<kesh::ColorMoveEvent>();
    RegisterType<kesh::ColorSwitchEvent>();
    RegisterType<kesh::ComponentEvent>();
    RegisterType<kesh::ComponentControllEvent>();
    RegisterType<kesh::EventsEvent>();
    RegisterType<kesh::HandlerEvent>();
    RegisterType<kesh::LayerChangeEvent>();
    RegisterType<kesh::MultiEvent>();
    RegisterType<kesh::ObjectEvent>();
    RegisterType<kesh::ObjectControllEvent>();
    RegisterType<kesh::PosMoveEvent>();
    RegisterType<kesh::PosSliderEvent>();
    RegisterType<kesh::RotateMoveEvent>();
    RegisterType<kesh::RotateSliderEvent>();
    RegisterType<kesh::RotationChangeEvent>();
    RegisterType<kesh::ScaleMoveEvent>();
    RegisterType<kesh::ScaleSliderEvent>();
    RegisterType<kesh::ShaderFloatMoveEvent>();
    RegisterType<kesh::SliderValueEvent>();
    RegisterType<kesh::SpineSkinEvent>();
    RegisterType<kesh::SpriteInfo>();
    RegisterType<kesh::SpriteChangeEvent>();
    RegisterType<kesh::TransIndexEvent>();
    RegisterType<kesh::WindowOpenEvent>();
    RegisterType<kesh::SpineEventPoint>();
    RegisterType<kesh::UISpineEventPoint>();
    RegisterType<kesh::ColliderInfo>();
    RegisterType<kesh::ContactEventPoint>();
    RegisterType<kesh::ColliderEventPoint>();
    RegisterType<kesh::TriggerEventPoint>();
    RegisterType<kesh::SliderPoint>();
    RegisterType<kesh::ControllerForm>();
    RegisterType<kesh::AnimTimeEvent>();
    RegisterType<kesh::AnimTimeEventController>();
    RegisterType<kesh::ButtonEventInfo>();
    RegisterType<kesh::ButtonEventController>();
    RegisterType<kesh::ClickEventInfo>();
    RegisterType<kesh::ClickEventController>();
    RegisterType<kesh::DragSliderEventInfo>();
    RegisterType<kesh::MultiSliderController>();
    RegisterType<kesh::SliderEventInfo>();
    RegisterType<kesh::SliderEventController>();
    RegisterType<kesh::SwitchEventInfo>();
    RegisterType<kesh::MultiSwitchController>();
    RegisterType<kesh::SurplusSwitchEventInfo>();
    RegisterType<kesh::SurplusMultiSwitchController>();
    RegisterType<kesh::ToggleEventInfo>();
    RegisterType<kesh::ToggleEventController>();
    RegisterType<kesh::SpineAnimEvent>();
    RegisterType<kesh::SpineEventController>();
    RegisterType<kesh::UISpineAnimaEvent>();
    RegisterType<kesh::UISpineEventController>();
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
    RegisterType<kesh::PlatformActiveObjectMgr>();
    RegisterType<kesh::PublishInfoCtrl>();
    RegisterType<kesh::DemoEndingButton>();
    RegisterType<kesh::DemoEndiingWindow>();
    RegisterType<kesh::DemoAdOption>();
    RegisterType<kesh::MainMenuChapterOption>();
    RegisterType<kesh::UI_MainMenuView>();
    RegisterType<kesh::Chapter_Quillane>();
    RegisterType<kesh::UI_StoryView>();
    RegisterType<kesh::UI_EndingWindow>();
    RegisterType<kesh::UI_CurtainCallView>();
    RegisterType<kesh::UI_MGameView>();
    RegisterType<kesh::UI_OptionView>();
    RegisterType<kesh::HintOption>();
    RegisterType<kesh::LanguageItem>();
    RegisterType<kesh::LanguageOption>();
    RegisterType<kesh::ResolutionOption>();
    RegisterType<kesh::GlobalPostProcessing>();
    RegisterType<kesh::TMPRichContext>();
    RegisterType<kesh::TMPRichData>();
    RegisterType<kesh::TMPParserModel>();
    RegisterType<kesh::TMPVertexMove>();
    RegisterType<kesh::LanguageSkinData>();
    RegisterType<kesh::LanguageSkin>();
    RegisterType<kesh::ShowerGradualHelper>();
    RegisterType<kesh::TextSymbolProcessing>();
    RegisterType<kesh::AutoTextSymbolProcessing>();
    RegisterType<kesh::CircleText>();
    RegisterType<kesh::CircleTextAndImage>();
    RegisterType<kesh::CircleTextMesh>();
    RegisterType<kesh::CircleTextMeshAndImage>();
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
    RegisterType<kesh::SceneObjectState>();
    RegisterType<kesh::ListenStateSceneObjectActive>();
    RegisterType<kesh::StatusGUIGradual>();
    RegisterType<kesh::StatusListenSpriteChange>();
    RegisterType<kesh::StatusListenSpriteGradual>();
    RegisterType<kesh::NeedHighLight>();
    RegisterType<kesh::ItemChangeEvent>();
    RegisterType<kesh::GlobalLightSingle>();
    RegisterType<kesh::MainLight2D>();
    RegisterType<kesh::RetrievableLight2D>();
    RegisterType<kesh::SwitchLight>();
    RegisterType<kesh::AnimData>();
    RegisterType<kesh::AnimController>();
    RegisterType<kesh::DragArea>();
    RegisterType<kesh::CharacterSortOrderItem>();
    RegisterType<kesh::CharacterSortOrderController>();
    RegisterType<kesh::ObjectStatusSave>();
    RegisterType<kesh::ObjectActive>();
    RegisterType<kesh::world::ActiveSceneObj>();
    RegisterType<kesh::world::ActiveAction>();
    RegisterType<kesh::world::AlphaSceneObj>();
    RegisterType<kesh::world::AlphaFadeAction>();
    RegisterType<kesh::world::AudioPlayAction>();
    RegisterType<kesh::world::FadeObj>();
    RegisterType<kesh::world::FadeActiveAction>();
    RegisterType<kesh::world::SoundPlayAction>();
    RegisterType<kesh::world::StopBgmAction>();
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
    // The scene lights' registry starts empty in every engine run.
    FrameworkRun::OnEngineStart([] { kesh::Light2DManager::Internal_Reset(); });
    // Achievements, their screens, play tracking and the developer tools.
    RegisterType<kesh::ClickToGetAchievement>();
    RegisterType<kesh::AchievementBar>();
    RegisterType<kesh::AchievementPop>();
    RegisterType<kesh::AchvItemData>();
    RegisterType<kesh::AchievementItem>();
    RegisterType<kesh::AchievementGroupCtrl>();
    RegisterType<kesh::UI_AchievementWindow>();
    RegisterType<kesh::MiniGameTrackPoint>();
    RegisterType<kesh::PopupPlayEndTrack>();
    RegisterType<kesh::TimeTrackDriver>();
    RegisterType<kesh::TrackPointLauncher>();
    RegisterType<kesh::FrameRateDebug>();
    RegisterType<kesh::GameDebugPanel>();
    RegisterType<kesh::InGameDebugUI>();
    RegisterType<kesh::PropGainTest>();
    RegisterType<kesh::AutoShadow>();
    // The drag kit, the prop bar, prop use and the prop-get window.
    RegisterType<kesh::DragItem>();
    RegisterType<kesh::GridDragItem>();
    RegisterType<kesh::GridTweener>();
    RegisterType<kesh::HorizontalGridTweener>();
    RegisterType<kesh::VerticalGridTweener>();
    RegisterType<kesh::UIDragAreaForm>();
    RegisterType<kesh::UIDragItemForm>();
    RegisterType<kesh::LogicCenter>();
    RegisterType<kesh::BubbleBar>();
    RegisterType<kesh::UI_PropItemManager>();
    RegisterType<kesh::PropItem>();
    RegisterType<kesh::PropItemDrag>();
    RegisterType<kesh::PropItemUseArea>();
    RegisterType<kesh::PropItemGetArea>();
    RegisterType<kesh::UI_PropItemShowWindow>();
    FrameworkRun::OnEngineStart([] {
        LogicCenter::Internal_Reset();
        UI_PropItemManager::Internal_Reset();
    });
    // Progress, adapters and the tool box's switches start afresh in every engine run.
    FrameworkRun::OnEngineStart([] {
        kesh::SocialManager::Internal_Reset();
        kesh::SceneTool::Internal_Reset();
    });
}

}  // namespace kesh
