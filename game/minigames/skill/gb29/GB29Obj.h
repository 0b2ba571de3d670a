#pragma once
// The pieces of the number-dial lock, each turned by its button's click (bound in the template)
// until the lock is solved. GB29Obj: a dial showing its number as one of the manager's digits.
// GB29MoonObj: the moon, starting at originValue, whose picture and place follow its value.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gb29 {

class GB29Mgr;

class GB29Obj : public BaseObject {
    KESH_OBJECT(GB29Obj, BaseObject)
public:
    int numLitmit = 12;
    int targetValue = 0;
    Ptr<Image> bg;
    int counter = 0;
    std::string au_click;

    void OnStart() override;
    void Click();
    int value() const { return counter; }

private:
    Ptr<GB29Mgr> gMgr_;
};

class GB29MoonObj : public BaseObject {
    KESH_OBJECT(GB29MoonObj, BaseObject)
public:
    int numLitmit = 4;
    int targetValue = 0;
    int originValue = 3;
    Ptr<Image> bg;
    // The moon's anchored place and picture by value.
    std::vector<Vector2> posLst;
    std::vector<Ptr<Sprite>> sprites;
    std::string au_click;
    int counter = 0;

    void OnStart() override;
    void Click();
    int value() const { return counter; }

private:
    Ptr<GB29Mgr> gMgr_;
};

}  // namespace kesh::gb29
