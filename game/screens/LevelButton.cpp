/*
 * Fills a year button from loosely typed data and, on a click, asks the chapter to change year. An
 * accepted change raises a global fading flag, saves the strip position, posts an event and
 * schedules the flag's reset.
 */
#include "game/screens/LevelButton.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/FontTool.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/levels/WindowsLevelManager.h"

namespace kesh {

void LevelButton::Init(int defaultIndex, const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Data of
    // neither type, or a null record, leaves a default LevelVO, and a record from an earlier Init
    // is dropped.
    const auto* record = std::any_cast<std::shared_ptr<const LevelVO>>(&data);
    levelRecord = record ? *record : nullptr;
    const LevelVO* level = levelRecord ? levelRecord.get() : std::any_cast<LevelVO>(&data);
    levelData = level ? *level : LevelVO{};
    Index = defaultIndex;
    mRect = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    text_Year = Ptr<TextMeshLabelUI>(gameObject()->GetComponentInChildren<TextMeshLabelUI>(true));
    if (text_Year) {
        text_Year->SetText(FontTool::GetYearSpriteNum(levelData.yearName));
        return;
    }
    // A button drawn without the year sprites shows the year's number in a plain label.
    if (Text* label = gameObject()->GetComponentInChildren<Text>(true)) label->SetText(std::to_string(levelData.year));
}

void LevelButton::LevelChange() {
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    // The record itself is passed when there is one, because levelData is a copy and the chapter
    // tells its own record by identity. A refusal leaves the flag, the saved index and the timer
    // untouched.
    if (!chapter || !chapter->SetLevelToChange(levelRecord ? *levelRecord : levelData)) return;
    VellicorGameManager::levelFading() = true;
    WindowsLevelManager::Instance().SaveSliderIndex(Index);
    KeshEventCenter::PostEvent("AuTimeline");
    // Without the cancel, a second change 0.3 s after the first would have its fading flag cleared
    // after only 0.2 s, by the first call.
    CancelInvoke("OnFadeEnd");
    Invoke("OnFadeEnd", fadeSeconds);
}

void LevelButton::OnFadeEnd() { VellicorGameManager::levelFading() = false; }

}  // namespace kesh

KESH_TYPE(kesh::LevelButton) {
    using kesh::LevelButton;
    KESH_FIELDS(LevelButton, mRect, text_Year, Index);
    t.Method("Call", &LevelButton::Call).Method("LevelChange", &LevelButton::LevelChange).Method("OnFadeEnd", &LevelButton::OnFadeEnd);
}
