#pragma once
// The pieces of the insect game: an insect in each hole (out or in, drawn by its sprite) and the
// caterpillar, whose segments show its length and which grows or shrinks one segment a step. Both
// pass left clicks (or the first finger's taps) to the game, which gates them.

#include <functional>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/gg9/Gg9Rules.h"

namespace kesh::gg9 {

class InsectGame;

class Insect : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(Insect, BaseObject)
public:
    Ptr<InsectGame> game;
    // Its hole's number, from 1.
    int holeIndex = 1;
    std::vector<Ptr<Insect>> nextInsercts;
    Ptr<Image> image;
    Ptr<Sprite> outSprite;
    Ptr<Sprite> inSprite;

    void OnPointerClick(PointerEventData& data) override;
    void Show(bool out);
};

class Caterpillar : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(Caterpillar, BaseObject)
public:
    Ptr<InsectGame> game;
    // Segment n shows from length n + 1 on.
    std::vector<Ptr<GameObject>> segments;
    // The head and the click area; hidden at length 0.
    Ptr<GameObject> body;
    float stepSeconds = 0.12f;

    void OnAwake() override;
    void OnPointerClick(PointerEventData& data) override;
    // Plays the moves one segment a step; at length 0 it goes to `place`. `done` runs at the end.
    void Play(const std::vector<Gg9Growth>& moves, Vector3 place, std::function<void()> done);
    void ShowLength(int length);
    int Drawn() const { return drawn_; }
    Vector3 RestPosition() const { return rest_; }

private:
    void Step();

    std::vector<int> targets_;
    Vector3 place_;
    std::function<void()> done_;
    int drawn_ = 0;
    Vector3 rest_;
};

}  // namespace kesh::gg9
