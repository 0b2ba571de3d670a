#pragma once
// GG20LetterCtrl: the letter beside the turning tiles, read a step at a time. Each accepted click
// plays the next opening step ("act1" .. "act5") once and then holds its pose ("loop2" ..
// "loop6"); at the end of the fifth step the letter applies `endParam` itself and takes no more
// clicks. A click while a step plays is ignored.

#include <memory>
#include <string>

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/status/StatusParam.h"

namespace kesh::gg20 {

class GG20LetterCtrl : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(GG20LetterCtrl, BaseObject)
public:
    static constexpr int Steps = 5;

    // The letter's skeleton.
    Ptr<Transform> letterT;
    StatusParam endParam;
    std::string au_pick;

    GG20LetterCtrl();
    ~GG20LetterCtrl() override;

    void OnStart() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnClick();

    int Step() const { return _i; }
    bool Busy() const { return _busy; }

private:
    void StepEnded(int step);

    std::unique_ptr<SpineEntity> _seLetter;
    int _i = 0;
    bool _busy = false;
};

}  // namespace kesh::gg20
