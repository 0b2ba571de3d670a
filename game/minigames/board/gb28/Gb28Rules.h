#pragma once
// Gb28Rules: tokens on a graph of nodes. Each node has a value, its links (node indexes, tried in
// order) and an empty flag. Pressing a token moves it from its node to the first empty linked
// node, and the token takes that node's value (0 before its first move). Solved when every
// token's value is its target.

#include <vector>

namespace kesh::gb28 {

// A point on the board's plane.
struct Gb28Point {
    float x = 0, y = 0;
};

// A move from one node to another; both -1 for none.
struct Gb28Move {
    int from = -1, to = -1;
    bool Valid() const { return from >= 0 && to >= 0; }
    bool operator==(const Gb28Move&) const = default;
};

class Gb28Rules {
public:
    struct Node {
        int value = 0;
        std::vector<int> links;
        bool empty = false;
    };

    Gb28Rules() = default;
    // The nodes and each token's target value.
    Gb28Rules(std::vector<Node> nodes, std::vector<int> targets);

    // The first node whose point lies within `reach` of `p` on both axes, or -1.
    static int NodeAt(const std::vector<Gb28Point>& nodePoints, Gb28Point p, float reach);
    // The move of a token on `node`: to its first empty linked node; none without one.
    Gb28Move MoveFrom(int node) const;
    // Makes the move for the token: its from-node empty, its to-node filled, its value the
    // to-node's. False (no change) for an invalid move or token.
    bool Apply(int token, Gb28Move move);

    int Tokens() const { return static_cast<int>(targets_.size()); }
    int Value(int token) const;
    bool Empty(int node) const;
    bool IsSolved() const;

private:
    bool IsNode(int node) const { return node >= 0 && node < static_cast<int>(nodes_.size()); }

    std::vector<Node> nodes_;
    std::vector<int> targets_;
    std::vector<int> values_;
};

}  // namespace kesh::gb28
