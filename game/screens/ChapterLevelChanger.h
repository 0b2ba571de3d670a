#pragma once
// ChapterLevelChanger: while the level strip scrolls, lets the two year rooms on either side of
// the strip position show through each other (ChapterLevel::SetLevelsChange). Wired in the
// content to the strip's scroll-position change.

#include "engine/core/Component.h"
#include "game/progression/ChapterLevel.h"
#include "game/screens/ScrollRectOnCenter.h"

namespace kesh {

class ChapterLevelChanger : public MonoBehaviour {
    KESH_OBJECT(ChapterLevelChanger, MonoBehaviour)
public:
    Ptr<ScrollRectOnCenter> scrollCenter;

    // One preview step at the strip's real index; nothing without a chapter scene or a strip.
    void ScrollToChangeLevel();
    // The strip child at `index` as {its year's level name, its distance from position `p`}; none
    // for an index off the strip or a child without a year button. Below the first child the
    // position counts as 0, past the last one as the last index.
    ChapterLevel::Preview GetChildToChange(int index, float p) const;
};

}  // namespace kesh
