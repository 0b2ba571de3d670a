#pragma once
// GridTray: the row (or column) of pieces waiting beside a placement board, shown `inView`
// positions at a time. `content` holds the pieces, laid out `cellWidth` (or `cellHeight`) apart;
// the next and last buttons page through them and are hidden at the ends, so they are the only
// bound. The rotate button turns the piece in view a quarter clockwise, footprint and all. With
// `hideOutOfView` only the pieces in view are shown.

#include "engine/ui/Selectable.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/kit/PlacementBoard.h"

namespace kesh::gridkit {

class GridTray : public BaseObject {
    KESH_OBJECT(GridTray, BaseObject)
public:
    Ptr<RectTransform> content;
    Ptr<Button> buttonNext;
    Ptr<Button> buttonLast;
    Ptr<Button> buttonRotate;
    // With two in view: turns the second piece in view (the first when the view is at the last).
    Ptr<Button> buttonRotateRight;
    int inView = 1;
    bool hideOutOfView = false;
    float cellWidth = 120;
    float cellHeight = 120;
    bool vertical = false;
    // Seconds of the slide to the position in view.
    float slideDuration = 0.2f;

    int CurIndex() const { return pager_.index; }
    // Counts the pieces again and shows the buttons that may be used.
    void Refresh();
    void ClickNext();
    void ClickLast();
    // Turns the tray's piece at `index` (the one in view by default); nothing where there is none.
    void ClickRotateCurrent();
    void ClickRotateRight();
    void RotateAt(int index);
    // The piece in view was the last and has gone: one position back.
    void StepBackIfPast();
    // Takes a piece into the tray at the position in view and lays the tray out again.
    void Insert(Transform* piece);
    // Every piece of the tray on its place.
    void Layout();

    void OnStart() override;

    // The first position shown: the one in view, or fewer so that the last `inView` stay shown.
    int FirstShown() const;

private:
    void Slide();

    kit::TrayPager pager_;
    int slidTo_ = 0;
};

}  // namespace kesh::gridkit
