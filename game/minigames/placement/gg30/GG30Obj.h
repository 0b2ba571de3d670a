#pragma once
// GG30Point and GG30Obj: a drawing point of the picture and a pen (a free-drag piece meant for one
// kind of point). A point's "bg" child is the picture it shows or hides once drawn; its timed
// calls "ActiveBg" (fade the picture in, back to play mode) and "DeActiveBg" (fade it out) end with
// the game's clear test.

#include "game/minigames/placement/gg30/Gg30Rules.h"
#include "game/minigames/views/FreeDragPiece.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg30 {

class GameGG30;

class GG30Point : public BaseObject {
    KESH_OBJECT(GG30Point, BaseObject)
public:
    static constexpr float fadeSeconds = 0.5f;

    GG30PointType pointType = GG30PointType::Tree;
    bool done = false;
    // Set by the game when it starts.
    Ptr<GameGG30> game;

    void ActiveBg();
    void DeActiveBg();
    // The child "bg", when there is one.
    GameObject* Bg() const;
};

class GG30Obj : public mgview::FreeDragPiece {
    KESH_OBJECT(GG30Obj, mgview::FreeDragPiece)
public:
    GG30PointType targetType = GG30PointType::Tree;
    bool dragable = true;

    void OnAwake() override;
    void SetDragable(bool value) { dragable = value; }
};

}  // namespace kesh::gg30

KESH_ENUM_NAMES(kesh::gg30::GG30PointType, "Tree", "House", "Rope", "Car", "Bridge");
