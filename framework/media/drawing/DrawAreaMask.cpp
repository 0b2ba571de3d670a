/*
 * Lets drag strokes erase the alpha of a sprite's texture and measures how much is gone. OnStart
 * launches CreateCopy, and until it sets isCanDraw the drag handlers do nothing beyond their base
 * call. A finger position becomes a world point, then fractions of the drawing rectangle, then a
 * pixel block clipped to the texture. lastTexturePer carries the end of one move to the start of
 * the next, so fast drags leave no gaps between events. The share of cleared pixels is computed
 * only when a stroke ends, since it scans the whole texture.
 */
#include "framework/media/drawing/DrawAreaMask.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "framework/core/util/BezierGenerate.h"

namespace kesh {

void DrawAreaMask::OnAwake() {
    KeshDragInput::OnAwake();
    if (!drawAnchor) drawAnchor = Ptr<Transform>(transform());
    if (!spriteRender) spriteRender = Ptr<SpriteRenderer>(GetComponent<SpriteRenderer>());
    if (!drawCollider) drawCollider = Ptr<BoxCollider2D>(GetComponent<BoxCollider2D>());
    // The collider's size replaces any size set earlier and is the rectangle that finger positions
    // are measured against.
    if (drawCollider) size = drawCollider->size;
}

void DrawAreaMask::OnStart() {
    KeshDragInput::OnStart();
    StartCoroutine(CreateCopy());
}

Routine DrawAreaMask::CreateCopy() {
    co_await WaitForSeconds{spriteCreateDelta};
    // Set before the sprite check, so without a sprite or texture the strokes still raise their
    // callbacks, though nothing is erased.
    isCanDraw = true;
    if (!spriteRender || !spriteRender->sprite || !spriteRender->sprite->texture) co_return;
    Texture2D* source = spriteRender->sprite->texture.get();
    // Erasing works on this copy because writing to the source would change it for everything else
    // that shows it. The component owns both the copy and its sprite.
    ownedTexture = std::make_unique<Texture2D>(source->width(), source->height());
    ownedTexture->SetPixels32(source->GetPixels32());
    ownedTexture->Apply();
    texture = Ptr<Texture2D>(ownedTexture.get());
    Rect whole(0, 0, static_cast<float>(source->width()), static_cast<float>(source->height()));
    ownedSprite = Sprite::Create(ownedTexture.get(), whole, {0.5f, 0.5f}, 100.0f);
    spriteRender->sprite = Ptr<Sprite>(ownedSprite.get());
}

bool DrawAreaMask::GetTexturePercentPosIn(Vector3 p, float& xPercent, float& yPercent) const {
    xPercent = 0;
    yPercent = 0;
    Vector3 c = drawAnchor ? drawAnchor->position() : transform()->position();
    float left = c.x - size.x / 2, right = c.x + size.x / 2;
    float bottom = c.y - size.y / 2, top = c.y + size.y / 2;
    // With a width of 0 no point can pass this test, so the divisions below never see a zero size.
    // Example: centre 10 and width 4 give edges 8 and 12, and a point at 9 yields 0.25.
    if (!(left < p.x && p.x <= right && bottom < p.y && p.y <= top)) return false;
    xPercent = (p.x - left) / size.x;
    yPercent = (p.y - bottom) / size.y;
    return true;
}

void DrawAreaMask::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    KeshDragInput::OnDragBeginHandle(fingerPos, startPos);
    if (!isCanDraw) return;
    float xp, yp;
    if (GetTexturePercentPosIn(GetWorldPos(fingerPos), xp, yp)) lastTexturePer = {xp, yp};
    onDragBegin.Invoke();
}

void DrawAreaMask::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    KeshDragInput::OnDragMoveHandle(fingerPos, delta);
    if (!isCanDraw) return;
    float xp, yp;
    if (GetTexturePercentPosIn(GetWorldPos(fingerPos), xp, yp)) {
        Vector3 from{lastTexturePer.x, lastTexturePer.y, 0};
        Vector3 to{xp, yp, 0};
        // The middle point lies halfway between the ends, which keeps the stamps on the straight
        // segment.
        for (const Vector3& point : BezierGenerate::GeneratePosArr(from, (from + to) * 0.5f, to, 8)) ClearTexturePos(point.x, point.y);
        lastTexturePer = {xp, yp};
        // One upload after all the stamps of a move, instead of one for each stamp.
        if (texture) texture->Apply();
    }
    onDragMove.Invoke();
}

void DrawAreaMask::OnDragEndHandle(Vector2 fingerPos) {
    KeshDragInput::OnDragEndHandle(fingerPos);
    if (!isCanDraw) return;
    onDragEnd.Invoke();
    // Nothing records that the clearing was reported, so a later stroke that ends above the
    // threshold reports it again.
    if (CheckDrawOver()) onClearOver.Invoke();
}

void DrawAreaMask::ClearTexturePos(float xp, float yp) {
    if (!spriteRender || !spriteRender->sprite || !brush) return;
    Texture2D* target = spriteRender->sprite->texture.get();
    if (!target) return;
    int texW = target->width(), texH = target->height();
    int bw = brush->width(), bh = brush->height();
    int hw = bw / 2, hh = bh / 2;
    // One axis of the block: texture start, brush start and length, clipped to the texture.
    auto block = [](int p, int half, int brushSize, int texSize, int& texStart, int& brushStart, int& length) {
        // Near the low edge the brush loses its first pixels. Example: p 4, half 10 and brush size
        // 20 give texture start 0, brush start 6 and length 14.
        if (p < half) {
            texStart = 0;
            brushStart = half - p;
            length = p + half;
        } else {
            texStart = p - half;
            brushStart = 0;
            length = brushSize;
        }
        // Near the high edge the brush loses its last pixels. Example: p 95, half 10 and texture
        // size 100 give start 85 and length 15, which ends on pixel 99.
        if (p + half > texSize) length = half - p + texSize;
        // A brush wider than the texture could overhang both edges at once.
        length = std::min({length, texSize - texStart, brushSize - brushStart});
    };
    int x = static_cast<int>(std::floor(static_cast<float>(texW) * xp));
    int y = static_cast<int>(std::floor(static_cast<float>(texH) * yp));
    int tx, bx, width, ty, by, height;
    block(x, hw, bw, texW, tx, bx, width);
    block(y, hh, bh, texH, ty, by, height);
    // A fraction of 1 gives x equal to texW; with a one-pixel brush no column is left there, and
    // the length is 0.
    if (width <= 0 || height <= 0) return;
    std::vector<Color> colors = target->GetPixels(tx, ty, width, height);
    ColorReset(colors, GetBrushColor(bx, by, width, height));
    target->SetPixels(tx, ty, width, height, colors);
}

void DrawAreaMask::ColorReset(std::vector<Color>& textureColors, const std::vector<Color>& brushColors) {
    size_t n = std::min(textureColors.size(), brushColors.size());
    // Alpha is subtracted, not replaced, so soft brush pixels wear the texture down over several
    // stamps: a brush alpha of 0.5 needs two to bring 1 to 0. An empty brush list changes nothing.
    for (size_t i = 0; i < n; ++i) textureColors[i].a -= brushColors[i].a;
}

std::vector<Color> DrawAreaMask::GetBrushColor(int x, int y, int width, int height) const {
    if (!brush) return {};
    return brush->GetPixels(x, y, width, height);
}

bool DrawAreaMask::CheckDrawOver() const {
    if (!texture || texture->width() * texture->height() == 0) return false;
    const auto& raw = texture->Raw();
    // Only pixels with alpha exactly 0 count; half-worn ones are still uncleared. With a
    // clearOverValue of 0.7, a 100 by 100 texture needs 7000 of them.
    auto clear = std::count_if(raw.begin(), raw.end(), [](const Color32& c) { return c.a == 0; });
    float share = static_cast<float>(clear) / static_cast<float>(texture->width() * texture->height());
    Debug::Log(std::to_string(share));
    return share >= clearOverValue;
}

}  // namespace kesh

KESH_TYPE(kesh::DrawAreaMask) {
    KESH_FIELDS(kesh::DrawAreaMask, spriteCreateDelta, clearRadius, brush, clearOverValue, drawAnchor, spriteRender, drawCollider,
                onDragBegin, onDragMove, onDragEnd, onClearOver);
}
