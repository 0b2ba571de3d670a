#pragma once
// The screens that frame play: the chapter title card of "LevelStory" (which also switches the
// chapter save slots), the story view's skip button, the ending window, the end credits and the
// view of a mini-game replayed in its own scene.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/time/Routine.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/KeshWindow.h"

namespace kesh {

class CameraFade;
class CanvasGroup;
class LabelGraphic;
class SpineEntity;
struct SpineEventData;
struct Vector2;

// What the title card does for a saved chapter id.
struct TitleCardPlan {
    // Slot switched to; empty for none.
    std::string slot;
    // Card played; -1 for the still background of the 1930s instead.
    int card = -1;
    float fadeOutTime = 0;
    // Keys written 0 on a new game, the chapter a new game enters, the key of the chapter left.
    std::vector<std::string> newGameKeys;
    std::string newGameChapter;
    std::string stepKey;
};

class Chapter_Quillane : public BaseObject {
    KESH_OBJECT(Chapter_Quillane, BaseObject)
public:
    // One card per chapter step (their skeletons play the card's first animation name).
    std::vector<Ptr<GameObject>> anim;
    std::vector<std::string> animNames;
    Ptr<GameObject> bg1930;
    Ptr<CameraFade> cameraFade;
    float fadeOutTime = 0;
    // Seconds a card without a skeleton stays before it fades out and completes.
    float stillCardSeconds = 2;

    // Stands in for the chapter-end step (GameController::NextChapter) when set, for the run.
    static std::function<void(bool deleteData)>& nextChapter() { return Run().nextChapter; }

    // The plan for a saved chapter id; none for an id outside the table. An empty id is the
    // start of chapter 1 (card 0).
    static std::optional<TitleCardPlan> PlanFor(const std::string& savedChapter);

    Chapter_Quillane();
    ~Chapter_Quillane() override;
    void OnStart() override;
    void HandleEvent(const SpineEventData& data);
    void OnNewGame(const std::string& chapterId);
    // The chapter step after a card of chapters 1 to 3 ends.
    void NextChapterStepA();
    // Leaving part 1 of chapter 3 or 4: no card.
    void NextChapterStepB();
    void OnFirstCardComplete();
    int PlayingCard() const { return playing; }

    struct RunData {
        std::function<void(bool deleteData)> nextChapter;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void PlayCard(int n, void (Chapter_Quillane::*complete)());
    void FadeOut();
    static void StepTaken(const std::string& key);
    static void OnNewGameLoaded();

    TitleCardPlan plan;
    int playing = -1;
    std::unique_ptr<SpineEntity> _spineEntity;
};

class UI_StoryView : public KeshView {
    KESH_OBJECT(UI_StoryView, KeshView)
public:
    static Event<void()>& On_SkipHandle() { return Run().On_SkipHandle; }
    Ptr<GameObject> skipObj;
    Ptr<LabelGraphic> iconLabel;
    float delayClose = 3;
    bool isSkipBtnShow = false;

    void OnStart() override { CloseSkipBtn(); }
    void OnShowed() override;
    void OnClosed() override;
    void OnDestroyed() override;
    void ShowSkipBtn();
    void CloseSkipBtn();
    void ClickSkipBtn();
    void SkipStory() { On_SkipHandle().Invoke(); }
    void OnTap(int finger, Vector2 position, int count);

    struct RunData {
        Event<void()> On_SkipHandle;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

// Opened over another window (the diary clicked right after the last door), the ending would
// take the click meant for that window: it steps back and opens when the others have closed.
class UI_EndingWindow : public KeshWindow {
    KESH_OBJECT(UI_EndingWindow, KeshWindow)
public:
    void OnClickModalHandle() override { CloseScreen(); }
    void OnShowIng(const ScreenArgs& args) override;
    void OnDestroyed() override;
    void ShowPauseWindow();
    bool IsWaiting() const { return waiting; }

private:
    bool OtherWindowShown() const;
    void OnScreenClosed(KeshScreen* closed);
    void StopWaiting();
    bool waiting = false;
};

class UI_CurtainCallView : public KeshView {
    KESH_OBJECT(UI_CurtainCallView, KeshView)
public:
    Ptr<GameObject> skipObj;
    Ptr<LabelGraphic> label;
    Ptr<CanvasGroup> _cg;
    float skipCloseDelay = 3;
    std::vector<std::string> namelist;
    int curNameIndex = 0;
    bool isSkipShow = false;
    bool _busy = false;

    void OnShowIng(const ScreenArgs& args) override;
    void OnClosing() override;
    void OnDestroyed() override;
    void CheckPlay();
    Routine PlayTip(std::string nameId, bool last);
    void ShowSkipBtn();
    void CloseSkipBtn();
    void ClickSkip();
    void BackMenu();
    void OnTap(int finger, Vector2 position, int count);

private:
    Routine Fade(float to, float seconds);
    bool backing = false;
};

class UI_MGameView : public KeshView {
    KESH_OBJECT(UI_MGameView, KeshView)
public:
    static Ptr<UI_MGameView>& instance() { return Run().instance; }
    Ptr<CanvasGroup> viewGroup;

    void OnStart() override;
    void OnBackScreenHandle() override { Back(); }
    void Back();
    void CloseGroup();

    struct RunData {
        Ptr<UI_MGameView> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
