#pragma once
// GameGG10Four: the fruit stage. A click throws the fruit in hand at the turning cake; a fruit
// that finds a free point counts, one that does not comes back to be thrown again. The tenth hit
// reports the game with Unlock of the root, 0.3 s after the last fruit lands.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb10 {

class GameGG10;
class GameGG10Cake;

class GameGG10Four : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(GameGG10Four, BaseObject)
public:
    Ptr<GameGG10> game;
    Ptr<GameGG10Cake> gameCake;
    Ptr<GameObject> _cover;
    // The fruit in hand: it flies from where it rests to the cake's check point.
    Ptr<RectTransform> fruitObj;
    bool Lock = false;
    int _fruitCount = 10;
    float flySeconds = 0.4f;

    int Counter() const { return counter_; }
    int Misses() const { return misses_; }
    void OnStart() override;
    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnClear();

private:
    void Landed();

    int counter_ = 0;
    int misses_ = 0;
    float flyLeft_ = 0;
    Vector3 rest_;
};

}  // namespace kesh::gb10
