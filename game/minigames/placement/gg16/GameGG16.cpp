/*
 * Adds the game's own walls after the base tray set-up, then judges and reports a solution.
 * IsClear brings pieces and key points into one coordinate space and leaves the comparison to the
 * rules; Report hands over to the SetStatusForm on this object, if there is one.
 */
#include "game/minigames/placement/gg16/GameGG16.h"

#include "game/minigames/placement/gg16/Gg16Rules.h"

namespace kesh::gg16 {

void GameGG16::InitGame() {
    TrayGame::InitGame();
    if (board) board->AddWalls(Walls());
}

bool GameGG16::IsClear() {
    // Compared in the game's own units, whatever parent a piece lies under.
    auto local = [this](const std::vector<Ptr<Transform>>& list) {
        std::vector<kit::PointXY> points;
        for (const Ptr<Transform>& t : list) {
            // One null entry empties the whole list, so the size check below fails and the game
            // counts as unsolved.
            if (!t) return std::vector<kit::PointXY>{};
            Vector3 p = transform()->InverseTransformPoint(t->position());
            points.push_back({p.x, p.y});
        }
        return points;
    };
    std::vector<kit::PointXY> pieces = local(dragRects), keys = local(keyPoints);
    return !pieces.empty() && pieces.size() == dragRects.size() && keys.size() == keyPoints.size() && IsClearGame(pieces, keys);
}

void GameGG16::Report() {
    if (auto* form = GetComponent<SetStatusForm>()) form->CallToAdd();
}

}  // namespace kesh::gg16

KESH_TYPE(kesh::gg16::GameGG16) { KESH_FIELDS(kesh::gg16::GameGG16, dragRects, keyPoints); }
