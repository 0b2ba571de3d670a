#pragma once
// Directional navigation between UI elements for keys or a game pad. Every enabled
// KeshNavigationItem is listed; KeshNavigationControl keeps the one hovered item and moves the
// hover left, right, up or down: to the explicitly linked neighbour when it is active, else to
// the nearest item of the same group within about 45 degrees of the direction (when the item's
// constraint allows an automatic move that way). BaseNavItem adds press hooks and refreshes its
// look when it starts and whenever it is enabled.

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/util/BetterList.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

class KeshNavigationItem : public BaseObject {
    KESH_OBJECT(KeshNavigationItem, BaseObject)
public:
    enum class Constraint { None = 0, Vertical = 1, Horizontal = 2, Explicit = 3 };
    using NavigationChanged = Event<void()>;

    Constraint constraint = Constraint::Explicit;
    int group = 0;
    Ptr<KeshNavigationItem> left, right, up, down;
    // Fired when this item gains or loses the hover.
    NavigationChanged OnNavigationChanged;

    // Every enabled item, in the order in which they were enabled.
    static BetterList<Ptr<KeshNavigationItem>>& list() { return Run().list; }
    // Scratch list of one group's items.
    static BetterList<Ptr<KeshNavigationItem>>& tempList() { return Run().tempList; }

    KeshNavigationItem* GetLeft();
    KeshNavigationItem* GetRight();
    KeshNavigationItem* GetUp();
    KeshNavigationItem* GetDown();
    // It exists and is active and enabled.
    static bool IsActive(const KeshNavigationItem* item);

    void HoverThis();
    bool IsHover() const;
    void Internal_MoveLeft();
    void Internal_MoveRight();
    void Internal_MoveUp();
    void Internal_MoveDown();
    void Internal_Move(KeshDirection direction);
    void Internal_HoverStateChanged();

    static Vector3 GetCenter(const GameObject* go);
    static BetterList<Ptr<KeshNavigationItem>>& GetList(int group);

    // Called when the hover state may have changed.
    virtual void OnHoverChangedHandle(bool justNow) { (void)justNow; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    KeshNavigationItem* Neighbour(const Ptr<KeshNavigationItem>& link, Constraint blocked, Vector3 direction, float wx, float wy);
    KeshNavigationItem* Get(Vector3 direction, float wx, float wy);

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        BetterList<Ptr<KeshNavigationItem>> list;
        BetterList<Ptr<KeshNavigationItem>> tempList;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class BaseNavItem : public KeshNavigationItem {
    KESH_OBJECT(BaseNavItem, KeshNavigationItem)
public:
    void UpdateHover() { OnHoverChangedHandle(false); }
    void PressDown() { OnPressDownHandle(); }
    void PressUp() { OnPressUpHandle(); }
    virtual void OnPressDownHandle() {}
    virtual void OnPressUpHandle() {}

    void OnStart() override;
    void OnEnabled() override;

private:
    bool started = false;
};

class KeshNavigationControl {
public:
    static Event<void()>& OnNavigationChanged() { return Run().OnNavigationChanged; }

    static void SetHover(KeshNavigationItem* item);
    static void CleanHover();
    // The hover leaves this item without its own event and hook.
    static void ExitItem(KeshNavigationItem* item);
    static void MoveLeft();
    static void MoveRight();
    static void MoveUp();
    static void MoveDown();
    // The first set flag moves, in this order.
    static void Move(bool left, bool right, bool up, bool down);
    static void Move(KeshDirection direction);
    static bool IsHover(const KeshNavigationItem* item);
    static KeshNavigationItem* CurrentHoverItem() { return currentHoverItem().get(); }
    template <class T>
    static T* GetHoverItem() {
        return currentHoverItem() ? currentHoverItem()->GetComponent<T>() : nullptr;
    }

private:
    static void HoverItemChanged(KeshNavigationItem* item);
    static void NotifityNavigationChanged() { OnNavigationChanged().Invoke(); }

    static Ptr<KeshNavigationItem>& currentHoverItem() { return Run().currentHoverItem; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Event<void()> OnNavigationChanged;
        Ptr<KeshNavigationItem> currentHoverItem;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshNavigationItem::Constraint, "None", "Vertical", "Horizontal", "Explicit")
