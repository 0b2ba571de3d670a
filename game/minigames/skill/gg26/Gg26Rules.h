#pragma once
// Gg26Rules: the switches. A press turns a switch over; the row is solved when every switch stands
// as its target says (an empty row never is).

#include <vector>

namespace kesh::gg26 {

struct Gg26Switch {
    bool value = false;
    bool target = false;
};

class Gg26Rules {
public:
    static bool Solved(const std::vector<Gg26Switch>& switches);
};

}  // namespace kesh::gg26
