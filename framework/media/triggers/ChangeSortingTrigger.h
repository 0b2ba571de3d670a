#pragma once
// ChangeSortingTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <string>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class Renderer;

class ChangeSortingTrigger : public TriggerObject {
    KESH_OBJECT(ChangeSortingTrigger, TriggerObject)
public:
    Ptr<Renderer> targetRender;
    std::string sortingLayer;
    bool overrideOrder = false;
    int sortingOrder = 0;
    std::string oldSortingName;
    int oldSortingOrder = 0;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};

}  // namespace kesh
