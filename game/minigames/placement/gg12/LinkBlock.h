#pragma once
// LinkBlock: a connector. Released near a hidden hole block of `holes`, with itself and that
// hole's block in the area, it shows the hole, hides itself and joins the hole to its block
// (entry 1 of `holesBlock` for the fourth hole, entry 0 for the others).

#include <vector>

#include "game/minigames/placement/gg12/Block.h"

namespace kesh::gg12 {

class LinkBlock : public Block {
    KESH_OBJECT(LinkBlock, Block)
public:
    std::vector<Ptr<Block>> holes;
    std::vector<Ptr<Block>> holesBlock;

protected:
    void Released(int index) override;
};

}  // namespace kesh::gg12
