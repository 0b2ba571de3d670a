#pragma once
// The title menu and its two chapter choosers. Each chapter keeps its progress in a slot of the
// working save data ("C1S1" to "C4S1"); choosing a chapter stores the working data into the slot
// being played and loads the chosen one before the game runs. ChapterSaves holds the slot steps
// and the chapter table that the menu and the title card share.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/localisation/LanguageId.h"
#include "framework/core/screens/KeshScreen.h"

namespace kesh {

class RectTransform;

struct ChapterRow {
    const char* slot;
    const char* unlockKey;
    const char* continueChapter;
    // The scene that ends the chapter before; none for the first.
    const char* newGameChapter;
};

class ChapterSaves {
public:
    static constexpr std::array<ChapterRow, 4> chapters{{{"C1S1", "CH1", "C1-S1-G", nullptr},
                                                         {"C2S1", "CH2", "C2-S1-G", "C1-S1-G"},
                                                         {"C3S1", "CH3", "C3-S1-G", "C2-S1-G"},
                                                         {"C4S1", "CH4", "C4-S1-G", "C3-S2-G"}}};
    static const ChapterRow* Row(int v) { return v >= 0 && v < 4 ? &chapters[static_cast<size_t>(v)] : nullptr; }

    // Forgets the slot (and the current slot id when it is that one); the result is only logged.
    static void DeleteChapterSave(const std::string& slotName);
    // Working data into the current slot, then the chosen slot loaded; with `writeBack` the
    // loaded data is written straight back to its slot. The chosen slot becomes the current one.
    static void LoadChapterSave(const std::string& slotName, bool writeBack = false);
    // Marks the parts of chapter 1 that a later chapter takes as done.
    static void UnlockDiary();
    // The new game's data, the fade to the title card scene and the music's fade-out.
    static void StartNewGame();
    static void StopMusic();
};

class MainMenuChapterOption : public MonoBehaviour {
    KESH_OBJECT(MainMenuChapterOption, MonoBehaviour)
public:
    std::string type = "NewGame";
    Ptr<GameObject> c0, c1, c2, c3;
    Ptr<RectTransform> bgRect;
    std::vector<LanguageId> languageId;
    std::vector<Vector2> bgSize;
    std::vector<Vector2> bgPos;

    void Start() override;
    void OnDestroy() override;

    void Open();
    void Close();
    bool IsOpen() const;

    void NewGameFirst();
    // Asks first; the chapter starts on confirmation.
    void NewGame(int v);
    void NewGameConfirmed(int v);
    void ContinueGame(int v);
    // Button forms, one per chapter.
    void NewGame0() { NewGame(0); }
    void NewGame1() { NewGame(1); }
    void NewGame2() { NewGame(2); }
    void NewGame3() { NewGame(3); }
    void ContinueGame0() { ContinueGame(0); }
    void ContinueGame1() { ContinueGame(1); }
    void ContinueGame2() { ContinueGame(2); }
    void ContinueGame3() { ContinueGame(3); }

private:
    void OnScreenShowing(KeshScreen* screen);
    GameObject* Panel() const;
};

class UI_MainMenuView : public KeshView {
    KESH_OBJECT(UI_MainMenuView, KeshView)
public:
    std::string surveyId;
    std::string bgmId;
    Ptr<MainMenuChapterOption> newGameOption;
    Ptr<MainMenuChapterOption> continueGameOption;

    void OnStart() override;
    void OnShowed() override;
    void OnBackScreenHandle() override { ExitGame(); }

    void ExitGame();
    void ClickExit() { ExitGame(); }
    void ClickNewGame();
    void ClickContinueGame();
    void ClickOption();
    void ClickStaff();
    void ClickTip();
    void ClickAchievement();
    void ShowStory();
    void ClickLogout() {}

    // For the authoring tools: the scene files' names in `folder`, each cut before its last ".",
    // in name order; none for a missing folder.
    static std::vector<std::string> GetLevelNameStrings(const std::string& folder);
    // The same over the content's scene folder.
    static std::vector<std::string> LevelNames();
};

// The localised text of an id, else the id itself.
std::string LocalisedOrId(const std::string& id);

}  // namespace kesh
