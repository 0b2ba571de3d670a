/*
 * Converts between board cells and positions by stepping cell size plus spacing from the left and
 * top edges of one rectangle. CellAt takes screen points and is strict about gaps and bounds,
 * while ColRowOfLocal takes local points and has no such checks. The way back builds a local
 * centre first and then transforms it to world space. Nothing is cached, so a resized area counts
 * from the next call.
 */
#include "game/minigames/views/GridView.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace kesh::mgview {

namespace {

// The index of the cell along one axis at `offset` from the grid's edge; none in a gap or outside.
std::optional<int> AxisCell(float offset, float size, float gap, int count) {
    // A size of zero or less leaves here, so the pitch divided by below is above zero.
    if (offset < 0 || size <= 0) return std::nullopt;
    float pitch = size + std::max(gap, 0.f);
    int index = static_cast<int>(std::floor(offset / pitch));
    // With size 100 and gap 10 the pitch is 110: offset 225 gives index 2 with 5 left over, a hit,
    // while 215 gives index 1 with 105 left over, which lies in the gap.
    if (index >= count || offset - static_cast<float>(index) * pitch >= size) return std::nullopt;
    return index;
}

}  // namespace

RectTransform* GridView::Area() const {
    if (area) return area.get();
    return dynamic_cast<RectTransform*>(transform());
}

std::optional<kit::RowCol> GridView::CellAt(Vector2 screenPoint) const {
    RectTransform* rect = Area();
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return std::nullopt;
    Rect r = rect->rect();
    auto col = AxisCell(local.x - r.xMin(), cellSize.x, spacing.x, cols);
    // Rows count downwards while local y grows upwards, so the distance is taken from yMax.
    auto row = AxisCell(r.yMax() - local.y, cellSize.y, spacing.y, rows);
    if (!row || !col) return std::nullopt;
    return kit::RowCol{*row, *col};
}

std::optional<kit::ColRow> GridView::ColRowAt(Vector2 screenPoint) const {
    auto cell = CellAt(screenPoint);
    if (!cell) return std::nullopt;
    return kit::ToColRow(*cell);
}

Vector2 GridView::LocalPositionOf(kit::RowCol cell) const {
    RectTransform* rect = Area();
    Rect r = rect ? rect->rect() : Rect{};
    float x = r.xMin() + static_cast<float>(cell.col) * (cellSize.x + spacing.x) + cellSize.x / 2;
    float y = r.yMax() - static_cast<float>(cell.row) * (cellSize.y + spacing.y) - cellSize.y / 2;
    return {x, y};
}

Vector2 GridView::LocalPointOf(Vector3 world) const {
    RectTransform* rect = Area();
    Vector3 local = rect ? rect->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

kit::ColRow GridView::ColRowOfLocal(Vector2 local) const {
    RectTransform* rect = Area();
    Rect r = rect ? rect->rect() : Rect{};
    float pitchX = cellSize.x + spacing.x, pitchY = cellSize.y + spacing.y;
    // floor keeps points before the edge apart from cell 0: with a pitch of 100, -10 gives -1,
    // where a plain cast would give 0.
    return {static_cast<int>(std::floor((local.x - r.xMin()) / pitchX)), static_cast<int>(std::floor((r.yMax() - local.y) / pitchY))};
}

Vector3 GridView::PositionOf(kit::RowCol cell) const {
    Vector2 local = LocalPositionOf(cell);
    RectTransform* rect = Area();
    if (!rect) return {local.x, local.y, 0};
    return rect->TransformPoint(Vector3(local.x, local.y, 0));
}

}  // namespace kesh::mgview

KESH_TYPE(kesh::mgview::GridView) { KESH_FIELDS(kesh::mgview::GridView, rows, cols, cellSize, spacing, area); }
