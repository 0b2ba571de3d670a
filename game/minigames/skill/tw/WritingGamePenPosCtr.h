#pragma once
// WritingGamePenPosCtr: lays one block's texts out whole on `targetText` (placed exactly where and
// as the block's own text shows them) and plans the pen's path over it from the characters'
// corners, half a second after the first frame.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Text.h"
#include "game/minigames/skill/tw/TwRules.h"

namespace kesh::tw {

class WritingGamePenPosCtr : public MonoBehaviour {
    KESH_OBJECT(WritingGamePenPosCtr, MonoBehaviour)
public:
    static constexpr float planDelay = 0.5f;

    // Localisation ids of the block's texts: passage, gap word, passage, ...
    std::vector<std::string> diaIds;
    Ptr<LabelGraphic> targetText;
    // The path ends in a rest.
    bool theEnd = false;

    // Built from the ids.
    std::string words;
    std::vector<std::string> diaLst;
    std::vector<int> stopIndex;
    std::vector<TwPenStep> writingPosList;
    TextInfo textInfo;

    void Awake() override;
    void Start() override;
    void SaveAllInList();
};

}  // namespace kesh::tw
