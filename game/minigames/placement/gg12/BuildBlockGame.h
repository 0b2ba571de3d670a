#pragma once
// BuildBlockGame: the block building game. Its blocks (every Block below it, hidden hole blocks
// too) are children of `center`, the middle of the round building area; the outer radius is the
// distance of `edge` from it and the inner one that of `edge2`. It keeps the board of the rules,
// writes the blocks' positions back after each move and plays the combine sound at most once a
// second. The vine calls Unlock once every block of `blocks` is joined.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gg12/Gg12Rules.h"

namespace kesh::gg12 {

class Block;

class BuildBlockGame : public BaseMiniGame {
    KESH_OBJECT(BuildBlockGame, BaseMiniGame)
public:
    Ptr<RectTransform> center;
    Ptr<Transform> edge;
    Ptr<Transform> edge2;
    // The blocks that must all be joined before the vine takes.
    std::vector<Ptr<Block>> blocks;
    std::string combineAudioId;
    std::string makeHoleAudioId;

    void OnStart() override;

    bool Ready() const { return board_.has_value(); }
    Gg12Board& Board() { return *board_; }
    int IndexOf(const Block* block) const;
    Block* BlockAt(int index) const;
    std::vector<int> Required() const;
    // A screen point in the centre's space.
    Gg12Vec ToArea(Vector2 screen) const;
    // Every block (but one gliding home) takes its place on the board.
    void Sync();
    // The combines since the last call: their events, and the sound once a second.
    void AfterCombines();
    void PlayCombineSound();
    void NotCombineBusy() { combineBusy_ = false; }
    bool CombineBusy() const { return combineBusy_; }

private:
    std::optional<Gg12Board> board_;
    std::vector<Ptr<Block>> all_;
    bool combineBusy_ = false;
};

}  // namespace kesh::gg12
