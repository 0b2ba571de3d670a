#pragma once
// NavigationDemo: the sample content's navigation demo. The arrow keys move the hover between the
// items under "NavigationDemoCanvas/Items", space disables the hovered item; the first item is
// hovered at start. NavigationDemoItem tints its image while hovered; the label
// "NavigationDemoCanvas/Status" names the hovered item.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/media/navigation/KeshNavigationItem.h"

namespace kesh::demo {

class NavigationDemoItem : public BaseNavItem {
    KESH_OBJECT(NavigationDemoItem, BaseNavItem)
public:
    Color normalColor{0.35f, 0.4f, 0.5f, 1};
    Color hoverColor{1, 0.8f, 0.25f, 1};
    void OnHoverChangedHandle(bool justNow) override;
};

class NavigationDemo : public MonoBehaviour {
    KESH_OBJECT(NavigationDemo, MonoBehaviour)
public:
    Ptr<KeshNavigationItem> firstItem;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowStatus();
};

}  // namespace kesh::demo
