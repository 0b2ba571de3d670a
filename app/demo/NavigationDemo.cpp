/*
 * Feeds key presses to KeshNavigationControl and names the hovered item on a label. The label is
 * not polled: the control's change event calls ShowStatus, subscribed in Start and dropped in
 * OnDestroy.
 */
#include "app/demo/NavigationDemo.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace kesh::demo {

void NavigationDemoItem::OnHoverChangedHandle(bool) {
    // The colour follows IsHover() rather than the argument, and an item without an Image is left
    // alone.
    if (auto* image = GetComponent<Image>()) image->color = IsHover() ? hoverColor : normalColor;
}

void NavigationDemo::Start() {
    // Subscribed before the first hover, so that change can already reach the label; the direct
    // call below covers an empty firstItem.
    KeshNavigationControl::OnNavigationChanged().Add(Delegate<void()>(this, &NavigationDemo::ShowStatus));
    if (firstItem) firstItem->HoverThis();
    ShowStatus();
}

// Builds an equal delegate from the same object and method; left subscribed, the event would call
// into a destroyed component.
void NavigationDemo::OnDestroy() { KeshNavigationControl::OnNavigationChanged().Remove(Delegate<void()>(this, &NavigationDemo::ShowStatus)); }

void NavigationDemo::Update() {
    KeshNavigationControl::Move(Input::GetKeyDown(KeyCode::LeftArrow), Input::GetKeyDown(KeyCode::RightArrow),
                                Input::GetKeyDown(KeyCode::UpArrow), Input::GetKeyDown(KeyCode::DownArrow));
    // Read after the move, so it asks for the hovered item once the arrows are handled.
    if (Input::GetKeyDown(KeyCode::Space))
        if (KeshNavigationItem* hovered = KeshNavigationControl::CurrentHoverItem()) hovered->SetEnabled(false);
}

void NavigationDemo::ShowStatus() {
    Transform* status = nullptr;
    if (GameObject* canvas = GameObject::Find("NavigationDemoCanvas")) status = canvas->transform()->Find("Status");
    if (!status) return;
    KeshNavigationItem* hovered = KeshNavigationControl::CurrentHoverItem();
    if (auto* text = status->GetComponent<Text>()) text->SetText("Hover: " + (hovered ? hovered->gameObject()->name : std::string("none")));
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::NavigationDemoItem) { KESH_FIELDS(kesh::demo::NavigationDemoItem, normalColor, hoverColor); }
KESH_TYPE(kesh::demo::NavigationDemo) { KESH_FIELDS(kesh::demo::NavigationDemo, firstItem); }
