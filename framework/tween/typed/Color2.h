#pragma once
// Color2: a part of the typed tweeners (see TweenerCore: each update hands the eased factor to the value plugin of its type).

#include "engine/core/GameObject.h"

namespace kesh::KeshGame::Tween {

// Two colours tweened together (a line's start and end colour).
struct Color2 {
    Color ca = Color::white();
    Color cb = Color::white();
    Color2 operator+(const Color2& o) const { return {ca + o.ca, cb + o.cb}; }
    Color2 operator-(const Color2& o) const { return {ca - o.ca, cb - o.cb}; }
    Color2 operator*(float s) const { return {ca * s, cb * s}; }
    bool operator==(const Color2&) const = default;
};

}  // namespace kesh::KeshGame::Tween
