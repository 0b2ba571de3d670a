#pragma once
// UI_DiaryForm: the diary window, shown as a phone. It lists the entries of the saved chapter that
// the open character has received, opens at the entry it was asked for and pages back and forth
// with a page-turn animation. Each entry is a page template "Diary_<id>" loaded on demand through
// the "DiaryPhone" template reader and cached for the chapter. A page shown is read; closing
// records a diary-window status per read entry.
// DiaryPage: the root of a page template. DiaryChangeCharpter: the diary's chapter-end control.

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "game/screens/UI_FormWindow.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/SaveType.h"

namespace kesh {

class SpineEntity;
class UI_DiaryForm;

class DiaryPage : public BaseObject {
    KESH_OBJECT(DiaryPage, BaseObject)
public:
    Ptr<CanvasGroup> canvasGroup;
    // The entry of the template's name ("Diary_1908B" gives "1908B").
    std::string Id;
    // The entry the window showed when the page woke, and the character then.
    std::string id;
    Gender gender = Gender::boy;

    void OnAwake() override;
    // Marks the entry read.
    void OnEnabled() override;
};

class UI_DiaryForm : public UI_FormWindow {
    KESH_OBJECT(UI_DiaryForm, UI_FormWindow)
public:
    static constexpr const char* phoneTemplate = "UI/DiaryPhone";
    static constexpr const char* pageReader = "DiaryPhone";

    std::string currentDiaryId;
    Ptr<Transform> button_Next;
    Ptr<Transform> button_Last;
    Ptr<Graphic> nextImage;
    Ptr<Graphic> lastImage;
    Ptr<Graphic> backButtonImage;
    Ptr<SkeletonGraphic> bAnim;
    Ptr<SkeletonGraphic> gAnim;
    std::string openAudioId;
    std::string closeAudioId;
    std::string pageAudioId;
    // An animation runs: input is ignored.
    bool Lock = false;
    // A page template is being loaded.
    bool Loading = false;
    // The entries of the window, in book order.
    std::vector<DiaryData> diaryDict;
    std::vector<std::string> diaryIndexList;
    int currentIndex = 0;
    std::vector<Ptr<DiaryPage>> pages;
    Gender _gender = Gender::boy;
    // The motion target, the child "Empty".
    Ptr<GameObject> childPhone;

    UI_DiaryForm();
    ~UI_DiaryForm() override;

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowIng(const ScreenArgs& args) override;
    void OnShowed() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnBackScreenHandle() override { PlayCloseAnim(); }
    void OnClickModalHandle() override { PlayCloseAnim(); }
    GameObject* TweenTarget() override;
    // The pages stay for the chapter.
    void ClearPrefabTrans() override {}

    // The entry list and the opening animation; again when an entry is added while shown.
    void Init();
    void ClickToNextPage();
    void ClickToLastPage();
    void PlayCloseAnim();
    // Destroys the cached pages (they belong to one chapter).
    void ClearPages();

    // The cached page of that entry, or null.
    DiaryPage* CachedPage(const std::string& entryId) const;
    // The entries of the chapter `chapter` in the book, in order.
    static std::vector<DiaryData> ChapterEntries(const OrderedDict<DiaryData>& book, const std::string& chapter);

private:
    void InitPhone();
    void UpdateButtons();
    void OpenPageBtn();
    // Loads the shown entry's page when it is not cached, then shows it (turning a page or not).
    void SetText() { ShowEntry(false); }
    void ChangePage() { ShowEntry(true); }
    void ShowEntry(bool turn);
    void LoadPage(const std::string& entryId);
    Routine RevealPage(bool turn);
    void PlayPageAnim(bool forward);
    void Close();
    SpineEntity* Phone() const;

    bool phoneReady = false;
    std::unique_ptr<SpineEntity> _bSpineEntity;
    std::unique_ptr<SpineEntity> _gSpineEntity;
    std::unique_ptr<SpineEntity> _phoneBgSe;
    Ptr<Transform> backButton;
    Ptr<Transform> diaryG;
};

class DiaryChangeCharpter : public MonoBehaviour {
    KESH_OBJECT(DiaryChangeCharpter, MonoBehaviour)
public:
    static constexpr float storyDelay = 1;

    // Asks, then leads to the next chapter's story.
    void ClickChangeToNextCharpter();
    void NextChapter() { ClickChangeToNextCharpter(); }
    // Asks, then returns to the title menu.
    void ThankYouWindow();
};

}  // namespace kesh
