#pragma once
// A tray game of the grid kit opened from its bundled template: its pieces by name, where they
// stand, drags that wait for the drop to settle, and what its tray holds.

#include <map>
#include <string>

#include "game/minigames/placement/GridPiece.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {

template <class Root>
class TrayGameTest : public SampleGameTest {
protected:
    virtual const char* GameId() const = 0;
    // How long a drop takes to settle (a spring or a slide).
    virtual float SettleSeconds() const { return 0.3f; }

    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(GameId());
    }
    Root* OpenGame() {
        UI_MiniGameWindow* window = OpenSettled(GameId());
        game = window && window->gameGo ? window->gameGo->template GetComponent<Root>() : nullptr;
        if (!game) return nullptr;
        pieces.clear();
        for (auto* piece : game->gameObject()->template GetComponentsInChildren<gridkit::GridPiece>(true))
            pieces[piece->gameObject()->name] = piece;
        return game;
    }
    Vector2 At(const std::string& name) {
        Vector3 p = pieces[name]->transform()->position();
        return {p.x, p.y};
    }
    void Drag(Vector2 from, Vector2 to) {
        DragMouse(from, to);
        StepSeconds(SettleSeconds());
    }
    int InTray() const { return game->tray->content->childCount(); }
    bool InView(const std::string& name) { return pieces[name]->gameObject()->activeInHierarchy(); }

    Root* game = nullptr;
    std::map<std::string, gridkit::GridPiece*> pieces;
};

}  // namespace kesh::test
