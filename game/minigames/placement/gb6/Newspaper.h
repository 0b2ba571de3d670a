#pragma once
// NewsBoard, NewsItem and NewspaperGame: the newspaper board. Cut-out items start on the tray, one
// a cell (as far as the tray has cells); a dropped item goes into the newspaper's cell under it
// (the put sound plays whether or not it fits), else into the tray's cell under it, else back where
// its drag began. With every item on its own newspaper cell the game reports with Unlock and takes
// no more drags.

#include <optional>
#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb6/Gb6Rules.h"
#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gb6 {

class NewsItem;

// A board of cells centred on its object: `columns` x `rows` cells of `pitch`, numbered row by row
// from the top left, each of the kind `typeList` names (a missing entry takes items).
class NewsBoard : public BaseObject {
    KESH_OBJECT(NewsBoard, BaseObject)
public:
    int columns = 1;
    int rows = 1;
    Vector2 pitch{100, 100};
    std::vector<Gb6Cell> typeList;
    // The items the board starts with, in cell order (the tray's list).
    std::vector<Ptr<NewsItem>> startItems;

    Gb6Grid Grid() const { return {columns, rows, pitch.x, pitch.y}; }
    std::vector<Gb6Cell> Kinds() const;
    std::optional<int> CellAt(Vector3 world) const;
    Vector3 CellCentre(int cell) const;
};

class NewsItem : public mgview::FreeDragPiece {
    KESH_OBJECT(NewsItem, mgview::FreeDragPiece)
public:
    // Its own cell on the newspaper: column and row.
    int X = 0;
    int Y = 0;

    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    // Back where the last drag began.
    void ResetPos() { transform()->SetLocalPosition(cachePos_); }

private:
    Vector3 cachePos_;
};

class NewspaperGame : public BaseMiniGame {
    KESH_OBJECT(NewspaperGame, BaseMiniGame)
public:
    static constexpr int defaultWanted = 6;

    Ptr<NewsBoard> board;
    Ptr<NewsBoard> tray;
    std::vector<Ptr<NewsItem>> items;
    std::string putAudioId;
    // How many items the newspaper must hold.
    int wanted = defaultWanted;

    void InitGame() override;
    void OnStart() override;
    bool IsUnlock() override { return solved_; }

    const Gb6Newspaper& Rules() const { return rules_; }
    bool Solved() const { return solved_; }

private:
    int IndexOf(const NewsItem* item) const;
    void OnDragEnd(mgview::FreeDragPiece* piece);

    Gb6Newspaper rules_;
    bool solved_ = false;
};

}  // namespace kesh::gb6

KESH_ENUM_NAMES(kesh::gb6::Gb6Cell, "AirPort", "Forbidden");
