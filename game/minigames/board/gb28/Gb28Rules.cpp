/*
 * Keeps the state of the token graph: which nodes are empty and the value each token last took. A
 * caller goes from NodeAt to MoveFrom to Apply, then asks IsSolved.
 */
#include "game/minigames/board/gb28/Gb28Rules.h"

#include <cmath>

namespace kesh::gb28 {

// values_ is sized from targets_, not from the moved parameter, and relies on targets_ being
// declared before it.
Gb28Rules::Gb28Rules(std::vector<Node> nodes, std::vector<int> targets)
    : nodes_(std::move(nodes)), targets_(std::move(targets)), values_(targets_.size(), 0) {}

int Gb28Rules::NodeAt(const std::vector<Gb28Point>& nodePoints, Gb28Point p, float reach) {
    // The reach is a square with its border excluded; where squares overlap, the lower index wins.
    for (size_t i = 0; i < nodePoints.size(); ++i)
        if (std::fabs(nodePoints[i].x - p.x) < reach && std::fabs(nodePoints[i].y - p.y) < reach) return static_cast<int>(i);
    return -1;
}

Gb28Move Gb28Rules::MoveFrom(int node) const {
    if (!IsNode(node)) return {};
    for (int link : nodes_[static_cast<size_t>(node)].links)
        if (IsNode(link) && nodes_[static_cast<size_t>(link)].empty) return {node, link};
    return {};
}

bool Gb28Rules::Apply(int token, Gb28Move move) {
    // Checks only the indexes, not the link or that the target is empty, so pass a move that came
    // from MoveFrom.
    if (token < 0 || token >= Tokens() || !IsNode(move.from) || !IsNode(move.to)) return false;
    nodes_[static_cast<size_t>(move.from)].empty = true;
    nodes_[static_cast<size_t>(move.to)].empty = false;
    values_[static_cast<size_t>(token)] = nodes_[static_cast<size_t>(move.to)].value;
    return true;
}

int Gb28Rules::Value(int token) const { return token >= 0 && token < Tokens() ? values_[static_cast<size_t>(token)] : 0; }

bool Gb28Rules::Empty(int node) const { return IsNode(node) && nodes_[static_cast<size_t>(node)].empty; }

bool Gb28Rules::IsSolved() const {
    for (size_t i = 0; i < targets_.size(); ++i)
        if (values_[i] != targets_[i]) return false;
    return true;
}

}  // namespace kesh::gb28
