#pragma once
// UI_Scroll: the level strip of the game view, a row of year buttons (one per year of the chapter
// the player has) that rests low at the bottom edge, rises on a swipe or when the game shows it,
// sinks by itself after `scrollDuration` seconds untouched, and hides below the edge while another
// window is open. The year centred by its snapping list becomes the chapter scene's year. It stays
// invisible and inert until the status `showFilmState` is done (at once without one).

#include <any>
#include <memory>
#include <string>

#include "engine/core/RunState.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"
#include "game/world/WorldServices.h"

namespace kesh {

class LevelButton;
class LevelScrollData;
class ScrollRectOnCenter;

class UI_Scroll : public BaseObject, public ILevelStrip {
    KESH_OBJECT(UI_Scroll, BaseObject)
public:
    static constexpr float showFadeSeconds = 0.33f;
    static constexpr float windowSlideSeconds = 0.3f;
    static constexpr float buttonFadeSeconds = 2;
    static constexpr float upAudioSeconds = 0.5f;

    // The live strip; none once it is gone.
    static UI_Scroll* Instance() { return Run().instance.get(); }

    LevelScrollData* dMgr = nullptr;
    Ptr<RectTransform> rectTransform;
    Ptr<ScrollRectOnCenter> scrollCenter;
    Ptr<GameObject> buttonPerfab;
    Ptr<RectTransform> levelParent;
    std::string showFilmState;
    Ptr<CanvasGroup> canvas_scroll;
    float y0 = -160;
    float y_top = 0;
    float y_down = -380;
    bool unLockRaycasts = false;
    float scrollDuration = 3;
    bool freezeScroll = false;
    float timer = 0;
    bool swipeUp = false;
    bool canAutoDown = true;
    bool banScroll = false;
    std::string upAudioId;
    bool _auUpPlaying = false;

    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void Update() override;

    void UpScroll(float duration);
    void DownScroll(float duration);
    bool FreezeScroll() const { return freezeScroll; }
    // Raises the strip first.
    void FreezeScroll(bool value);
    bool ScrollRaycasts() const;
    // Applied only while the strip is unlocked.
    void ScrollRaycasts(bool value);
    bool IsShowScroll() const;
    void IsShowScroll(bool value);
    void OnLevelLoaded() override;

    // ILevelStrip.
    void SetCanAutoDown(bool value) override { canAutoDown = value; }
    // Shows a button at `index`; the level store may have put the year into the list already.
    void SpawnLevelButton(int index, const LevelVO& level) override;
    void ScrollIndexImmediately(int index) override;
    void RemoveButton(int index);

    void ScrollShowCall();
    void InitComponent();
    void DownImmediately();
    void UpdateLevelButton();
    void ScrollCheckUpdate();
    void CheckLevelButton(int index, bool direct = false);
    void AnalysisLevelList(const std::shared_ptr<const ChapterVO>& chapter);
    void RemoveAllButtons();
    // `level`: a LevelVO, or a table's record (std::shared_ptr<const LevelVO>).
    LevelButton* CreateButton(int index, const std::any& level);
    void PlayUpAudio();
    void ButtonTweenFade();
    void ButtonTweenShow();

    // Timed steps.
    void SetScrollHorizontalDrag();
    void PostDownEvent();
    void OnGainControl();
    void NotUpPlaying() { _auUpPlaying = false; }
    void DownOnOtherWindowOpen();
    void UpOnOtherWindowClose();

    struct RunData {
        Ptr<UI_Scroll> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void SetGroupRaycasts(bool value);
    void TweenY(float from, float to, float duration);
    void FadeButtons(float from, float to);
    // Index of every button equal to its place in the list.
    void Renumber();
};

}  // namespace kesh
