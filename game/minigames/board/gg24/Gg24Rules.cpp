/*
 * Decides placement, spread of colour and victory on plain data, without touching the board's
 * objects. Gg24Fill runs one Gg24Flood per colour; both write to the same colour list, but each
 * has its own id list, so blue can enter cells that red has reached.
 */
#include "game/minigames/board/gg24/Gg24Rules.h"

#include <algorithm>
#include <cmath>

namespace kesh::gg24 {

namespace {

// The limit is strict and taken per axis: offsets of 39 and 39 match, while 40 on either axis does
// not.
bool Gg24Near(Gg24Point a, Gg24Point b) { return std::fabs(a.x - b.x) < kGg24Reach && std::fabs(a.y - b.y) < kGg24Reach; }

bool Gg24Has(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

struct Gg24Flood {
    const std::vector<Gg24Cell>& cells;
    const std::vector<Gg24Piece>& pieces;
    std::vector<Gg24Colour>& colours;
    std::vector<std::string>& ids;
    Gg24Colour colour;

    void From(int c) {
        const Gg24Cell& cell = cells[static_cast<size_t>(c)];
        // The id is recorded before any piece is followed, so a ring of pieces cannot send the
        // recursion round for ever.
        ids.push_back(cell.id);
        for (int p : cell.lines) {
            if (p < 0 || static_cast<size_t>(p) >= pieces.size()) continue;
            colours[static_cast<size_t>(p)] = colour;
            for (int next : pieces[static_cast<size_t>(p)].cells)
                if (next >= 0 && static_cast<size_t>(next) < cells.size() && !Gg24Has(ids, cells[static_cast<size_t>(next)].id)) From(next);
        }
    }
};

}  // namespace

std::optional<std::pair<int, int>> Gg24FindPlace(const std::vector<Gg24Cell>& cells, Gg24Point p0, Gg24Point p1, int posType) {
    int c0 = -1, c1 = -1;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].type != GG24CellType::Cell) continue;
        if (Gg24Near(cells[i].pos, p0)) c0 = static_cast<int>(i);
        if (Gg24Near(cells[i].pos, p1)) c1 = static_cast<int>(i);
    }
    if (c0 < 0 || c1 < 0) return std::nullopt;
    const Gg24Cell& a = cells[static_cast<size_t>(c0)];
    const Gg24Cell& b = cells[static_cast<size_t>(c1)];
    if (!a.idle || !b.idle) return std::nullopt;
    // A class 1 piece over cells of classes 1 and 0 is refused; a class 2 piece is accepted there.
    if ((posType == 0 || posType == 1) && (a.posType != posType || b.posType != posType)) return std::nullopt;
    return std::make_pair(c0, c1);
}

Gg24Networks Gg24Fill(const std::vector<Gg24Cell>& cells, const std::vector<Gg24Piece>& pieces, int redOrigin, int blueOrigin) {
    Gg24Networks out;
    // Sized before the floods, which write to it by piece index.
    out.colours.assign(pieces.size(), Gg24Colour::White);
    auto valid = [&cells](int c) { return c >= 0 && static_cast<size_t>(c) < cells.size(); };
    if (valid(redOrigin)) Gg24Flood{cells, pieces, out.colours, out.red, Gg24Colour::Red}.From(redOrigin);
    if (valid(blueOrigin)) Gg24Flood{cells, pieces, out.colours, out.blue, Gg24Colour::Blue}.From(blueOrigin);
    return out;
}

bool Gg24Clear(const Gg24Networks& n) {
    return Gg24Has(n.red, "rg") && Gg24Has(n.red, "rg2") && Gg24Has(n.blue, "bg") && Gg24Has(n.blue, "bg2");
}

}  // namespace kesh::gg24
