/*
 * Lets the player drag items between two boards of cells and ends the game when the rules object
 * says enough are right. InitGame builds the rules from the boards and items, OnStart then puts
 * each placed item on its cell's centre, and each drop is put to the rules, whose answer moves the
 * item or sends it back. An item's index in `items` is its identity in the rules, so the list must
 * keep its order once they are built.
 */
#include "game/minigames/placement/gb6/Newspaper.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gb6 {

std::vector<Gb6Cell> NewsBoard::Kinds() const {
    // The clamp matters because a negative count cast to size_t would ask for a huge vector. With
    // 6 cells and 4 entries in typeList, the last two stay AirPort; entries past the last cell are
    // ignored.
    std::vector<Gb6Cell> kinds(static_cast<size_t>(std::max(Grid().Cells(), 0)), Gb6Cell::AirPort);
    for (size_t i = 0; i < kinds.size() && i < typeList.size(); ++i) kinds[i] = typeList[i];
    return kinds;
}

std::optional<int> NewsBoard::CellAt(Vector3 world) const {
    Vector3 local = transform()->InverseTransformPoint(world);
    return Grid().CellAt(local.x, local.y);
}

Vector3 NewsBoard::CellCentre(int cell) const {
    Gb6Grid grid = Grid();
    return transform()->TransformPoint({grid.CentreX(cell), grid.CentreY(cell), 0});
}

void NewsItem::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    cachePos_ = transform()->localPosition();
    FreeDragPiece::OnDragBeginHandle(fingerPos, startPos);
}

void NewspaperGame::InitGame() {
    // Empty entries go first, so `items` and `own` share their indices and later loops can
    // dereference each item unchecked.
    std::erase_if(items, [](const Ptr<NewsItem>& item) {
        if (!item) Debug::LogError("NewspaperGame: an item is missing");
        return !item;
    });
    if (!board || !tray) {
        Debug::LogError("NewspaperGame: needs its newspaper and its tray");
        return;
    }
    std::vector<int> own, start;
    for (const auto& item : items) {
        bool inside = item->X >= 0 && item->X < board->columns && item->Y >= 0 && item->Y < board->rows;
        // With 5 columns, X 2 and Y 1 give cell 7. X is checked by itself because X 5, Y 0 would
        // otherwise pass as cell 5, the start of the next row.
        own.push_back(inside ? item->Y * board->columns + item->X : -1);
        item->busy = Delegate<bool()>(this, "solved", [this] { return solved_; });
        item->onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, &NewspaperGame::OnDragEnd));
    }
    // An entry not found in `items` is passed as -1 and not skipped, so the entries after it keep
    // their places.
    for (const auto& item : tray->startItems) start.push_back(IndexOf(item.get()));
    if (start.size() > static_cast<size_t>(tray->Grid().Cells()))
        Debug::LogError("NewspaperGame: more items than tray cells; the rest stay where they are");
    rules_ = Gb6Newspaper(board->Kinds(), tray->Kinds(), std::move(own), start);
}

void NewspaperGame::OnStart() {
    BaseMiniGame::OnStart();
    if (!tray) return;
    for (int i = 0; i < rules_.Items(); ++i) {
        Gb6Newspaper::Place at = rules_.Where(i);
        // An item without a cell stays where the scene put it.
        if (at.cell < 0) continue;
        Transform* t = items[static_cast<size_t>(i)]->transform();
        Vector3 centre = (at.onBoard ? board : tray)->CellCentre(at.cell);
        t->SetPosition({centre.x, centre.y, t->position().z});
    }
}

int NewspaperGame::IndexOf(const NewsItem* item) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item) return static_cast<int>(i);
    return -1;
}

void NewspaperGame::OnDragEnd(mgview::FreeDragPiece* piece) {
    auto* item = dynamic_cast<NewsItem*>(piece);
    int index = IndexOf(item);
    // A failed cast gives null, which IndexOf reports as -1 since `items` holds no nulls, so
    // `item` is valid below.
    if (index < 0 || solved_ || !board || !tray) return;
    Vector3 at = item->transform()->position();
    std::optional<int> onBoard = board->CellAt(at);
    // The tray is asked only when the point is off the newspaper, so the rules get at most one
    // cell.
    Gb6Newspaper::Drop drop = rules_.Put(index, onBoard, onBoard ? std::nullopt : tray->CellAt(at));
    if (drop == Gb6Newspaper::Drop::Back) {
        item->ResetPos();
    } else {
        Gb6Newspaper::Place place = rules_.Where(index);
        Vector3 centre = (place.onBoard ? board : tray)->CellCentre(place.cell);
        item->transform()->SetPosition({centre.x, centre.y, at.z});
    }
    if (onBoard && !putAudioId.empty()) AudioSystem::PlayAudioWith(putAudioId);
    if (rules_.IsDone(wanted)) {
        // Set before Unlock because IsUnlock answers from this flag.
        solved_ = true;
        Unlock();
    }
}

}  // namespace kesh::gb6

KESH_TYPE(kesh::gb6::NewsBoard) {
    KESH_FIELDS(kesh::gb6::NewsBoard, columns, rows, pitch, typeList, startItems);
}
KESH_TYPE(kesh::gb6::NewsItem) { KESH_FIELDS(kesh::gb6::NewsItem, X, Y); }
KESH_TYPE(kesh::gb6::NewspaperGame) {
    KESH_FIELDS(kesh::gb6::NewspaperGame, board, tray, items, putAudioId, wanted);
}
