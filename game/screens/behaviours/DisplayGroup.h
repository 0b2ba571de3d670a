#pragma once
// DisplayGroup: a small behaviour of UI objects in the content.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/tween/shortcuts/BaseTweenerParam.h"

namespace kesh {

// Setting Index to n shows the first n elements: newly shown ones are activated and faded in with
// ShowParam, dropped ones fade out with HideParam (their objects stay active).
class DisplayGroup : public MonoBehaviour {
    KESH_OBJECT(DisplayGroup, MonoBehaviour)
public:
    DisplayGroup();
    KeshGame::Tween::FloatTweenParam ShowParam;
    KeshGame::Tween::FloatTweenParam HideParam;
    int currentIndex = 0;
    int lastIndex = 0;
    std::vector<Ptr<Graphic>> childTransformGroup;

    int Index() const { return currentIndex; }
    void SetIndex(int value) {
        currentIndex = value;
        RefreshIndex();
    }
    int ChildLength() const { return static_cast<int>(childTransformGroup.size()); }

    void Awake() override { OnAwake(); }
    virtual void OnAwake();
    virtual void RefreshIndex();

protected:
    // Whether a graphic is one of this group's element type.
    virtual bool IsElement(const Graphic& graphic) const = 0;
    void Fade(Graphic* element, const KeshGame::Tween::FloatTweenParam& param);
};

class DisplayGroupGraphic : public DisplayGroup {
    KESH_OBJECT(DisplayGroupGraphic, DisplayGroup)
protected:
    bool IsElement(const Graphic& graphic) const override;
};

class DisplayTextMeshGraphic : public DisplayGroup {
    KESH_OBJECT(DisplayTextMeshGraphic, DisplayGroup)
protected:
    bool IsElement(const Graphic& graphic) const override;
};

}  // namespace kesh
