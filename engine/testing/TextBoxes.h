#pragma once
// The screen rectangles of the texts a frame draws, for checks that no text lies over another.
// A text counts when its object is active, its label enabled with text that lays out at least
// one visible character, its canvas groups and colour leave it some alpha, and its masks leave
// some of it showing. Its box is the union of its visible characters' quads after layout (not
// its rectangle, which is often wider than the words), clipped by its masks, in screen pixels.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kesh {

class GameObject;

struct TextBox {
    std::string path;  // hierarchy path of the label's object
    Rect screen;
};

struct TextOverlap {
    TextBox first, second;  // in draw-walk order
};

// The boxes of the drawn texts on `under` and below it; every canvas when null.
std::vector<TextBox> DrawnTextBoxes(const GameObject* under = nullptr);
// Pairs whose boxes share more than `slack` pixels both across and up (touching ones do not).
std::vector<TextOverlap> FindTextOverlaps(const std::vector<TextBox>& boxes, float slack = 1);
// "x 10..200 y 40..80", whole pixels.
std::string DescribeScreenRect(const Rect& r);

}  // namespace kesh
