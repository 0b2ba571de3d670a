/*
 * Joins the tiles, the rules and the drawn line of the token trail. The tiles are turned once into
 * a Gb18Rules, which from then on decides each step and holds the trail; a move asks the rules
 * first and then redraws the line from the trail they keep. Winning is a separate call,
 * CheckClear, which takes effect once.
 */
#include "game/minigames/board/gb18/GridMgrGB18.h"

#include "game/minigames/board/gb18/GB18Data.h"
#include "game/minigames/board/gb18/GridGB18.h"
#include "game/minigames/board/gb18/TrailLineGB18.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb18 {

void GridMgrGB18::OnStart() {
    BaseObject::OnStart();
    Build();
    if (startPoint) OnLine(startPoint->anchoredPosition);
}

// Runs its body once, from OnStart or from the first Move, whichever comes first. Later changes to
// the tiles, the counts or `data` no longer reach the rules.
void GridMgrGB18::Build() {
    if (built_) return;
    built_ = true;
    std::vector<Gb18Rules::Tile> tiles;
    for (int i = 0; i < hCount; ++i)
        for (int j = 0; j < vCount; ++j) {
            // Row by row: with 7 columns, cell (2, 3) is entry 2 * 7 + 3 = 17. Get must use the
            // same formula.
            size_t k = static_cast<size_t>(vCount * i + j);
            GridGB18* grid = k < gridGG18.size() ? gridGG18[k].get() : nullptr;
            Gb18Rules::Tile tile;
            if (grid) {
                grid->gridCoord = {i, j};
                Vector2 w = grid->WayPos();
                tile = {grid->Type(), {w.x, w.y}};
            } else {
                // A missing tile has no open side.
                tile.type = GridType::A1;
                tile.wayPos = {-1e6f, -1e6f};
            }
            tiles.push_back(tile);
        }
    // Without `data` the cells are 100 by 100 with the origin at (0, 0).
    Vector2 size = data ? data->gridSize : Vector2{100, 100};
    Vector2 origin = data ? data->originPoint : Vector2{0, 0};
    rules_ = Gb18Rules(hCount, vCount, std::move(tiles), {size.x, size.y}, {origin.x, origin.y});
}

GridGB18* GridMgrGB18::Get(RowCol cell) const {
    if (!rules_.Valid(cell)) return nullptr;
    size_t k = static_cast<size_t>(vCount * cell.row + cell.col);
    return k < gridGG18.size() ? gridGG18[k].get() : nullptr;
}

bool GridMgrGB18::Move(Vector2 target, Vector2 step) {
    Build();
    bool allowed = rules_.Move({target.x, target.y}, {step.x, step.y});
    // Drawn after the rules have handled the step, so the line shows the trail as it now stands,
    // and drawn for a refused step too.
    OnLine(target);
    return allowed;
}

// The points run from the start through the trail's way points to `end`. Each passes through
// LinePos, because the line takes 0 to 1 coordinates and not anchored positions.
void GridMgrGB18::OnLine(Vector2 end) {
    if (!lineRenderer) return;
    std::vector<Vector2> points;
    auto add = [&points](Gb18Point p) {
        Gb18Point l = LinePos(p);
        points.push_back({l.x, l.y});
    };
    if (startPoint) add({startPoint->anchoredPosition.x, startPoint->anchoredPosition.y});
    for (RowCol c : rules_.Trail())
        if (const Gb18Rules::Tile* tile = rules_.Get(c)) add(tile->wayPos);
    add({end.x, end.y});
    lineRenderer->SetPoints(points);
}

void GridMgrGB18::CheckClear(bool arrivedOutside) {
    if (solved_ || !arrivedOutside || !rules_.IsGameClear()) return;
    // Set before Unlock, so a later call returns at the first test and cannot unlock twice.
    solved_ = true;
    if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

void GridMgrGB18::OnGameShow() { PostEvent("OnBubbleBoxClosed"); }

}  // namespace kesh::gb18

KESH_TYPE(kesh::gb18::GridMgrGB18) {
    KESH_FIELDS(kesh::gb18::GridMgrGB18, hCount, vCount, lineRenderer, gridGG18, startPoint, endPoint, data);
    t.Method("OnGameShow", &kesh::gb18::GridMgrGB18::OnGameShow);
}
