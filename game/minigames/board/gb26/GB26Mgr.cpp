/*
 * Turns the current pieces into one traced beam and hands each colour's polyline to its line
 * object. Begin copies the fixed pieces and mirrors into plain rule structs, traces them over the
 * board map held by dataMgr and keeps the result in beam_, which OnLine then draws. The map and
 * the pieces' directions must therefore be up to date before Begin runs. A solving trace also
 * locks the board through dataMgr and schedules Unlock.
 */
#include "game/minigames/board/gb26/GB26Mgr.h"

#include "game/minigames/board/gb26/BeamLineGB26.h"
#include "game/minigames/board/gb26/GB26Data.h"
#include "game/minigames/board/gb26/GB26DragObj.h"
#include "game/minigames/board/gb26/GB26Obj.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb26 {

void GB26Mgr::OnStart() {
    BaseObject::OnStart();
    // An empty line until the first trace.
    for (ColorType c : {ColorType::Red, ColorType::Pink, ColorType::Green, ColorType::Blue, ColorType::Yellow})
        if (BeamLineGB26* line = LineOf(c)) line->SetPoints({{0, 0}});
    Invoke("Begin", 0.3f);
}

// None has no line and gives null, as does a colour whose line is unset, so callers test the
// result.
BeamLineGB26* GB26Mgr::LineOf(ColorType color) const {
    switch (color) {
        case ColorType::Red:
            return redLine.get();
        case ColorType::Pink:
            return pinkLine.get();
        case ColorType::Green:
            return greenLine.get();
        case ColorType::Blue:
            return blueLine.get();
        case ColorType::Yellow:
            return yellowLine.get();
        default:
            return nullptr;
    }
}

void GB26Mgr::Begin() {
    if (!dataMgr) return;
    std::vector<Gb26Fixed> fixed;
    for (const auto& o : objs)
        if (o) fixed.push_back({o->id, o->colorType, o->direction});
    std::vector<Gb26Mirror> mirrors;
    for (const auto& m : dObjs)
        if (m) mirrors.push_back({m->id, m->colorType, m->dir});
    beam_ = dataMgr->Board().Trace(fixed, mirrors);
    if (IsGameClear(beam_.points)) {
        // The blue line's end on the last piece rises a quarter cell.
        if (beam_.endPos) {
            // These points were copied from the same cell centre as endPos, so the tiny tolerance
            // picks out just them; with a cell height of 100 they rise by 25. Only the beam to be
            // drawn changes, not the board.
            for (Gb26Point& p : beam_.lines[static_cast<size_t>(ColorType::Blue)]) {
                const float dx = p.x - beam_.endPos->x, dy = p.y - beam_.endPos->y;
                if (dx * dx + dy * dy < 1e-10f) p.y += 0.25f * dataMgr->gridSize.y;
            }
        }
        dataMgr->unlocked = true;
        // Keeps a later trace of a solved board from scheduling a second Unlock.
        if (!solved_) {
            solved_ = true;
            Invoke("Unlock", 1.5f);
        }
    }
    OnLine();
}

void GB26Mgr::OnLine() {
    for (ColorType c : {ColorType::Red, ColorType::Pink, ColorType::Green, ColorType::Blue, ColorType::Yellow}) {
        BeamLineGB26* line = LineOf(c);
        if (!line) continue;
        const auto& list = beam_.lines[static_cast<size_t>(c)];
        std::vector<Vector2> points;
        for (Gb26Point p : list) {
            Gb26Point l = LinePos(p);
            points.push_back({l.x, l.y});
        }
        // A colour the beam does not use still gets one point, which replaces its polyline from
        // the trace before.
        if (points.empty()) points.push_back({0, 0});
        line->SetPoints(points);
    }
}

void GB26Mgr::Unlock() {
    if (auto* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gb26

KESH_TYPE(kesh::gb26::GB26Mgr) {
    KESH_FIELDS(kesh::gb26::GB26Mgr, dataMgr, objs, dObjs, redLine, pinkLine, greenLine, blueLine, yellowLine);
    t.Method("Begin", &kesh::gb26::GB26Mgr::Begin);
    t.Method("Unlock", &kesh::gb26::GB26Mgr::Unlock);
}
