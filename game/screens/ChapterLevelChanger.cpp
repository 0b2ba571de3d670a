/*
 * Turns the strip's fractional scroll position into two previews, one for the child on each side,
 * and hands them to the current chapter.
 */
#include "game/screens/ChapterLevelChanger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/screens/LevelButton.h"

namespace kesh {

void ChapterLevelChanger::ScrollToChangeLevel() {
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    if (!chapter || !scrollCenter) return;
    const float p = scrollCenter->scrollRealIndex;
    // At 2.3 this asks for children 2 and 3, with distances 0.3 and 0.7. At -0.2 it asks for -1,
    // which gives none, and 0, whose distance is 0.
    chapter->SetLevelsChange(GetChildToChange(static_cast<int>(std::floor(p)), p), GetChildToChange(static_cast<int>(std::trunc(p + 1)), p));
}

ChapterLevel::Preview ChapterLevelChanger::GetChildToChange(int index, float p) const {
    Transform* content = scrollCenter && scrollCenter->content ? scrollCenter->content.get() : nullptr;
    if (!content || index < 0 || index >= content->childCount()) return std::nullopt;
    float a = p;
    if (p < 0 && index == 0) a = 0;
    // With five children and a position of 4.2, child 4 gets distance 0 instead of 0.2.
    if (index == content->childCount() - 1 && a > static_cast<float>(index)) a = static_cast<float>(index);
    auto* button = content->GetChild(index)->gameObject()->GetComponent<LevelButton>();
    if (!button) return std::nullopt;
    return std::pair{button->levelData.levelName, std::fabs(a - static_cast<float>(index))};
}

}  // namespace kesh

KESH_TYPE(kesh::ChapterLevelChanger) {
    KESH_FIELDS(kesh::ChapterLevelChanger, scrollCenter);
    t.Method("ScrollToChangeLevel", &kesh::ChapterLevelChanger::ScrollToChangeLevel);
}
