#pragma once
// KnobGG17: one number knob, turned by its button's click (bound in the template). Unless it has
// stopped taking clicks, a click moves its number on (1 up to numLitmit, then 1 again), shows it
// as digit sprites, runs OnValueChange and plays its sound.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg17 {

class KnobGG17 : public BaseObject {
    KESH_OBJECT(KnobGG17, BaseObject)
public:
    Ptr<LabelGraphic> text;
    int numLitmit = 12;
    CallbackList<> OnValueChange;
    int counter = 0;
    bool clickable = true;
    std::string clickAudioId;

    void Click();
    // Shows a number without changing the count.
    void Show(int number);
    int value() const { return counter; }
};

}  // namespace kesh::gg17
