/*
 * Turns the cake while it is unlocked and gives landed fruits a place on it. A landing passes the
 * current point positions and their taken marks to Gb10Fruits::FindPoint, and the point it returns
 * is marked and receives the fruit.
 */
#include "game/minigames/skill/gb10/GameGG10Cake.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/skill/gb10/Gb10Rules.h"

namespace kesh::gb10 {

void GameGG10Cake::OnStart() {
    BaseObject::OnStart();
    if (auto* canvas = GetComponentInParent<Canvas>()) {
        // The landing check uses world positions, so its window is scaled by the root canvas;
        // without a canvas the scale keeps its preset value.
        if (Canvas* root = canvas->rootCanvas()) r0 = root->scaleFactor();
    }
    full_.assign(pointList.size(), false);
}

void GameGG10Cake::Update() {
    if (Lock) return;
    Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({e.x, e.y, e.z + speed * Time::deltaTime()});
}

bool GameGG10Cake::Full(int point) const { return point >= 0 && point < static_cast<int>(full_.size()) && full_[static_cast<size_t>(point)]; }

bool GameGG10Cake::CheckToSetFruit(int index) {
    if (!checkPoint) return false;
    // Keeps the marks already set and gives new points a free one, so the two lists match in size.
    full_.resize(pointList.size(), false);
    std::vector<Gb10Point> points;
    for (size_t i = 0; i < pointList.size(); ++i) {
        // A missing point is entered as taken and far away instead of being left out, so the index
        // found also fits pointList and full_.
        Vector3 p = pointList[i] ? pointList[i]->position() : Vector3{1e9f, 1e9f, 0};
        points.push_back({p.x, p.y, full_[i] || !pointList[i]});
    }
    Vector3 c = checkPoint->position();
    int at = Gb10Fruits::FindPoint(c.x, c.y, points, r0);
    if (at < 0) return false;
    // The point counts as taken even when there is no fruit object to show for this throw.
    full_[static_cast<size_t>(at)] = true;
    if (index >= 0 && index < static_cast<int>(fruitList.size()) && fruitList[static_cast<size_t>(index)]) {
        GameObject* fruit = fruitList[static_cast<size_t>(index)].get();
        fruit->transform()->SetParent(pointList[static_cast<size_t>(at)].get(), false);
        if (auto* rect = dynamic_cast<RectTransform*>(fruit->transform())) rect->anchoredPosition = {0, 0};
        fruit->SetActive(true);
    }
    return true;
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::GameGG10Cake) { KESH_FIELDS(kesh::gb10::GameGG10Cake, checkPoint, pointList, fruitList, speed, Lock); }
