/*
 * Connects the tokens and nodes in the scene to Gb28Rules. OnAwake copies the nodes and targets
 * into rules_, so later edits to a grid's fields do not reach the rules. A press enters at Begin,
 * which finds the node from the token's position, updates the rules and starts the tween;
 * CheckClear runs when the tween ends. busy_ is held from the press until then, so moves cannot
 * overlap.
 */
#include "game/minigames/board/gb28/GB28Mgr.h"

#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/KeshManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gb28 {

void GB28Mgr::OnAwake() {
    BaseObject::OnAwake();
    objs.clear();
    std::vector<int> targets;
    for (GB28Obj* token : GetComponentsInChildren<GB28Obj>(true)) {
        objs.emplace_back(token);
        // objs and targets grow together, so a token's index in objs is also its index in the
        // rules.
        targets.push_back(token->targetValue);
    }
    std::vector<Gb28Rules::Node> nodes;
    for (const auto& grid : grids) {
        if (grid)
            nodes.push_back({grid->value, grid->linkIds, grid->empty});
        else
            nodes.push_back({});
    }
    rules_ = Gb28Rules(std::move(nodes), std::move(targets));
}

void GB28Mgr::OnStart() {
    BaseObject::OnStart();
    if (KeshManager* root = KeshManager::Current())
        if (Canvas* canvas = root->RootCanvas()) r0 = canvas->scaleFactor();
    Invoke("Playing", openSeconds);
}

int GB28Mgr::IndexOf(const GB28Obj* token) const {
    for (size_t i = 0; i < objs.size(); ++i)
        if (objs[i].get() == token) return static_cast<int>(i);
    return -1;
}

void GB28Mgr::Begin(GB28Obj* token) {
    if (busy_ || !playable || !token) return;
    const int index = IndexOf(token);
    if (index < 0) return;
    busy_ = true;
    std::vector<Gb28Point> points;
    for (const auto& grid : grids) {
        // A missing grid is put far away so that no token is found standing on it.
        Vector3 p = grid ? grid->transform()->position() : Vector3{1e9f, 1e9f, 0};
        points.push_back({p.x, p.y});
    }
    const Vector3 at = token->transform()->position();
    // World positions include the canvas scale, so reach is scaled as well: 60 at a factor of 1.5
    // gives 90. Off every node NodeAt gives -1, which MoveFrom answers with no move.
    const Gb28Move move = rules_.MoveFrom(Gb28Rules::NodeAt(points, {at.x, at.y}, reach * r0));
    if (!move.Valid() || !grids[static_cast<size_t>(move.to)]) {
        busy_ = false;
        return;
    }
    // The rules change before the tween starts, so CheckClear already sees the token's new value.
    rules_.Apply(index, move);
    const Vector3 to = grids[static_cast<size_t>(move.to)]->transform()->position();
    // The token keeps its own z and takes only x and y from the node.
    tweenlib::DOMove(token->transform(), {to.x, to.y, at.z}, moveSeconds)->OnComplete([self = Ptr<GB28Mgr>(this)] {
        if (self) self->CheckClear();
    });
    if (!au_click.empty()) AudioSystem::PlayAudioWith(au_click);
}

void GB28Mgr::CheckClear() {
    if (!rules_.IsSolved()) {
        busy_ = false;
        return;
    }
    // Solved: stays busy for good.
    if (BaseMiniGame* game = GetComponent<BaseMiniGame>()) game->Unlock();
}

}  // namespace kesh::gb28

KESH_TYPE(kesh::gb28::GB28Mgr) {
    using T = kesh::gb28::GB28Mgr;
    KESH_FIELDS(T, grids, reach, moveSeconds, openSeconds, au_click);
    t.Method("Playing", &T::Playing);
}
