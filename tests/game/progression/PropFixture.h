/*
 * Sets up a playable prop bar and gives tests the gestures and queries they need around it. SetUp
 * writes the templates first and then Stage builds the root, camera and logic centre from them. A
 * test normally calls ShowBar with the props it owns, places targets with UseArea, drags with
 * DragTo, and reads the outcome through Bubbles, Props or Status. The bar has to be closed before
 * the world under it is reset or torn down.
 */
#pragma once
// The prop bar's tests: the screens' root on one canvas with the logic centre's front layer, the
// bar and bubble templates, the prop-get window, an item table where the can combines with the
// oil into the oil can (one way), and a main camera for world-space use areas.

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/core/util/KeshTool.h"
#include "game/progression/LogicCenter.h"
#include "game/screens/PropItemGet.h"
#include "game/screens/PropItems.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {

class PropTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteContent("Resources/Config/item.csv",
                     "id,textID,note,combineIds,combinedItemId\n"
                     "Item_Can,t_can,,Item_Oil,Item_OilCan\n"
                     "Item_Oil,t_oil,,,\n"
                     "Item_OilCan,t_oilcan,,,\n"
                     "Item_Key,t_key,,,\n");
        // Two canvas groups with separate roles: 2 on the root is the manager's viewGroup, 5 on
        // Bar is the one the BubbleBar controls. Bar, id 4, is also the manager's parent for
        // bubbles.
        WriteContent("Resources/UI/UI_PropItemForm.json", R"({"root": {"name": "PropBar", "rectTransform": {"sizeDelta": [1000, 200]},
            "components": [{"type": "CanvasGroup", "id": 2},
              {"type": "UI_PropItemManager", "fields": {"bbar": {"ref": 3}, "propItemPfb": "Prefabs/Bubble", "parent": {"ref": 4},
                 "viewGroup": {"ref": 2}}}],
            "children": [
              {"name": "Button", "rectTransform": {}, "components": [{"type": "BubbleBar", "id": 3, "fields": {"bubleGroup": {"ref": 5}}}],
               "children": [{"name": "Shell", "active": false, "rectTransform": {}}]},
              {"id": 4, "name": "Bar", "rectTransform": {}, "components": [{"type": "CanvasGroup", "id": 5}],
               "children": [{"name": "Bubbles", "rectTransform": {}}]}]}})");
        // A bubble 40 wide whose drop box is 60 square.
        WriteContent("Resources/Prefabs/Bubble.json",
                     R"({"root": {"name": "Bubble", "active": false, "rectTransform": {"sizeDelta": [40, 40]},
            "components": [{"type": "Image", "id": 2}, {"type": "PropItem", "fields": {"image": {"ref": 2}, "propItemDrag": {"ref": 3}}}],
            "children": [{"name": "Drag", "rectTransform": {"sizeDelta": [40, 40]},
              "components": [{"type": "Image"}, {"type": "PropItemDrag", "id": 3, "fields": {"area": {"ref": 4}, "maxDragDistance": 50}}],
              "children": [{"id": 4, "name": "Area", "rectTransform": {"sizeDelta": [60, 60]},
                "components": [{"type": "BoxCollider2D", "fields": {"size": [60, 60]}}]}]}]}})");
        // Item and End are siblings under Panel, so the item's place and the end position of
        // (-300, -400) are measured in the same space. The window starts inactive, as does the
        // form below.
        WriteContent("Resources/Windows/PopupProp.json", R"({"root": {"name": "PopupProp", "active": false, "rectTransform": {},
            "components": [{"type": "UI_PropItemShowWindow", "fields": {"child": {"ref": 2}, "IteamObj": {"ref": 3}, "endPos": {"ref": 4},
               "label": {"ref": 5}, "canvasGroup": {"ref": 6}, "offset": 100}}],
            "children": [{"id": 2, "name": "Panel", "rectTransform": {}, "components": [{"type": "CanvasGroup", "id": 6}],
              "children": [{"id": 3, "name": "Item", "rectTransform": {}},
                           {"id": 4, "name": "End", "rectTransform": {"anchoredPosition": [-300, -400]}},
                           {"id": 5, "name": "Name", "rectTransform": {}, "components": [{"type": "Text"}]}]}]}})");
        WriteContent("Resources/Windows/Form.json", R"({"root": {"name": "Form", "active": false, "rectTransform": {},
            "components": [{"type": "UI_FormWindow"}]}})");
        // Last, because starting the root needs the templates written above.
        Stage();
    }

    // The root object, a camera and the logic centre.
    void Stage() {
        // Comes first: it provides the uiLayer that is handed to the logic centre below.
        StartRoot();
        GameObject* cameraObject = GameObject::Create("Camera");
        // Tagged as the main camera, which UseArea relies on when it turns a screen point into a
        // world point.
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();
        GameObject* centerObject = GameObject::Create("Logic");
        // Held inactive so that uiFrontLayer is assigned before the component is first enabled.
        centerObject->SetActive(false);
        centerObject->AddComponent<LogicCenter>()->uiFrontLayer = Ptr<Transform>(uiLayer);
        centerObject->SetActive(true);
        Step();
    }

    // A new run, logged in again, on a new stage.
    void ResetWorld() {
        // The bar belongs to the old stage, so it goes before that stage does; the new one starts
        // without a bar until ShowBar is called.
        UI_PropItemManager::Close();
        ScreensTest::ResetWorld();
        Stage();
    }

    void TearDown() override {
        UI_PropItemManager::Close();
        ScreensTest::TearDown();
    }

    // These three look the object up on each call instead of keeping it, so a call after
    // ResetWorld does not use a pointer from before.
    static PropItemSaveManager& Props() { return PropItemSaveManager::Instance(); }
    static PropToGetSaveManager& Queue() { return PropToGetSaveManager::Instance(); }
    static UI_PropItemManager* Bar() { return UI_PropItemManager::Current(); }

    // The bubbles in the bar, by prop id in sibling order.
    static std::vector<std::string> Bubbles() {
        std::vector<std::string> ids;
        // A closed bar gives an empty list, the same result as an open bar without props.
        if (!Bar()) return ids;
        // A destroyed object can stay among the children until the end of the frame. Skipping
        // those pending keeps a prop that was just used up out of the list; children without a
        // PropItem are passed over too.
        for (Transform* child : Bar()->BubbleParent()->Children())
            if (auto* slot = child->gameObject()->GetComponent<PropItem>(); slot && !slot->IsDestroyPending())
                ids.push_back(slot->propItemId);
        return ids;
    }
    static PropItemDrag* Bubble(const std::string& id) {
        // Null when the bar is closed or no slot holds the id. DragTo uses its bubble without a
        // check, so test the result first where the prop may be gone.
        if (!Bar()) return nullptr;
        for (Transform* child : Bar()->BubbleParent()->Children())
            if (auto* slot = child->gameObject()->GetComponent<PropItem>(); slot && slot->propItemId == id) return slot->propItemDrag.get();
        return nullptr;
    }

    // The bar with the props owned, open.
    void ShowBar(const std::vector<std::string>& owned) {
        // The props are owned before the bar is shown, so it opens with their bubbles in it.
        for (const std::string& id : owned) Props().AddPropItem(id);
        UI_PropItemManager::Show();
        ASSERT_NE(Bar(), nullptr);
        Bar()->OpenBar();
        // Gives the opening time to run before a test reads positions or starts a drag.
        StepSeconds(0.6f);
    }

    // Presses the bubble, drags it to `to` in `steps` moves and lets go there.
    static void DragTo(PropItemDrag* bubble, Vector2 to, int steps = 4) {
        const Vector3 from3 = bubble->transform()->position();
        // Canvas positions serve directly as pointer positions here, so the gesture starts at the
        // bubble's own centre.
        const Vector2 from{from3.x, from3.y};
        PointerEventData e;
        e.position = from;
        bubble->OnPointerDown(e);
        bubble->OnBeginDrag(e);
        // Moves in equal parts: from x 100 to x 300 in 4 steps visits 150, 200, 250 and 300. The
        // last fraction is 1, so OnEndDrag happens at the target. Use steps of at least 1; with 0
        // the bubble is let go where it was pressed.
        for (int i = 1; i <= steps; ++i) {
            e.position = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            bubble->OnDrag(e);
        }
        bubble->OnEndDrag(e);
    }

    // A use area on the canvas at a screen point (UI) or in the room at that point's world point.
    PropItemUseArea* UseArea(const char* name, bool isUI, Vector2 screen, std::vector<std::string> ids, const std::string& status,
                             bool chooseOne = false) {
        GameObject* go = GameObject::Create(name, isUI ? canvas : nullptr, isUI);
        // Stays inactive until the tag, collider, status form and ids are all set, so nothing is
        // enabled half filled.
        go->SetActive(false);
        go->tag = PropItemUseArea::tagName;
        if (isUI) {
            go->transform()->SetPosition({screen.x, screen.y, 0});
            go->AddComponent<BoxCollider2D>()->size = {80, 80};
        } else {
            // Goes through the main camera, so Stage must have run. Only x and y are kept; z is
            // set to 0, the plane of the room.
            Vector3 world = KeshTool::UGUIToWorldPosition({screen.x, screen.y, 0});
            go->transform()->SetPosition({world.x, world.y, 0});
            // Sizes are in the units of their space: 80 pixels on the canvas, 0.8 world units in
            // the room.
            go->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
        }
        // Reads ids.front(), so it has to stay above the std::move of ids below, and ids must not
        // be empty. With several ids, only the first gets a PropItemUse status; the GameStatus one
        // is what Status reads back.
        go->AddComponent<SetStatusForm>()->statusParam = {StatusParam(SaveType::GameStatus, status, "1"),
                                                          StatusParam(SaveType::PropItemUse, ids.front(), "1")};
        auto* area = go->AddComponent<PropItemUseArea>();
        area->isUI = isUI;
        area->propItemIds = std::move(ids);
        area->isChooseOne = chooseOne;
        go->SetActive(true);
        return area;
    }

    static int Status(const std::string& id) { return GameStatusSaveManager::Instance().GetStatus(id); }
};

}  // namespace kesh::test
