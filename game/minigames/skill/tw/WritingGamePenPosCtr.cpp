/*
 * Turns a list of text ids into pen steps in three stages that must run in order. Awake joins the
 * texts and lays them out, Start derives the stops from the length of each text, and SaveAllInList
 * combines both with the pen's origin.
 */
#include "game/minigames/skill/tw/WritingGamePenPosCtr.h"

#include "engine/core/Transform.h"
#include "framework/core/localisation/LocalizationManager.h"

namespace kesh::tw {

void WritingGamePenPosCtr::Awake() {
    diaLst.clear();
    words.clear();
    for (const std::string& id : diaIds) {
        // An id without a text still adds an empty entry, so diaLst and the lengths taken from it
        // stay one to one with diaIds.
        diaLst.push_back(LocalizationManager::GetLocalization(id).value_or(std::string()));
        words += diaLst.back();
    }
    if (targetText) {
        targetText->SetText(words);
        textInfo = targetText->GenerateTextInfo();
    }
}

void WritingGamePenPosCtr::Start() {
    std::vector<int> lengths;
    for (const std::string& text : diaLst) lengths.push_back(CharCount(text));
    stopIndex = StopIndices(lengths);
    Invoke("SaveAllInList", planDelay);
}

void WritingGamePenPosCtr::SaveAllInList() {
    std::vector<TwPoint> corners;
    for (const TextCharacterInfo& c : textInfo.characterInfo) corners.push_back({c.bottomRight().x, c.bottomRight().y, 0});
    const Vector3 origin = transform()->localPosition();
    writingPosList = PenPath(corners, {origin.x, origin.y, origin.z}, stopIndex, theEnd);
}

}  // namespace kesh::tw

KESH_TYPE(kesh::tw::WritingGamePenPosCtr) {
    using T = kesh::tw::WritingGamePenPosCtr;
    KESH_FIELDS(T, diaIds, targetText, theEnd);
    t.Method("SaveAllInList", &T::SaveAllInList);
}
