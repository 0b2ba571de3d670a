#pragma once
// GameGG17: the number-knob lock. Before its first frame it listens to every knob's change; when
// every knob's number reads its answer, it reports with Unlock. OnClear (bound in the template)
// stops the knobs and shows the answers.

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::gg17 {

class KnobGG17;

class Gg17Item : public Record {
    KESH_OBJECT(Gg17Item, Record)
public:
    Ptr<KnobGG17> numObj;
    std::string correctValue;
};

class GameGG17 : public BaseMiniGame {
    KESH_OBJECT(GameGG17, BaseMiniGame)
public:
    std::vector<Gg17Item> items;

    void OnStart() override;
    void OnValueChange();
    void OnClear();
    bool IsUnlock() override;
};

}  // namespace kesh::gg17
