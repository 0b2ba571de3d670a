/*
 * Keeps a field's number and writes it to the label, which is looked up on first need; without a
 * label the number is still stored.
 */
#include "game/minigames/skill/drt/DartTarget.h"

#include <string>

namespace kesh::drt {

void DartTarget::SetPoint(int value) {
    point_ = value;
    if (!pointText) pointText = Ptr<Text>(GetComponent<Text>());
    if (pointText) pointText->SetText(std::to_string(value));
}

}  // namespace kesh::drt

KESH_TYPE(kesh::drt::DartTarget) { KESH_FIELDS(kesh::drt::DartTarget, pointText, targetColor); }
