#pragma once
// Character sort order: the controller puts its characters on one sorting layer and, every frame,
// orders their drawing by height, the lower a character stands the further in front.

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class CharacterSortOrderItem : public BaseObject {
    KESH_OBJECT(CharacterSortOrderItem, BaseObject)
public:
    bool isEnable = true;
    Ptr<Renderer> render;

    void OnStart() override;
    // `render` while it is shown, else the first active renderer of the subtree (kept as
    // `render`); none without one.
    Renderer* Render();
};

class CharacterSortOrderController : public BaseObject {
    KESH_OBJECT(CharacterSortOrderController, BaseObject)
public:
    static constexpr float OrderPerUnit = -100;

    bool isEnable = true;
    std::string sortName;
    // The sorting layer's value, looked up from `sortName` at start.
    int sort = 0;
    Ptr<Transform> originPos;
    std::vector<Ptr<CharacterSortOrderItem>> items;

    void OnStart() override;
    void Update() override;
    // Collects the items again and puts them on the sorting layer.
    void ReStartControl();
    // (y - reference y) x -100, halves to even.
    static int OrderFor(float y, float originY);
};

}  // namespace kesh
